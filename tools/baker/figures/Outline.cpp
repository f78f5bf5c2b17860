/*
 * Turns the shorthand for a shape into a path and the box around it in one pass. The text is cut
 * into commands, a letter with the numbers up to the next letter, and a Tracer follows them in
 * order. Drawing commands extend the path and widen the bounds together. The pen's position is
 * carried along because a curve is measured from where the last segment ended.
 */
#include "baker/figures/Outline.h"

#include "baker/source/Problems.h"
#include "baker/source/Text.h"

namespace baker {
namespace {

constexpr int kCurveSamples = 8;

struct Command {
    char letter;
    std::vector<double> numbers;

    // Throws unless they come in whole groups of this many.
    std::vector<Point> points(size_t group) const {
        // Q needs groups of two points, so 4 or 8 numbers pass and 6 throw. An empty list throws
        // too, so callers get at least one point.
        if (numbers.empty() || numbers.size() % (2 * group) != 0) throw miscounted();
        std::vector<Point> result;
        for (size_t i = 0; i < numbers.size(); i += 2) result.emplace_back(numbers[i], numbers[i + 1]);
        return result;
    }

    Mistake miscounted() const { return Mistake("{} cannot take {} numbers", letter, numbers.size()); }
};

std::vector<Command> commandsOf(std::string_view text) {
    std::vector<Command> commands;
    for (std::string word : words(text)) {
        // A letter may stand alone or touch its first number: "M10 20" and "M 10 20" give the same
        // command.
        if (std::isupper(static_cast<unsigned char>(word.front()))) {
            commands.push_back({word.front()});
            word.erase(0, 1);
        }
        if (commands.empty()) throw Mistake("an outline cannot start with \"{}\"", word);
        if (!word.empty()) commands.back().numbers.push_back(toNumber(word));
    }
    return commands;
}

// Mixes neighbouring points until one is left. For (0, 0), (10, 10), (20, 0) at 0.5 that gives (5,
// 5) and (15, 5), then (10, 5).
Point alongCurve(std::vector<Point> controls, double t) {
    for (; controls.size() > 1; controls.pop_back()) {
        for (size_t i = 0; i + 1 < controls.size(); ++i) controls[i] = glm::mix(controls[i], controls[i + 1], t);
    }
    return controls.front();
}

class Tracer {
public:
    void follow(const Command& command) {
        switch (command.letter) {
            case 'M':
            case 'L': return lines(command.points(1), command.letter == 'M');
            case 'Q': return curves(command.points(2), 2);
            case 'C': return curves(command.points(3), 3);
            case 'S': return smooth(command.points(1));
            case 'O': return ellipse(command);
            case 'R': return rectangle(command);
            case 'Z': m_path.close(); return;
            default: throw Mistake("{} is not part of an outline", command.letter);
        }
    }

    Outline finish() const {
        if (!m_bounds) throw Mistake("the outline is missing");
        return {m_path, *m_bounds};
    }

private:
    // The first box is united with itself, so the origin is not drawn into the bounds by accident.
    void cover(Box box) { m_bounds = united(m_bounds.value_or(box), box); }

    void reach(Point point) {
        cover(Box::around(point, Point(0)));
        m_pen = point;
    }

    // Measures the curve at nine points, since its control points can lie well outside it. The
    // last is the curve's end, which leaves the pen there for the next one.
    void reachAlong(const std::vector<Point>& controls) {
        for (double i = 0; i <= kCurveSamples; ++i) reach(alongCurve(controls, i / kCurveSamples));
    }

    void lines(const std::vector<Point>& points, bool lifted) {
        for (const Point point : points) {
            // Only the first point after M moves the pen; further ones draw lines, as in SVG.
            std::exchange(lifted, false) ? m_path.moveTo(point) : m_path.lineTo(point);
            reach(point);
        }
    }

    void curves(const std::vector<Point>& points, int degree) {
        for (auto next = points.begin(); next != points.end(); next += degree) {
            degree == 2 ? m_path.curveTo(next[0], next[1]) : m_path.curveTo(next[0], next[1], next[2]);
            std::vector<Point> controls{m_pen};
            controls.insert(controls.end(), next, next + degree);
            reachAlong(controls);
        }
    }

    void smooth(const std::vector<Point>& corners) {
        m_path += smoothShape(corners);
        for (size_t i = 0; i < corners.size(); ++i) {
            const Point corner = corners[(i + 1) % corners.size()];
            // These are the curves of smoothShape, taken from the second corner on and measured
            // here for the bounds.
            reachAlong({(corners[i] + corner) / 2.0, corner, (corner + corners[(i + 2) % corners.size()]) / 2.0});
        }
    }

    void ellipse(const Command& command) {
        const auto& n = command.numbers;
        if (n.size() != 3 && n.size() != 4) throw command.miscounted();
        // Three numbers make a circle, the radius serving both axes: 5 5 3 gives a box 6 by 6
        // around (5, 5).
        const Box box = Box::around({n[0], n[1]}, Point(n[2], n.back()) * 2.0);
        m_path += Path::ellipse(box);
        cover(box);
    }

    void rectangle(const Command& command) {
        const auto& n = command.numbers;
        if (n.size() != 4 && n.size() != 5) throw command.miscounted();
        const Box box{n[0], n[1], n[2], n[3]};
        m_path += Path::rectangle(box, n.size() == 5 ? n[4] : 0);
        cover(box);
    }

    Path m_path;
    Point m_pen{0};
    std::optional<Box> m_bounds;
};

}  // namespace

Outline Outline::parse(std::string_view text) {
    Tracer tracer;
    for (const Command& command : commandsOf(text)) tracer.follow(command);
    return tracer.finish();
}

// Needs at least one corner. The corners only pull the curve: for (0, 0), (10, 0), (10, 10), (0,
// 10) it starts at (0, 5) and bends towards (0, 0) on its way to (5, 0).
Path smoothShape(const std::vector<Point>& corners) {
    Path path;
    path.moveTo((corners.back() + corners.front()) / 2.0);
    for (size_t i = 0; i < corners.size(); ++i) {
        path.curveTo(corners[i], (corners[i] + corners[(i + 1) % corners.size()]) / 2.0);
    }
    return path.close();
}

Box united(Box first, Box second) {
    const Point low = glm::min(first.at(0, 0), second.at(0, 0));
    const Point high = glm::max(first.at(1, 1), second.at(1, 1));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace baker
