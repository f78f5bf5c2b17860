/*
 * Joins a fragment source to one of two stock vertex shaders and keeps the program, which is
 * rebuilt on the foreground event. init calls the subclass's build, which picks one of the initGL
 * methods; they end in compile, except when the fragment file reads as empty.
 */
#include "foundation/shaders/Shader.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/render/Program.h"

using namespace engine;

Shader::Shader() {
    notifications::observe(this, kEventComeToForeground, [this](const std::any&) {
        if (m_program) m_program->rebuild();
    });
}

Shader::~Shader() {
    // The observer captured a bare this, so it must go before the object does.
    notifications::removeAll(this);
}

bool Shader::init() {
    // build is virtual and the subclass does not exist yet in the constructor, hence this separate
    // step.
    build();
    return true;
}

bool Shader::initGLProgramStatePositionTextureColor() {
    return compile(false, Program::kFragmentShader);
}

bool Shader::initGLProgramStatePositionTextureColorNoMVP() {
    return compile(true, Program::kFragmentShader);
}

bool Shader::initGLProgramState(bool noMVP, std::string_view fragmentFile) {
    const std::string source = files::read(fragmentFile);
    if (source.empty()) {
        logMissing("[Shader::initGLProgramState] missing shader {}", fragmentFile);
        return false;
    }
    return compile(noMVP, source);
}

bool Shader::compile(bool noMVP, std::string_view fragmentSource) {
    m_program = Program::create(noMVP ? Program::kVertexShaderNoMvp : Program::kVertexShader, fragmentSource);
    return m_program != nullptr;
}
