/*
 * Keeps shaders in a map by type, holding a reference to each, and puts the chosen one's program
 * on the sprite. Adding a shader applies nothing, so add it before setShaderType names its type.
 */
#include "foundation/shaders/ShaderSprite.h"

#include "foundation/shaders/Shaders.h"

using namespace engine;

ShaderSprite* ShaderSprite::create(std::string_view file) {
    auto* sprite = make<ShaderSprite>();
    return sprite->setImage(file) ? sprite : nullptr;
}

ShaderSprite* ShaderSprite::createWithSpriteFrameName(std::string_view frameName) {
    auto* sprite = make<ShaderSprite>();
    return sprite->setFrame(frameName) ? sprite : nullptr;
}

void ShaderSprite::addShader(ShaderType type, Shader* shader) {
    if (shader) m_shaders.try_emplace(type, shader);
}

void ShaderSprite::createDefaultShader(bool noMVP) {
    if (noMVP) {
        addShader(ShaderType::Default, ShaderDefaultNoMVP::create());
    } else {
        addShader(ShaderType::Default, ShaderDefault::create());
    }
}

void ShaderSprite::setShaderType(ShaderType type) {
    if (type == m_type) return;
    // Stored even when no program is found: asking for the same type again then returns early,
    // until another type has been set.
    m_type = type;
    if (Program* program = getShaderGLProgram(type)) setProgram(program);
}

Program* ShaderSprite::getShaderGLProgram(ShaderType type) const {
    const auto found = m_shaders.find(type);
    return found == m_shaders.end() ? nullptr : found->second->getGLProgramState();
}
