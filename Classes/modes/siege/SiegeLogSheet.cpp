/*
 * Registers the sheet's frames with the shared frame cache, and writes an amount as a sign
 * followed by its grouped digits.
 */
#include "modes/siege/SiegeLogSheet.h"

#include <cstdlib>

#include "engine/render/SpriteFrameCache.h"
#include "foundation/UtilString.h"

namespace SiegeLogSheet {

void load() {
    engine::SpriteFrameCache::get().addSheet(kSheet);
}

std::string signedAmount(int amount) {
    if (amount > 0) return "+" + UtilString::getNumberString(amount);
    if (amount < 0) return "-" + UtilString::getNumberString(std::abs(amount));
    return "0";
}

}  // namespace SiegeLogSheet
