// One offer of any shop: the goods, their price in the game and in the stores, and when they are on sale.
#pragma once

#include "foundation/vocabulary/ResourceType.h"
#include "templates/TemplateRecord.h"

struct ShopTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    /// The price after the discount of a running event.
    int getBuyValue() const;

    int sort_id = key("sort_id");
    bool enable = key("enable");
    int gacha_type = key("gacha_type");
    int group_id = key("group_id");
    int item_category = key("item_category");
    int template_id = key("template_id");
    ResourceType buy_type = key("buy_type");
    double buy_value = key("buy_value");
    int buy_value_cid = key("buy_value_cid");
    ResourceType gain_type = key("gain_type");
    int count = key("count");
    int bonus = key("bonus");
    TextId text1_id = key("text1_id");
    TextId text2_id = key("text2_id");
    TextId text3_id = key("text3_id");
    TextId text4_id = key("text4_id");
    int mark_type = key("mark_type");
    int unlock_type = key("unlock_type");
    int unlock_level = key("unlock_level");
    int limit = key("limit");
    std::string icon = key("icon");
    int gacha_type_2 = key("gacha_type_2");
    int count_2 = key("count_2");
    int buy_reward_mail_id = key("buy_reward_mail_id");

    // The price in the stores
    std::string google_inapp_id = key("google_inapp_id");
    std::string apple_inapp_id = key("apple_inapp_id");
    int google_price_type = key("google_price_type");
    int google_price = key("google_price");  // In whole units of the store's currency.
    int apple_price_type = key("apple_price_type");
    double apple_price = key("apple_price");
};
