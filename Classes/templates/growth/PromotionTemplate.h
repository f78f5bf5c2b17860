// The units and the resource that promoting a unit of one tier uses up.
#pragma once

#include "foundation/vocabulary/ResourceType.h"
#include "templates/TemplateRecord.h"

struct PromotionTemplate : RowRecord {
    using RowRecord::RowRecord;

    int id = key("id");
    int category = key("category");
    int type = key("type");  // The tier that is left.
    int promotion_require_chr_tier = key("promotion_require_chr_tier");
    int promotion_require_chr_count = key("promotion_require_chr_count");
    ResourceType promotion_require_resource_type = key("promotion_require_resource_type");
    int promotion_require_resource_count = key("promotion_require_resource_count");
};
