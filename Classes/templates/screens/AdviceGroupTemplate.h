// A heading of the advice book.
#pragma once

#include "templates/TemplateRecord.h"

struct AdviceGroupTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    TextId text01_id = key("text01_id");
};
