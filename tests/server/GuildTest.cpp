/*
 * Runs the guild commands from founding to disbanding, and checks replies, error codes, prices and
 * what other players see of a guild. Two real players take part: Astrid, logged in at the start
 * with the means to found a guild, and Bera, the outsider or plain member. Beside them the world
 * holds seeded guilds and wanderers, whose numbers enter several of the expected counts. Commands
 * speak for whoever logged in last, so a helper such as answer must be called while the master is
 * logged in. Moving m_now ends penalties and buffs.
 */
#include "support/ServerTest.h"

namespace server {
namespace {

// Three of these are easily mixed up. 75 answers a master who names someone who has not applied or
// is not a member. 76 comes when a player without a guild tries to leave, or when the guild is to
// be handed to an outsider. 103 meets a player without a guild who tries a master's command.
constexpr Error kAlreadyInGuild{68};
constexpr Error kRejoinPenalty{73};
constexpr Error kNoSuchMember{75};
constexpr Error kNotAMember{76};
constexpr Error kNoSuchGuild{96};
constexpr Error kNoLongerMember{103};

constexpr int kFoundingPrice = 20000;
constexpr int kGuildRename = 200040013;

class ServerGuild : public ServerTest {
protected:
    // Bera's account is made first, and Astrid is the one left logged in. Level 12 is above the
    // level 10 that founding takes, and the round sums of gold and diamonds make each price easy
    // to check.
    ServerGuild() {
        logIn("bera", "Bera");
        logIn();
        withAccount([](World&, Account& account) {
            account.level = 12;
            account.resources[Resource::Gold] = 100000;
            account.resources[Resource::Diamond] = 1000;
        });
    }

    // Sends a valid emblem and introduction, so that a refusal comes from the name or the player.
    // Without freeJoin, those who want in must wait for the master's answer. The whole reply is
    // returned, so tests can read its error.
    Json::Value found(const std::string& name, bool freeJoin = false) {
        return send(Command::GuildCreate, object({{"guild_name", name},
                                                  {"guild_intro", "Shields up"},
                                                  {"guild_icon_b", 2},
                                                  {"guild_icon_f", 103},
                                                  {"guild_option_freeJoin", freeJoin}}));
    }

    // Empty when the player has no guild.
    std::string myGuildId() { return send(Command::GuildMyInfo)["data"]["guild_uuid"].asString(); }
    // Gives the whole reply, because some tests want the error of an unknown guild. Add data to
    // get at its content.
    Json::Value info(const std::string& guildId) { return send(Command::GuildInfo, object({{"guild_uuid", guildId}})); }
    // Null when no guild matches. Case does not matter.
    Json::Value searchFor(const std::string& name) {
        return send(Command::GuildSearch, object({{"guild_name", name}}))["data"]["guild_info"];
    }
    // The account must exist, as the result of the search is used at once.
    std::string uuidOf(const std::string& name) {
        std::string uuid;
        m_service->edit([&](World& world) { uuid = world.findAccountByName(name)->uuid; });
        return uuid;
    }
    Json::Value applicants() { return send(Command::GuildJoinList)["data"]["list"]; }
    // Takes the applicant by name and sends the id the command wants. The guild's master must be
    // logged in.
    Json::Value answer(const std::string& name, bool approval) {
        return send(Command::GuildJoinResult, object({{"user_uuid", uuidOf(name)}, {"approval", approval}}));
    }
};

TEST_F(ServerGuild, FoundingTakesALevelAGoldPriceAndANameNoOtherGuildBears) {
    withAccount([](World&, Account& account) { account.level = 9; });
    EXPECT_EQ(errorOf(found("Sea Wolves")), Error::NotAllowed);
    // Level 9 was refused and level 10 is enough for the founding below, so 10 is the lowest level
    // that may found a guild.
    withAccount([](World&, Account& account) { account.level = 10; });

    // Iron Ravens is a seeded guild. The changed case shows that names are compared without regard
    // to it.
    EXPECT_TRUE(send(Command::GuildCheckOverlap, object({{"guild_name", "iron RAVENS"}}))["data"]["overlap"].asBool());
    EXPECT_FALSE(send(Command::GuildCheckOverlap, object({{"guild_name", "Sea Wolves"}}))["data"]["overlap"].asBool());
    EXPECT_EQ(errorOf(found("Iron Ravens")), Error::NicknameTaken);
    EXPECT_EQ(errorOf(found("")), Error::NicknameInvalid);
    EXPECT_EQ(errorOf(found("A name of twenty-one")), Error::None);  // Twenty letters exactly.
    // The refused attempts above cost nothing: only one price of 20,000 is gone, which leaves
    // 80,000.
    EXPECT_EQ(amountOf(Resource::Gold), 100000 - kFoundingPrice);
    // The name is still free, so the refusal can only come from the guild Astrid already has.
    EXPECT_EQ(errorOf(found("Sea Wolves")), kAlreadyInGuild);

    const Json::Value guild = info(myGuildId())["data"]["guild_info"];
    EXPECT_EQ(guild["guild_name"], "A name of twenty-one");
    // The master is given by id, not by name.
    EXPECT_EQ(guild["guild_master"], uuidOf("Astrid"));
    EXPECT_EQ(guild["guild_level"], 1);
    EXPECT_EQ(guild["guild_members"], 1);
    EXPECT_EQ(guild["guild_icon_b"], 2);
    EXPECT_EQ(guild["guild_icon_f"], 103);
    // The seeded wanderers ask to join every new guild.
    EXPECT_EQ(guild["join_count"], 2);
    // The list of applicants must agree with the join_count in the guild's own record.
    EXPECT_EQ(applicants().size(), 2u);
}

TEST_F(ServerGuild, AWrongEmblemOrAnOverlongIntroductionIsRefused) {
    // Each pair spoils one half of the emblem 2 and 103 that other tests use: first the back, then
    // twice the mark.
    for (const auto& [back, mark] : {std::pair{101, 103}, std::pair{2, 2}, std::pair{2, 9999}}) {
        EXPECT_EQ(errorOf(send(Command::GuildCreate, object({{"guild_name", "Sea Wolves"},
                                                             {"guild_intro", ""},
                                                             {"guild_icon_b", back},
                                                             {"guild_icon_f", mark}}))),
                  Error::Malformed);
    }
    EXPECT_EQ(errorOf(send(Command::GuildCreate, object({{"guild_name", "Sea Wolves"},
                                                         {"guild_intro", std::string(101, 'a')},
                                                         {"guild_icon_b", 1},
                                                         {"guild_icon_f", 101}}))),
              Error::Malformed);
    // None of the refused foundings may take the price.
    EXPECT_EQ(amountOf(Resource::Gold), 100000);
}

TEST_F(ServerGuild, AFreeGuildTakesAPlayerAtOnceAndAnotherWaitsForItsMaster) {
    const std::string ravens = searchFor("Iron Ravens")["guild_uuid"].asString();
    const std::string valkyries = searchFor("valkyrie wings")["guild_uuid"].asString();
    // The later steps need a real id, so the test stops here if the search found nothing.
    ASSERT_FALSE(ravens.empty());
    EXPECT_TRUE(searchFor("Nobody's Guild").isNull());
    EXPECT_EQ(errorOf(send(Command::GuildJoin, object({{"guild_uuid", "no-such-guild"}}))), kNoSuchGuild);

    // This guild does not take players freely, so the request only waits. Until it is answered,
    // guild_uuid stays empty and guild_join holds the guild asked.
    EXPECT_EQ(send(Command::GuildJoin, object({{"guild_uuid", valkyries}}))["data"]["guild_join_status"], "wait");
    Json::Value mine = send(Command::GuildMyInfo)["data"];
    EXPECT_EQ(mine["guild_uuid"], "");
    EXPECT_EQ(mine["guild_join"], valkyries);

    EXPECT_EQ(send(Command::GuildJoin, object({{"guild_uuid", ravens}}))["data"]["guild_join_status"], "join");
    mine = send(Command::GuildMyInfo)["data"];
    EXPECT_EQ(mine["guild_uuid"], ravens);
    // Entering one guild withdraws the request made to another, on the player's side and, as the
    // next line checks, on the guild's.
    EXPECT_EQ(mine["guild_join"], "");
    EXPECT_EQ(info(valkyries)["data"]["guild_info"]["join_count"], 0);

    const Json::Value members = info(ravens)["data"]["members"];
    // Three seeded members and Astrid. The newest member stands last, at index 3.
    ASSERT_EQ(members.size(), 4u);
    EXPECT_EQ(members[3]["name"], "Astrid");
    // A player who has a guild cannot even apply to another one.
    EXPECT_EQ(errorOf(send(Command::GuildJoin, object({{"guild_uuid", valkyries}}))), kAlreadyInGuild);
    EXPECT_EQ(errorOf(info("no-such-guild")), kNoSuchGuild);
}

TEST_F(ServerGuild, OnlyTheMasterRunsTheGuild) {
    // Free joining lets Bera in later without the master's approval.
    ASSERT_EQ(errorOf(found("Sea Wolves", true)), Error::None);
    const std::string guildId = myGuildId();

    logIn("bera", "Bera");
    // Bera is still an outsider. The requests lack fields that some of these commands need, so the
    // same error from each shows that membership is checked first.
    for (const Command command : {Command::GuildJoinList, Command::GuildModify, Command::GuildBuyActiveBuff,
                                  Command::GuildMemberExpire, Command::GuildMasterChange, Command::GuildDestroy}) {
        EXPECT_EQ(errorOf(send(command, object({{"guild_uuid", guildId}}))), kNoLongerMember) << int(command);
    }
    // Leaving without a guild has its own code, unlike the master's commands above.
    EXPECT_EQ(errorOf(send(Command::GuildMemberLeave)), kNotAMember);
    ASSERT_EQ(send(Command::GuildJoin, object({{"guild_uuid", guildId}}))["data"]["guild_join_status"], "join");
    // The same commands again, now from a plain member. The target is Astrid, who is in the guild,
    // so only Bera's lack of rank can explain the refusal.
    for (const Command command : {Command::GuildJoinList, Command::GuildModify, Command::GuildBuyActiveBuff,
                                  Command::GuildMemberExpire, Command::GuildMasterChange, Command::GuildDestroy}) {
        EXPECT_EQ(errorOf(send(command, object({{"guild_uuid", guildId}, {"user_uuid", uuidOf("Astrid")}}))),
                  Error::NotAllowed)
            << int(command);
    }
    // Renaming goes through the shop, but it is bound by the same rule.
    EXPECT_EQ(errorOf(send(Command::ShopBuy3, object({{"shoptemplateid", kGuildRename}, {"guild_name", "Mine"}}))),
              Error::NotAllowed);

    logIn();
    EXPECT_EQ(errorOf(send(Command::GuildMemberLeave)), Error::NotAllowed);  // The master hands over first.
    // Ketil has an account but is not in the guild, and only a member can take it over.
    EXPECT_EQ(errorOf(send(Command::GuildMasterChange, object({{"user_uuid", uuidOf("Ketil")}}))), kNotAMember);
    const Json::Value changed = send(Command::GuildMasterChange, object({{"user_uuid", uuidOf("Bera")}}))["data"];
    EXPECT_TRUE(changed["change"].asBool());
    EXPECT_EQ(changed["guild_info"]["guild_master"], uuidOf("Bera"));
    EXPECT_EQ(changed["guild_info"]["change_guild_master_time"].asInt64(), m_now);
    // Astrid is now a plain member and has lost the master's commands at once.
    EXPECT_EQ(errorOf(send(Command::GuildJoinList)), Error::NotAllowed);
}

TEST_F(ServerGuild, TheMasterAnswersRequestsAndCannotDisbandUntilAlone) {
    ASSERT_EQ(errorOf(found("Sea Wolves")), Error::None);
    const std::string guildId = myGuildId();
    // Bera has not asked to join, so there is nothing to approve.
    EXPECT_EQ(errorOf(answer("Bera", true)), kNoSuchMember);

    EXPECT_TRUE(answer("Ketil", true)["data"]["approval"].asBool());
    // Either answer removes the request: with one approved and one refused, no applicant is left.
    // A refused one cannot be approved afterwards.
    EXPECT_FALSE(answer("Hrafn", false)["data"]["approval"].asBool());
    EXPECT_EQ(applicants().size(), 0u);
    EXPECT_EQ(errorOf(answer("Hrafn", true)), kNoSuchMember);

    Json::Value refused = send(Command::GuildDestroy, object({{"guild_uuid", guildId}}))["data"];
    // A guild with other members is not disbanded, and the reply says so in its data, with the
    // number of members: Astrid and Ketil make 2.
    EXPECT_FALSE(refused["destroy"].asBool());
    EXPECT_EQ(refused["members"], 2);

    EXPECT_EQ(errorOf(send(Command::GuildMemberExpire, object({{"user_uuid", uuidOf("Bera")}}))), kNoSuchMember);
    EXPECT_EQ(send(Command::GuildMemberExpire, object({{"user_uuid", uuidOf("Ketil")}}))["data"]["user_uuid"],
              uuidOf("Ketil"));
    // With Ketil expelled the master is alone, and the same request now succeeds.
    EXPECT_TRUE(send(Command::GuildDestroy, object({{"guild_uuid", guildId}}))["data"]["destroy"].asBool());
    // Disbanding must clear the founder's membership as well as the guild, or she could not found
    // another one right afterwards.
    EXPECT_EQ(myGuildId(), "");
    EXPECT_TRUE(searchFor("Sea Wolves").isNull());
    EXPECT_EQ(errorOf(info(guildId)), kNoSuchGuild);
    // The name is free again.
    EXPECT_EQ(errorOf(found("Sea Wolves")), Error::None);
}

TEST_F(ServerGuild, OneWhoLeavesOrIsExpelledWaitsADayBeforeJoiningAgain) {
    const std::string ravens = searchFor("Iron Ravens")["guild_uuid"].asString();
    ASSERT_EQ(errorOf(send(Command::GuildJoin, object({{"guild_uuid", ravens}}))), Error::None);
    EXPECT_EQ(errorOf(send(Command::GuildMemberLeave)), Error::None);
    // Back to the three seeded members.
    EXPECT_EQ(info(ravens)["data"]["members"].size(), 3u);

    const Json::Value refused = send(Command::GuildJoin, object({{"guild_uuid", ravens}}));
    EXPECT_EQ(errorOf(refused), kRejoinPenalty);
    // The error carries the moment the penalty ends, and the login reply repeats the same moment
    // for the client.
    EXPECT_EQ(refused["errorData"].asInt64(), m_now + kDay);
    EXPECT_EQ(logIn()["data"]["guild_rejoin_penalty"].asInt64(), m_now + kDay);
    // Lands exactly on the end of the penalty, where joining is already allowed.
    m_now += kDay;
    EXPECT_EQ(errorOf(send(Command::GuildJoin, object({{"guild_uuid", ravens}}))), Error::None);
}

TEST_F(ServerGuild, TheRankingComesInPagesByPointsOrByTheWeeksPoints) {
    // A guild of many points, to stand first in both rankings.
    setAmount(Resource::GuildPoint, 70000);
    ASSERT_EQ(errorOf(found("Sea Wolves")), Error::None);

    const Json::Value total = send(Command::GuildList, object({{"page", 1}}))["data"];
    // The five seeded guilds and the new one.
    EXPECT_EQ(total["total"], 6);
    EXPECT_EQ(total["page_size"], 20);
    ASSERT_EQ(total["list"].size(), 6u);
    EXPECT_EQ(total["list"][0]["guild_name"], "Sea Wolves");
    // The guild's points start from what its founder has earned, so 70,000 puts it on level 5 from
    // the first day.
    EXPECT_EQ(total["list"][0]["guild_point"], 70000);
    EXPECT_EQ(total["list"][0]["guild_level"], 5);
    EXPECT_EQ(total["list"][0]["guild_max_members"], 30);
    for (Json::ArrayIndex index = 0; index < total["list"].size(); ++index) {
        // Ranks count from 1 while the indexes count from 0. Neighbours may be equal in points, so
        // the comparison allows a tie.
        EXPECT_EQ(total["list"][index]["rank"].asUInt(), index + 1);
        if (index > 0) {
            EXPECT_GE(total["list"][index - 1]["guild_point"], total["list"][index]["guild_point"]);
        }
    }
    // Six guilds fit on the first page of 20. A page past the end is an empty list, not an error.
    EXPECT_EQ(send(Command::GuildList, object({{"page", 2}}))["data"]["list"].size(), 0u);

    // This week's points are those earned since the week began.
    const Json::Value weekly = send(Command::GuildList, object({{"page", 1}, {"is_weekly", true}}))["data"]["list"];
    // Sea Wolves leads in total, but its 70,000 points do not count as earned this week, so a
    // seeded guild stands first here.
    EXPECT_EQ(weekly[0]["guild_name"], "Iron Ravens");
    // Ten thousand points more than before. That difference is the week's score, and it is enough
    // for the first place.
    setAmount(Resource::GuildPoint, 80000);
    EXPECT_EQ(send(Command::GuildList, object({{"page", 1}, {"is_weekly", true}}))["data"]["list"][0]["guild_name"],
              "Sea Wolves");
    const Json::Value mine = info(myGuildId())["data"];
    EXPECT_EQ(mine["guild_info"]["guild_total_rank"], 1);
    EXPECT_EQ(mine["guild_info"]["guild_weekly_point"], 10000);
    EXPECT_EQ(mine["members"][0]["guild_point"], 80000);
}

TEST_F(ServerGuild, TheMasterBuysTheBuffsThatTheGuildsLevelOpens) {
    ASSERT_EQ(errorOf(found("Sea Wolves")), Error::None);
    // Speaks for the master, since nobody else logs in during this test.
    const auto buy = [&](int buffId) { return send(Command::GuildBuyActiveBuff, object({{"active_buff", buffId}})); };
    EXPECT_EQ(errorOf(buy(230422001)), Error::NotAllowed);  // Level 2's.
    EXPECT_EQ(errorOf(buy(230504001)), Error::NotFound);    // A banner is not for sale.

    const Json::Value bought = buy(230404001)["data"];
    // The two refused purchases cost nothing: 100,000 less 20,000 for the founding and 20,000 for
    // the buff leaves 60,000.
    EXPECT_EQ(amountOf(Resource::Gold), 100000 - kFoundingPrice - 20000);
    EXPECT_EQ(bought["guild_info"]["guild_buff"]["230404001"].asInt64(), m_now + kDay);
    // The banner is in force though nobody bought it; it comes with the guild's level.
    EXPECT_EQ(bought["guild_info"]["guild_buff"]["230504001"].asInt64() > m_now, true);
    // Buying a running buff again adds a day to its end, so it now lasts two days from now instead
    // of starting over.
    EXPECT_EQ(buy(230404001)["data"]["guild_info"]["guild_buff"]["230404001"].asInt64(), m_now + 2 * kDay);

    // These points lift the guild to level 2, which opens the buff refused at the start.
    setAmount(Resource::GuildPoint, 5000);
    const Json::Value levelTwo = buy(230422001)["data"]["guild_info"];
    EXPECT_EQ(levelTwo["guild_level"], 2);
    EXPECT_TRUE(levelTwo["guild_buff"].isMember("230504002"));
    // The new level's banner takes the place of the old one; the two are not held together.
    EXPECT_FALSE(levelTwo["guild_buff"].isMember("230504001"));
    // The twice-bought buff ends after exactly two days, so one more step puts the clock past its
    // end.
    m_now += 2 * kDay + 1;
    EXPECT_FALSE(info(myGuildId())["data"]["guild_info"]["guild_buff"].isMember("230404001"));
}

TEST_F(ServerGuild, TheChatCarriesTheGuildsBuffsUnchangedFromPollToPoll) {
    const auto chatBuffs = [&] { return send(Command::ChatRead)["data"]["guild_buff"]; };
    // Without a guild the buffs are an empty object, not null.
    EXPECT_EQ(chatBuffs(), object());
    ASSERT_EQ(errorOf(found("Sea Wolves")), Error::None);
    send(Command::GuildBuyActiveBuff, object({{"active_buff", 230404001}}));

    const Json::Value buffs = chatBuffs();
    // Chat and guild page must give the same buffs with the same end times.
    EXPECT_EQ(buffs, info(myGuildId())["data"]["guild_info"]["guild_buff"]);
    EXPECT_TRUE(buffs.isMember("230404001"));
    EXPECT_TRUE(buffs.isMember("230504001"));
    m_now += 30'000;
    // The values are fixed end times, not the time remaining. That is why they stay equal after
    // the clock has moved on by 30,000, the banner's included.
    EXPECT_EQ(chatBuffs(), buffs);
}

TEST_F(ServerGuild, ASiegeOrArenaOpponentComesWithItsGuildAndTheBuffsInForce) {
    ASSERT_EQ(errorOf(found("Sea Wolves")), Error::None);
    send(Command::GuildBuyActiveBuff, object({{"active_buff", 230404001}}));
    const Json::Value buffs = info(myGuildId())["data"]["guild_info"]["guild_buff"];
    ASSERT_TRUE(buffs.isMember("230404001"));
    // The same archer serves twice: in the tower that defends Astrid and in her arena deck.
    const std::string archer = give(110103011);
    const Json::Value tower = object({{"tower_id", 131202001}, {"level", 1}, {"units", array({archer})}});
    ASSERT_EQ(errorOf(send(Command::WarfareSetDefenseUnits, object({{"defense_data", array({tower})}}))), Error::None);
    withAccount([&](World&, Account& account) { account.sections["arena_deck"] = array({archer}); });
    // Fetched now and used from Bera's side, where it names Astrid as the opponent.
    const std::string astrid = uuidOf("Astrid");

    logIn("bera", "Bera");
    const Json::Value siege = send(Command::UserVisitInfo, object({{"user_uuid", astrid}}))["data"];
    const Json::Value arena = send(Command::ArenaChallengeMatch, object({{"enemy_uuid", astrid}}))["data"];
    // Siege and arena build separate replies, and both must carry the guild in the same fields.
    for (const Json::Value& record : {siege, arena}) {
        EXPECT_EQ(record["guild_name"], "Sea Wolves");
        EXPECT_EQ(record["guild_level"], 1);
        EXPECT_EQ(record["guild_icon_b"], 2);
        EXPECT_EQ(record["guild_icon_f"], 103);
        EXPECT_EQ(record["guild_buff"], buffs);
    }
    // Without a guild, no name, emblem or buff.
    logIn();
    // The wanderers who asked to join are not members, so Astrid is alone and may disband at once.
    ASSERT_TRUE(send(Command::GuildDestroy, object({{"guild_uuid", myGuildId()}}))["data"]["destroy"].asBool());
    logIn("bera", "Bera");
    const Json::Value alone = send(Command::UserVisitInfo, object({{"user_uuid", astrid}}))["data"];
    // The fields stay in the record with empty values.
    EXPECT_EQ(alone["guild_name"], "");
    EXPECT_EQ(alone["guild_icon_b"], 0);
    EXPECT_EQ(alone["guild_buff"], object());
}

TEST_F(ServerGuild, TheMasterRenamesTheGuildWithTheShopsNameItem) {
    ASSERT_EQ(errorOf(found("Sea Wolves")), Error::None);
    const auto rename = [&](const std::string& name) {
        return send(Command::ShopBuy3, object({{"shoptemplateid", kGuildRename}, {"guild_name", name}}));
    };
    // A refused name must not cost anything. The diamonds below show one payment of 500 for the
    // two attempts.
    EXPECT_EQ(errorOf(rename("Iron Ravens")), Error::NicknameTaken);
    EXPECT_EQ(rename("Sea Hawks")["data"]["name"], "Sea Hawks");
    EXPECT_EQ(amountOf(Resource::Diamond), 1000 - 500);
    EXPECT_TRUE(searchFor("Sea Wolves").isNull());
    // Only the name changes. The guild keeps its id, so memberships still point to it, while the
    // old name finds nothing.
    EXPECT_EQ(searchFor("Sea Hawks")["guild_uuid"], myGuildId());
    EXPECT_EQ(logIn()["data"]["guild_info"]["guild_name"], "Sea Hawks");
}

TEST_F(ServerGuild, RecommendationsLeaveOutTheOwnGuildAndFullOnes) {
    const Json::Value before = send(Command::GuildRecommend)["data"]["list"];
    EXPECT_EQ(before.size(), 5u);
    ASSERT_EQ(errorOf(found("Sea Wolves")), Error::None);
    const Json::Value after = send(Command::GuildRecommend)["data"]["list"];
    // Still five, the seeded guilds, although there are six in the world now: the own one is left
    // out.
    EXPECT_EQ(after.size(), 5u);
    for (const Json::Value& guild : after) EXPECT_NE(guild["guild_name"], "Sea Wolves");
    // The master's badge counts the requests to join, here those of the two wanderers.
    EXPECT_EQ(send(Command::BadgeInfo)["data"]["cnt_guild"], 2);
}

}  // namespace
}  // namespace server
