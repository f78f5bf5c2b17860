// The temple lobby's watch of the day's turn, when one of the two replies that it hangs on is refused: the day's counts
// are asked for again after a pause, once, and the watch goes on.
#include <functional>
#include <string>

#include "data/player/GameDataManager.h"
#include "data/shop/ShopItemDataManager.h"
#include "support/Journey.h"
#include "support/Refusals.h"

namespace {

using refusals::closeTheBoxWithBack;

const Picture kTempleButton{"b_menu_sanctuary_normal.png"};

struct Refusal {
    std::string name;
    Command command;
    bool withCode;  // An error code, or a reply that says "done" without its data.
};

class TempleResetJourney : public Journey, public testing::WithParamInterface<Refusal> {
protected:
    Player enterTemple(const std::function<void()>& beforeEntering) {
        const Player player = logIn({.stage = 30, .diamonds = 500, .scene = SceneType::WorldMap});
        player.passAnnouncements();
        beforeEntering();
        player.tap(kTempleButton);
        player.waitFor(SceneType::TempleLobbyNew);
        return player;
    }

    /// The day turns a second from now.
    static void turnTheDaySoon() {
        ShopItemDataManager::sharedShopItemDataManager()->setPriceResetTimeOfAP(
            GameDataManager::sharedGameDataManager()->getServerTime() + 1000);
    }

    void refuse(const Refusal& refusal) {
        if (refusal.withCode) return server().arrange(refusal.command, {.error = server::Error::Internal});
        expectInLog("lacks");
        server().answerWith(refusal.command, "null");
    }

    std::size_t asked() { return server().countRequests(Command::TempleInfo); }
};

TEST_P(TempleResetJourney, ARefusedReplyLeavesTheWatchGoing) {
    const Refusal& refusal = GetParam();
    if (refusal.command == Command::ShopRechargeShopInfo) {
        // Refused on the way in, the reply that arms the watch never comes.
        const Player player = enterTemple([&] { refuse(refusal); });
        closeTheBoxWithBack(player, 10);
        const std::size_t before = asked();
        turnTheDaySoon();
        player.wait(3);
        EXPECT_EQ(asked(), before + 1) << "the day's turn is watched all the same";
        player.wait(5);
        EXPECT_EQ(asked(), before + 1) << "and asked for once";
        return;
    }

    const Player player = enterTemple([] {});
    player.settle();
    const std::size_t before = asked();
    refuse(refusal);
    turnTheDaySoon();
    player.wait(3);
    EXPECT_EQ(asked(), before + 1);
    closeTheBoxWithBack(player, 10);
    player.wait(3);
    EXPECT_EQ(asked(), before + 1) << "no storm of requests";
    player.wait(10);
    EXPECT_EQ(asked(), before + 2) << "asked again after a pause";
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::Message)) << "the second answer went through";

    // Through the reply and the shop's after it, the watch is armed for the next day.
    turnTheDaySoon();
    player.wait(3);
    EXPECT_EQ(asked(), before + 3);
}

INSTANTIATE_TEST_SUITE_P(Refusals, TempleResetJourney,
                         testing::Values(Refusal{"TheDaysCountsWithoutData", Command::TempleInfo, false},
                                         Refusal{"TheDaysCountsWithAnError", Command::TempleInfo, true},
                                         Refusal{"TheShopsResetTimeWithoutData", Command::ShopRechargeShopInfo, false}),
                         [](const testing::TestParamInfo<Refusal>& info) { return info.param.name; });

}  // namespace
