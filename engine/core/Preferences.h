// Small values kept by key in the writable folder. Every change is saved at once; any thread may call.
#pragma once

#include <string>
#include <string_view>

namespace engine::preferences {

/// The getters answer `fallback` for a key that is absent or holds another type.
std::string getString(std::string_view key, std::string_view fallback = {});
int getInt(std::string_view key, int fallback = 0);
double getDouble(std::string_view key, double fallback = 0);
bool getBool(std::string_view key, bool fallback = false);

void setString(std::string_view key, std::string_view value);
void setInt(std::string_view key, int value);
void setDouble(std::string_view key, double value);
void setBool(std::string_view key, bool value);

void remove(std::string_view key);

}  // namespace engine::preferences
