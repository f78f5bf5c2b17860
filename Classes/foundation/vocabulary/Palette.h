// The colours that recur across the screens, and what each means.
#pragma once

#include "engine/core/Color.h"

namespace palette {

inline constexpr engine::Color3 kWhite{255, 255, 255};
inline constexpr engine::Color3 kBlack{0, 0, 0};
inline constexpr engine::Color3 kGold{255, 196, 38};     // Titles, highlights and amounts of gold.
inline constexpr engine::Color3 kDiamond{23, 229, 230};  // Amounts of diamonds.
inline constexpr engine::Color3 kDarkBrown{61, 43, 43};  // Values and body text on paper.
inline constexpr engine::Color3 kBrown{103, 63, 52};     // Captions on paper.
inline constexpr engine::Color3 kTaupe{178, 157, 144};   // Small print on dark wood.
inline constexpr engine::Color3 kGrey{177, 184, 187};    // Locked or secondary text.
inline constexpr engine::Color3 kRed{240, 71, 39};       // A shortage, an unmet condition or a refusal.

// Tints.
inline constexpr engine::Color3 kGreyedOut{135, 135, 135};  // A control that cannot be used.
inline constexpr engine::Color3 kPressed{125, 125, 125};
inline constexpr engine::Color3 kDimmed{100, 100, 100};
inline constexpr engine::Color3 kHit{255, 100, 100};

// Tiers 2, 3, 4 and 6; tier 1 is grey and tier 5 gold.
inline constexpr engine::Color3 kGreen{109, 211, 0};
inline constexpr engine::Color3 kBlue{0, 204, 255};
inline constexpr engine::Color3 kPurple{215, 92, 255};
inline constexpr engine::Color3 kOrange{255, 102, 0};

}  // namespace palette
