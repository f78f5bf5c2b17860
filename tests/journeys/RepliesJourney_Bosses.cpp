// Replies of the boss modes that come without what their screen needs: the screen that waited is let go, the player
// is told, and the way on is the one that a refusal leaves.
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "battle/hud/GameUILayer.h"
#include "battle/results/GameUIResultLayer.h"
#include "battle/session/GameManager.h"
#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "data/stage/ContinueBattleManager.h"
#include "data/stage/StageManager.h"
#include "foundation/UtilGame.h"
#include "modes/bosses/PopupBossModeLinkWindow.h"
#include "net/NetworkManager.h"
#include "support/Journey.h"
#include "support/Refusals.h"
#include "templates/GlobalTemplate.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"

namespace {

using refusals::networkInUse;
using refusals::unknownFailure;

constexpr TextId kOk{610};
constexpr TextId kNext{571};
constexpr TextId kLater{8903};
const Picture kBossButton{"b_menu_boss_normal.png"};
const Picture kAttack{"ui_nonpack/b_battlestart_normal.png"};

NewObjectManager& marks() {
    return *NewObjectManager::sharedInstance();
}

PopupBossModeLinkWindow* hub() {
    return PopupManager::sharedPopupManager()->findPopupAs<PopupBossModeLinkWindow>(PopupType::BossModeLink);
}

/// A reply of error 0 whose "data" is this.
struct Spoilt {
    const char* name;
    std::string data;
};

void PrintTo(const Spoilt& spoilt, std::ostream* out) {
    *out << spoilt.name;
}

// The three parts of a hub reply as the server sends them.
constexpr std::string_view kChapter = R"("bigboss": {"count": 2, "template_id": 0, "user_name": "Ann"})";
constexpr std::string_view kDay = R"("dayboss": {"current_week": 3, "next_day_time": 0, "day_boss_list": []})";
constexpr std::string_view kWorld = R"("worldboss": {"play_count": 1, "rank": 4, "total_user_count": 10, "score": 77})";

/// The data of a hub reply made of these parts.
std::string hubOf(std::initializer_list<std::string_view> parts) {
    return fmt::format("{{{}}}", fmt::join(parts, ", "));
}

class RepliesJourneyBossHub : public Journey, public testing::WithParamInterface<Spoilt> {};

INSTANTIATE_TEST_SUITE_P(
    Hub, RepliesJourneyBossHub,
    testing::Values(
        Spoilt{"NoData", "null"}, Spoilt{"NoDayBoss", hubOf({kChapter, kWorld})},
        Spoilt{"DayBossAsText", hubOf({kChapter, R"("dayboss": "monday")", kWorld})},
        Spoilt{"DayBossAsArray", hubOf({kChapter, R"("dayboss": [])", kWorld})},
        Spoilt{"NoWeekDay", hubOf({kChapter, R"("dayboss": {"next_day_time": 0, "day_boss_list": []})", kWorld})},
        Spoilt{"WeekDayZero",
               hubOf({kChapter, R"("dayboss": {"current_week": 0, "next_day_time": 0, "day_boss_list": []})", kWorld})},
        Spoilt{"NoNextDay", hubOf({kChapter, R"("dayboss": {"current_week": 3, "day_boss_list": []})", kWorld})},
        Spoilt{"ListAsNumber",
               hubOf({kChapter, R"("dayboss": {"current_week": 3, "next_day_time": 0, "day_boss_list": 5})", kWorld})},
        Spoilt{"NoChapterBoss", hubOf({kDay, kWorld})},
        Spoilt{"ChapterBossAsNumber", hubOf({R"("bigboss": -1)", kDay, kWorld})},
        Spoilt{"ChapterBossAsText", hubOf({R"("bigboss": "found")", kDay, kWorld})},
        Spoilt{"ChapterBossWithoutItsFinder", hubOf({R"("bigboss": {"count": 2, "template_id": 0})", kDay, kWorld})},
        Spoilt{"ChapterBossWithItsTemplateAsAnObject",
               hubOf({R"("bigboss": {"count": 2, "template_id": {}, "user_name": "Ann"})", kDay, kWorld})},
        Spoilt{"ChapterBossesBelowZero",
               hubOf({R"("bigboss": {"count": -1, "template_id": 0, "user_name": "Ann"})", kDay, kWorld})},
        Spoilt{"NoWorldBoss", hubOf({kChapter, kDay})},
        Spoilt{"WorldBossAsNull", hubOf({kChapter, kDay, R"("worldboss": null)"})},
        Spoilt{"WorldBossAsNumber", hubOf({kChapter, kDay, R"("worldboss": 7)"})},
        Spoilt{"WorldBossWithoutItsScore",
               hubOf({kChapter, kDay, R"("worldboss": {"play_count": 1, "rank": 4, "total_user_count": 10})"})},
        Spoilt{"WorldBossWithItsRankAsText",
               hubOf({kChapter, kDay,
                      R"("worldboss": {"play_count": 1, "rank": "first", "total_user_count": 10, "score": 77})"})},
        Spoilt{"WorldBossPlaysBelowZero",
               hubOf({kChapter, kDay,
                      R"("worldboss": {"play_count": -1, "rank": 4, "total_user_count": 10, "score": 77})"})}),
    [](const testing::TestParamInfo<Spoilt>& info) { return std::string(info.param.name); });

// Built from such a reply a tile would stand for what the server never said: a week day 0 that has neither picture
// nor name, a boss never found, plays and a standing of zeros, and the badges rewritten from them. The hub closes
// instead, as it does on an error, the badges stay, and the hub opens again from the map.
TEST_P(RepliesJourneyBossHub, AHubReplyShortOfAPartClosesTheHubWithABoxAndTheHubOpensAgain) {
    const Player player = logIn({.stage = 40, .scene = SceneType::WorldMap});
    player.passAnnouncements();
    marks().UpdateBadgeInfo(BadgeSlot::ChapterBoss, 6);
    marks().UpdateBadgeInfo(BadgeSlot::WorldBoss, 3);
    server().answerWith(Command::BossLinkInfo, GetParam().data);
    player.tap(kBossButton);
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::BossModeLink));
    EXPECT_TRUE(player.reads(unknownFailure())) << player.describeScreen();
    EXPECT_FALSE(networkInUse());
    EXPECT_EQ(marks().GetBadgeInfo(BadgeSlot::ChapterBoss), 6);
    EXPECT_EQ(marks().GetBadgeInfo(BadgeSlot::WorldBoss), 3);

    player.tap(kOk);
    player.tap(kBossButton);
    player.waitFor(PopupType::BossModeLink);
    player.waitUntil([] { return hub()->getSettledTileCount() == PopupBossModeLinkWindow::kTileCount; }, "the tiles");
    EXPECT_EQ(server().requests(Command::BossLinkInfo).size(), 2U);
}

// A reply with all three parts builds the hub from them, and their badges from its counts.
TEST_F(RepliesJourneyBossHub, AHubReplyWithEveryPartBuildsTheHubAndItsBadges) {
    const Player player = logIn({.stage = 40, .scene = SceneType::WorldMap});
    player.passAnnouncements();
    server().answerWith(Command::BossLinkInfo, hubOf({kChapter, kDay, kWorld}));
    player.tap(kBossButton);
    player.waitFor(PopupType::BossModeLink);
    player.waitUntil([] { return hub()->getSettledTileCount() == PopupBossModeLinkWindow::kTileCount; }, "the tiles");
    EXPECT_TRUE(player.sees(Picture{"ui_nonpack/bossselect_dayboss_bg_03.png"}));
    EXPECT_FALSE(player.reads(unknownFailure()));
    EXPECT_EQ(marks().GetBadgeInfo(BadgeSlot::ChapterBoss), 2);
    const int playsPerDay = TemplateManager::sharedTemplateManager()->globals().m_worldBossPlayCount;
    EXPECT_EQ(marks().GetBadgeInfo(BadgeSlot::WorldBoss), playsPerDay - 1);
}

/// How a request of the attack on an uncovered chapter boss ends, short of its fight.
struct AttackEnd {
    const char* name;
    std::function<void(Backstage&)> arrange;
};

void PrintTo(const AttackEnd& end, std::ostream* out) {
    *out << end.name;
}

class RepliesJourneyBossAppearance : public Journey, public testing::WithParamInterface<AttackEnd> {
protected:
    static GameManager& game() { return *GameManager::sharedGameManager(); }

    /// Wins stage 7 with a chapter boss to uncover, and leaves the result for the boss's panel.
    Player uncoverBoss() {
        constexpr int kStage = 7;
        const Player player = logIn({.stage = kStage, .more = [](server::World&, server::Account& account) {
                                         account.sections["encounter"] = 1;
                                     }});
        GameDataManager::sharedGameDataManager()->setPrologue(false);
        StageManager::getInstance()->initStage(
            TemplateManager::sharedTemplateManager()->findStageTemplateByStage(kStage));
        ContinueBattleManager::sharedContinueBattleManager()->setPlayContinueBattle(false);
        NetworkManager::sharedNetworkManager()->requestSinglePlayStart(kStage, false);
        player.waitFor(SceneType::Game);
        player.waitUntil([] { return game().isPlaying(); }, "play");
        game().gameOver(true);
        player.settle();
        player.skipDialogues();
        player.waitFor(Picture{"result_user_xp_bg.png"});
        player.tap(player.reach(Picture{"result_user_xp_bg.png"}));
        player.tap(player.reach(Picture{"result_user_xp_bg.png"}));
        player.waitUntil(
            [] {
                const GameUIResultLayer* result = UtilGame::getGameUILayer()->getResultLayer();
                return result && result->acceptsTaps();
            },
            "the result's buttons");
        player.wait(0.2f);
        player.tap(kNext);
        player.waitFor(kLater, 10);
        return player;
    }
};

INSTANTIATE_TEST_SUITE_P(
    Attack, RepliesJourneyBossAppearance,
    testing::Values(
        AttackEnd{"NoData", [](Backstage& s) { s.answerWith(Command::BigBossStart, "null"); }},
        AttackEnd{"NoHealth", [](Backstage& s) { s.answerWith(Command::BigBossStart, R"({"max_hp": 900})"); }},
        AttackEnd{"HealthAsText",
                  [](Backstage& s) { s.answerWith(Command::BigBossStart, R"({"cur_hp": "most", "max_hp": 900})"); }},
        AttackEnd{"Refused", [](Backstage& s) { s.arrange(Command::BigBossStart, {.error = server::Error{9}}); }}),
    [](const testing::TestParamInfo<AttackEnd>& info) { return std::string(info.param.name); });

// The attack button waits for its reply disabled; however the reply ends short of the fight, the player is told and
// the button takes the next attack, which begins the fight.
TEST_P(RepliesJourneyBossAppearance, AnAttackThatEndsShortOfItsFightCanBeTriedAgain) {
    const Player player = uncoverBoss();
    GetParam().arrange(server());
    player.tap(kAttack);
    player.waitUntil([&] { return !player.popups().empty(); }, "the box");
    EXPECT_FALSE(networkInUse());
    EXPECT_FALSE(StageManager::getInstance()->isStageTypeBigBoss() && game().isPlaying());
    player.tap(kOk);
    player.settle();
    EXPECT_TRUE(player.popups().empty());

    player.tap(kAttack);
    player.waitUntil([] { return StageManager::getInstance()->isStageTypeBigBoss() && game().isPlaying(); },
                     "the boss's fight");
    EXPECT_EQ(server().requests(Command::BigBossStart).size(), 2U);
}

}  // namespace
