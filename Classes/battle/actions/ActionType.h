// The things that a unit can be doing, and the arguments that they are entered with.
#pragma once

enum class ActionType {
    None = 0,
    Stand = 1,
    Move = 2,
    Drop = 3,
    Attack = 4,
    Damage = 5,
    Die = 6,
    Fever = 7,
    Groggy = 8,
    Levitation = 9,
    Transform = 10,
    BlackHole = 11,
    Totem = 12,
    Catapult = 13,
    Preview = 14,
    TutorialWarlord = 101,
};

/// With 0, an action does the ordinary thing.
namespace ActionArgument {

// For Stand, Drop, Damage and Die: the animation to begin with, numbered as AniType.
inline constexpr int kKnockbackBig = 5;
inline constexpr int kKnockbackSmall = 6;
inline constexpr int kStandup = 7;
inline constexpr int kSpawn = 10;
inline constexpr int kGroggy = 11;
inline constexpr int kVictory = 14;

constexpr int knockback(bool big) {
    return big ? kKnockbackBig : kKnockbackSmall;
}

// For Attack: the skill to use.
inline constexpr int kSkillSlotCount = 6;
inline constexpr int kAppearance = 20;
inline constexpr int kFirstSkill = 21;                               // Plus a slot: the skill in it.
inline constexpr int kAirSkill = kFirstSkill + kSkillSlotCount - 1;  // The last slot answers flyers.
inline constexpr int kFirstNextSkill = 27;                           // Plus a slot: the sequel of the skill in it.

}  // namespace ActionArgument
