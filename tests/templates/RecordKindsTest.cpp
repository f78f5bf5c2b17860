// The kind tests of buffs, missiles, skills, maps and items, each held against every code from 0 to 50 and every class
// from 0 to 100: a test must answer true for exactly the codes that define it.
#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "templates/BuffTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/MapTemplate.h"
#include "templates/MissileTemplate.h"
#include "templates/SkillTemplate.h"

namespace {

// The loops below start at 0, so -1 can never be mistaken for a value under test.
constexpr int kAny = -1;

/// A type, class and kind that make a test true; kAny matches every value.
struct Code {
    // Type has no default, while class and kind fall back to kAny. {17} therefore stands for type
    // 17 with whatever class and kind, and a test that ignores the type has to say so, as in
    // {kAny, 5}.
    int type;
    int class_ = kAny;
    int kind = kAny;

    // All three parts must agree. {1, 11, 1} accepts type 1, class 11, kind 1 and refuses the same
    // record with kind 0; {10, kAny, 1} accepts each class of type 10 as long as the kind is 1.
    bool matches(int type_, int class__, int kind_) const {
        return (type == kAny || type == type_) && (class_ == kAny || class_ == class__) &&
               (kind == kAny || kind == kind_);
    }
};

// A template because a pointer to a member function carries the class in its type, so buffs and
// maps cannot share one list.
template <class Record>
struct KindCase {
    const char* name;
    bool (Record::*test)() const;
    // Alternatives: one matching code is enough for the test to be expected true.
    std::vector<Code> codes;
};

// Tries 51 types × 101 classes × 2 kinds, 10302 records, against each case in the list. Checking
// the false answers matters as much as the true ones, since a test that accepts one code too many
// fails here too.
template <class Record>
void expectExactly(const std::vector<KindCase<Record>>& cases) {
    // Both bounds are inclusive and have to cover the largest type and class in the lists, now 41
    // and 83. A code beyond them would never be tried, and its entry would prove nothing.
    constexpr int kTypes = 50;
    constexpr int kClasses = 100;
    for (int type = 0; type <= kTypes; ++type) {
        for (int class_ = 0; class_ <= kClasses; ++class_) {
            // Kinds 0 and 1 suffice while the lists name no kind but 1; a code with another kind
            // needs a wider loop.
            for (int kind = 0; kind <= 1; ++kind) {
                // A fresh record for each combination leaves fields other than these three at
                // their initial values.
                Record record;
                record.type = type;
                record.class_ = class_;
                record.kind = kind;
                for (const KindCase<Record>& test : cases) {
                    const bool wanted = std::ranges::any_of(
                        test.codes, [&](const Code& code) { return code.matches(type, class_, kind); });
                    // ASSERT leaves this function at the first mismatch, so one wrong code does
                    // not print thousands of failures. The calling test goes on with its next
                    // list. The parentheses around `record.*test.test` are required, because a
                    // call binds tighter than `.*`.
                    ASSERT_EQ((record.*test.test)(), wanted)
                        << test.name << " of type " << type << ", class " << class_ << ", kind " << kind;
                }
            }
        }
    }
}

// Uses one spelling both as the printed name and as the member pointer, so the two cannot drift
// apart. The codes come in as variadic arguments because the preprocessor splits {1, 2} at its
// comma; __VA_ARGS__ puts the pieces together again.
#define KIND(Record, test, ...) \
    KindCase<Record> {          \
#test, &Record::test, { \
            __VA_ARGS__         \
        }                       \
    }

TEST(RecordKindsTest, BuffsAnswerByTypeAndClassAndSomeByATypeOfTheirOwn) {
    using B = BuffTemplate;
    // Codes may overlap: a record of type 3 and class 1 is both isPassive and isPassiveHide, and
    // kind 1 of isBuffAttackAniSpeedUp is also isBuffAttackAniSpeedUpPerAttack. The numbers of a
    // stand-alone type need not follow the class: class 10 pairs with type 11 for the critical
    // rate, class 11 with type 10 for the attack speed.
    expectExactly<B>({
        KIND(B, isBuffHeal, {1, 1}, {17}),
        KIND(B, isBuffSuper, {1, 2}, {16}),
        KIND(B, isBuffAttackDelayDown, {1, 3}),
        KIND(B, isBuffAddAttackPowerRate, {1, 4}),
        KIND(B, isBuffMinusDamage, {1, 5}, {13}),
        KIND(B, isBuffDelAllDebuff, {1, 6}),
        KIND(B, isBuffProtectDebuff, {1, 7}),
        KIND(B, isBuffProtectKnockback, {1, 8}),
        KIND(B, isBuffAddSkillRate, {1, 9}),
        KIND(B, isBuffAddCriticalRate, {1, 10}, {11}),
        KIND(B, isBuffAttackAniSpeedUp, {1, 11}, {10}),
        KIND(B, isBuffAddMoveSpeedRate, {1, 12}, {12}),
        KIND(B, isBuffDamageToHP, {1, 13}),
        KIND(B, isBuffAddCriticalDamageRate, {1, 14}),
        KIND(B, isBuffAddBossAddDamageRate, {1, 20}),
        KIND(B, isBuffAddHumanUnitAddDamageRate, {1, 21}),
        KIND(B, isBuffAddDefensivePowerRate, {1, 22}),
        KIND(B, isBuffScaleUp, {1, 23}),
        KIND(B, isBuffFireWall, {1, 27}),
        KIND(B, isBuffMinusFireDotDuration, {1, 28}),
        KIND(B, isBuffMinusPoisonDotDuration, {1, 29}),
        KIND(B, isBuffMinusIceDuration, {1, 30}),
        KIND(B, isBuffMinusStunDuration, {1, 31}),
        KIND(B, isBuffChangeState, {1, 32}),
        KIND(B, isBuffRusalkAttackAniSpeedUp, {1, 39}),
        KIND(B, isBuffImmunityAll, {1, 42}),
        KIND(B, isBuffAttackAniSpeedUpPerAttack, {1, 11, 1}, {10, kAny, 1}),

        KIND(B, isFreeze, {2, 1}),
        KIND(B, isPoison, {2, 2}),
        KIND(B, isSlow, {2, 3}),
        KIND(B, isDebuffDeath, {2, 4}),
        KIND(B, isStun, {2, 5}),
        KIND(B, isDebuffMinusAttackPowerRate, {2, 6}),
        KIND(B, isDebuffAddDamage, {2, 7}),
        KIND(B, isDebuffDot, {2, 8}),
        KIND(B, isDebuffAttackDelayUp, {2, 9}),
        KIND(B, isAttackSlow, {2, 10}),
        KIND(B, isDebuffMinusDefensivePowerRate, {2, 12}),
        KIND(B, isFetter, {2, 13}),
        KIND(B, isDebuffDotThunder, {2, 14}),
        KIND(B, isFire, {2, 15}),
        KIND(B, isPoisonStack, {2, 16}),
        KIND(B, isWaterBall, {2, 44}),

        KIND(B, isPassive, {3}),
        KIND(B, isPassiveHide, {3, 1}),
        KIND(B, isPassiveDefense, {3, 2}),
        KIND(B, isCharmed, {3, 3}),
        KIND(B, isPassiveFrantic, {3, 4}),
        KIND(B, isPassiveExplosion, {3, 5}),
        KIND(B, isPassiveRush, {3, 6}),
        KIND(B, isPassiveRebirth, {3, 7}),
        KIND(B, isPassiveHideDelete, {3, 8}),
        KIND(B, isPassiveRushGoldCyclops, {3, 9}),
        KIND(B, isPassiveCheckHP, {3, 11}),
        KIND(B, isPassiveEvasion, {3, 12}),
        KIND(B, isPassiveDamageReflection, {3, 13}),
        KIND(B, isPassiveBeastDefender, {3, 15}),
        KIND(B, isPassiveReflectionStunDamage, {3, 16}),
        KIND(B, isPassiveBeastWarlord, {3, 20}),
        KIND(B, isPassiveDieTransform, {3, 21}),
        KIND(B, isPassiveEinherjarWarlord, {3, 22}),

        KIND(B, IsAttackBarrierChanceItemBuff, {15}),
        KIND(B, IsAttackBenefitChanceItemBuff, {18}),
        KIND(B, IsEnterBenefitChanceItemBuff, {19}),
    });
}

TEST(RecordKindsTest, MissilesSkillsAndItemsAnswerByTypeAndClass) {
    using M = MissileTemplate;
    expectExactly<M>({
        KIND(M, isUndeadCastleWheel, {15}),
        KIND(M, isTowerArrow, {16}),
        KIND(M, isTowerCannon, {17}),
        KIND(M, isTowerOrb, {18}, {24}, {25}, {26}),
        KIND(M, isFenrirFireCannon, {2, 7}),
        KIND(M, isDwarfDropThunder, {9, 4}),
        KIND(M, isGulltopprDropSword, {9, 5}),
        KIND(M, isFenrirSword, {9, 8}),
        KIND(M, isAudhumlaBomb, {9, 11}),
        KIND(M, isHeidrunDropStone, {11, 6}),
        KIND(M, isSleipnirDropMeteor, {11, 10}),
        KIND(M, isGoldGargoyleEgg, {21, 45}),
    });

    using S = SkillTemplate;
    // The two spins go by class alone, so class 5 counts under each type, even where another test
    // claims that type.
    expectExactly<S>({
        KIND(S, isSummonSkill, {8}),
        KIND(S, isPassiveExplosion, {6, 1}),
        KIND(S, isWitchFireBall, {3, 47}),
        KIND(S, isGoldWitchThunder, {3, 73}),
        KIND(S, isBeastGolemAppearance, {1, 78}),
        KIND(S, isDragonDefenderAppearance, {1, 83}),
        KIND(S, isJormungandSpin, {kAny, 5}),
        KIND(S, isJormungandShortSpin, {kAny, 16}),
    });

    using I = ItemTemplate;
    // isGold and isDiamond are narrower forms of isResourceType, so type 6 with class 1 must
    // satisfy both isResourceType and isGold.
    expectExactly<I>({
        KIND(I, isEquipItem, {4}),
        KIND(I, isResourceType, {6}),
        KIND(I, isGold, {6, 1}),
        KIND(I, isDiamond, {6, 2}),
        KIND(I, isConsumeItemType, {8}),
        KIND(I, isDropItemMoneyBag, {11, 2}),
        KIND(I, isDropItemHP, {11, 3}, {11, 4}),
        KIND(I, isDropItemEnergy, {11, 5}, {11, 6}),
    });
}

TEST(RecordKindsTest, MapsAnswerByTypeAlone) {
    using P = MapTemplate;
    // Class and kind still run through their ranges, so a test that began to read either would
    // fail. From Alfheim to Asgard the second code is the first plus 32, such as 2 and 34. Midgard
    // has no second code, as 33 belongs to isDayBoss. Type 25 is in no list, so every test here
    // must refuse it.
    expectExactly<P>({
        KIND(P, isMidgard, {1}),
        KIND(P, isAlfheim, {2}, {34}),
        KIND(P, isSvartalfheim, {3}, {35}),
        KIND(P, isNadavellir, {4}, {36}),
        KIND(P, isJotunheim, {5}, {37}),
        KIND(P, isMuspellheim, {6}, {38}),
        KIND(P, isVanaheim, {7}, {39}),
        KIND(P, isNiflheim, {8}, {40}),
        KIND(P, isAsgard, {9}, {41}),
        KIND(P, isBerserkZone, {10}),
        KIND(P, isPrologueZone, {11}),
        KIND(P, isValhalla, {12}),
        KIND(P, isArena, {13}),
        KIND(P, isWorldBoss, {14}),
        KIND(P, isMulti, {15}),
        KIND(P, isMultiCombat, {16}),
        KIND(P, isPreyjaCave, {17}),
        KIND(P, isHeimdallrCave, {18}),
        KIND(P, isFreyrCave, {19}),
        KIND(P, isEluneCave, {20}),
        KIND(P, isTyrCave1, {21}),
        KIND(P, isTyrCave2, {22}),
        KIND(P, isThorCave1, {23}),
        KIND(P, isThorCave2, {24}),
        KIND(P, isGuildRaid, {26}),
        KIND(P, isDayBoss, {27}, {28}, {29}, {30}, {31}, {32}, {33}),
        KIND(P, isDayBossTuesday, {28}),
        KIND(P, isDayBossThursday, {30}),
    });
}

}  // namespace
