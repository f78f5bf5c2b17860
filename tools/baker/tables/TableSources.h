// Reads content/schemas, content/tables and content/texts, and plans the packaged tables.
#pragma once

#include <filesystem>

#include "baker/output/Plan.h"
#include "baker/tables/Table.h"

namespace baker {

// Every table that has a schema, with or without rows.
Tables readTables(const std::filesystem::path& content, Problems& problems);

// Each table enciphered for the game, and plain for the local server.
void planTables(const Tables& tables, Plan& plan);

}  // namespace baker
