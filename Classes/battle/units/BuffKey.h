// The type and class of a buff. A unit holds at most one live buff of each.
#pragma once

#include "templates/BuffTemplate.h"

struct BuffKey {
    BuffType type;
    int buffClass;

    static BuffKey of(const BuffTemplate& row) { return {row.buffType(), row.class_}; }
    bool operator==(const BuffKey&) const = default;
};

/// The buffs that are looked up or removed from outside.
namespace buffs {

// The two types that only a unit's own rules look for.
inline constexpr BuffType kExtraDamageType{7};
inline constexpr BuffType kDebuffWardType{14};

inline constexpr BuffKey kMoveSpeedUp{BuffType::Buff, 12};
inline constexpr BuffKey kLifeSteal{BuffType::Buff, 13};

inline constexpr BuffKey kFreeze{BuffType::Debuff, 1};
inline constexpr BuffKey kFetter{BuffType::Debuff, 13};
inline constexpr BuffKey kPoisonStack{BuffType::Debuff, 16};
inline constexpr BuffKey kWaterBall{BuffType::Debuff, 44};

inline constexpr BuffKey kHide{BuffType::Passive, 1};
inline constexpr BuffKey kDefense{BuffType::Passive, 2};
inline constexpr BuffKey kCharmed{BuffType::Passive, 3};
inline constexpr BuffKey kFrantic{BuffType::Passive, 4};
inline constexpr BuffKey kExplosion{BuffType::Passive, 5};
inline constexpr BuffKey kRush{BuffType::Passive, 6};
inline constexpr BuffKey kRebirth{BuffType::Passive, 7};
inline constexpr BuffKey kHideDelete{BuffType::Passive, 8};
inline constexpr BuffKey kRushGoldCyclops{BuffType::Passive, 9};
inline constexpr BuffKey kCheckHP{BuffType::Passive, 11};
inline constexpr BuffKey kEvasion{BuffType::Passive, 12};
inline constexpr BuffKey kDamageReflection{BuffType::Passive, 13};
inline constexpr BuffKey kBeastDefender{BuffType::Passive, 15};
inline constexpr BuffKey kReflectionStunDamage{BuffType::Passive, 16};
inline constexpr BuffKey kDieTransform{BuffType::Passive, 21};

}  // namespace buffs
