// The game's shaders, which differ only in their sources: `sprite->addShader(ShaderType::Sepia,
// ShaderSepia::create())`.
#pragma once

#include "foundation/shaders/Shader.h"

/// Gives a kind of shader its factory.
template <class Kind>
class ShaderOfKind : public Shader {
public:
    /// Initialised, and alive until the end of the frame unless it is held.
    static Kind* create() {
        Kind* shader = engine::make<Kind>();
        shader->init();
        return shader;
    }
};

class ShaderDefault : public ShaderOfKind<ShaderDefault> {
    void build() override { initGLProgramStatePositionTextureColor(); }
};

class ShaderDefaultNoMVP : public ShaderOfKind<ShaderDefaultNoMVP> {
    void build() override { initGLProgramStatePositionTextureColorNoMVP(); }
};

class ShaderGreyScale : public ShaderOfKind<ShaderGreyScale> {
    void build() override { initGLProgramState(true, "shader/shader_grey_scale.fsh"); }
};

class ShaderWhiteScale : public ShaderOfKind<ShaderWhiteScale> {
    void build() override { initGLProgramState(false, "shader/shader_white_scale.fsh"); }
};

class ShaderWhiteScaleNoMVP : public ShaderOfKind<ShaderWhiteScaleNoMVP> {
    void build() override { initGLProgramState(true, "shader/shader_white_scale.fsh"); }
};

class ShaderSepia : public ShaderOfKind<ShaderSepia> {
    void build() override { initGLProgramState(true, "shader/shader_sepia.fsh"); }
};
