// The error test that handlers begin with: what the player is shown for each code.
#include "data/player/GameDataManager.h"
#include "data/social/GuildDataManager.h"
#include "foundation/Text.h"
#include "foundation/UtilJson.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "net/protocol/BlockNotice.h"
#include "net/protocol/ReplySteps.h"

using namespace ReplySteps;
using namespace UtilJson;

namespace {

constexpr TextId kUntilRejoining{720000091};

constexpr int kRejoinPenalty = 73;
constexpr int kNotInGuild = 103;
constexpr int kAccountBlocked = 110;
constexpr int kBackToLobby = 131;
constexpr int kAccountRestricted = 139;
constexpr int kLogInAgain = 153;

// The penalty arrives as the moment it ends, not as a length. That moment is stored unchanged,
// while the box shows what is left by the server's clock: an end of 5000 at server time 1400 hands
// 3600 to getRestTime.
void showRejoinPenalty(double endTime) {
    GuildDataManager::sharedGuildDataManager()->setGuildRejoinPenalty(endTime);
    const double remaining = endTime - GameDataManager::sharedGameDataManager()->getServerTime();
    showBox(UtilString::getRestTime(remaining, true) + formatText(kUntilRejoining));
}

}  // namespace

// True only for code 0. For any other code a notice is shown here, so a handler that gets false
// can stop or clean up without a message of its own.
bool NetworkManager::isResponseResult(const Json::Value& reply) {
    const int code = errorOf(reply);
    if (code == 0) return true;

    const std::string message = errorMessage(reply);
    const Json::Value& details = member(reply, "errorData");
    switch (code) {
        case kRejoinPenalty: showRejoinPenalty(asDouble(details)); break;
        case kNotInGuild: showBox(message, PopupType::GuildRaidError); break;
        case kBackToLobby: showBox(message, PopupType::ErrorToLobby); break;
        case kLogInAgain: showBox(message, PopupType::ErrorLoginAgain); break;
        case kAccountRestricted: BlockNotice::showRestriction(details); break;
        // The block notice is shown only when the error data is an object, and the inner break
        // then ends the case. Otherwise code 110 falls through to the plain box with the reply's
        // message.
        case kAccountBlocked:
            if (details.isObject()) {
                BlockNotice::showGameBlock(details);
                break;
            }
            [[fallthrough]];
        default: showBox(message);
    }
    return false;
}
