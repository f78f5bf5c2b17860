// The chat: a global chat in numbered channels, each guild's own chat, and the notices of the house. Every reply
// carries the latest lines of the player's channel and guild, the notices in force and the guild's buffs, whichever of
// the four was sent.
#include <algorithm>
#include <cctype>

#include "server/Call.h"
#include "server/Family.h"
#include "server/families/Chat.h"
#include "server/families/Guild.h"

namespace server {
namespace {

constexpr Error kNotAMember{76};
// The key under which globalInt finds the highest channel, not the limit itself.
constexpr int kHighestChannel = 5901;
constexpr Json::ArrayIndex kLinesKept = 50;
constexpr int kTalk = 1;
constexpr int kGuildTalk = 2;

constexpr const char* kKind = "chat";
constexpr const char* kNotices = "notices";

Json::Value& chatOf(Account& account) {
    return account.sections["chat"];
}

// A player who has never chosen a channel has no stored number, which reads as 0 and so falls back
// to channel 1.
int channelOf(Account& account) {
    const int channel = chatOf(account)["channel"].asInt();
    return channel >= 1 ? channel : 1;
}

std::string channelKey(int channel) {
    return "channel/" + std::to_string(channel);
}

std::string guildKey(const std::string& guild) {
    return "guild/" + guild;
}

// Works byte by byte, so the length is unchanged and a position found in the lowered text is valid
// in the original too. The unsigned char matters because std::tolower is undefined for negative
// values.
std::string lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// Each byte of a listed word, whatever its case, becomes a star.
std::string filtered(Tables& tables, std::string text) {
    for (const Json::Value& row : tables.rows("filter_chat")) {
        const std::string word = lower(row["string"].asString());
        // An empty word matches at every position and would never move the search forward, so the
        // loop below would not end.
        if (word.empty()) continue;
        // With "bad" listed, "So BAD" matches at 3 and becomes "So ***"; the search then resumes
        // at 6, past the stars.
        for (std::size_t at = lower(text).find(word); at != std::string::npos; at = lower(text).find(word, at)) {
            text.replace(at, word.size(), std::string(word.size(), '*'));
            at += word.size();
        }
    }
    return text;
}

Json::Value linesAt(World& world, const std::string& key) {
    const Json::Value document = world.store().get(kKind, key);
    return document.isNull() ? array() : document["lines"];
}

/// The game takes two lines of one sender at one moment for the same line, so no two share a time.
void append(World& world, const std::string& key, Json::Value line) {
    Json::Value lines = linesAt(world, key);
    // If the last line has time 1000 and the clock still says 1000, the new line gets 1001. Times
    // therefore rise strictly within one key, even if the clock steps back.
    const Millis last = lines.empty() ? 0 : lines[lines.size() - 1]["time"].asInt64();
    line["time"] = std::max<Millis>(world.now(), last + 1);
    lines.append(line);
    Json::Value kept = array();
    // Keeps the newest lines: with 51 stored, copying starts at index 1. The comparison comes
    // first because the index is unsigned and a shorter list would wrap around.
    for (Json::ArrayIndex i = lines.size() > kLinesKept ? lines.size() - kLinesKept : 0; i < lines.size(); ++i) {
        kept.append(lines[i]);
    }
    world.store().put(kKind, key, object({{"lines", kept}}));
}

// The sender's name, level and stage are copied as they are now, so older lines keep the values
// they were written with. The time is left for append to set.
Json::Value lineOf(Tables& tables, const Account& sender, int style, const std::string& text) {
    return object({{"type", style},
                   {"text", filtered(tables, text)},
                   {"user_name", sender.name},
                   {"user_uuid", sender.uuid},
                   {"level", sender.level},
                   {"stage", sender.maxStage}});
}

std::string textAsked(Call& call) {
    const std::string text = call.request["text"].asString();
    require(!text.empty(), Error::Malformed);
    return text;
}

// Runs after a handler's own change, so the reply already holds the line just written or the lines
// of the channel just chosen.
void fillReply(Call& call) {
    Account& account = call.account();
    const int channel = channelOf(account);
    call.reply["global_chat_channel"] = channel;
    call.reply["globalDatas"] = linesAt(call.world, channelKey(channel));
    const std::string guild = guildIdOf(account);
    call.reply["guildDatas"] = guild.empty() ? array() : linesAt(call.world, guildKey(guild));
    call.reply["noticeDatas"] = noticesInForce(call.world);
    call.reply["guild_buff"] = guildBuffsOf(call.world, account);
}

void writeGlobal(Call& call) {
    // The arguments are evaluated before append runs, so an empty text is refused before anything
    // is stored.
    append(call.world, channelKey(channelOf(call.account())),
           lineOf(call.tables(), call.account(), kTalk, textAsked(call)));
    fillReply(call);
}

void writeGuild(Call& call) {
    const std::string guild = guildIdOf(call.account());
    // Without a guild the key would be a bare "guild/", shared by everyone who has none.
    require(!guild.empty(), kNotAMember);
    append(call.world, guildKey(guild), lineOf(call.tables(), call.account(), kGuildTalk, textAsked(call)));
    fillReply(call);
}

void changeChannel(Call& call) {
    const int channel = call.request["channel"].asInt();
    require(channel >= 1 && channel <= call.tables().globalInt(kHighestChannel), Error::Malformed);
    chatOf(call.account())["channel"] = channel;
    fillReply(call);
}

void read(Call& call) {
    fillReply(call);
}

const Enrolment kChat({.rules = {{Command::ChatWriteGlobal, writeGlobal},
                                 {Command::ChatWriteGuild, writeGuild},
                                 {Command::ChatChangeChannel, changeChannel},
                                 {Command::ChatRead, read}}});

}  // namespace

// The text passes through the word filter as a player's would, but the channel is used as given:
// the range check is in changeChannel alone.
void sayInHall(World& world, const Account& sender, int channel, const std::string& text, int style, int thingId,
               int sourceText) {
    Json::Value line = lineOf(world.tables(), sender, style, text);
    if (thingId > 0) line["item"] = object({{"id", thingId}, {"from", sourceText}});
    append(world, channelKey(channel), line);
}

// Notices are stored as a plain array under one key and are not trimmed here, so "idx" counts up
// from 1: the third notice posted gets 3.
void postNotice(World& world, const Notice& notice) {
    Json::Value notices = world.store().get(kKind, kNotices);
    if (notices.isNull()) notices = array();
    Json::Value entry = object({{"os", notice.system},
                                {"type", notice.repeating ? kRepeatingNotice : kNotice},
                                {"text", notice.text},
                                {"user_name", notice.sender},
                                {"time", world.now()},
                                {"idx", static_cast<int>(notices.size()) + 1},
                                {"start_time", notice.start},
                                {"notice_inverval", notice.interval},
                                {"end_time", notice.end}});
    // Two notices of one moment would be taken for one.
    if (!notices.empty()) {
        entry["time"] = std::max<Millis>(world.now(), notices[notices.size() - 1]["time"].asInt64() + 1);
    }
    notices.append(entry);
    world.store().put(kKind, kNotices, notices);
}

Json::Value noticesInForce(World& world) {
    Json::Value shown = array();
    for (const Json::Value& notice : world.store().get(kKind, kNotices)) {
        const Millis end = notice["end_time"].asInt64();
        // The end is exclusive: a notice ending at 5000 is still shown at 4999 and gone at 5000.
        // The start is not checked, so a notice yet to begin is sent along with its "start_time".
        // Expired ones are left out of the reply but stay in the store.
        if (end == 0 || world.now() < end) shown.append(notice);
    }
    return shown;
}

}  // namespace server
