// The chat's lines, channel and repeating notices; the polling for new lines; and the flood control on the player's.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "data/social/ChatSet.h"

class ChatManager {
public:
    static ChatManager* sharedChatManager();

    /// Drops a line that the list already has.
    void AddNewChat(EChatType type, const ChatSet& line);
    void AddNewChat(EChatType type, EChatStyle style, std::string text, std::string senderName = {},
                    std::string senderUuid = {}, int itemId = -1, int itemSource = -1);
    std::vector<ChatSet> getChatList(EChatType type) const;
    void ClearList(EChatType type);
    void setChannel(int channel);
    int getChannel() const { return m_channel; }

    // Polling.
    void ChatStart();
    void ChatStop();
    void ReadChatfrequently();
    void ReadChatCommonly();
    void onRequestChatList(float elapsed);

    /// True when the player may send a line now; otherwise a box says for how long they may not.
    bool CheckBlocked();

    // The preview on the screens.
    void PauseChat();
    void ResumeChat();
    bool IsChatPaused() const { return m_paused; }

    // The chat popup.
    bool hasNewLine() const { return m_hasNewLine; }
    void PopupRefreshed() { m_hasNewLine = false; }
    void ChangeTab() { m_hasNewLine = true; }
    void OpenChatPopup() { m_hasNewLine = true; }
    void SetChatTabType(int tab) { m_tab = tab; }
    int GetChatTabType() const { return m_tab; }
    void setNoSendMsg(std::string text) { m_unsentText = std::move(text); }
    const std::string& getNoSendMsg() const { return m_unsentText; }

    // Repeating notices.
    void AddNoticeSchedule(const ScheduleNoticeSet& notice);
    /// Ends every notice that is not among these.
    void ProcessNoticeEnd(const std::vector<int>& runningIds);
    void ClearNoticeList() { m_notices.clear(); }
    void NoticeUpdate(float dt);

private:
    void pollEvery(float seconds);

    int m_linesInWindow = 0;
    double m_windowStart = 0;
    double m_blockStart = 0;
    bool m_hasNewLine = false;
    int m_nextSerial = 0;
    int m_channel = 1;
    std::string m_unsentText;
    std::array<std::vector<ChatSet>, 2> m_lists;
    std::map<int, ScheduleNoticeSet> m_notices;
    bool m_paused = false;
    int m_tab = 0;
};
