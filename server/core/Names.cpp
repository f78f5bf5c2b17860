/*
 * Checks and folds names without any state.
 */
#include "server/core/Names.h"

#include <utf8.h>

#include <algorithm>
#include <cstddef>

namespace server {
namespace {

constexpr std::ptrdiff_t kLongestName = 20;

}  // namespace

bool isFitName(const std::string& name) {
    // Validity is tested first because utf8::distance throws on broken text. It counts code
    // points: twenty three-byte letters, 60 bytes, still fit.
    return !name.empty() && utf8::is_valid(name.begin(), name.end()) &&
           utf8::distance(name.begin(), name.end()) <= kLongestName &&
           std::ranges::none_of(name, [](unsigned char letter) { return letter < ' '; });
}

std::string foldedName(std::string name) {
    for (char& letter : name) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return name;
}

}  // namespace server
