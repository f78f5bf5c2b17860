// The chat's commands. All four get the same reply: the latest lines, the server's notices and the guild's buffs.
#include <fmt/format.h>

#include "battle/session/GameManager.h"
#include "data/player/GameDataManager.h"
#include "data/social/ChatManager.h"
#include "data/social/GuildDataManager.h"
#include "foundation/UtilJson.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "net/commands/SharedSteps.h"
#include "net/protocol/ReplyTable.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/screens/ChatTemplate.h"
#include "ui/SceneManager.h"

using namespace ReplySteps;
using namespace UtilJson;

namespace {

constexpr int kNoAccount = 14;
constexpr int kNotAMember = 76;
constexpr int kNotInGuild = 103;

/// The rank of a style whose lines never appear in the preview. Lower ranks win.
constexpr int kNeverPreviewed = 99;
constexpr int kLongestPreview = 15;

/// The line of a reply that the screens' ticker will show.
struct Preview {
    /// Of two lines of one rank, the later wins.
    void offer(EChatType type, const ChatSet& candidate) {
        const ChatTemplate* style = tables().findChatTemplate(static_cast<int>(candidate.m_style));
        if (!style || style->kind == kNeverPreviewed || style->kind > rank) return;
        if (UtilString::numberOfCodePoints(candidate.m_text) > kLongestPreview) return;
        *this = {style->kind, type, candidate};
    }

    int rank = kNeverPreviewed;
    EChatType list = EChatType::All;
    std::optional<ChatSet> line;
};

ChatManager& chat() {
    return *ChatManager::sharedChatManager();
}

/// What a line of the chat shows, and what tells it from the other lines of its sender: without them a line would show
/// no words or no speaker, open the box of actions on nobody, or be taken for an earlier line and dropped. Empty when
/// the line is sound.
std::string_view lackingLine(const Json::Value& entry) {
    if (!entry.isObject()) return "line";
    if (!member(entry, "user_name").isString()) return "user_name";
    if (!member(entry, "user_uuid").isString()) return "user_uuid";
    return lacking(entry, {{"text", Kind::Text}, {"time", Kind::Number}});
}

ChatSet readLine(const Json::Value& entry) {
    ChatSet line{
        .m_senderUuid = asString(entry, "user_uuid"),
        .m_senderName = asString(entry, "user_name"),
        .m_style = EChatStyle{asInt(entry, "type")},
        .m_text = asString(entry, "text"),
        .m_time = asDouble(entry, "time"),
        .m_level = asInt(entry, "level"),
        .m_stage = asInt(entry, "stage"),
    };
    if (const Json::Value& item = member(entry, "item"); !item.isNull()) {
        line.m_itemId = asInt(item, "id");
        line.m_itemSource = asInt(item, "from");
    }
    return line;
}

void takeLines(const Json::Value& entries, EChatType list, Preview& preview) {
    for (const Json::Value& entry : entries) {
        const ChatSet line = readLine(entry);
        preview.offer(list, line);
        chat().AddNewChat(list, line);
    }
}

void takeNotices(const Json::Value& notices) {
    std::vector<int> running;
    // A repeating notice that names no id cannot be told from those running, and so none of them is taken for ended.
    bool unnamed = false;
    for (const Json::Value& notice : notices) {
        const std::string system = asString(notice, "os");
        if (system != "all" && system != game().getDeviceOSName()) continue;

        const EChatStyle style{asInt(notice, "type")};
        // A notice without its words says nothing.
        const bool worded = isOfKind(member(notice, "text"), Kind::Text);
        if (style == EChatStyle::GameMaster && worded) chat().AddNewChat(EChatType::All, readLine(notice));
        if (style != EChatStyle::RepeatingNotice) continue;
        if (!isOfKind(member(notice, "idx"), Kind::Number)) {
            unnamed = true;
            continue;
        }
        // One that cannot tell its words or its beat is not shown, but one running under its id keeps its own.
        running.push_back(asInt(notice, "idx"));
        if (!worded || !lacking(notice, {{"start_time", Kind::Number}, {"notice_inverval", Kind::Number}}).empty()) {
            continue;
        }
        if (const auto schedule = ScheduleNoticeSet::fromJson(notice, player().getServerTime())) {
            chat().AddNoticeSchedule(*schedule);
        }
    }
    if (!unnamed) chat().ProcessNoticeEnd(running);
}

void responseChatList(const Json::Value& reply) {
    logNetworkCall();
    const int error = errorOf(reply);
    if (error == kNoAccount) chat().ChatStop();
    if (error == kNotAMember) {
        chat().ClearList(EChatType::Guild);
        chat().AddNewChat(EChatType::Guild, EChatStyle::GuildSystem, errorText(kNotInGuild));
    }
    // Its refusals show nothing, but they still end the request.
    if (error != 0) return giveUp(reply);
    // Without the notices every running one would be taken for ended. The two lists of lines are what the chat
    // shows: a reply without one of them, or with one of another kind, says nothing of that chat, and is no reply.
    const Json::Value* found =
        takeData(reply, {{"globalDatas", Kind::Array}, {"guildDatas", Kind::Array}, {"noticeDatas", Kind::Array}});
    if (!found) return;

    const Json::Value& data = *found;
    for (const char* list : {"globalDatas", "guildDatas"}) {
        for (const Json::Value& entry : asArray(data, list)) {
            if (const std::string_view what = lackingLine(entry); !what.empty()) {
                return refuseUnreadable(reply, fmt::format("a line of \"{}\" with its \"{}\"", list, what));
            }
        }
    }
    // A hall that is not among the halls names none; the one held stays.
    if (const int channel = asInt(data, "global_chat_channel");
        isOfKind(member(data, "global_chat_channel"), Kind::Number) && channel >= 1 &&
        channel <= globals().m_maxChatChannel) {
        chat().setChannel(channel);
    }
    Preview preview;
    takeLines(asArray(data, "globalDatas"), EChatType::All, preview);
    takeLines(asArray(data, "guildDatas"), EChatType::Guild, preview);
    takeNotices(asArray(data, "noticeDatas"));
    // Buffs of another kind say nothing of the guild's buffs, which stay as they were.
    if (const Json::Value& buffs = member(data, "guild_buff");
        buffs.isObject() && isInLobby() && guilds().updateGuildBuffData(buffs)) {
        redrawLobbyBuffs();
    }

    if (preview.line) scenes().ShowChatPreview(preview.list, *preview.line);
    refreshPopups(RefreshCode::ChatList);
}

const ReplyRows kRows{
    {Command::ChatWriteGlobal, responseChatList},
    {Command::ChatWriteGuild, responseChatList},
    {Command::ChatChangeChannel, responseChatList},
    {Command::ChatRead, responseChatList},
};

}  // namespace

void NetworkManager::requestSendGlobalMsg(const std::string& text) {
    sendRequest(Command::ChatWriteGlobal, {{"text", text}});
}

void NetworkManager::requestSendGuildMsg(const std::string& text) {
    sendRequest(Command::ChatWriteGuild, {{"text", text}});
}

void NetworkManager::requestChangeChatChannel(int channel) {
    if (channel < 1 || channel > globals().m_maxChatChannel) return;
    sendRequest(Command::ChatChangeChannel, {{"channel", channel}});
}

void NetworkManager::requestChatList() {
    sendRequest(Command::ChatRead);
}
