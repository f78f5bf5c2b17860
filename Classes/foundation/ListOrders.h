// Orders for the player's lists. Each answers whether `a` goes before `b`.
#pragma once

#include "data/player/MailTemplate.h"
#include "data/player/PlayerRecords.h"

/// The newest mail first.
inline bool compareMailTemplates(const MailTemplate& a, const MailTemplate& b) {
    return a.mailId > b.mailId;
}

/// The battle longest ago first.
inline bool comparePassTime(const PlayLogData& a, const PlayLogData& b) {
    return a.elapsedTime > b.elapsedTime;
}
