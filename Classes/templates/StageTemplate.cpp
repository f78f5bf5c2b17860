/*
 * Answers questions about a stage from its loaded fields: what its castle_type stands for, and
 * which slots it allows.
 */
#include "templates/StageTemplate.h"

#include "foundation/UtilGame.h"

bool StageTemplate::isGravestone() const {
    return UtilGame::isStagePortal(castle_type);
}

bool StageTemplate::isCastle() const {
    return UtilGame::isStageCastle(castle_type);
}

bool StageTemplate::isUsable(int slot) const {
    switch (slot) {
        case 8: return usable_numen;
        case 9: return usable_tank;
        case 10: return usable_hale_mode;
        case 11: return usable_auto_battle;
        case 12: return usable_friend_unit;
        // Slot 1 reads entry 0. The range test must come first, so that 0, negatives and 13
        // upwards give false without indexing.
        default: return slot >= 1 && slot <= std::ssize(usable_classes) && usable_classes[slot - 1];
    }
}
