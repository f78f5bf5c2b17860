/*
 * Holds a picture in memory until `bind` first needs it, then uploads it and lets the pixels go.
 * `bind` also compares the context of the upload with the current one, and uploads again when they
 * differ. Changes made before the upload go into the waiting picture, later ones straight to the
 * graphics card. Colours are multiplied by alpha on the way to the card, so pictures and patches
 * are handed in unmultiplied.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/Files.h"
#include "engine/render/Gl.h"

namespace engine {
namespace {

void premultiply(Image& image) {
    for (Color4& pixel : image.pixels()) {
        if (pixel.a != kOpaque) pixel = pixel.premultiplied();
    }
}

}  // namespace

Texture::Texture(Image image, std::string name)
    : m_name(std::move(name)), m_pixelSize(image.getWidth(), image.getHeight()), m_pending(std::move(image)) {}

Texture::~Texture() {
    gl::discardTexture(m_handle, m_context);
}

Size Texture::getContentSize() const {
    return m_pixelSize / Director::get().getContentScale();
}

void Texture::setAntiAliased(bool smooth) {
    m_smooth = smooth;
    // Only noted here, because GL sets filters on the bound texture; the next `bind` applies it.
    m_filterChanged = true;
}

void Texture::write(int x, int y, Image patch) {
    if (patch.isEmpty()) return;
    // The patch is copied unmultiplied, since the upload multiplies the whole picture; doing it
    // here too would darken its translucent pixels twice.
    if (m_handle == 0) {
        for (int row = 0; row < patch.getHeight(); ++row) {
            std::copy_n(&patch.at(0, row), patch.getWidth(), &m_pending.at(x, y + row));
        }
        return;
    }
    premultiply(patch);
    // This may first upload the texture anew for another context; the patch then lands on the
    // result.
    bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, patch.getWidth(), patch.getHeight(), GL_RGBA, GL_UNSIGNED_BYTE,
                    patch.pixels().data());
}

bool Texture::isLost() const {
    return m_name.empty() && m_handle != 0 && m_context != gl::currentContext();
}

unsigned Texture::bind() {
    // Uploaded for a view that has gone: uploaded again for this one, from its file when it has one, else blank at
    // its size, so that it can still be drawn into and written.
    if (m_handle != 0 && m_context != gl::currentContext()) {
        // Zero sends it down the path of a new texture below, which has no filter yet either.
        m_handle = 0;
        m_filterChanged = true;
        std::optional<Image> image = m_name.empty() ? std::nullopt : Image::decode(files::read(m_name));
        m_pending = image ? std::move(*image)
                          : Image(static_cast<int>(m_pixelSize.width), static_cast<int>(m_pixelSize.height));
    }
    const bool isNew = m_handle == 0;
    if (isNew) {
        glGenTextures(1, &m_handle);
        m_context = gl::currentContext();
    }
    glBindTexture(GL_TEXTURE_2D, m_handle);
    if (isNew) {
        Image image = std::exchange(m_pending, {});
        premultiply(image);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.getWidth(), image.getHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels().data());
        // OpenGL ES 2 samples pictures whose sides are not powers of two only with clamped edges
        // and filters without mipmaps.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    if (std::exchange(m_filterChanged, false)) {
        const GLint filter = m_smooth ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    }
    return m_handle;
}

}  // namespace engine
