#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "engine/core/Files.h"

namespace engine {
namespace {

constexpr int kJpegQuality = 90;
constexpr int kBitsPerPixel = 32;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

// The codecs would load themselves at first use, but not safely from two threads at once. SDL, too, makes one shared
// record for each pixel format at its first use and hands it to the other threads under a lock of its own; the
// formats that decoding meets are made here, once, before any thread decodes. SDL keeps these in its own list for
// good. A palette format is never shared (each surface gets a record of its own), so it is not made here: nothing
// would hold it.
void loadCodecs() {
    [[maybe_unused]] static const int loaded = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    [[maybe_unused]] static const std::array formats{SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32),
                                                     SDL_AllocFormat(SDL_PIXELFORMAT_RGB24)};
}

Surface decodeSurface(std::string_view bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return own(nullptr);
    Surface surface = own(IMG_isPNG(source)   ? IMG_LoadPNG_RW(source)
                          : IMG_isJPG(source) ? IMG_LoadJPG_RW(source)
                                              : nullptr);
    SDL_RWclose(source);
    if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    return own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

/// A stream that appends to `bytes`.
SDL_RWops streamInto(std::string& bytes) {
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    return stream;
}

}  // namespace

std::optional<Image> Image::decode(std::string_view bytes) {
    loadCodecs();
    const Surface surface = decodeSurface(bytes);
    if (!surface) return std::nullopt;
    Image image(surface->w, surface->h);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const char*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch;
        SDL_memcpy(&image.at(0, y), row, surface->w * sizeof(Color4));
    }
    return image;
}

Image::Image(int width, int height, Color4 fill)
    : m_width(std::max(width, 0)),
      m_height(std::max(height, 0)),
      m_pixels(static_cast<std::size_t>(m_width) * m_height, fill) {}

void Image::flipVertically() {
    if (isEmpty()) return;
    for (int y = 0; y < m_height / 2; ++y) std::swap_ranges(&at(0, y), &at(0, y) + m_width, &at(0, m_height - 1 - y));
}

bool Image::save(std::string_view path) const {
    if (isEmpty()) return false;
    loadCodecs();
    const Surface surface =
        own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color4*>(m_pixels.data()), m_width, m_height, kBitsPerPixel,
                                               m_width * static_cast<int>(sizeof(Color4)), SDL_PIXELFORMAT_RGBA32));
    if (!surface) return false;
    std::string bytes;
    SDL_RWops stream = streamInto(bytes);
    const bool asJpeg = path.ends_with(".jpg") || path.ends_with(".jpeg");
    const int error =
        asJpeg ? IMG_SaveJPG_RW(surface.get(), &stream, 0, kJpegQuality) : IMG_SavePNG_RW(surface.get(), &stream, 0);
    return error == 0 && files::write(path, bytes);
}

}  // namespace engine
