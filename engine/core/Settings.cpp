/*
 * Keeps the texts in one map behind a mutex that each access takes for itself, and hands out
 * copies, so no caller holds a reference into the map. Loading checks a whole JSON object first
 * and then sets its members one by one, overwriting equal keys and leaving the others as they are.
 */
#include "engine/core/Settings.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>

#include "engine/core/Documents.h"
#include "engine/core/Files.h"
#include "engine/core/Immortal.h"

namespace engine::settings {
namespace {

struct Store {
    std::mutex mutex;
    Values values;
};

}  // namespace

std::string get(std::string_view key, std::string_view fallback) {
    Store& store = immortal<Store>();
    const std::lock_guard lock(store.mutex);
    const auto found = store.values.find(key);
    return found != store.values.end() ? found->second : std::string(fallback);
}

bool has(std::string_view key) {
    Store& store = immortal<Store>();
    const std::lock_guard lock(store.mutex);
    return store.values.contains(key);
}

void set(std::string_view key, std::string_view value) {
    Store& store = immortal<Store>();
    const std::lock_guard lock(store.mutex);
    store.values[std::string(key)] = value;
}

Values all() {
    Store& store = immortal<Store>();
    const std::lock_guard lock(store.mutex);
    return store.values;
}

void replaceAll(Values values) {
    Store& store = immortal<Store>();
    const std::lock_guard lock(store.mutex);
    store.values = std::move(values);
}

bool load(std::string_view path) {
    std::error_code ignored;
    // A relative path is resolved against the working directory before it reaches files::read.
    const Json::Value root = parseJsonObject(files::read(std::filesystem::absolute(path, ignored).string()));
    const auto isNested = [](const Json::Value& value) { return value.isObject() || value.isArray(); };
    // Checked before the first set, so a refused file changes nothing. Numbers and flags that pass
    // are stored as text: 8080 becomes "8080" and true becomes "true".
    if (root.isNull() || std::any_of(root.begin(), root.end(), isNested)) return false;
    for (const std::string& key : root.getMemberNames()) set(key, root[key].asString());
    return true;
}

}  // namespace engine::settings
