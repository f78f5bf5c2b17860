// The sights that several kinds of missile share. Outside the battle scene they show nothing.
#pragma once

#include <string_view>

#include "battle/Battlefield.h"
#include "engine/core/Geometry.h"

namespace missile {

/// A one-shot animation of an effect skeleton.
struct Blast {
    std::string_view skeleton;
    std::string_view animation;
    int z = battlefield::kSmallEffectZ;
    std::string_view sheet{};  // The skeleton's own unless given.
};

inline constexpr Blast kEinherjarBurst{"ein_bomb_02", "bomb"};
inline constexpr Blast kIceBurst{"audhumla_drop1_001_01", "skill_drop"};

void playBlast(const Blast& blast, engine::Vec2 at, bool flipped = false);
void playStoneBurst(engine::Vec2 at);

/// An ice shell lands, and then sends waves along the ground.
enum class IceWave { Impact, Small, Large };
inline constexpr float kIceWavePeriod = 0.1f;
inline constexpr float kIceWaveSpacing = 40;

void playIceWave(IceWave wave, engine::Vec2 at, bool flipped);

}  // namespace missile
