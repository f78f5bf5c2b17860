// What training a hero of one class in the siege base needs. The rows stand in class order.
#pragma once

#include "foundation/vocabulary/ResourceType.h"
#include "templates/TemplateRecord.h"

struct UnitTrainTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    int ut_tower_group_id = key("ut_tower_group_id");
    int um_unit_capacity = key("um_unit_capacity");
    int um_unit_comm_lv = key("um_unit_comm_lv");
    int um_unit_train_time = key("um_unit_train_time");
    ResourceType um_unit_train_type = key("um_unit_train_type");
    int um_unit_train_cost = key("um_unit_train_cost");
};
