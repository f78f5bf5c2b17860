// Replies of a hero's or a war machine's growth, and of the charge in a battle, that come without their data or with a
// member of another kind: each is a refusal that the player hears of, nothing grows that the server did not grow, and
// the screen that waited takes the next try.
#include <algorithm>

#include "battle/hud/GameUILayer.h"
#include "battle/machine/HumanTank.h"
#include "battle/session/GameManager.h"
#include "battle/session/SceneGame.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/social/ChatManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Director.h"
#include "foundation/UtilGame.h"
#include "net/NetworkManager.h"
#include "scenes/units/TeamUIManager.h"
#include "scenes/units/growth/SceneTranscendence.h"
#include "scenes/units/inventory/SceneInventory.h"
#include "server/model/Inventory.h"
#include "support/Growth.h"
#include "support/Journey.h"
#include "support/Refusals.h"
#include "support/Tables.h"
#include "templates/GlobalTemplate.h"
#include "templates/StageTemplate.h"
#include "ui/SceneManager.h"

namespace {

using refusals::closeTheBoxWithBack;

using RepliesJourney = Journey;

using growth::kBallista;
using growth::kWarrior;
using growth::team;
using growth::thingOf;

constexpr int kChampion = 110101016;
constexpr int kArcher = 110103011;
constexpr int kStage = 5;

constexpr TextId kFeed{6958};
constexpr TextId kTranscend{720003000};

const Picture kChampionIcon{"hero_warrior_6.png"};
const Picture kArrow{"common_upgrade_arrow.png"};

/// The logged line of a handler whose reply lacks what it needs.
constexpr const char* kLacks = "lacks";

}  // namespace

// A feeding answered without the hero's new level once played the gauge down to level 0 and opened the level-up.
TEST_F(RepliesJourney, AFeedingWithoutTheHerosNewLevelIsToldOfAndLevelsNothingUp) {
    const Player player = logIn({.gold = 1000, .things = {growth::kAle}});
    expectInLog(kLacks);
    growth::openFeeding(player);

    for (const char* data : {"null", R"({"inven": []})", R"({"unit": "spoilt"})",
                             R"({"unit": {"unique_id": "x", "level": "two", "exp": 50}})"}) {
        SCOPED_TRACE(data);
        server().answerWith(Command::UseExpItem, data);
        player.tap(kFeed);
        player.waitFor(PopupType::Message);
        saveScreenshot("growth-feeding-refused");
        closeTheBoxWithBack(player);
        growth::expectNothingFed(player);
    }
    // The ale is still chosen, and this time the server feeds it.
    growth::feedForReal(player);
    server::Account after = server().account();
    EXPECT_EQ(thingOf(after, kWarrior)->level, 2);
}

// A transcendence answered without the hero's record once played the ceremony for a transcendence that did not happen.
TEST_F(RepliesJourney, ATranscendenceWithoutTheHerosRecordIsToldOfAndHoldsNoCeremony) {
    std::string main;
    const Player player = logIn({.gold = 100'000, .more = [&](server::World& world, server::Account& account) {
                                     main = growth::grantGrown(world, account, kChampion);
                                     server::Inventory(world, account).grant(kChampion);
                                 }});
    expectInLog(kLacks);
    team().SetMainUniqueId(main);
    player.goTo(SceneType::Transcendence);
    player.tap(kChampionIcon);
    ASSERT_NE(SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneTranscendence>()->getSelectedMaterialId(), "");

    for (const char* data : {"null", R"({"resources": []})", R"({"item": "spoilt"})",
                             R"({"item": {"template_id": 110101016, "transcendence_level": 1}})"}) {
        SCOPED_TRACE(data);
        server().answerWith(Command::UnitTranscendence, data);
        player.tap(kTranscend);
        player.waitFor(PopupType::ConfirmTranscendence);
        player.tap(kTranscend);
        closeTheBoxWithBack(player);
        EXPECT_FALSE(player.sees(PopupType::ResultTranscendence));
        EXPECT_TRUE(player.sees(kTranscend)) << "the choosing goes on";
        EXPECT_FALSE(ChatManager::sharedChatManager()->IsChatPaused());
        const auto hero = ItemDataManager::sharedItemDataManager()->find<ItemDataUnit>(main);
        ASSERT_TRUE(hero);
        EXPECT_EQ(hero->m_transcendenceLevel, 0);
    }
    player.tap(kTranscend);
    player.waitFor(PopupType::ConfirmTranscendence);
    player.tap(kTranscend);
    player.waitFor(PopupType::ResultTranscendence, 15);
    EXPECT_EQ(ItemDataManager::sharedItemDataManager()->find<ItemDataUnit>(main)->m_transcendenceLevel, 1);
}

// A war machine's level-up answered without its record once sounded the level-up under a badge of level 0.
TEST_F(RepliesJourney, AWarMachineLevelUpWithoutItsRecordIsToldOfAndShowsNoBadge) {
    const Player player = logIn({.level = 10, .gold = 1'000'000, .more = [](server::World&, server::Account& account) {
                                     thingOf(account, kBallista)->level = 4;
                                 }});
    expectInLog(kLacks);
    team().selectTankTemplateID(kBallista);
    player.goTo(SceneType::TeamSettingTank);

    for (const char* data : {"null", R"({"resources": []})", R"({"item": [1]})",
                             R"({"item": {"unique_id": "x", "template_id": 120101001, "level": "five"}})"}) {
        SCOPED_TRACE(data);
        server().answerWith(Command::LevelUp, data);
        growth::upgradeTankRefused(player, 4);
        EXPECT_FALSE(player.sees(kArrow));
    }
    growth::upgradeTankForReal(player, 4);
}

// A charge of mana refused, unreadable or lost was not bought, and its button takes the next tap; one that the
// server sells fills the war machine and slides away.
TEST_F(RepliesJourney, AManaChargeThatWasNotBoughtCanBeTriedAgain) {
    const Player player = logIn({.stage = kStage + 1, .diamonds = 100, .things = {kArcher}});
    GameDataManager::sharedGameDataManager()->setPrologue(false);
    StageTemplate stage = *templates().findStageTemplateByStage(kStage);
    StageManager::getInstance()->initStage(&stage);
    NetworkManager::sharedNetworkManager()->requestSinglePlayStart(kStage, false);
    player.waitFor(SceneType::Game);
    player.waitUntil([] { return GameManager::sharedGameManager()->isPlaying(); }, "play");
    SceneGame::current()->getHumanTank()->setSuper(true);
    player.waitUntil([] { return !UtilGame::getGameUILayer()->isChargeEnergyCooltime(); }, "the charge");
    const engine::Vec2 charge{engine::winSize().width / 2 + 212, 37};

    struct Case {
        const char* what;
        server::Mishap mishap;
    };
    const Case cases[] = {
        {"without data", {.text = R"({"cmd": 1020201, "error": 0})"}},
        {"without the price paid", {.text = R"({"cmd": 1020201, "error": 0, "data": {"resources": 20}})"}},
        {"refused", {.error = server::Error::Internal}},
        {"lost", {.loseRequest = true}},
    };
    for (const Case& refusal : cases) {
        SCOPED_TRACE(refusal.what);
        const std::size_t sent = server().countRequests(Command::ChargeMana);
        server().arrange(Command::ChargeMana, refusal.mishap);
        player.tap(charge);
        player.waitUntil([&] { return server().countRequests(Command::ChargeMana) > sent; }, "the charge's request");
        player.settle();
        if (!player.popups().empty()) {  // The refusal's own box; the others have none in a battle.
            player.pressBack();
            player.settle();
        }
        EXPECT_EQ(ResourceManager::getInstance()->GetResource(ResourceType::Diamond), 100);
    }
    // The last tap buys it.
    player.tap(charge);
    player.waitUntil([&] { return server().countRequests(Command::ChargeMana) > std::size(cases); }, "the charge");
    player.wait(1.2f);
    const int price = templates().globals().m_chargeEnergyCost;
    EXPECT_EQ(ResourceManager::getInstance()->GetResource(ResourceType::Diamond), 100 - price);
    EXPECT_EQ(server().amount(server::Resource::Diamond), 100 - price);
    EXPECT_FALSE(player.sees(Picture{"b_charge_mana_normal.png"}));
    player.tap(charge);
    player.settle();
    EXPECT_EQ(server().countRequests(Command::ChargeMana), std::size(cases) + 1) << "one charge a battle";
}
