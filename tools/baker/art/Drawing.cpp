/*
 * Builds a picture by appending SVG text to a single body, so the order of calls is the painting
 * order. Gradients, clips, filters and definitions are written ahead of what refers to them, under
 * ids from a counter in the drawing. The same calls in the same order therefore give the same
 * text, on which the digest depends. Grouping calls write an opening tag, run their content and
 * then close the tag, so the content must draw on this same drawing.
 */
#include "baker/art/Drawing.h"

#include <tinyxml2.h>

#include "baker/source/Digest.h"
#include "baker/source/Problems.h"
#include "baker/source/Text.h"

namespace baker {

Drawing Drawing::fromSvg(const std::string& svg) {
    tinyxml2::XMLDocument document;
    if (document.Parse(svg.c_str()) != tinyxml2::XML_SUCCESS || !document.RootElement()) {
        throw Mistake("the SVG is malformed at its line {}", document.ErrorLineNum());
    }
    tinyxml2::XMLElement& root = *document.RootElement();
    // A missing viewBox is read as an empty one, so both cases end in the same Mistake.
    const auto viewBox = words(root.Attribute("viewBox") ? root.Attribute("viewBox") : "");
    if (viewBox.size() != 4) throw Mistake("the SVG needs a viewBox");

    Drawing drawing({toNumber(viewBox[2]), toNumber(viewBox[3])});
    // The root becomes an svg element nested in this drawing's own. Without a width and height in
    // points it would take its size from whatever surrounds it, or from units such as "100%".
    root.SetAttribute("width", viewBox[2].c_str());
    root.SetAttribute("height", viewBox[3].c_str());
    tinyxml2::XMLPrinter printer(nullptr, true);
    root.Accept(&printer);
    drawing.markup(printer.CStr());
    return drawing;
}

Paint Drawing::linear(Point from, Point to, const std::vector<Stop>& stops) {
    return gradient("linearGradient", fmt::format("x1='{}' y1='{}' x2='{}' y2='{}'", from.x, from.y, to.x, to.y),
                    stops);
}

// An SVG radial gradient is a circle, so a unit circle at the origin is stretched into the
// ellipse. A box of 40 by 20 at (10, 10) gives matrix(20 0 0 10 30 20).
Paint Drawing::radial(Box box, const std::vector<Stop>& stops) {
    return gradient("radialGradient",
                    fmt::format("cx='0' cy='0' r='1' gradientTransform='matrix({} 0 0 {} {} {})'", box.width / 2,
                                box.height / 2, box.center().x, box.center().y),
                    stops);
}

// Coordinates are those of the drawing and not of the filled path, so one paint can run on across
// several paths. The paint refers to an id in this body and means nothing in another drawing.
Paint Drawing::gradient(std::string_view element, std::string_view geometry, const std::vector<Stop>& stops) {
    const std::string id = newId();
    m_body += fmt::format(R"(<{} id="{}" gradientUnits='userSpaceOnUse' {}>)", element, id, geometry);
    for (const Stop& stop : stops) {
        m_body += fmt::format("<stop offset='{}' stop-color='{}'/>", stop.offset, stop.color.css());
    }
    m_body += fmt::format("</{}>", element);
    return Paint(fmt::format("url(#{})", id));
}

// With the even-odd rule an outline inside another cuts a hole, whichever way either runs.
void Drawing::fill(const Path& path, const Paint& paint) {
    m_body += fmt::format("<path d='{}' fill='{}' fill-rule='evenodd'/>", path.data(), paint.css);
}

void Drawing::stroke(const Path& path, const Paint& paint, double width) {
    m_body += fmt::format(
        "<path d='{}' fill='none' stroke='{}' stroke-width='{}' stroke-linecap='round' stroke-linejoin='round'/>",
        path.data(), paint.css, width);
}

// A stroke is centred on its path, so a line of 3 is stroked 6 wide and the fill then covers the
// inner half. A translucent paint lets that half show through.
void Drawing::inked(const Path& path, const Paint& paint, double outline) {
    stroke(path, colors::kInk, outline * 2);
    fill(path, paint);
}

// Nothing appears until the answered markup is passed to markup().
std::string Drawing::define(std::string_view svg) {
    const std::string id = newId();
    m_body += fmt::format(R"(<defs><g id="{}">{}</g></defs>)", id, svg);
    return fmt::format(R"(<use href="#{}"/>)", id);
}

// Empties the body so that place() writes into it alone, then takes that text out and restores the
// earlier body before the definition is appended. The id counter runs on throughout, so ids stay
// unique.
std::string Drawing::define(const Drawing& other, Box box) {
    std::string before = std::exchange(m_body, {});
    place(other, box);
    return define(std::exchange(m_body, std::move(before)));
}

void Drawing::clipped(const Path& path, const std::function<void()>& content) {
    const std::string id = newId();
    m_body += fmt::format(R"(<clipPath id="{}"><path d='{}' clip-rule='evenodd'/></clipPath>)", id, path.data());
    grouped(fmt::format("clip-path='url(#{})'", id), content);
}

void Drawing::transformed(std::string_view transform, const std::function<void()>& content) {
    grouped(fmt::format("transform='{}'", transform), content);
}

void Drawing::grouped(std::string_view attributes, const std::function<void()>& content) {
    m_body += fmt::format("<g {}>", attributes);
    content();
    m_body += "</g>";
}

// The filter reaches half the content's size beyond each side, which leaves room for strokes
// outside its bounding box. Its arithmetic is set to sRGB because SVG filters use linear light by
// default, which would give other colours for the same tint.
void Drawing::recolored(double saturation, Color tint, const std::function<void()>& content) {
    const std::string id = newId();
    m_body += fmt::format(
        R"(<filter id="{}" color-interpolation-filters='sRGB' x='-50%' y='-50%' width='200%' height='200%'>)"
        "<feColorMatrix type='saturate' values='{}'/>"
        "<feColorMatrix values='{} 0 0 0 0  0 {} 0 0 0  0 0 {} 0 0  0 0 0 {} 0'/></filter>",
        id, saturation, tint.r, tint.g, tint.b, tint.a);
    grouped(fmt::format("filter='url(#{})'", id), content);
}

void Drawing::place(const Drawing& other, Box box) {
    // The two drawings chose their ids without knowing of each other.
    const std::string prefix = newId() + '-';
    std::string body = other.m_body;
    // If this drawing's prefix is "n3-", the other's "n1" becomes "n3-n1", and placing it twice
    // gives two prefixes. The match is on plain text, so ids and references must be written with
    // exactly these quotes.
    for (const std::string lead : {" id=\"", "url(#", "href=\"#"}) body = replaceAll(body, lead, lead + prefix);
    // Each axis scales on its own, and the other drawing's size must not be zero on either.
    const Point scale = box.size() / other.size();
    transformed(fmt::format("matrix({} 0 0 {} {} {})", scale.x, scale.y, box.x, box.y), [&] { m_body += body; });
}

// The size is added because the body does not contain it, though it changes the result.
std::string Drawing::digest() const {
    return fmt::format("{}x{} {}", m_size.x, m_size.y, baker::digest(m_body));
}

// Without an aspect ratio to keep, the picture fills its bitmap even where rounding to whole
// pixels has altered the proportions.
std::string Drawing::toSvg() const {
    return fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' viewBox='0 0 {} {}' "
        "preserveAspectRatio='none'>{}</svg>",
        m_size.x, m_size.y, m_body);
}

}  // namespace baker
