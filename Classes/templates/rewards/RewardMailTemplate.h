// A reward of up to five entries that is delivered through the mailbox.
#pragma once

#include "templates/TemplateRecord.h"

struct RewardMailTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    struct Entry {
        int category;
        int id;
        int count;

        bool isSet() const { return category > 0 && id > 0; }
    };

    /// The entries that are set, wherever they stand.
    int getItemCount() const {
        int count = 0;
        for (const Entry& item : items) count += item.isSet();
        return count;
    }

    std::array<Entry, 5> items = numbered<5>([this](int n) {
        return Entry{key("item%d_category", n), key("item%d_id", n), key("item%d_count", n)};
    });
    std::string icon = key("icon");
};
