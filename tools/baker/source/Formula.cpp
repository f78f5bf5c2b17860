/*
 * Computes a formula straight from its text by recursive descent, without building a tree. sum(),
 * product(), power() and operand() call one another from the loosest binding to the tightest, and
 * parentheses and arguments lead back to sum(). They share m_rest, the text still unread, and cut
 * from its front what they have understood. Text that cannot be read and results that are not
 * finite throw a Mistake that quotes the whole formula.
 */
#include "baker/source/Formula.h"

#include <charconv>
#include <glm/trigonometric.hpp>

#include "baker/source/Problems.h"

namespace baker {
namespace {

// sin and cos take degrees, so sin(90) is 1.
const std::map<std::string, double (*)(double)> kFunctions{
    {"floor", [](double x) { return std::floor(x); }},
    {"ceil", [](double x) { return std::ceil(x); }},
    {"round", [](double x) { return std::round(x); }},
    {"abs", [](double x) { return std::abs(x); }},
    {"sqrt", [](double x) { return std::sqrt(x); }},
    {"sin", [](double x) { return std::sin(glm::radians(x)); }},
    {"cos", [](double x) { return std::cos(glm::radians(x)); }},
};

// Keeps views and a reference, so the text and the lookup must outlive it. Reading uses up m_rest,
// so one parser serves one formula.
class Parser {
public:
    Parser(std::string_view formula, const VariableLookup& variables)
        : m_formula(formula), m_rest(formula), m_variables(variables) {}

    double whole() {
        const double value = sum();
        // The last take() has already skipped trailing blanks; what is left is text such as the
        // second number in "1 2".
        if (!m_rest.empty()) fail("cannot read on");
        // Division by zero and the root of a negative number raise no error in doubles and are
        // caught here as infinity or NaN.
        if (!std::isfinite(value)) fail("the result is not a number");
        return value;
    }

private:
    double sum() {
        // Looping rather than recursing groups from the left: "10 - 3 - 2" goes 10, 7, 5.
        for (double value = product();;) {
            if (take('+')) {
                value += product();
            } else if (take('-')) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        for (double value = power();;) {
            if (take('*')) {
                value *= power();
            } else if (take('/')) {
                value /= power();
            } else if (take('%')) {
                // fmod keeps the sign of the left side: -7 % 3 is -1.
                value = std::fmod(value, power());
            } else {
                return value;
            }
        }
    }

    double power() {
        // The minus applies after any "^" to its right, so "-2^2" is -4.
        if (take('-')) return -power();
        const double base = operand();
        // Recursing for the exponent groups from the right, "2^3^2" being 2^9 = 512, and admits a
        // minus as in "2^-1".
        return take('^') ? std::pow(base, power()) : base;
    }

    double operand() {
        if (take('(')) return lastArgument();
        if (m_rest.empty() || !std::isalpha(static_cast<unsigned char>(m_rest.front()))) return literal();

        const std::string name = identifier();
        if (take('(')) return call(name);
        if (const auto value = m_variables(name)) return *value;
        fail(fmt::format("\"{}\" has no value", name));
    }

    double call(const std::string& name) {
        if (name == "min" || name == "max") {
            const double first = sum();
            if (!take(',')) fail("a comma is missing");
            const double second = lastArgument();
            return name == "min" ? std::min(first, second) : std::max(first, second);
        }
        if (!kFunctions.contains(name)) fail(fmt::format("there is no function \"{}\"", name));
        return kFunctions.at(name)(lastArgument());
    }

    double lastArgument() {
        const double value = sum();
        if (!take(')')) fail("a parenthesis is not closed");
        return value;
    }

    double literal() {
        double value = 0;
        const auto [end, error] = std::from_chars(m_rest.begin(), m_rest.end(), value);
        if (error != std::errc{}) fail("a number is missing");
        m_rest = {end, m_rest.end()};
        return value;
    }

    std::string identifier() {
        const auto end = std::ranges::find_if(m_rest, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
        std::string name(m_rest.begin(), end);
        m_rest.remove_prefix(name.size());
        return name;
    }

    // Skips blanks even if the symbol does not match; operand() and whole() rely on that when they
    // look at m_rest directly.
    bool take(char symbol) {
        while (m_rest.starts_with(' ')) m_rest.remove_prefix(1);
        if (!m_rest.starts_with(symbol)) return false;
        m_rest.remove_prefix(1);
        return true;
    }

    [[noreturn]] void fail(std::string_view why) const { throw Mistake("in the formula \"{}\", {}", m_formula, why); }

    std::string_view m_formula;
    std::string_view m_rest;
    const VariableLookup& m_variables;
};

}  // namespace

double evaluate(std::string_view formula, const VariableLookup& variables) {
    return Parser(formula, variables).whole();
}

}  // namespace baker
