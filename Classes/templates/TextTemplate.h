// The texts that a player reads: by text id, and by the error code of a server.
#pragma once

#include "templates/TemplateRecord.h"

struct TextTemplate : RowRecord {
    using RowRecord::RowRecord;

    int id = key("id");
    std::string string = key("string");
};

struct ErrorCodeTextTemplate : TextTemplate {
    using TextTemplate::TextTemplate;
};
