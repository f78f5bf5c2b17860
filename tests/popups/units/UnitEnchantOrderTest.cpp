/*
 * Sorts enchant materials with the window's own comparison and checks the order by their ids.
 * Neighbours in the expected list differ in one rule at a time, so a rule that is missing or
 * misplaced shows.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "data/items/ItemDataUnit.h"
#include "popups/units/PopupUnitEnchantWindow.h"
#include "support/Tables.h"

namespace {

ItemDataUnitPtr material(const char* uniqueId, int templateId, int level, int enchantLevel, bool stone = false) {
    auto unit = std::make_shared<ItemDataUnit>();
    unit->m_uniqueId = uniqueId;
    unit->m_templateId = templateId;
    // The class is read from the template id: 110102011 / 1000 % 100 = 2, as in the rows loaded
    // below.
    unit->m_class = templateId / 1000 % 100;
    unit->m_level = level;
    unit->m_strengthenLevel = enchantLevel;
    if (stone) unit->m_category = ItemCategory::Etc;
    return unit;
}

TEST(UnitEnchantOrder, MaterialsGoByTierThenStonesThenLevelEnchantClassTemplateAndId) {
    loadRows(TemplateType::Character, R"([
        {"id": 110101011, "class": 1, "tier": 1}, {"id": 110102011, "class": 2, "tier": 1},
        {"id": 110101021, "class": 1, "tier": 1}, {"id": 110101012, "class": 1, "tier": 2}])");
    // In the order in which they are to be listed.
    std::vector expected{
        material("s", 110102011, 1, 0, true),  // A stone before the heroes of its tier, whatever its class.
        material("a", 110101011, 1, 0),       material("b", 110101011, 1, 0),  // Alike but for the id.
        material("c", 110101021, 1, 0),       material("d", 110102011, 1, 0), material("e", 110101011, 1, 2),
        material("f", 110101011, 7, 0),       material("g", 110101012, 1, 0),
    };
    std::vector shuffled = expected;
    std::ranges::reverse(shuffled);
    // This sort is not stable, so "a" and "b" keep their order only through their ids.
    std::ranges::sort(shuffled, PopupUnitEnchantWindow::compareEnchantMaterialList);
    std::vector<std::string> order;
    for (const ItemDataUnitPtr& unit : shuffled) order.push_back(unit->m_uniqueId);
    EXPECT_EQ(order, (std::vector<std::string>{"s", "a", "b", "c", "d", "e", "f", "g"}));
}

}  // namespace
