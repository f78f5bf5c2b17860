// What every builder sends, that a refusal or an empty reply harms nothing, and that the local server has rules for
// every command that the game can send.
#include "data/rewards/AchievementManager.h"
#include "data/shop/MagicShop.h"
#include "data/stage/ResultData.h"
#include "net/protocol/ReplyTable.h"
#include "scenes/lobby/SceneMainLoop.h"
#include "server/Family.h"
#include "support/CommandsJourney.h"
#include "ui/SceneManager.h"

namespace {

// Passed to refuse for every row of all three tables, so a row differs from its neighbours in what
// it sends and not in how it is turned down.
constexpr int kRefusal = 205;
// Has to equal the z order that the game gives the indicator. With any other number the search in
// isWaitIndicatorUp matches nothing, and the check that the indicator is gone passes without
// testing anything.
constexpr int kWaitIndicatorZ = 118;

// One row of a table: the arguments go in through send, and data is what has to come out. A
// command may have several rows when its arguments change the set of keys, as PlusReward does:
// false gives an empty object, true adds is_getAll.
struct Request {
    Command command;
    // Parsed before it is compared, so key order and line breaks in the text don't matter, while a
    // missing key, an extra key or another type fails. SoulstoneMake expects the string "5", and
    // Manufacture the number 5.
    const char* data;  // Without the play log, the replay and the client version.
    // A plain function pointer, which a lambda converts to only if it captures nothing. Arguments
    // therefore have to be written out in the row, and the network is handed over at the call,
    // since the tables are built before any fixture exists.
    void (*send)(NetworkManager&);
};

// Pastes the call behind "network." and drops its result. One macro parameter is enough for calls
// with several arguments or braced lists, because their commas stand inside the call's own
// parentheses.
#define CALL(builder) [](NetworkManager& network) { network.builder; }

using enum Command;

// Several rows pin down arguments that don't reach the server. With the first argument true,
// requestTempleSweepPlusReward sends is_first and leaves out the target 2; with false it sends
// target and is_getAll instead. An enumerator outside the named lists, RankingList{2}, drops
// list_type for ArenaList but sends it empty for WorldBossList.
const std::vector<Request> kBattleRequests{
    {SingleStart, R"({"stage": 3, "isAutoPlay": true})", CALL(requestSinglePlayStart(3, true))},
    {SingleResult, R"({"play_key": "", "stage": 3, "gain_gold": 9, "is_win": true, "call_numen_template_id": 0})",
     CALL(requestSingleResult({.stage = 3, .win = true, .gainGold = 9}))},
    {PlusReward, "{}", CALL(requestPlusReward(false))},
    {PlusReward, R"({"is_getAll": true})", CALL(requestPlusReward(true))},
    {ArenaList, R"({"list_type": "FRIEND"})", CALL(requestArenaData(RankingList::Friends))},
    {ArenaList, "{}", CALL(requestArenaData(RankingList{2}))},
    {ArenaSetDeck, "{}", CALL(requestArenaDeckSetting({}))},
    {ArenaMatch, "{}", CALL(requestArenaMatching())},
    {ArenaRematch, "{}", CALL(requestArenaRematching())},
    {ArenaResult, R"({"play_key": "", "result": "lose", "keep_relay_win": true})",
     CALL(requestArenaResult(false, true))},
    {ArenaEncounterResult, R"({"play_key": "", "result": "win", "keep_relay_win": false})",
     CALL(requestArenaEncountResult(true, false))},
    {ArenaEncounterMatch, "{}", CALL(requestArenaEncountMatching())},
    {ArenaChallengeMatch, R"({"enemy_uuid": "u"})", CALL(requestArenaChallengeMatching("u"))},
    {WarfareSetDefenseUnits, R"({"defense_data": []})", CALL(requestWarfareSetDefenseUnits())},
    {WarfareGetDecksInfo, "{}", CALL(requestWarfareGetDecksInfo())},
    {WarfareMatch, "{}", CALL(requestWarfareMatch(true))},
    {WarfareStart, R"({"deck_number": 1, "is_revenge": false, "enemy_uuid": ""})", CALL(requestWarfareStart())},
    {WarfareResult, R"({"play_key": "", "is_win": true, "enemy_uuid": "u"})", CALL(requestWarfareResult(true, "u"))},
    {WarfareGetMyInfo, "{}", CALL(requestWarfareGetMyInfo())},
    {WarfareGetRankInfo, R"({"list_type": "ALL"})", CALL(requestWarfareGetRankInfo(RankingList::All))},
    {WarfareRevenge, R"({"idx": 4})", CALL(requestWarfareRevenge(4))},
    {WarfareReplayData, R"({"replay_key": "r"})", CALL(requestReplayData("r"))},
    {BigBossList, "{}", CALL(requestBigBossLogData())},
    {BigBossStart, R"({"bigboss_uuid": "b"})", CALL(requestBigBossStart("b"))},
    {BigBossResult, R"({"play_key": "", "bigboss_uuid": "b", "damage": 7, "gaingold": 9, "call_numen_template_id": 0})",
     CALL(requestBigBossResult("b", 7, 9))},
    {DayBossStart, R"({"boss_id": 5, "day_number": 1})", CALL(requestDayBossStart(5))},
    {DayBossResult, R"({"play_key": "", "boss_id": 5, "day_number": 1, "is_win": true, "damage": 7, "gain_gold": 9,
                        "call_numen_template_id": 0})",
     CALL(requestDayBossResult(5, true, 7, 9))},
    {DayBossRespawn, R"({"boss_id": 5})", CALL(requestDayBossRespawn(5))},
    {WorldBossList, R"({"list_type": ""})", CALL(requestWorldBossData(RankingList{2}))},
    {WorldBossStart, "{}", CALL(requestWorldBossStart())},
    {WorldBossRewardReceived, "{}", CALL(requestWorldBossRewardReceived())},
    {WorldBossResult, R"({"play_key": "", "point": 7, "gain_gold": 9, "call_numen_template_id": 0})",
     CALL(requestWorldBossResult(7, 9))},
    {TempleStart, R"({"class": 2, "kind": 3})", CALL(requestTempleStart(2, 3))},
    {TempleResult, R"({"play_key": "", "class": 2, "kind": 3, "is_win": true, "gain_gold": 9})",
     CALL(requestTempleResult(2, 3, true, 9))},
    {TempleSweep, R"({"class": 2, "kind": 4, "round": 3})", CALL(requestTempleSweep(2, 4, 3))},
    {TempleSweepPlusReward, R"({"is_first": true})", CALL(requestTempleSweepPlusReward(true, 2, true))},
    {TempleSweepPlusReward, R"({"target": 2, "is_getAll": true})", CALL(requestTempleSweepPlusReward(false, 2, true))},
    {QuestList, "{}", CALL(requestQuestInfo())},
    {QuestStart, R"({"quest_id": 4, "heart": 6, "friend_uuid": ""})", CALL(requestQuestPlay(4, 6, ""))},
    {QuestResult, R"({"play_key": "", "quest_id": 4, "gain_gold": 9, "is_win": false})",
     CALL(requestQuestResult(4, false, 9))},
    {QuestGetFromItem, R"({"iid": "i"})", CALL(requestUseQuestItem("i"))},
    {GuildRaidList, "{}", CALL(requestGuildraidBossList())},
    {GuildRaidStart, R"({"boss_uuid": "b", "deck_number": 1})", CALL(requestGuildRaidStart("b", 1))},
    {GuildRaidResult, R"({"play_key": "", "boss_uuid": "b", "damage": 7, "gain_gold": 9})",
     CALL(requestGuildRaidEnd("b", 7, 9))},
};

// Here the builders convert as well as copy. Promotion materials {"", "a", "", "b", ""} go out as
// ["a", "b"], tank skill slot 1 goes out as slot_no 0, and the Vip shop as 2000. requestItem with
// count 0 and no guild name sends the template id alone; with 3 and "G" it adds buyCount and
// guild_name.
const std::vector<Request> kGoodsRequests{
    {LevelUp, R"({"unique_id": "t"})", CALL(requestItemDataLevelUp("t"))},
    {UnitUpgrade, R"({"unique_id": "u", "materials": ["a", "b"]})",
     CALL(requestUnitPromotion("u", {"", "a", "", "b", ""}))},
    {ItemUpgrade, R"({"unique_id": "i"})", CALL(requestItemDataUpgrade("i"))},
    {Equip, R"({"unique_id": ["u", "i"], "slot_no": 2})", CALL(requestItemDataWearEquip("u", "i", 2))},
    {Unequip, R"({"item_uuid": ["i"], "unit_uuid": "u"})", CALL(requestItemDataOffEquip("u", "i", 2))},
    {TankSkillLevelUp, R"({"unique_id": "t", "slot_no": 0})", CALL(requestTankSkillLevelUp("t", 1))},
    {ChargeMana, "{}", CALL(requestChargeMana())},
    {Manufacture, R"({"template_id": 5})", CALL(requestManufactureItem(5))},
    {SoulstoneMake, R"({"combine_id": "5"})", CALL(requestCharacterCombine("5"))},
    {UseSingleSelectionItem, R"({"ticket_uuid": "t", "series_id": 2, "unit_id": 3})",
     CALL(requestUseSingleSelectionItem("t", 2, 3))},
    {UseSetSelectionItem, R"({"ticket_uuid": "t", "series_id": 2})", CALL(requestUseSetSelectionItem("t", 2))},
    {UnitTranscendence, R"({"unique_id": ["u", "m"]})", CALL(requestUnitTranscendence("u", "m"))},
    {WarfareTowerUpgrade, R"({"tower_id": 5})", CALL(requestTowerUpgrade(5))},
    {OpenBox, R"({"unique_id": "b"})", CALL(requestGachaBox("b"))},
    {OpenBox, R"({"template_id": 5})", CALL(requestGachaBox(5))},
    {HeartInfo, R"({"heart": 1})", CALL(requestHeartInfo(1))},
    {TutorialComplete, R"({"tutorial_id": 3, "result": "S", "skip_step": 2})",
     CALL(requestTutorialComplete(3, false, 2))},
    {BattlePointInfo, R"({"battlepoint": 2})", CALL(requestBattlePointInfo(2))},
    {RewardWhetherOrNot, "{}", CALL(requestRewardWhetherOrNot())},
    {InvenList1, "{}", CALL(requestInvenAll())},
    {InvenList2, R"({"type": 1, "class": 2})", CALL(requestInven(ItemCategory::Unit, 2))},
    {ShopInvenUnlock, R"({"full_unlock": true})", CALL(requestInvenExtension(true))},
    {ShopGacha, R"({"shoptemplateid": 5})", CALL(requestGacha(5))},
    {ShopBuy1, R"({"shoptemplateid": 5})", CALL(requestBuyResouce(5))},
    {ShopBuy3, R"({"shoptemplateid": 5})", CALL(requestItem(5, 0, ""))},
    {ShopBuy3, R"({"shoptemplateid": 5, "buyCount": 3, "guild_name": "G"})", CALL(requestItem(5, 3, "G"))},
    {ShopPackageInfo, R"({"packageid": 5})", CALL(requestPackageShopInfo(5))},
    {PackagePurchaseInfo, "{}", CALL(requestPackagePurchaseInfo())},
    {ShopMagicInfo, R"({"shop_type": 2000})", CALL(requestMagicShopInfo(MagicShopType::Vip, true))},
    {ShopMagicBuy, R"({"shoptemplateid": 5})", CALL(requestMagicShopBuy(5))},
    {UseCoupon, R"({"coupon_string": "c", "world": 1})", CALL(requestUseCoupon("c", 1))},
    {Attendance, "{}", CALL(requestAttendanceReward())},
    {IdunReward, "{}", CALL(requestIdunTreeReward())},
    {JewellerReward, "{}", CALL(requestDiamondReward())},
    {RichKingReward, "{}", CALL(requestRichKingReward())},
    {AdventureReward, R"({"grade": 2})", CALL(requestAdventureReward(2))},
    {MissionList, "{}", CALL(requestMissionList(EMissionType::Daily))},
    {CollectionItemInfo, "{}", CALL(requestCollectionInfo(CollectionKind::Items))},
    {CollectionRewardUnitSet, R"({"template_id": 5})", CALL(requestCollectionRewardUnitSet(5))},
    {CheatSetStage, R"({"stage": 2})", CALL(requestCheatStage(2))},
    {CheatGold, R"({"gold": 5})", CALL(requestCheatGold(5))},
    {CheatMailItem, R"({"template_id": 5, "count": 2, "ment": "m", "PR": true})",
     CALL(requestCheatAddMailItem(5, 2, "", "m", true))},
};

// The 5 given to requestFriendPresent is absent from the expected data, so adding it to the
// message would fail this row.
const std::vector<Request> kSocialRequests{
    {MailList, R"({"last_mail": 0})", CALL(requestMailList(0))},
    {FriendList, "{}", CALL(requestFriendList())},
    {FriendRequest, R"({"friend_uuid": "f"})", CALL(requestFriendInvite("f"))},
    {FriendInfo, R"({"friend_uuid": "f"})", CALL(requestFriendInfo("f"))},
    {FriendSocialInvite, "{}", CALL(requestKakaoFriendInvite())},
    {FriendResponse, R"({"friend_uuid": "f", "response": "Y"})", CALL(requestFriendReply("f", "Y"))},
    {FriendSearch, R"({"friend_name": "n"})", CALL(requestFriendListSearch("n"))},
    {FriendPresentSend, R"({"friend_uuid": "f"})", CALL(requestFriendPresent("f", 5))},
    {FriendSocialInviteReward, R"({"invite_count": 3})", CALL(requestKakaoInviteReward(3))},
    {UserVisitInfo, R"({"user_uuid": "u"})", CALL(requestUserVisitInfo("u"))},
    {GuildCreate, R"({"guild_name": "G", "guild_intro": "i", "guild_icon_b": 1, "guild_icon_f": 2,
                      "guild_option_freeJoin": true})",
     CALL(requestGuildCreate("G", "i", 1, 2, true))},
    {GuildList, R"({"page": 2, "is_weekly": true})", CALL(requestGuildList(2, true))},
    {GuildJoin, R"({"guild_uuid": "g"})", CALL(requestGuildJoin("g"))},
    {GuildSearch, R"({"guild_name": "G"})", CALL(requestGuildSearch("G"))},
    {GuildMemberLeave, "{}", CALL(requestGuildLeave())},
    {GuildMasterChange, R"({"user_uuid": "u"})", CALL(requestGuildMasterChange("u"))},
    {GuildBuyActiveBuff, R"({"active_buff": 5})", CALL(requestBuyGuildBuff(5))},
    {ChatWriteGuild, R"({"text": "hail"})", CALL(requestSendGuildMsg("hail"))},
    {ChatChangeChannel, R"({"channel": 1})", CALL(requestChangeChatChannel(1))},
};

// Looks at the direct children of the main loop scene and compares for equality, so an indicator
// nested deeper or placed one step higher would not be found.
bool isWaitIndicatorUp() {
    const auto& layers = SceneManager::sharedSceneManager()->getMainLoopScene()->getChildren();
    return std::ranges::any_of(layers, [](const auto& layer) { return layer->getZOrder() == kWaitIndicatorZ; });
}

// GoogleTest builds a new fixture object for each test, not for each row. The rows of one table
// run one after another on the same object, so whatever a reply leaves behind would be met by the
// rows after it.
class CommandsRequestsJourney : public CommandsJourney {
protected:
    // Sends each row twice, first to be refused and then to be answered with a JSON null, and
    // checks for harm after both. The checks are EXPECTs, so a failing row doesn't keep the later
    // ones from running.
    void sendEach(const std::vector<Request>& requests) {
        for (const Request& request : requests) {
            // Adds the command's number to every failure below, including those inside
            // expectUnharmed. Rows that share a command share the number too, so the compared data
            // has to tell them apart.
            SCOPED_TRACE(static_cast<int>(request.command));
            // Calls network() anew at each sending, and serves both exchanges so that they carry
            // the same arguments.
            const auto send = [&] { request.send(network()); };
            refuse(request.command, kRefusal, send);
            expectUnharmed();

            // Taken from the refused exchange; the second sending is checked for harm alone. The
            // copy is there to be cut down in the next step.
            Json::Value data = sent(request.command);
            // Removing a key that isn't there does nothing in jsoncpp, so the same three names can
            // be taken out of every message, whether or not its builder adds them.
            for (const char* key : {"play_info", "replay", "client_version"}) data.removeMember(key);
            EXPECT_EQ(data, json(request.data));

            // A reply that parses but holds no object: a handler that reads members without
            // looking first would show up here.
            exchange(request.command, "null", send);
            expectUnharmed();
        }
    }

    // The figures are the state before any row is sent, and no row may move them.
    // requestCheatGold(5), for instance, must leave gold at 100, so a builder that books its gain
    // before the server agrees fails here.
    void expectUnharmed() {
        EXPECT_FALSE(isWaitIndicatorUp());
        EXPECT_EQ(gold(), 100);
        EXPECT_EQ(model().getMaxStage(), 5);
        EXPECT_EQ(owned().getUsingUnitSlotCount(), 8);
        EXPECT_EQ(m_player.scene(), kBlankScene);
        // Comes last so that a box raised by this reply isn't still open when the next request
        // goes out.
        dismissBoxes();
    }
};

TEST_F(CommandsRequestsJourney, BattleModes) {
    // Of the three tables, this is the one whose replies are expected to leave this text in the
    // log.
    expectInLog("lacks its data");
    sendEach(kBattleRequests);
}

TEST_F(CommandsRequestsJourney, GoodsAndRewards) {
    sendEach(kGoodsRequests);
}

TEST_F(CommandsRequestsJourney, FriendsGuildsAndChat) {
    sendEach(kSocialRequests);
}

}  // namespace

namespace {

// Requests end in 0 and their replies in 1. The reply table names every command that the game sends and reads the
// answer of; these two lists name the others.
constexpr int kHighestRequest = 4'100'000;
/// Sent by a builder, with no handler for what comes back.
constexpr std::array kSentUnanswered{Command::SaveDebugData, Command::CheatAddBotFriend, Command::CheatGetMail};
/// Handled when the server sends it of its own accord; the builder sends nothing.
constexpr std::array kNeverAsked{Command::BonusResource};

// Tells whether some family holds a rule for the command, not whether that rule answers well.
bool served(Command command) {
    return std::ranges::any_of(server::families(), [&](const server::Family& family) {
        return std::ranges::any_of(family.rules, [&](const server::Rule& rule) { return rule.command == command; });
    });
}

// Compares two tables without sending anything. A new reply handler is picked up by itself,
// whereas a command without one has to be added to kSentUnanswered by hand. The check runs one
// way: a rule for a command that the game can't send goes unreported.
TEST(CommandsServed, EveryCommandThatTheGameCanSendHasItsRulesInTheLocalServer) {
    // Starts with the commands that the scan below can't find, as they have no reply handler.
    std::vector<Command> sendable(kSentUnanswered.begin(), kSentUnanswered.end());
    // Steps from one possible request number to the next and includes the upper bound. A request
    // numbered above kHighestRequest would be passed over, so the bound has to grow with the
    // commands.
    for (int request = 0; request <= kHighestRequest; request += 10) {
        const Command command{request};
        // The table is keyed by the reply, so request 20 is looked up as 21. BonusResource has a
        // handler but is left out, because its builder sends nothing.
        if (findReplyHandler(request + 1) && !std::ranges::count(kNeverAsked, command)) sendable.push_back(command);
    }
    // Guards against an empty pass: if the lookup found no handlers, just the three seeded
    // commands would remain, and the test could succeed having checked almost nothing.
    EXPECT_GT(sendable.size(), 190u);
    // Collects the numbers instead of stopping at the first, so that one failure message lists
    // every command still without rules.
    std::vector<int> unserved;
    for (const Command command : sendable) {
        if (!served(command)) unserved.push_back(static_cast<int>(command));
    }
    EXPECT_THAT(unserved, testing::IsEmpty()) << "the local server answers these with \"unknown command\"";
}

}  // namespace
