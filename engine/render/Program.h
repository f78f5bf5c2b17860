// A GL program for sprites. A fragment shader may use
//
//     varying vec4 v_color;  varying vec2 v_texCoord;  uniform sampler2D u_texture;
//
// and must write a premultiplied colour. Floats are of medium precision unless it says otherwise.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Program : public Ref {
public:
    /// The position-texture-colour shaders. The renderer moves vertices into world space itself, so the vertex shader
    /// with the model-view-projection matrix and the one without draw alike.
    static const std::string_view kVertexShader;
    static const std::string_view kVertexShaderNoMvp;
    static const std::string_view kFragmentShader;
    /// The same without the vertex colour, for what is drawn opaque and untinted, which is most of a frame: multiplying
    /// every pixel by one costs a software renderer a share of its frame.
    static const std::string_view kUntintedFragmentShader;

    /// Null, and logged, when the sources do not compile or there is no view to compile them for.
    static Program* create(std::string_view vertexSource, std::string_view fragmentSource);

    Program(std::string_view vertexSource, std::string_view fragmentSource);
    ~Program() override;

    /// Compiles and links the sources afresh, as is needed after the GL context was lost.
    bool rebuild();
    const std::string& getVertexSource() const { return m_vertexSource; }
    const std::string& getFragmentSource() const { return m_fragmentSource; }

    /// For the renderer: makes this the current program, for a target that shows `world`. A program made for a view
    /// that has gone is built afresh for the current one.
    void use(Size world);

private:
    std::string m_vertexSource;
    std::string m_fragmentSource;
    unsigned m_handle = 0;
    unsigned m_context = 0;  // That of the handle.
    int m_projectionLocation = -1;
    int m_mvpLocation = -1;
};

}  // namespace engine
