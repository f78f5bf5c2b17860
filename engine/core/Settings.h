// Named texts that the host hands to the application before launch, such as the addresses of its services.
#pragma once

#include <string>
#include <string_view>

namespace engine::settings {

std::string get(std::string_view key, std::string_view fallback = {});
bool has(std::string_view key);
void set(std::string_view key, std::string_view value);

/// Sets every member of a JSON file holding one object of texts, numbers and flags. False when it is anything else.
bool load(std::string_view path);

}  // namespace engine::settings
