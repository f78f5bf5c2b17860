// What the battles of every mode share: the one open play key of an account, the experience and the bonus rewards
// after a win.
#pragma once

#include <vector>

#include "server/Call.h"

namespace server {

struct Prize {
    int templateId = 0;
    int count = 0;
};

/// Puts a new "play_key" into the reply. `battle` says what it is for; an earlier key is void from now on.
void issuePlayKey(Call& call, const Json::Value& battle);
/// Uses up the request's "play_key", and refuses one that was not issued for `battle`.
void redeemPlayKey(Call& call, const Json::Value& battle);

/// Charges for the numen that a result's "call_numen_template_id" names: its summon items, or else diamonds, unless
/// the battle paid for it when the numen was called. It comes after the rewards, since it may send the whole inventory,
/// and after the play key has been redeemed.
void chargeCalledNumen(Call& call);

/// The gold picked up in a battle, which the result's `key` tells, within what one battle can give, and with the
/// bonus of a running gold event.
int goldPickedUp(Call& call, const char* key = "gain_gold");

/// Adds the experience of a won battle and answers the new "level" and "exp"; the resources that a new level fills
/// up go to `resources`.
void raisePlayer(Call& call, int exp, Json::Value& resources);
/// Adds the experience to each unit of the party, with the bonus of a running event for heroes, up to the highest
/// level, and lists them in the reply's "units".
void raiseParty(Call& call, int exp);

/// Puts the prizes into the reply's "plus_rewards", in the order in which the player will draw them.
void offerBonusRewards(Call& call, const std::vector<Prize>& prizes);
/// Grants the offered prizes after the `drawn` ones, up to `last`, into the reply's "rewards". The first draw of the
/// offer is free; each later one costs diamonds, more the later it comes.
void drawOfferedPrizes(Call& call, const Json::Value& prizes, int drawn, int last);

}  // namespace server
