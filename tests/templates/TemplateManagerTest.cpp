/*
 * Loads small JSON tables into the shared registry behind templates() and checks what its lookups
 * make of them. The rows are deliberately out of order, repeated or incomplete, so the expected
 * ids show which row wins, how lists are sorted and what a miss returns. Loading a table again
 * replaces its rows, which lets one test go through several tables or several versions of one. A
 * few lookups also depend on other shared state, namely the review status, the player's buildings
 * and the random generator, which has to be set before the call.
 */
#include <gmock/gmock.h>

#include "battle/session/GameManager.h"
#include "data/player/GameDataManager.h"
#include "data/rewards/AchievementManager.h"
#include "foundation/Util.h"
#include "support/EngineTest.h"
#include "support/Tables.h"
#include "templates/registry/TemplateTables.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TemplateType;

using TemplateManagerTest = EngineTest;

template <class Record>
std::vector<int> idsOf(const TemplateList<Record>& records) {
    // Keeps the order of the list, so ElementsAre on the result checks sorting as well as content.
    std::vector<int> ids;
    for (const Record* record : records) ids.push_back(record->id);
    return ids;
}

TEST_F(TemplateManagerTest, TheLastRowOfACodeFillsItsConstantAndTheFirstOfAnIdIsKept) {
    EXPECT_EQ(templates().getGlobalTemplate(), nullptr);
    EXPECT_EQ(templates().getRequireEnergyClass(3), 0);

    loadRows(Global, R"([{"id": 1, "type": 1, "value": 10}, {"id": 1, "type": 1, "value": -2.9},
        {"id": 2, "type": 301, "value": 2.9}, {"id": 3, "type": 4007, "value": 4}, {"id": 4, "type": 511, "value": 6},
        {"id": 5, "type": 7312, "value": 15}, {"id": 6, "type": 7084, "value": 1.5}])");

    // Two rows share id 1 and type 1. The constant is filled by row after row, so the last one
    // wins and -2.9 is cut towards zero to -2, while the lookup by id keeps the first row with its
    // 10.
    EXPECT_EQ(templates().getMaxUnitLevel(), -2);
    EXPECT_EQ(templates().findGlobalData(1)->m_value, 10);
    EXPECT_EQ(templates().getFeverTime(), 2);
    // The type encodes the index: 4007 is class 7, 511 is slot 0 of the summon order, 7312 is slot
    // 3 of the party levels and 7084 is slot 7 of the tower waves. Class 8 has no row and answers
    // 0. The tower wave keeps its fraction, unlike the fever time above.
    EXPECT_EQ(templates().getRequireEnergyClass(7), 4);
    EXPECT_EQ(templates().getRequireEnergyClass(8), 0);
    EXPECT_EQ(templates().globals().m_defaultSummonOrder[0], 6);
    EXPECT_EQ(templates().globals().m_partyOpenLevel[3], 15);
    EXPECT_EQ(templates().globals().m_multiTowerWave[7], 1.5);
}

TEST_F(TemplateManagerTest, RowsAndAStoresReviewTurnTheSwitchesOff) {
    // Each call loads the table anew and returns copies, so the results do not change with the
    // next load. The switches start on again each time: the event is off after the second call and
    // on after the third.
    const auto switchesAfter = [](const char* rows) {
        loadRows(Global, rows);
        const GlobalTemplate& globals = templates().globals();
        return std::array{globals.m_enableEvent, globals.m_enableLimitedPackage, globals.m_enableSpecialPackage};
    };

    EXPECT_THAT(switchesAfter("[]"), ElementsAre(true, true, true));
    // The three rows do not read their values alike. The event goes off at 2 and also at 1.5, the
    // limited package goes off at 0 but stays on at -1, and the special package goes off at -1 but
    // stays on at 0.5.
    EXPECT_THAT(
        switchesAfter(R"([{"type": 7310, "value": 2}, {"type": 7119, "value": -1}, {"type": 7120, "value": -1}])"),
        ElementsAre(false, true, false));
    EXPECT_THAT(switchesAfter(R"([{"type": 7119, "value": 0}])"), ElementsAre(true, false, true));
    EXPECT_THAT(switchesAfter(R"([{"type": 7310, "value": 1.5}, {"type": 7120, "value": 0.5}])"),
                ElementsAre(false, true, true));
    // Under review all three are off, even the two packages without a row. The status is set
    // before the rows are loaded again, and the switches are read after that load.
    GameManager::sharedGameManager()->setKestrinStatus_Review(true);
    EXPECT_THAT(switchesAfter(R"([{"type": 7310, "value": 1}])"), ElementsAre(false, false, false));
}

TEST_F(TemplateManagerTest, AMissingTextIsEmptyAndReported) {
    // The raw string needs the json delimiter: the text (null) is followed by a quote, and that
    // pair would end a plain R"( literal.
    loadRows(Text, R"json([{"id": 1, "string": "(null)"}, {"id": 2, "string": "(NULL)"}])json");

    // Only the lower-case spelling "(null)" counts as empty. Id 0 means no text and is not logged,
    // whereas the unknown id 3 leaves one entry, so the check for an empty log must come before
    // it.
    EXPECT_EQ(templates().getTextString(TextId{1}), "");
    EXPECT_EQ(templates().getTextString(TextId{2}), "(NULL)");
    EXPECT_EQ(templates().getTextString(TextId{0}), "");
    EXPECT_THAT(logged(engine::LogLevel::Missing), IsEmpty());
    EXPECT_EQ(templates().getTextString(TextId{3}), "");
    EXPECT_EQ(logged(engine::LogLevel::Missing).size(), 1);
    // An error code without a row still gives a readable text that contains the code, not an empty
    // one.
    EXPECT_EQ(templates().getErrorCodeTextString(7), "[Known Error] errorCode : 7");
}

TEST_F(TemplateManagerTest, FiltersMaskLongerWordsFirstByteForByte) {
    loadRows(ChatFilter,
             R"([{"string": "ab"}, {"string": "ABC"}, {"string": "zz"}, {"string": "욕"}, {"string": ""}])");

    // Case is ignored, and ABC has to be masked before ab. The other way round, xABCy would become
    // x**Cy and the longer word would no longer be found.
    EXPECT_EQ(templates().ExchangeFilterChat("xABCy aB"), "x***y **");
    // Matches do not overlap: the first two letters are masked and the third is left over. In the
    // next check the single Korean letter turns into three stars, one for each of its UTF-8 bytes.
    EXPECT_EQ(templates().ExchangeFilterChat("zzz"), "**z");
    EXPECT_EQ(templates().ExchangeFilterChat("a욕b"), "a***b");
    // The text contains none of the four real words; the empty word is what matches, since it is
    // found in every string. Masking is unaffected by it. IsContainFilterText reads the separate
    // TextFilter table, which has no rows here.
    EXPECT_TRUE(templates().IsContainFilterChat("anything"));
    EXPECT_FALSE(templates().IsContainFilterText("abc"));
}

TEST_F(TemplateManagerTest, ARepeatedIdStillReachesTheSecondIndexes) {
    loadRows(Character, R"([{"id": 1, "hero_book_type": 2, "class": 3, "tier": 1},
                            {"id": 1, "hero_book_type": 2, "class": 3, "tier": 2}])");
    // The lookup by id keeps the first row, yet the second row, with the same id, is still
    // reachable through book type, class and tier. Code that holds both results may therefore see
    // two different records for id 1.
    EXPECT_EQ(templates().findCharacterTemplate(1)->tier, 1);
    EXPECT_EQ(templates().findCharacterTemplatebyinfo(2, 3, 2)->tier, 2);

    loadRows(Tank, R"([{"id": 8, "class": 99}, {"id": 5, "class": 14}, {"id": 5, "class": -1}])");
    // The index list follows the rows and keeps the repeated 5, while the count covers distinct
    // ids, so the two sizes differ.
    EXPECT_THAT(templates().getTankTamplateIndex(), ElementsAre(8, 5, 5));
    EXPECT_EQ(templates().getTankTemplateCount(), 2);
    // Misses differ by method: a place past the end gives -1, but an unknown id gives index 0,
    // which cannot be told from a hit on the first tank. Class 99 gives 0 although tank 8 has it.
    EXPECT_EQ(templates().getTankTemplateIdByIndex(3), -1);
    EXPECT_EQ(templates().getIndexByTankTemplateID(5), 1);
    EXPECT_EQ(templates().getIndexByTankTemplateID(6), 0);
    EXPECT_EQ(templates().getTankID(14), 5);
    EXPECT_EQ(templates().getTankID(99), 0);
}

TEST_F(TemplateManagerTest, ReleasingSparesEightTables) {
    // One row serves all nine types. Buff is here as the counterexample that must disappear, as
    // must the TextFilter word loaded below.
    for (TemplateType type : {Text, ErrorText, Global, InfoGraphic, Chat, Warfare, WorldmapChapter, EventType, Buff}) {
        loadRows(type, R"([{"id": 1, "type": 1}])");
    }
    loadRows(TextFilter, R"([{"string": "a"}])");

    templates().releaseTemplates();

    // The finders return pointers to unrelated record types; as const void* they fit into one
    // array and can be checked together.
    const std::array<const void*, 8> spared{templates().findTextTemplate(TextId{1}),
                                            templates().findErrorCodeTextTemplate(1),
                                            templates().findGlobalData(1),
                                            templates().findInfoGraphicTemplate(1),
                                            templates().findChatTemplate(1),
                                            templates().findWarfareTemplate(1),
                                            templates().findWorldmapChapterTemplate(1),
                                            templates().findEventTypeTemplate(1)};
    EXPECT_THAT(spared, testing::Each(testing::NotNull()));
    EXPECT_EQ(templates().findBuffTemplate(1), nullptr);
    EXPECT_FALSE(templates().IsContainFilterText("a"));
}

TEST_F(TemplateManagerTest, SearchesWalkTheirTablesInOrder) {
    loadRows(Stage, R"([{"id": 1, "type": 2, "kind": 3, "receive_questID": 1}, {"id": 3, "type": 1, "kind": 3},
                        {"id": 2, "type": 1, "kind": 3}, {"id": 4, "type": 1, "kind": 4, "receive_questID": 1}])");
    // Three stages have kind 3. Id 1 is the lowest but has type 2, so the answer comes from type
    // 1, and there id 2 precedes id 3 although its row comes later.
    EXPECT_EQ(templates().findStageTemplateByStage(3)->id, 2);
    // The search starts behind the given stage: stage 1 has a quest itself but is passed over for
    // 4, and after 4 nothing is left.
    EXPECT_EQ(templates().getNextAcquireQuestStage(1)->id, 4);
    EXPECT_EQ(templates().getNextAcquireQuestStage(4), nullptr);

    loadRows(CharacterCombine, R"([{"id": 9, "type": 2}, {"id": 8, "type": 1}, {"id": 7, "type": 2}])");
    // Type 0 asks for all types. The list is ordered by type, and within type 2 it keeps the row
    // order, 9 before 7, instead of sorting by id. Scene entries below are ordered by class.
    EXPECT_THAT(idsOf(templates().getCharacterCombineTemplates(0)), ElementsAre(8, 9, 7));
    EXPECT_THAT(idsOf(templates().getCharacterCombineTemplates(2)), ElementsAre(9, 7));

    loadRows(SceneEnter,
             R"([{"id": 1, "type": 6, "class": 2}, {"id": 2, "type": 5}, {"id": 3, "type": 6, "class": 1}])");
    EXPECT_THAT(idsOf(templates().getSceneEnterTemplates(6)), ElementsAre(3, 1));

    loadRows(UserLevel,
             R"([{"id": 9, "type": 1, "tank_unlock_level": 2}, {"id": 8, "type": 2, "tank_unlock_level": 4}])");
    // User levels are found by type, not by id. Asking for tank level 2 gives type 2, whose unlock
    // level is 4, and not the row whose unlock level equals 2.
    EXPECT_EQ(templates().findUserLevelTemplate(1)->id, 9);
    EXPECT_EQ(templates().findUserLevelTemplateByDestTankLevel(2)->type, 2);

    loadRows(GuildBoss, R"([{"id": 1, "type": 3, "class": 1}, {"id": 2, "type": 3}])");
    // The base boss is the row without a class, even though a lower id has the same type.
    EXPECT_EQ(templates().getBaseGuildBossTemplate(3)->id, 2);

    loadRows(UnitTrain, R"([{"id": 5}, {"id": 4}])");
    // The hero class is a position counted from 1 in row order: class 2 is the second row, id 4.
    // Sorted by id it would be 5. Class 0 and classes past the last row give null.
    EXPECT_EQ(templates().findUnitTrainTemplate(2)->id, 4);
    for (int heroClass : {0, 3, 8}) EXPECT_EQ(templates().findUnitTrainTemplate(heroClass), nullptr);
}

TEST_F(TemplateManagerTest, WalksByAnotherFieldTakeTheLowestKeyFirst) {
    loadRows(Achievement, R"([{"id": 7, "group_id": 2, "grade": 1}, {"id": 8, "group_id": 2, "grade": 2},
                              {"id": 7, "group_id": 1, "grade": 5}])");
    loadRows(Mission, R"([{"id": 8, "group_id": 3}])");
    // Id 7 stands in groups 2 and 1; the lower group is visited first, so grade 5 wins although
    // its row comes last.
    EXPECT_EQ(templates().findMissionTemplatebyType(EMissionType::Achievement, 7)->grade, 5);
    EXPECT_EQ(templates().getAchievementMission(2, 2)->id, 8);
    EXPECT_EQ(templates().findMissionTemplatebyType(static_cast<EMissionType>(2), 7), nullptr);
    // Id 8 exists in both tables and the mission is preferred. Id 7 has no mission row, so the
    // search falls through to the achievements.
    EXPECT_TRUE(templates().findMissionTemplate(8)->isMission);
    EXPECT_EQ(templates().findMissionTemplate(7)->grade, 5);

    loadRows(Collection, R"([{"id": 1, "type": 2, "class": 5, "count": 2, "template1_id": 30, "template2_id": 31},
                             {"id": 2, "type": 3, "class": 5}, {"id": 3, "type": 2, "class": 4, "count": 1,
                              "template1_id": 31, "template2_id": 40, "reward_item": 110101011}])");
    // Despite its name this returns the type: collection 2 has type 3 and class 5. An unknown id
    // gives -1.
    EXPECT_EQ(templates().findCollectionClassById(2), 3);
    EXPECT_EQ(templates().findCollectionClassById(9), -1);
    EXPECT_THAT(idsOf(templates().getCollectionList(2, 5)), ElementsAre(1));
    // Member 31 is in collections 1 and 3, and class 4 comes before class 5. Member 40 is not
    // found because count is 1, so template2_id of collection 3 is not looked at.
    EXPECT_EQ(templates().findCollectionTemplateByMember(31)->id, 3);
    EXPECT_EQ(templates().findCollectionTemplateByMember(40), nullptr);
    // Collection 3 carries this number as reward_item, but that alone does not make it a tank's
    // collection.
    EXPECT_EQ(templates().findTankCollectionTemplateByTankID(110101011), nullptr);

    loadRows(CollectionGroup, R"([{"id": 1, "type": 1, "class": 3}, {"id": 2, "type": 1, "class": 1},
                                  {"id": 3, "type": 2}])");
    EXPECT_THAT(idsOf(templates().getCollectionGroups(1)), ElementsAre(2, 1));

    loadRows(GuildBoss, R"([{"id": 5, "type": 2}, {"id": 5, "type": 1, "class": 1}])");
    EXPECT_EQ(templates().findGuildBossTemplate(5)->type, 1);

    loadRows(Warfare, R"([{"id": 1, "type": 4, "class": 2}, {"id": 2, "type": 4, "class": 2},
                          {"id": 3, "type": 5, "class": 2}])");
    // Both ids 1 and 2 fit, and the first is taken. The class has to match as well, so 9 finds
    // nothing.
    EXPECT_EQ(templates().findWarfareTemplateWithTier(4, 2)->id, 1);
    EXPECT_EQ(templates().findWarfareTemplateWithTier(5, 2)->id, 3);
    EXPECT_EQ(templates().findWarfareTemplateWithTier(4, 9), nullptr);

    loadRows(CharacterCombine, R"([{"id": 4, "type": 2, "need_item_id": 9}, {"id": 3, "type": 1, "need_item_id": 9}])");
    EXPECT_EQ(templates().findCharacterCombineTemplateByItemID(9)->id, 3);
}

TEST_F(TemplateManagerTest, SearchesByHeadAnswerTheFirstMatchInIdOrder) {
    loadRows(SceneDefinition,
             R"([{"id": 2, "type": 1, "class": 2, "kind": 3}, {"id": 1, "type": 1, "class": 2, "kind": 4},
                                  {"id": 3, "type": 1, "class": 2, "kind": 3}])");
    // Ids 2 and 3 both match and the lower one is returned; id 1 is passed over for its kind.
    EXPECT_EQ(templates().findSceneDefinitionTemplate(1, 2, 3)->id, 2);
    EXPECT_EQ(templates().findSceneDefinitionTemplate(1, 2, 5), nullptr);
    loadRows(PopupDefinition, R"([{"id": 6, "type": 7, "class": 8, "kind": 9}])");
    EXPECT_EQ(templates().findPopupDefinitionTemplate(7, 8, 9)->id, 6);
    EXPECT_EQ(templates().findPopupDefinitionTemplate(7, 9, 8), nullptr);

    loadRows(Advice, R"([{"id": 3, "type": 1, "class": 2}, {"id": 1, "type": 1, "class": 2}, {"id": 2, "type": 1}])");
    EXPECT_THAT(idsOf(templates().getAdviceTemplate(1, 2)), ElementsAre(1, 3));
    loadRows(AdviceGroup, R"([{"id": 5, "type": 2}, {"id": 4, "type": 2}, {"id": 1, "type": 3}])");
    EXPECT_THAT(idsOf(templates().getAdviceGroupTemplateByType(2)), ElementsAre(4, 5));

    loadRows(ButtonOpen, R"([{"id": 1, "type": 1, "class": 2, "open_type": 3, "dialogue_id": 9},
                             {"id": 2, "class": 2, "open_type": 3, "dialogue_id": 7},
                             {"id": 3, "class": 2, "open_type": 3, "dialogue_id": 8}])");
    // Row 1 fits by class and open type but has a type of its own and is skipped, so the first row
    // without a type answers 7. No match gives 0.
    EXPECT_EQ(templates().getButtonOpenDialogueId(2, 3), 7);
    EXPECT_EQ(templates().getButtonOpenDialogueId(2, 4), 0);

    loadRows(RewardRank, R"([{"id": 1, "type": 1, "class": 2}, {"id": 2, "type": 1, "class": 2},
                             {"id": 3, "type": 1, "class": 3}])");
    EXPECT_EQ(templates().getRewardRankItemCount(1, 2), 2);
    EXPECT_EQ(templates().getRewardRankItemCount(2, 2), 0);

    loadRows(
        Item,
        R"([{"id": 9, "type": 8, "class": 1}, {"id": 5, "type": 8, "class": 2}, {"id": 7, "type": 8, "class": 1}])");
    // Looks for type 8 and class 1, which leaves ids 9 and 7. The lower id wins, not the earlier
    // row, and id 5 drops out because of its class.
    EXPECT_EQ(templates().getItemTemplateSuhmmonNumen()->id, 7);
    loadRows(Manufacture, R"([{"id": 4, "type": 1, "kind": 2}, {"id": 3, "type": 1, "kind": 2}])");
    EXPECT_EQ(templates().findManufactureTemplateByTypeKind(1, 2)->id, 3);
    EXPECT_EQ(templates().findManufactureTemplateByTypeKind(2, 1), nullptr);
}

TEST_F(TemplateManagerTest, TheGodInTheVillageChoosesItsBoss) {
    // Character 16 shares class 5 with 15 but has kind 2, so returning it would mean that the kind
    // was ignored.
    loadRows(Character, R"([{"id": 11, "type": 3, "class": 1, "kind": 1}, {"id": 12, "type": 3, "class": 2, "kind": 1},
                            {"id": 15, "type": 3, "class": 5, "kind": 1}, {"id": 16, "type": 3, "class": 5, "kind": 2}])");
    loadRows(
        Tower,
        R"([{"id": 1, "type": 7, "kind": 25}, {"id": 2, "type": 7, "kind": 27}, {"id": 3, "type": 7, "kind": 28}])");
    auto* player = GameDataManager::sharedGameDataManager();
    EXPECT_EQ(templates().getCharacterBossIDByBuild(), 0);

    for (const auto& [temple, boss] : {std::pair{1, 15}, std::pair{2, 12}, std::pair{3, 11}}) {
        // Buildings add up in the shared player data, so each round clears them first; otherwise
        // the temple of the round before would still stand. The kind of the temple picks the class
        // of the boss: 25 leads to class 5, 27 to class 2 and 28 to class 1.
        player->resetBuildInfo();
        player->addBuildInfo({.templateId = temple});
        EXPECT_EQ(templates().getCharacterBossIDByBuild(), boss) << temple;
    }
}

TEST_F(TemplateManagerTest, TheWarMachinePagesAndTheRandomItem) {
    EXPECT_EQ(templates().getTankCountByShopTemplate(), 0);
    EXPECT_EQ(templates().getShopTemplateByShopTankPage(-1), nullptr);
    EXPECT_EQ(templates().getShopTemplateByShopTankPage(0), nullptr);

    loadRows(Shop, R"([{"id": 1, "enable": 1, "template_id": 120101001}, {"id": 2, "template_id": 120102001}])");
    // Shop row 2 is not enabled and id 3 has no row, so three pushes leave one page. Row 2 can
    // still be found by its tank.
    for (int id : {1, 2, 3}) templates().pushShopTankTemplateId(templates().findShopTemplate(id));
    EXPECT_EQ(templates().getTankCountByShopTemplate(), 1);
    EXPECT_EQ(templates().getShopTemplateByShopTankPage(0)->id, 1);
    EXPECT_EQ(templates().getShopTemplateByTankTemplateID(120102001)->id, 2);
    // Loading the shop again also clears the pages pushed before, so they have to be pushed anew
    // after each load.
    loadRows(Shop, "[]");
    EXPECT_EQ(templates().getTankCountByShopTemplate(), 0);
    EXPECT_EQ(templates().getMaxGuildPoint(), 0);

    // An empty table answers without a draw, so that a replay keeps its numbers.
    const auto nextDraw = [] { return Util::getRandom(INT_MAX); };
    Util::setRandomSeed(3);
    const int first = nextDraw();
    const int second = nextDraw();
    Util::setRandomSeed(3);
    EXPECT_EQ(templates().getRandomItemId(), 0);
    EXPECT_EQ(nextDraw(), first);

    loadRows(Item, R"([{"id": 30}, {"id": 10}, {"id": 20}])");
    Util::setRandomSeed(3);
    std::set<int> drawn;
    for (int draw = 0; draw < 30; ++draw) drawn.insert(templates().getRandomItemId());
    // Thirty draws make it very unlikely that one of the three ids is missed, and the set puts
    // them in ascending order.
    EXPECT_THAT(drawn, testing::ElementsAre(10, 20, 30));
    Util::setRandomSeed(3);
    templates().getRandomItemId();
    // With rows present, a call uses exactly one number: after the same seed the next draw is the
    // second of the sequence.
    EXPECT_EQ(nextDraw(), second);
}

TEST_F(TemplateManagerTest, EnchantRatesAreZeroOutsideTheirTiers) {
    loadRows(EnchantRate, R"([{"id": 330000002, "tier3": 40, "tier3_bonus": 1.5}])");

    // The first argument completes the id, so 2 leads to 330000002, and the second picks the
    // column tier3. The item rate for the same pair is 0, so unit rows do not answer for items.
    EXPECT_EQ(templates().getUnitEnchantRate(2, 3), 40);
    EXPECT_EQ(templates().getUnitEnchantBonusRate(2, 3), 1.5);
    EXPECT_EQ(templates().getItemEnchantRate(2, 3), 0);
    // Either argument out of range gives a rate of 0 instead of reading a neighbouring column or
    // row.
    for (int outside : {-1, 0, 7, INT_MAX}) {
        EXPECT_EQ(templates().getUnitEnchantRate(2, outside), 0);
        EXPECT_EQ(templates().getUnitEnchantRate(outside, 3), 0);
    }
}

}  // namespace
