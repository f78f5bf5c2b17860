// A candidate for a slot of the magic shop; "type" is the kind of shop.
#pragma once

#include "templates/TemplateRecord.h"

struct ShopPersonalTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    int buy_shop_id = key("buy_shop_id");
    int spawn_rate = key("spawn_rate");  // The candidate's weight.
};
