// The baker checks rows against content/schemas; these tests check the schemas against the loaders.
#include <gmock/gmock.h>

#include "baker/Installation.h"
#include "baker/tables/TableSources.h"
#include "support/Tables.h"
#include "templates/TemplateReader.h"
#include "templates/battle/TutorialSequenceTemplate.h"
#include "templates/battle/TutorialSetupTemplate.h"
#include "templates/battle/WaveTemplate.h"
#include "templates/modes/ArenaWaveTemplate.h"
#include "templates/modes/ArenaWaveTypeTemplate.h"

namespace {

using Keys = std::set<std::string>;

/// Several tables have no use for part of the head.
Keys withoutHead(Keys keys) {
    // The set arrives by value, so the caller's keys stay whole. Stripping both sides of the
    // comparison means that a difference in these five keys goes unnoticed.
    for (const char* key : {"id", "category", "type", "class", "kind"}) keys.erase(key);
    return keys;
}

std::map<std::string, Keys> keysOfSchemas() {
    std::map<std::string, Keys> tables;
    baker::Problems problems;
    baker::Entry::forEachIn(baker::installedSettings().content, "schemas", problems, [&](const baker::Entry& entry) {
        for (const auto& [key, column] : baker::Schema::read(entry).columns) tables[entry.key()].insert(key);
    });
    return tables;
}

Keys keysReadBy(const std::function<void(const TemplateDocument&)>& loader) {
    Keys keys;
    // The row holds no data: it passes each key it is asked for to the callback, so running a
    // loader over this single row records its lookups.
    loader(TemplateDocument({TemplateRow([&](std::string_view key) { keys.emplace(key); })}));
    return keys;
}

template <class Record>
Keys keysOf() {
    return keysReadBy([](const TemplateDocument& document) { document.records<Record>(); });
}

std::map<std::string, Keys> keysOfLoaders() {
    // These tables are read straight through their record types, not by a TemplateType, so the
    // loop below cannot find them and they are listed by hand.
    std::map<std::string, Keys> tables{
        {"wave", keysOf<WaveTemplate>()},
        {"arena_wave", keysOf<ArenaWaveTemplate>()},
        {"arena_wave_type", keysOf<ArenaWaveTypeTemplate>()},
        {"stage_setup", keysOf<TutorialSetupTemplate>()},
        {"stage_sequence", keysOf<TutorialSequenceTemplate>()},
    };
    // Runs up to ChatFilter, so a type numbered after it would be left out. Numbers without a path
    // are skipped, as are the two text tables.
    for (int number = 0; number <= static_cast<int>(TemplateType::ChatFilter); ++number) {
        const auto type = static_cast<TemplateType>(number);
        const std::filesystem::path path = TemplateReader::__getFilePath(type);
        if (path.empty() || type == TemplateType::Text || type == TemplateType::ErrorText) continue;
        tables[path.filename()] =
            keysReadBy([&](const auto& document) { TemplateReader::sharedTemplateReader()->load(type, document); });
    }
    // The loader's lookups of these five keys are dropped, so a mission schema that allowed one
    // would fail the comparison.
    for (const char* key : {"grade", "prev_id", "next_id", "aos_featured", "ios_featured"})
        tables["mission"].erase(key);
    return tables;
}

TEST(SchemaTest, EveryTableAllowsExactlyTheKeysThatItsLoaderReads) {
    auto schemas = keysOfSchemas();
    const auto loaders = keysOfLoaders();

    for (const auto& [table, keys] : loaders) {
        // Indexing adds an empty set for a table without a schema, so its missing keys are
        // reported here instead of stopping the test.
        EXPECT_THAT(withoutHead(schemas[table]), testing::ContainerEq(withoutHead(keys))) << table;
    }
    // After the loop `schemas` holds each loader's table, so a larger size means a schema that no
    // loader reads.
    EXPECT_EQ(schemas.size(), loaders.size());
}

}  // namespace
