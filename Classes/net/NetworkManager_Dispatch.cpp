// The road of every reply to its handler, and what becomes of a request that got none.
#include <json/writer.h>

#include <algorithm>
#include <array>
#include <utility>

#include "battle/session/GameManager.h"
#include "data/player/GameDataManager.h"
#include "data/rewards/AdventureDataManager.h"
#include "data/social/ChatManager.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "foundation/Text.h"
#include "foundation/UtilJson.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "net/NetworkPopupManager.h"
#include "net/commands/ReplyNotifications.h"
#include "net/commands/SharedSteps.h"
#include "net/protocol/BlockNotice.h"
#include "net/protocol/ReplySteps.h"
#include "net/protocol/ReplyTable.h"
#include "scenes/units/TeamUIManager.h"
#include "socketlib/LogText.h"
#include "ui/SceneManager.h"

using namespace engine;
using namespace ReplySteps;
using namespace UtilJson;

namespace {

constexpr TextId kAskRetry{100005};
constexpr TextId kConnectionLost{100009};

constexpr int kSessionInvalid = 95;
constexpr int kMustQuit = 97;
constexpr int kMaintenance = 159;
constexpr int kSentAway = 160;

// Negative, so a number >= 0 test tells a readable request from one without a command.
constexpr int kNoCommand = -1;
// Takes the place of a network code in the failure box, which then ends in "[-2]".
constexpr int kUnreadableRequest = -2;
constexpr std::size_t kLogRuleLength = 68;

// A command listed here gives up more than its boxes: doRecvData does not uncover for its reply,
// and a timeout, an error or a relay's return drops it through dropQuietly, so the player is never
// asked to resend it.
constexpr std::array kBackgroundCommands{
    Command::SaveBucket,         Command::ChargeMana,       Command::CallNumen,       Command::BadgeInfo,
    Command::BonusResource,      Command::TutorialComplete, Command::RewardResetTime, Command::WarfareGetDecksInfo,
    Command::BigBossList,        Command::FriendSearch,     Command::FriendRecommend, Command::CollectionUnitInfo,
    Command::CollectionItemInfo, Command::ChatWriteGlobal,  Command::ChatWriteGuild,  Command::ChatRead,
};

// Takes either number of a command, since a reply carries the reply's number and a kept or failed
// request still carries its own.
bool belongsTo(int number, Command command) {
    return number == static_cast<int>(command) || number == replyNumber(command);
}

/// Any flag, number or text counts, even false.
bool isMarked(const Json::Value& reply, std::string_view marker) {
    // To jsoncpp only null, [] and {} are empty, so just those leave the reply unmarked; false, 0
    // and "" all mark it.
    const bool marked = !member(reply, marker).empty();
    if (marked) log("[NetworkManager::doRecvData] {}", marker);
    return marked;
}

// Adds "resend" to the envelope and writes it out again, so {"cmd":120} becomes
// {"cmd":120,"resend":true}. Text that is no JSON object goes back unchanged.
std::string makeResendRequest(const std::string& request) {
    std::optional<Json::Value> envelope = parse(request);
    if (!check(envelope && envelope->isObject(), "Json parse resend data error!")) return request;
    (*envelope)["resend"] = true;
    // Left at its defaults, the builder would indent with tabs and break the lines.
    Json::StreamWriterBuilder compact;
    compact["indentation"] = "";
    compact["commentStyle"] = "None";
    return Json::writeString(compact, *envelope);
}

void showFailure(std::string text = formatText(kConnectionLost)) {
    NetworkPopupManager::getInstance()->showPopup(PopupType::NetworkFailure, std::move(text));
}

void showNetworkErrorPopup(int code) {
    showFailure(fmt::format("{}[{}]", formatText(kConnectionLost), code));
}

/// Requests end in 0, their replies in 1.
int requestOf(int number) {
    // 121 gives 120, and 120 stays 120. The remainder of a negative number is negative in C++, so
    // -1 would give 0: callers must rule out kNoCommand before they make a Command of the result.
    return number - number % 10;
}

/// A background command is just dropped; answers whether this was one.
bool dropQuietly(int number) {
    // Callers go on to uncover or to show a box only on false, so this test must come before
    // either.
    if (!NetworkManager::isIgnoreResponse(number)) return false;
    TeamUIManager::sharedTeamUIManager()->freeNetworkUse(requestOf(number));
    // No reply will come; a screen that waits for one hears so.
    announceRefusal(Command{requestOf(number)});
    return true;
}

/// Logs the reply. Nothing when it is no JSON object.
std::optional<Json::Value> readEnvelope(const std::string& body) {
    if (body.empty()) return std::nullopt;
    std::optional<Json::Value> reply = parse(body);
    const bool readable = reply && reply->isObject();

    const std::string rule(kLogRuleLength, '=');
    log("{}", rule);
    UtilString::log(readable ? vorn::net::describeReply(*reply) : vorn::net::describeReplyText(body));
    log("{}", rule);
    if (!check(readable, "[NetworkManager::doRecvData] json parse 읽기 실패!")) return std::nullopt;

    // Only the inventory lists have an array for their data. Anywhere else it would read as a record full of zeros.
    const int number = asInt(*reply, "cmd");
    const bool isList = belongsTo(number, Command::InvenList1) || belongsTo(number, Command::InvenList2);
    const Json::Value& data = dataOf(*reply);
    // With its data removed, such a reply looks to runHandler and the handlers like one that
    // brought none. "data": [] survives on an inventory list but is dropped from a badge reply.
    if (!data.isObject() && !(isList && data.isArray())) reply->removeMember("data");
    return reply;
}

void pauseRunningBattle() {
    GameManager* game = GameManager::sharedGameManager();
    const bool inBattle = SceneManager::sharedSceneManager()->getCurrentSceneType() == SceneType::Game;
    // Only a battle in play is paused; any other state of the game is left as it is.
    if (inBattle && game->getGameState() == GameState::Play) game->setGameState(GameState::Pause);
}

/// Answers whether the reply's error is one after which the game cannot go on.
bool endSession(const Json::Value& reply) {
    // Each case but the default breaks out to the ChatStop below, so the chat stops for exactly
    // these four codes. An error that returns false goes on to dispatch, where its handler deals
    // with it, unless the reply is also marked as undelivered.
    switch (const int code = errorOf(reply)) {
        case kSessionInvalid:
            pauseRunningBattle();
            showFailure(errorText(code));
            break;
        case kMustQuit: showBox(errorText(code), PopupType::ErrorQuit); break;
        case kMaintenance:
        case kSentAway: showBox(asString(reply, "errorMessage"), PopupType::SessionEnded); break;
        default: return false;
    }
    ChatManager::sharedChatManager()->ChatStop();
    return true;
}

void runHandler(int number, const Json::Value& reply) {
    // With data, AdventureInfo goes to its own method and never reaches the table. Without data it
    // is looked up there like any other reply, and a number that has no handler does nothing.
    if (has(reply, "data")) {
        if (number == replyNumber(Command::AdventureInfo)) {
            return NetworkManager::sharedNetworkManager()->responseAdventureInfo(reply);
        }
        // Any other reply may carry adventure data too; it is handed over first, so the handler
        // runs after it was taken in.
        AdventureDataManager::sharedAdventureDataManager()->responseAdventureDataInfo(dataOf(reply), false);
    }
    if (const ReplyHandler handler = findReplyHandler(number)) handler(reply);
}

void dispatch(int number, const Json::Value& reply) {
    if (has(reply, "uuid")) log("[NetworkManager::doRecvData] cmd : {}", UtilString::getCMDString(number));
    // This stands outside the try below, where asDouble on a text would throw past the catch;
    // hence the test for a number. The clock is set before the block test, so a block notice still
    // updates it.
    if (const Json::Value& time = member(reply, "curtime"); time.isNumeric()) {
        GameDataManager::sharedGameDataManager()->setServerCurTime(time.asDouble());
    }
    if (NetworkManager::isBlockCode(dataOf(reply))) return log("[NetworkManager::doRecvData] isBlockCode = true");

    // Only jsoncpp's exceptions are caught. What the handler changed before the throw stays
    // changed.
    try {
        runHandler(number, reply);
    } catch (const Json::Exception& failure) {
        logError("[NetworkManager::doRecvData] reply {} has the wrong shape: {}", number, failure.what());
        showFailure();
        // The handler stopped half way, and will bring no refresh code.
        giveUp(reply);
    }
    GameManager* game = GameManager::sharedGameManager();
    if (game->isCheatInput()) game->refreshCheat();
}

}  // namespace

bool NetworkManager::isIgnoreResponse(int number) {
    return std::ranges::any_of(kBackgroundCommands, [=](Command command) { return belongsTo(number, command); });
}

int NetworkManager::getCmdFromRequest(const std::string& request) {
    const Json::Value envelope = parse(request).value_or(Json::Value());
    // Unreadable text becomes a null envelope, which has no "cmd" and so gives -1. A "cmd" of 0 is
    // not empty and gives 0.
    return member(envelope, "cmd").empty() ? kNoCommand : asInt(envelope, "cmd");
}

bool NetworkManager::isBlockCode(const Json::Value& data) {
    return BlockNotice::isBlockCode(data);
}

void NetworkManager::doRecvData(const std::string& body) {
    log("[NetworkManager::doRecvData], retain count = {}", 0);
    const std::optional<Json::Value> reply = readEnvelope(body);
    if (!reply) return showFailure();

    const int number = asInt(*reply, "cmd");
    const bool background = isIgnoreResponse(number);
    // Done before the tests below, so none of their early returns can skip it.
    if (!background) uncover(requestOf(number));

    if (isMarked(*reply, "fail")) {
        if (!background) showFailure();
        return;
    }
    // Both markers are read into variables before either is acted on, so each is logged even when
    // the session ends here.
    const bool timedOut = isMarked(*reply, "timeout");
    const bool disconnected = isMarked(*reply, "disconnect");
    // Goes before the resend: a timed-out reply with error 95 ends the session instead of offering
    // to repeat a request.
    if (endSession(*reply)) return;
    if (timedOut || disconnected) return onUndelivered(*reply);
    dispatch(number, *reply);
}

// A relay between the game and its server has given up, and returns the request.
void NetworkManager::onUndelivered(const Json::Value& reply) {
    // "orgData" is the request as text; without it there is nothing to keep for a resend.
    if (!member(reply, "orgData").isString()) return showFailure();

    const std::string request = asString(reply, "orgData");
    log("[NetworkManager::doRecvData] orgData: {}", asInt(str2json(request), "cmd"));
    const int number = asInt(reply, "cmd");
    if (!dropQuietly(number))
        offerResend(request, belongsTo(number, Command::ServerInfo), std::to_string(errorOf(reply)));
}

void NetworkManager::onNetTimeout(int code, const std::string& request) {
    const int number = getCmdFromRequest(request);
    // Without a command it cannot be told which server the request belongs to, so no resend is
    // offered.
    if (!check(number >= 0, "[NetworkManager::onNetTimeout] json parse 읽기 실패!")) {
        return showNetworkErrorPopup(kUnreadableRequest);
    }
    if (dropQuietly(number)) return;

    uncover(number);
    log("[NetworkManager::onNetTimeout] cmd : {}", number);
    // The prefix sets this apart from a relay's code: 7 shows as "[Net:7]" here and as "[7]" from
    // onUndelivered.
    offerResend(request, belongsTo(number, Command::ServerInfo), fmt::format("Net:{}", code));
}

void NetworkManager::onNetError(int code, const std::string& request) {
    log("[NetworkManager::onNetError] {}", code);
    const int number = getCmdFromRequest(request);
    // The result is not used: an unreadable request still goes on to the box with its code.
    check(number >= 0, "[NetworkManager::onNetError] json parse 읽기 실패!");
    if (dropQuietly(number)) return;
    uncover(number);
    showNetworkErrorPopup(code);
}

void NetworkManager::offerResend(const std::string& request, bool toGateway, const std::string& reason) {
    // There is room for one request, so a second offer replaces the first. Text and mode are set
    // together because doRerequest needs both.
    m_keptRequest = request;
    m_resendMode = toGateway ? ResendMode::ToGateway : ResendMode::ToGameServer;
    NetworkPopupManager::getInstance()->showPopup(PopupType::NetworkRetry,
                                                  fmt::format("{}[{}]", formatText(kAskRetry), reason));
}

void NetworkManager::doRerequest() {
    log("[NetworkManager::doRerequest]");
    if (m_keptRequest.empty()) return;
    // The gateway gets the text as it was; only the game server's copy is marked as a resend. The
    // kept request is not emptied here.
    if (m_resendMode == ResendMode::ToGateway) requestServer_post(m_keptRequest);
    if (m_resendMode == ResendMode::ToGameServer) requestServer(makeResendRequest(m_keptRequest), true);
}

void NetworkManager::cancelRerequest() {
    log("[NetworkManager::cancelRerequest]");
    // The request is taken out and emptied in one step, so whatever the calls below set off finds
    // none to resend. If none was kept, the number is -1 and nothing is announced.
    const int number = getCmdFromRequest(std::exchange(m_keptRequest, {}));
    m_resendMode = ResendMode::None;
    freeNetwork();
    // What a screen parked for the reply outside itself (in a manager, say) outlives the title, which starts only the
    // screens afresh.
    if (number >= 0) announceRefusal(Command{requestOf(number)});
}
