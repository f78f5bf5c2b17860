// The kinds of war machine, and what one is made from.
#pragma once

#include <array>

#include "engine/core/Geometry.h"

/// The class of the owned war machine.
enum class TankKind {
    None = 0,
    Dwarf,
    Fenrir,
    Audhumla,
    Gulltoppr,
    Heidrun,
    Sleipnir,
    DwarfCannon,
    Berserker,
    HeidrunB,
    Griffon,
    Fefnir,
    Orc,
    Einherjar,
    Rusalka,
};

/// A war machine's skill slots.
namespace TankSkill {
inline constexpr int kCannon = 0;
inline constexpr int kActive = 1;
inline constexpr int kTop1 = 2;
inline constexpr int kTop2 = 3;
inline constexpr int kCount = 4;
}  // namespace TankSkill

struct TankInitData {
    TankKind kind = TankKind::None;
    int m_level = 1;
    engine::Vec2 position;
    std::array<int, TankSkill::kCount> skillLevels{1, 1, 1, 1};  // The cannon goes by `level` instead.
};
