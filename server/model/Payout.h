// Paying a claimed reward into the reply, in the entries by which the game learns of it.
#pragma once

#include <string>

#include "server/Call.h"

namespace server {

/// Resources stand under the reply's "resources", all else under its "rewards".
void payOut(Call& call, int templateId, int count);
/// Refuses the claim when what it gave has overfilled an inventory, so that nothing is given.
void requireRoom(Call& call);
/// Puts the goods of a reward-mail row into the receiver's mailbox, a mail for each good, under the note. A row that
/// does not exist sends nothing.
void sendRewardMail(Call& call, Account& receiver, int mailId, const std::string& note);

}  // namespace server
