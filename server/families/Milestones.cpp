// The banners that mark a player's rise. Their rows of the alarm table have the level as their "class".
#include "server/Call.h"
#include "server/Family.h"

namespace server {
namespace {

constexpr int kLevelAlarm = 1;
constexpr const char* kLevelBefore = "level_before_command";

void noteLevel(Call& call) {
    call.account().sections[kLevelBefore] = call.account().level;
}

void announceLevels(Call& call) {
    Json::Value before;
    if (!call.account().sections.removeMember(kLevelBefore, &before) || before == call.account().level) return;
    for (const Json::Value& alarm : call.tables().rows("alarm")) {
        const int level = alarm["class"].asInt();
        if (alarm["type"] == kLevelAlarm && level > before.asInt() && level <= call.account().level) {
            call.raiseAlarm(alarm["id"].asInt());
        }
    }
}

const Enrolment kMilestones({.beforeCommand = noteLevel, .afterCommand = announceLevels});

}  // namespace
}  // namespace server
