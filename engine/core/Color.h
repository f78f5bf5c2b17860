// Colours. Channels are 0..255, or 0..1 in the floating-point form.
#pragma once

#include <cstdint>

namespace engine {

inline constexpr int kOpaque = 255;

// Clamps instead of wrapping: 300 becomes 255 and -5 becomes 0, where a bare cast would give 44
// and 251.
constexpr std::uint8_t toChannel(int value) {
    return static_cast<std::uint8_t>(value < 0 ? 0 : value > kOpaque ? kOpaque : value);
}

/// The product of two channels, 255 standing for one.
constexpr int modulate(int a, int b) {
    // Adding half the divisor rounds to the nearest: 200 by 150 is 30127 / 255, so 118. A factor
    // of 255 leaves the other channel exactly as it was.
    return (a * b + kOpaque / 2) / kOpaque;
}

struct Color3 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr Color3() = default;
    // Takes ints so that computed values can be out of range; each is clamped on the way in.
    constexpr Color3(int r, int g, int b) : r(toChannel(r)), g(toChannel(g)), b(toChannel(b)) {}

    constexpr bool operator==(const Color3&) const = default;
    constexpr Color3 operator*(Color3 tint) const {
        return {modulate(r, tint.r), modulate(g, tint.g), modulate(b, tint.b)};
    }
};

struct Color4 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color4() = default;
    constexpr Color4(int r, int g, int b, int a) : r(toChannel(r)), g(toChannel(g)), b(toChannel(b)), a(toChannel(a)) {}
    // Not explicit, so a Color3 can be passed where a Color4 is wanted, and is then opaque.
    constexpr Color4(Color3 color, int alpha = kOpaque) : Color4(color.r, color.g, color.b, alpha) {}

    constexpr bool operator==(const Color4&) const = default;
    constexpr Color3 rgb() const { return {r, g, b}; }
    /// The form that vertices and textures hold.
    constexpr Color4 premultiplied() const { return {rgb() * Color3{a, a, a}, a}; }
};

// Its channels are not clamped here, so values beyond 0..1 survive until toBytes.
struct Color4F {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr bool operator==(const Color4F&) const = default;
    constexpr Color4 toBytes() const {
        // The half rounds to the nearest: 0.5 gives 128. A channel of 1.5 gives 383, which the
        // Color4 constructor clamps to 255.
        constexpr auto byte = [](float channel) { return static_cast<int>(channel * kOpaque + 0.5f); };
        return {byte(r), byte(g), byte(b), byte(a)};
    }
};

inline constexpr Color3 kWhite{255, 255, 255};
inline constexpr Color3 kBlack{0, 0, 0};

}  // namespace engine
