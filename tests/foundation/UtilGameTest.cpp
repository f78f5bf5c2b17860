/*
 * Checks the game's lookup helpers, the reading and writing of units and towers as JSON, and the
 * preloading of a unit's pictures. The tests that need the engine, its files or its log run on the
 * engine fixture, while the JSON ones are plain tests. Small rows built in place stand in for the
 * packaged tables wherever a rule can be shown with a few numbers.
 */
#include <gmock/gmock.h>

#include "data/items/ItemDataUnit.h"
#include "data/siege/MultiTowerData.h"
#include "engine/core/Files.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilJson.h"
#include "support/EngineTest.h"
#include "support/Tables.h"
#include "templates/CharacterTemplate.h"
#include "templates/SkillTemplate.h"

using namespace UtilGame;

using UtilGameTest = EngineTest;

TEST_F(UtilGameTest, EachLineHasTwoDrawOrders) {
    EXPECT_EQ(getDrawOrderUnit(0), 57);
    EXPECT_EQ(getDrawOrderUnitEffect(3), 64);
    for (const auto& [order, y] : {std::pair{56, 0}, {58, 80}, {59, 75}, {62, 70}, {64, 65}, {65, 0}}) {
        EXPECT_EQ(getLineHeightByDrawOrder(order), y) << order;
    }
    EXPECT_EQ(getLineHeightByLineIndex(9), 65);
}

// The two conversions must undo each other for kinds 1 to 6. An unknown boss gives 0, an unknown
// numen an empty name, and a tier past the last the colour of tier 1.
TEST_F(UtilGameTest, EveryNumenAndTierHasItsArt) {
    for (int kind = 1; kind <= 6; ++kind) {
        const int boss = convertNumenTypeToBossType(kind);
        EXPECT_EQ(boss, (std::array{17, 2, 20, 18, 19, 5}[kind - 1]));
        EXPECT_EQ(convertBossTypeToNumenType(boss), kind);
        for (const auto& file : {getNumenIconNameByBossType(boss), getTierStarSpriteName(kind),
                                 getTierUnitBGSpriteName(kind), getTranscendenceStarIconSpriteName(kind)}) {
            EXPECT_TRUE(engine::files::exists(file)) << file;
        }
    }
    EXPECT_EQ(convertBossTypeToNumenType(3), 0);
    EXPECT_EQ(getNumenIconNameByNumenType(7), "");
    EXPECT_EQ(getTierColor(7), getTierColor(1));
}

// A stage number is the chapter times 100, plus 1 for the portal or 2 for the castle. So 901 is
// the portal of chapter 9, while 1001 would need a tenth chapter and 1 a chapter 0.
TEST_F(UtilGameTest, OnlyTheNineChaptersHavePortalAndCastleStages) {
    EXPECT_TRUE(isStagePortal(901));
    EXPECT_TRUE(isStageCastle(102));
    for (const int stage : {1, 2, 900, 1001, 1002}) EXPECT_FALSE(isStagePortal(stage) || isStageCastle(stage)) << stage;
}

// 50 of 200 is a quarter, and 900 of 200 is held at 1. A missing unit gives 0 and no crash.
TEST_F(UtilGameTest, ExperienceIsAFractionOfTheLevel) {
    CharacterTemplate unit;
    unit.max_exp = 200;
    EXPECT_EQ(getUnitExpPercentage(&unit, 1, 50), 0.25f);
    EXPECT_EQ(getUnitExpPercentage(&unit, 1, 900), 1);
    EXPECT_EQ(getUnitExpPercentage(&unit, 2, 50), 0);
    EXPECT_EQ(getUnitExpPercentage(nullptr, 1, 50), 0);
}

// The same 120 becomes -120 for the other team, which faces the other way.
TEST_F(UtilGameTest, AFixedAimIsMirroredForTheEnemy) {
    SkillTemplate skill;
    skill.autotarget_type = 4;
    skill.autotarget_x_pos = 120;
    EXPECT_EQ(getSkillAutoTargetPosX(&skill, true, false), 120);
    EXPECT_EQ(getSkillAutoTargetPosX(&skill, false, false), -120);
}

TEST(UtilJson, AUnitKeepsItsFirstSixItems) {
    Json::Value json = UtilJson::str2json(R"({"unique_id": "u1", "type": 1, "class": 2, "level": 3, "exp": 4,
                                              "enchant_level": 5, "template_id": 6})");
    for (int slot = 0; slot < 9; ++slot) {
        json["item"][slot] = UtilJson::str2json(R"({"type": 4, "class": 1, "enchant_level": 2})");
        json["item"][slot]["template_id"] = 160 + slot;
    }
    ItemDataUnit unit;
    // The JSON has no such key, so reading must set the level back to 0 and not leave the 2
    // standing.
    unit.m_transcendenceLevel = 2;
    UtilJson::setJsonToUnitData(json, unit);
    EXPECT_EQ(unit.m_transcendenceLevel, 0);

    Json::Value written;
    UtilJson::setUnitDataToJson(unit, written);
    // Nine items went in and six are kept. With the surplus cut off, the written JSON must match
    // the source key for key, which shows that the writer drops nothing and adds nothing.
    json["item"].resize(6);
    EXPECT_EQ(written, json);
}

// Items keep their index: the null does not pull the third item down into slot 1.
TEST(UtilJson, ANullItemLeavesItsSlotAsItWas) {
    ItemDataUnit unit;
    unit.m_items[1].m_templateId = 161;
    UtilJson::setJsonToUnitData(UtilJson::str2json(R"({"item": [{"template_id": 160}, null, {"template_id": 162}]})"),
                                unit);
    EXPECT_EQ(unit.m_items[0].m_templateId, 160);
    EXPECT_EQ(unit.m_items[1].m_templateId, 161);
    EXPECT_EQ(unit.m_items[2].m_templateId, 162);
}

// Reading appends to the list of units and does not replace it, so "old" stays in front. The null
// entry adds nothing.
TEST(UtilJson, ATowerGainsTheUnitsThatItReads) {
    MultiTowerData tower{.m_unitIds = {"old"}};
    UtilJson::setJsonToMultiTowerData(UtilJson::str2json(R"({"tower_id": 7, "level": 2, "units": ["a", null]})"),
                                      tower);
    Json::Value written;
    UtilJson::setMultiTowerDataToJson(tower, written);
    EXPECT_EQ(written, UtilJson::str2json(R"({"tower_id": 7, "level": 2, "units": ["old", "a"]})"));
}

// The unit leads to two skills, one in a slot and one as its appearance, and each of them to a
// missile. "pebble" and "empty" get no picture here, so the empty log of missing files shows that
// neither was looked for.
TEST_F(UtilGameTest, PreloadingAUnitFollowsItsSkillsToTheirMissiles) {
    loadRows(TemplateType::Character,
             R"([{"id": 110000001, "resource_name": "seer", "skill2": 240000001, "skill_appearance": 240000002}])");
    loadRows(TemplateType::Skill, R"([{"id": 240000001, "preload": "omen", "missile_id": 250000001},
                                      {"id": 240000002, "preload": "empty", "missile_id": 250000002}])");
    loadRows(TemplateType::Missile, R"([{"id": 250000001, "resource_type": 1, "resource_name": "pebble"},
                                        {"id": 250000002, "resource_type": 2, "resource_name": "raven"}])");
    const std::array files{"cha/seer.png", "effect/omen.png", "effect/raven.png"};
    for (const char* file : files) provideImage(file, engine::Image(2, 2));

    doPreloadingCharacter(110000001);
    for (const char* file : files) EXPECT_NE(engine::TextureCache::get().find(file), nullptr) << file;
    EXPECT_THAT(logged(engine::LogLevel::Missing), testing::IsEmpty());
}
