// Boxes and outlines in a drawing's own space: points, from the top left, y down.
#pragma once

#include <algorithm>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace baker {

using Point = glm::dvec2;

struct Box {
    double x = 0, y = 0, width = 0, height = 0;

    static Box around(Point center, Point size) {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    double shortSide() const { return std::min(width, height); }
    Point size() const { return {width, height}; }
    Point center() const { return at(0.5, 0.5); }
    Point at(double across, double down) const { return {x + width * across, y + height * down}; }

    Box inset(double all) const { return inset(all, all); }
    Box inset(double sides, double ends) const {
        return around(center(), {std::max(0.0, width - 2 * sides), std::max(0.0, height - 2 * ends)});
    }
    Box moved(double dx, double dy) const { return {x + dx, y + dy, width, height}; }

    // The largest box of these proportions, centred in this one.
    Box fitted(Point proportions) const {
        return around(center(), proportions * std::min(width / proportions.x, height / proportions.y));
    }
};

// SVG path data. Paths add up; one inside another cuts a hole.
class Path {
public:
    Path() = default;
    explicit Path(std::string data) : m_data(std::move(data)) {}

    static Path rectangle(Box box, double radius = 0);
    static Path ellipse(Box box);
    static Path circle(Point center, double radius);
    static Path chamfered(Box box, double cut);
    static Path line(Point from, Point to);
    static Path polygon(const std::vector<Point>& corners);
    // Corners given as fractions of the box.
    static Path polygon(Box box, const std::vector<Point>& corners);
    // The first point is at the top; `waist` is the inner radius as a fraction of the outer.
    static Path star(Box box, int points, double waist);

    Path& moveTo(Point point);
    Path& lineTo(Point point);
    Path& curveTo(Point control, Point end);
    Path& curveTo(Point firstControl, Point secondControl, Point end);
    Path& arcTo(Point radii, Point end);  // clockwise, the short way round
    Path& close();

    Path& operator+=(const Path& other);
    friend Path operator+(Path left, const Path& right) { return left += right; }

    const std::string& data() const { return m_data; }

private:
    Path& append(char command, std::initializer_list<Point> points);

    std::string m_data;
};

// One unit from the origin, at so many degrees clockwise from straight up.
Point heading(double degrees);

}  // namespace baker
