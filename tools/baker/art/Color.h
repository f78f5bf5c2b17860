// A colour of the art, and the light and shade that a painter would mix from it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace baker {

struct Color {
    double r = 1, g = 1, b = 1, a = 1;

    static constexpr Color rgb(unsigned hex) {
        return {(hex >> 16 & 0xff) / 255.0, (hex >> 8 & 0xff) / 255.0, (hex & 0xff) / 255.0};
    }

    // A name of the palette, "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> find(std::string_view word);
    static Color parse(std::string_view word);

    Color mixed(Color other, double amount) const;
    Color lit(double amount) const;     // towards warm light
    Color shaded(double amount) const;  // towards a deep, richer shadow
    Color withAlpha(double alpha) const { return {r, g, b, alpha}; }

    std::string css() const;

    bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color kInk = Color::rgb(0x1d120e);
inline constexpr Color kWhite = Color::rgb(0xffffff);
inline constexpr Color kBlack = Color::rgb(0x000000);
inline constexpr Color kWood = Color::rgb(0x6b452c);
inline constexpr Color kDarkWood = Color::rgb(0x3d2a22);
inline constexpr Color kParchment = Color::rgb(0xecd8a8);
inline constexpr Color kStone = Color::rgb(0x6d7076);
inline constexpr Color kIron = Color::rgb(0x565c68);
inline constexpr Color kSteel = Color::rgb(0xa3b0bf);
inline constexpr Color kGold = Color::rgb(0xf5b92c);
inline constexpr Color kBronze = Color::rgb(0xb57d3c);
inline constexpr Color kRed = Color::rgb(0xbf3526);
inline constexpr Color kGreen = Color::rgb(0x5aa832);
}  // namespace colors

}  // namespace baker
