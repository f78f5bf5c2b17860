/*
 * Turns colour words into channels from 0 to 1, derives lighter and darker tones from them, and
 * writes them as CSS for the SVG markup. Channels keep their fractions through all the mixing;
 * rounding to bytes happens only when the CSS text is written.
 */
#include "baker/art/Color.h"

#include <charconv>

#include "baker/source/Problems.h"

namespace baker {
namespace {

using namespace colors;

const std::map<std::string_view, Color> kPalette{
    {"wood", kWood},
    {"darkwood", kDarkWood},
    {"parchment", kParchment},
    {"leather", Color::rgb(0x94603a)},
    {"stone", kStone},
    {"iron", kIron},
    {"steel", kSteel},
    {"gold", kGold},
    {"bronze", kBronze},
    {"silver", Color::rgb(0xcdd5dd)},
    {"red", kRed},
    {"orange", Color::rgb(0xee7d1f)},
    {"yellow", Color::rgb(0xffe04a)},
    {"green", kGreen},
    {"teal", Color::rgb(0x24968b)},
    {"cyan", Color::rgb(0x4fd6f0)},
    {"blue", Color::rgb(0x3179c4)},
    {"navy", Color::rgb(0x263a5e)},
    {"purple", Color::rgb(0x8a4bc2)},
    {"pink", Color::rgb(0xee6f9f)},
    {"white", kWhite},
    {"gray", Color::rgb(0x8a8785)},
    {"black", kBlack},
    {"ink", kInk},
    {"tier1", Color::rgb(0xb1b8bb)},
    {"tier2", Color::rgb(0x6dd300)},
    {"tier3", Color::rgb(0x00ccff)},
    {"tier4", Color::rgb(0xd75cff)},
    {"tier5", Color::rgb(0xffc426)},
    {"tier6", Color::rgb(0xff6600)},
};

constexpr Color kSunlight = Color::rgb(0xfff8dc);

// Clamps first, so a channel outside 0 to 1 cannot spill out of its two hex digits; 0.5 gives 128.
long byteOf(double channel) {
    return std::lround(std::clamp(channel, 0.0, 1.0) * 255);
}

}  // namespace

std::optional<Color> Color::find(std::string_view word) {
    if (const auto named = kPalette.find(word); named != kPalette.end()) return named->second;
    // The size of a literal counts its closing null, hence the - 1: nine characters with alpha,
    // seven without.
    const bool hasAlpha = word.size() == std::size("#rrggbbaa") - 1;
    if (!word.starts_with('#') || (!hasAlpha && word.size() != std::size("#rrggbb") - 1)) return std::nullopt;
    unsigned hex = 0;
    // Parsing stops at the first character that is no hex digit, so "#12345g" ends early and is
    // refused.
    if (std::from_chars(word.begin() + 1, word.end(), hex, 16).ptr != word.end()) return std::nullopt;
    // "#11223380" splits into 0x112233 and an alpha of 0x80 / 255, about 0.5.
    return hasAlpha ? rgb(hex >> 8).withAlpha((hex & 0xff) / 255.0) : rgb(hex);
}

Color Color::parse(std::string_view word) {
    if (const auto color = find(word)) return *color;
    throw Mistake("\"{}\" is not a colour", word);
}

Color Color::mixed(Color other, double amount) const {
    return {std::lerp(r, other.r, amount), std::lerp(g, other.g, amount), std::lerp(b, other.b, amount),
            std::lerp(a, other.a, amount)};
}

// Scales the channels, then mixes in sunlight by the square of the amount, so small amounts hardly
// tint: 0.2 mixes in 4%, 0.5 mixes in 25%. Opaque white mixes with white and so stays neutral. The
// light takes this colour's alpha, which leaves the alpha unchanged.
Color Color::lit(double amount) const {
    const auto brighter = [&](double channel) { return std::min(1.0, channel * (1 + amount)); };
    const Color light = *this == kWhite ? kWhite : kSunlight;
    return Color{brighter(r), brighter(g), brighter(b), a}.mixed(light.withAlpha(a), amount * amount);
}

// The weaker channels fall faster than the strongest, so gold darkens to amber instead of olive.
Color Color::shaded(double amount) const {
    // The 0.001 keeps black from dividing by zero. At an amount of 0.5 the strongest channel keeps
    // 0.5 of its value, and one half as strong keeps about 0.35.
    const double strongest = std::max({r, g, b, 0.001});
    const auto darker = [&](double channel) { return channel * std::pow(channel / strongest, amount) * (1 - amount); };
    return Color{darker(r), darker(g), darker(b), a}.mixed(kInk.withAlpha(a), amount * 0.3);
}

std::string Color::css() const {
    if (a >= 1) return fmt::format("#{:02x}{:02x}{:02x}", byteOf(r), byteOf(g), byteOf(b));
    return fmt::format("rgba({},{},{},{:.3f})", byteOf(r), byteOf(g), byteOf(b), a);
}

}  // namespace baker
