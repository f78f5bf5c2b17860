// A reward of up to five entries with their chances: a battle drop, a quest's or a level's reward.
#pragma once

#include "templates/TemplateRecord.h"

struct RewardItemTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    struct Entry {
        int category;
        int id;  // 0 or less gives nothing.
        int count;
        float rate;  // Percent.
    };

    std::array<Entry, 5> items = numbered<5>([this](int n) {
        return Entry{key("item%d_category", n), key("item%d_id", n), key("item%d_count", n), key("item%d_rate", n)};
    });
};
