/*
 * Numbers the GL contexts and queues names for deletion. A discarded name is queued only if its
 * context is still the current one, and deleteDiscarded() later frees the whole batch.
 * forgetContext() raises the number and empties the queue, so older names are ignored from then
 * on.
 */
#include "engine/render/Gl.h"

#include <GLES2/gl2.h>

#include <utility>
#include <vector>

#include "engine/core/Immortal.h"
#include "engine/render/Image.h"

namespace engine::gl {
namespace {

struct Discarded {
    std::vector<GLuint> textures;
    std::vector<GLuint> programs;
};

unsigned& context() {
    return immortal<unsigned>();
}

}  // namespace

unsigned currentContext() {
    return context();
}

void forgetContext() {
    ++context();
    immortal<Discarded>() = {};
}

void discardTexture(unsigned handle, unsigned context) {
    // GL uses 0 for no object, so there is nothing to delete.
    if (handle != 0 && context == currentContext()) immortal<Discarded>().textures.push_back(handle);
}

void discardProgram(unsigned handle, unsigned context) {
    if (handle != 0 && context == currentContext()) immortal<Discarded>().programs.push_back(handle);
}

void deleteDiscarded() {
    const Discarded discarded = std::exchange(immortal<Discarded>(), {});
    glDeleteTextures(static_cast<GLsizei>(discarded.textures.size()), discarded.textures.data());
    for (const GLuint program : discarded.programs) glDeleteProgram(program);
}

Image readPixels(Size pixels) {
    Image image(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    glReadPixels(0, 0, image.getWidth(), image.getHeight(), GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    // glReadPixels() delivers the bottom row first.
    image.flipVertically();
    return image;
}

}  // namespace engine::gl
