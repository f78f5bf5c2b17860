/*
 * Fills the shared template tables, either one from a JSON string, where a parse error fails the
 * test before the reader sees it, or each worker table from the packaged files.
 */
#include "support/Tables.h"

#include "engine/core/Files.h"
#include "templates/TemplateReader.h"

void loadRows(TemplateType type, std::string json) {
    TemplateDocument document;
    const auto error = document.parse(std::move(json));
    ASSERT_FALSE(error) << *error;
    TemplateReader::sharedTemplateReader()->load(type, document);
}

void loadPackagedTables() {
    if (engine::files::searchPaths().empty()) engine::files::setSearchPaths({"hd", "common"});
    templates().init();
    for (TemplateType type : TemplateReader::kWorkerTables) {
        TemplateReader::sharedTemplateReader()->loadTemplateThreadSafe(type);
    }
}
