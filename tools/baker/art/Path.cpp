/*
 * Builds SVG path data as one growing string. The ready-made shapes are put together from the same
 * steps that callers can chain, and each step ends in append, which writes a command letter and
 * its points. Corners given as fractions are first placed in their box, so polygons and stars
 * stretch with it.
 */
#include "baker/art/Path.h"

#include <glm/trigonometric.hpp>

namespace baker {
namespace {

// Thousandths as integers: exact, and much quicker to print than a double.
void appendNumber(std::string& data, double number) {
    // The exponent undoes the scaling: 12.5 becomes "12500e-3 ". Finer detail is rounded away, and
    // the space at the end keeps the next number apart.
    const fmt::format_int digits(std::llround(number * 1000));
    data.append(digits.data(), digits.size()).append("e-3 ");
}

}  // namespace

Point heading(double degrees) {
    // With y pointing down, 0 degrees gives (0, -1) and 90 gives (1, 0).
    return {std::sin(glm::radians(degrees)), -std::cos(glm::radians(degrees))};
}

Path Path::rectangle(Box box, double radius) {
    // Half the short side is the most that two corners can share, so a larger radius gives rounded
    // ends.
    const double r = std::min(radius, box.shortSide() / 2);
    if (r <= 0) return polygon(box, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    Path path;
    path.moveTo({box.x + r, box.y});
    path.lineTo({box.right() - r, box.y}).arcTo({r, r}, {box.right(), box.y + r});
    path.lineTo({box.right(), box.bottom() - r}).arcTo({r, r}, {box.right() - r, box.bottom()});
    path.lineTo({box.x + r, box.bottom()}).arcTo({r, r}, {box.x, box.bottom() - r});
    path.lineTo({box.x, box.y + r}).arcTo({r, r}, {box.x + r, box.y});
    return path.close();
}

Path Path::ellipse(Box box) {
    Path path;
    path.moveTo(box.at(0.5, 0));
    // Four quarter arcs, because SVG draws nothing for an arc that ends where it starts.
    for (const Point end : {box.at(1, 0.5), box.at(0.5, 1), box.at(0, 0.5), box.at(0.5, 0)}) {
        path.arcTo(box.size() / 2.0, end);
    }
    return path.close();
}

Path Path::circle(Point center, double radius) {
    return ellipse(Box::around(center, Point(radius * 2)));
}

Path Path::chamfered(Box box, double cut) {
    const double c = std::clamp(cut, 0.0, box.shortSide() / 2);
    return polygon({{box.x + c, box.y},
                    {box.right() - c, box.y},
                    {box.right(), box.y + c},
                    {box.right(), box.bottom() - c},
                    {box.right() - c, box.bottom()},
                    {box.x + c, box.bottom()},
                    {box.x, box.bottom() - c},
                    {box.x, box.y + c}});
}

Path Path::line(Point from, Point to) {
    return Path().moveTo(from).lineTo(to);
}

Path Path::polygon(const std::vector<Point>& corners) {
    Path path;
    // The first corner has to be a move, since path data may not open with a line.
    for (const Point corner : corners) path.append(path.m_data.empty() ? 'M' : 'L', {corner});
    return path.close();
}

Path Path::polygon(Box box, const std::vector<Point>& corners) {
    std::vector<Point> placed;
    for (const Point corner : corners) placed.push_back(box.at(corner.x, corner.y));
    return polygon(placed);
}

Path Path::star(Box box, int points, double waist) {
    std::vector<Point> corners;
    // Even steps are tips and odd ones are notches. Five points make ten corners, 36 degrees
    // apart; halving and adding 0.5 turns the unit circle into fractions of the box.
    for (int i = 0; i < points * 2; ++i)
        corners.push_back(0.5 + heading(180.0 * i / points) * (i % 2 ? waist : 1) / 2.0);
    return polygon(box, corners);
}

Path& Path::moveTo(Point point) {
    return append('M', {point});
}
Path& Path::lineTo(Point point) {
    return append('L', {point});
}
Path& Path::curveTo(Point control, Point end) {
    return append('Q', {control, end});
}
Path& Path::close() {
    return append('Z', {});
}

Path& Path::curveTo(Point firstControl, Point secondControl, Point end) {
    return append('C', {firstControl, secondControl, end});
}

Path& Path::arcTo(Point radii, Point end) {
    // After the radii come no rotation, the small arc and the clockwise sweep. The blank passed as
    // a command separates that last flag from the end point, which would otherwise run into it.
    append('A', {radii});
    m_data += "0 0 1";
    return append(' ', {end});
}

Path& Path::operator+=(const Path& other) {
    m_data += other.m_data;
    return *this;
}

Path& Path::append(char command, std::initializer_list<Point> points) {
    m_data += command;
    for (const Point point : points) {
        appendNumber(m_data, point.x);
        appendNumber(m_data, point.y);
    }
    return *this;
}

}  // namespace baker
