// The pools of the gacha table, from which summons and chests draw: the rows of one "type", each as likely as its rate.
#pragma once

#include "server/Call.h"

namespace server {

/// One template id of the pool, drawn with a single roll of the world's generator. Rows without a rate are never
/// drawn; a pool with none that has one is refused as an internal error.
int drawFromGacha(Call& call, int pool);

}  // namespace server
