// A numen: the character that it summons, the item that this uses up and its cool-down.
#pragma once

#include "templates/TemplateRecord.h"

struct NumenTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    int character_id = key("character_id");
    int use_item_id = key("use_item_id");
    int use_item_count = key("use_item_count");
    int cooltime = key("cooltime");
};
