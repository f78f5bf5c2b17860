// A defence deck's save, stored or refused: the editor closes at once, and what the base then shows of its towers'
// defenders is what the server holds.
#include <optional>
#include <string>
#include <vector>

#include "battle/session/GameManager.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerManager.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/decks/DeckManager.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "engine/widgets/ScrollView.h"
#include "modes/siege/SceneMultiCommandCenter.h"
#include "scenes/units/TeamUIManager.h"
#include "server/families/Siege.h"
#include "support/Journey.h"
#include "ui/PopupManager.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"

namespace {

// Saves a changed defence deck by closing its editor, once with the server storing it and once
// with the server refusing it. The account starts with a rogue on the arrow tower, and the test
// adds an archer. It then compares four views that must agree: the server's record, the deck held
// by the game, the characters standing in the base and the cost left in the deck. Last, it opens
// the editor again to see that it starts from the same state.
constexpr int kOpenStage = 26;
constexpr int kRogue = 110102011;
constexpr int kArcher = 110103011;
constexpr TextId kOk{610};

DeckManager& decks() {
    return *DeckManager::sharedDeckManager();
}

// Units are known by template in the test but by unique id in decks and button names. The search
// goes through unit classes 1 to 7 and gives an empty string if the player has no such unit.
std::string idOf(int templateId) {
    for (int unitClass = 1; unitClass <= 7; ++unitClass) {
        for (const ItemDataUnitPtr& unit : ItemDataManager::sharedItemDataManager()->getUnitItemDataList(unitClass)) {
            if (unit->m_templateId == templateId) return unit->m_uniqueId;
        }
    }
    return {};
}

// Keeps the order of the deck, and the test compares it exactly: the rogue first, then the added
// archer.
std::vector<std::string> arrowDeck() {
    std::vector<std::string> ids;
    for (const UnitDeckData& entry : decks().GetDeckList(DeckType::DefenceArrowTower)) ids.push_back(entry.uniqueId);
    return ids;
}

std::size_t defendersInSight() {
    std::size_t found = 0;
    for (engine::Node* child : CharacterManager::sharedCharacterManager()->getCharacterLayer()->getChildren()) {
        // The layer may hold nodes that are not characters; the cast gives null for those, and
        // they are not counted.
        if (dynamic_cast<CharacterBase*>(child)) ++found;
    }
    return found;
}

/// The unit's button in the list of units to place, below the deck.
engine::Vec2 placeable(const std::string& uniqueId) {
    std::vector<engine::Node*> faces = Target(Picture{"b_unit_bg_tier01.png"}).findAll();
    for (engine::Node* node : faces) {
        // The picture is only the button's background, so the search climbs from it until a parent
        // bears the unit's id as its name.
        for (engine::Node* up = node; up; up = up->getParent()) {
            // A unit already in the deck can have a button there too. The height below 200 and the
            // visibility keep the tap on the list under the deck.
            if (up->getName() == uniqueId && sight::middleOf(*up).y < 200 && up->isVisible()) {
                return sight::middleOf(*up);
            }
        }
    }
    throw JourneyStopped("no button for " + uniqueId);
}

struct SaveCase {
    std::string name;
    // Empty when the server is to answer as usual; the test then arranges nothing.
    std::optional<server::Mishap> mishap;
    bool stored;
};

class RepliesJourney_SiegeDefence : public Journey, public testing::WithParamInterface<SaveCase> {};

TEST_P(RepliesJourney_SiegeDefence, TheBaseShowsTheDefendersThatTheServerHolds) {
    const SaveCase& sample = GetParam();
    Player player = logIn({.level = 20,
                           .stage = kOpenStage,
                           .things = {kRogue, kArcher},
                           .more = [](server::World& world, server::Account& account) {
                               // The rogue already defends the arrow tower.
                               for (const server::Thing& thing : account.things) {
                                   // Unique ids are not known beforehand, so the rogue is found by
                                   // its template and its id is put into the tower's units.
                                   if (thing.templateId == kRogue) {
                                       server::baseOf(world, account)[0]["units"].append(thing.uniqueId);
                                   }
                               }
                           }});
    GameManager::sharedGameManager()->setFirstMultiCommandCenter(false);
    player.goTo(SceneType::MultiCommandCenter);
    const auto ready = [] {
        const auto* base = SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneMultiCommandCenter>();
        // The pointer is null while another scene is current, and this counts as not ready.
        return base && base->isDataReady();
    };
    player.waitUntil(ready, "the base");
    player.wait(3);
    player.skipDialogues();
    const std::string rogue = idOf(kRogue);
    const std::string archer = idOf(kArcher);
    // Makes sure that the rogue is in place first, or the later comparisons would prove nothing
    // about the save.
    ASSERT_EQ(arrowDeck(), std::vector{rogue});
    player.waitUntil([] { return defendersInSight() == 1; }, "the rogue at its tower");

    decks().ShowDeck(DeckType::DefenceArrowTower, false);
    player.waitFor(PopupType::SiegeDeck);
    player.wait(0.5f);
    player.tap(placeable(archer));
    // It takes two taps to place the unit. The button is looked up again, so the second tap goes
    // to wherever it stands by then.
    player.tap(placeable(archer));
    player.wait(0.5f);
    ASSERT_EQ(arrowDeck(), (std::vector{rogue, archer}));

    // Must come before the editor is closed, since closing it sends the save.
    if (sample.mishap) server().arrange(Command::WarfareSetDefenseUnits, *sample.mishap);
    player.tap(Picture{"b_menu_header_close_normal.png"});
    if (!sample.stored) {
        player.waitFor(PopupType::Message);
        player.tap(kOk);
    }
    player.waitUntil([] { return PopupManager::sharedPopupManager()->getPopupCount() == 0; }, "the editor closed");
    player.wait(2);

    server::Account account = server().account();
    const Json::Value held = server::siegeOf(account)["defense"][0]["units"];
    // A refused save must leave only the rogue everywhere, even though the editor already showed
    // both units before it was closed.
    const std::vector<std::string> expected = sample.stored ? std::vector{rogue, archer} : std::vector{rogue};
    EXPECT_EQ(held.size(), expected.size());
    EXPECT_EQ(arrowDeck(), expected);
    EXPECT_EQ(defendersInSight(), expected.size());
    int used = 0;
    for (const UnitDeckData& entry : decks().GetDeckList(DeckType::DefenceArrowTower)) used += entry.cost;
    // The cost left must match the units now in the deck. With a maximum of 10 and units costing 3
    // and 4, it would be 3; after a refusal the archer's share has to be given back.
    EXPECT_EQ(decks().GetDeckRemainCost(DeckType::DefenceArrowTower),
              decks().GetDeckMaxCost(DeckType::DefenceArrowTower) - used);
    EXPECT_FALSE(TeamUIManager::sharedTeamUIManager()->isNetworkUse());
    if (const TowerBase* arrow = TowerManager::sharedTowerManager()->getMultiArrow()) {
        for (engine::Node* child : SceneManager::sharedSceneManager()->getCurrentScene()->getChildren()) {
            if (auto* scroll = dynamic_cast<engine::ScrollView*>(child)) {
                // Brings the tower into the screenshot, 300 from the left edge: a tower at x 800
                // gives an offset of -500. None of the checks depend on it.
                scroll->setContentOffset({-(arrow->getPositionX() - 300), 0});
            }
        }
        player.wait(0.3f);
    }
    saveScreenshot("siege-defence-" + sample.name);

    // The editor opens on what the server holds, and a next save goes out.
    decks().ShowDeck(DeckType::DefenceArrowTower, false);
    player.waitFor(PopupType::SiegeDeck);
    player.wait(0.5f);
    // After a refusal the archer is not in the deck and is placed once more; after a stored save
    // it is already there. Both cases must end with the same deck.
    if (!sample.stored) {
        player.tap(placeable(archer));
        player.tap(placeable(archer));
        player.wait(0.5f);
    }
    EXPECT_EQ(arrowDeck(), (std::vector{rogue, archer}));
}

// The name serves both as the test's suffix and in the screenshot's file name, so it should stay
// short, unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Saves, RepliesJourney_SiegeDefence,
                         testing::Values(SaveCase{"Stored", {}, true},
                                         SaveCase{"Refused", server::Mishap{.error = server::Error{1}}, false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
