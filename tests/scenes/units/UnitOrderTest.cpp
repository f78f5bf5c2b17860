/*
 * Checks the two comparison functions that SceneInventory uses to order units, one for a class tab
 * and one for the tab with all units. Units are bare records whose class and tier come from the
 * small character table loaded first. Each function answers whether its first unit goes before its
 * second.
 */
#include <gtest/gtest.h>

#include "data/items/ItemDataUnit.h"
#include "scenes/units/inventory/SceneInventory.h"
#include "support/Tables.h"

namespace {

// Template ids by class and tier: 1xy is class x, tier y.
class UnitOrder : public testing::Test {
protected:
    UnitOrder() {
        loadRows(TemplateType::Character, R"([
            {"id": 111, "class": 1, "tier": 1}, {"id": 112, "class": 1, "tier": 2}, {"id": 113, "class": 1, "tier": 3},
            {"id": 122, "class": 2, "tier": 2}, {"id": 123, "class": 2, "tier": 3}])");
    }

    // Defaults describe a fresh unit, so a case spells out just the values that matter to it.
    static ItemDataUnitPtr unit(int templateId, int level = 1, int enchant = 0, int transcendence = 0) {
        auto record = std::make_shared<ItemDataUnit>();
        record->m_templateId = templateId;
        record->m_level = level;
        record->m_strengthenLevel = enchant;
        record->m_transcendenceLevel = transcendence;
        return record;
    }
};

TEST_F(UnitOrder, AClassTabSortsByClassThenTranscendenceTierLevelEnchantAndId) {
    // In several pairs the second unit is ahead in a later criterion, so the earlier one must
    // decide: tier 3 at level 1 goes before tier 2 at level 30 and enchant 5. Classes sort
    // upwards, the other values downwards.
    const struct {
        const char* what;
        ItemDataUnitPtr first, second;
    } kCases[] = {
        {"a lower class", unit(111), unit(123)},
        {"a transcendence over a tier", unit(112, 1, 0, 1), unit(113)},
        {"a higher tier", unit(113), unit(112, 30, 5)},
        {"a higher level", unit(112, 9), unit(112, 8, 5)},
        {"a higher enchant", unit(112, 9, 2), unit(112, 9, 1)},
    };
    for (const auto& [what, first, second] : kCases) {
        // Asked both ways round, because a comparison that said yes to both would give no usable
        // order.
        EXPECT_TRUE(SceneInventory::compareUnitListByClass(first, second)) << what;
        EXPECT_FALSE(SceneInventory::compareUnitListByClass(second, first)) << what;
    }
    EXPECT_FALSE(SceneInventory::compareUnitListByClass(unit(123, 30), unit(112))) << "by class first";
    // Equal units must give false, which standard sorting requires of a comparison.
    EXPECT_FALSE(SceneInventory::compareUnitListByClass(unit(112), unit(112))) << "equal ones";
}

TEST_F(UnitOrder, TheAllTabSortsByTierThenClassAndLeavesTranscendenceOut) {
    // Tier 3 wins although the other unit has the lower class and is ahead in level, enchant and
    // transcendence.
    EXPECT_TRUE(SceneInventory::compareUnitListByTier(unit(123), unit(112, 30, 5, 3)));
    // At equal tier the lower class goes first; with the class equal too, level decides before
    // enchant.
    EXPECT_TRUE(SceneInventory::compareUnitListByTier(unit(112), unit(122)));
    EXPECT_TRUE(SceneInventory::compareUnitListByTier(unit(112, 2), unit(112, 1, 5)));
    EXPECT_FALSE(SceneInventory::compareUnitListByTier(unit(112), unit(112)));
}

}  // namespace
