// A set of units, war machines or items, and the reward for owning them all. "class" is its group.
#pragma once

#include <algorithm>
#include <vector>

#include "templates/TemplateRecord.h"

struct CollectionTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    static constexpr int kMaxMembers = 7;

    int count = std::min<int>(key("count"), kMaxMembers);
    std::vector<int> template_ids = firstMembers(keys("template%d_id"), count);
    int reward_item = key("reward_item");
    int reward_item_count = key("reward_item_count");

private:
    static std::vector<int> firstMembers(const std::array<int, kMaxMembers>& ids, int wanted) {
        return {ids.begin(), ids.begin() + std::clamp(wanted, 0, kMaxMembers)};
    }
};
