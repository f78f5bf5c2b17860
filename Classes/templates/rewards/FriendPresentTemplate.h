// A kind of gift between friends: what the sender spends and what the receiver gets.
#pragma once

#include "templates/TemplateRecord.h"

struct FriendPresentTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    int count = key("count");
    int send_item1_category = key("send_item1_category");
    int send_item1_id = key("send_item1_id");
    int send_item1_count = key("send_item1_count");
    int get_item1_category = key("get_item1_category");
    int get_item1_id = key("get_item1_id");
    int get_item1_count = key("get_item1_count");
};
