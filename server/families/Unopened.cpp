// What the lobbies ask of modes whose own rules are not written yet: the temple's floors.
// Each answers as for a player who has nothing there, so that the screens that ask on their way in go on; the families
// of those modes take these commands over.
#include "server/Call.h"
#include "server/Family.h"

namespace server {
namespace {

/// The floors that the developer console has marked cleared, each with one star.
void sendTempleFloors(Call& call) {
    Json::Value floors = object();
    const Json::Value& cleared = call.account().sections["temple"]["cleared"];
    for (const std::string& templeClass : cleared.getMemberNames()) {
        for (const std::string& floor : cleared[templeClass].getMemberNames()) {
            floors[templeClass][floor] = object({{"star", cleared[templeClass][floor].asInt()}});
        }
    }
    call.reply["sanctuary_info"] = floors;
}

const Enrolment kUnopened({.rules = {{Command::TempleInfo, sendTempleFloors}}});

}  // namespace
}  // namespace server
