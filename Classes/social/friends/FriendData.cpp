/*
 * Builds a FriendData from one JSON entry, copying a value only when its kind suits the field, so
 * a missing or mistyped one leaves the default standing.
 */
#include "social/friends/FriendData.h"

#include <json/value.h>

namespace {

template <class T>
void read(const Json::Value& entry, const char* key, T& field) {
    // An entry that is no object reads as null for every key, which yields a record of defaults.
    const Json::Value& value = entry.isObject() ? entry[key] : Json::Value::nullSingleton();
    if (value.isNull()) return;
    if constexpr (std::is_same_v<T, std::string>) {
        if (value.isString()) field = value.asString();
    } else if constexpr (std::is_same_v<T, double>) {
        if (value.isNumeric()) field = value.asDouble();
    } else {
        if (value.isNumeric()) field = value.asInt();
    }
}

}  // namespace

FriendData FriendData::fromJson(const Json::Value& entry) {
    FriendData record;
    read(entry, "uuid", record.uuid);
    read(entry, "name", record.name);
    read(entry, "level", record.level);
    read(entry, "lastLoginTime", record.lastLoginTime);
    read(entry, "stage", record.stage);
    read(entry, "photo_url", record.photoUrl);
    return record;
}
