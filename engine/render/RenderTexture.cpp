/*
 * Draws nodes into a texture and reads the picture back as an image. Each operation first makes
 * sure of a GL context, then wraps the texture in a temporary framebuffer, so only the texture
 * lasts between calls. Drawing runs as a renderer pass aimed at that framebuffer; reading fetches
 * the pixels while it is bound, then undoes the premultiplication.
 */
#include "engine/render/RenderTexture.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// A framebuffer over a texture, bound for as long as it lives.
class Framebuffer {
public:
    explicit Framebuffer(Texture& texture) {
        const Size pixels = texture.getSizeInPixels();
        glGenRenderbuffers(1, &m_stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, m_stencil);
        // Slanted clips need a stencil buffer, and OpenGL ES 2 wants it the same size as the
        // texture beside it.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, static_cast<GLsizei>(pixels.width),
                              static_cast<GLsizei>(pixels.height));
        glGenFramebuffers(1, &m_handle);
        glBindFramebuffer(GL_FRAMEBUFFER, m_handle);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.bind(), 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_stencil);
    }
    Framebuffer(const Framebuffer&) = delete;
    ~Framebuffer() {
        // Deleting the bound framebuffer returns the binding to 0.
        glDeleteFramebuffers(1, &m_handle);
        glDeleteRenderbuffers(1, &m_stencil);
    }

    GLuint getHandle() const { return m_handle; }

private:
    GLuint m_handle = 0;
    GLuint m_stencil = 0;
};

int toPixels(float points) {
    // 10.3 points at a scale of 2 round to 21 pixels; 0 points still give 1, so the texture is
    // never empty.
    return std::max(1, static_cast<int>(std::lround(points * Director::get().getContentScale())));
}

}  // namespace

RenderTexture::RenderTexture(Size size)
    : m_texture(makeRef<Texture>(Image(toPixels(size.width), toPixels(size.height)))) {}

void RenderTexture::render(std::initializer_list<Node*> nodes) {
    Renderer& renderer = Renderer::get();
    if (!renderer.prepare()) return;
    const Framebuffer framebuffer(*m_texture);
    renderer.renderPass({framebuffer.getHandle(), {{}, m_texture->getSizeInPixels()}, m_texture->getContentSize()},
                        [&] {
                            for (Node* node : nodes) {
                                if (node) node->visit(renderer);
                            }
                        });
}

Image RenderTexture::toImage() const {
    if (!Renderer::get().prepare()) return {};
    const Framebuffer framebuffer(*m_texture);
    Image image = gl::readPixels(m_texture->getSizeInPixels());
    for (Color4& pixel : image.pixels()) {
        // Integer division rounds down: at an alpha of half kOpaque a channel roughly doubles.
        // Zero alpha holds no colour to restore and must not divide.
        const auto restored = [alpha = pixel.a](int channel) { return alpha > 0 ? channel * kOpaque / alpha : 0; };
        pixel = {restored(pixel.r), restored(pixel.g), restored(pixel.b), pixel.a};
    }
    return image;
}

}  // namespace engine
