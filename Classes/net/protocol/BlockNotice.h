// Tells the player that the server bars the account, or its chat: each of these parks the notice's texts and opens the
// block popup.
#pragma once

#include <json/forwards.h>

namespace BlockNotice {

/// Shows the block that a reply's data names in "block_code", and answers whether there was one.
bool isBlockCode(const Json::Value& data);

// From an error's "errorData"
void showGameBlock(const Json::Value& details);
void showRestriction(const Json::Value& details);
/// Only keeps the refused account's id and name, for the help desk's link.
void parkRefusedAccount(const Json::Value& details);

}  // namespace BlockNotice
