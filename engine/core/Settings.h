// Named texts that the host hands to the application before launch, such as the addresses of its services.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine::settings {

std::string get(std::string_view key, std::string_view fallback = {});
bool has(std::string_view key);
void set(std::string_view key, std::string_view value);

using Values = std::map<std::string, std::string, std::less<>>;
/// Every key with its value, and a way to put such a set back whole, for a host that starts the game again.
Values all();
void replaceAll(Values values);

/// Sets every member of a JSON file holding one object of texts, numbers and flags. False when it is anything else.
bool load(std::string_view path);

}  // namespace engine::settings
