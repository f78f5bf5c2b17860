// Pixels in memory: RGBA, not premultiplied, top row first. Safe to use on any thread.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

class Image {
public:
    /// From the bytes of a PNG or JPEG file; nothing when they are damaged.
    static std::optional<Image> decode(std::string_view bytes);

    Image() = default;
    Image(int width, int height, Color4 fill = {0, 0, 0, 0});

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    bool isEmpty() const { return m_pixels.empty(); }

    Color4& at(int x, int y) { return m_pixels[static_cast<std::size_t>(y) * m_width + x]; }
    Color4 at(int x, int y) const { return m_pixels[static_cast<std::size_t>(y) * m_width + x]; }
    std::span<Color4> pixels() { return m_pixels; }
    std::span<const Color4> pixels() const { return m_pixels; }

    void flipVertically();

    /// As JPEG when the absolute `path` ends in ".jpg" or ".jpeg", else as PNG.
    bool save(std::string_view path) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Color4> m_pixels;
};

}  // namespace engine
