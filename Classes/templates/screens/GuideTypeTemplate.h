// A kind of guide that dialogue buttons and screens start. Its head says all there is to it.
#pragma once

#include "templates/TemplateRecord.h"

struct GuideTypeTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;
};
