// The window of a new war machine shows the war machine, whatever else the acquisition list and the parked result hold
// when it comes: goods of the same reply, or those of an acquisition chain that left with its scene unclosed.
#include <json/value.h>

#include "foundation/CookieManager.h"
#include "foundation/Util.h"
#include "net/NetworkManager.h"
#include "support/Journey.h"
#include "templates/GlobalTemplate.h"
#include "templates/TankTemplate.h"
#include "templates/TemplateManager.h"

namespace {

using FaultsJourney = Journey;

constexpr int kGold = 160601001;
constexpr int kDiamonds = 160603001;
constexpr int kResourceType = 6;
constexpr int kWarrior = 110101011;
constexpr int kUnits = 7;

int linkRewardTank() {
    return TemplateManager::sharedTemplateManager()->globals().m_platformTankId;
}

/// The reward of a linked account, with units after the war machine.
std::string linkReward(int round, int units) {
    Json::Value data;
    Json::Value& machine = data["rewards"].append(Json::objectValue);
    machine["type"] = 2;
    machine["class"] = TemplateManager::sharedTemplateManager()->findTankTemplate(linkRewardTank())->class_;
    machine["template_id"] = linkRewardTank();
    machine["unique_id"] = fmt::format("machine-{}", round);
    machine["level"] = machine["count"] = 1;
    for (int unit = 0; unit < units; ++unit) {
        Json::Value& hero = data["rewards"].append(Json::objectValue);
        hero["type"] = hero["class"] = 1;
        hero["template_id"] = kWarrior;
        hero["unique_id"] = fmt::format("hero-{}-{}", round, unit);
        hero["level"] = hero["count"] = 1;
    }
    return data.toStyledString();
}

struct Before {
    const char* what;
    int unitsOfTheReply;
    std::function<void(const Player&)> arrange;
};

const Before kBefore[] = {
    {"nothing", 0, [](const Player&) {}},
    {"a chain of resources that left with its scene", 0,
     [](const Player& player) {
         CookieManager* cookies = CookieManager::sharedCookieManager();
         cookies->addGachaResultInfo(kResourceType, 0, kGold, 500);
         cookies->addGachaResultInfo(kResourceType, 0, kDiamonds, 20);
         cookies->addGachaResultInfo(kResourceType, 0, kGold, 700);
         player.open(PopupType::Acquire);
         player.pressBack();  // The second window of the chain: its result is parked.
         player.waitFor(PopupType::Acquire);
         player.goTo(SceneType::Inventory);
         player.goTo(SceneType::MainLobby);
     }},
    {"units of the same reply", kUnits,
     [](const Player&) {
         // A draw that would hand a unit to a window that took any entry of the list.
         int seed = 1;
         while ((Util::setRandomSeed(seed), Util::getRandom(kUnits + 1)) == 0) ++seed;
         Util::setRandomSeed(seed);
     }},
};

}  // namespace

TEST_F(FaultsJourney, TheNewWarMachineWindowShowsTheWarMachineWhateverWaitsBesideIt) {
    const Player player = logIn({.level = 20, .stage = 15, .scene = SceneType::MainLobby});
    player.passAnnouncements();
    const TankTemplate* machine = TemplateManager::sharedTemplateManager()->findTankTemplate(linkRewardTank());
    ASSERT_NE(machine, nullptr);
    for (int round = 0; const Before& before : kBefore) {
        SCOPED_TRACE(before.what);
        before.arrange(player);
        server().answerWith(Command::SocialLoginTankReward, linkReward(round++, before.unitsOfTheReply));
        NetworkManager::sharedNetworkManager()->requestSocialLoginTankReward();
        player.waitFor(PopupType::TankAcquire);
        EXPECT_TRUE(player.sees(machine->text1_id));
        if (round == 1) saveScreenshot("war-machine-acquired-for-a-link");
        player.pressBack();
        player.settle();
        EXPECT_FALSE(player.sees(PopupType::TankAcquire));
        CookieManager::sharedCookieManager()->resetGachaResultInfo();
    }
}
