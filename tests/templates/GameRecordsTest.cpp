// The tables around the battle, as the registry files them: modes, growth, items, shops, rewards, goals, screens and
// the world map's chapters.
#include <gmock/gmock.h>

#include <json/json.h>

#include <set>

#include "data/player/GameDataManager.h"
#include "data/rewards/AchievementManager.h"
#include "data/rewards/EventManager.h"
#include "support/EngineTest.h"
#include "support/Tables.h"
#include "templates/ShopTemplate.h"
#include "templates/TemplateReader.h"
#include "templates/battle/TutorialSequenceTemplate.h"
#include "templates/battle/UnitGuardianTemplate.h"
#include "templates/growth/MaterialInfoTemplate.h"
#include "templates/growth/PromotionTemplate.h"
#include "templates/modes/GuildBossTemplate.h"
#include "templates/modes/TempleTemplate.h"
#include "templates/modes/UnitTrainTemplate.h"
#include "templates/progress/MissionTemplate.h"
#include "templates/rewards/AttendanceTemplate.h"
#include "templates/rewards/RewardItemTemplate.h"
#include "templates/rewards/SeriesTemplate.h"
#include "templates/screens/ChatTemplate.h"
#include "templates/screens/DialogueTemplate.h"
#include "templates/screens/ProductionTemplate.h"
#include "templates/shop/GachaTemplate.h"
#include "templates/shop/PackageTemplate.h"
#include "templates/worldmap/WorldMapDataManager.h"
#include "templates/worldmap/WorldMapTemplate.h"

namespace {

using enum TemplateType;
using testing::ElementsAre;
using testing::IsEmpty;

// Takes any range of pointers to rows with an id. Order and repeats are kept, so ElementsAre on
// the result also checks the order in which the rows were filed. The pointers must not be null.
template <class Records>
std::vector<int> idsOf(const Records& records) {
    std::vector<int> ids;
    for (const auto* record : records) ids.push_back(record->id);
    return ids;
}

using GameRecordsTest = EngineTest;

TEST_F(GameRecordsTest, ModeTablesKeepTheirRowsAsTheyAreKeyed) {
    loadRows(GuildBoss, R"([{"id": 7, "type": 2, "class": 1}, {"id": 5, "type": 2, "rewrad_mail_1": 40},
                            {"id": 9, "type": 1}])");
    EXPECT_EQ(templates().findGuildBossTemplate(7)->class_, 1);
    // Rows 7 and 5 share type 2. The base row has to be 5, known by its 40, although 7 stands
    // first in the table.
    EXPECT_EQ(templates().getBaseGuildBossTemplate(2)->rewrad_mail_1, 40);
    EXPECT_EQ(templates().getBaseGuildBossTemplate(1)->id, 9);

    loadRows(UnitGuardian, R"([{"id": 3, "lv_10": 99}, {"id": 1}, {"id": 3, "lv_1": 4}])");
    // The table is a plain list: the file's order stays, and the second row with id 3 neither
    // replaces the first nor is dropped.
    EXPECT_THAT(idsOf(templates().getUnitGuardianTemplates()), ElementsAre(3, 1, 3));
    // The keys count from 1 and the array from 0, so lv_10 is found at index 9.
    EXPECT_EQ(templates().getUnitGuardianTemplates()[0]->lv[9], 99);

    // Slot 0 stands for no class, whatever the file holds under its numbers.
    loadRows(Temple, R"([{"id": 4, "player_00_num": 5, "enemy_00_id": 6, "player_01_num": 2, "enemy_01_id": 11,
                          "enemy_01_num": 3, "enemy_01_lv": 20, "player_08_id": 8}])");
    const TempleTemplate* floor = templates().findTempleTemplate(4);
    // The table gives 5 and 6 under the 00 keys, so the zeros show that these were passed over and
    // not that they were absent.
    EXPECT_EQ(floor->slots[0].player_num, 0);
    EXPECT_EQ(floor->slots[0].enemy_id, 0);
    // Here the key's number is the index itself: enemy_01_lv goes to slots[1], with no shift by
    // one.
    EXPECT_EQ(floor->slots[1].enemy_lv, 20);
    EXPECT_EQ(floor->player_08_id, 8);

    loadRows(TutorialSequence, R"([{"id": 2, "value_01": 1.5, "value_03": 3}, {"id": 1, "value_string": "go"}])");
    // The row gives value_01 and value_03 but not the one between them; the missing key reads as 0
    // and does not shift the third into its place.
    EXPECT_THAT(templates().findTutorialSequenceTemplate(2)->value_02, 0.0);
    EXPECT_THAT(templates().findTutorialSequenceTemplate(2)->value_03, 3.0);
    // The loader of the tutorials leaves emptying to its caller.
    loadRows(TutorialSequence, R"([{"id": 3}])");
    // The two rows from the load before are still there and the new one joins them, which makes
    // three.
    EXPECT_EQ(templates().getTutorialSequenceTemplates().size(), 3u);
}

TEST_F(GameRecordsTest, GrowthTablesFindByTierAndKeepRepeatedTrainingRows) {
    loadRows(Promotion, R"([{"id": 2, "type": 3, "promotion_require_chr_tier": 3, "promotion_require_chr_count": 2,
                             "promotion_require_resource_type": 1, "promotion_require_resource_count": 9000},
                            {"id": 1, "type": 4}, {"id": 3, "type": 3}])");
    // The tier that is looked up is the row's type. Rows 2 and 3 both have type 3, and row 2, the
    // first in the table, is the one found.
    const PromotionTemplate* promotion = templates().findPromotionTemplateByTier(3);
    EXPECT_EQ(promotion->id, 2);
    EXPECT_EQ(promotion->promotion_require_chr_tier, 3);
    EXPECT_EQ(promotion->promotion_require_resource_type, ResourceType::Gold);
    EXPECT_EQ(templates().findPromotionTemplateByTier(4)->id, 1);
    // No row has type 5, and the answer is null, so callers must check before they read it.
    EXPECT_EQ(templates().findPromotionTemplateByTier(5), nullptr);

    loadRows(UnitTrain, R"([{"id": 6, "um_unit_capacity": 3}, {"id": 6, "um_unit_capacity": 4}])");
    // Both rows have id 6, so the id cannot tell them apart. The lookup goes by position, counted
    // from 1: the first row answers to 1 and the second to 2.
    EXPECT_EQ(templates().findUnitTrainTemplate(1)->um_unit_capacity, 3);
    EXPECT_EQ(templates().findUnitTrainTemplate(2)->um_unit_capacity, 4);
}

TEST_F(GameRecordsTest, ItemsSeriesAndMaterialsKeepEveryNumberedKeyAndEveryRowOfAGroup) {
    loadRows(Series, R"([{"id": 1, "count": 3, "template1_id": 11, "template14_id": 16, "text01_id": 5}])");
    const SeriesTemplate* series = templates().findSeriesTemplate(1);
    EXPECT_EQ(series->template_ids[0], 11);
    // The numbers in the keys start at 1, so template14_id lands at index 13.
    EXPECT_EQ(series->template_ids[13], 16);
    EXPECT_EQ(series->text01_id, TextId{5});

    loadRows(MaterialInfo, R"([{"id": 1, "type": 2, "item_id": 7}, {"id": 2, "type": 1}, {"id": 3, "type": 2}])");
    EXPECT_THAT(idsOf(templates().getMaterialInfoTemplates(2)), ElementsAre(1, 3));
    // A type that no row has gives an empty list.
    EXPECT_THAT(idsOf(templates().getMaterialInfoTemplates(3)), IsEmpty());
}

TEST_F(GameRecordsTest, ShopPricesLoseTheRunningDiscountRoundedHalfUp) {
    loadRows(EventType, R"([{"id": 1, "type": 1}])");
    loadRows(Shop, R"([{"id": 1, "buy_value": 1000}, {"id": 2, "buy_value": 999}, {"id": 3, "buy_value": 1000},
                       {"id": 4, "buy_value": 25.5}, {"id": 5, "buy_value": 10}])");
    Json::Value events;
    // The key "1" is the id of the event type loaded above; the two have to agree for the
    // discounts to find their event.
    events["1"]["edate"] = 9e12;
    // Percentages by shop id. Shop 3 is left out on purpose: it costs 1000 like shop 1, and must
    // keep that price while the event runs.
    for (const auto& [shop, percent] : {std::pair{"1", 15}, {"2", 10}, {"4", 50}, {"5", 5}}) {
        events["1"]["items"][shop] = percent;
    }
    EventManager::sharedEventManager()->setEventInfo(events);

    // 99.9 rounds to 100; 12.75 to 13, leaving 12.5 whose fraction goes; 0.5 rounds up.
    const std::map<int, int> prices{{1, 850}, {2, 899}, {3, 1000}, {4, 12}, {5, 9}};
    // Shop 1 loses 15 percent of 1000, which is 150, and costs 850. Shop 2 loses 99.9 rounded to
    // 100, so 999 becomes 899. Shop 5 loses 0.5 rounded to 1, so 10 becomes 9.
    for (const auto& [shop, price] : prices)
        EXPECT_EQ(templates().findShopTemplate(shop)->getBuyValue(), price) << shop;

    loadRows(Gacha, R"([{"id": 1, "rate": 0.04}, {"id": 2, "rate": 7.96}, {"id": 3, "rate": 12.46},
                        {"id": 4, "rate": 12.96}, {"id": 5, "rate": 30}])");
    // Rates come out as whole numbers. 12.46 goes down to 12, while 7.96 and 12.96 go up to 8 and
    // 13; simply cutting off the fraction would give 7 and 12 for those two.
    const std::map<int, int> rates{{1, 0}, {2, 8}, {3, 12}, {4, 13}, {5, 30}};
    for (const auto& [id, rate] : rates) EXPECT_EQ(templates().findGachaTemplate(id)->rate, rate) << id;

    loadRows(Package, R"([{"id": 1, "buy_count": 2}, {"id": 2, "visible": 1, "buy_count_visible": 7}])");
    EXPECT_FALSE(templates().getPackageTemplates().at(1)->visible);
    // The flag is given as 7 and reads as true, so it does not have to be 1; row 1 above lacks its
    // key and reads as false.
    EXPECT_TRUE(templates().getPackageTemplates().at(2)->buy_count_visible);

    loadRows(Attendance, R"([{"id": 9, "type": 3}, {"id": 4, "type": 2}, {"id": 1, "type": 3}])");
    // The rows of type 3 stay in the table's order, 9 before 1, and are not sorted by id.
    EXPECT_THAT(idsOf(templates().getAttendanceTemplates(3)), ElementsAre(9, 1));
}

TEST_F(GameRecordsTest, RewardsKeepTheirRatesAndGoalsTheirLists) {
    loadRows(RewardItem, R"([{"id": 1, "item1_rate": 12.5, "item2_rate": 0, "item3_rate": 30, "item4_rate": 0.25}])");
    const RewardItemTemplate* reward = templates().findRewardItemTemplate(1);
    std::vector<float> rates;
    for (const auto& entry : reward->items) rates.push_back(entry.rate);
    // ElementsAre also checks the length, so a reward has five entries. The fifth has no key in
    // the row and reads as 0, just like the second, which is given as 0. The fractions 12.5 and
    // 0.25 are exact in a float, so comparing for equality works.
    EXPECT_THAT(rates, ElementsAre(12.5f, 0, 30, 0.25f, 0));

    loadRows(
        Mission,
        R"([{"id": 5, "group_id": 2}, {"id": 6, "group_id": 2, "grade": 4, "next_id": 7, "ios_featured": "CgkJ"}])");
    // Uses id 5 again, which the missions already have: the two tables must not overwrite each
    // other.
    loadRows(Achievement, R"([{"id": 5, "group_id": 2, "grade": 3, "aos_featured": "CgkI"}])");
    const MissionTemplate* mission = templates().findMissionTemplatebyType(EMissionType::Daily, 5);
    const MissionTemplate* achievement = templates().findMissionTemplatebyType(EMissionType::Achievement, 5);
    // Ends the test if either row is missing, as the lines below read through both pointers.
    ASSERT_TRUE(mission && achievement);
    EXPECT_TRUE(mission->isMission);
    EXPECT_FALSE(achievement->isMission);
    EXPECT_EQ(achievement->aos_featured, "CgkI");
    // A mission row keeps none of the keys that only achievement steps have.
    const MissionTemplate* stepless = templates().findMissionTemplatebyType(EMissionType::Daily, 6);
    ASSERT_NE(stepless, nullptr);
    // Row 6 was loaded with grade 4 and next_id 7, so the zeros show that the loader dropped the
    // values.
    EXPECT_EQ(stepless->grade, 0);
    EXPECT_EQ(stepless->next_id, 0);
    EXPECT_EQ(stepless->ios_featured, "");
    // Without a type, an id that both tables hold finds the mission and not the achievement.
    EXPECT_EQ(templates().findMissionTemplate(5), mission);
}

TEST_F(GameRecordsTest, ScreenTablesKeepTheFirstRowOfATypeAndTheirLooks) {
    loadRows(Chat,
             R"([{"id": 1, "type": 4, "name_color_r": 300, "icon": "first"}, {"id": 2, "type": 4, "icon": "second"}])");
    EXPECT_EQ(templates().findChatTemplate(4)->icon, "first");
    // A colour part is kept in one byte, so 300 wraps round to 300 - 256 = 44 and is not held at
    // 255. The parts that the row leaves out are 0.
    EXPECT_EQ(templates().findChatTemplate(4)->name_color, engine::Color3(44, 0, 0));

    loadRows(Dialogue, R"([{"id": 1, "class": 1, "dialogue_layout": 2, "auto_skip_time": 1.5,
                            "dialogue_text2_color_blue": 255}, {"id": 2, "dialogue_layout": 1}])");
    const DialogueTemplate* line = templates().findDialogueTemplate(1);
    EXPECT_TRUE(line->isSkel() && line->isFlip());
    EXPECT_EQ(line->auto_skip_time, 1.5f);
    EXPECT_EQ(line->dialogue_text2_color, engine::Color3(0, 0, 255));
    // Row 2 has no class and a dialogue_layout of 1, and both answers must be false; row 1 has
    // class 1 and layout 2, and both are true.
    EXPECT_FALSE(templates().findDialogueTemplate(2)->isSkel() || templates().findDialogueTemplate(2)->isFlip());

    loadRows(Production, R"([{"id": 2, "production_img": "empty"}, {"id": 1, "production_img": "logo.png"},
                             {"id": 3, "production_img": "Empty"}])");
    std::vector<bool> textLines;
    for (const auto& [id, line] : templates().getProductionTemplates()) textLines.push_back(line->isTextLine());
    // The rows come back by id, not in the table's order: 1 is "logo.png", 2 is "empty" and 3 is
    // "Empty". Only the second is a text line, so the word is compared with its case.
    EXPECT_THAT(textLines, ElementsAre(false, true, false));
}

TEST_F(GameRecordsTest, AChapterCountsItsStarsUpToThePlayersFurthestStage) {
    loadRows(WorldMap, R"([
        {"id": 1, "class": 1, "kind": 1, "stage": 1}, {"id": 3, "class": 1, "kind": 2, "stage": 3},
        {"id": 2, "class": 1, "kind": 1, "stage": 2}, {"id": 4, "class": 1, "kind": 2, "stage": 4},
        {"id": 5, "class": 1, "kind": 2, "stage": 5}, {"id": 6, "class": 1, "kind": 3, "stage": 6},
        {"id": 7, "class": 1, "kind": 3, "stage": 7}, {"id": 8, "class": 1, "kind": 3, "stage": 8},
        {"id": 9, "class": 1, "kind": 3, "stage": 9}, {"id": 10, "class": 1, "kind": 3, "stage": 10}])");
    auto* world = WorldMapDataManager::sharedWorldMapDataManager();
    // Loading the table is not enough: the chapters are built from it by init(), and until then
    // the highest stage is 0.
    EXPECT_EQ(world->getMaxStage(), 0);
    world->init();

    auto* player = GameDataManager::sharedGameDataManager();
    // Stages 5 and 6 are given stars although the furthest stage is set to 4 below. That is what
    // lets the count show whether it stops there.
    for (int stage = 1; stage <= 6; ++stage) player->setStageInfo({.stage = stage, .star = stage <= 4 ? 3 : 2});
    player->setMaxStage(4);

    const ChapterMapData* chapter = world->getChapterMapDataByChapter(1);
    ASSERT_NE(chapter, nullptr);
    // Stages 1 to 4 give 4 * 3 = 12. If the two stars each of stages 5 and 6 were counted as well,
    // it would be 16.
    EXPECT_EQ(chapter->getGiveStarCount(), 12);
    // The total does not depend on progress: ten stages with three stars each make 30.
    EXPECT_EQ(chapter->getTotalStarCount(), 30);
    // The row's kind is its page. Page 1 holds stages 1 and 2, though row 3 stands between them in
    // the table.
    EXPECT_THAT(idsOf(chapter->getPageMapDatas().at(1).getStages()), ElementsAre(1, 2));
    EXPECT_EQ(chapter->getLastStageIndex(), 10);
    EXPECT_EQ(chapter->getWorldMapTemplateByFirstStage()->id, 1);
    EXPECT_EQ(chapter->getWorldMapTemplateByLastStage()->id, 10);
    EXPECT_EQ(chapter->getWorldMapTemplateByStage(4)->id, 4);
    EXPECT_EQ(world->getMaxPage(), 3);
    EXPECT_EQ(world->getMaxStage(), 10);

    // A reload keeps only the rows of the new table, and the highest chapter that was ever built.
    loadRows(WorldMap, R"([{"id": 11, "class": 2, "kind": 1, "stage": 11}])");
    // From here on the earlier chapter pointer must not be used: init() builds the chapters anew,
    // and chapter 1 is no longer among them.
    world->init();
    EXPECT_EQ(world->getChapterMapDataByChapter(1), nullptr);
    EXPECT_EQ(world->getMaxChapter(), 2);
    loadRows(WorldMap, R"([])");
    world->init();
    EXPECT_EQ(world->getMaxChapter(), 2);
    // With no rows the highest stage falls back to 0, while the highest chapter keeps its 2. The
    // two are not reset together.
    EXPECT_EQ(world->getMaxStage(), 0);
    // A stage that is not on the map gives chapter 0, even though stage 11 belonged to chapter 2
    // before this reload.
    EXPECT_EQ(world->getChapter(11), 0);
}

// The category of a row's id is its table's type; a "category" that is given says the same. Texts are numbered by
// their own rule, emblems keep the small ids that guilds store, and a first-visit row of the lobby's buttons takes the
// id of its dialogue.
TEST_F(GameRecordsTest, ThePackagedRowsKeepTheirIdsInTheirTablesRange) {
    loadPackagedTables();
    const std::set kOwnNumbers{Text,          ErrorText,        TextFilter, ChatFilter,
                               TutorialSetup, TutorialSequence, Emblem,     ButtonOpen};
    // The unit and building tables, whose enchant rates and reward lookups count on the ranges, must not pass empty.
    const std::set kFilled{Character, Ani,      CharacterAni, CharacterCombine, Tank,  Tower,
                           TowerWave, Constant, EnchantRate,  ItemEnchantRate,  Global};
    // Walks the table types by number, with ChatFilter included as the last. A type numbered after
    // it is not reached unless the bound is moved.
    for (int number = 0; number <= static_cast<int>(ChatFilter); ++number) {
        const auto type = static_cast<TemplateType>(number);
        // Numbers with no table have an empty path and are passed over before anything is read.
        if (TemplateReader::__getFilePath(type).empty() || kOwnNumbers.contains(type)) continue;
        TemplateDocument document;
        TemplateReader::sharedTemplateReader()->GetJsonValue(type, document);
        // For the other tables having no rows is allowed, and the loop below then has nothing to
        // check.
        if (kFilled.contains(type)) {
            EXPECT_FALSE(document.rows().empty()) << number;
        }
        for (const TemplateRow& row : document.rows()) {
            const int id = row["id"];
            // Works out the category from the id alone, so a row with an id from another table's
            // range fails here even if it gives no category.
            EXPECT_EQ(TemplateManager::getCategoryByTemplateID(id), static_cast<int>(type)) << id;
            const int category = row["category"];
            // A row without the key reads as 0, which counts as not given. Any other value has to
            // match the table's type.
            if (category != 0) {
                EXPECT_EQ(category, static_cast<int>(type)) << id;
            }
        }
    }
}

}  // namespace
