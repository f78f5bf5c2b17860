// What missiles, skills, buffs, stages and maps answer from their rows: the level scaling of each getter, where each
// one rounds or narrows, and the draws that the rolls take from the shared generator.
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "data/modes/TempleManager.h"
#include "foundation/Util.h"
#include "support/EngineTest.h"
#include "support/Tables.h"
#include "templates/BuffTemplate.h"
#include "templates/MapTemplate.h"
#include "templates/MissileTemplate.h"
#include "templates/SkillTemplate.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateReader.h"

namespace {

using testing::ElementsAre;

class BattleRecordsTest : public EngineTest {
protected:
    BattleRecordsTest() {
        // The two rows differ at every level they share, so a getter that reads the wrong one
        // gives a wrong number. Levels 99 and 100 differ as well, to show which of them a getter
        // falls back on past the table, and the 9 at level 0 would show up at once if level 0 were
        // scaled.
        loadRows(TemplateType::Constant, R"([
            {"id": 1, "lv0": 9, "lv1": 1, "lv2": 1.5, "lv3": 1.234, "lv99": 7, "lv100": 8},
            {"id": 12, "lv1": 3, "lv2": 0.5}])");
    }

    /// The first number that the shared generator gives for `count` after seeding it with `seed`.
    static int firstDraw(int seed, int count) {
        // This seeds the generator and uses up one draw, so a caller must seed again before the
        // roll that it wants to compare.
        Util::setRandomSeed(seed);
        return Util::getRandom(count);
    }

    /// Everything that `roll` answers over many seeds.
    template <class Roll>
    static std::set<float> outcomes(Roll roll) {
        // The seeds are fixed, so each run sees the same rolls. The set drops repeats and sorts,
        // which lets ElementsAre name the possible answers in ascending order.
        std::set<float> seen;
        for (int seed = 1; seed <= 300; ++seed) {
            Util::setRandomSeed(seed);
            seen.insert(roll());
        }
        return seen;
    }
};

TEST_F(BattleRecordsTest, AMissileScalesItsSpeedAndReachByLevelAndItsAttackByEnchantLevelToo) {
    const auto missile = recordOf<MissileTemplate>(R"({"velocity": 10, "velocity_cid": 1, "scope": 7, "scope_cid": 1,
        "att_min": 10, "att_min_cid": 1, "att_min_cid2": 12, "att_max": 20, "att_max_cid": 12, "att_max_cid2": 1,
        "critical": 2.5, "critical_rate": 12.9})");

    // Levels past the table use level 99's factor for the speed, and level 100's everywhere else.
    const std::map<int, int> velocities{{-5, 10}, {0, 10}, {2, 15}, {3, 12}, {99, 70}, {100, 80}, {101, 70}, {150, 70}};
    // Level 3 gives 10 × 1.234 = 12.34, cut to 12. Levels 0 and -5 leave the speed at 10, where
    // the factor of level 0 would have made it 90.
    for (const auto& [level, velocity] : velocities) EXPECT_EQ(missile.getVelocity(level), velocity) << level;
    // 7 × 1.234 is 8.638: the reach is cut to a whole number, not rounded to 9.
    EXPECT_EQ(missile.getScope(3), 8);
    EXPECT_EQ(missile.getScope(150), 56);

    struct Attack {
        int level;
        int enchant;
        float min;
        float max;
    };
    // The least and the most damage name the two rows the other way round. At level 2 and enchant
    // 1 the minimum is 10 × 1.5 × 3 = 45 and the maximum 20 × 0.5 × 1 = 10. At enchant 2 they are
    // 10 × 1.5 × 0.5 = 7.5 and 20 × 0.5 × 1.5 = 15. Level 0, and an enchant level of 0 or below,
    // leave out their own step.
    for (const Attack& attack : {Attack{1, 0, 10, 60}, Attack{2, 0, 15, 10}, Attack{2, 1, 45, 10},
                                 Attack{2, 2, 7.5f, 15}, Attack{0, 0, 10, 20}, Attack{2, -4, 15, 10}}) {
        EXPECT_EQ(missile.getAttackPowerMin(attack.level, attack.enchant), attack.min)
            << attack.level << attack.enchant;
        EXPECT_EQ(missile.getAttackPowerMax(attack.level, attack.enchant), attack.max)
            << attack.level << attack.enchant;
    }
    // Neither critical value has a scaling row, so level and enchant level leave both as they are,
    // fractions included.
    EXPECT_EQ(missile.getCritical(50, 3), 2.5f);
    EXPECT_EQ(missile.getCriticalRate(50), 12.9f);

    // A scaling row that does not exist leaves the value as it is.
    const auto unscaled = recordOf<MissileTemplate>(R"({"velocity": 10, "velocity_cid": 5, "att_min": 4.5,
        "att_min_cid": 5, "att_min_cid2": 5})");
    EXPECT_EQ(unscaled.getVelocity(2), 10);
    EXPECT_EQ(unscaled.getAttackPowerMin(2, 3), 4.5f);
}

TEST_F(BattleRecordsTest, AMissileSkipsOnlyItsLevelStepOfAttackWhenItsRowIdIsZeroOrBelow) {
    // Rows 0 and -3 exist here, so a value that stays unscaled below was skipped for its row id,
    // not for want of a row.
    loadRows(TemplateType::Constant, R"([{"id": 0, "lv1": 4, "lv2": 2}, {"id": -3, "lv1": 3}])");
    const auto missile = recordOf<MissileTemplate>(R"({"velocity": 10, "scope": 7, "att_min": 10, "att_max": 20,
        "att_min_cid2": -3})");

    // The missile names no row for its speed, which then reads as row 0 and still scales: 10 × 2 =
    // 20.
    EXPECT_EQ(missile.getVelocity(2), 20);
    EXPECT_EQ(missile.getScope(2), 14);
    // The level step would have made this 20 through row 0; it is skipped, while the enchant step
    // below takes row -3 for 10 × 3 = 30.
    EXPECT_EQ(missile.getAttackPowerMin(2, 0), 10);
    EXPECT_EQ(missile.getAttackPowerMin(2, 1), 30);
    // The enchant row is not named either, so enchant 2 takes the factor 2 of row 0: 20 × 2 = 40.
    EXPECT_EQ(missile.getAttackPowerMax(2, 2), 40);
    EXPECT_EQ(missile.getAttackPowerMax(1, 0), 20);
}

TEST_F(BattleRecordsTest, AMissileRollsItsAttackAndItsCriticalHitWithOneDrawEach) {
    // Even a spread below 1 takes its draw; only a maximum a whole point or more below the minimum takes none.
    const auto roll = [](const std::string& row, int draws) {
        const auto missile = recordOf<MissileTemplate>(row);
        return outcomes([&] {
            const long long before = Util::getRandomCallCount();
            const float attack = missile.calculateFinalAttackPower(1, 0);
            EXPECT_EQ(Util::getRandomCallCount(), before + draws) << row;
            return attack;
        });
    };
    EXPECT_THAT(roll(R"({"att_min": 10, "att_max": 10})", 1), ElementsAre(10));
    // The spread of 1.5 counts as one whole step, added to a minimum that keeps its fraction: 10.7
    // or 11.7, but not the maximum of 12.2.
    EXPECT_THAT(roll(R"({"att_min": 10.7, "att_max": 12.2})", 1), ElementsAre(10.7f, 11.7f));
    // The difference of -0.5 truncates to 0, so the draw is taken but can't move the answer from
    // 12.
    EXPECT_THAT(roll(R"({"att_min": 12, "att_max": 11.5})", 1), ElementsAre(12));
    EXPECT_THAT(roll(R"({"att_min": 12, "att_max": 10})", 0), ElementsAre(12));

    for (const double rate : {0.0, 12.9, 100.0, 250.0}) {
        const auto missile = recordOf<MissileTemplate>(fmt::format(R"({{"critical_rate": {}}})", rate));
        for (int seed = 1; seed <= 300; ++seed) {
            // The rate loses its fraction before the comparison: at 12.9 a draw of 11 is critical
            // and a draw of 12 is not.
            const bool wanted = firstDraw(seed, 100) < static_cast<int>(rate);
            Util::setRandomSeed(seed);
            EXPECT_EQ(missile.isCritical(1), wanted) << rate << " with seed " << seed;
        }
    }
}

TEST_F(BattleRecordsTest, ASkillScalesByLevelAndRollsAboveItsMinimum) {
    const auto skill = recordOf<SkillTemplate>(R"({"duration": 2, "duration_cid": 12.7, "scope": 7, "scope_cid": 1,
        "att_min": 10, "att_min_cid": 1, "att_max": 13, "att_max_cid": 1, "att_min_cid2": 12, "att_max_cid2": 12,
        "critical": 1.5, "critical_rate": 33.3})");

    // The row id of 12.7 is read as 12, whose factors give 2 × 3 = 6 here and 2 × 0.5 = 1 at level
    // 2.
    EXPECT_EQ(skill.getDuration(1), 6);
    EXPECT_EQ(skill.getDuration(2), 1);
    EXPECT_EQ(skill.getDuration(101), 0);  // Level 100 of row 12, which has no factor there.
    EXPECT_EQ(skill.getScope(3), 8);
    EXPECT_EQ(skill.getAttackPowerMin(2, 0), 15);
    // Unlike duration and reach, attack power keeps its fraction: 13 × 1.5 = 19.5.
    EXPECT_EQ(skill.getAttackPowerMax(2, 0), 19.5f);
    EXPECT_EQ(skill.getAttackPowerMin(2, 1), 45);
    EXPECT_EQ(skill.getCritical(9, 9), 1.5f);
    EXPECT_EQ(skill.getCriticalRate(9), 33.3f);

    // The spread of 4.5 truncates to 4, and the draw is added to one above the minimum. The enchant level takes no
    // part.
    for (int enchant : {0, 1, 7}) {
        // At level 2 the sum is 15 + 1 + a draw from 0 to 3, so the minimum of 15 doesn't come up.
        // Enchant 1 would have lifted the minimum to 45 if it counted.
        EXPECT_THAT(outcomes([&] { return skill.getAttackPower(2, enchant); }), ElementsAre(16, 17, 18, 19)) << enchant;
    }

    // Less than a whole point apart, the roll answers the minimum and leaves the generator alone.
    const auto narrow = recordOf<SkillTemplate>(R"({"att_min": 10, "att_max": 10.9})");
    // A missile differs here: its roll takes a draw even when both bounds are equal.
    const long long before = Util::getRandomCallCount();
    EXPECT_EQ(narrow.getAttackPower(1, 0), 10);
    EXPECT_EQ(Util::getRandomCallCount(), before);
}

TEST_F(BattleRecordsTest, ABuffScalesItsValueByEnchantLevelOnlyAboveZero) {
    const auto buff = recordOf<BuffTemplate>(R"({"duration": 1.1, "duration_cid": 1, "value": 3, "value_cid": 1,
        "value_cid2": 12, "per_time": 0.25, "value_end": 4, "color_g": 511})");

    // EXPECT_EQ compares exactly, so the expected number is multiplied in double and narrowed
    // once, at the end; a product of two floats could differ in its last bit.
    EXPECT_EQ(buff.getDuration(3), static_cast<float>(1.1 * 1.234));
    EXPECT_EQ(buff.getDuration(0), 1.1f);
    EXPECT_EQ(buff.getValue(2, 0), 4.5);
    EXPECT_EQ(buff.getValue(2, 1), 13.5);
    // Both steps multiply: 3 × 1.5 for level 2, then × 0.5 for enchant 2, makes 2.25. Enchant 0
    // and -1 stop at 4.5.
    EXPECT_EQ(buff.getValue(2, 2), 2.25);
    EXPECT_EQ(buff.getValue(2, -1), 4.5);
    EXPECT_EQ(buff.m_perTime, 0.25);
    EXPECT_EQ(buff.m_endValue, 4);
    // 511 comes out as 255, the most that a colour part holds, and the parts that the row leaves
    // out are 0.
    EXPECT_EQ(buff.color, engine::Color3(0, 255, 0));
}

TEST_F(BattleRecordsTest, AStageTellsAGravestoneFromACastleAndReadsItsNumberedKeysGroupByGroup) {
    const std::map<int, std::pair<bool, bool>> castles{
        {0, {false, false}},  {1, {false, false}},    {101, {true, false}},
        {102, {false, true}}, {301, {true, false}},   {303, {false, false}},
        {902, {false, true}}, {1001, {false, false}}, {1002, {false, false}}};
    // Among these samples an ending of 01 means a gravestone and 02 a castle, but 1001 and 1002
    // are neither, so the ending alone doesn't decide. The pair holds the gravestone first.
    for (const auto& [castleType, kinds] : castles) {
        const auto stage = recordOf<StageTemplate>(fmt::format(R"({{"castle_type": {}}})", castleType));
        EXPECT_EQ(std::pair(stage.isGravestone(), stage.isCastle()), kinds) << castleType;
    }

    const auto stage = recordOf<StageTemplate>(R"({"event2_type": 1, "event2_id": 5, "event2_pos_x": 300,
        "event2_value": 0.5, "time3_countdown": 60, "time3_countdown_skill_id": 7, "tower10": 9, "tower10_x": 12.5,
        "tower10_x_rand": 3, "tower10_rate": 40, "text5_id": 77, "random_reward_05": 8, "third_reward_count": 2,
        "reward_03_count": 6, "energy_value": 4, "energy_charge_value": 2, "pos_y": 1.5, "line_x": 2})");
    // The keys count from 1 and the arrays from 0, so `event2_id` lands in `events[1]` and
    // `tower10` in `towers[9]`.
    EXPECT_EQ(stage.events[1].id, 5);
    EXPECT_EQ(stage.events[1].pos_x, 300);
    EXPECT_EQ(stage.events[1].value, 0.5f);
    EXPECT_EQ(stage.events[0].type, 0);
    EXPECT_EQ(stage.countdowns[2].skill_id, 7);
    EXPECT_EQ(stage.towers[9].id, 9);
    EXPECT_EQ(stage.towers[9].x, 12.5f);
    EXPECT_EQ(stage.towers[9].rate, 40);
    EXPECT_EQ(stage.text_ids[4], TextId{77});
    EXPECT_EQ(stage.random_rewards[4], 8);
    // Three spellings lead to such groups: a word, as in `third_reward_count`, a padded number, as
    // in `reward_03_count`, and a plain one, as in `text5_id`.
    EXPECT_EQ(stage.star_rewards[2].count, 2);
    EXPECT_EQ(stage.rewards[2].count, 6);
    EXPECT_EQ(stage.m_energyValue, 4);
    EXPECT_EQ(stage.m_energyChargeValue, 2);
    // A vector with only one of its keys in the row takes 0 for the other half.
    EXPECT_EQ(stage.pos, engine::Vec2(0, 1.5f));
    EXPECT_EQ(stage.line, engine::Vec2(2, 0));
    EXPECT_FALSE(stage.isUsable(9));
}

// The temple finds a floor's line-up from the sanctuary of the first floor of its class.
TEST_F(BattleRecordsTest, TheStageTableTellsTheTempleTheSanctuaryOfTheFirstFloorOfEachClassInFileOrder) {
    const auto* temples = TempleManager::sharedInstance();
    // Class 4 appears in this table only. The second load replaces it, which lets the last check
    // tell whether the temple forgets old floors.
    loadRows(TemplateType::Stage, R"([{"id": 9, "type": 3, "kind": 1, "class": 4, "sanctuary_id": 90}])");
    EXPECT_EQ(temples->getFirstTempleTemplateID(4), 90);

    loadRows(TemplateType::Stage, R"([
        {"id": 20, "type": 3, "kind": 1, "class": 1, "sanctuary_id": 11},
        {"id": 10, "type": 3, "kind": 1, "class": 1, "sanctuary_id": 22},
        {"id": 30, "type": 3, "kind": 2, "class": 2, "sanctuary_id": 33},
        {"id": 40, "type": 1, "kind": 1, "class": 3, "sanctuary_id": 44}])");
    // Id 20 stands first in the file and wins over the lower id 10, so neither sorting by id nor
    // letting the last row win would pass.
    EXPECT_EQ(temples->getFirstTempleTemplateID(1), 11);
    // Class 2 has only a row of another kind, and class 3 only one of another type; neither counts
    // as a temple floor, and the answer is 0.
    EXPECT_EQ(temples->getFirstTempleTemplateID(2), 0);
    EXPECT_EQ(temples->getFirstTempleTemplateID(3), 0);
    EXPECT_EQ(temples->getFirstTempleTemplateID(4), 0);  // Forgotten with the table it came from.
}

TEST_F(BattleRecordsTest, AMapReadsFiveParticleLayersCountedFromZero) {
    const auto map = recordOf<MapTemplate>(R"({"particle_layer_index_0": 2, "particle_pos_x_0": 10.5,
        "particle_z_order_4": -1, "particle_pos_y_4": 3.25, "particle_filename_3": "empty",
        "particle_filename_4": "embers", "particle_filename_5": "ash", "sky_y": 210.5})");

    // The number in the key is the index itself, without the shift by one that the stage keys
    // have. The keys ending in 4 therefore fill the last layer, and the one ending in 5 has none
    // to go to.
    EXPECT_EQ(map.particles[0].layer_index, 2);
    EXPECT_EQ(map.particles[0].pos_x, 10.5);
    EXPECT_EQ(map.particles[4].pos_x, 0);
    EXPECT_EQ(map.particles[4].pos_y, 3.25);
    EXPECT_EQ(map.particles[4].z_order, -1);
    EXPECT_EQ(map.particles[3].filename, "");
    EXPECT_EQ(map.particles[4].filename, "embers");
    EXPECT_EQ(map.sky_y, 210.5f);
}

class PackagedBattleRecordsTest : public EngineTest {
protected:
    PackagedBattleRecordsTest() { loadPackagedTables(); }

    /// Every row of a packaged table, the repeated ones too.
    template <class Record>
    static std::vector<Record> rowsOf(TemplateType type) {
        TemplateDocument document;
        TemplateReader::sharedTemplateReader()->GetJsonValue(type, document);
        return document.records<Record>();
    }
};

// Rows can name different scaling rows for the least and the most damage; no level may turn them round, or the rolls
// would always answer the minimum.
TEST_F(PackagedBattleRecordsTest, NoLevelTurnsTheLeastAndTheMostDamageRound) {
    const auto missiles = rowsOf<MissileTemplate>(TemplateType::Missile);
    const auto skills = rowsOf<SkillTemplate>(TemplateType::Skill);
    const auto buffs = rowsOf<BuffTemplate>(TemplateType::Buff);
    // With an empty table the loops below would pass without checking a single row.
    ASSERT_FALSE(missiles.empty() || skills.empty() || buffs.empty());

    // Level 0 and enchant 0 stand for the unscaled values. ASSERT stops at the first bad row,
    // which keeps one wrong factor from being reported for up to 1111 pairs of level and enchant.
    for (int level = 0; level <= 100; ++level) {
        for (int enchant = 0; enchant <= 10; ++enchant) {
            for (const MissileTemplate& missile : missiles) {
                ASSERT_LE(missile.getAttackPowerMin(level, enchant), missile.getAttackPowerMax(level, enchant))
                    << "missile " << missile.id << " at level " << level << ", enchant " << enchant;
            }
            for (const SkillTemplate& skill : skills) {
                ASSERT_LE(skill.getAttackPowerMin(level, enchant), skill.getAttackPowerMax(level, enchant))
                    << "skill " << skill.id << " at level " << level << ", enchant " << enchant;
            }
        }
        // Duration and reach take no enchant level, so once per level is enough. Zero is allowed,
        // since a level without a factor scales to 0.
        for (const SkillTemplate& skill : skills) {
            ASSERT_GE(skill.getDuration(level), 0) << "skill " << skill.id << " at level " << level;
            ASSERT_GE(skill.getScope(level), 0) << "skill " << skill.id << " at level " << level;
        }
        for (const BuffTemplate& buff : buffs) {
            ASSERT_GE(buff.getDuration(level), 0) << "buff " << buff.id << " at level " << level;
        }
    }
}

TEST_F(PackagedBattleRecordsTest, EveryStageFightsOnAKnownFieldAgainstACastleAGravestoneOrNeither) {
    for (const auto& [id, stage] : templates().getStageTemplates()) {
        const MapTemplate* map = templates().findMapTemplate(stage->map);
        ASSERT_NE(map, nullptr) << "stage " << id;
        EXPECT_FALSE(stage->isGravestone() && stage->isCastle()) << "stage " << id;
        // Single stages are held to more: a type that is neither gravestone nor castle must be 0,
        // so one like 303 would fail here but pass in another mode.
        if (stage->stageType() == StageType::Single) {
            EXPECT_TRUE(stage->isGravestone() || stage->isCastle() || stage->castle_type == 0) << "stage " << id;
        }
    }
}

}  // namespace
