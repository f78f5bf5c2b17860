// One line of chat, and a notice that the server wants repeated.
#pragma once

#include <json/forwards.h>

#include <optional>
#include <string>

enum class EChatType { All = 0, Guild = 1, None = 2 };

/// The chat table's row of the same number gives a style's colours, icon and rank in the preview.
enum class EChatStyle {
    None = 0,
    Talk = 1,
    GuildTalk = 2,
    GameMaster = 3,
    Acquisition1 = 5,
    Acquisition2 = 6,
    Acquisition3 = 7,
    UserLogin = 8,
    ChannelChange = 9,
    GuildSystem = 12,
    System = 13,
    RepeatingNotice = 14,
    Acquisition4 = 15,
};

struct ChatSet {
    void reset() { *this = {}; }
    bool IsMyText() const;

    int m_serial = -1;
    std::string m_senderUuid;
    std::string m_senderName;
    int m_itemId = -1;
    int m_itemSource = -1;
    EChatStyle m_style = EChatStyle::None;
    std::string m_text;
    double m_time = 0;
    int m_level = 0;
    int m_stage = 0;
};

struct ScheduleNoticeSet {
    /// A notice of the chat reply, due at its next repetition after `now`; nothing when it has no interval.
    static std::optional<ScheduleNoticeSet> fromJson(const Json::Value& notice, double now);

    int m_id = 0;
    std::string m_senderName;
    std::string m_text;
    double m_nextTime = 0;
    double m_interval = 0;
};
