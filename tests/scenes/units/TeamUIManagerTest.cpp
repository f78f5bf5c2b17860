/*
 * Checks TeamUIManager for a logged-in player: the list of units handed over to it, enchant costs,
 * option texts, and the buttons, icons, rewards and badges it builds. Records are acquired under
 * short ids and looked up again among the owned ones. Widgets are judged by the pictures and
 * labels in their node trees, so a renamed image file changes the result.
 */
#include "scenes/units/TeamUIManager.h"

#include "data/decks/DeckManager.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "support/PlayerTest.h"
#include "support/Tables.h"
#include "ui/kit/Toggle.h"

using namespace engine;

namespace {

class TeamUI : public PlayerTest {
protected:
    TeamUI() { logIn(); }

    static TeamUIManager& team() { return *TeamUIManager::sharedTeamUIManager(); }

    // Walks the whole tree under root and counts sprites, compared by the end of the image name so
    // that the folder in front does not matter.
    static int countPictures(Node* root, std::string_view ending) {
        int count = 0;
        root->forEachInDrawingOrder([&](Node& node) {
            const auto* sprite = dynamic_cast<Sprite*>(&node);
            if (sprite && sprite->getImageName().ends_with(ending)) ++count;
        });
        return count;
    }
};

TEST_F(TeamUI, TheHandOverListResolvesWarMachinesUnitsAndUnitCards) {
    acquire(kTank, "tank");
    acquire(kArcher, "archer");
    acquire(kWarriorCard, "card");
    acquire(kSword, "sword");
    // Returns a bare pointer, which stays valid because the player goes on owning the record.
    const auto record = [](const char* id) { return owned().getItemData(id).get(); };

    team().setUnitData(0, record("tank"));
    EXPECT_EQ(team().getUnitDataWithIndex(0).get(), record("tank"));
    EXPECT_FALSE(team().getUnitDataWithIndex(1));

    // The entry marked kNoRecord is passed over although it comes with a record, and the list
    // closes up: the archer is at index 0. Each call replaces the list of the one before.
    team().setUnitData(TeamUIManager::kNoRecord, record("tank"), 3, record("archer"));
    EXPECT_EQ(team().getUnitDataWithIndex(0).get(), record("archer"));

    // The card turns into a unit that keeps the card's unique id but has the template of a
    // character. The sword is no unit and is left out.
    team().setUnitData(1, record("card"), 1, record("sword"));
    const auto fromCard = std::dynamic_pointer_cast<ItemDataUnit>(team().getUnitDataWithIndex(0));
    // Stops the test here on failure, as the next lines use the pointer.
    ASSERT_TRUE(fromCard);
    EXPECT_EQ(fromCard->m_uniqueId, "card");
    EXPECT_TRUE(templates().findCharacterTemplate(fromCard->m_templateId));
    EXPECT_FALSE(team().getUnitDataWithIndex(1));
}

TEST_F(TeamUI, AnItemsEnchantCostIsThatOfItsNextLevelWithoutTheFraction) {
    loadRows(TemplateType::Constant, R"([{"id": 1, "lv5": 1.99}])");
    loadRows(TemplateType::Item,
             R"([{"id": 1, "enchant_gold": 10, "enchant_gold_cid": 1}, {"id": 2, "enchant_gold": 10}])");
    ItemDataItem item;
    item.m_templateId = 1;
    item.m_strengthenLevel = 4;
    // At level 4 the factor is that of level 5: 10 * 1.99 = 19.9, cut to 19.
    EXPECT_EQ(TeamUIManager::getItemEnchantCost(&item), 19);
    item.m_templateId = 2;
    // Without a constant row the cost is 0, not the plain 10.
    EXPECT_EQ(TeamUIManager::getItemEnchantCost(&item), 0);
}

TEST_F(TeamUI, OptionValuesAreSigned) {
    // Zero counts as positive. A second argument of 2 adds the percent sign, and trailing zeros
    // are dropped.
    EXPECT_EQ(TeamUIManager::getOptionValueString(0, 1), "+0");
    EXPECT_EQ(TeamUIManager::getOptionValueString(0.5, 2), "+0.5%");
    EXPECT_EQ(TeamUIManager::getOptionValueString(-3.25, 1), "-3.25");
}

TEST_F(TeamUI, AUnitButtonSwitchesAndShowsItsRank) {
    acquire(kVeteranWarrior, "veteran");
    const auto unit = owned().find<ItemDataUnit>("veteran");
    bool heardOn = false;
    // The callback reads the toggle's state, so heardOn turns true only if the switch happens
    // before the callback runs.
    kit::Toggle* button =
        TeamUIManager::getUnitButtonEnchantMaterial([&](kit::Toggle* it) { heardOn = it->isOn(); }, unit.get(), false);
    EXPECT_EQ(countPictures(button->getPicture(false), "common_icon_tier04.png"), 4);
    EXPECT_EQ(countPictures(button->getPicture(true), "common_check_yellow.png"), 1);
    button->tap();
    EXPECT_TRUE(heardOn);

    // Changed on the owned record itself. One transcendence picture, numbered by level, now takes
    // the place of the four tier icons.
    unit->m_transcendenceLevel = 2;
    Node* icon = TeamUIManager::getUnitIconSprite(unit.get());
    EXPECT_EQ(countPictures(icon, "common_icon_tier04.png"), 0);
    EXPECT_EQ(countPictures(icon, "transcendence02.png"), 1);
    // This can return null, so a caller has to check before using the button.
    EXPECT_FALSE(TeamUIManager::getUnitButtonEx({}, unit.get(), false, false, false, /*promotedForm=*/true));

    // A hero of the arena deck looks the same chosen or not: no tap overlay, no check.
    UnitDeckData entry = UnitDeckData::of("veteran", *templates().findCharacterTemplate(kVeteranWarrior));
    entry.cost = 0;  // These tables hold no deck costs.
    DeckManager::sharedDeckManager()->AddUnitToDeck(DeckType::Arena, entry);
    // Makes sure the unit really is in the deck, as the missing overlay and check below depend on
    // it.
    ASSERT_TRUE(DeckManager::sharedDeckManager()->IsUseUnit(DeckType::Arena, "veteran"));
    kit::Toggle* inArena = TeamUIManager::getUnitButtonEnchantMaterial({}, unit.get(), false);
    EXPECT_EQ(countPictures(inArena->getPicture(true), "b_unit_tap.png"), 0);
    EXPECT_EQ(countPictures(inArena->getPicture(true), "common_check_yellow.png"), 0);
}

TEST_F(TeamUI, ARewardShowsItsCountWhenThereIsSomethingToCount) {
    // The ids below belong to the packaged tables, not to the short ones of the other tests.
    loadPackagedTables();
    const auto countOf = [](int templateId, int count) {
        return TeamUIManager::getRewardItemSprite(templateId, count, EItemBackgroundType::Slot, false)
            ->getChildByName<Label>("count");
    };
    // A single piece of this item has no count label, but gold shows one even for 1.
    EXPECT_FALSE(countOf(160801001, 1));
    EXPECT_EQ(countOf(kGoldItem, 1)->getColor(), palette::kGold);
    EXPECT_EQ(countOf(kGoldItem, 1234567)->getText(), "1,234,567");
    EXPECT_EQ(countOf(kGoldItem, 1234567)->getFontSize(), 14);
    // An id without a row gives no sprite at all.
    EXPECT_FALSE(TeamUIManager::getRewardItemSprite(169999999, 1, EItemBackgroundType::Slot, false));
}

TEST_F(TeamUI, TheAdventureBadgeAlwaysShows) {
    NineSlice* badge = TeamUIManager::makeBadgeSprite(BadgeKind::Receivable, 0);
    EXPECT_FALSE(badge->isVisible());
    // A badge made for a count of 0 starts hidden. The adventure slot shows it regardless and also
    // sets its picture.
    TeamUIManager::updateBadgeSpritebyType(badge, BadgeSlot::Adventure);
    EXPECT_TRUE(badge->isVisible());
    EXPECT_TRUE(badge->getSprite()->getImageName().ends_with("common_badge_noti_bg.png"));
}

}  // namespace
