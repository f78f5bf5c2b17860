/*
 * Builds the packaged tables from the content folder and plans their output files. readTables
 * reads the schemas first, because each table file is matched to one by its folder name, then
 * fills the two text tables, then the tables that the schemas describe. All of them share one
 * Tables map, so names must be distinct across these sources. Problems is passed through every
 * reading step to gather what is wrong, and planTables then works on the finished map.
 */
#include "baker/tables/TableSources.h"

#include <openssl/evp.h>

#include "BuildSettings.h"
#include "baker/source/Text.h"
#include "baker/tables/RowExpander.h"

namespace baker {
namespace {

namespace fs = std::filesystem;
using Schemas = std::map<std::string, Schema>;

Schemas readSchemas(const fs::path& content, Problems& problems) {
    Schemas schemas;
    Entry::forEachIn(content, "schemas", problems, [&](const Entry& entry) {
        if (!schemas.emplace(entry.key(), Schema::read(entry)).second) throw Mistake("the table has a schema already");
    });
    return schemas;
}

void readTexts(const fs::path& content, Tables& tables, Problems& problems) {
    // The text tables get their schema here rather than from content/schemas.
    const Schema schema{.columns = {{"id", {ValueType::Integer}}, {"string", {ValueType::String}}}, .unique = {"id"}};
    Table& texts = tables.try_emplace("text", schema).first->second;
    // Inserting into a std::map moves no elements, so the reference texts stays valid.
    Table& errors = tables.try_emplace("text_error", schema).first->second;

    Entry::forEachIn(content, "texts", problems, [&](const Entry& entry) {
        // The path picks the table: an entry from under texts/errors/ goes to text_error, any
        // other to text.
        const Origin origin = entry.origin();
        for (const FamilyMember& member : expandFamily(entry.key())) {
            Json::Value values;
            values["id"] = static_cast<int>(toNumber(member.name));
            values["string"] = member.fill(entry.text());
            (origin.file.starts_with("texts/errors/") ? errors : texts).add({origin, std::move(values)});
        }
    });
}

void readRows(Table& table, const std::vector<Entry>& lists, Problems& problems) {
    // One expander serves all the lists of a table, so finish comes once, after the last of them.
    RowExpander expander(table, problems);
    for (const Entry& list : lists) problems.guard(list.origin(), [&] { expander.read(list); });
    expander.finish();
}

void readSeparateTables(const Entry& file, const Schema& schema, Tables& tables, Problems& problems) {
    for (const Entry& list : file.members()) {
        // Each member of the file is a table of its own under the same schema. try_emplace leaves
        // an existing table untouched, so a second list of that name is reported and not merged.
        const auto [table, added] = tables.try_emplace(list.key(), schema);
        if (added) {
            readRows(table->second, {list}, problems);
        } else {
            problems.add(list.origin(), "another source has a table of this name");
        }
    }
}

std::string encipher(std::string_view text) {
    const auto bytes = [](std::string_view view) { return reinterpret_cast<const unsigned char*>(view.data()); };
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // CBC padding makes the result longer than the text, by up to one block, hence the spare room.
    std::vector<unsigned char> result(text.size() + EVP_MAX_BLOCK_LENGTH);
    int body = 0;
    int tail = 0;
    // The three calls must run in this order, and || stops at the first that fails. The last one
    // writes the padded block straight after the body.
    if (!EVP_EncryptInit(context.get(), EVP_aes_256_cbc(), bytes(build_settings::kCipherKey),
                         bytes(build_settings::kCipherVector)) ||
        !EVP_EncryptUpdate(context.get(), result.data(), &body, bytes(text), static_cast<int>(text.size())) ||
        !EVP_EncryptFinal(context.get(), result.data() + body, &tail)) {
        throw Mistake("cannot encipher a table");
    }
    // Cuts off the unused room: a text of 20 bytes gives a body of 16 and a tail of 16, so 32
    // bytes are kept.
    return {result.begin(), result.begin() + body + tail};
}

}  // namespace

Tables readTables(const fs::path& content, Problems& problems) {
    const Schemas schemas = readSchemas(content, problems);
    Tables tables;
    readTexts(content, tables, problems);

    std::map<std::string, std::vector<Entry>> files;
    for (const Entry& file : Entry::readFolder(content, "tables", problems)) {
        // The second part of the path names the schema, so tables/stage/first.json belongs to
        // stage.
        const std::string name = split(file.origin().file, "/").at(1);
        if (schemas.contains(name)) {
            files[name].push_back(file);
        } else {
            problems.add(file.origin(), fmt::format("content/schemas describes no table \"{}\"", name));
        }
    }
    // Going through the schemas and not the files gives a table to a schema without files, as
    // files[name] is then an empty list. A separate schema without files adds none, since its
    // table names come from the files.
    for (const auto& [name, schema] : schemas) {
        if (!schema.separate) {
            readRows(tables.try_emplace(name, schema).first->second, files[name], problems);
            continue;
        }
        for (const Entry& file : files[name]) {
            problems.guard(file.origin(), [&] { readSeparateTables(file, schema, tables, problems); });
        }
    }
    return tables;
}

void planTables(const Tables& tables, Plan& plan) {
    for (const auto& [name, table] : tables) {
        const Origin origin{.file = "tables/" + name};
        // Written out once, so both files carry the same text.
        const std::string json = table.toJson();
        plan.addFile(origin, fmt::format("common/template/{}.vhb", name), encipher(json));
        plan.addFile(origin, fmt::format("server/{}.json", name), json);
    }
}

}  // namespace baker
