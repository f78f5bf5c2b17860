/*
 * Checks which pieces SceneInventory::chooseAutoEquipment picks for a unit from a list of items.
 * Small item and constant tables are loaded first, because the choice compares main values looked
 * up by template id and scaled by enchant level. The result is a list of slot numbers and unique
 * ids, compared whole, so a slot without a better piece must be absent from it.
 */
#include <gtest/gtest.h>

#include "data/items/ItemDataItem.h"
#include "data/items/ItemDataUnit.h"
#include "scenes/units/inventory/SceneInventory.h"
#include "support/Tables.h"

namespace {

// Weapons (slot 1) and helms (slot 2); a weapon's main value is 10, 20 or 30, and doubles at enchant level 1.
constexpr int kWeak = 1;
constexpr int kFair = 2;
constexpr int kStrong = 3;
constexpr int kHelm = 4;
constexpr int kNothing = 5;  // A main value of 0.

class AutoEquipment : public testing::Test {
protected:
    // "class" is the slot number, and "option_value_01_cid" names the constant row whose "lv1" is
    // the factor at enchant level 1. The helms have no such row. Item 6 has the highest value but
    // a slot number that a unit does not have.
    AutoEquipment() {
        loadRows(TemplateType::Constant, R"([{"id": 320000009, "lv1": 2}])");
        loadRows(TemplateType::Item, R"([
            {"id": 1, "type": 4, "class": 1, "option_value_01": 10, "option_value_01_cid": 320000009},
            {"id": 2, "type": 4, "class": 1, "option_value_01": 20, "option_value_01_cid": 320000009},
            {"id": 3, "type": 4, "class": 1, "option_value_01": 30, "option_value_01_cid": 320000009},
            {"id": 4, "type": 4, "class": 2, "option_value_01": 5},
            {"id": 5, "type": 4, "class": 2, "option_value_01": 0},
            {"id": 6, "type": 4, "class": 7, "option_value_01": 99}])");
    }

    static ItemDataItemPtr item(const std::string& uniqueId, int templateId, int enchantLevel = 0) {
        auto record = std::make_shared<ItemDataItem>();
        record->m_uniqueId = uniqueId;
        record->m_templateId = templateId;
        record->m_strengthenLevel = enchantLevel;
        return record;
    }

    // Slots count from 1 and m_items from 0. The record is copied into the unit.
    static void wear(ItemDataUnit& unit, int slot, int templateId, int enchantLevel = 0) {
        unit.m_items[slot - 1] = *item("worn", templateId, enchantLevel);
    }

    using Choice = std::vector<std::pair<int, std::string>>;
};

TEST_F(AutoEquipment, EachSlotTakesTheFirstPieceThatBeatsTheWornOne) {
    ItemDataUnit bare;
    // For slot 1 the later 30 replaces the 20. The helm is chosen on its own, as slots do not
    // compete.
    EXPECT_EQ(SceneInventory::chooseAutoEquipment(bare, {item("a", kFair), item("b", kStrong), item("c", kHelm)}),
              (Choice{{1, "b"}, {2, "c"}}));
    EXPECT_EQ(SceneInventory::chooseAutoEquipment(bare, {item("a", kFair), item("b", kFair)}), (Choice{{1, "a"}}))
        << "of two equal ones the first in the list";
    EXPECT_EQ(SceneInventory::chooseAutoEquipment(bare, {item("z", kNothing)}), Choice{})
        << "a main value of 0 does not fill an empty slot";
    EXPECT_EQ(SceneInventory::chooseAutoEquipment(bare, {item("x", 6), item("y", 999)}), Choice{})
        << "no slot of that number, and no row";

    ItemDataUnit armed;
    wear(armed, 1, kFair);
    // 20 against 20: a piece must be strictly better to replace the worn one.
    EXPECT_EQ(SceneInventory::chooseAutoEquipment(armed, {item("a", kFair)}), Choice{}) << "the worn one wins a tie";
    EXPECT_EQ(SceneInventory::chooseAutoEquipment(armed, {item("a", kWeak, 1)}), Choice{})
        << "an enchanted 20 ties with the worn 20";
    // At level 1 the weak piece reaches 10 * 2 = 20 and ties, while the fair one reaches 40 and
    // wins.
    EXPECT_EQ(SceneInventory::chooseAutoEquipment(armed, {item("a", kWeak, 1), item("b", kFair, 1)}),
              (Choice{{1, "b"}}));

    wear(armed, 1, kWeak, 1);
    // The worn weapon counts 10 * 2 = 20, so the fair one ties and the strong one, at 30, is
    // chosen.
    EXPECT_EQ(SceneInventory::chooseAutoEquipment(armed, {item("a", kFair), item("b", kStrong)}), (Choice{{1, "b"}}))
        << "the worn piece counts at its enchant level";
}

}  // namespace
