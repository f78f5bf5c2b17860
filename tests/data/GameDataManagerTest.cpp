/*
 * Feeds login JSON and settings files to the player's data and reads the outcome back through the
 * getters of the player and of the managers that a login fills. logIn takes in a new set of game
 * data, while loadClientData stands for a new launch that reads clientdata.json. Rows from
 * loadRows go in before the login or setter that needs them, and wait moves the clock by an exact
 * amount, so ages and end times can be compared exactly. The managers are singletons shared by the
 * process, so a test sets the state it depends on.
 */
#include "data/Durations.h"
#include "data/modes/ArenaManager.h"
#include "data/modes/WorldBossManager.h"
#include "data/rewards/GuideDataManager.h"
#include "data/social/GuildDataManager.h"
#include "data/stage/ContinueBattleManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Files.h"
#include "foundation/CookieManager.h"
#include "support/PlayerTest.h"
#include "templates/rewards/RewardItemTemplate.h"

using namespace engine;
using namespace testing;

namespace {

class GameDataManagerTest : public PlayerTest {
protected:
    // Has to be the file that loadClientData reads; under another name the damaged texts written
    // here would never be met.
    static std::string settingsPath() { return files::writablePath() + "clientdata.json"; }
};

TEST_F(GameDataManagerTest, AStageBeyondTheLastDoesNotFreezeTheCurrentStage) {
    // The pairs run in order on one player. After 90, asking for 91 still gives 90, and 7 then
    // shows that the stage can move again. 0 gives 1 although 7 was set before it, so a number
    // that is too low is raised, not ignored.
    for (const auto& [asked, current] : {std::pair{90, 90}, {91, 90}, {7, 7}, {0, 1}}) {
        player().setCurStage(asked);
        EXPECT_EQ(player().getCurStage(), current) << asked;
    }
}

TEST_F(GameDataManagerTest, ExperienceAndStarsStayWithinTheirBounds) {
    logIn(R"({"stage_info": [{"stage": 1, "star": 3}, {"stage": 10, "star": 2}, {"stage": 11, "star": 1},
                             {"stage": 0, "star": 3}, {"stage": 501, "star": 3}]})");
    // Stages 1 and 10 make up the sum, 3 + 2 = 5. Stage 11 belongs to the next chapter, and the 3
    // stars of stage 0 must not slip in below the first.
    EXPECT_EQ(player().getStarCountByChapter(1), 5);
    EXPECT_EQ(player().getStar(501), 0);
    EXPECT_FLOAT_EQ(player().getExpPercentage(), 0.25f);
    // 999 is more experience than the level asks for, and the share is cut to 1.
    EXPECT_EQ(player().getExpPercentage(3, 999), 1);
    EXPECT_EQ(player().getExpPercentage(4), 0);
    // Only a level of 0 stands for the player's own, but the war machine's unlock level takes any level below 1 so.
    EXPECT_EQ(player().getMaxExp(), 300);
    EXPECT_EQ(player().getMaxExp(-1), 0);
    EXPECT_EQ(player().getTankUnlockLevel(-1), 4);
}

TEST_F(GameDataManagerTest, PartyStatesFollowSelectionAndLevel) {
    logIn();
    player().setSelectedPartyIndex(4);
    // The selected index is 4 but the party it selects is 1, so the two numbers are not
    // interchangeable.
    EXPECT_EQ(player().getNormalPartyState(1), PartyState::Selected);
    EXPECT_EQ(player().getNormalPartyState(2), PartyState::Incomplete);
    EXPECT_EQ(player().getNormalPartyState(3), PartyState::Locked);
}

TEST_F(GameDataManagerTest, TheFrontierStageIsFoughtByHand) {
    logIn();
    // Kind 5 bars auto battle only in type 1, and there basic_autobattle lifts the bar again. The
    // same kind in type 4 is free.
    const std::pair<const char*, bool> stages[] = {
        {R"({"type": 1, "kind": 4})", true},
        {R"({"type": 1, "kind": 5})", false},
        {R"({"type": 1, "kind": 5, "basic_autobattle": 1})", true},
        {R"({"type": 4, "kind": 5})", true},
    };
    for (const auto& [row, allowed] : stages) {
        const auto stage = recordOf<StageTemplate>(row);
        StageManager::getInstance()->initStage(&stage);
        EXPECT_EQ(player().canAutoBattle(), allowed) << row;
    }
}

TEST_F(GameDataManagerTest, TheCountdownIsThatOfTheNextStar) {
    logIn(R"({"stage_info": [{"stage": 2, "star": 3}]})");
    StageManager& current = *StageManager::getInstance();
    EXPECT_FALSE(current.isStageCameraTypeFix());

    auto stage = recordOf<StageTemplate>(R"({"type": 1, "kind": 2, "time1_countdown": 90, "time3_countdown": 30})");
    current.initStage(&stage);
    // Three stars are already held, so the countdown is time3_countdown, 30, and not the 90 of the
    // first star.
    EXPECT_EQ(current.getStageTimeCountdown(), 30);

    // Only the type changes, and initStage runs again to work out the mode from it. As a guild
    // raid the same record ignores the stars held and counts down from time1_countdown.
    stage.type = 14;
    current.initStage(&stage);
    EXPECT_EQ(current.getStageTimeCountdown(), 90);
    EXPECT_EQ(current.getGameMode(), GameMode::GuildRaid);
}

TEST_F(GameDataManagerTest, TheSameAccountKeepsItsSettingsThroughLoginsAndARename) {
    player().loadClientData();
    logIn();
    player().setVibration(true);
    logIn();
    EXPECT_TRUE(player().isVibration());

    // The settings belong to an account name. If the rename did not carry them along, the login
    // under the new name would look like another account's and vibration would be lost.
    player().changeName("Astrid the Bold");
    player().loadClientData();
    logIn(R"({"name": "Astrid the Bold"})");
    EXPECT_TRUE(player().isVibration());
}

TEST_F(GameDataManagerTest, ASecondLoginStartsClean) {
    loadRows(TemplateType::Guide, R"([{"id": 640000001}])");
    const char* base = R"({"stage_info": [{"stage": 2, "star": 2}], "build_info": [{"unique_id": "hall"}],
                           "defenceLog": [{"saveTime": 1799999940000, "attacker_info": {"name": "Loki"}}]})";
    logIn(base);
    // The same data comes in twice, so a list that was added to instead of replaced would now hold
    // two entries.
    logIn(base);
    // The attack was saved at 1799999940000 and the login is at 1800000000000, which leaves 60,000
    // ms.
    EXPECT_THAT(player().getEnemyAttackAlramList(), ElementsAre(Field(&EnemyAttackAlramData::elapsedTime, 60'000)));
    EXPECT_EQ(GuideDataManager::sharedGuideDataManager()->getGuideDataCount(), 1);

    // This login names none of the three fields. A missing field has to empty what the last login
    // filled, not leave it standing.
    logIn();
    EXPECT_EQ(player().getStar(2), 0);
    EXPECT_THAT(player().getBuildInfos(), IsEmpty());
    EXPECT_EQ(player().getEnemyAttackAlramCount(), 0);
}

TEST_F(GameDataManagerTest, GameDataFillsTheGuildTheBoostsAndTheSeasons) {
    logIn(R"({"guild_point": 70, "buff": {"exp_boost": {"template_id": 9, "end_time": 1800000001000}},
              "arena_reward": {"rewards": [1, 2]}, "worldboss_reward": {"rewards": [3]}})");
    // The 70 points came without a guild_uuid, and without a guild they count as 0.
    EXPECT_EQ(resources().GetResource(ResourceType::GuildPoint), 0);
    EXPECT_TRUE(player().hasBuffData(BuffData::kExpBoost));
    // The boost ends one second after the login. After this wait the clock stands exactly on the
    // end time, which no longer counts as running.
    wait(kSecondMs);
    EXPECT_FALSE(player().hasBuffData(BuffData::kExpBoost));

    logIn(R"({"guild_point": 70, "guild_uuid": "g", "guild_info": {"guild_name": "Ravens"}})");
    EXPECT_EQ(resources().GetResource(ResourceType::GuildPoint), 70);
    EXPECT_EQ(GuildDataManager::sharedGuildDataManager()->getMyGuildName(), "Ravens");
    // The second login named neither reward list, yet the arena still holds 1 and 2 while the
    // world boss holds nothing. Do not expect the two to behave alike.
    EXPECT_THAT(ArenaManager::sharedInstance()->getRewardTemplateIds(), ElementsAre(1, 2));
    EXPECT_THAT(WorldBossManager::getInstance()->getRewardTemplateIds(), IsEmpty());
}

TEST_F(GameDataManagerTest, GameDataOfTheWrongShapeIsSurvived) {
    logIn(R"({"gold": [], "resources": [7, null, "x"], "stage_info": {"a": 1}, "build_info": 3, "storage": [],
              "buff": "x", "guild_info": 1, "arena_reward": [], "warfare_history": [null], "package_info": [4]})");
    // 5 stands in none of the malformed fields, so the sound data around them was still read.
    EXPECT_EQ(player().getMaxStage(), 5);
}

TEST_F(GameDataManagerTest, TheRunningPrologueGoesOnButTheNextLaunchSkipsIt) {
    logIn(R"({"stage": 1})");
    // Completion is written for the next launch only. Ending the running prologue at once would
    // cut it off for the player who is in it.
    player().savePrologueComplete();
    EXPECT_TRUE(player().isPrologue());
    player().loadClientData();
    EXPECT_FALSE(player().isPrologue());
}

TEST_F(GameDataManagerTest, WhatWasSeenSurvivesALaunchButNoticesOnlyADay) {
    inEarlierRun([] {
        player().pushUsedAdvice(4);
        player().pushTankCollectionData(9);
        // Asking is what uses the guide up: the first question answers true, and the same question
        // after the reload answers false.
        EXPECT_TRUE(player().isStartGuideStateByID(7));
    });
    player().loadClientData();
    EXPECT_FALSE(player().isStartGuideStateByID(7));
    EXPECT_TRUE(player().isUsedAdvice(4));
    EXPECT_TRUE(player().IsUseTankCollection(9));

    player().addNoticeInfoData("old");
    wait(2 * kHourMs);
    player().addNoticeInfoData("recent");
    player().saveClientData();
    // At the load, 25 hours after the first mark, "old" is 25 hours old and dropped, while
    // "recent" is 23 hours old and kept.
    wait(23 * kHourMs);
    player().loadClientData();
    EXPECT_THAT(player().getNoticeInfoData(), ElementsAre(Key("recent")));

    // A kept mark counts its day again from that load.
    player().saveClientData();
    wait(2 * kHourMs);
    player().loadClientData();
    // "recent" was added 25 hours ago, but only 2 hours have passed since the load that kept it.
    EXPECT_THAT(player().getNoticeInfoData(), ElementsAre(Key("recent")));
}

TEST_F(GameDataManagerTest, ADamagedOrOlderSettingsFileChangesOnlyWhatItHolds) {
    player().setVibration(true);
    // The first text breaks off in the middle, and the second is valid JSON but not an object.
    // Both must be refused without touching the settings in memory.
    for (const char* damaged : {"{\"sound_bgm\": fal", "[1]"}) {
        files::write(settingsPath(), damaged);
        EXPECT_FALSE(player().loadClientData());
    }
    files::write(settingsPath(), R"({"sound_bgm": false, "continue_battle_defeat_battle": false})");
    EXPECT_TRUE(player().loadClientData());
    EXPECT_FALSE(player().isSoundBgm());
    EXPECT_FALSE(player().getContinueBattleOption(ContinueBattleOption::StopOnDefeat));
    // The file just read says nothing of vibration, so the value from before the damaged loads is
    // still there.
    EXPECT_TRUE(player().isVibration());
}

TEST_F(GameDataManagerTest, TheMailboxKeepsTheNewestHundred) {
    logIn();
    // Has the highest id but arrives first, with no end date. It must not hold a place among the
    // newest.
    player().pushMailTemplatesToList(json(R"({"mail_id": 500, "end_date": null})"));
    for (int id = 1; id <= 130; ++id) {
        Json::Value mail;
        mail["mail_id"] = id;
        mail["end_date"] = kLoginTime + kDayMs;
        player().pushMailTemplatesToList(mail);
    }
    EXPECT_EQ(player().getSavedMailCount(), 100);
    EXPECT_EQ(player().getMailTemplates().front().mailId, 130);
    // 100 mails from 130 downwards end at 31, which leaves no room for mail 500.
    EXPECT_EQ(player().getMailTemplates().back().mailId, 31);
}

TEST_F(GameDataManagerTest, CompletedQuestsComeFirstAndRewardsEndAtTheFirstGap) {
    for (const auto& [status, group] : {std::pair{1, 3}, {2, 5}, {3, 1}, {0, 2}}) {
        player().AddQuestData({.id = group, .status = QUEST_STATUS{status}, .groupId = group});
    }
    std::vector<int> order;
    // An index past the last quest gives null, which ends the loop.
    for (int index = 0; const QuestData* quest = player().getQuestItemByIndex(index); ++index)
        order.push_back(quest->id);
    // Status 2 leads and status 3 comes last. The quests with status 0 and 1 stand between them,
    // groups 2 and 3.
    EXPECT_THAT(order, ElementsAre(5, 2, 3, 1));

    const auto reward = recordOf<RewardItemTemplate>(R"({"item1_id": 160601001, "item3_id": 160603001})");
    QuestData quest;
    quest.SetRewardTemplate(&reward);
    // item2_id is missing, so counting stops after the first item and item3_id is never reached.
    EXPECT_EQ(quest.rewardCount, 1);

    loadRows(TemplateType::Item, R"([{"id": 160601001, "icon": "gold.png", "stackable": 1}])");
    const auto rows = recordOf<RewardItemTemplate>(
        R"({"item1_id": 160601001, "item1_count": 50, "item2_id": 110101001, "item2_count": 1, "item3_id": 9})");
    QuestData full;
    full.SetRewardTemplate(&rows);
    EXPECT_EQ(full.rewardCount, 3);
    EXPECT_THAT(full.rewards[0],
                AllOf(Field(&QuestData::Reward::itemId, 160601001), Field(&QuestData::Reward::icon, "gold.png"),
                      Field(&QuestData::Reward::stackable, true), Field(&QuestData::Reward::count, 50)));
    // 110101001 has no row among the items loaded here. Its place still counts towards the 3, but
    // it stays blank with id 0 and count 0.
    EXPECT_THAT(full.rewards[1], AllOf(Field(&QuestData::Reward::itemId, 0), Field(&QuestData::Reward::count, 0)));
}

TEST_F(GameDataManagerTest, TheControlBuildingLimitsTheStorage) {
    loadRows(TemplateType::Tower, R"([{"id": 130400001, "type": 4, "gold_capacity": 300,
                                       "gold_capacity_cid": 320000001}])");
    logIn(R"({"build_info": [{"unique_id": "hall", "template_id": 130400001, "level": 1}],
              "storage": {"gold": {"current": 5000}}})");
    // At level 1 the capacity is 3000, ten times gold_capacity, and the 5000 in store are cut to
    // it.
    EXPECT_EQ(player().getStorageGold(), 3000);
    player().changeBuildInfoLevel("hall", 2);
    // The level change alone works the capacity out anew: 6000 at level 2, with no login between.
    EXPECT_EQ(player().getStorage().goldCapacity, 6000);
}

TEST_F(GameDataManagerTest, RepeatBattleStopsOnlyForTheChosenReasons) {
    logIn();
    showScreen();
    ContinueBattleManager& repeat = *ContinueBattleManager::sharedContinueBattleManager();
    // The last battle was lost, whatever battle an earlier test of the process won.
    repeat.setSingleResult(false);
    EXPECT_FALSE(repeat.checkOption());
    EXPECT_EQ(takeRequestedPopup(), PopupType::Message);

    repeat.setSingleResult(true);
    CookieManager::sharedCookieManager()->setLevelUp(true);
    // A level-up does not stop the repeat while its popup may close by itself.
    EXPECT_TRUE(repeat.checkOption());

    player().setInvenSize(0);
    EXPECT_FALSE(repeat.checkOption());
    EXPECT_EQ(takeRequestedPopup(), PopupType::Message);

    player().setContinueBattleOption(ContinueBattleOption::AutoPopupClose, false);
    EXPECT_FALSE(repeat.checkOption());
    // The inventory size is still 0 and would stop the battle with a message. The level-up popup
    // appears instead, so that reason is looked at first.
    EXPECT_EQ(takeRequestedPopup(), PopupType::LevelUp);
}

}  // namespace
