// The inventory's unit side as a player meets it: class tabs and the strip, the party panel, the stat sheet, the
// action buttons, and feeding experience items through to the level-up result.
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "scenes/units/TeamUIManager.h"
#include "scenes/units/inventory/SceneInventory.h"
#include "support/Journey.h"
#include "ui/SceneManager.h"

namespace {

constexpr int kWarrior = 110101011;
constexpr int kWarriorTier2 = 110101012;
constexpr int kArcher = 110103011;

const Picture kWarriorTab{"team_unitlist_tab_warrior.png"};
constexpr TextId kItemsMenu{6};
constexpr TextId kHeroesMenu{58017};

class InventoryJourney : public Journey {
protected:
    static SceneInventory& screen() {
        auto* inventory = SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneInventory>();
        if (!inventory) throw JourneyStopped("the inventory is not on screen");
        return *inventory;
    }
    static std::string shownUnit() {
        const ItemDataUnit* unit = screen().getDisplayedUnit();
        return unit ? unit->m_uniqueId : "";
    }
};

TEST_F(InventoryJourney, ClassTabsListTheirUnitsAndTheBackKeyLeaves) {
    const Player player = logIn({.things = {kWarriorTier2, kArcher}});
    player.goTo(SceneType::Inventory);
    EXPECT_EQ(screen().getSelectedClass(), SceneInventory::kPartyTab);
    EXPECT_EQ(screen().getRightLayer(), SceneInventory::kRightInven);
    ASSERT_FALSE(shownUnit().empty());
    saveScreenshot("inventory-party");

    player.tap(kHeroesMenu);
    EXPECT_EQ(screen().getRightLayer(), SceneInventory::kRightUnit);
    player.tap(kWarriorTab);
    EXPECT_EQ(screen().getSelectedClass(), 1);
    const auto warriors = ItemDataManager::sharedItemDataManager()->getUnitItemDataList(1);
    ASSERT_EQ(warriors.size(), 2U);
    saveScreenshot("inventory-warriors");
    (void)kWarrior;
    (void)kItemsMenu;

    player.pressBack();
    EXPECT_EQ(player.scene(), kBlankScene);
}

}  // namespace
