/*
 * Builds GL programs from shader sources and makes them current for drawing. A rebuild compiles
 * both stages into a new program, links it, and only then replaces the handle, its context and its
 * uniform locations. The stored context tells a later use whether the program must be built again
 * first. Failures are logged and reported as false, which creation turns into null.
 */
#include "engine/render/Program.h"

#include <GLES2/gl2.h>

#include <array>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Takes the matching GL getter, since shaders and programs keep separate logs. A log longer than
// the array is cut short but stays null-terminated.
void logFailure(GLuint object, decltype(glGetShaderInfoLog) getInfoLog) {
    std::array<char, 1024> reason{};
    getInfoLog(object, reason.size(), nullptr, reason.data());
    logError("[Program::rebuild] {}", reason.data());
}

bool attachShader(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) {
        glAttachShader(program, shader);
    } else {
        logFailure(shader, glGetShaderInfoLog);
    }
    // An attached shader is only marked for deletion here and goes with its program; one that
    // failed goes at once.
    glDeleteShader(shader);
    return compiled;
}

bool link(GLuint program) {
    // Attribute locations take effect at link time, so they are bound before it.
    glBindAttribLocation(program, gl::kPosition, "a_position");
    glBindAttribLocation(program, gl::kColor, "a_color");
    glBindAttribLocation(program, gl::kTexCoord, "a_texCoord");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) logFailure(program, glGetProgramInfoLog);
    return linked;
}

std::string vertexShaderWith(std::string_view matrix) {
    return fmt::format(R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 {0};
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {{
    gl_Position = {0} * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}}
)",
                       matrix);
}

// The public views below point into these strings, which must therefore be initialised first.
const std::string kWithMvp = vertexShaderWith("u_modelViewProjection");
const std::string kWithoutMvp = vertexShaderWith("u_projection");

}  // namespace

const std::string_view Program::kVertexShader = kWithMvp;
const std::string_view Program::kVertexShaderNoMvp = kWithoutMvp;

// Medium precision may be 16 bits, too few to address the pixels of a large sheet.
const std::string_view Program::kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#endif
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
}
)";

const std::string_view Program::kUntintedFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#endif
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord);
}
)";

Program* Program::create(std::string_view vertexSource, std::string_view fragmentSource) {
    auto* program = make<Program>(vertexSource, fragmentSource);
    return program->rebuild() ? program : nullptr;
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource)
    : m_vertexSource(vertexSource), m_fragmentSource(fragmentSource) {}

Program::~Program() {
    gl::discardProgram(m_handle, m_context);
}

bool Program::rebuild() {
    if (!Renderer::get().prepare()) {
        logError("[Program::rebuild] there is no view");
        return false;
    }
    const GLuint program = glCreateProgram();
    // The default precision goes in front of the fragment source, so a precision statement in the
    // source itself comes later and wins.
    if (!attachShader(program, GL_VERTEX_SHADER, m_vertexSource) ||
        !attachShader(program, GL_FRAGMENT_SHADER, "precision mediump float;\n" + m_fragmentSource) || !link(program)) {
        glDeleteProgram(program);
        return false;
    }
    // The old handle is discarded with the context it was made in, not the current one. When a
    // step above fails, it stays in place.
    gl::discardProgram(std::exchange(m_handle, program), std::exchange(m_context, gl::currentContext()));
    m_projectionLocation = glGetUniformLocation(program, "u_projection");
    m_mvpLocation = glGetUniformLocation(program, "u_modelViewProjection");
    return true;
}

void Program::use(Size world) {
    if (m_context != gl::currentContext()) rebuild();
    const glm::mat4 projection = glm::ortho(0.f, world.width, 0.f, world.height);
    glUseProgram(m_handle);
    // Vertices arrive already in world space, so either matrix is just the projection. GL ignores
    // location -1, which stands for a uniform the program lacks.
    for (const GLint location : {m_projectionLocation, m_mvpLocation}) {
        glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(projection));
    }
}

}  // namespace engine
