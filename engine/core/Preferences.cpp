#include "engine/core/Preferences.h"

#include <mutex>
#include <string>
#include <utility>

#include "engine/core/Documents.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine::preferences {
namespace {

std::string filePath() {
    return files::writablePath() + "preferences.json";
}

/// Once for each damaged file, not at every read until the next write replaces it.
void reportDamage(const std::string& path, const std::string& text) {
    static std::mutex mutex;
    static std::pair<std::string, std::string> reported;  // The path and the damaged text.
    const std::lock_guard lock(mutex);
    if (reported.first == path && reported.second == text) return;
    reported = {path, text};
    logError("[preferences] the file is damaged; every preference is at its default");
}

// The file is tiny and seldom asked, so it is its own cache.
Json::Value readAll() {
    const std::string path = filePath();
    const std::string text = files::read(path);
    Json::Value all = parseJsonObject(text);
    if (!text.empty() && all.isNull()) reportDamage(path, text);
    return all;
}

template <class T>
T get(std::string_view key, T fallback) {
    const Json::Value value = memberOf(readAll(), key);
    return value.is<T>() ? value.as<T>() : fallback;
}

/// A null value removes the key.
void set(std::string_view key, const Json::Value& value) {
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    Json::Value all = readAll();
    all[std::string(key)] = value;
    if (value.isNull()) all.removeMember(std::string(key));
    files::write(filePath(), all.toStyledString());
}

}  // namespace

std::string getString(std::string_view key, std::string_view fallback) {
    return get(key, std::string(fallback));
}

int getInt(std::string_view key, int fallback) {
    return get(key, fallback);
}

double getDouble(std::string_view key, double fallback) {
    return get(key, fallback);
}

bool getBool(std::string_view key, bool fallback) {
    return get(key, fallback);
}

void setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void setInt(std::string_view key, int value) {
    set(key, value);
}

void setDouble(std::string_view key, double value) {
    set(key, value);
}

void setBool(std::string_view key, bool value) {
    set(key, value);
}

void remove(std::string_view key) {
    set(key, {});
}

}  // namespace engine::preferences
