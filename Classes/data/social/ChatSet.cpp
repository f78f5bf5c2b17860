/*
 * Tells the player's own talk lines from others by style and sender id, and turns a notice from
 * the chat reply into its next due time.
 */
#include "data/social/ChatSet.h"

#include <cmath>

#include "foundation/UtilJson.h"
#include "net/NetworkManager.h"

bool ChatSet::IsMyText() const {
    return (m_style == EChatStyle::Talk || m_style == EChatStyle::GuildTalk) &&
           m_senderUuid == NetworkManager::sharedNetworkManager()->getUUID();
}

std::optional<ScheduleNoticeSet> ScheduleNoticeSet::fromJson(const Json::Value& notice, double now) {
    using namespace UtilJson;
    const double interval = asDouble(notice, "notice_inverval");
    // This also keeps the divisor of the fmod below from truncating to 0, which would give NaN.
    if (interval < 1) return std::nullopt;
    const double start = asDouble(notice, "start_time");
    // With start 1000, interval 300 and now 1700, 700 mod 300 is 100, so the next time is 1700 +
    // 300 - 100 = 1900.
    return ScheduleNoticeSet{
        .m_id = asInt(notice, "idx"),
        .m_senderName = asString(notice, "user_name"),
        .m_text = asString(notice, "text"),
        .m_nextTime = now < start ? start : now + interval - std::fmod(std::trunc(now - start), std::trunc(interval)),
        .m_interval = interval,
    };
}
