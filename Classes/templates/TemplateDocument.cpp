#include "templates/TemplateDocument.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <charconv>

namespace {

// Builds the rows as the reader walks the text. Only the members of the list's objects are kept; a value that is no
// number or text, and everything nested in one, reads as missing.
class RowBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, RowBuilder> {
public:
    explicit RowBuilder(std::vector<TemplateRow>& rows) : m_rows(rows) {}

    bool isList() const { return m_isList; }
    bool hasNumberOutOfRange() const { return m_numberOutOfRange; }

    bool StartArray() {
        if (m_depth == 0) m_isList = true;
        return open();
    }
    bool EndArray(rapidjson::SizeType) { return close(); }
    bool StartObject() {
        if (m_depth == 1 && m_isList) {
            m_rows.emplace_back();
            m_inRow = true;
        }
        return open();
    }
    bool EndObject(rapidjson::SizeType) {
        if (m_depth == 2) m_inRow = false;
        return close();
    }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        if (isInRow()) m_key = {text, length};
        return true;
    }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        return value(TemplateValue(std::string_view(text, length)));
    }
    // Numbers arrive as their text: the reader's own conversion of long fractions with far exponents reads past its
    // table of powers, and the standard library's is as exact and stays in bounds.
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        const auto number = numberOf({text, length});
        if (!number) m_numberOutOfRange = true;
        return number && value(*number);
    }
    bool Default() { return value({}); }

private:
    bool isInRow() const { return m_inRow && m_depth == 2; }

    bool open() {
        if (m_depth == 2) value({});
        ++m_depth;
        return true;
    }
    bool close() {
        --m_depth;
        return true;
    }
    bool value(TemplateValue value) {
        if (isInRow()) m_rows.back().add(m_key, value);
        return true;
    }

    /// An int when the text is a whole number within its range, as the reader itself would have it.
    static std::optional<TemplateValue> numberOf(std::string_view text) {
        const char* end = text.data() + text.size();
        int integer = 0;
        if (const auto [stop, error] = std::from_chars(text.data(), end, integer);
            error == std::errc() && stop == end) {
            return TemplateValue(integer);
        }
        double number = 0;
        const auto [stop, error] = std::from_chars(text.data(), end, number);
        if (error == std::errc() && stop == end) return TemplateValue(number);
        return std::nullopt;  // Beyond what a double holds, either way.
    }

    std::vector<TemplateRow>& m_rows;
    int m_depth = 0;
    bool m_isList = false;
    bool m_inRow = false;
    bool m_numberOutOfRange = false;
    std::string_view m_key;
};

}  // namespace

std::optional<std::string> TemplateDocument::parse(std::string text) {
    m_rows.clear();
    m_text = std::move(text);
    const auto lastBracket = m_text.rfind(']');
    m_text.resize(lastBracket == m_text.npos ? 0 : lastBracket + 1);

    // Parsed without recursion, so that no nesting can overflow the stack.
    constexpr unsigned kFlags =
        rapidjson::kParseIterativeFlag | rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag;
    rapidjson::InsituStringStream stream(m_text.data());
    RowBuilder builder(m_rows);
    rapidjson::Reader reader;
    const rapidjson::ParseResult result = reader.Parse<kFlags>(stream, builder);

    std::optional<std::string> error;
    if (builder.hasNumberOutOfRange()) {
        error = "A number is out of range.";
    } else if (result.IsError()) {
        error = rapidjson::GetParseError_En(result.Code());
    } else if (!builder.isList()) {
        error = "The document is not a list of rows.";
    }
    if (error) m_rows.clear();
    return error;
}
