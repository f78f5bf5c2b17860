/*
 * Fights a siege live, fetches the same siege back through the server as replay data, and requires
 * the field to be identical wherever the two runs can be compared. Both runs are sampled by one
 * polling helper that stores a text snapshot under the game's update count, and both receive the
 * same defenders at the same step. The live battle has to end and its result has to be sent before
 * the play data is emptied and requested again. The second run goes at another speed, so its
 * frames may end on other steps, and the comparison is limited to steps that both runs recorded.
 */
#include <fmt/format.h>

#include "battle/machine/HumanTank.h"
#include "battle/session/GameManager.h"
#include "battle/session/MultiGameManager.h"
#include "battle/session/ReplayManager.h"
#include "battle/session/SceneGame.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerManager.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/decks/DeckManager.h"
#include "data/items/ItemDataManager.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Director.h"
#include "foundation/Util.h"
#include "foundation/UtilJson.h"
#include "net/NetworkManager.h"
#include "server/families/Siege.h"
#include "support/Journey.h"
#include "support/Tables.h"
#include "templates/GlobalTemplate.h"

namespace {

using TutorialReplayJourney = Journey;

constexpr int kInputStep = 520;
constexpr int kLastStep = 1800;

GameManager& game() {
    return *GameManager::sharedGameManager();
}

/// Every blow's damage is drawn, so two battles that agree in this have drawn alike.
std::string stateOfField() {
    // The number of random draws is part of the text, so a single extra draw fails the comparison
    // even while all hit points and positions still match.
    std::string state =
        fmt::format("draws {}, machine {}", Util::getRandomCallCount(), SceneGame::current()->getHumanTank()->getHP());
    for (const bool human : {true, false}) {
        // Units are written in the manager's own order, so two battles that hold the same units in
        // a different order also count as different.
        for (const CharacterBase* unit : CharacterManager::sharedCharacterManager()->getCharacters(human)) {
            state += fmt::format(", {} {} at {}", human ? "hero" : "foe", unit->getHP(), unit->getPositionX());
        }
    }
    for (const TowerBase* tower : TowerManager::sharedTowerManager()->getTowers()) {
        state += fmt::format(", tower {}", tower->getHP());
    }
    return state;
}

/// The field after each step that ends a frame.
std::map<int, std::string> watchUntil(const Player& player, int lastStep) {
    std::map<int, std::string> states;
    player.waitUntil(
        [&] {
            // Keyed by update count: polling twice within one step overwrites the entry instead of
            // adding another.
            states[game().getUpdateCounts()] = stateOfField();
            // Not an equality, because a frame may advance several updates and step over lastStep.
            return game().getUpdateCounts() >= lastStep;
        },
        "the siege", 60);
    return states;
}

/// Somebody to fight, at the same step of either battle.
void sendInDefenders(const Player& player) {
    constexpr int kSkeleton = 110203101;
    watchUntil(player, kInputStep);
    // Had a frame passed over step 520, the defenders would enter later than in the other battle
    // and every later comparison would be void.
    ASSERT_EQ(game().getUpdateCounts(), kInputStep);
    for (const float x : {520.f, 600.f}) {
        CharacterManager::sharedCharacterManager()->createUndead(kSkeleton, 10)->setPositionX(x);
    }
}

TEST_F(TutorialReplayJourney, ASiegeReplaysExactlyAtAnotherSpeed) {
    const Player player = logIn({.level = 20});
    GameDataManager::sharedGameDataManager()->setPrologue(false);
    const ItemDataUnitPtr warrior = ItemDataManager::sharedItemDataManager()->getSelectedUnitItemData(1);
    DeckManager::sharedDeckManager()->AddOrderDeck(
        DeckType::SiegeAttack,
        UnitDeckData::of(warrior->m_uniqueId, *templates().findCharacterTemplate(warrior->m_templateId)));
    // Bjorn has been matched, and the siege has started on the server.
    server().addAccount({.name = "Bjorn", .level = 5});
    std::string bjorn;
    // The account was added without a uuid, so the one it holds in the world is looked up by name.
    // The siege record, the enemy information and the result request all have to name this same
    // uuid.
    server().service().edit([&](server::World& world) { bjorn = world.findAccountByName("Bjorn")->uuid; });
    server().edit([&](server::World&, server::Account& account) { server::siegeOf(account)["opponent"] = bjorn; });
    Json::Value defender = UtilJson::str2json(R"({"name": "Bjorn", "level": 5,
            "defense_unit_data": [{"tower_id": 131202001, "level": 1}, {"tower_id": 131201001, "level": 1}]})");
    defender["uuid"] = bjorn;
    MultiGameManager::sharedInstance()->setEnemyInfo(defender);
    NetworkManager::sharedNetworkManager()->requestWarfareStart();
    player.settle();
    game().startMultiGame(templates().findStageTemplate(templates().globals().m_multiRewardValue));
    player.waitFor(SceneType::Game);

    sendInDefenders(player);
    player.tapQuickly(player.reach(Picture{"hero_warrior_1.png"}));
    // The tap is still waiting as input here, so the skill added next falls on the same step. That
    // gives the replay two events with one update count, whose order it has to keep.
    ASSERT_TRUE(SceneGame::current()->hasInputEventData(InputEventType::UseDeckUnit));
    SceneGame::current()->addInputEventData(InputEventType::TopSkill1, 0, 612.3f);
    const std::map<int, std::string> fought = watchUntil(player, kLastStep);
    saveScreenshot("siege-fought");
    const auto& inputs = ReplayManager::sharedInstance()->getPlayData().m_replay.m_events;
    ASSERT_GE(inputs.size(), 2u);
    ASSERT_EQ(inputs[0].m_updateCount, inputs[1].m_updateCount);
    // The first snapshot at or after step 640, by when the tapped hero must stand on the field.
    ASSERT_THAT(fought.lower_bound(kInputStep + 120)->second, testing::HasSubstr("hero"));
    ASSERT_THAT(fought.rbegin()->second, testing::HasSubstr("tower"));
    // A field in which nothing happened would replay exactly too, so the battle must have changed
    // something and drawn random numbers.
    ASSERT_NE(fought.begin()->second, fought.rbegin()->second);
    ASSERT_GT(Util::getRandomCallCount(), 0);

    player.goTo(kBlankScene);
    NetworkManager::sharedNetworkManager()->requestWarfareResult(false, bjorn);
    player.settle();
    // With the local recording emptied, the second battle has to run on what the replay request
    // brings.
    ReplayManager::sharedInstance()->setPlayData({});
    NetworkManager::sharedNetworkManager()->requestReplayData(server().account().uuid + "-1");
    player.waitFor(SceneType::Game);
    // A look along the field in the ready time, which must not start the replay before the siege started.
    SceneGame::current()->setScrollViewOffsetX(-40);
    sendInDefenders(player);
    // Raised only after the defenders are in, since step 520 has to be hit exactly.
    engine::Director::get().setGameSpeed(3);

    int compared = 0;
    for (const auto& [step, state] : watchUntil(player, kLastStep)) {
        if (!fought.contains(step)) continue;
        ASSERT_EQ(state, fought.at(step)) << "at step " << step;
        ++compared;
    }
    // Steps missing from the first run are skipped without failing, so a replay that shared hardly
    // any would pass unless a minimum were asked for.
    EXPECT_GT(compared, 100);
}

}  // namespace
