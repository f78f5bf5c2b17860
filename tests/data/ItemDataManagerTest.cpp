/*
 * Hands items to the player as server entries and checks which lists of the item manager they
 * enter and leave. An entry carries a template id, which decides the kind, and a unique id, under
 * which it is found, replaced or removed. From these records the manager also derives the party,
 * the full stats, the hints and the upgrade badge that the later tests read. The lists overlap, so
 * adding or removing one item has to keep several of them in step.
 */
#include "foundation/CookieManager.h"
#include "support/PlayerTest.h"

using namespace testing;

namespace {

class ItemDataManagerTest : public PlayerTest {
protected:
    // The base class is complete before this body runs, so logging in here gives each test a
    // player who already has game data.
    ItemDataManagerTest() { logIn(); }
};

TEST_F(ItemDataManagerTest, EachKindIsFiledInItsOwnLists) {
    // The template id in text form doubles as the unique id, so the lists below can be compared by
    // number.
    for (const int id : {kWarrior, kNumen, kVillager, kSword, kShield, kHeroPiece, kWarriorCard}) {
        acquire(id, std::to_string(id));
        EXPECT_TRUE(owned().getItemData(std::to_string(id)));
    }
    // Nothing was put in the party by hand: the first hero and the first numen take their places
    // as they are acquired.
    EXPECT_EQ(owned().getUsingUnitSlotCount(), 1);
    EXPECT_EQ(owned().getSelectedNumenItemData()->m_templateId, kNumen);
    // Three of the seven are listed. Being owned and being shown in the inventory are different
    // things.
    EXPECT_THAT(idsOf(owned().getInvenItemDataList()), ElementsAre("161008001", "160402001", "160401001"));
    EXPECT_TRUE(owned().HasClassOptionItem(1, 2));

    // The id says sword but the entry claims type 1. When the two disagree the item is not taken
    // in at all.
    acquire(kSword, "mislabelled", R"({"type": 1})");
    EXPECT_FALSE(owned().getItemData("mislabelled"));
}

TEST_F(ItemDataManagerTest, AnEquipmentRefreshEmptiesEveryClassOptionList) {
    acquire(kSword, "sword");
    acquire(kShield, "shield");
    acquire(kWarriorCard, "card");
    // Removing a whole category goes past the main lists to the class option lists. An entry left
    // there would still answer for an item the player no longer has.
    owned().remove(ItemCategory::Equipment, 0);
    EXPECT_FALSE(owned().HasClassOptionItem(0, 1));
    EXPECT_FALSE(owned().HasClassOptionItem(1, 2));
    EXPECT_FALSE(owned().getItemData("sword"));
    EXPECT_THAT(idsOf(owned().getInvenItemDataList()), ElementsAre("card"));
}

TEST_F(ItemDataManagerTest, WhatLeavesTheInventoryLeavesEveryListItWasIn) {
    for (const int id : {kSword, kChest, kDraught, kWarriorCard, kHeroPiece}) acquire(id, std::to_string(id));

    EXPECT_TRUE(owned().remove(std::to_string(kSword)));
    // The second removal finds nothing and says so with false, so a repeated removal does no harm.
    EXPECT_FALSE(owned().remove(std::to_string(kSword)));
    EXPECT_FALSE(owned().HasClassOptionItem(0, 1));
    EXPECT_THAT(idsOf(owned().getEquipItemDataList()), IsEmpty());

    // Both kinds of other item go with their refresh, and what is drunk at once stays.
    owned().remove(ItemCategory::Etc, 0);
    EXPECT_THAT(idsOf(owned().getEtcItemDataList()), IsEmpty());
    EXPECT_FALSE(owned().getItemData(std::to_string(kChest)));
    // The card has gone together with the chest, and only the draught is left.
    EXPECT_THAT(idsOf(owned().getInvenItemDataList()), ElementsAre(std::to_string(kDraught)));

    owned().remove(ItemCategory::Immediate, 0);
    EXPECT_THAT(idsOf(owned().getInvenItemDataList()), IsEmpty());
    // The hero piece outlasts the three removals because it belongs to none of the categories
    // emptied.
    EXPECT_EQ(owned().getItemCount(kHeroPiece), 1);
}

TEST_F(ItemDataManagerTest, AHeldRecordOutlivesItsReplacement) {
    acquire(kWarrior, "w", R"({"level": 4})");
    // Holds a share in the record, which is what keeps it alive once the manager has let go of it.
    const ItemDataUnitPtr held = owned().getSelectedUnitItemData(1);
    // The same unique id brings a new record instead of changing the old one. It takes over the
    // party slot, so one slot is in use and not two, and the holder above still reads level 4.
    acquire(kWarrior, "w", R"({"level": 5})");
    EXPECT_EQ(owned().getUsingUnitSlotCount(), 1);
    EXPECT_EQ(owned().getSelectedUnitItemData(1)->m_level, 5);

    owned().resetAll();
    EXPECT_EQ(held->m_level, 4);
    EXPECT_FALSE(owned().getSelectedUnitItemData(1));
}

TEST_F(ItemDataManagerTest, EquipmentRaisesTheFullStats) {
    // The null in the item list has to be passed over without losing the two pieces behind it.
    acquire(kWarrior, "w", R"({"level": 99, "transcendence_level": 1, "item": [
        null, {"template_id": 160401001, "enchant_level": 2}, {"template_id": 160402001}]})");
    const ItemDataUnitPtr unit = owned().find<ItemDataUnit>("w");
    EXPECT_EQ(unit->m_baseStats[ItemOptionType::MaxHP], 100);
    // The fixed additions are summed before the factor applies: (100 + 100) * 1.5 = 300. The other
    // way round it would be 100 * 1.5 + 100 = 250.
    EXPECT_EQ(unit->m_fullStats[ItemOptionType::MaxHP], (100 + 5 * 20) * 1.5);
    EXPECT_EQ(unit->m_optionBuffs[ItemOptionType::FirstBuffChance], 77);
    // Level 99 is cut to the cap of 32, where experience counts as full.
    EXPECT_EQ(unit->m_level, 32);
    EXPECT_EQ(unit->getExpPercentage(), 1);
}

TEST_F(ItemDataManagerTest, ThePartyGoesToTheServerAsItCame) {
    acquire(kWarrior, "w1");
    acquire(kWarrior, "w2");
    acquire(kNumen, "n");
    acquire(kTank, "t", R"({"skill_level": [3, 2, 1]})");
    // A party that comes from the server is no change to send back, so the flag stays down even
    // though an unknown id was dropped.
    owned().setBucketData(json(R"(["w2", "stranger", "t"])"));
    EXPECT_FALSE(owned().isChangeBucket());
    // The war machine moves to the front and heroes follow, with empty text in the free places.
    // The numen is not in the list received, so it adds no entry.
    EXPECT_EQ(owned().getBucketData(), json(R"(["t", "w2", "", "", "", "", "", ""])"));
    // Index 0 is a filler, so the first level received, 3, is found at index 1.
    EXPECT_THAT(owned().getSelectedTankItemData()->m_skillLevels, ElementsAre(0, 3, 2, 1));

    // An id that is not owned changes nothing, and so must not raise the flag either.
    owned().setSelectedUnitItemData(1, "stranger");
    EXPECT_FALSE(owned().isChangeBucket());
    owned().setSelectedNumenItemData("n");
    EXPECT_TRUE(owned().isChangeBucket());
    // A chosen numen becomes the ninth entry, behind the eight fixed places.
    EXPECT_EQ(owned().getBucketData()[8], "n");
}

TEST_F(ItemDataManagerTest, ShowingDoesNotCreate) {
    showScreen();
    const std::pair<int, PopupType> things[] = {
        {kWarrior, PopupType::Acquire}, {kTank, PopupType::TankAcquire}, {kHeroPiece, PopupType::Acquire},
        {kGoldItem, PopupType::None},   {110000000, PopupType::None},
    };
    for (const auto& [id, popup] : things) {
        // With these flags the entry is only displayed. "shown" is never stored, so it can serve
        // for all the ids.
        player().ProcessAcquire(entry(id, "shown"), false, true);
        EXPECT_EQ(takeRequestedPopup(), popup) << id;
    }
    EXPECT_FALSE(owned().getItemData("shown"));
    // Counts the three entries that opened a popup. Gold and the id without a popup leave no
    // result.
    EXPECT_EQ(CookieManager::sharedCookieManager()->getGachaResultInfoCount(), 3);

    // In the shop the popup is left out and the screen is told by a refresh code instead.
    showScreen(SceneType::Shop);
    player().ProcessAcquire(entry(kWarrior, "summoned"), false, true);
    EXPECT_EQ(takeRequestedPopup(), PopupType::None);
    EXPECT_THAT(refreshesHeard(), Contains(RefreshCode::Summoned));
}

TEST_F(ItemDataManagerTest, AVisitedPlayersThingsStayApart) {
    for (const int id : {kWarrior, kArcher, kTank, kSword}) player().addVisiterInvenInfo(entry(id, std::to_string(id)));
    // The warrior and the archer were both added, yet the count is 1, so it is not the number of
    // heroes handed over.
    EXPECT_EQ(owned().getVisiterUnitCount(), 1);
    EXPECT_EQ(owned().getVisiterItemDataTank()->m_templateId, kTank);
    EXPECT_FALSE(owned().getItemDataByTemplateID(kWarrior));
}

TEST_F(ItemDataManagerTest, GuidesWaitForMaterialOutsideTheParty) {
    acquire(kWarrior, "leader", R"({"level": 30})");
    // A hero cannot be its own material: with the leader alone there is nothing to spend.
    EXPECT_FALSE(owned().isEnableGuideUnitEnchant());
    acquire(kWarriorCard, "card");
    EXPECT_TRUE(owned().isEnableGuideUnitEnchant());
    EXPECT_FALSE(owned().isEnableGuideUnitPromotion());

    // Changes the stored record itself, so the hints see it at once. At strengthen level 5 the
    // same card serves promotion and no longer enchanting.
    owned().find<ItemDataUnit>("leader")->m_strengthenLevel = 5;
    EXPECT_FALSE(owned().isEnableGuideUnitEnchant());
    EXPECT_TRUE(owned().isEnableGuideUnitPromotion());
}

TEST_F(ItemDataManagerTest, AWarMachineAtItsLevelCapIsPointedToItsSkills) {
    loadRows(TemplateType::Tank, R"([{"id": 120101001, "class": 1, "skill2": 11, "skill2_max_lv": 3}])");
    // The row for a skill's next level is its first id plus the level held: 11 + 1 = 12 at level
    // 1, 11 + 2 = 13 at level 2.
    loadRows(TemplateType::Skill, R"([{"id": 12, "require_type": 2, "require_lv": 4},
                                      {"id": 13, "require_type": 2, "require_lv": 5}])");
    const auto hintsFor = [](std::string_view levels) {
        acquire(kTank, "t", levels);
        owned().setSelectedTankItemData("t");
        // The badge is a stored result, so it has to be worked out again after the machine changes
        // and before it is read.
        marks().UpdateUpgradeBadgeInfo();
        return std::array{owned().isEnableGuideTankUpgrade(), owned().isEnableGuideTankSkillLevelUp(),
                          marks().GetBadgeInfo(BadgeSlot::TankUpgrade) == 1};
    };

    EXPECT_THAT(hintsFor(R"({"level": 3, "skill_level": [1]})"), ElementsAre(true, false, true));
    // Level 4 is the cap, so no upgrade is left, but row 12 asks for just that level and the skill
    // can rise. Either hint lights the badge.
    EXPECT_THAT(hintsFor(R"({"level": 4, "skill_level": [1]})"), ElementsAre(false, true, true));
    // The next row is 13, which asks for level 5. The machine cannot reach it, so both hints and
    // the badge go out.
    EXPECT_THAT(hintsFor(R"({"level": 4, "skill_level": [2]})"), ElementsAre(false, false, false));
}

}  // namespace
