// What the renderer is handed: vertices, and the texture, blend function and program to draw them with.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class Program;
class Texture;

/// The values are GL's, which is also how particle files name them.
enum class BlendFactor : unsigned {
    Zero = 0,
    One = 1,
    SrcColor = 0x300,
    OneMinusSrcColor = 0x301,
    SrcAlpha = 0x302,
    OneMinusSrcAlpha = 0x303,
    DstAlpha = 0x304,
    OneMinusDstAlpha = 0x305,
    DstColor = 0x306,
    OneMinusDstColor = 0x307,
};

struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSrcAlpha;

    constexpr bool operator==(const BlendFunc&) const = default;
};

namespace blend {
inline constexpr BlendFunc kNormal;
inline constexpr BlendFunc kAdditive{BlendFactor::One, BlendFactor::One};
inline constexpr BlendFunc kAlphaAdditive{BlendFactor::SrcAlpha, BlendFactor::One};
inline constexpr BlendFunc kReplace{BlendFactor::One, BlendFactor::Zero};
/// Keeps the picture only where something opaque was drawn before.
inline constexpr BlendFunc kMasked{BlendFactor::DstAlpha, BlendFactor::Zero};
}  // namespace blend

/// Whatever is drawn in a row with equal materials takes one draw call.
struct Material {
    Texture* texture = nullptr;  // Null is plain white.
    BlendFunc blend;
    Program* program = nullptr;  // Null is the built-in program.

    constexpr bool operator==(const Material&) const = default;
};

struct Vertex {
    Vec2 position;
    Color4 color;   // Premultiplied.
    Vec2 texCoord;  // (0, 0) is the texture's top left.
};

struct Quad {
    Vertex topLeft;
    Vertex bottomLeft;
    Vertex topRight;
    Vertex bottomRight;

    /// An upright quad over `area` that shows `texCoords`, whose origin is its top-left corner.
    static Quad of(const Rect& area, const Rect& texCoords, Color4 color);

    void setColor(Color4 color) { topLeft.color = bottomLeft.color = topRight.color = bottomRight.color = color; }
    /// The vertex at a fraction of the way from the bottom-left to the top-right corner.
    Vertex at(Vec2 fraction) const;
};

}  // namespace engine
