// The form in which a recorded siege travels to the server and back.
#pragma once

#include <json/forwards.h>

struct MultiEnemyInfo;
struct PlayData;

namespace ReplayRecord {

Json::Value write(const PlayData& battle, const MultiEnemyInfo& defender);
/// All but the client version and the outcome, which travel beside the record.
PlayData read(const Json::Value& record);

}  // namespace ReplayRecord
