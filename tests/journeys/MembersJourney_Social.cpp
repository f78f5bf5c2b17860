// Replies of the mailbox and of the friends popup whose rows lack a member that the screen shows or acts by, or hold
// one of another kind or below zero: each is a refusal that the player hears of, and no row is drawn from defaults.
#include <fmt/format.h>
#include <json/writer.h>

#include <functional>
#include <ranges>

#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/player/GameDataManager.h"
#include "data/shop/VipDataManager.h"
#include "data/social/ChatManager.h"
#include "net/NetworkManager.h"
#include "server/core/JsonText.h"
#include "server/model/Populace.h"
#include "support/Friends.h"
#include "support/Journey.h"
#include "support/Refusals.h"
#include "support/Spoils.h"
#include "ui/PopupManager.h"

namespace {

using refusals::closeTheBoxWithBack;
using spoils::Spoil;
using spoils::spoilt;

using SocialMembersJourney = Journey;

constexpr TextId kMailboxEmpty{81103};
constexpr TextId kRequestsCaption{51021};
constexpr TextId kSearchField{51026};
constexpr TextId kSearch{51038};

const Picture kChatButton{"b_header_chat_normal.png"};

constexpr int kGold = 160601001;
constexpr int kPastTheArena = 30;

/// The logged line of a handler whose reply lacks what it needs.
constexpr const char* kLacks = "lacks";

/// A mail as the server lists it, carrying gold and never ending.
Json::Value goodMail() {
    Json::Value mail(Json::objectValue);
    mail["mail_id"] = 7;
    mail["mail_type"] = "P";
    mail["title"] = "Spoilt gift";
    mail["message"] = "A spoilt gift";
    mail["sender_uuid"] = "";
    mail["user_name"] = "";
    mail["reward_mail_id"] = 0;
    mail["recv_date"] = 0;
    mail["end_date"] = 0;
    mail["reward_type"] = "";
    mail["item_id"] = kGold;
    mail["item_count"] = 500;
    return mail;
}

/// A player's row as the friend lists show it.
Json::Value goodRow() {
    Json::Value row(Json::objectValue);
    row["uuid"] = "yrsa-0001";
    row["name"] = "Yrsa";
    row["level"] = 14;
    row["lastLoginTime"] = 0;
    row["stage"] = 12;
    row["photo_url"] = "";
    return row;
}

Json::Value array(const Json::Value& entry) {
    Json::Value list(Json::arrayValue);
    list.append(entry);
    return list;
}

}  // namespace

// A mail without its id, kind, texts or end, or with goods that are none, was drawn as though the server had said
// mail 0, a kind of no kind, a mail that never ends or a count below zero; an end below zero emptied the mailbox.
TEST_F(SocialMembersJourney, AMailThatCannotBeReadIsToldOfAndDrawsNoMailbox) {
    const Spoil spoils[] = {
        {"mail_id", {}},
        {"mail_id", Json::Value(Json::objectValue)},
        {"mail_type", {}},
        {"mail_type", "X"},
        {"mail_type", 1},
        {"message", {}},
        {"message", Json::Value(Json::arrayValue)},
        {"end_date", {}},
        {"end_date", -1},
        {"end_date", "soon"},
        {"item_id", {}},
        {"item_count", -5},
        {"item_count", Json::Value(Json::objectValue)},
    };
    const Player player = logIn();
    expectInLog(kLacks);
    for (const Spoil& spoil : spoils) {
        SCOPED_TRACE(spoil.member + (" " + server::toText(spoil.value)));
        Json::Value data(Json::objectValue);
        data["list"] = array(spoilt(goodMail(), spoil));
        server().answerWith(Command::MailList, server::toText(data));
        player.open(PopupType::Mailbox);
        closeTheBoxWithBack(player);
        EXPECT_FALSE(player.sees(PopupType::Mailbox));
        EXPECT_FALSE(player.sees(kMailboxEmpty));
        EXPECT_FALSE(player.sees(Target("A spoilt gift")));
        player.pressBack();
        player.settle();
    }
    // A mail of text alone needs no goods, and the same mail whole is shown.
    Json::Value note = spoilt(spoilt(goodMail(), {"item_id", {}}), {"item_count", {}});
    note["mail_type"] = "N";
    Json::Value data(Json::objectValue);
    data["list"] = array(note);
    data["list"].append(goodMail());
    data["list"][1]["mail_id"] = 8;
    data["list"][1]["message"] = "A whole gift";
    server().answerWith(Command::MailList, server::toText(data));
    player.open(PopupType::Mailbox);
    player.waitFor(Target("A whole gift"));
    EXPECT_TRUE(player.sees(Target("A spoilt gift")));
    EXPECT_FALSE(player.sees(PopupType::Message));
}

// A row of the friends, the requests, the recommendations or the search without whom it names, or without the level,
// stage or last visit that it shows, was drawn as a nameless player at level 1; a gift named by no id was shown as not
// yet given.
TEST_F(SocialMembersJourney, AFriendRowThatCannotBeReadIsToldOfAndDrawsNoPlayer) {
    const Spoil spoils[] = {
        {"uuid", {}},
        {"uuid", ""},
        {"uuid", 5},
        {"name", {}},
        {"name", Json::Value(Json::arrayValue)},
        {"level", {}},
        {"level", 0},
        {"level", "high"},
        {"stage", -1},
        {"lastLoginTime", Json::Value(Json::objectValue)},
    };
    struct List {
        Command command;
        const char* member;
        int tab;
        bool told;  // The recommendations come in the background, whose refusals show no box.
    };
    const List lists[] = {
        {Command::FriendList, "friends", 0, true},
        {Command::FriendList, "invite_friends", 1, true},
        {Command::FriendRecommend, "recommend", 1, false},
        {Command::FriendSearch, "search", 1, true},
    };
    const Player player = logIn({.level = 20, .stage = kPastTheArena});
    expectInLog(kLacks);
    const auto trial = [&](const List& list, const Json::Value& row) {
        Json::Value data(Json::objectValue);
        if (list.command == Command::FriendList) {
            data["friends"] = data["invite_friends"] = data["present_friends"] = Json::Value(Json::arrayValue);
        }
        data[list.member] = list.command == Command::FriendSearch ? row : array(row);
        server().answerWith(list.command, server::toText(data));
        friends::openOn(player, list.tab);
        if (list.command == Command::FriendSearch) {
            player.waitFor(kRequestsCaption);
            player.settle();
            player.tap(kSearchField);
            player.type("yrsa");
            player.tap(kSearch);
        }
    };
    for (const List& list : lists) {
        for (const Spoil& spoil : spoils) {
            SCOPED_TRACE(list.member + (" " + (spoil.member + (" " + server::toText(spoil.value)))));
            trial(list, spoilt(goodRow(), spoil));
            if (list.told) {
                closeTheBoxWithBack(player);
            } else {
                player.waitFor(kRequestsCaption);
                player.settle();
                EXPECT_FALSE(player.sees(PopupType::Message));
            }
            EXPECT_TRUE(player.sees(PopupType::Friend));
            EXPECT_FALSE(player.sees(Target("Yrsa")));
            player.pressBack();
            player.settle();
        }
    }
    // A gift that names nobody.
    for (const Json::Value& gift : {Json::Value(5), Json::Value("")}) {
        SCOPED_TRACE(server::toText(gift));
        Json::Value data(Json::objectValue);
        data["friends"] = array(goodRow());
        data["invite_friends"] = Json::Value(Json::arrayValue);
        data["present_friends"] = array(Json::Value(Json::objectValue));
        data["present_friends"][0]["friend_uuid"] = gift;
        server().answerWith(Command::FriendList, server::toText(data));
        friends::openOn(player, 0);
        closeTheBoxWithBack(player);
        EXPECT_FALSE(player.sees(Target("Yrsa")));
        player.pressBack();
        player.settle();
    }
    // The same rows whole are drawn; the friend last, who is then recommended no more.
    for (const List& list : std::views::reverse(lists)) {
        SCOPED_TRACE(list.member);
        trial(list, goodRow());
        player.waitFor(Target("Yrsa"));
        EXPECT_FALSE(player.sees(PopupType::Message));
        player.pressBack();
        player.settle();
    }
}

// A chat line without its speaker, its words or its moment was listed as a nameless " : ..." or with no words, or
// taken for an earlier line of its sender; the chat runs in the background, so its refusal shows no box.
TEST_F(SocialMembersJourney, AChatLineThatCannotBeReadIsNotListed) {
    const Spoil spoils[] = {
        {"user_name", {}}, {"user_name", 3},
        {"user_uuid", {}}, {"user_uuid", Json::Value(Json::objectValue)},
        {"text", {}},      {"text", Json::Value(Json::arrayValue)},
        {"time", {}},      {"time", "now"},
    };
    const Player player = logIn({.level = 20, .stage = kPastTheArena, .scene = SceneType::MainLobbyVillage});
    expectInLog(kLacks);
    player.passAnnouncements();
    Json::Value line(Json::objectValue);
    line["type"] = 1;
    line["text"] = "Spoilt words";
    line["user_name"] = "Yrsa";
    line["user_uuid"] = "yrsa-0001";
    line["level"] = 14;
    line["stage"] = 12;
    line["time"] = 1000;
    // The chat read as it polls, answered with this data.
    const auto readChat = [&](const Json::Value& data) {
        const std::size_t asked = server().requests(Command::ChatRead).size();
        server().answerWith(Command::ChatRead, server::toText(data));
        NetworkManager::sharedNetworkManager()->requestChatList();
        player.waitUntil([&] { return server().requests(Command::ChatRead).size() > asked; }, "the chat read");
        player.settle();
    };
    const auto answered = [&](const Json::Value& entry) {
        Json::Value data(Json::objectValue);
        data["globalDatas"] = array(entry);
        data["guildDatas"] = data["noticeDatas"] = Json::Value(Json::arrayValue);
        readChat(data);
    };
    player.tap(kChatButton);
    player.waitFor(PopupType::Chat);
    for (const Spoil& spoil : spoils) {
        SCOPED_TRACE(spoil.member + (" " + server::toText(spoil.value)));
        line["time"] = line["time"].asInt() + 1;
        answered(spoilt(line, spoil));
        EXPECT_FALSE(player.sees(Target(" : Spoilt words")));
        EXPECT_FALSE(player.sees(Target(" : ")));
        EXPECT_FALSE(player.sees(PopupType::Message));
        EXPECT_FALSE(refusals::networkInUse());
    }
    line["time"] = line["time"].asInt() + 1;
    answered(line);
    player.waitFor(Target(" : Spoilt words"));
    EXPECT_TRUE(player.sees(Target("Yrsa")));

    // A hall below the first or beyond the last names none, and the hall held stays.
    ChatManager& chat = *ChatManager::sharedChatManager();
    const int hall = chat.getChannel();
    for (const int channel : {-3, 0, 1000}) {
        SCOPED_TRACE(channel);
        Json::Value data(Json::objectValue);
        data["globalDatas"] = data["guildDatas"] = data["noticeDatas"] = Json::Value(Json::arrayValue);
        data["global_chat_channel"] = channel;
        readChat(data);
        EXPECT_EQ(chat.getChannel(), hall);
    }
}

// The developer console's level, stage, VIP level, hero level and enchantments answered below what play can give, or
// with the hero's figures missing, once wrote a level 0, a stage or VIP level below zero, or an enchantment of 0 into
// the player's data; each is refused, and what the player held stays.
TEST_F(SocialMembersJourney, TheConsoleKeepsWhatItWasGivenBelowWhatPlayCanGive) {
    const Player player = logIn({.level = 12, .stage = 8});
    expectInLog(kLacks);
    const GameDataManager& model = *GameDataManager::sharedGameDataManager();
    const VipDataManager& vip = *VipDataManager::sharedVipDataManager();
    const ItemDataUnitPtr hero = ItemDataManager::sharedItemDataManager()->getSelectedUnitItemData(1);
    ASSERT_NE(hero, nullptr);
    hero->m_strengthenLevel = 3;
    const int level = model.getLevel();
    const int stage = model.getMaxStage();
    const int vipLevel = vip.getVipLevel();
    const int heroLevel = hero->m_level;
    NetworkManager& network = *NetworkManager::sharedNetworkManager();
    const auto heroWith = [&](const char* key, const char* members) {
        return fmt::format(R"({{"{}": {{"class": {}, "unique_id": "{}"{}}}}})", key, hero->m_class, hero->m_uniqueId,
                           members);
    };
    struct Case {
        Command command;
        std::string data;
        std::function<void()> ask;
    };
    const Case cases[] = {
        {Command::CheatSetLevel, R"({"level": 0, "exp": 0})", [&] { network.requestCheatLevel(30); }},
        {Command::CheatSetLevel, R"({"level": 30, "exp": -5})", [&] { network.requestCheatLevel(30); }},
        {Command::CheatSetStage, R"({"stage": -3, "inven": []})", [&] { network.requestCheatStage(20); }},
        {Command::CheatVipLevel, R"({"vip_level": -1, "vip_counter": 0})", [&] { network.requestCheatVipLevel(3); }},
        {Command::CheatVipLevel, R"({"vip_level": 3, "vip_counter": -9})", [&] { network.requestCheatVipLevel(3); }},
        {Command::CheatUnitLevelUp, heroWith("change_unit", ""),
         [&] { network.requestCheatUnitLevel(hero->m_uniqueId, 20); }},
        {Command::CheatUnitLevelUp, heroWith("change_unit", R"(, "level": 0, "exp": 0)"),
         [&] { network.requestCheatUnitLevel(hero->m_uniqueId, 20); }},
        {Command::CheatUnitEnchant, heroWith("unit", ""),
         [&] { network.requestCheatUnitStrengthenLevel(hero->m_uniqueId, 5); }},
        {Command::CheatUnitEnchant, heroWith("unit", R"(, "enchant_level": -1)"),
         [&] { network.requestCheatUnitStrengthenLevel(hero->m_uniqueId, 5); }},
    };
    for (const Case& spoilt : cases) {
        SCOPED_TRACE(spoilt.data);
        server().answerWith(spoilt.command, spoilt.data);
        spoilt.ask();
        refusals::closeTheBox(player);
        EXPECT_EQ(model.getLevel(), level);
        EXPECT_EQ(model.getMaxStage(), stage);
        EXPECT_EQ(vip.getVipLevel(), vipLevel);
        EXPECT_EQ(hero->m_level, heroLevel);
        EXPECT_EQ(hero->m_strengthenLevel, 3);
    }
}
