// Static game data for tests: a few rows of a test's own, or all the packaged tables.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "templates/TemplateDocument.h"
#include "templates/TemplateManager.h"
#include "templates/TemplateType.h"

/// Replaces a table with the rows of a JSON array: `loadRows(TemplateType::Buff, R"([{"id": 1, "value": 5}])")`.
void loadRows(TemplateType type, std::string json);

/// Loads every table that the baker packaged, as the launch and the title screen do between them.
void loadPackagedTables();

/// One record that is filed nowhere: `recordOf<BuffTemplate>(R"({"type": 2, "class": 1})")`.
template <class Record>
Record recordOf(const std::string& json) {
    TemplateDocument document;
    if (const auto error = document.parse("[" + json + "]")) ADD_FAILURE() << *error << " in " << json;
    return document.rows().empty() ? Record() : document.rows().front().read<Record>();
}

inline TemplateManager& templates() {
    return *TemplateManager::sharedTemplateManager();
}
