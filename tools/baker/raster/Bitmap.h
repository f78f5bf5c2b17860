// Pixels: rendered from SVG by librsvg, composed, and encoded.
#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>

struct _cairo_surface;

namespace baker {

class Bitmap {
public:
    explicit Bitmap(glm::ivec2 size);  // transparent

    // The document is stretched over the whole size.
    static Bitmap render(const std::string& svg, glm::ivec2 size);

    glm::ivec2 size() const { return m_size; }

    void draw(const Bitmap& other, glm::ivec2 topLeft);
    // Also repeats the outermost pixels once more, so that filtering at the edge finds no neighbour's colour.
    void drawExtruded(const Bitmap& other, glm::ivec2 topLeft);

    std::string toPng() const;
    std::string toJpeg() const;

private:
    void paint(const Bitmap& other, glm::ivec2 topLeft, int margin);

    glm::ivec2 m_size;
    std::shared_ptr<_cairo_surface> m_surface;
};

}  // namespace baker
