// The names under which the log shows commands. They are the servers' own, slips of spelling included, so that the two
// sides' logs can be searched alike. The newer commands have none.
#include "foundation/UtilString.h"
#include "foundation/vocabulary/Command.h"

namespace {

using enum Command;

// One row serves both directions: it holds the request's name, and the reply's name is derived
// from it. Every name therefore has to begin with "REQ_", since replyName exchanges the first four
// characters without looking at them. A new command needs one row here and nothing else, unless
// its reply is named differently; without a row it is logged as a number. The rows are searched
// from the top and the first match wins, so their grouping serves the reader alone as long as no
// number occurs twice. The views point at string literals, which live as long as the program.
constexpr std::pair<Command, std::string_view> kRequestNames[]{
    {ServerInfo, "REQ_POST_SERVERINFO"},

    {CreateUser, "REQ_PROC_CREATE_USER"},
    {Login, "REQ_PROC_LOGIN"},
    {GetData, "REQ_PROC_GET_DATA"},
    {HeartInfo, "REQ_PROC_HEART_INFO"},
    {BattlePointInfo, "REQ_PROC_BATTLEPOINT_INFO"},
    {OpenBox, "REQ_PROC_OPEN_BOX"},
    {InvenList1, "REQ_PROC_INVEN_LIST_1"},
    {InvenList2, "REQ_PROC_INVEN_LIST_2"},
    {SaveBucket, "REQ_PROC_SAVE_BUCKET"},
    {LevelUp, "REQ_PROC_LEVELUP"},
    {UnitUpgrade, "REQ_PROC_UNIT_UPGRADE"},
    {ItemUpgrade, "REQ_PROC_ITEM_UPGRADE"},
    {Mix, "REQ_PROC_MIX"},
    {Equip, "REQ_PROC_EQUIP"},
    {Unequip, "REQ_PROC_UNEQUIP"},
    {TankSkillLevelUp, "REQ_PROC_TANKSKILL_LEVELUP"},
    {UseExpItem, "REQ_PROC_USE_EXP_ITEM"},
    {ChargeMana, "REQ_PROC_CHARGE_MANA"},
    {CallNumen, "REQ_PROC_CALL_NUMEN"},
    {PlusReward, "REQ_PROC_PLUS_REWARD"},
    {Manufacture, "REQ_PROC_MANUFACTURE"},
    {BadgeInfo, "REQ_PROC_BADGE_INFO"},
    {BonusResource, "REQ_BONUS_RESOURCE"},
    {BossLinkInfo, "REQ_PROC_BOSS_LINK_INFO"},
    {TutorialComplete, "REQ_TUTORIAL_COMPLETE"},
    {UserVisitInfo, "REQ_USER_VISIT_INFO"},
    {UnregAttention, "REQ_PROC_UNREG_ATTENTION"},
    {UnregLast, "REQ_PROC_UNREG_LAST"},
    {RewardResetTime, "REQ_PROC_REWARD_RESET_TIME"},
    {RewardWhetherOrNot, "REQ_PROC_REWARD_WHETHER_OR_NOT"},
    {Attendance, "REQ_PROC_ATTENDANCE"},
    {SetPhotoUrl, "REQ_PROC_SET_PHOTO_URL"},
    {SoulstoneMake, "REQ_PROC_SOULSTON_MAKE"},
    {SetPushNotification, "REQ_PROC_SET_PUSHNOTIF"},
    {LevelUpReward, "REQ_PROC_LEVELUP_REWARDT"},
    {LevelUpRewardList, "REQ_PROC_LEVELUP_REWARD_LIST"},
    {IdunInfo, "REQ_PROC_IDUN_INFO"},
    {IdunReward, "REQ_PROC_IDUN_REWARD"},
    {JewellerInfo, "REQ_PROC_JEWELLER_INFO"},
    {JewellerReward, "REQ_PROC_JEWELLER_REWARD"},
    {UnitEnchant, "REQ_PROC_UNIT_ENCHANT"},
    {ItemEnchant, "REQ_PROC_ITEM_ENCHANT"},

    {SingleResult, "REQ_SINGLE_RESULT"},
    {SingleStart, "REQ_SINGLE_START"},

    {MailList, "REQ_MAIL_LIST"},
    {MailReward, "REQ_MAIL_REWARD"},

    {WarfareSetDefenseUnits, "REQ_WARFARE_SET_DEFENSE_UNITS"},
    {WarfareGetDecksInfo, "REQ_WARFARE_GET_DECKS_INFO"},
    {WarfareMatch, "REQ_WARFARE_MATCH"},
    {WarfareStart, "REQ_WARFARE_START"},
    {WarfareResult, "REQ_WARFARE_RESULT"},
    {WarfareTowerUpgrade, "REQ_WARFARE_TOWER_UPGRADE"},
    {WarfareGetMyInfo, "REQ_WARFARE_GET_MY_INFO"},
    {WarfareGetRankInfo, "REQ_WARFARE_GET_RANK_INFO"},
    {WarfareRevenge, "REQ_WARFARE_REVENGE"},
    {WarfareReplayData, "REQ_WARFARE_REPLAY_DATA"},

    {AchievementList, "REQ_ACHIEVEMENT_LIST"},
    {AchievementReward, "REQ_ACHIEVEMENT_REWARD"},
    {AchievementSetup, "REQ_ACHIEVEMENT_SETUP"},

    {BigBossStart, "REQ_BIGBOSS_START"},
    {BigBossResult, "REQ_BIGBOSS_RESULT"},
    {BigBossList, "REQ_BIGBOSS_LIST"},

    {ArenaList, "REQ_ARENA_LIST"},
    {ArenaSetDeck, "REQ_ARENA_SETDECK"},
    {ArenaMatch, "REQ_ARENA_MATCH"},
    {ArenaRematch, "REQ_ARENA_REMATCH"},
    {ArenaStart, "REQ_ARENA_START"},
    {ArenaResult, "REQ_ARENA_RESULT"},
    {ArenaEncounterMatch, "REQ_ARENA_ENCOUNT_MATCH"},
    {ArenaEncounterStart, "REQ_ARENA_ENCOUNT_START"},
    {ArenaEncounterResult, "REQ_ARENA_ENCOUNT_RESULT"},
    {ArenaChallengeMatch, "REQ_ARENA_CHALLENGE_MATCH"},

    {TempleStart, "REQ_NUMENTEMPLE_START"},
    {TempleResult, "REQ_NUMENTEMPLE_RESULT"},

    {FriendList, "REQ_FRIEND_LIST"},
    {FriendRequest, "REQ_FRIEND_REQUEST"},
    {FriendResponse, "REQ_FRIEND_RESPONSE"},
    {FriendSearch, "REQ_FRIEND_SEARCH"},
    {FriendRecommend, "REQ_FRIEND_RECOMMEND"},
    {FriendPresentSend, "REQ_FRIEND_PRESENT_SEND"},
    {FriendPresentRecv, "REQ_FRIEND_PRESENT_RECV"},
    {FriendDelete, "REQ_FRIEND_DELETE"},
    {FriendInfo, "REQ_FRIEND_INFO"},
    {FriendSocialInvite, "REQ_FRIEND_KAKAO_INVITE"},
    {FriendSocialInviteReward, "REQ_FRIEND_KAKAO_INVITE_REWARD"},

    {WorldBossStart, "REQ_WORLDBOSS_START"},
    {WorldBossResult, "REQ_WORLDBOSS_RESULT"},
    {WorldBossList, "REQ_WORLDBOSS_LIST"},
    {WorldBossRewardReceived, "REQ_WORLDBOSS_REWARD_RECEIVED"},

    {ShopGacha, "REQ_SHOP_GACHA"},
    {ShopBuy1, "REQ_SHOP_BUY_1"},
    {ShopBuy2, "REQ_SHOP_BUY_2"},
    {ShopBuy3, "REQ_SHOP_BUY_3"},
    {ShopInvenUnlock, "REQ_SHOP_INVEN_UNLOCK"},
    {ShopSell, "REQ_SHOP_SELL"},
    {ShopRechargeShopInfo, "REQ_SHOP_RECHARGE_SHOP_INFO"},
    {ShopPackageInfo, "REQ_SHOP_PACKAGE_INFO"},
    {ShopPackageBuy, "REQ_SHOP_PACKAGE_BUY"},
    {ShopMagicInfo, "REQ_SHOP_MAGIC_INFO"},
    {ShopMagicBuy, "REQ_SHOP_MAGIC_BUY"},
    {ShopUnitInvenUnlock, "REQ_SHOP_UNIT_INVEN_UNLOCK"},
    {ShopMagicRefresh, "REQ_SHOP_MAGIC_REFRESH"},

    {QuestList, "REQ_QUEST_LIST"},
    {QuestRegister, "REQ_QUEST_REGISTER"},
    {QuestDiscard, "REQ_QUEST_DISCARD"},
    {QuestReward, "REQ_QUEST_REWARD"},
    {QuestStart, "REQ_QUEST_START"},
    {QuestResult, "REQ_QUEST_RESULT"},
    {QuestGetFromItem, "REQ_QUEST_GET_FROM_ITEM"},

    {GuildCreate, "REQ_GUILD_CREATE"},
    {GuildDestroy, "REQ_GUILD_DESTROY"},
    {GuildList, "REQ_GUILD_LIST"},
    {GuildInfo, "REQ_GUILD_INFO"},
    {GuildJoin, "REQ_GUILD_JOIN"},
    {GuildJoinList, "REQ_GUILD_JOIN_LIST"},
    {GuildJoinResult, "REQ_GUILD_JOIN_RESULT"},
    {GuildMemberLeave, "REQ_GUILD_MEMBER_LEAVE"},
    {GuildMemberExpire, "REQ_GUILD_MEMBER_EXPIRE"},
    {GuildJoinDraw, "REQ_GUILD_JOIN_DRAW"},
    {GuildCheckOverlap, "REQ_GUILD_CHECK_OVERLAP"},
    {GuildModify, "REQ_GUILD_MODIFY"},
    {GuildSearch, "REQ_GUILD_SEARCH"},
    {GuildRecommend, "REQ_GUILD_RECOMMAND"},
    {GuildMyInfo, "REQ_GUILD_MYINFO"},
    {GuildMasterChange, "REQ_GUILD_MASTER_CHANGE"},
    {GuildBuyActiveBuff, "REQ_GUILD_BUY_ACTIVE_BUFF"},

    {CollectionUnitInfo, "REQ_COLLECTION_UNIT_INFO"},
    {CollectionItemInfo, "REQ_COLLECTION_ITEM_INFO"},
    {CollectionRewardMaster, "REQ_COLLECTION_REWARD_MASTER"},
    {CollectionRewardUnitSet, "REQ_COLLECTION_REWARD_UNIT_SET"},
    {CollectionRewardItemSet, "REQ_COLLECTION_REWARD_ITEM_SET"},

    {MissionList, "REQ_MISSION_LIST"},
    {MissionReward, "REQ_MISSION_REWARD"},

    {ChatWriteGlobal, "REQ_CHAT_WRITE_GLOBAL"},
    {ChatWriteGuild, "REQ_CHAT_WRITE_GUILD"},
    {ChatChangeChannel, "REQ_CHAT_CHNAGE_CHANNEL"},
    {ChatRead, "REQ_CHAT_READ"},

    {DayBossStart, "REQ_DAYBOSS_START"},
    {DayBossResult, "REQ_DAYBOSS_RESULT"},
    {DayBossList, "REQ_DAYBOSS_LIST"},
    {DayBossRespawn, "REQ_DAYBOSS_RESPAWN"},

    {GuildRaidList, "REQ_GUILDRAID_LIST"},
    {GuildRaidLog, "REQ_GUILDRAID_LOG"},
    {GuildRaidStart, "REQ_GUILDRAID_START"},
    {GuildRaidResult, "REQ_GUILDRAID_RESULT"},
    {GuildRaidRechargeCount, "REQ_GUILDRAID_RECHARGE_COUNT"},
    {GuildRaidRespawn, "REQ_GUILDRAID_RESPAWN"},

    {SaveDebugData, "REQ_PROC_SAVE_DEBUGDATA"},

    {CheatSetStage, "REQ_CHEAT_SET_STAGE"},
    {CheatSetLevel, "REQ_CHEAT_SET_LEVEL"},
    {CheatWorldBossReset, "REQ_CHEAT_WORLDBOSS_RESET"},
    {CheatBigBossAdd, "REQ_CHEAT_BIGBOSS_ADD"},
    {CheatUnitGet, "REQ_CHEAT_UNIT_GET"},
    {CheatUnitLevelUp, "REQ_CHEAT_UNIT_LEVELUP"},
    {CheatHonorPoint, "REQ_CHEAT_HONORPOINT"},
    {CheatFriendPoint, "REQ_CHEAT_FRIENDPOINT"},
    {CheatGetItem, "REQ_CHEAT_GET_ITEM"},
    {CheatUnitEnchant, "REQ_CHEAT_UNIT_ENCHANT"},
    {CheatItemEnchant, "REQ_CHEAT_ITEM_ENCHANT"},
    {CheatTemple, "REQ_CHEAT_NUMENTEMPLE"},
    {CheatGold, "REQ_CHEAT_GOLD"},
    {CheatDiamond, "REQ_CHEAT_DIAMOND"},
    {CheatMailItem, "REQ_CHEAT_MAIL_ITEM"},
    {CheatQuest, "REQ_CHEAT_QUEST"},
    {CheatGuildPoint, "REQ_CHEAT_GUILDPOINT"},
    {CheatAddBotFriend, "REQ_CHEAT_ADD_BOT_FRIEND"},
    {CheatGetMail, "REQ_CHEAT_GET_MAIL"},
    {CheatAddHeart, "REQ_CHEAT_ADD_HEART"},
    {CheatAddBattlePoint, "REQ_CHEAT_ADD_BATTLE_POINT"},
    {CheatInvenClear, "REQ_CHEAT_INVEN_CLEAR"},
    {CheatResetWarfarePlayCount, "REQ_CHEAT_RESET_WARFARE_PLAY_COUNT"},
    {CheatResetResourceRechargeCount, "REQ_CHEAT_RESET_RESOURCE_RECHARGE_COUNT"},
    {CheatResetMagicRefreshCount, "REQ_CHEAT_RESET_MAGIC_REFRESH_COUNT"},
    {CheatSetEncounter, "REQ_CHEAT_SET_ENCOUNTER"},
    {CheatResetVip, "REQ_CHEAT_RESET_VIP"},
    {CheatSiegeUser, "REQ_CHEAT_SEIGE_USER"},
    {CheatWarfarePoint, "REQ_CHEAT_WARFARE_POINT"},
    {CheatGetCollection, "REQ_CHEAT_GET_COLLECTION"},
    {CheatEnchantAllEquipment, "REQ_CHEAT_ENCHANT_ALL_EQUIPMENT"},
    {CheatEnchantAllUnit, "REQ_CHEAT_ENCHANT_ALL_UNIT"},
    {CheatGetAllTanks, "REQ_CHEAT_GET_ALL_TANKS"},
    {PacketTest, "REQ_PACKET_TEST"},
};

// Builds the name of the reply to a command from the name of its request. The command itself is
// passed along only to recognise the exception; for the others the name is enough. The result is a
// new string, because the table is constant and holds views that cannot be edited.
std::string replyName(Command command, std::string_view requestName) {
    // The request's name ends in "REWARDT", and the general rule would carry that last T over into
    // the reply, whose name has none. The test has to come before the rule, and a further reply
    // with a name of its own would be added here in the same way.
    if (command == LevelUpReward) return "RES_PROC_LEVELUP_REWARD";
    // Exchanges the four characters "REQ_" for "RES_" and keeps the rest as it is:
    // "REQ_PROC_LOGIN" becomes "RES_PROC_LOGIN", and "REQ_GUILD_RECOMMAND" becomes
    // "RES_GUILD_RECOMMAND", spelling included.
    return std::string(requestName).replace(0, 4, "RES_");
}

}  // namespace

// Takes the bare number, because the same call names requests and replies, and a reply's number is
// tied to its command only through replyNumber. Each call walks the table until a row fits, and a
// number without a name costs a full pass. That suits log lines; code that runs for every frame or
// every object should not depend on it.
std::string UtilString::getCMDString(int number) {
    for (const auto& [command, name] : kRequestNames) {
        // The request is compared first, so a number that were both one command's request and its
        // own reply would be shown as the request. The name is copied into a string, as the
        // function returns an owned text on each path.
        if (number == static_cast<int>(command)) return std::string(name);
        // The reply's number is worked out for each row passed on the way, instead of being kept
        // in a second table that would have to be held in step with the first. The reply's name is
        // built only for the row that matches.
        if (number == replyNumber(command)) return replyName(command, name);
    }
    // Reached when no row fits as request or reply. The number is written plainly, without the
    // grouping of getNumberString: an unlisted 12345 appears as "12345", which can be searched for
    // as it stands. An unknown number is thus no error, and the caller gets a text that is never
    // empty.
    return std::to_string(number);
}
