// One row of the global table. Its type code fills a field of GlobalTemplate; other tables name the row by its id.
#pragma once

#include "templates/TemplateRecord.h"

struct GlobalData : RowRecord {
    using RowRecord::RowRecord;

    int m_id = key("id");
    int m_type = key("type");
    int m_value = key("value").truncated();
    double m_doubleValue = key("value");
    int m_valueCid = key("value_cid");
};
