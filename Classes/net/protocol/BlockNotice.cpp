/*
 * Turns the server's JSON about a block into the texts of a notice. A reply's data enters through
 * isBlockCode, an error's details through showGameBlock or showRestriction. Where the wording
 * depends on the scene and the code, describe chooses it, and all paths end in show.
 */
#include "net/protocol/BlockNotice.h"

#include "data/player/GameDataManager.h"
#include "engine/core/Log.h"
#include "foundation/Calendar.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/UtilJson.h"
#include "foundation/UtilString.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"

using namespace UtilJson;

namespace BlockNotice {
namespace {

constexpr TextId kBlockedWhilePlaying{720000200};
constexpr TextId kReason{720000201};
constexpr TextId kEndDate{720000204};
constexpr TextId kRestricted{720000212};
constexpr TextId kAskTheHelpDesk{720000828};

constexpr int kGameKind = 1;
constexpr int kChatKind = 2;
constexpr int kRestrictionKind = 3;

/// A block with more than about ten years to run is for good.
constexpr double kForever = 315'359'985'664;

// One row per occasion, so that describeInFull can build both notices without asking which one it
// is making.
struct Wording {
    int kind;
    TextId heading;  // Takes the duration.
    TextId body;
    TextId headingForever;
    TextId bodyForever;
};

constexpr Wording kAtTheTitle{kGameKind, TextId{720000207}, TextId{720000208}, TextId{720000209}, TextId{720000210}};
constexpr Wording kInTheChat{kChatKind, TextId{720000202}, TextId{720000203}, TextId{720000205}, TextId{720000206}};

struct Block {
    explicit Block(const Json::Value& entry)
        : start(asDouble(entry, "start_time")), end(asDouble(entry, "end_time")), reason(asString(entry, "reason")) {}

    double start;
    double end;
    std::string reason;
};

// Whether a block is for good depends on the time left from now, but the heading states its whole
// length. With times in milliseconds, a seven-day block seen on its third day still gives
// getRestTime seven days.
C_BlockInfo describeInFull(const Block& block, const Wording& wording) {
    const std::string reason = formatText(kReason, block.reason);
    if (block.end - GameDataManager::sharedGameDataManager()->getServerTime() > kForever) {
        // No end date is filled in here, as a block for good has none to show.
        return {wording.kind, formatText(wording.headingForever), formatText(wording.bodyForever), reason};
    }
    const std::string duration = UtilString::getRestTime(block.end - block.start, true);
    const Calendar end(Calendar::Kind::Date, block.end);
    return {wording.kind, formatText(wording.heading, duration), formatText(wording.body), reason,
            formatText(kEndDate, end.year, end.month, end.day, end.hour, end.minute)};
}

// The scene is asked before the code: at the title even "CHAT" gets the title's wording and the
// game kind. During play, "GAME" gets a short notice with the bare reason, not wrapped in
// kReason's text.
C_BlockInfo describe(const Block& block, std::string_view code) {
    if (SceneManager::sharedSceneManager()->getCurrentSceneType() == SceneType::Title) {
        return describeInFull(block, kAtTheTitle);
    }
    if (code == "GAME") return {kGameKind, formatText(kBlockedWhilePlaying), "", block.reason};
    if (code == "CHAT") return describeInFull(block, kInTheChat);
    return {};
}

// The popup is opened by its type alone, so the notice has to be parked first.
void show(C_BlockInfo notice) {
    CookieManager::sharedCookieManager()->SetBlockInfo(std::move(notice));
    PopupManager::sharedPopupManager()->showPopup(PopupType::Block);
}

}  // namespace

// The code is also the key of its details, as in {"block_code": "CHAT", "CHAT": {"end_time":
// ...}}. If that key holds no object, the answer is false and nothing is shown.
bool isBlockCode(const Json::Value& data) {
    if (!has(data, "block_code")) return false;
    const std::string code = asString(data, "block_code");
    engine::log("[NetworkManager::isBlockCode] blockCode = {}", code);
    if (!member(data, code).isObject()) return false;

    const Block block(member(data, code));
    engine::log("[NetworkManager::isBlockCode] startTime = {:f}, endTime = {:f}, reason = {}", block.start, block.end,
                block.reason);
    show(describe(block, code));
    return true;
}

// The details are themselves the block's entry and name no code, so "GAME" is supplied here.
void showGameBlock(const Json::Value& details) {
    parkRefusedAccount(details);
    show(describe(Block(details), "GAME"));
}

// Uses fixed texts only; no times or reason are read from the details.
void showRestriction(const Json::Value& details) {
    parkRefusedAccount(details);
    show({kRestrictionKind, formatText(kRestricted), formatText(kAskTheHelpDesk)});
}

// Each key is tested by itself, so a missing one leaves the value that was parked earlier.
void parkRefusedAccount(const Json::Value& details) {
    CookieManager* cookies = CookieManager::sharedCookieManager();
    if (has(details, "user_uuid")) cookies->setErrorUUID(asString(details, "user_uuid"));
    if (has(details, "name")) cookies->setErrorNickname(asString(details, "name"));
}

}  // namespace BlockNotice
