// Where the parts of the two guild forms, founding and settings, stand on their panel, by lower-left corners. The
// name's area and the emblem's share their top, the free-join area and the emblem's their bottom, and the captions
// over them stay below the panel's header.
#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace guild_form {

inline constexpr std::string_view kGuildSheet = "ui/ui_guild.plist";
inline constexpr std::string_view kPanel = "ui_nonpack/common_popupmenu_bg.png";
inline constexpr float kPanelScale = 0.92f;
inline constexpr std::string_view kArea = "ui_nonpack/common_area_bg_sp9_bg.png";
inline constexpr std::string_view kEditField = "ui_nonpack/alpha_edit.png";
inline constexpr std::string_view kDivider = "guild_dit_emblem_line.png";
inline constexpr engine::Color3 kPlaceholderColor{112, 93, 78};

inline constexpr engine::Vec2 kTitleAt{27, 289};
inline constexpr engine::Vec2 kCloseAt{435, 289};
inline constexpr engine::Vec2 kNameAreaAt{30, 225};
inline constexpr engine::Size kNameArea{164, 31};
inline constexpr engine::Vec2 kFreeJoinAreaAt{30, 68};
inline constexpr engine::Size kFreeJoinArea{200, 37};
inline constexpr engine::Vec2 kEmblemAreaAt{246, 68};
inline constexpr engine::Size kEmblemArea{199, 188};
inline constexpr engine::Vec2 kToggleAt{204, 90};
inline constexpr engine::Vec2 kMainButtonAt{239, 46};
/// The button beside the name: the check, or the rename.
inline constexpr engine::Vec2 kNameButtonAt{kNameAreaAt.x + kNameArea.width + 26, kNameAreaAt.y + kNameArea.height / 2};
inline constexpr engine::Vec2 kFirstDividerAt{338, 167};
inline constexpr engine::Vec2 kSecondDividerAt{338, 120};

/// The introduction's area stands on the free-join area and reaches up to the name's.
inline constexpr float kIntroTop = 222;
/// Where a caption stands over its area: clear of the panel's header, level with the emblem's.
inline constexpr float kCaptionRise = 8;
inline constexpr float kIntroWidth = 199;

}  // namespace guild_form
