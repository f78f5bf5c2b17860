// A GL program for sprites that survives the loss of the GL context: it is built again whenever the game returns to the
// foreground. The kinds that the game has are in Shaders.h.
#pragma once

#include <string_view>

#include "engine/core/Ref.h"

class ShaderSprite;
namespace engine {
class Program;
}

class Shader : public engine::Ref {
public:
    ~Shader() override;

    /// Builds the program. Answers true even when that fails: such a shader is just never applied.
    bool init();
    /// For a shader whose uniforms depend on the sprite.
    virtual void setTarget(ShaderSprite*) {}
    /// Null before `init`, and when the source is missing or does not compile.
    engine::Program* getGLProgramState() const { return m_program; }

protected:
    Shader();

    virtual void build() = 0;

    // Each answers whether there is a program now.
    bool initGLProgramStatePositionTextureColor();
    bool initGLProgramStatePositionTextureColorNoMVP();
    bool initGLProgramState(bool noMVP, std::string_view fragmentFile);

private:
    bool compile(bool noMVP, std::string_view fragmentSource);

    engine::RefPtr<engine::Program> m_program;
};
