// How the attack of each of the fourteen heroes differs from the others in what they all share: one row per hero.
#pragma once

#include <array>
#include <cstddef>

enum class Hero {
    Elune,
    Freyja,
    Freyr,
    Garmr,
    Heimdallr,
    Hel,
    Hrungnir,
    Jormungand,
    Nidhogg,
    Surt,
    Thor,
    Troll,
    Tyr,
    Ymir,
};

/// Whether a hero touches its invincibility. Thor leaves it alone in the tutorial, which makes him invincible itself.
enum class SuperRule { Never, Always, OutsideTutorial };

/// The way the weighted draw walks the skill slots.
enum class DrawOrder { LastToFirst, FirstToLast };

struct HeroAttackRules {
    Hero hero;
    bool needsTemplate;  // Does nothing for a unit without a row.
    bool playOnly;       // Attacks only while the battle is being played.
    SuperRule appearanceSetsSuper;
    SuperRule endClearsSuper;
    DrawOrder drawOrder;
    bool silentWithoutImpacts;  // A skill of type 5 strikes nothing at its impacts.
    bool quietEmptyDraw;        // A draw that picks no slot is not reported.
    bool quietUnknownArgument;  // Nor is an argument that names no skill.
};

namespace heroAttack {

using enum SuperRule;
using enum DrawOrder;

// clang-format off
inline constexpr std::array kRules{
    //             hero              template play  appearance       end              draw         type 5  quiet draw, argument
    HeroAttackRules{Hero::Elune,      true,  true,  Always,          Always,          LastToFirst, true,  false, false},
    HeroAttackRules{Hero::Freyja,     true,  true,  Always,          Always,          FirstToLast, false, true,  false},
    HeroAttackRules{Hero::Freyr,      true,  true,  Always,          Never,           LastToFirst, true,  false, false},
    HeroAttackRules{Hero::Garmr,      true,  false, Never,           Never,           LastToFirst, true,  false, false},
    HeroAttackRules{Hero::Heimdallr,  true,  true,  Always,          Always,          LastToFirst, true,  false, false},
    HeroAttackRules{Hero::Hel,        false, false, Never,           Never,           LastToFirst, false, false, false},
    HeroAttackRules{Hero::Hrungnir,   true,  false, Never,           Never,           LastToFirst, true,  false, false},
    HeroAttackRules{Hero::Jormungand, false, false, Never,           Never,           FirstToLast, false, false, false},
    HeroAttackRules{Hero::Nidhogg,    false, true,  Never,           Never,           FirstToLast, false, true,  true},
    HeroAttackRules{Hero::Surt,       true,  false, Never,           Never,           LastToFirst, true,  false, false},
    HeroAttackRules{Hero::Thor,       false, true,  OutsideTutorial, OutsideTutorial, FirstToLast, false, false, false},
    HeroAttackRules{Hero::Troll,      false, false, Never,           Never,           FirstToLast, false, false, false},
    HeroAttackRules{Hero::Tyr,        false, true,  Always,          Always,          FirstToLast, true,  true,  false},
    HeroAttackRules{Hero::Ymir,       true,  false, Never,           Never,           LastToFirst, true,  false, false},
};
// clang-format on

constexpr const HeroAttackRules& rulesOf(Hero hero) {
    return kRules[static_cast<int>(hero)];
}
constexpr bool isInOrder() {
    for (int index = 0; index < static_cast<int>(kRules.size()); ++index) {
        if (kRules[index].hero != static_cast<Hero>(index)) return false;
    }
    return kRules.size() == static_cast<size_t>(Hero::Ymir) + 1;
}
static_assert(isInOrder(), "one row per hero, in the order of the enum");

}  // namespace heroAttack
