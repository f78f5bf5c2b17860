// A battlefield with a few plain units and buffs whose numbers are easy to follow.
#pragma once

#include <fmt/format.h>

#include "battle/session/GameManager.h"
#include "battle/units/BuffManager.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "foundation/Util.h"
#include "support/BattlefieldTest.h"

// Base for battle tests that need exact arithmetic. The constructor loads the tables and starts a
// battle, so a derived test begins with a running field and these units and buffs ready to use by
// id.
class UnitsTest : public BattlefieldTest {
protected:
    // Each has 1,000 HP and a defence of 10.
    enum Unit {
        kWarrior = 1,
        kSkeleton,
        kStoic,
        kGargoyle,
        kCatapult,
        kBoss,
        kWorldBoss,
        kRusalka,
        kWarlord,
        kTimed,
        kBomb,
        kBigBoss,
        kGuardian
    };
    // These match the ids of the buff rows, 1 to 34, in the same way. Rows refer to one another by
    // bare number too: the warlord's aura_buff_id1 of 7 is kMight.
    enum BuffId {
        kPoison = 1,
        kStrongPoison,
        kFreeze,
        kFetter,
        kStun,
        kStack,
        kMight,
        kWeakness,
        kShield,
        kWard,
        kEvasion,
        kThorns,
        kLifeSteal,
        kLastStand,
        kCharm,
        kFire,
        kFireproof,
        kHeal,
        kThird,
        kDoom,
        kHide,
        kExplosive,
        kCounterStrike,
        kBeastWard,
        kFury,
        kPalisade,
        kIronSkin,
        kMending,
        kShrug,
        kWarCry,
        kFrenzy,
        kMarkedMight,
        kMarkedSkin,
        kFireImmunity
    };

    UnitsTest() {
        // Comes first because the rows below lean on packaged data, such as the skill 240101011
        // and the animation 225001001.
        loadPackagedTables();
        std::string units;
        // A row lists just what sets its unit apart; the format string adds what all of them
        // share, including the 1000 HP and the front half-width of 15 that tests use to work out
        // front edges.
        for (const char* row : {
                 R"("id": 1, "type": 1, "class": 1)",
                 R"("id": 2, "type": 2, "class": 3)",
                 R"("id": 3, "type": 2, "class": 3, "poison_resist": 100, "charmed_resist": 100)",
                 R"("id": 4, "type": 2, "class": 8, "start_y": 170)",
                 R"("id": 5, "type": 2, "class": 24)",
                 R"("id": 6, "type": 3, "class": 21, "kind": 1)",
                 R"("id": 7, "type": 3, "class": 21, "kind": 3)",
                 R"("id": 8, "type": 1, "class": 2, "hero_book_type": 14, "skill_appearance": 240101011)",
                 R"("id": 9, "type": 1, "class": 7, "aura_buff_id1": 7, "aura_buff_scope": 200)",
                 R"("id": 10, "type": 1, "class": 1, "skill2_time": 1, "skill4_time": 3)",
                 R"("id": 11, "type": 2, "class": 3, "skill_passive": 1)",
                 R"("id": 12, "type": 3, "class": 21, "kind": 2)",
                 R"("id": 13, "type": 13, "class": 1)",
             }) {
            // Doubled braces print as single ones. The first row is preceded by an opening bracket
            // and later rows by a comma; the closing bracket is added when the table is loaded.
            units += fmt::format(R"({}{{{}, "hp": 1000, "strength": 10, "speed": 50, "width": 30, "height": 60,
                "width_half_front": 15, "cha_ani_id": 225001001, "resource_name": "hero_warrior_1",
                "skin_name": "001_01", "skill1": 240101011, "skill_rate1": 100}})",
                                 units.empty() ? "[" : ",", row);
        }
        loadRows(TemplateType::Character, units + "]");
        // Durations are in seconds and kept short, so that a test can outlast a buff in a few
        // steps: kCharm, for one, ends after 1 second.
        loadRows(TemplateType::Buff, R"([
            {"id": 1, "type": 2, "class": 2, "grade": 1, "duration": 2.5, "per_time": 1, "value": 8,
             "icon_visible": 1, "icon_name": "state_icon_poison.png"},
            {"id": 2, "type": 2, "class": 2, "grade": 2, "duration": 2.5, "per_time": 1, "value": 50},
            {"id": 3, "type": 2, "class": 1, "duration": 1, "value_end": 30},
            {"id": 4, "type": 2, "class": 13, "duration": 5},
            {"id": 5, "type": 2, "class": 5, "duration": 1},
            {"id": 6, "type": 2, "class": 16, "duration": 1},
            {"id": 7, "type": 1, "class": 4, "duration": 0.5, "value": 20},
            {"id": 8, "type": 2, "class": 6, "value": -10},
            {"id": 9, "type": 1, "class": 2},
            {"id": 10, "type": 1, "class": 7},
            {"id": 11, "type": 3, "class": 12, "value": 100},
            {"id": 12, "type": 3, "class": 13, "value": 0.5},
            {"id": 13, "type": 1, "class": 13, "value": 0.25},
            {"id": 14, "type": 3, "class": 11, "value": 30, "condition_value1": 9},
            {"id": 15, "type": 3, "class": 3, "duration": 1},
            {"id": 16, "type": 2, "class": 15, "duration": 2},
            {"id": 17, "type": 1, "class": 28, "value": 0.5},
            {"id": 18, "type": 1, "class": 1, "kind": 1, "per_time": 1},
            {"id": 19, "type": 1, "class": 1, "value": 3},
            {"id": 20, "type": 2, "class": 4, "duration": 1},
            {"id": 21, "type": 3, "class": 1},
            {"id": 22, "type": 3, "class": 5},
            {"id": 23, "type": 3, "class": 16, "value": 100, "value_end": 5},
            {"id": 24, "type": 3, "class": 15, "value": 100, "per_time": 30, "value_end": 140, "condition_value1": 7},
            {"id": 25, "type": 18, "duration": 5, "condition_value1": 7},
            {"id": 26, "type": 15, "duration": 5, "condition_value1": 130101001},
            {"id": 27, "type": 16, "duration": 5},
            {"id": 28, "type": 17, "duration": 5, "per_time": 1, "value": 10},
            {"id": 29, "type": 14, "duration": 5},
            {"id": 30, "type": 19, "duration": 5, "condition_value1": 7},
            {"id": 31, "type": 1, "class": 11, "kind": 1, "duration": 100, "per_time": 5, "value_end": 12},
            {"id": 32, "type": 1, "class": 4, "duration": 5, "icon_visible": 1, "icon_name": "state_icon_poison.png"},
            {"id": 33, "type": 1, "class": 22, "duration": 1, "icon_visible": 1, "icon_name": "state_icon_poison.png"},
            {"id": 34, "type": 1, "class": 28, "value": 1}])");
        // Steps drive the units, the drops and the numbers and leave the rest of the battle alone.
        // A test that needs another part, such as the arena script or a cage, calls its update
        // itself.
        simulateOnly({Part::Units, Part::Drops, Part::Numbers});
        startBattle();
    }

    static CharacterManager& units() { return *CharacterManager::sharedCharacterManager(); }

    /// A unit that stays where it is put.
    static CharacterBase* post(int templateId, bool humanTeam, float x) {
        CharacterBase* unit = spawn(templateId, humanTeam, x);
        unit->setForceStand(true);
        return unit;
    }

    // Adds all the buffs before a single step, so they take effect together. That step is already
    // part of their running time when the call returns.
    void give(CharacterBase* unit, std::initializer_list<int> buffIds) {
        for (const int id : buffIds) unit->addBuff(id);
        stepBattle();
    }

    // Strikes outside the attacker's own attack cycle, with a power chosen by the test, so neither
    // animation nor skill timing plays a part. Returns what damageByCharacter reports.
    static bool strike(CharacterBase* victim, CharacterBase* attacker, float power) {
        return victim->damageByCharacter({.attackPower = power}, attacker, 0, HitKind::Normal, false);
    }

    /// How many numbers `work` draws from the shared generator.
    static int countDraws(const std::function<void()>& work) {
        // The range is wide so that an earlier number is unlikely to equal the noted one, which
        // would end the count too soon.
        constexpr int kRange = 1'000'000;
        Util::setRandomSeed(7);
        work();
        const int next = Util::getRandom(kRange);
        Util::setRandomSeed(7);
        int draws = 0;
        while (draws < 100 && Util::getRandom(kRange) != next) ++draws;
        return draws;
    }
};
