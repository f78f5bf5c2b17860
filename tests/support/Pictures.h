// Small pictures and plist texts for tests that look at pixels.
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/render/Image.h"

namespace pictures {

inline constexpr engine::Color3 kRed{255, 0, 0};
inline constexpr engine::Color3 kGreen{0, 255, 0};
inline constexpr engine::Color3 kBlue{0, 0, 255};

/// A square of four quarters: red and green above, blue and white below.
inline engine::Image quarters(int side) {
    engine::Image image(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const bool left = x < side / 2;
            image.at(x, y) = y < side / 2 ? (left ? kRed : kGreen) : (left ? kBlue : engine::kWhite);
        }
    }
    return image;
}

/// A plist file whose dictionary holds `members`.
inline std::string plist(std::string_view members) {
    return fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>{}</dict></plist>)",
                       members);
}

/// A sheet of one frame, with more `members` of that frame.
inline std::string sheet(std::string_view frame, std::string_view rect, std::string_view members = {}) {
    return plist(
        fmt::format("<key>frames</key><dict><key>{}</key><dict><key>frame</key><string>{}</string>{}</dict></dict>",
                    frame, rect, members));
}

MATCHER_P3(IsAbout, r, g, b, fmt::format("is about ({}, {}, {})", r, g, b)) {
    constexpr int kTolerance = 3;
    return std::abs(arg.r - r) <= kTolerance && std::abs(arg.g - g) <= kTolerance && std::abs(arg.b - b) <= kTolerance;
}

}  // namespace pictures
