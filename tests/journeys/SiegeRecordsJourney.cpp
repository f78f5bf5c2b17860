// The siege's records as the player meets them: the day's plays, the raids on the base, the tier table, the last
// season's reward and the old battle logs.
#include <fmt/format.h>

#include "battle/session/GameManager.h"
#include "battle/session/MultiGameManager.h"
#include "battle/session/ReplayManager.h"
#include "battle/session/SceneGame.h"
#include "data/decks/DeckManager.h"
#include "data/items/ItemDataManager.h"
#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/rewards/AdventureDataManager.h"
#include "data/siege/MultiBattleInfoDataManager.h"
#include "engine/text/CharMapLabel.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/Text.h"
#include "foundation/UtilJson.h"
#include "modes/siege/AttackAlramTableLayer.h"
#include "modes/siege/AttackAlramTableViewCell.h"
#include "modes/siege/BattleLogTableLayer.h"
#include "modes/siege/PopupBattleLogWindow.h"
#include "modes/siege/PopupMultiBattleInfoWindow.h"
#include "modes/siege/PopupMultiBattleLogWindow.h"
#include "modes/siege/PopupWarfareTierWindow.h"
#include "net/NetworkManager.h"
#include "server/families/Siege.h"
#include "server/model/Seasons.h"
#include "social/OtherUserCommunityManager.h"
#include "support/Journey.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/modes/WarfareTemplate.h"
#include "ui/PopupBaseWindow.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"

using namespace engine;

namespace {

// Captions are matched by text id, not by wording, so these tests do not depend on how a caption
// reads.
constexpr TextId kOk{610};
constexpr TextId kNoPlaysLeft{63241};
constexpr TextId kWon{8103};
constexpr TextId kLost{8104};
constexpr TextId kOpenLog{8516};
constexpr TextId kAttack{8109};
constexpr TextId kNoTrainedUnits{8219};
constexpr TextId kAttackTab{8102};
constexpr TextId kMailed{63227};
const Target kNewBadge{"NEW"};
const Picture kClose{"b_menu_header_close_normal.png"};
const Picture kTierHelp{"multi_battleinfo_btn_help_normal.png"};
// The last journey of this file taps this same tab by its bare number, 63208, so a new id has to
// be changed there too.
constexpr TextId kMyInfoTab{63208};
constexpr TextId kRankingTab{63243};
constexpr TextId kFriends{8802};
constexpr TextId kMyRank{52657};
constexpr TextId kReplay{63246};
constexpr TextId kNoReplay{63244};
constexpr TextId kNoHistory{720000100};
constexpr TextId kReplayUnavailable{720009001};
constexpr TextId kTierTable{63245};

// Both ids must exist in the warfare templates: raid rows are drawn from them, and seedStanding
// and the reward journey fill standings with the gold one.
constexpr int kGoldTierGrade3 = 670503001;
constexpr int kSilverTierGrade1 = 670601001;
// An hour in milliseconds, the unit of the server's clock. It is a double so that sums with the
// server times need no conversion.
constexpr double kHour = 3'600'000;

// The shared manager that the popups also read. What a test writes here must be in place before
// the popup opens.
MultiBattleInfoDataManager& standings() {
    return *MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager();
}

// Most journeys have a local Player that is also named player and hides this function. Inside them
// it has to be called as ::player().
GameDataManager& player() {
    return *GameDataManager::sharedGameDataManager();
}

// The answer is a pointer into the template manager. The tier table journey passes 0 to stand for
// a player without a tier.
const WarfareTemplate* tier(int id) {
    return TemplateManager::sharedTemplateManager()->findWarfareTemplate(id);
}

// Finds the popup of this type as its concrete class. The result can be null when no such popup is
// open, so the callers assert on it before they use it.
template <class Popup>
Popup* top(PopupType type) {
    return PopupManager::sharedPopupManager()->findPopupAs<Popup>(type);
}

using SiegeRecordsJourney = Journey;

TEST_F(SiegeRecordsJourney, TheWarningOfNoPlaysLeftTellsTheTimeAsItWasWhenItOpened) {
    const Player player = logIn();
    // Five hours and 60,000 ms make exactly "5h 1m".
    ResourceManager::getInstance()->setMultiPlayCountResetTime(::player().getServerCurTime() + 5 * kHour + 60'000);
    player.open(PopupType::SiegeStartWarning);
    EXPECT_TRUE(player.sees(kNoPlaysLeft));
    EXPECT_TRUE(player.reads("5h 1m"));
    saveScreenshot("siege-no-plays-left");
    // Two minutes on, a running countdown would read about 4h 59m. The unchanged "5h 1m" proves
    // that the text is made once, at opening.
    player.wait(120);
    EXPECT_TRUE(player.reads("5h 1m"));
    player.tap(kOk);
    player.waitUntil([&] { return !player.sees(PopupType::SiegeStartWarning); }, "the warning to close");

    // A reset time already an hour past must read as nothing left, not as a negative time.
    ResourceManager::getInstance()->setMultiPlayCountResetTime(::player().getServerCurTime() - kHour);
    player.open(PopupType::SiegeStartWarning);
    EXPECT_TRUE(player.sees("0s"));
}

TEST_F(SiegeRecordsJourney, TheRaidsSinceTheLastVisitAreShownOnceNewestFirst) {
    const Player player = logIn();
    const double now = ::player().getServerTime();
    // The oldest raid goes in first, so that the order seen later comes from the sorting and not
    // from the order of insertion. Its read time marks it as already seen, which keeps the NEW
    // badge off its row.
    standings().InsertMultiBattleLogData({.m_attackerName = "Sigurd",
                                          .m_attackerLevel = 12,
                                          .m_attackerWarfareId = kGoldTierGrade3,
                                          .m_time = now - 2 * kHour,
                                          .m_readTime = now - kHour,
                                          .m_pointChange = 0});
    // No tier has the id 1, so this raid gets no row. Its time lies between the other two: a gap
    // left where it belongs would part Bjorn from Sigurd.
    standings().InsertMultiBattleLogData(
        {.m_attackerName = "Unknown", .m_attackerWarfareId = 1, .m_time = now - 30 * 60'000, .m_pointChange = 9});
    standings().InsertMultiBattleLogData({.m_attackerName = "Bjorn",
                                          .m_attackerLevel = 20,
                                          .m_attackerWarfareId = kSilverTierGrade1,
                                          .m_time = now - 60'000,
                                          .m_pointChange = -14});
    // The inserts leave the list as oldest first. It has to be sorted before the popup opens and
    // lays out its rows.
    standings().sortingMultiBattleLogData();
    player.open(PopupType::SiegeDefenceLog);
    saveScreenshot("siege-defence-mini-log");

    // Bjorn lost points, so the player won; Sigurd took none, which counts as a defence lost.
    EXPECT_TRUE(player.reads("+14 pts"));
    // The rows show the player's side of the raid, so the raider's change is turned round: Bjorn's
    // -14 becomes +14, and Sigurd's 0 stays 0.
    EXPECT_TRUE(player.reads("0 pts"));
    EXPECT_EQ(player.count(kWon), 1);
    EXPECT_EQ(player.count(kLost), 1);
    EXPECT_FALSE(player.reads("Unknown"));
    EXPECT_EQ(player.count(kNewBadge), 1);  // Sigurd's raid has been seen.

    // Two rows stand at the top of the three-row list: the unknown tier left its gap at the bottom.
    const auto* log = top<PopupMultiBattleLogWindow>(PopupType::SiegeDefenceLog);
    ASSERT_TRUE(log);
    const float height = PopupMultiBattleLogWindow::kListSize.height;
    // The content is still measured for all three raids. With y growing upwards, this offset puts
    // the top of the three-row content at the top edge of the list.
    EXPECT_FLOAT_EQ(log->getScrollView()->getContentOffset().y, height - 3 * PopupMultiBattleLogWindow::kRowHeight);
    // The name must be on the screen, since front() of an empty result is undefined. The value is
    // the middle of the name's label, which is enough to compare two rows.
    const auto rowTop = [&](std::string_view name) {
        return sight::middleOf(*Target(std::string(name)).findAll().front()).y;
    };
    // The greater y is the higher row, so Bjorn, the newer raid, stands above Sigurd.
    EXPECT_GT(rowTop("Bjorn"), rowTop("Sigurd"));

    player.pressBack();
    player.waitUntil([&] { return !player.sees(PopupType::SiegeDefenceLog); }, "the log to close");
    // Closing the popup has emptied the log, which is why the same raids are not told a second
    // time.
    EXPECT_FALSE(standings().isMultiBattleLogData());
}

TEST_F(SiegeRecordsJourney, TheRaidAlarmSumsTheTrophiesAndLeadsOnToTheBattleLog) {
    const Player player = logIn();
    ::player().removeAllEnemyAttackAlram();
    ::player().addEnemyAttackAlram("Ragna", 1200, 3, 12, 2 * 86'400'000 + 5000);
    ::player().addEnemyAttackAlram("Ulf", 0, 0, -20, 3 * 3'600'000);
    // The last argument of each raid above is its age in milliseconds. Two days and five seconds
    // read "2d ago": the odd seconds are dropped.
    player.open(PopupType::AttackAlarm);
    saveScreenshot("siege-raid-alarm");
    EXPECT_TRUE(player.reads("+1,200"));
    EXPECT_TRUE(player.reads("+12"));
    EXPECT_TRUE(player.reads("2d ago"));
    EXPECT_TRUE(player.reads("3h ago"));
    // 12 won from Ragna and 20 lost to Ulf: 12 - 20 = -8.
    EXPECT_TRUE(player.sees("-8"));  // The total.

    // The log empties both battle logs as it opens, and comes after the alarm has gone.
    ::player().addDefenseLogData({.opponentName = "Ragna"});
    // The entry added just above makes the count of 0 below meaningful: without it the log would
    // have been empty before the popup opened.
    player.tap(kOpenLog);
    player.waitFor(PopupType::BattleLog);
    EXPECT_FALSE(player.sees(PopupType::AttackAlarm));
    EXPECT_EQ(::player().getDefenseLogCount(), 0);
    saveScreenshot("siege-battle-log");

    auto* log = top<PopupBattleLogWindow>(PopupType::BattleLog);
    ASSERT_TRUE(log);
    // The defence tab is the one chosen at opening, so the taps below really do change tabs.
    EXPECT_EQ(log->getTab(), PopupBattleLogWindow::Defence);
    // Held, a tab already shows the chosen tab's picture.
    int chosenLooks = 0;
    // The count is taken inside the callback, while the finger is still down. The two pictures are
    // the defence tab, which is still chosen, and the attack tab being held.
    player.hold(kAttackTab, 0.3f, [&] { chosenLooks = player.count(Picture{"cc_battlelog_tab_selected.png"}); });
    EXPECT_EQ(chosenLooks, 2);
    player.tap(kAttackTab);
    EXPECT_EQ(log->getTab(), PopupBattleLogWindow::Attack);
    // The tab and the table keep their own type, and both must change together. There are no cells
    // because the attack log was emptied at opening.
    EXPECT_EQ(log->getTable()->getType(), PopupBattleLogWindow::Attack);
    EXPECT_EQ(log->getTable()->numberOfCellsInTableView(), 0);

    // This player has no trained units, so the attack stops at a message. The battle log must stay
    // open beneath it.
    player.tap(kAttack);
    player.waitFor(PopupType::Message);
    EXPECT_TRUE(player.sees(kNoTrainedUnits));
    EXPECT_TRUE(player.sees(PopupType::BattleLog));
}

// Raids on the base arrive with the login and the raid alarm reads them as they came. The base's own arrival opens no
// alarm: its steps are the walk-in, the first visit, the menus, the level-up, the collection, the goals and what was
// reserved.
TEST_F(SiegeRecordsJourney, TheRaidsSinceTheLastLoginReachTheRaidAlarmAndTheBaseOpensNoneOfItsOwn) {
    constexpr int kOpenStage = 26;
    // Builds one entry of the siege history as the server stores it. The time is counted back from
    // the world's clock, the read date of 0 marks the raid as unread, and the points are the
    // change that the alarm will show.
    const auto raid = [](const server::World& world, const char* raider, double hoursAgo, int points) {
        return server::object({{"attacker_name", raider},
                               {"attacker_level", 20},
                               {"attacker_warfare_id", kSilverTierGrade1},
                               {"reg_date", world.now() - hoursAgo * kHour},
                               {"read_date", 0},
                               {"changed_warfarepoint", points}});
    };
    // The history is written into the server's account as part of the login, because the raids
    // reach the client with the login's answer.
    const Player player = logIn({.level = 20,
                                 .stage = kOpenStage,
                                 .things = {110101011},
                                 .more = [&](server::World& world, server::Account& account) {
                                     Json::Value& siege = server::siegeOf(account);
                                     siege["score"] = 1500;
                                     siege["history"].append(raid(world, "Sigurd", 2, 20));
                                     siege["history"].append(raid(world, "Bjorn", 1, -14));
                                 }});
    // The alarm keeps the order of the history: Sigurd, appended first, is at index 0 although his
    // raid is the older one. Nothing here sorts by time, unlike the defence log.
    ASSERT_EQ(::player().getEnemyAttackAlramCount(), 2);
    EXPECT_EQ(::player().getEnemyAttackAlram(0)->name, "Sigurd");

    GameManager::sharedGameManager()->setFirstMultiCommandCenter(false);
    player.goTo(SceneType::MultiCommandCenter);
    // The steps of the arrival follow one another and dialogues can hold them up. One look right
    // after entering could miss an alarm that opens late, so this looks five times, a second
    // apart, and clears the dialogues each time.
    for (int second = 0; second < 5; ++second) {
        player.wait(1);
        player.skipDialogues();
        EXPECT_FALSE(player.sees(PopupType::AttackAlarm));
    }

    player.open(PopupType::AttackAlarm);
    saveScreenshot("siege-raids-told");
    EXPECT_TRUE(player.sees("Sigurd"));
    EXPECT_TRUE(player.sees("Bjorn"));
    EXPECT_TRUE(player.reads("2h ago"));
    EXPECT_TRUE(player.reads("1h ago"));
    EXPECT_TRUE(player.sees("+20"));
    EXPECT_TRUE(player.sees("-14"));
    // 20 - 14 = 6, written with its sign.
    EXPECT_TRUE(player.sees("+6")) << "the total";
    // A copy of the account as it stands after the login. The mark above 0 shows that the server
    // noted up to when it has told the raids.
    server::Account account = server().account();
    EXPECT_GT(server::siegeOf(account)["history_told_until"].asDouble(), 0) << "the next login tells of none of these";
}

TEST_F(SiegeRecordsJourney, TheRaidAlarmWithoutRaidsShowsATotalOfNothing) {
    const Player player = logIn();
    ::player().removeAllEnemyAttackAlram();
    player.open(PopupType::AttackAlarm);
    // An empty list still has its total line, and a total of 0 carries no plus sign.
    EXPECT_TRUE(player.sees("0"));
    EXPECT_FALSE(player.reads("ago"));
}

TEST_F(SiegeRecordsJourney, TheRaidTableReusesItsCellsForTheRaidsInView) {
    const Player player = logIn();
    ::player().removeAllEnemyAttackAlram();
    ::player().addEnemyAttackAlram("Ragna", 1200, 3, 12, 2 * 86'400'000 + 3 * 3'600'000);
    ::player().addEnemyAttackAlram("Ulf", 0, 0, -7, 40 * 60'000);
    // The table is put straight into the scene, without its popup, so that its cells can be
    // examined alone. It needs the number of raids from initTable before it has rows to show.
    auto* table = SceneManager::sharedSceneManager()->getCurrentScene()->addChild(AttackAlramTableLayer::create(), 5);
    table->initTable(::player().getEnemyAttackAlramCount());
    player.settle();
    EXPECT_TRUE(player.sees("2d 3h ago"));
    EXPECT_TRUE(player.sees("40m ago"));
    // The digit atlas draws its minus for '/', the character before its first digit.
    std::vector<std::string> trophies;
    // Walks what is really drawn and keeps the texts of the digit labels. The cast skips every
    // other kind of node.
    table->forEachInDrawingOrder([&](engine::Node& node) {
        if (const auto* digits = dynamic_cast<const engine::CharMapLabel*>(&node))
            trophies.push_back(digits->getText());
    });
    // -7 is stored as "/7", and 12 has no plus sign here. The order of drawing is not part of the
    // promise, so the comparison ignores it.
    EXPECT_THAT(trophies, testing::UnorderedElementsAre("12", "/7"));
    EXPECT_EQ(table->getTableView()->getVisibleCells().size(), 2u);
    // Two raids have the indices 0 and 1. Index 2 is the first one past the end and must give null
    // rather than a cell.
    EXPECT_EQ(AttackAlramTableViewCell::create(2), nullptr);  // No such raid.
}

TEST_F(SiegeRecordsJourney, TheTierTableOpensOnThePlayersTierUnlessItsEndIsReached) {
    struct Case {
        // The offset is the x of the scrolled content: 0 is the start of the table, and a more
        // negative value lies further along it. -638 is the furthest it goes, so the tiers
        // 670302001 and 670101001 both end there, and so does the player without a tier.
        int tierId;
        float offset;
    };
    const Player player = logIn();
    // Without a tier the column is that of tier 0, past the table's end.
    for (const Case& c :
         {Case{670801001, 0}, Case{670503001, -408}, Case{670302001, -638}, Case{670101001, -638}, Case{0, -638}}) {
        SCOPED_TRACE(c.tierId);
        // The standing is set before the popup opens, since the table takes its starting column
        // from it.
        standings().setMyMultiBattleInfoData(MyMultiBattleInfoData{.m_tier = tier(c.tierId)});
        player.open(PopupType::WarfareTier);
        const auto* table = top<PopupWarfareTierWindow>(PopupType::WarfareTier);
        ASSERT_TRUE(table);
        EXPECT_FLOAT_EQ(table->getScrollView()->getContentOffset().x, c.offset);
        if (c.tierId == 670503001) saveScreenshot("siege-tier-table");
        player.tap(kClose);
        // The next round opens the same type of popup. Without this wait it could find the old
        // table and read the offset of the previous case.
        player.waitUntil([&] { return !player.sees(PopupType::WarfareTier); }, "the table to close");
    }
}

TEST_F(SiegeRecordsJourney, TheLastSeasonIsShownOnceWithASoundShareOfTheRanking) {
    // The share is the part of the ranking that stands above the player: (rank - 1) / total. Rank
    // 51 of 200 gives 50 / 200 = 25.0%, and rank 1 gives 0.0%. The result is held between 0 and
    // 100: rank 0 of 10 would be -10%, and rank 12 of 10 would be 110%.
    struct Case {
        int rank;
        int total;
        std::string share;
    };
    const Player player = logIn();
    // A season without ranked players has no share to show: it reads 0. A place past their number is among the last.
    for (const Case& c : {Case{51, 200, "Top 25.0%"}, Case{1, 200, "Top 0.0%"}, Case{3, 0, "Top 0.0%"},
                          Case{0, 10, "Top 0.0%"}, Case{12, 10, "Top 100.0%"}}) {
        SCOPED_TRACE(c.share + " of rank " + std::to_string(c.rank));
        // Each case has to set the season anew, because opening the popup uses it up.
        standings().setMyLastSeasonInfo(
            {.m_warfarePoint = 1234, .m_total = c.total, .m_rank = c.rank, .m_tier = tier(kGoldTierGrade3)});
        ASSERT_TRUE(standings().IsAbleLastSeasonReward());
        player.open(PopupType::WarfareReward);
        // The flag falls as the popup opens, not when it is closed, so a season is told once even
        // if the popup is never confirmed.
        EXPECT_FALSE(standings().IsAbleLastSeasonReward());
        EXPECT_TRUE(player.sees(c.share));
        EXPECT_TRUE(player.sees("1,234"));
        // The reward is the same in every case although the rank changes, since the tier stays the
        // same.
        EXPECT_TRUE(player.sees("+475"));
        EXPECT_TRUE(player.sees(kMailed));
        if (c.rank == 51) saveScreenshot("siege-last-season");
        player.tap(kOk);
        player.waitUntil([&] { return !player.sees(PopupType::WarfareReward); }, "the reward to close");
    }
}

/// A player of gold tier with no points yet, who attacked once and was attacked once.
void seedStanding(const std::string& myUuid) {
    // One defence won of two gives the 50.0% that the record shows. With 0 points and rank 0 the
    // place has to read as a dash.
    standings().setMyMultiBattleInfoData(MyMultiBattleInfoData{.m_warfarePoint = 0,
                                                               .m_total = 40,
                                                               .m_rank = 0,
                                                               .m_attackWinCount = 0,
                                                               .m_attackCount = 0,
                                                               .m_defenseWinCount = 1,
                                                               .m_defenseCount = 2,
                                                               .m_tier = tier(kGoldTierGrade3)});
    // Both sieges are dated back from the server's time, the raid by one hour and the player's own
    // attack by two.
    const double now = ::player().getServerTime();
    // The player's uuid decides the side of each row: defender in the first, attacker in the
    // second. The change belongs to the attacker, so the first row reads +14 for the player and
    // the second -9. The empty replay key makes the row without a replay. Doubled braces are fmt's
    // way of writing a single one, and the arguments fill the places strictly in order.
    standings().responseMultiBattleInfo(UtilJson::str2json(fmt::format(R"({{"log_list": [
        {{"attacker_uuid": "raider", "attacker_name": "Bjorn", "attacker_level": 20, "attacker_warfare_id": {},
          "defender_uuid": "{}", "defender_name": "Astrid", "reg_date": {}, "replay_key": "raider-1",
          "changed_warfarepoint": -14, "changed_honorpoint": 0}},
        {{"attacker_uuid": "{}", "attacker_name": "Astrid", "defender_uuid": "stone", "defender_name": "Halla",
          "defender_level": 5, "defender_warfare_id": {}, "reg_date": {}, "replay_key": "",
          "changed_warfarepoint": -9}}
    ]}})",
                                                                       kSilverTierGrade1, myUuid, now - kHour, myUuid,
                                                                       kGoldTierGrade3, now - 2 * kHour)));
}

GameManager& game() {
    return *GameManager::sharedGameManager();
}

class SiegeRecordsInfoJourney : public Journey {
protected:
    SiegeRecordsInfoJourney() {
        // The menu for another player, which these rows open, comes with the friends.
    }
};

TEST_F(SiegeRecordsInfoJourney, TheRecordShowsTheStandingAndEachSiegeWithItsReplay) {
    const Player player = logIn();
    seedStanding(NetworkManager::sharedNetworkManager()->getUUID());
    // The badge starts at 2 so that the 0 at the end proves that the visit cleared it.
    NewObjectManager::sharedInstance()->UpdateBadgeInfo(BadgeSlot::Siege, 2);
    // The answer must be arranged before the popup opens, because the opening itself sends this
    // request.
    server().answerWith(Command::WarfareResetHistoryBadge, "{}");
    player.open(PopupType::SiegeInfo);
    player.settle();
    EXPECT_EQ(server().requests(Command::WarfareResetHistoryBadge).size(), 1u);
    saveScreenshot("siege-info-record");

    // The help beside the tier tells what the tier asks for, until it is touched again.
    const TextId tierHelp = tier(kGoldTierGrade3)->text_01;
    EXPECT_FALSE(player.sees(tierHelp));
    player.tap(kTierHelp);
    EXPECT_TRUE(player.sees(tierHelp));
    saveScreenshot("siege-info-tier-help");
    player.tap(kTierHelp);
    EXPECT_FALSE(player.sees(tierHelp));

    EXPECT_TRUE(player.sees("- place"));  // No points yet: no rank, and a share of nothing.
    EXPECT_TRUE(player.sees("(0.0%)"));
    EXPECT_TRUE(player.sees("50.0%"));  // One defence of two won.
    EXPECT_TRUE(player.sees("+14 pts"));
    EXPECT_TRUE(player.sees("-9 pts"));
    // The target is the caption's label, and the button is its parent. The cast gives null if that
    // parent is no button. The caption must be on the screen, since front() needs at least one
    // match.
    const auto replayButton = [&](TextId caption) {
        return dynamic_cast<kit::Button*>(Target(caption).findAll().front()->getParent());
    };
    ASSERT_TRUE(replayButton(kNoReplay));
    // Halla's row came with an empty replay key, so its button is dead from the start.
    EXPECT_FALSE(replayButton(kNoReplay)->isEnabled());

    // A replay that the server no longer has leaves the popup, and its button can be pressed again.
    server().answerWith(Command::WarfareReplayData, "{}");
    player.tap(kReplay);
    player.waitFor(PopupType::Message);
    const std::vector<Json::Value> asked = server().requests(Command::WarfareReplayData);
    ASSERT_EQ(asked.size(), 1u);
    // The key belongs to the raid by Bjorn, the one row with a replay.
    EXPECT_EQ(asked[0]["data"]["replay_key"], "raider-1");
    EXPECT_TRUE(player.sees(kReplayUnavailable));
    EXPECT_TRUE(replayButton(kReplay)->isEnabled());
    // Giving the pressed button back must not wake the button of the row that never had a replay.
    EXPECT_FALSE(replayButton(kNoReplay)->isEnabled());
    player.tap(kOk);

    player.tap(kClose);
    player.waitUntil([&] { return !player.sees(PopupType::SiegeInfo); }, "the popup to close");
    EXPECT_EQ(NewObjectManager::sharedInstance()->GetBadgeInfo(BadgeSlot::Siege), 0);
}

TEST_F(SiegeRecordsInfoJourney, WithoutSiegesTheRecordExplainsThem) {
    const Player player = logIn();
    // The tier is set but the list of sieges is emptied, so the popup has a standing to draw and
    // no rows.
    standings().setMyMultiBattleInfoData(MyMultiBattleInfoData{.m_tier = tier(kGoldTierGrade3)});
    standings().removeMultiBattleInfoDatas();
    server().answerWith(Command::WarfareResetHistoryBadge, "{}");
    player.open(PopupType::SiegeInfo);
    EXPECT_TRUE(player.sees(kNoHistory));
    EXPECT_FALSE(player.sees(kReplay));
}

TEST_F(SiegeRecordsInfoJourney, TheRankingsComeWithOneRequestAndSwitchWithoutAnother) {
    const Player player = logIn();
    // The own uuid goes into the fourth row of the ranking below. That is how the popup can tell
    // the player's row from the others.
    const std::string me = NetworkManager::sharedNetworkManager()->getUUID();
    seedStanding(me);
    standings().setMyScore(1500);
    server().answerWith(Command::WarfareResetHistoryBadge, "{}");
    player.open(PopupType::SiegeInfo);

    // One answer carries both lists, all players and friends, which is what lets the popup switch
    // between them without asking again.
    server().answerWith(Command::WarfareGetRankInfo, fmt::format(R"({{
        "myinfo": {{"score": 1500, "rank": 4}},
        "list": [{{"uuid": "a", "name": "Eirik", "level": 30, "score": 1990, "rank": 1}},
                 {{"uuid": "b", "name": "Freya", "level": 28, "score": 1900, "rank": 2}},
                 {{"uuid": "c", "name": "Gorm", "level": 25, "score": 1700, "rank": 3}},
                 {{"uuid": "{}", "name": "Astrid", "level": 1, "score": 1500, "rank": 4}}],
        "friends_info": [{{"uuid": "b", "name": "Freya", "level": 28, "score": 1900, "rank": 2}}]
    }})",
                                                                 me));
    player.tap(kRankingTab);
    player.settle();
    const std::vector<Json::Value> asked = server().requests(Command::WarfareGetRankInfo);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["data"]["list_type"], "ALL");
    saveScreenshot("siege-info-rankings");
    // The first three places are shown by a medal picture. The fourth, the player's own, is shown
    // as the number 4.
    for (int medal = 1; medal <= 3; ++medal) {
        EXPECT_TRUE(player.sees(Picture{fmt::format("common_list_rank_{}.png", medal)})) << medal;
    }
    EXPECT_TRUE(player.sees("4"));
    EXPECT_TRUE(player.sees("Gorm"));
    // Four rows are listed and the player's own has no menu: 4 - 1 = 3.
    EXPECT_EQ(player.count(Picture{"common_pc_moremenu.png"}), 3);  // Not on the player's own row.

    player.tap(kFriends);
    EXPECT_FALSE(player.sees("Gorm"));
    EXPECT_TRUE(player.sees("Freya"));
    // Still the one request from the first tap on the tab. The friends came with it.
    EXPECT_EQ(server().requests(Command::WarfareGetRankInfo).size(), 1u);
    const auto* info = top<PopupMultiBattleInfoWindow>(PopupType::SiegeInfo);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->getRankingType(), PopupMultiBattleInfoWindow::RankingType::Friends);
}

// The record stays in sight while the rankings are asked for, and after a refusal: its rows are still the sieges.
TEST_F(SiegeRecordsInfoJourney, ARowOfTheRecordNamesItsOpponentAfterTheRankingsAreRefused) {
    const Player player = logIn();
    seedStanding(NetworkManager::sharedNetworkManager()->getUUID());
    server().answerWith(Command::WarfareResetHistoryBadge, "{}");
    player.open(PopupType::SiegeInfo);
    // This answer has no "myinfo" part, and the seeded standing has no points. The player's own
    // line must then show a dash and not a 0.
    server().answerWith(Command::WarfareGetRankInfo, R"({
        "list": [{"uuid": "a", "name": "Eirik", "level": 30, "score": 1990, "rank": 1}], "friends_info": []
    })");
    player.tap(kRankingTab);
    player.settle();
    ASSERT_TRUE(player.sees("Eirik"));
    EXPECT_TRUE(player.sees("-"));  // The player's own line: no points, and so no place.
    EXPECT_FALSE(player.sees("0"));
    player.tap(kMyInfoTab);
    ASSERT_TRUE(player.sees("Bjorn"));

    // Going back to the rankings asks the server again, and this time it refuses.
    server().arrange(Command::WarfareGetRankInfo, {.error = server::Error::NotAllowed});
    player.tap(kRankingTab);
    player.settle();
    // The number of messages after a refusal is not fixed here, so each is confirmed until none is
    // left. An open one would cover the rows tapped below.
    while (player.sees(PopupType::Message)) {
        player.tap(kOk);
        player.settle();
    }
    ASSERT_TRUE(player.sees("Bjorn"));
    player.tap(std::string("Bjorn"));
    player.settle();
    // The raider's uuid comes from the siege's row. Had the rows been taken for those of the
    // earlier ranking, the tap could have named Eirik, whose uuid is "a".
    EXPECT_EQ(OtherUserCommunityManager::sharedOtherUserCommunityManager()->getTargetUUID(), "raider");
    EXPECT_TRUE(OtherUserCommunityManager::sharedOtherUserCommunityManager()->isEnablePopup());
    // Another row, while the menu is open, closes it.
    player.tap(std::string("Halla"));
    player.settle();
    EXPECT_FALSE(OtherUserCommunityManager::sharedOtherUserCommunityManager()->isEnablePopup());
}

// Without a standing of the player's own, the rankings show their frame alone until the player picks a list.
TEST_F(SiegeRecordsInfoJourney, WithoutAStandingTheRankingsWaitForAListToBePicked) {
    const Player player = logIn();
    // No standing at all, unlike the journeys above, where it exists and merely has no points.
    standings().resetMyMultiBattleInfoData();
    server().answerWith(Command::WarfareResetHistoryBadge, "{}");
    player.open(PopupType::SiegeInfo);
    server().answerWith(Command::WarfareGetRankInfo, R"({
        "list": [{"uuid": "a", "name": "Eirik", "level": 30, "score": 1990, "rank": 1}],
        "friends_info": [{"uuid": "b", "name": "Freya", "level": 28, "score": 1900, "rank": 2}]
    })");
    player.tap(kRankingTab);
    player.settle();
    // The answer has arrived and holds both lists, yet no row is drawn and the player's own rank
    // line is missing too.
    EXPECT_FALSE(player.sees("Eirik"));
    EXPECT_FALSE(player.sees(kMyRank));
    // Picking a list draws it from the answer already received.
    player.tap(kFriends);
    EXPECT_TRUE(player.sees("Freya"));
}

// The lobby greets a returning player with the season that ended meanwhile, then with the raids on the base.
TEST_F(SiegeRecordsJourney, AfterASeasonTheLobbyTellsItsRewardAndThenTheRaids) {
    const std::vector<int> team{110102011, 110103012, 110104011, 110105013, 110106011, 110107011};
    const Player player =
        logIn({.level = 8, .stage = 8, .things = team, .more = [](server::World& world, server::Account& account) {
                   Json::Value& siege = server::siegeOf(account);
                   siege["score"] = 1500;
                   // The tally is put one week before the start of the current one, so the login
                   // finds a finished season to settle. The score of 1500 is what that season is
                   // settled with.
                   siege["season_tally"] = server::startOfTally(world.now()) - server::kWeek;
                   siege["history"].append(server::object({{"attacker_name", "Bjorn"},
                                                           {"attacker_level", 20},
                                                           {"attacker_warfare_id", kSilverTierGrade1},
                                                           {"reg_date", world.now() - kHour},
                                                           {"read_date", 0},
                                                           {"changed_warfarepoint", -14}}));
               }});
    AdventureDataManager::sharedAdventureDataManager()->setFirstEnterScene(false);
    // The reward is already known after the login, before the lobby is entered. The lobby has only
    // to show it.
    EXPECT_TRUE(standings().IsAbleLastSeasonReward());
    player.goTo(SceneType::MainLobbyVillage);
    player.waitUntil(
        [&] {
            // A dialogue can stand in front of the popup at any moment of the wait, so it is
            // skipped on every check and not once beforehand.
            player.skipDialogues();
            return player.sees(PopupType::WarfareReward);
        },
        "the season's reward", 60);
    EXPECT_TRUE(player.sees("1,500"));
    // Rank 1 of 1: (1 - 1) / 1 = 0.
    EXPECT_TRUE(player.sees("Top 0.0%"));  // The only ranked player.
    // The reward itself travels by mail, and exactly one letter may be there. The popup merely
    // tells of it.
    const Json::Value mail = server().account().sections["mail"];
    ASSERT_EQ(mail.size(), 1u);
    EXPECT_EQ(mail[0]["template_id"], 160609001);
    // The raids come after the reward, so it has to be confirmed first.
    player.tap(kOk);

    player.waitUntil(
        [&] {
            player.skipDialogues();
            return player.sees(PopupType::SiegeDefenceLog);
        },
        "the raids", 60);
    EXPECT_TRUE(player.sees("Bjorn"));
    // Bjorn's change was -14, so the defence counts as won.
    EXPECT_TRUE(player.sees(kWon));
    player.tap(kOk);
    player.waitUntil([&] { return !player.sees(PopupType::SiegeDefenceLog); }, "the raids to close");
    EXPECT_FALSE(standings().isMultiBattleLogData());
}

// A siege given up at once: back at home the record lists it, and its replay ends as the siege did.
TEST_F(SiegeRecordsInfoJourney, ASiegeIsListedAndItsReplayEndsAsItDid) {
    const Player player = logIn({.level = 20});
    GameDataManager::sharedGameDataManager()->setPrologue(false);
    const ItemDataUnitPtr warrior = ItemDataManager::sharedItemDataManager()->getSelectedUnitItemData(1);
    // The attack deck needs a unit before the siege can start. It is built from the item the
    // player has selected and that item's character template.
    DeckManager::sharedDeckManager()->AddOrderDeck(
        DeckType::SiegeAttack,
        UnitDeckData::of(warrior->m_uniqueId,
                         *TemplateManager::sharedTemplateManager()->findCharacterTemplate(warrior->m_templateId)));
    server().addAccount({.name = "Bjorn", .level = 5});
    std::string bjorn;
    // The server gives the new account its uuid, so it is read back from the world by name.
    server().service().edit([&](server::World& world) { bjorn = world.findAccountByName("Bjorn")->uuid; });
    // The opponent has to be named on both sides: here in the server's account, and below in the
    // client's enemy info. Both use the same uuid.
    server().edit([&](server::World&, server::Account& account) {
        server::siegeOf(account)["opponent"] = bjorn;
        server::siegeOf(account)["score"] = 400;
    });
    Json::Value defender = UtilJson::str2json(R"({"name": "Bjorn", "level": 5,
            "defense_unit_data": [{"tower_id": 131202001, "level": 1}, {"tower_id": 131201001, "level": 1}]})");
    // The uuid is known at run time, so it is added after the fixed part of the defender has been
    // parsed.
    defender["uuid"] = bjorn;
    MultiGameManager::sharedInstance()->setEnemyInfo(defender);
    // The server is told of the start before the battle scene opens, and settling lets its answer
    // arrive first.
    NetworkManager::sharedNetworkManager()->requestWarfareStart();
    player.settle();
    const int stageId = TemplateManager::sharedTemplateManager()->globals().m_multiRewardValue;
    game().startMultiGame(TemplateManager::sharedTemplateManager()->findStageTemplate(stageId));
    player.waitFor(SceneType::Game);
    player.waitUntil([] { return game().isPlaying(); }, "play");
    // A second of play puts the surrender some updates after the start, so that the comparison at
    // the end has a real length to check.
    player.wait(1);
    // The surrender is entered among the inputs that the replay plays back, and GiveUpGame then
    // ends the battle. Without that entry the replay would have nothing to end it at the same
    // update.
    SceneGame::current()->addInputEventData(InputEventType::GiveUp);
    game().GiveUpGame();
    player.waitUntil([&] { return !server().requests(Command::WarfareResult).empty(); }, "the result");
    player.settle();
    const auto& inputs = ReplayManager::sharedInstance()->getPlayData().m_replay.m_events;
    ASSERT_FALSE(inputs.empty());
    ASSERT_EQ(inputs.back().m_type, InputEventType::GiveUp);
    // Kept as a plain number, because inputs refers into the play data that is emptied before the
    // replay is started.
    const int givenUpAt = static_cast<int>(inputs.back().m_updateCount);

    player.goTo(kBlankScene);
    // The siege was played after the login, so the player's info is asked for again to bring it
    // into the record.
    NetworkManager::sharedNetworkManager()->requestWarfareGetMyInfo();
    player.settle();
    player.open(PopupType::SiegeInfo);
    EXPECT_TRUE(player.sees("Bjorn"));
    // A siege given up counts as lost.
    EXPECT_TRUE(player.sees(kLost));
    player.tap(kTierTable);
    player.waitFor(PopupType::WarfareTier);
    player.tap(kClose);
    player.waitUntil([&] { return !player.sees(PopupType::WarfareTier); }, "the tier table to close");

    player.tap(kRankingTab);
    player.settle();
    // The count covers the whole journey up to here: the tier table, opened and closed before,
    // asked for no ranking.
    EXPECT_EQ(server().requests(Command::WarfareGetRankInfo).size(), 1u);
    EXPECT_TRUE(player.sees("Astrid"));
    player.tap(TextId{63208});
    // The rows of the record have to be back before the replay button can be tapped.
    player.waitFor(kReplay);

    // The recording of the battle just played is thrown away, so what is replayed has to come from
    // the server's answer.
    ReplayManager::sharedInstance()->setPlayData({});
    player.tap(kReplay);
    player.waitFor(SceneType::Game, 30);
    EXPECT_EQ(server().requests(Command::WarfareReplayData).size(), 1u);
    EXPECT_TRUE(MultiGameManager::sharedInstance()->isReplayMode());
    player.waitUntil([] { return game().getGameState() == GameState::GameOver; }, "the replay's end", 60);
    // The replay must end with the same outcome as the siege, a defeat.
    EXPECT_FALSE(game().isWin());
    // The end may be noticed one update earlier or later than the recorded surrender. A larger
    // difference means that the replay ran differently from the battle.
    EXPECT_NEAR(game().getUpdateCounts(), givenUpAt, 1);
}

}  // namespace
