// Anything that a player can own and that is no unit, war machine or tower: equipment, resources, materials,
// consumables and what drops in battle.
#pragma once

#include "foundation/vocabulary/ResourceType.h"
#include "templates/TemplateRecord.h"

struct ItemTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    static constexpr int kOptionSlots = 6;

    bool isEquipItem() const { return type == 4; }
    /// The class of a resource item is its ResourceType.
    bool isResourceType() const { return type == 6; }
    bool isResource(ResourceType resource) const { return isResourceType() && class_ == static_cast<int>(resource); }
    bool isGold() const { return isResource(ResourceType::Gold); }
    bool isDiamond() const { return isResource(ResourceType::Diamond); }
    bool isConsumeItemType() const { return type == 8; }
    bool isNumenSummonItem() const { return isConsumeItemType() && class_ == 1; }
    bool isUnitCard() const { return type == 10 && class_ == 8; }
    bool isDropItem() const { return type == 11; }
    bool isDropItemMoneyBag() const { return isDropItem() && class_ == 2; }
    bool isDropItemHP() const { return isDropItem() && (class_ == 3 || class_ == 4); }
    bool isDropItemEnergy() const { return isDropItem() && (class_ == 5 || class_ == 6); }

    int tier = key("tier");
    int count = key("count");  // The amount that the item stands for.
    ResourceType sell_type = key("sell_type");
    int sell_value = key("sell_value");
    std::string icon = key("icon").optionalName();
    int enchant_gold = key("enchant_gold");
    int enchant_gold_cid = key("enchant_gold_cid");
    int upgrade_gold = key("upgrade_gold");
    int upgrade_item = key("upgrade_item");
    int upgrade_item_count = key("upgrade_item_count");
    int next_id = key("next_id");
    TextId text1_id = key("text1_id");
    TextId text2_id = key("text2_id");
    TextId text3_id = key("text3_id");

    // The option for units of one class
    int option_class = key("option_class");
    int option_class_type = key("option_class_type");
    int option_class_value_type = key("option_class_value_type");
    double option_class_value = key("option_class_value");
    int option_class_value_cid = key("option_class_value_cid");

    // The options for any wearer. A slot whose type is 0 is empty, and the others keep their places.
    std::array<int, kOptionSlots> option_types = keys("option_type_%02d");
    std::array<int, kOptionSlots> option_value_types = keys("option_value_type_%02d");
    std::array<int, kOptionSlots> option_value_cids = keys("option_value_%02d_cid");
    std::array<double, kOptionSlots> m_optionValue = keys("option_value_%02d");
    std::array<int, kOptionSlots> option_buffs = keys("option_%02d_buff");
    int option_count = countOptions();

    // As level-up material
    int use_exp = key("use_exp");
    int use_exp_gold = key("use_exp_gold");
    int use_exp_gold_cid1 = key("use_exp_gold_cid1");  // By the level of the unit that is fed.
    int use_exp_gold_cid2 = key("use_exp_gold_cid2");  // By its tier.

    bool stackable = key("stackable");
    int order01 = key("order01");
    int order02 = key("order02");
    int character_id = key("character_id");                                // The unit on a unit card.
    int series_item_id = key("series_item_id");                            // What a selection item opens.
    std::string tier_transcendence_icon = key("tier_transcendence_icon");  // Reads "empty" when there is none.

private:
    int countOptions() const;
};
