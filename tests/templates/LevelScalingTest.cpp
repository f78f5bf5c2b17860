/*
 * Builds template records from small JSON rows and compares their level-dependent getters with
 * numbers worked out by hand. The fixture loads two rows of factors; a record's "_cid" keys name
 * the row read at the unit level, its "_cid2" keys the row read at the enchant level. Rows that a
 * getter looks up by id, such as missiles, skills and global weights, must be loaded before the
 * call. The numbers also pin rounding, caps and fallbacks, which differ between getters.
 */
#include <gmock/gmock.h>

#include "data/items/ItemDataItem.h"
#include "data/items/ItemOptionManager.h"
#include "foundation/Util.h"
#include "support/EngineTest.h"
#include "support/Tables.h"
#include "templates/BuffTemplate.h"
#include "templates/CharacterTemplate.h"
#include "templates/ConstantTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/MissileTemplate.h"
#include "templates/SkillTemplate.h"
#include "templates/TankTemplate.h"
#include "templates/TowerTemplate.h"

namespace {

using testing::ElementsAre;

class LevelScalingTest : public EngineTest {
protected:
    LevelScalingTest() {
        // Row 1 holds 9 at lv0, so a level below 1 that reached that column would show up as a
        // ninefold value.
        loadRows(TemplateType::Constant, R"([
            {"id": 1, "lv0": 9, "lv1": 1, "lv2": 1.5, "lv3": 1.234, "lv99": 7, "lv100": 8},
            {"id": 2, "lv1": 2}])");
    }

    /// Whether `roll` takes a number from the shared generator.
    static bool draws(const std::function<void()>& roll) {
        // Both runs start from seed 1, so the next number equals `first` only if `roll` took none.
        // The generator stays reseeded afterwards.
        Util::setRandomSeed(1);
        const int first = Util::getRandom(INT_MAX);
        Util::setRandomSeed(1);
        roll();
        return Util::getRandom(INT_MAX) != first;
    }
};

TEST_F(LevelScalingTest, ALevelFromOutsideNeverLeavesTheRow) {
    // Levels below 1 read lv1 and levels above 100 read lv100. Level 50 has no column and gives 0,
    // whereas a missing row, such as 77, gives the neutral factor 1.
    const std::map<int, double> factors{{INT_MIN, 1}, {-1, 1},  {0, 1},   {2, 1.5},
                                        {50, 0},      {100, 8}, {101, 8}, {INT_MAX, 8}};
    for (const auto& [level, factor] : factors) EXPECT_EQ(levelFactor(1, level), factor) << level;
    EXPECT_EQ(levelFactor(77, 2), 1);

    const auto unit = recordOf<CharacterTemplate>(R"({"transcendence_gold": 10, "transcendence_gold_cid": 1})");
    EXPECT_EQ(unit.getTranscendenceGold(1), 15);
    EXPECT_EQ(unit.getTranscendenceGold(INT_MAX), 80);

    const auto missile = recordOf<MissileTemplate>(R"({"velocity": 10, "velocity_cid": 1})");
    // Past the last level a missile differs from levelFactor: 101 gives 10 × 7 from lv99, not 10 ×
    // 8 from lv100.
    EXPECT_EQ(missile.getVelocity(100), 80);
    EXPECT_EQ(missile.getVelocity(101), 70);
}

TEST_F(LevelScalingTest, UnitsScaleByLevelAndEnchantLevel) {
    const auto unit = recordOf<CharacterTemplate>(R"({"hp": 101, "hp_cid": 1, "hp_cid2": 2, "max_exp": 11,
        "max_exp_cid": 1, "enchant_gold": 1000, "enchant_gold_cid": 1})");

    // An enchant level of 0 or less leaves hp_cid2 out altogether. Clamped to lv1 of row 2, it
    // would already double 151.5 to 303.
    EXPECT_EQ(unit.getHP(2, 0), 151.5);
    EXPECT_EQ(unit.getHP(2, -3), 151.5);
    EXPECT_EQ(unit.getHP(2, 1), 303);
    EXPECT_EQ(unit.getMaxExp(0), 0);
    EXPECT_EQ(unit.getMaxExp(2), 16);
    EXPECT_DOUBLE_EQ(unit.getEnchantGold(3), 1230);
    EXPECT_EQ(recordOf<BuffTemplate>(R"({"value": 3, "value_cid": 1, "value_cid2": 2})").getValue(2, 1), 9);
}

TEST_F(LevelScalingTest, CombatPowerScalesTheAttackButNotItsCriticalShare) {
    loadRows(TemplateType::Global, R"([{"type": 6104, "value": 10}, {"type": 6105, "value": 2},
        {"type": 6106, "value": 3}, {"type": 6107, "value": 4}, {"type": 6108, "value": 5}])");
    const auto unit = recordOf<CharacterTemplate>(R"({"att_power": 100, "att_power_cid": 1, "speed": 30,
        "att_pw_range": 20, "att_speed": 2, "att_critical": 50, "att_critical_rate": 100})");

    // Attack counts as 100 × 1.5 × 10 = 1500, but the critical share starts from the unscaled 100:
    // 1.5 × 2 × 100 × 5, where 1.5 is 1 + 50 / 100 and 2 is 1 + 100 / 100.
    EXPECT_DOUBLE_EQ(unit.getPow(2, 0), 1500 + 60 + 60 + 8 + 1.5 * 2 * 100 * 5);
}

TEST_F(LevelScalingTest, EquipmentRaisesEachShareOfTheCombatPowerByItsOwnOption) {
    loadRows(TemplateType::Global, R"([{"type": 6104, "value": 10}, {"type": 6105, "value": 2},
        {"type": 6106, "value": 3}, {"type": 6107, "value": 4}, {"type": 6108, "value": 5}])");
    // Flat attack 20, then attack, critical damage, critical rate, speed and cool-down by percent.
    loadRows(TemplateType::Item, R"([{"id": 160401111,
        "option_value_type_01": 1, "option_type_01": 1, "option_value_01": 20,
        "option_value_type_02": 2, "option_type_02": 1, "option_value_02": 50,
        "option_value_type_03": 2, "option_type_03": 4, "option_value_03": 100,
        "option_value_type_04": 2, "option_type_04": 5, "option_value_04": 50,
        "option_value_type_05": 2, "option_type_05": 10, "option_value_05": 50,
        "option_value_type_06": 2, "option_type_06": 9, "option_value_06": 20}])");
    ItemDataItem gear;
    gear.m_templateId = 160401111;
    // The unit is never handed the gear; the options reach getFullOption through this singleton,
    // so they must be appended before the values are read.
    ItemOptionManager::getInstance()->AppendEquipedOption(gear);
    const auto unit = recordOf<CharacterTemplate>(R"({"att_power": 100, "att_power_cid": 1, "speed": 30,
        "att_pw_range": 20, "att_speed": 2, "att_critical": 50, "att_critical_rate": 100, "cooltime": 10})");

    // (150 + 20) × 10 × 1.5, 30 × 1.5 × 2, 20 × 3, 100 × (1 + 50 × 2 / 100) × (1 + 100 × 1.5 / 100) × 5, 2 × 4
    const std::map<int, double> options{
        {1, 2550 + 90 + 60 + 2500 + 8}, {4, 150}, {5, 150}, {9, 8}, {10, 45}, {0, 0}, {20, 0}};
    for (const auto& [option, value] : options) EXPECT_DOUBLE_EQ(unit.getFullOption(option, 2, 0), value) << option;
}

TEST_F(LevelScalingTest, AWarMachineRoundsItsHitPointsAndCapsOnlyScaledEnergy) {
    const auto tank = recordOf<TankTemplate>(
        R"({"hp": 1001, "hp_cid": 1, "shield": 1001, "shield_cid": 1, "energy": 150, "energy_cid": 1})");

    // Both products are 1501.5: hit points round up, the shield drops the fraction. Energy 150 ×
    // 1.5 = 225 stops at 160, while 200 without a factor row passes uncapped.
    EXPECT_EQ(tank.getHP(2), 1502);
    EXPECT_EQ(tank.getShield(2), 1501);
    EXPECT_EQ(tank.getEnergy(2), 160);
    EXPECT_EQ(recordOf<TankTemplate>(R"({"energy": 200})").getEnergy(2), 200);
}

TEST_F(LevelScalingTest, AWarMachineSkillsLevelsHaveConsecutiveIds) {
    loadRows(TemplateType::Skill, R"([{"id": 5003, "require_type": 2, "require_lv": 12}])");
    const auto tank = recordOf<TankTemplate>(R"({"skill2": 5001, "skill2_max_lv": 4})");

    // Slots count from 0, so slot 1 is skill2, and level 3 looks up 5001 + 3 - 1 = 5003. A slot
    // out of range answers 0 without a log entry.
    EXPECT_EQ(tank.getSkillUpgradeLevel(1, 3), 12);
    EXPECT_EQ(tank.getSkillUpgradeLevel(4, 1), 0);
    EXPECT_EQ(tank.getSkillUpgradeLevel(-1, 1), 0);
    EXPECT_THAT(logged(engine::LogLevel::Assertion), testing::IsEmpty());

    // Level 4 is within skill2_max_lv but leads to 5004, which has no row, so the 0 comes with an
    // assertion. This call must follow the check for an empty log.
    EXPECT_EQ(tank.getSkillUpgradeLevel(1, 4), 0);
    EXPECT_THAT(logged(engine::LogLevel::Assertion), testing::Not(testing::IsEmpty()));
}

TEST_F(LevelScalingTest, ATowerAttacksWithItsMissileAndStoresOnlyWithARow) {
    loadRows(TemplateType::Missile, R"([{"id": 9, "att_min": 10, "att_min_cid": 1, "att_max": 20}])");
    const auto tower = [](int missile) {
        return recordOf<TowerTemplate>(fmt::format(R"({{"missile_id": {}, "att_min": 4, "att_min_cid": 1}})", missile));
    };
    // Without a missile the tower scales its own 4 to 6; with missile 8, which has no row, the 4
    // stays unscaled. Missile 9 supplies both bounds, 10 × 1.5 = 15 and 20, whose mean 17.5 is cut
    // to 17.
    EXPECT_EQ(tower(0).getAttackMin(2), 6);
    EXPECT_EQ(tower(8).getAttackMin(2), 4);
    EXPECT_EQ(tower(9).getAttackPower(2), 17);

    auto store = recordOf<TowerTemplate>(R"({"type": 4, "gold_capacity": 100, "gold_capacity_cid": 1,
        "key_capacity": 100, "upgrade_cost": 10, "upgrade_time_cid": 1})");
    // A capacity without a factor row counts as none, so 100 keys become 0. The upgrade cost takes
    // its factor from upgrade_time_cid.
    EXPECT_EQ(store.getmanufactureGoldCapacity(2), 150);
    EXPECT_EQ(store.getmanufactureKeyCapacity(2), 0);
    EXPECT_EQ(store.getUpgradeCost(2), 15);
    store.type = static_cast<int>(TowerType::Gate);
    EXPECT_EQ(store.getmanufactureGoldCapacity(2), 0);
}

TEST_F(LevelScalingTest, SkillsAndMissilesRollDifferently) {
    const std::string row = R"({"att_min": 10, "att_max": 13, "att_min_cid2": 2, "att_max_cid2": 2})";
    const auto skill = recordOf<SkillTemplate>(row);
    const auto missile = recordOf<MissileTemplate>(row);
    std::set<float> skillRolls;
    std::set<float> missileRolls;
    for (int roll = 0; roll < 200; ++roll) {
        skillRolls.insert(skill.getAttackPower(1, 1));
        missileRolls.insert(missile.calculateFinalAttackPower(1, 1));
    }
    // The sets sort and merge the rolls, so they show the range reached. A skill rolls above its
    // minimum and shows no trace of the enchant factor; a missile doubles both ends and includes
    // them.
    EXPECT_THAT(skillRolls, ElementsAre(11, 12, 13));
    EXPECT_THAT(missileRolls, ElementsAre(20, 21, 22, 23, 24, 25, 26));

    const std::string narrow = R"({"att_min": 10, "att_max": 10.9})";
    // Only 10 can come out of 10 to 10.9. The skill then spends no random number but the missile
    // still does; changing either would shift all later numbers of the same seed.
    EXPECT_FALSE(draws([&] { EXPECT_EQ(recordOf<SkillTemplate>(narrow).getAttackPower(1, 0), 10); }));
    EXPECT_TRUE(draws([&] { EXPECT_EQ(recordOf<MissileTemplate>(narrow).calculateFinalAttackPower(1, 0), 10); }));
    EXPECT_TRUE(draws([&] { EXPECT_FALSE(missile.isCritical(1)); }));
}

TEST_F(LevelScalingTest, GlobalPricesUseTheirRowsAsFactorsOrAsAmounts) {
    loadRows(TemplateType::Global,
             R"([{"type": 5201, "value": 5, "value_cid": 1}, {"type": 1045, "value": 5, "value_cid": 1}])");

    // The first price multiplies, 5 × 1.5 = 7.5 cut to 7. The second takes the row's entry as the
    // amount: level 150 ends at lv100, hence 8 and not 40. With the constants released, its own
    // value 5 remains.
    EXPECT_EQ(templates().globals().getRewardAgainRequireDia(2), 7);
    EXPECT_EQ(templates().globals().getArenaMaintainCash(150), 8);
    templates().releaseConstantTemplate();
    EXPECT_EQ(templates().globals().getArenaMaintainCash(150), 5);
}

}  // namespace
