/*
 * Keeps a short list of lines for each chat type, polls the server for new ones, limits how fast
 * the player may write and repeats scheduled notices. Lines made here, whether local messages or
 * notices, end up in the same AddNewChat() that drops duplicates and trims the list. A single
 * timer does the polling, and changing its pace replaces it.
 */
#include "data/social/ChatManager.h"

#include <cmath>

#include "data/Lookup.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "foundation/Text.h"
#include "foundation/Util.h"
#include "net/NetworkManager.h"
#include "social/chat/PopupChatWindow.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"

namespace {

constexpr TextId kBlockedForSeconds{58502};

constexpr std::size_t kMostLines = 50;
constexpr float kCommonPollSeconds = 30;
constexpr float kFrequentPollSeconds = 5;

// Announcements come in bursts that share their time and their sender.
bool mayRepeat(EChatStyle style) {
    using enum EChatStyle;
    // These styles are exempt from the duplicate test in AddNewChat().
    return style == GameMaster || style == Acquisition1 || style == Acquisition2 || style == RepeatingNotice ||
           style == Acquisition4;
}

// The cast drops the fraction, so 12.9 seconds are shown as 12.
void tellBlocked(double seconds) {
    PopupManager::sharedPopupManager()->showOkPopup(PopupType::Message,
                                                    formatText(kBlockedForSeconds, static_cast<int>(seconds)), true);
}

}  // namespace

ChatManager* ChatManager::sharedChatManager() {
    static ChatManager instance;
    return &instance;
}

void ChatManager::AddNewChat(EChatType type, const ChatSet& line) {
    auto* list = elementAt(m_lists, static_cast<int>(type));
    // The same time and sender mark a line as already known, whatever its text says.
    const auto isSameLine = [&](const ChatSet& known) {
        return known.m_time == line.m_time && known.m_senderUuid == line.m_senderUuid && !mayRepeat(known.m_style);
    };
    if (!list || std::ranges::any_of(*list, isSameLine)) return;

    // Lines enter one at a time, so dropping the oldest at exactly 50 is enough to hold the limit.
    if (list->size() == kMostLines) list->erase(list->begin());
    if (line.m_style == EChatStyle::GameMaster || line.m_style == EChatStyle::RepeatingNotice) {
        SceneManager::sharedSceneManager()->showNoticeMessage(static_cast<int>(line.m_style), line.m_text);
    }
    list->push_back(line);
    m_hasNewLine = true;
}

// For lines made on this device: they take the next local serial and the current time in
// milliseconds, then pass through the same checks as any other line.
void ChatManager::AddNewChat(EChatType type, EChatStyle style, std::string text, std::string senderName,
                             std::string senderUuid, int itemId, int itemSource) {
    const ChatSet line{
        .m_serial = m_nextSerial++,
        .m_senderUuid = std::move(senderUuid),
        .m_senderName = std::move(senderName),
        .m_itemId = itemId,
        .m_itemSource = itemSource,
        .m_style = style,
        .m_text = std::move(text),
        .m_time = Util::getMillisecondNow(),
    };
    AddNewChat(type, line);
}

// Returns a copy, which later lines do not alter; an unknown type gives an empty list.
std::vector<ChatSet> ChatManager::getChatList(EChatType type) const {
    const auto* list = elementAt(m_lists, static_cast<int>(type));
    return list ? *list : std::vector<ChatSet>{};
}

void ChatManager::ClearList(EChatType type) {
    if (auto* list = elementAt(m_lists, static_cast<int>(type))) list->clear();
}

void ChatManager::setChannel(int channel) {
    // Stores the new channel and compares the old one in a single step, so choosing the same
    // channel again adds no line.
    if (std::exchange(m_channel, channel) == channel) return;
    AddNewChat(EChatType::All, EChatStyle::ChannelChange, std::to_string(channel));
    if (auto* popup = PopupManager::sharedPopupManager()->findPopupAs<PopupChatWindow>(PopupType::Chat))
        popup->SetChannel(channel);
}

void ChatManager::ChatStart() {
    m_paused = false;
    ReadChatCommonly();
    // Asks at once, so the first lines need not wait for the 30-second timer.
    onRequestChatList(0);
}

void ChatManager::ChatStop() {
    // Removes every timer registered for this object, not just "poll".
    engine::Scheduler::get().unscheduleAll(this);
}

void ChatManager::ReadChatfrequently() {
    pollEvery(kFrequentPollSeconds);
}

void ChatManager::ReadChatCommonly() {
    pollEvery(kCommonPollSeconds);
}

void ChatManager::pollEvery(float seconds) {
    // The old timer goes first, so changing pace never leaves two polls running.
    ChatStop();
    engine::Scheduler::get().schedule(this, "poll", seconds, [this](float elapsed) { onRequestChatList(elapsed); });
}

void ChatManager::onRequestChatList(float) {
    NetworkManager::sharedNetworkManager()->requestChatList();
}

// True when the player may write. A true answer also counts the line, so ask once per line.
bool ChatManager::CheckBlocked() {
    const GlobalTemplate& globals = TemplateManager::sharedTemplateManager()->globals();
    const double now = Util::getMillisecondNow();
    engine::log("[ChatManager::CheckBlocked] now : {}, windowStart : {}, blockStart : {}", now, m_windowStart,
                m_blockStart);

    // Times are in milliseconds, the limits in seconds. With a block of 60 seconds and 45000 ms
    // gone, 15 seconds are left.
    if (const double secondsLeft = globals.m_chatBlockTime - (now - m_blockStart) / 1000; secondsLeft > 0) {
        tellBlocked(secondsLeft);
        return false;
    }
    // The first line after the window has run out opens a new window and is its line number 1.
    if (now - m_windowStart > globals.m_chatBlockWindow * 1000) {
        m_windowStart = now;
        m_linesInWindow = 1;
        return true;
    }
    // With a limit of 5, five lines pass within a window and the sixth starts the block.
    if (m_linesInWindow < globals.m_chatBlockCount) {
        ++m_linesInWindow;
        return true;
    }
    m_blockStart = now;
    tellBlocked(globals.m_chatBlockTime);
    return false;
}

void ChatManager::PauseChat() {
    m_paused = true;
    SceneManager::sharedSceneManager()->HideChatPreview(true);
}

void ChatManager::ResumeChat() {
    // The preview is resumed only if the chat was paused, and only once per pause.
    if (std::exchange(m_paused, false)) SceneManager::sharedSceneManager()->ResumeChatPreview();
}

void ChatManager::AddNoticeSchedule(const ScheduleNoticeSet& notice) {
    // An interval below 1 is refused, which also keeps the division in NoticeUpdate() away from
    // zero.
    if (notice.m_interval >= 1) m_notices.emplace(notice.m_id, notice);
}

void ChatManager::ProcessNoticeEnd(const std::vector<int>& runningIds) {
    // Drops each notice whose id is not listed; an empty list drops them all.
    std::erase_if(m_notices, [&](const auto& notice) { return std::ranges::count(runningIds, notice.first) == 0; });
}

void ChatManager::NoticeUpdate(float) {
    for (auto& [id, notice] : m_notices) {
        const double now = GameDataManager::sharedGameDataManager()->getServerTime();
        if (!Util::isOver(now, notice.m_nextTime)) continue;
        // After a long absence the times missed are passed over, so the notice comes once and keeps its beat.
        const double missed = std::floor((now - notice.m_nextTime) / notice.m_interval);
        // Due at 100 with an interval of 30 and now 170, two further times were missed, so the
        // next is 100 + 3 * 30 = 190.
        notice.m_nextTime += (missed + 1) * notice.m_interval;
        const ChatSet line{
            .m_serial = id,
            .m_senderName = notice.m_senderName,
            .m_style = EChatStyle::RepeatingNotice,
            .m_text = notice.m_text,
            .m_time = now,
        };
        // Notices due at the same moment share their time and an empty sender id; mayRepeat() is
        // what lets them all through.
        AddNewChat(EChatType::All, line);
    }
}
