// A vector picture of a given size in points, built up as SVG from back to front. Its markup is also its identity:
// a picture is rendered again exactly when the markup changes.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "baker/art/Color.h"
#include "baker/art/Path.h"

namespace baker {

// A colour, or a gradient of the drawing that made it.
struct Paint {
    Paint(Color color) : css(color.css()) {}
    explicit Paint(std::string reference) : css(std::move(reference)) {}

    std::string css;
};

struct Stop {
    double offset;
    Color color;
};

class Drawing {
public:
    Drawing() = default;
    explicit Drawing(Point size) : m_size(size) {}

    // From the text of an SVG file; the size is that of its viewBox.
    static Drawing fromSvg(const std::string& svg);

    Point size() const { return m_size; }
    Box bounds() const { return {0, 0, m_size.x, m_size.y}; }

    Paint linear(Point from, Point to, const std::vector<Stop>& stops);
    Paint vertical(Box box, const std::vector<Stop>& stops) { return linear(box.at(0, 0), box.at(0, 1), stops); }
    // From the middle of the box to the ellipse that it holds.
    Paint radial(Box box, const std::vector<Stop>& stops);

    void fill(const Path& path, const Paint& paint);
    void stroke(const Path& path, const Paint& paint, double width);  // round caps and joins
    // Filled, with a dark line of this width around the outside.
    void inked(const Path& path, const Paint& paint, double outline);
    void markup(std::string_view svg) { m_body += svg; }

    // Keeps markup that is wanted several times, and answers the markup that draws it.
    std::string define(std::string_view svg);
    std::string define(const Drawing& other, Box box);

    // Whatever `content` draws is clipped, transformed, or put in a group with these attributes.
    void clipped(const Path& path, const std::function<void()>& content);
    void transformed(std::string_view transform, const std::function<void()>& content);
    void grouped(std::string_view attributes, const std::function<void()>& content);
    // Colours are desaturated (0 is grey) and then multiplied by the tint.
    void recolored(double saturation, Color tint, const std::function<void()>& content);

    // Another drawing, stretched over the box.
    void place(const Drawing& other, Box box);

    std::string toSvg() const;
    std::string digest() const;

private:
    std::string newId() { return "n" + std::to_string(++m_lastId); }
    Paint gradient(std::string_view element, std::string_view geometry, const std::vector<Stop>& stops);

    Point m_size{0};
    std::string m_body;
    int m_lastId = 0;
};

}  // namespace baker
