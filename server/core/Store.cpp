/*
 * Keeps JSON documents as text in one SQLite table, with the pair of kind and key as primary key.
 * Reads, writes, begin and commit go through run, which prepares, binds, steps and finalizes one
 * statement and turns a failed prepare or step into an exception. Writes between begin and commit
 * take effect together; outside a transaction each statement commits by itself.
 */
#include "server/core/Store.h"

#include <sqlite3.h>

#include <stdexcept>

#include "server/core/JsonText.h"

namespace server {
namespace {

constexpr int kBusyTimeoutMs = 5000;

// The message belongs to the latest failed call on the connection, so call this before using the
// connection again.
[[noreturn]] void fail(sqlite3* database) {
    throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(database));
}

}  // namespace

Store::Store(const std::filesystem::path& file) : m_folder(file.parent_path()), m_database(nullptr, sqlite3_close) {
    sqlite3* database = nullptr;
    const int status = sqlite3_open(file.c_str(), &database);
    // Owned before the status is checked: SQLite usually hands back a handle even when opening
    // fails, and it must still be closed.
    m_database.reset(database);
    if (status != SQLITE_OK) fail(database);
    sqlite3_busy_timeout(database, kBusyTimeoutMs);
    run("PRAGMA journal_mode = WAL");
    // In WAL mode, FULL syncs the log at each commit; a lower setting could lose the latest
    // commits in a power cut.
    run("PRAGMA synchronous = FULL");
    run("CREATE TABLE IF NOT EXISTS documents (kind TEXT, key TEXT, body TEXT NOT NULL, PRIMARY KEY (kind, key))");
}

Json::Value Store::get(std::string_view kind, std::string_view key) {
    const auto bodies = run("SELECT body FROM documents WHERE kind = ? AND key = ?", {kind, key});
    return bodies.empty() ? Json::Value() : parseJson(bodies.front());
}

void Store::put(std::string_view kind, std::string_view key, const Json::Value& document) {
    // An unchanged document is left alone, so that a command that only reads costs no write to disk.
    run("INSERT INTO documents VALUES (?, ?, ?) "
        "ON CONFLICT DO UPDATE SET body = excluded.body WHERE body != excluded.body",
        {kind, key, toText(document)});
}

void Store::erase(std::string_view kind, std::string_view key) {
    run("DELETE FROM documents WHERE kind = ? AND key = ?", {kind, key});
}

void Store::eraseAll(std::string_view kind) {
    run("DELETE FROM documents WHERE kind = ?", {kind});
}

std::vector<std::string> Store::keys(std::string_view kind) {
    return run("SELECT key FROM documents WHERE kind = ? ORDER BY key", {kind});
}

void Store::begin() {
    // IMMEDIATE takes the write lock at once, so a transaction that reads first cannot be refused
    // the lock at its first write.
    run("BEGIN IMMEDIATE");
}

void Store::commit() {
    run("COMMIT");
}

void Store::rollBack() noexcept {
    // Bypasses run, which throws. The result is ignored, so a call with no open transaction
    // changes nothing.
    sqlite3_exec(m_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

std::vector<std::string> Store::run(const char* sql, std::initializer_list<std::string_view> parameters) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_database.get(), sql, -1, &statement, nullptr) != SQLITE_OK) fail(m_database.get());
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int index = 0;
    for (const std::string_view text : parameters) {
        // Parameters count from 1, hence the increment first. An empty view may hold a null
        // pointer, which would bind SQL NULL and equal no key, so it is replaced by an empty
        // literal. SQLITE_STATIC makes no copy: the texts must outlive the stepping, and the
        // callers' arguments last until run returns.
        sqlite3_bind_text(statement, ++index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                          SQLITE_STATIC);
    }

    std::vector<std::string> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // The byte count keeps text after an embedded zero byte, and is asked for after the text,
        // as a conversion could change it.
        rows.emplace_back(text, sqlite3_column_bytes(statement, 0));
    }
    if (status != SQLITE_DONE) fail(m_database.get());
    return rows;
}

}  // namespace server
