/*
 * Renders SVG into a cairo surface, paints such surfaces onto one another and encodes the result
 * as PNG or JPEG. Drawing changes the surface in place, and the encoders flush it and then read
 * its memory directly. Copies of a Bitmap share one surface, so drawing on one copy shows in the
 * others too.
 */
#include "baker/raster/Bitmap.h"

#include <librsvg/rsvg.h>
#include <png.h>
#include <stb_image_write.h>

#include <csetjmp>
#include <cstring>
#include <vector>

#include "baker/source/Problems.h"

namespace baker {
namespace {

constexpr int kJpegQuality = 92;
// The game inflates its pictures while a battle loads. At the fastest level they take some 16% more room than at zlib's
// default, and inflate in half the time.
constexpr int kPngCompression = 1;

// Each caller gets a fresh context, so no source or pattern setting carries over from one drawing
// to the next.
auto contextOn(cairo_surface_t* surface) {
    return std::unique_ptr<cairo_t, decltype(&cairo_destroy)>(cairo_create(surface), cairo_destroy);
}

// Takes over the error: the message is copied out before the error is freed. A null error is
// allowed.
[[noreturn]] void fail(GError* error) {
    const std::string message = error ? error->message : "unknown error";
    g_clear_error(&error);
    throw Mistake("cannot render: {}", message);
}

}  // namespace

Bitmap::Bitmap(glm::ivec2 size)
    : m_size(size), m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y), cairo_surface_destroy) {
    // cairo answers a surface in an error state rather than null, for example for a negative size,
    // so the status has to be asked for.
    if (cairo_surface_status(m_surface.get()) != CAIRO_STATUS_SUCCESS) {
        throw Mistake("cannot make a picture of {}x{} pixels", size.x, size.y);
    }
}

Bitmap Bitmap::render(const std::string& svg, glm::ivec2 size) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!handle) fail(error);

    Bitmap bitmap(size);
    const RsvgRectangle viewport{0, 0, static_cast<double>(size.x), static_cast<double>(size.y)};
    const auto context = contextOn(bitmap.m_surface.get());
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) fail(error);
    return bitmap;
}

void Bitmap::draw(const Bitmap& other, glm::ivec2 topLeft) {
    paint(other, topLeft, 0);
}

void Bitmap::drawExtruded(const Bitmap& other, glm::ivec2 topLeft) {
    paint(other, topLeft, 1);
}

void Bitmap::paint(const Bitmap& other, glm::ivec2 topLeft, int margin) {
    const auto context = contextOn(m_surface.get());
    cairo_set_source_surface(context.get(), other.m_surface.get(), topLeft.x, topLeft.y);
    // Beyond its edge the source repeats its outermost pixels. Without this the margin would be
    // painted with transparency and stay as it was.
    cairo_pattern_set_extend(cairo_get_source(context.get()), CAIRO_EXTEND_PAD);
    // With a margin of 1, a 10x6 picture at (5, 5) fills 12x8 pixels from (4, 4), while the
    // picture itself stays at (5, 5).
    const glm::ivec2 extent = other.m_size + 2 * margin;
    cairo_rectangle(context.get(), topLeft.x - margin, topLeft.y - margin, extent.x, extent.y);
    cairo_fill(context.get());
}

std::string Bitmap::toPng() const {
    // cairo keeps premultiplied, native-endian ARGB; a PNG holds straight RGBA, or RGB where nothing shows through.
    cairo_surface_flush(m_surface.get());
    const unsigned char* data = cairo_image_surface_get_data(m_surface.get());
    const int stride = cairo_image_surface_get_stride(m_surface.get());
    const auto pixelAt = [&](int x, int y) {
        uint32_t pixel = 0;
        // Rows are found by cairo's stride, not by the width. Copying the four bytes avoids
        // reading the memory through a pointer of another type.
        std::memcpy(&pixel, data + static_cast<std::size_t>(y) * stride + x * sizeof pixel, sizeof pixel);
        return pixel;
    };
    bool opaque = true;
    for (int y = 0; y < m_size.y && opaque; ++y) {
        // Alpha is the top byte. Both loops end at the first pixel that is not fully opaque.
        for (int x = 0; x < m_size.x && opaque; ++x) opaque = pixelAt(x, y) >> 24 == 0xff;
    }
    const int channels = opaque ? 3 : 4;
    std::vector<png_byte> pixels(static_cast<std::size_t>(m_size.x) * m_size.y * channels);
    std::vector<png_bytep> rows(m_size.y);
    for (int y = 0; y < m_size.y; ++y) {
        png_bytep out = rows[y] = &pixels[static_cast<std::size_t>(y) * m_size.x * channels];
        for (int x = 0; x < m_size.x; ++x) {
            const uint32_t pixel = pixelAt(x, y);
            const uint32_t alpha = pixel >> 24;
            for (const int shift : {16, 8, 0}) {
                // Takes the shifts in the order red, green, blue and divides the alpha back out,
                // rounding to nearest: a stored 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128.
                // Fully transparent pixels become 0, which also avoids a division by zero.
                const uint32_t channel = (pixel >> shift) & 0xff;
                *out++ = static_cast<png_byte>(alpha == 0 ? 0 : (channel * 255 + alpha / 2) / alpha);
            }
            if (!opaque) *out++ = static_cast<png_byte>(alpha);
        }
    }

    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by jumping back here, where setjmp then answers non-zero. The pixels,
    // rows and bytes are made before this point, so the jump passes over no destructor and the
    // throw releases them. Destroying also copes with a null writer or info.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw Mistake("cannot encode a PNG");
    }
    // libpng hands over the file in chunks; the pointer it carries along is the string given to
    // png_set_write_fn.
    const auto append = [](png_structp writer, png_bytep chunk, png_size_t size) {
        static_cast<std::string*>(png_get_io_ptr(writer))->append(chunk, chunk + size);
    };
    png_set_write_fn(png, &bytes, append, nullptr);
    png_set_IHDR(png, info, m_size.x, m_size.y, 8, opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, kPngCompression);
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

// Alpha is dropped and the premultiplied colours are kept, so the picture looks as if it lay on
// black: white at alpha 128 is stored as 128 and comes out as mid grey.
std::string Bitmap::toJpeg() const {
    cairo_surface_flush(m_surface.get());
    const auto* pixels = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(m_surface.get()));
    std::vector<uint8_t> rgb;
    // The pixels can be read as one run because cairo's rows of four-byte pixels have no padding.
    for (const uint32_t pixel : std::span(pixels, m_size.x * m_size.y)) {
        for (const int shift : {16, 8, 0}) rgb.push_back(static_cast<uint8_t>(pixel >> shift));
    }
    std::string bytes;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    stbi_write_jpg_to_func(append, &bytes, m_size.x, m_size.y, 3, rgb.data(), kJpegQuality);
    return bytes;
}

}  // namespace baker
