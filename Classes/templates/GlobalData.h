// One row of the global table, by its id, which other tables name. The loader pairs it with the row's type code, which
// chooses the field of GlobalTemplate that it fills.
#pragma once

#include "templates/TemplateRecord.h"

struct GlobalData : RowRecord {
    using RowRecord::RowRecord;

    int m_id = key("id");
    int m_value = key("value").truncated();
    double m_doubleValue = key("value");
    int m_valueCid = key("value_cid");
};
