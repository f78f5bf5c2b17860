// The summon hall when a summon's reply goes wrong: the player hears that it failed, and the hall, its chat and its
// banners go on as before, with nothing presented.
#include <functional>

#include "data/social/ChatManager.h"
#include "scenes/units/TeamUIManager.h"
#include "shop/SceneShop.h"
#include "support/Journey.h"
#include "support/Sight.h"
#include "ui/SceneManager.h"

namespace {

constexpr TextId kOk{610};

const Picture kSingleStone{"shop_summon_single.png"};
const Picture kDiamondBuy{"b_big_256px_dia_normal.png"};

// Gives null while another scene is current, so it serves only once the player stands in the shop.
SceneShop* hall() {
    return dynamic_cast<SceneShop*>(SceneManager::sharedSceneManager()->getCurrentScene());
}

// A way for a summon to go wrong. It spoils one reply and no more: the same test then summons
// again and expects that to succeed.
struct SpoiltSummon {
    const char* name;
    std::function<void(Backstage&)> spoil;
};

// GoogleTest prints a parameter through this function; without it a failure would show the raw
// bytes of the row.
void PrintTo(const SpoiltSummon& row, std::ostream* out) {
    *out << row.name;
}

// Three rows answer the summon with data that holds no list of heroes to present: null, an empty
// list, and a string in place of the list. The last is refused with an error code, and has to end
// in the same box.
const SpoiltSummon kSpoiltSummons[]{
    {"WithoutData", [](Backstage& server) { server.answerWith(Command::ShopGacha, "null"); }},
    {"WithNoHeroes", [](Backstage& server) { server.answerWith(Command::ShopGacha, R"({"rewards": []})"); }},
    {"WithHeroesOfAnotherKind",
     [](Backstage& server) { server.answerWith(Command::ShopGacha, R"({"rewards": "[]"})"); }},
    {"Refused", [](Backstage& server) { server.arrange(Command::ShopGacha, {.error = server::Error::Internal}); }},
};

class RepliesJourneySummonHall : public Journey, public testing::WithParamInterface<SpoiltSummon> {};

INSTANTIATE_TEST_SUITE_P(Summons, RepliesJourneySummonHall, testing::ValuesIn(kSpoiltSummons),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(RepliesJourneySummonHall, ASpoiltSummonSaysSoAndTheHallGoesOn) {
    // The diamonds must still cover the second summon at the end of the test.
    const Player player = logIn({.level = 10, .diamonds = 500, .scene = SceneType::Shop});
    GetParam().spoil(server());
    player.tap(kSingleStone);
    player.waitFor(PopupType::BuySummon);
    player.tap(kDiamondBuy);

    player.waitFor(PopupType::Message);
    saveScreenshot(std::string("spoilt-summon-") + GetParam().name);
    player.tap(kOk);
    player.settle();
    // The box alone does not prove recovery: a presentation left running, a paused chat, a request
    // still marked as in use or a disabled scene would each leave the hall stuck behind it.
    EXPECT_FALSE(hall()->isPresenting());
    EXPECT_FALSE(ChatManager::sharedChatManager()->IsChatPaused()) << "the chat goes on";
    EXPECT_FALSE(TeamUIManager::sharedTeamUIManager()->isNetworkUse());
    EXPECT_TRUE(hall()->isEnable());

    // The next summon goes through.
    player.tap(kSingleStone);
    player.waitFor(PopupType::BuySummon);
    player.tap(kDiamondBuy);
    // The presentation must first be seen to run; otherwise the closing checks would also pass for
    // a summon that never presented anything.
    player.waitUntil([] { return hall()->isPresenting(); }, "the presentation");
    player.waitFor(kOk);
    player.tap(kOk);
    player.settle();
    EXPECT_FALSE(hall()->isPresenting());
    EXPECT_FALSE(ChatManager::sharedChatManager()->IsChatPaused());
}

}  // namespace
