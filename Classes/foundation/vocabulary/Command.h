// The commands that the game sends to its servers. This is all that the local server sees of the game.
#pragma once

// Fixes the number that stands for each request and derives the reply's number from it. Every
// value is written out, so a command can be added or moved in the list without shifting another's
// number, whereas a changed number no longer matches a side that knows the old one. All values are
// multiples of ten, which keeps the number after each free for its reply: no reply equals a
// command. Apart from ServerInfo, the leading digits follow the groups, such as 1140 for the shop
// and 3010 for the developer commands.
enum class Command {
    // Server list
    ServerInfo = 700,

    // Account, units, items and rewards
    CreateUser = 1020010,
    Login = 1020020,
    GetData = 1020030,
    HeartInfo = 1020040,
    BattlePointInfo = 1020050,
    OpenBox = 1020060,
    // This and InvenList2 are separate commands with separate replies, 1020071 and 1020081.
    InvenList1 = 1020070,
    InvenList2 = 1020080,
    SaveBucket = 1020090,
    LevelUp = 1020100,
    UnitUpgrade = 1020110,
    ItemUpgrade = 1020120,
    // The numbers skip from 1020120 to 1020150 here. Such gaps do no harm, as nothing is counted
    // from the line before.
    Mix = 1020150,
    Equip = 1020160,
    Unequip = 1020170,
    TankSkillLevelUp = 1020180,
    UseExpItem = 1020190,
    ChargeMana = 1020200,
    CallNumen = 1020210,
    PlusReward = 1020220,
    Manufacture = 1020230,
    BadgeInfo = 1020240,
    BonusResource = 1020250,
    BossLinkInfo = 1020260,
    TutorialComplete = 1020270,
    UserVisitInfo = 1020280,
    UnregAttention = 1020300,
    UnregLast = 1020310,
    RewardResetTime = 1020320,
    RewardWhetherOrNot = 1020330,
    Attendance = 1020340,
    SetPhotoUrl = 1020350,
    UseCoupon = 1020360,
    SoulstoneMake = 1020370,
    SetPushNotification = 1020380,
    CheckPlatformUser = 1020390,
    UseSingleSelectionItem = 1020430,
    UseSetSelectionItem = 1020440,
    // Not to be confused with LevelUp, 1020100: this one and LevelUpRewardList have numbers and
    // replies of their own.
    LevelUpReward = 1020470,
    LevelUpRewardList = 1020480,
    IdunInfo = 1020490,
    IdunReward = 1020500,
    JewellerInfo = 1020510,
    JewellerReward = 1020520,
    RichKingRewardInfo = 1020530,
    RichKingReward = 1020540,
    AdventureInfo = 1020550,
    AdventureReward = 1020560,
    UseBuffItem = 1020570,
    EventInfo = 1020580,
    AddPlatform = 1020590,
    SocialLoginTankReward = 1020600,
    UnitEnchant = 1020620,
    ItemEnchant = 1020630,
    SaveDeck = 1020640,
    UnitTranscendence = 1020650,
    EnterGameInfo = 1020660,

    // Single stages
    SingleResult = 1030020,
    // The start has the higher number here, while in the other groups with a start and a result
    // the start has the lower one. Order by number therefore says nothing about order of play.
    SingleStart = 1030030,

    // Mail
    MailList = 1050010,
    MailReward = 1050020,

    // Siege
    WarfareSetDefenseUnits = 1060010,
    WarfareGetDecksInfo = 1060030,
    WarfareMatch = 1060040,
    WarfareStart = 1060050,
    WarfareResult = 1060060,
    WarfareTowerUpgrade = 1060070,
    WarfareGetMyInfo = 1060080,
    WarfareGetRankInfo = 1060090,
    WarfareRevenge = 1060110,
    WarfareReplayData = 1060120,
    WarfareResetHistoryBadge = 1060140,

    // Achievements
    AchievementList = 1070010,
    AchievementReward = 1070020,
    AchievementSetup = 1070030,

    // Chapter boss
    BigBossStart = 1080010,
    BigBossResult = 1080020,
    BigBossList = 1080030,

    // Arena
    ArenaList = 1091010,
    ArenaSetDeck = 1091020,
    // The hundreds part the kinds of arena match: 1091110 to 1091140 here, 10912xx for encounters
    // and 1091310 for the challenge, which has a match command but no start or result of its own
    // in this list.
    ArenaMatch = 1091110,
    ArenaRematch = 1091120,
    ArenaStart = 1091130,
    ArenaResult = 1091140,
    ArenaEncounterMatch = 1091210,
    ArenaEncounterStart = 1091220,
    ArenaEncounterResult = 1091230,
    ArenaChallengeMatch = 1091310,

    // Temple
    TempleStart = 1100010,
    TempleResult = 1100020,
    TempleRecharge = 1100030,
    TempleSweep = 1100040,
    TempleSweepPlusReward = 1100050,
    TempleInfo = 1100060,

    // Friends
    FriendList = 1120010,
    FriendRequest = 1120020,
    FriendResponse = 1120030,
    FriendSearch = 1120040,
    FriendRecommend = 1120050,
    FriendPresentSend = 1120060,
    FriendPresentRecv = 1120070,
    FriendDelete = 1120080,
    FriendInfo = 1120090,
    FriendSocialInvite = 1120100,
    FriendSocialInviteReward = 1120110,

    // World boss
    WorldBossStart = 1130010,
    WorldBossResult = 1130020,
    WorldBossList = 1130030,
    WorldBossRewardReceived = 1130040,

    // Shop
    ShopGacha = 1140010,
    // The three ShopBuy commands are told apart by number alone, so a caller must pick the right
    // one; their replies are 1140021, 1140031 and 1140041.
    ShopBuy1 = 1140020,
    ShopBuy2 = 1140030,
    ShopBuy3 = 1140040,
    ShopInvenUnlock = 1140050,
    ShopSell = 1140060,
    ShopRechargeShopInfo = 1140070,
    ShopPackageInfo = 1140080,
    ShopPackageBuy = 1140090,
    ShopMagicInfo = 1140100,
    ShopMagicBuy = 1140110,
    // Separate from ShopInvenUnlock, 1140050. It also sits between the ShopMagic commands, so
    // neighbouring numbers need not belong together.
    ShopUnitInvenUnlock = 1140120,
    ShopMagicRefresh = 1140130,

    // Quests
    QuestList = 1150010,
    QuestRegister = 1150020,
    QuestDiscard = 1150030,
    QuestReward = 1150040,
    QuestStart = 1150050,
    QuestResult = 1150060,
    QuestGetFromItem = 1150070,

    // Guild
    GuildCreate = 1160010,
    GuildDestroy = 1160020,
    GuildList = 1160030,
    GuildInfo = 1160040,
    GuildJoin = 1160050,
    GuildJoinList = 1160060,
    GuildJoinResult = 1160070,
    GuildMemberLeave = 1160080,
    GuildMemberExpire = 1160090,
    GuildJoinDraw = 1160100,
    GuildCheckOverlap = 1160110,
    GuildModify = 1160120,
    GuildSearch = 1160130,
    GuildRecommend = 1160140,
    GuildMyInfo = 1160150,
    GuildMasterChange = 1160160,
    GuildBuyActiveBuff = 1160170,

    // Collection
    CollectionUnitInfo = 1170010,
    CollectionItemInfo = 1170020,
    // The rewards begin at 1170060, after a gap that follows the two info commands at 1170010 and
    // 1170020.
    CollectionRewardMaster = 1170060,
    CollectionRewardUnitSet = 1170070,
    CollectionRewardItemSet = 1170080,

    // Daily missions
    MissionList = 1180010,
    MissionReward = 1180020,

    // Chat
    ChatWriteGlobal = 1190010,
    ChatWriteGuild = 1190020,
    ChatChangeChannel = 1190030,
    ChatRead = 1190040,

    // Day boss
    DayBossStart = 1200010,
    DayBossResult = 1200020,
    DayBossList = 1200030,
    DayBossRespawn = 1200040,

    // Guild raid
    GuildRaidList = 1300010,
    // Guild raids have a block of their own, 1300, apart from the guild commands in 1160; a test
    // for one range does not cover the other.
    GuildRaidLog = 1300020,
    GuildRaidStart = 1300030,
    GuildRaidResult = 1300040,
    GuildRaidRechargeCount = 1300050,
    GuildRaidRespawn = 1300060,

    // Debug data
    SaveDebugData = 2010010,

    // Developer commands
    CheatSetStage = 3010010,
    CheatSetLevel = 3010020,
    CheatWorldBossReset = 3010030,
    CheatBigBossAdd = 3010040,
    CheatUnitGet = 3010050,
    CheatUnitLevelUp = 3010060,
    CheatHonorPoint = 3010070,
    CheatFriendPoint = 3010080,
    CheatGetItem = 3010090,
    CheatUnitEnchant = 3010100,
    CheatItemEnchant = 3010110,
    CheatTemple = 3010120,
    CheatGold = 3010130,
    CheatDiamond = 3010140,
    CheatMailItem = 3010150,
    CheatQuest = 3010160,
    CheatGuildPoint = 3010170,
    CheatAddBotFriend = 3010210,
    CheatGetMail = 3010220,
    CheatAddHeart = 3010230,
    CheatAddBattlePoint = 3010240,
    CheatInvenClear = 3010250,
    CheatResetWarfarePlayCount = 3010260,
    CheatResetResourceRechargeCount = 3010270,
    CheatResetMagicRefreshCount = 3010280,
    CheatSetEncounter = 3010290,
    CheatResetVip = 3010300,
    CheatSiegeUser = 3010310,
    CheatWarfarePoint = 3010320,
    CheatGetCollection = 3010330,
    CheatEnchantAllEquipment = 3010340,
    CheatEnchantAllUnit = 3010350,
    CheatGetAllTanks = 3010370,
    CheatVipLevel = 3010380,
    CheatAddSweepTicket = 3010390,
    CheatResetGuildRaidRechargeCount = 3010400,
    // Stands far above the last Cheat number, 3010400, but still within the 3010 block.
    PacketTest = 3010990,

    // Store purchases
    InappPurchaseReady = 4000010,
    InappPurchaseVerifier = 4000020,
    InappPurchaseReadyCancel = 4000030,
    // Shares the 4000 block with the purchase steps above, while ShopPackageInfo and
    // ShopPackageBuy are in the shop's block.
    PackagePurchaseInfo = 4000040,
};

/// A reply carries its request's number plus one.
constexpr int replyNumber(Command command) {
    // Login, 1020020, is answered by 1020021. The sum is no enumerator, so it is returned as an
    // int to compare with a received number.
    return static_cast<int>(command) + 1;
}
