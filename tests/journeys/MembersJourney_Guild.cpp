// The guild's, the raid's and the siege's replies with one member of their data below zero, of another kind, or an
// enumerated text that is none of its values: what the screen shows or the player's data would take is refused and
// the held values stay, never read as a guild, a status, a count or a defender that the server did not say.
#include <fmt/format.h>

#include <functional>
#include <optional>
#include <string>

#include "battle/hud/GameUILayer.h"
#include "battle/results/GameUIResultLayer.h"
#include "battle/session/GameManager.h"
#include "battle/session/MultiGameManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/siege/MultiBattleInfoDataManager.h"
#include "data/social/GuildDataManager.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilJson.h"
#include "modes/siege/SceneMultiCommandCenter.h"
#include "net/NetworkManager.h"
#include "server/core/JsonText.h"
#include "support/BattleStarts.h"
#include "support/Journey.h"
#include "support/Refusals.h"
#include "templates/TemplateManager.h"
#include "ui/SceneManager.h"

namespace {

using MembersGuildJourney = Journey;

constexpr TextId kSiegeCaption{63402};
constexpr TextId kOk{610};
constexpr int kHeldPoints = 321;

NetworkManager& network() {
    return *NetworkManager::sharedNetworkManager();
}

GuildDataManager& guilds() {
    return *GuildDataManager::sharedGuildDataManager();
}

MultiBattleInfoDataManager& standings() {
    return *MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager();
}

MultiGameManager& siege() {
    return *MultiGameManager::sharedInstance();
}

SceneMultiCommandCenter* base() {
    return SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneMultiCommandCenter>();
}

/// The player's own guild founded from the village, its window open on the player's member row; returns its id.
std::string foundSeaWolves(const Player& player) {
    player.passAnnouncements();
    network().requestGuildCreate("Sea Wolves", "We sail at dawn.", 2, 103, false);
    player.waitFor(PopupType::Guild);
    player.waitFor(Target("Astrid"));
    player.settle();
    return guilds().getMyGuildData()->m_uuid;
}

/// The data of the local server's own reply to a request of the command.
Json::Value realData(Backstage& server, Command command, const Json::Value& request = Json::objectValue) {
    const server::Answer answer = server.service().answer(network().makePacket(command, request));
    return UtilJson::member(server::parseJson(answer.text.value_or("{}")), "data");
}

/// The data with one member left out (no value) or set to this value.
Json::Value spoilt(Json::Value data, const char* key, std::optional<const char*> value) {
    if (value) {
        data[key] = server::parseJson(*value);
    } else {
        data.removeMember(key);
    }
    return data;
}

}  // namespace

// A guild state whose id is a number names no guild, and one with points below zero gives the player none; a guild
// that will not disband with members below zero, and a request to join whose status is neither waiting nor joined,
// say nothing either. Each is refused with its box, and the player's guild, its points and its request stay.
TEST_F(MembersGuildJourney, AGuildReplyWithAnIdStatusOrCountThatCannotBeIsRefused) {
    struct Case {
        const char* what;
        Command command;
        std::function<std::string(Backstage&)> data;
        std::function<void()> send;
        bool readsStateAgain = false;  // Whether it was founded or not, the guild state that follows says.
    };
    const Case cases[] = {
        {"a guild state whose guild is a number", Command::GuildMyInfo,
         [](Backstage& server) {
             return server::toText(spoilt(realData(server, Command::GuildMyInfo), "guild_uuid", "-1"));
         },
         [] { network().requestGuildMyInfo(); }},
        {"a guild state whose points are below zero", Command::GuildMyInfo,
         [](Backstage& server) {
             return server::toText(spoilt(realData(server, Command::GuildMyInfo), "guild_point", "-1"));
         },
         [] { network().requestGuildMyInfo(); }},
        {"a guild founded under a number", Command::GuildCreate,
         [](Backstage&) { return std::string(R"({"guild_uuid": 12, "guild_point": 0, "resources": []})"); },
         [] { network().requestGuildCreate("Sea Wolves", "We sail at dawn.", 2, 103, false); }, true},
        {"a guild kept with members below zero", Command::GuildDestroy,
         [](Backstage&) { return std::string(R"({"destroy": false, "members": -3})"); },
         [] { network().requestGuildDestroy(guilds().getMyGuildData()->m_uuid); }},
        {"a request to join of a status that is a number", Command::GuildJoin,
         [](Backstage&) { return std::string(R"({"guild_join_status": 1})"); },
         [] { network().requestGuildJoin("another-guild"); }},
        {"a request to join of a status of no kind known", Command::GuildJoin,
         [](Backstage&) { return std::string(R"({"guild_join_status": "maybe"})"); },
         [] { network().requestGuildJoin("another-guild"); }},
    };
    const Player player = logIn({.level = 20, .gold = 100000, .scene = SceneType::MainLobbyVillage});
    expectInLog("lacks");
    const std::string mine = foundSeaWolves(player);
    ASSERT_FALSE(mine.empty());

    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        guilds().setMyGuildInfoData(mine, kHeldPoints, "asked-before");
        const std::size_t infosBefore = server().requests(Command::GuildInfo).size();
        const std::size_t statesBefore = server().requests(Command::GuildMyInfo).size();
        const refusals::Watch watch(row.command);
        server().answerWith(row.command, row.data(server()));
        row.send();
        refusals::closeTheBox(player);
        player.settle();

        EXPECT_TRUE(watch.refused());
        EXPECT_FALSE(refusals::networkInUse());
        EXPECT_FALSE(player.sees(PopupType::GuildJoined)) << player.describeScreen();
        EXPECT_FALSE(guilds().isNowJoinGuild());
        ASSERT_NE(guilds().getMyGuildData(), nullptr);
        EXPECT_EQ(guilds().getMyGuildData()->m_name, "Sea Wolves");
        EXPECT_EQ(guilds().getMyGuildInfoData().m_guildUuid, mine);
        if (row.readsStateAgain) {
            EXPECT_GT(server().requests(Command::GuildMyInfo).size(), statesBefore);
            continue;
        }
        EXPECT_EQ(server().requests(Command::GuildInfo).size(), infosBefore) << "no guild is read for a number";
        EXPECT_EQ(guilds().getMyGuildInfoData().m_guildPoint, kHeldPoints);
        EXPECT_EQ(guilds().getRequestJoinGuildUuid(), "asked-before");
    }
}

// The search found an opponent whose name, level, heroes, guild, guild buffs or standing cannot be read: the base
// would show nobody of level 0 without a guild, or a defence that fights without its heroes or its buffs. The search
// fails as on an error, and its box leads back to the own base; a defender without buffs, which may come as an empty
// list, is met.
TEST_F(MembersGuildJourney, ASiegeOpponentThatCannotBeReadIsNoOpponent) {
    struct Case {
        const char* member;
        std::optional<const char*> value;
    };
    const Case cases[] = {
        {"name", {}},           {"name", "7"},       {"level", "-1"},        {"level", "{}"},
        {"units", R"("none")"}, {"units", "null"},   {"guild_buff", "-1"},   {"guild_buff", R"("none")"},
        {"guild_buff", {}},     {"score", "-1"},     {"rank", "-3"},         {"total_user", "null"},
        {"warfare_id", "{}"},   {"uuid", "7"},       {"guild_icon_f", "[]"}, {"guild_icon_b", "-1"},
        {"guild_name", "null"}, {"guild_level", {}},
    };
    Player player = logIn(starts::besieger());
    starts::enterSiegeBase(player);
    expectInLog("lacks");

    for (const Case& row : cases) {
        SCOPED_TRACE(fmt::format("{} as {}", row.member, row.value.value_or("nothing")));
        const Json::Value data = spoilt(realData(server(), Command::WarfareMatch), row.member, row.value);
        server().answerWith(Command::WarfareMatch, server::toText(data));
        const std::size_t asked = server().requests(Command::WarfareMatch).size();
        player.tap(kSiegeCaption);
        player.waitUntil([&] { return server().requests(Command::WarfareMatch).size() > asked; }, "the search");
        player.waitFor(TemplateManager::sharedTemplateManager()->getErrorCodeTextString(0));
        if (&row == &cases[0]) saveScreenshot("siege-opponent-unreadable");
        player.tap(kOk);
        player.waitFor(SceneType::MultiCommandCenter);
        player.waitUntil([] { return base() && base()->isDataReady(); }, "the base");
        EXPECT_EQ(base()->getMode(), SceneMultiCommandCenter::Mode::OwnBase);
        EXPECT_FALSE(siege().isStandby());
        EXPECT_FALSE(refusals::networkInUse());
        player.settle();
    }

    Json::Value data = realData(server(), Command::WarfareMatch);
    data["guild_buff"] = Json::arrayValue;
    server().answerWith(Command::WarfareMatch, server::toText(data));
    player.tap(kSiegeCaption);
    player.waitUntil([] { return siege().isStandby() && base() && base()->isDataReady(); }, "the opponent's base");
    EXPECT_EQ(siege().getEnemyInfo().m_name, data["name"].asString());
    EXPECT_TRUE(siege().getEnemyBuffs().empty());
}

// The standing's counts below zero are none that the record can show: the standing is refused and the held one stays.
// A siege's result and the decks may leave out their points, rank and plays; one of another kind or below zero is
// read as missing.
TEST_F(MembersGuildJourney, SiegeCountsBelowZeroOrOfAnotherKindKeepTheHeldStanding) {
    const Player player = logIn(starts::besieger());
    starts::enterSiegeBase(player);
    expectInLog("lacks");

    for (const char* count : {"attack_count", "defense_win_count", "warfarepoint", "total"}) {
        SCOPED_TRACE(count);
        standings().setMyScore(1234);
        const refusals::Watch watch(Command::WarfareGetMyInfo);
        server().answerWith(Command::WarfareGetMyInfo,
                            server::toText(spoilt(realData(server(), Command::WarfareGetMyInfo), count, "-1")));
        network().requestWarfareGetMyInfo();
        refusals::closeTheBox(player);
        EXPECT_TRUE(watch.refused());
        EXPECT_EQ(standings().getMyScore(), 1234);
    }

    // The decks may leave out the plays; a count below zero is none, and the towers are taken all the same.
    ResourceManager::getInstance()->setMultiPlayCount(3);
    const std::size_t decksAsked = server().requests(Command::WarfareGetDecksInfo).size();
    server().answerWith(Command::WarfareGetDecksInfo,
                        server::toText(spoilt(realData(server(), Command::WarfareGetDecksInfo), "play_count", "-1")));
    network().requestWarfareGetDecksInfo();
    player.waitUntil([&] { return server().requests(Command::WarfareGetDecksInfo).size() > decksAsked; }, "the decks");
    player.settle();
    EXPECT_EQ(ResourceManager::getInstance()->getMultiPlayCount(), 3);

    struct Result {
        const char* score;
        const char* rank;
        const char* plays;
    };
    for (const Result& result : {Result{"{}", "[]", R"("many")"}, Result{"-5", "-1", "-2"}}) {
        SCOPED_TRACE(result.score);
        standings().setMyScore(1234);
        standings().setMyRanking(7);
        ResourceManager::getInstance()->setMultiPlayCount(3);
        server().answerWith(Command::WarfareResult, fmt::format(R"({{"resources": [], "score": {}, "rank": {},
                                                                     "play_count": {}}})",
                                                                result.score, result.rank, result.plays));
        network().requestWarfareResult(true, siege().getEnemyUUID());
        player.waitUntil([] { return !refusals::networkInUse(); }, "the result");
        player.settle();
        EXPECT_EQ(standings().getMyScore(), 1234);
        EXPECT_EQ(standings().getMyRanking(), 7);
        EXPECT_EQ(ResourceManager::getInstance()->getMultiPlayCount(), 3);
    }
}

// The raid's counts below zero would show raids and recharges that nobody has: the lobby's list and the recharge are
// refused, and the counts held stay. A boss listed without its HP, or with it below zero or of another kind, is none
// that the lobby can show, nor a fighter without a name or with damage below zero; and a raid's end whose boss HP is
// below zero, and its guild points of another kind, leave the boss and the points as they were.
TEST_F(MembersGuildJourney, RaidCountsAndHpBelowZeroAreNoneThatTheLobbyShows) {
    const Player player = logIn(starts::raider());
    starts::foundGuild(player);
    starts::enterRaid(player);
    expectInLog("lacks");
    GameDataManager& me = *GameDataManager::sharedGameDataManager();

    struct Case {
        Command command;
        const char* member;
        std::function<void()> send;
    };
    const Case cases[] = {
        {Command::GuildRaidList, "remain_count", [] { network().requestGuildraidBossList(); }},
        {Command::GuildRaidList, "recharge_count", [] { network().requestGuildraidBossList(); }},
        {Command::GuildRaidList, "reset_time", [] { network().requestGuildraidBossList(); }},
        {Command::GuildRaidRechargeCount, "remain_count", [] { network().requestGuildRaidResetCount(); }},
        {Command::GuildRaidRechargeCount, "recharge_count", [] { network().requestGuildRaidResetCount(); }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.member);
        me.SetGuildRaidRemainCount(2);
        me.SetGuildRaidRechargeCount(1);
        Json::Value data =
            row.command == Command::GuildRaidList
                ? realData(server(), Command::GuildRaidList)
                : UtilJson::parse(R"({"remain_count": 3, "recharge_count": 1, "resources": []})").value();
        data[row.member] = -1;
        const refusals::Watch watch(row.command);
        server().answerWith(row.command, server::toText(data));
        row.send();
        refusals::closeTheBox(player);
        EXPECT_TRUE(watch.refused());
        EXPECT_EQ(me.GetGuildRaidRemainCount(), 2);
        EXPECT_EQ(me.GetGuildRaidReChargeCount(), 1);
    }

    // The fighters of a boss, without a name or with damage below zero, are no log that the lobby can show.
    guilds().InitBattleLog();
    guilds().AddRaidBattleLog({.m_name = "Sigrid", .m_uuid = "u-sigrid", .m_accrueDamage = 500});
    for (const char* log : {R"({"battle_log": [{"user_uuid": "u-ulf", "level": 3, "accrue_damage": 10}]})",
                            R"({"battle_log": [{"user_uuid": "u-ulf", "name": "Ulf", "accrue_damage": -10}]})"}) {
        SCOPED_TRACE(log);
        const refusals::Watch watch(Command::GuildRaidLog);
        server().answerWith(Command::GuildRaidLog, log);
        network().requestGuildraidBattleLog(guilds().getMyGuildData()->getRaidBoss(1)->m_bossUuid);
        refusals::closeTheBox(player);
        EXPECT_TRUE(watch.refused());
        ASSERT_EQ(guilds().getRaidBattleLogSize(), 1);
    }

    const RaidBossInfo* boss = guilds().getMyGuildData()->getRaidBoss(1);
    const int hp = boss->m_curHp;
    ASSERT_GT(hp, 0);
    for (const std::optional<const char*> spoiltHp : {std::optional<const char*>{}, {"-5"}, {R"("full")"}}) {
        SCOPED_TRACE(spoiltHp.value_or("no HP"));
        Json::Value list = realData(server(), Command::GuildRaidList);
        ASSERT_FALSE(list["guild_boss_list"].empty());
        list["guild_boss_list"][0] = spoilt(list["guild_boss_list"][0], "cur_hp", spoiltHp);
        const refusals::Watch watch(Command::GuildRaidList);
        server().answerWith(Command::GuildRaidList, server::toText(list));
        network().requestGuildraidBossList();
        refusals::closeTheBox(player);
        EXPECT_TRUE(watch.refused());
        EXPECT_EQ(guilds().getMyGuildData()->getRaidBoss(1)->m_curHp, hp);
    }
    ResourceManager& resources = *ResourceManager::getInstance();
    resources.SetResource(ResourceType::GuildPoint, kHeldPoints);
    starts::startRaid(player);
    server().answerWith(Command::GuildRaidResult, R"({"status": "lose", "guild_point": {}, "cur_hp": -5})");
    GameManager::sharedGameManager()->gameOver(false);
    player.waitUntil(
        [] {
            const GameUIResultLayer* result = UtilGame::getGameUILayer()->getResultLayer();
            return result && result->acceptsTaps();
        },
        "the result's buttons", 60);
    EXPECT_EQ(guilds().getMyGuildData()->getRaidBoss(1)->m_curHp, hp);
    EXPECT_EQ(resources.GetResource(ResourceType::GuildPoint), kHeldPoints);
}

// A guild's page, a guild in the ranking, the recommendations or the search, or a member or an applicant, without
// its id or its name or with a count below zero, would show a guild that nobody can open or join; the ranking of sieges
// without the player's own place, or with either list missing, would show a standing of 0 or an empty list; a buff
// bought without its end times and a master handed on to nobody named say nothing of the guild either. Each is refused,
// and the guild window and the guilds held stay.
TEST_F(MembersGuildJourney, AGuildOrARankingThatItsRowCannotShowIsRefused) {
    struct Case {
        const char* what;
        Command command;
        std::function<std::string(const std::string& mine)> data;
        std::function<void(const std::string& mine)> send;
    };
    const auto page = [](const char* guild) { return fmt::format(R"({{"guild_info": {}, "members": []}})", guild); };
    const auto list = [](const char* guild) {
        return fmt::format(R"({{"list": [{{"guild_uuid": "g1", "guild_name": "Ravens"}}, {}], "page_size": 20,
                               "total": 2}})",
                           guild);
    };
    const auto info = [](const std::string& mine) { network().requestGuildInfo(mine); };
    const auto ranking = [](const std::string&) { network().requestGuildList(1, false); };
    const auto offers = [](const std::string&) { network().requestGuildReCommend(); };
    const auto search = [](const std::string&) { network().requestGuildSearch("Ravens"); };
    const auto siegeRanking = [](const std::string&) { network().requestWarfareGetRankInfo(RankingList::All); };
    const Case cases[] = {
        {"a page without the guild's id", Command::GuildInfo,
         [&](const std::string&) { return page(R"({"guild_name": "Sea Wolves"})"); }, info},
        {"a page whose name is a number", Command::GuildInfo,
         [&](const std::string& mine) {
             return page(fmt::format(R"({{"guild_uuid": "{}", "guild_name": 7}})", mine).c_str());
         },
         info},
        {"a page of members below zero", Command::GuildInfo,
         [&](const std::string& mine) {
             return page(fmt::format(R"({{"guild_uuid": "{}", "guild_name": "Sea Wolves", "guild_members": -1}})", mine)
                             .c_str());
         },
         info},
        {"a page with a member without a name", Command::GuildInfo,
         [&](const std::string& mine) {
             return fmt::format(R"({{"guild_info": {{"guild_uuid": "{}", "guild_name": "Sea Wolves"}},
                                    "members": [{{"user_uuid": "a"}}]}})",
                                mine);
         },
         info},
        {"a page with a member below the first level", Command::GuildInfo,
         [&](const std::string& mine) {
             return fmt::format(R"({{"guild_info": {{"guild_uuid": "{}", "guild_name": "Sea Wolves"}},
                                    "members": [{{"user_uuid": "a", "name": "Ulf", "level": -1}}]}})",
                                mine);
         },
         info},
        {"an applicant whose id is a number", Command::GuildJoinList,
         [](const std::string&) { return std::string(R"({"list": [{"user_uuid": 4, "name": "Ulf"}]})"); },
         [](const std::string&) { network().requestGuildJoinRequestList(); }},
        {"a ranked guild without its name", Command::GuildList,
         [&](const std::string&) { return list(R"({"guild_uuid": "g2"})"); }, ranking},
        {"a ranked guild below the first place", Command::GuildList,
         [&](const std::string&) { return list(R"({"guild_uuid": "g2", "guild_name": "Crows", "rank": -1})"); },
         ranking},
        {"an offered guild whose id is a number", Command::GuildRecommend,
         [&](const std::string&) { return list(R"({"guild_uuid": 2, "guild_name": "Crows"})"); }, offers},
        {"a guild found without its name", Command::GuildSearch,
         [](const std::string&) { return std::string(R"({"guild_info": {"guild_uuid": "g2"}})"); }, search},
        {"a buff bought whose end times are text", Command::GuildBuyActiveBuff,
         [](const std::string&) { return std::string(R"({"guild_info": {"guild_buff": "none"}, "resources": []})"); },
         [](const std::string&) { network().requestBuyGuildBuff(1); }},
        {"a master handed on to nobody named", Command::GuildMasterChange,
         [](const std::string&) { return std::string(R"({"change": true, "guild_info": {}})"); },
         [](const std::string&) { network().requestGuildMasterChange("someone"); }},
        {"a siege ranking whose own place is text", Command::WarfareGetRankInfo,
         [](const std::string&) { return std::string(R"({"myinfo": "none", "list": [], "friends_info": []})"); },
         siegeRanking},
        {"a siege ranking without its list", Command::WarfareGetRankInfo,
         [](const std::string&) { return std::string(R"({"myinfo": {"score": 5, "rank": 1}, "friends_info": []})"); },
         siegeRanking},
        {"a siege ranking of a score below zero", Command::WarfareGetRankInfo,
         [](const std::string&) {
             return std::string(R"({"myinfo": {"score": -5, "rank": 1}, "list": [], "friends_info": []})");
         },
         siegeRanking},
        {"a siege ranking with a player without his id", Command::WarfareGetRankInfo,
         [](const std::string&) {
             return std::string(R"({"myinfo": {"score": 5, "rank": 1}, "friends_info": [],
                                    "list": [{"name": "Ulf", "score": 9, "rank": 1, "level": 3, "stage": 4}]})");
         },
         siegeRanking},
        {"a siege ranking with a friend whose name is an object", Command::WarfareGetRankInfo,
         [](const std::string&) {
             return std::string(R"({"myinfo": {"score": 5, "rank": 1}, "list": [],
                                    "friends_info": [{"uuid": "u1", "name": {}, "score": 9, "rank": 1}]})");
         },
         siegeRanking},
        {"a siege ranking with a player below the first place", Command::WarfareGetRankInfo,
         [](const std::string&) {
             return std::string(R"({"myinfo": {"score": 5, "rank": 1}, "friends_info": [],
                                    "list": [{"uuid": "u1", "name": "Ulf", "score": 9, "rank": -1}]})");
         },
         siegeRanking},
        {"a siege ranking with a row that is text", Command::WarfareGetRankInfo,
         [](const std::string&) {
             return std::string(R"({"myinfo": {"score": 5, "rank": 1}, "friends_info": [], "list": ["Ulf"]})");
         },
         siegeRanking},
    };
    const Player player = logIn({.level = 20, .gold = 100000, .scene = SceneType::MainLobbyVillage});
    expectInLog("lacks");
    const std::string mine = foundSeaWolves(player);

    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        standings().setMyScore(1234);
        const int listed = guilds().getGuildDataCount();
        const refusals::Watch watch(row.command);
        server().answerWith(row.command, row.data(mine));
        row.send(mine);
        refusals::closeTheBox(player);
        player.settle();
        EXPECT_TRUE(watch.refused());
        EXPECT_FALSE(refusals::networkInUse());
        EXPECT_EQ(player.popups(), std::vector{PopupType::Guild});
        EXPECT_EQ(guilds().getGuildDataCount(), listed);
        EXPECT_EQ(guilds().getGuildData("g2"), nullptr);
        EXPECT_EQ(guilds().getMyGuildData()->m_name, "Sea Wolves");
        EXPECT_EQ(guilds().getMyGuildData()->m_members, 1);
        EXPECT_EQ(standings().getMyScore(), 1234);
        EXPECT_EQ(guilds().getGuildMemberDataCount(), 1);
        EXPECT_EQ(guilds().getJoinRequestMemberDataCount(), 0);
    }
}
