// What a tower prefers to shoot at: up to four kinds of target, the most wanted first.
#pragma once

#include "templates/TemplateRecord.h"

struct AttackPriorityTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    struct Priority {
        int category;
        int type;
        int detail_type;
    };

    std::array<Priority, 4> priorities = numbered<4>([this](int n) {
        return Priority{key("priority_%02d_category", n), key("priority_%02d_type", n),
                        key("priority_%02d_detail_type", n)};
    });
};
