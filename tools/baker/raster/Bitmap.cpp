#include "baker/raster/Bitmap.h"

#include <librsvg/rsvg.h>
#include <stb_image_write.h>

#include "baker/source/Problems.h"

namespace baker {
namespace {

constexpr int kJpegQuality = 92;

auto contextOn(cairo_surface_t* surface) {
    return std::unique_ptr<cairo_t, decltype(&cairo_destroy)>(cairo_create(surface), cairo_destroy);
}

[[noreturn]] void fail(GError* error) {
    const std::string message = error ? error->message : "unknown error";
    g_clear_error(&error);
    throw Mistake("cannot render: {}", message);
}

}  // namespace

Bitmap::Bitmap(glm::ivec2 size)
    : m_size(size), m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y), cairo_surface_destroy) {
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
    cairo_pattern_set_extend(cairo_get_source(context.get()), CAIRO_EXTEND_PAD);
    const glm::ivec2 extent = other.m_size + 2 * margin;
    cairo_rectangle(context.get(), topLeft.x - margin, topLeft.y - margin, extent.x, extent.y);
    cairo_fill(context.get());
}

std::string Bitmap::toPng() const {
    std::string bytes;
    const auto append = [](void* target, const unsigned char* data, unsigned size) {
        static_cast<std::string*>(target)->append(data, data + size);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(m_surface.get(), append, &bytes) != CAIRO_STATUS_SUCCESS) {
        throw Mistake("cannot encode a PNG");
    }
    return bytes;
}

std::string Bitmap::toJpeg() const {
    cairo_surface_flush(m_surface.get());
    const auto* pixels = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(m_surface.get()));
    std::vector<uint8_t> rgb;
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
