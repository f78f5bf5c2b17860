// A sprite that holds several shaders, each under a type, and switches between them.
#pragma once

#include <map>
#include <string_view>

#include "engine/scene/Sprite.h"

class Shader;

enum class ShaderType { None = 0, Default = 1, GreyScale = 2, WhiteScale = 4, Sepia = 5 };

class ShaderSprite : public engine::Sprite {
public:
    /// Null, and logged, when the picture is missing.
    static ShaderSprite* create(std::string_view file);
    static ShaderSprite* createWithSpriteFrameName(std::string_view frameName);

    /// A type keeps the first shader it was given.
    void addShader(ShaderType type, Shader* shader);
    /// Adds the plain shader as `ShaderType::Default`.
    void createDefaultShader(bool noMVP);

    /// A type without a working shader leaves the sprite's program as it is.
    void setShaderType(ShaderType type);
    engine::Program* getShaderGLProgram(ShaderType type) const;

private:
    std::map<ShaderType, engine::RefPtr<Shader>> m_shaders;
    ShaderType m_type = ShaderType::None;
};
