// Replies whose data is there, but one of its members is of another kind, below zero, or a text that is none of its
// values: the level and VIP standing of the game data, a notification option, the deletion's key, the platform links of
// the enter-game reply, a link's result and the outcome of a battle. Each is read as missing, never as what the server
// did not say.
#include <fmt/format.h>

#include "battle/hud/GameUILayer.h"
#include "data/shop/VipDataManager.h"
#include "foundation/UtilGame.h"
#include "net/NetworkPopupManager.h"
#include "net/platform/PlatformManager.h"
#include "support/BattleStarts.h"
#include "support/CommandsJourney.h"
#include "support/Refusals.h"
#include "ui/PopupManager.h"
#include "ui/boxes/MessageBox.h"

namespace {

PlatformManager& platforms() {
    return *PlatformManager::getInstance();
}

VipDataManager& vip() {
    return *VipDataManager::sharedVipDataManager();
}

class AccountMembersJourney : public CommandsJourney {
protected:
    void enterGame(const std::string& links) {
        exchange(Command::EnterGameInfo, fmt::format(R"({{"platform_info": {}}})", links),
                 [] { network().requestEnterGameInfo("GP", "gp-1"); });
    }
};

/// A game data of Astrid's with the given members, and the wallet, progress and inventories' sizes that every game data
/// carries.
std::string gameData(std::string_view members) {
    return fmt::format(R"({{"name": "Astrid", "exp": 0, "gold": 2000, "diamond": 100, "heart": 30, "heart_stime": 0,
        "stage": 5, "cur_stage": 5, "inven_size": 60, "inven_unlock_count": 0, "inven_unit_size": 60,
        "inven_unit_unlock_count": 0, {}}})",
                       members);
}

/// What takes a number's place; none of them is a level or a count.
constexpr const char* kNoCounts[] = {R"("two")", "{}", "[]", "true", "-1"};

// The game data that a login brings holds the VIP level and counter: one of another kind or below zero keeps the one
// held, where read as 0 it would take the player's VIP level away.
TEST_F(AccountMembersJourney, AVipStandingOfAnotherKindKeepsTheOneHeld) {
    for (const char* other : kNoCounts) {
        SCOPED_TRACE(other);
        exchange(Command::GetData, gameData(R"("level": 1, "vip_level": 2, "vip_counter": 600)"),
                 [] { network().requestGameData("Astrid"); });
        ASSERT_EQ(vip().getVipLevel(), 2);

        exchange(Command::GetData, gameData(fmt::format(R"("level": 1, "vip_level": {0}, "vip_counter": {0})", other)),
                 [] { network().requestGameData("Astrid"); });
        EXPECT_EQ(vip().getVipLevel(), 2);
        EXPECT_EQ(vip().getDiamondBuyCount(), 600);
    }
    exchange(Command::GetData, gameData(R"("level": 1, "vip_level": 3, "vip_counter": 1200)"),
             [] { network().requestGameData("Astrid"); });
    EXPECT_EQ(vip().getVipLevel(), 3);
    EXPECT_EQ(vip().getDiamondBuyCount(), 1200);
}

// A game data whose level is below one is no game data: the level held stays, rather than a lobby of level 0.
TEST_F(AccountMembersJourney, AGameDataOfALevelBelowOneIsRefused) {
    const int level = model().getLevel();
    ASSERT_GE(level, 1);
    for (const char* other : {"0", "-1"}) {
        SCOPED_TRACE(other);
        exchange(Command::GetData, gameData(fmt::format(R"("level": {})", other)),
                 [] { network().requestGameData("Astrid"); });
        dismissBoxes();
        EXPECT_EQ(model().getLevel(), level);
    }
}

// A notification option that is none of the three, or a change dated below zero, is refused: the option held stays,
// in the player's data too.
TEST_F(AccountMembersJourney, ANotificationOptionOfNoneOfItsValuesKeepsTheOneHeld) {
    for (const char* reply : {R"({"option": 7, "time": 1800000000000})", R"({"option": 0, "time": 1800000000000})",
                              R"({"option": -1, "time": 1800000000000})", R"({"option": 3, "time": -5})"}) {
        SCOPED_TRACE(reply);
        model().setOptionPush(PushOption::DayAndNight);
        exchange(Command::SetPushNotification, reply, [] { network().requestSetPushNotification(PushOption::Off); });
        EXPECT_EQ(model().getOptionPush(), PushOption::DayAndNight);
        dismissBoxes();
    }
    // The game data's own option, of none of the three, keeps the one on file too.
    for (const char* other : {"7", "0", R"("2")", "{}"}) {
        SCOPED_TRACE(other);
        model().setOptionPush(PushOption::DayOnly);
        exchange(Command::GetData, gameData(fmt::format(R"("level": 1, "option_push": {})", other)),
                 [] { network().requestGameData("Astrid"); });
        EXPECT_EQ(model().getOptionPush(), PushOption::DayOnly);
    }
    exchange(Command::SetPushNotification, R"({"option": 3, "time": 1800000000000})",
             [] { network().requestSetPushNotification(PushOption::Off); });
    EXPECT_EQ(model().getOptionPush(), PushOption::Off);
}

// The deletion's notice without its key is refused: the deletion is not confirmed with an empty key.
TEST_F(AccountMembersJourney, ADeletionNoticeWithoutItsKeyAsksNoDeletion) {
    for (const char* reply : {"{}", R"({"action_key": null})", R"({"action_key": {}})"}) {
        SCOPED_TRACE(reply);
        exchange(Command::UnregAttention, reply, [] { network().requestUnregisterAttention(); });
        dismissBoxes();
        EXPECT_THAT(server().requests(Command::UnregLast), testing::IsEmpty());
    }
}

// Links that name no account as a text, or hold no list of links, are no word on the platform signed in with: it is
// logged out, no link is asked for, no other account is offered, and the links that the device knows stay as they were.
TEST_F(AccountMembersJourney, PlatformLinksWithoutAnAccountOrAListLogOutAndKeepTheLinksKnown) {
    const std::string own = platforms().getAccountID();
    ASSERT_FALSE(own.empty());
    for (const std::string& links :
         {std::string(R"({"account_id": 7, "platforms": []})"), std::string(R"({"account_id": null, "platforms": []})"),
          std::string(R"({"platforms": []})"), R"({"account_id": ")" + own + R"(", "platforms": "GP"})",
          R"({"account_id": ")" + own + R"("})"}) {
        SCOPED_TRACE(links);
        platforms().setID_platform(PlatformType::Facebook, "fb-1");
        platforms().setPlatformLoginState(PlatformType::GooglePlay, true);
        enterGame(links);
        m_player.settle();

        EXPECT_THAT(server().requests(Command::AddPlatform), testing::IsEmpty());
        EXPECT_FALSE(PopupManager::sharedPopupManager()->isRequestedPopup(PopupType::PlatformDataLoad));
        EXPECT_FALSE(PopupManager::sharedPopupManager()->isOpenPopup(PopupType::PlatformDataLoad));
        EXPECT_FALSE(platforms().isLogined_gooleplus());
        EXPECT_EQ(platforms().getID_Platform(PlatformType::Facebook), "fb-1");
    }
}

// A link of a platform that the game does not know, of another kind, or whose id is no text, is none: the guest id is
// not overwritten by it, and a link of ours whose id is a number names no id.
TEST_F(AccountMembersJourney, ALinkOfAnUnknownPlatformOrOfAnotherKindIsNone) {
    const std::string own = platforms().getAccountID();
    enterGame(fmt::format(R"({{"account_id": "{}", "platforms": [
        {{"platform_type": "GS", "platform_id": "guest-1"}}, {{"platform_type": "FB", "platform_id": "fb-1"}},
        {{"platform_type": "XX", "platform_id": "xx-1"}}, {{"platform_type": 4, "platform_id": "four"}},
        {{"platform_type": "GP", "platform_id": 12}}, "NV", null]}})",
                          own));
    EXPECT_EQ(platforms().getID_Platform(PlatformType::Guest), "guest-1");
    EXPECT_EQ(platforms().getID_Platform(PlatformType::Facebook), "fb-1");
    EXPECT_EQ(platforms().getID_Platform(PlatformType::GooglePlay), "");
    EXPECT_EQ(platforms().getID_Platform(PlatformType::Naver), "");
}

// A link's result that is none of its outcomes, a number among them, is no result: the player is told that it failed,
// and the platform is logged out rather than left signed in but never linked.
TEST_F(AccountMembersJourney, ALinkResultThatIsNoneOfItsOutcomesLogsOut) {
    const std::string own = platforms().getAccountID();
    for (const char* result : {"5", R"("LINKED")", "true"}) {
        SCOPED_TRACE(result);
        platforms().setPlatformLoginState(PlatformType::GooglePlay, true);
        server().answerWith(Command::AddPlatform, fmt::format(R"({{"result": {}}})", result));
        platforms().requestAddPlatform("GP", "gp-1", own);
        refusals::closeTheBox(m_player);
        EXPECT_FALSE(platforms().isLogined_gooleplus());
        EXPECT_EQ(platforms().getID_Platform(PlatformType::GooglePlay), "");
    }
    server().answerWith(Command::AddPlatform, R"({"result": "ADD"})");
    platforms().requestAddPlatform("GP", "gp-1", own);
    m_player.settle();
    EXPECT_EQ(platforms().getID_Platform(PlatformType::GooglePlay), "gp-1");
}

using BattleOutcomeJourney = StageInPlayJourney;

struct OutcomeCase {
    const char* what;
    Command command;
    const char* data;
    void (*send)();
};

class BattleOutcomeJourneyCases : public BattleOutcomeJourney, public testing::WithParamInterface<OutcomeCase> {};

INSTANTIATE_TEST_SUITE_P(
    Results, BattleOutcomeJourneyCases,
    testing::Values(OutcomeCase{"StageAsANumber", Command::SingleResult, R"({"status": 1, "stage": 5, "cur_stage": 6})",
                                [] {
                                    NetworkManager::sharedNetworkManager()->requestSingleResult(
                                        UtilGame::getGameUILayer()->getResultData());
                                }},
                    OutcomeCase{"StageAsADraw", Command::SingleResult,
                                R"({"status": "draw", "stage": 5, "cur_stage": 6})",
                                [] {
                                    NetworkManager::sharedNetworkManager()->requestSingleResult(
                                        UtilGame::getGameUILayer()->getResultData());
                                }},
                    OutcomeCase{"QuestAsANumber", Command::QuestResult, R"({"status": 1})",
                                [] { NetworkManager::sharedNetworkManager()->requestQuestResult(1, true, 0); }},
                    OutcomeCase{"TempleAsAList", Command::TempleResult, R"({"status": ["win"]})",
                                [] { NetworkManager::sharedNetworkManager()->requestTempleResult(1, 1, true, 0); }}),
    [](const testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.what); });

// A result whose outcome is neither "win" nor "lose" is no result: the failure box tells the player, rather than a
// result screen that shows the battle lost.
TEST_P(BattleOutcomeJourneyCases, AnOutcomeThatIsNeitherAWinNorALossIsRefused) {
    server().answerWith(GetParam().command, GetParam().data);
    GetParam().send();
    m_player.settle();
    NetworkPopupManager* boxes = NetworkPopupManager::getInstance();
    ASSERT_FALSE(boxes->isEmpty());
    EXPECT_EQ(boxes->getPopup()->getType(), PopupType::NetworkFailure);
    EXPECT_EQ(UtilGame::getGameUILayer()->getResultLayer(), nullptr);
}

}  // namespace
