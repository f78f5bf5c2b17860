// The game's one client of the servers. It has a builder for every request; a reply arrives in a later frame, changes
// the player's data and sends refresh codes. Each family of commands keeps its builders and its reply handlers in a
// file of its own, NetworkManager_<Family>.cpp (docs/protocol.md).
#pragma once

#include <json/forwards.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

enum class Command;
enum class EMissionType;
enum class ItemCategory;
enum class MagicShopType;
enum class PushOption;
struct ResultData;

enum class RankingList { All = 0, Friends = 1 };
enum class CollectionKind { Units = 0, Items = 1 };
enum class CheatEnchantTarget { Equipment = 1, Units = 2 };

class NetworkManager {
public:
    /// For `requestSaveDeck`: the three parties together.
    static constexpr int kPartySet = 110;

    static NetworkManager* sharedNetworkManager();

    /// Must run before any request.
    void initNetwork();
    void release();

    // Sending
    std::string makePacket(Command command, const Json::Value& data);
    /// To the selected game server; nowhere while there is none.
    void requestServer(const std::string& packet, bool showLoading);
    /// To the gateway, which lists the game servers.
    void requestServer_post(const std::string& packet);
    /// Sends the request that last went unanswered once more.
    void doRerequest();
    /// The player gave up on the request that went unanswered: it is forgotten, and whatever waits on it hears of its
    /// refusal while its screen still stands, before the way to the title.
    void cancelRerequest();

    // The transport's three answers
    void doRecvData(const std::string& body);
    void onNetTimeout(int code, const std::string& request);
    void onNetError(int code, const std::string& request);

    /// Tests a reply's error code and shows the player any error; true when the handler may go on.
    bool isResponseResult(const Json::Value& reply);
    /// Shows the block that a reply's data names, if any; true when it did.
    static bool isBlockCode(const Json::Value& data);
    /// The request or reply of this number runs in the background: no wait indicator, and no word of a failure.
    static bool isIgnoreResponse(int number);
    /// The command number of a request's text; -1 when it has none.
    static int getCmdFromRequest(const std::string& request);
    /// The game goes back to the title, and no longer waits for what it sent.
    void abandonRequests();

    // The account id, which every request carries
    /// Read from the session file on first need; empty on a device without an account.
    std::string getUUID();
    /// Sets and stores it. Without `force`, an id that is already set stays.
    void setUUID(const std::string& uuid, bool force);
    /// Sets it in memory only.
    void saveUUID(const std::string& uuid) { m_uuid = uuid; }
    /// Clears it and removes the session file, so that the next start does not log back in to it.
    void forgetUUID();
    /// A fresh platform id for a guest account.
    std::string makeGeneratorID() const;

    // The play key, which a battle's start reply hands out and its result request gives back
    void savePlayKey(const Json::Value& data);
    std::string sendPlayKey(bool clear);

    // Login
    void requestServerInfo();
    void requestCreateUser(const std::string& email, const std::string& password, const std::string& platformId,
                           const std::string& platform, const std::string& photoUrl);
    /// An empty `name` and an `optionPush` of 0 are left out.
    void requestLogin(const std::string& email, const std::string& password, const std::string& name,
                      const std::string& platform, const std::string& platformId, const std::string& photoUrl,
                      int optionPush);
    void requestGameData(const std::string& name);
    void requestEnterGameInfo(const std::string& platform, const std::string& platformId);
    void requestCheckPlatformUser(const std::string& platform, const std::string& platformId);
    void requestAddPlatform(const std::string& platform, const std::string& platformId, const std::string& accountId);

    // Account and status
    /// Begins the deletion of the account; its reply sends the second step.
    void requestUnregisterAttention();
    void requestUnregisterLast(const std::string& actionKey);
    void requestSetPushNotification(PushOption option);
    void requestEventInfo();
    void requestSocialLoginTankReward();
    void requestBadgeInfo(bool force);
    void requestBossModeLinkInfo();
    void requestTutorialComplete(int tutorialId, bool complete, int skipStep);
    void requestBucketData(bool force);
    void requestTestPacket();
    void sendLogData(const std::string& text);

    // Campaign stages
    void requestSinglePlayStart(int stage, bool isAutoPlay);
    void requestSingleResult(const ResultData& result);
    void requestPlusReward(bool getAll);

    // Arena
    void requestArenaData(RankingList list);
    void requestArenaDeckSetting(const std::vector<std::string>& unitIds);
    void requestArenaMatching();
    void requestArenaRematching();
    void requestArenaStart();
    void requestArenaResult(bool win, bool keepRelayWin);
    void sendArenaDoubleKO();
    void requestArenaEncountMatching();
    void requestArenaEncountStart();
    void requestArenaEncountResult(bool win, bool keepRelayWin);
    void requestArenaChallengeMatching(const std::string& enemyUuid);

    // Sieges
    void requestWarfareSetDefenseUnits();
    void requestWarfareGetDecksInfo();
    void requestWarfareMatch(bool rematch);
    void requestWarfareStart();
    void requestWarfareResult(bool win, const std::string& enemyUuid);
    void requestWarfareGetMyInfo();
    void requestWarfareGetRankInfo(RankingList list);
    void requestWarfareRevenge(int logIndex);
    void requestWarfareResetHistoryBadge();
    void requestReplayData(const std::string& replayKey);

    // Chapter, day and world bosses
    void requestBigBossLogData();
    void requestBigBossStart(const std::string& bossUuid);
    void requestBigBossResult(const std::string& bossUuid, int damage, int gold);
    void requestDayBossList();
    void requestDayBossStart(int bossId);
    void requestDayBossResult(int bossId, bool win, int damage, int gold);
    void requestDayBossRespawn(int bossId);
    void requestWorldBossData(RankingList list);
    void requestWorldBossStart();
    void requestWorldBossResult(int point, int gold);
    /// Says that the player has seen last week's world boss rewards.
    void requestWorldBossRewardReceived();

    // Temple
    void requestTempleStart(int templeClass, int floor);
    void requestTempleResult(int templeClass, int floor, bool win, int gold);
    void requestTempleRecharge(int templeClass, int floor);
    void requestTempleSweep(int templeClass, int floor, int rounds);
    void requestTempleSweepPlusReward(bool isFirst, int target, bool getAll);
    void requestTempleInfo();

    // Quests
    void requestQuestInfo();
    void requestQuestGiveUp(int questId);
    void requestQuestReceiveReward(int questId);
    void requestQuestPlay(int questId, int heart, const std::string& friendUuid);
    void requestQuestResult(int questId, bool win, int gold);
    void requestUseQuestItem(const std::string& itemId);

    // Guild raids and visits
    void requestGuildraidBossList();
    void requestGuildraidBattleLog(const std::string& bossUuid);
    void requestGuildRaidStart(const std::string& bossUuid, int deckNumber);
    void requestGuildRaidEnd(const std::string& bossUuid, int damage, int gold);
    void requestGuildRaidResetCount();
    void requestGuildraidBossRespawn(const std::string& bossUuid);
    void requestUserVisitInfo(const std::string& userUuid);

    // Units and items
    void requestItemDataLevelUp(const std::string& uniqueId);
    /// Empty materials are left out.
    void requestUnitPromotion(const std::string& unitId, const std::vector<std::string>& materialIds);
    void requestItemDataUpgrade(const std::string& uniqueId);
    void requestItemDataWearEquip(const std::string& unitId, const std::string& itemId, int slot);
    void requestItemDataWearEquip(const Json::Value& data);
    void requestItemDataOffEquip(const std::string& unitId, const std::string& itemId, int slot);
    void requestItemDataOffAllEquip(const Json::Value& data);
    /// Slots count from 1.
    void requestTankSkillLevelUp(const std::string& tankId, int slot);
    void requestUseUnitExpItem(const Json::Value& data);
    void requestChargeMana();
    void requestCallNumen(int templateId);
    void requestManufactureItem(int templateId);
    void requestCharacterCombine(const std::string& combineId);
    void requestUseSingleSelectionItem(const std::string& ticketId, int seriesId, int unitTemplateId);
    void requestUseSetSelectionItem(const std::string& ticketId, int seriesId);
    void requestUseBuffItem();
    void requestUnitEnchant();
    void requestItemEnchant();
    void requestUnitTranscendence(const std::string& targetId, const std::string& materialId);
    void requestTowerUpgrade(int towerId);
    void requestSellItem(const Json::Value& data);
    /// Opens one box.
    void requestGachaBox(const std::string& uniqueId);
    /// Opens every box of a kind.
    void requestGachaBox(int templateId);

    // Inventory and parties
    void requestHeartInfo(int heart);
    void requestBattlePointInfo(int battlePoint);
    void requestInvenAll();
    void requestInven(ItemCategory category, int itemClass);
    void requestInvenExtension(bool fullUnlock);
    void requestUnitInvenExtension(bool fullUnlock);
    void requestSaveDeck(int deckType, bool force);

    // Shops and summons
    void requestGacha(int shopId);
    void requestBuyResouce(int shopId);
    void requestItem(int shopId, int count, const std::string& name);
    void requestRechargeShopInfo();
    void requestPackageShopInfo(int packageId);
    void requestPackagePurchaseInfo();
    void requestMagicShopInfo(MagicShopType shop, bool showLoading);
    void requestMagicShopBuy(int shopId);
    void requestRefreshMagicShop(MagicShopType shop);

    // Purchases with real money, which the purchase manager leads
    void requestInappPurchaseReady(int templateId);
    void requestInappPurchaseVerifier(const std::string& tid, const std::string& receipt, const std::string& signature);
    void requestInappPurchaseReadyCancel(const std::string& tid, int templateId);

    // Recurring rewards
    void requestRewardResetTime();
    void requestRewardWhetherOrNot();
    void requestAttendanceReward();
    void requestUseCoupon(const std::string& code, int world);
    void requestLevelUpReward(const std::string& rewardId);
    void requestLevelUpRewardList();
    void requestIdunTreeRewardInfo();
    void requestIdunTreeReward();
    void requestDiamondRewardInfo();
    void requestDiamondReward();
    void requestRichKingRewardInfo();
    void requestRichKingReward();
    void requestAdventureInfo();
    void requestAdventureReward(int grade);
    void requestBonusResource(int kind);

    // Missions and collections
    void requestMissionList(EMissionType kind);
    void requestMissionReward(int missionId);
    void requestCollectionInfo(CollectionKind kind);
    void requestCollectionRewardMaster(int collectionId);
    void requestCollectionRewardUnitSet(int collectionId);
    void requestCollectionRewardItemSet(int collectionId);

    // Mail and friends
    void requestMailList(int lastMail);
    void requestMailReward(const Json::Value& data);
    void requestFriendList();
    void requestFriendInvite(const std::string& friendUuid);
    /// "Y" accepts, "N" refuses.
    void requestFriendReply(const std::string& friendUuid, const std::string& answer);
    void requestFriendListSearch(const std::string& name);
    void requestFriendListRecommend();
    void requestFriendPresent(const std::string& friendUuid, int itemId);
    void requestFriendDelete(const std::string& friendUuid);
    void requestFriendInfo(const std::string& friendUuid);
    void requestKakaoFriendInvite();
    void requestKakaoInviteReward(int inviteCount);

    // Guilds
    void requestGuildCreate(const std::string& name, const std::string& intro, int iconBack, int iconFront,
                            bool freeJoin);
    void requestGuildDestroy(const std::string& guildUuid);
    void requestGuildList(int page, bool weekly);
    void requestGuildInfo(const std::string& guildUuid);
    void requestGuildJoin(const std::string& guildUuid);
    void requestGuildJoinRequestList();
    void requestGuildJoinRequestResult(const std::string& userUuid, bool approve);
    void requestGuildLeave();
    /// Expels a member.
    void requestGuildExpired(const std::string& userUuid);
    void requestGuildNameCheckOverlap(const std::string& name);
    void requestGuildModify(const std::string& intro, int iconBack, int iconFront, bool freeJoin);
    void requestGuildSearch(const std::string& name);
    void requestGuildReCommend();
    void requestGuildMyInfo();
    void requestGuildMasterChange(const std::string& userUuid);
    void requestBuyGuildBuff(int buffId);

    // Chat
    void requestSendGlobalMsg(const std::string& text);
    void requestSendGuildMsg(const std::string& text);
    void requestChangeChatChannel(int channel);
    void requestChatList();

    // The developer console
    void requestCheatStage(int stage);
    void requestCheatLevel(int level);
    void requestCheatResetWorldBoss();
    void requestCheatAddUnit(int templateId, int count);
    void requestCheatUnitLevel(const std::string& uniqueId, int level);
    void requestCheatAddHonorPoint(unsigned points);
    void requestCheatAddFriendPoint(unsigned points);
    void requestCheatAddItem(int templateId, int count);
    void requestCheatUnitStrengthenLevel(const std::string& uniqueId, int level);
    void requestCheatItemStrengthenLevel(const std::string& uniqueId, int level);
    void requestCheatTempleFloor(int templeClass, int floor);
    void requestCheatGold(unsigned gold);
    void requestCheatDiamond(unsigned diamonds);
    void requestCheatAddMailItem(int templateId, int count, const std::string& receiverUuid, const std::string& message,
                                 bool pr);
    void requestCheatQuest(int questId);
    void requestCheatGuildPoint(unsigned points);
    void requestCheatAddBotFriend(int count);
    void requestCheatGetMail(int count);
    void requestCheatAddHeart(unsigned hearts);
    void requestCheatAddBattlePoint(unsigned points);
    void requestCheatInvenClear();
    void requestCheatResetWarfarePlayCount();
    void requestCheatResetRemainCountAP();
    void requestCheatResetMagicShopRefreshCount();
    void requestCheatMeeting(int encounter);
    void requestCheatResetVipLevel();
    void requestCheatSiegeUser(const std::string& name);
    void requestCheatWarfarePoint(int points);
    void requestCheatGetCollectionReward(int collectionId);
    void requestCheatAllEnchant(CheatEnchantTarget target);
    void requestCheatGetAllTank();
    void requestCheatVipLevel(int level);
    void requestCheatAddSweepTicket(int count);
    void requestCheatResetGuildRaidRechargeCount();

    // The reply handlers, and parts of them, that one family borrows from another. All others are private to their
    // family's file.
    void responseGameData(const Json::Value& reply);
    void responseAdventureInfo(const Json::Value& reply);
    void responseBuyResource(const Json::Value& reply);
    void setAttendanceReward(const Json::Value& data);
    void setDiamondRewardInfo(const Json::Value& data);
    void setRichKingRewardInfo(const Json::Value& data);
    void setRewardResetTime(const Json::Value& data);

    // Tables pushed by a server. No server does so at present, and no reply number leads here.
    void requestTemplateData();
    void responseTemplateData(const Json::Value& reply);
    void responseCheckHash(const Json::Value& reply);
    void checkHashTemplateData(const std::string& hash);
    void parseTemplateData() {}
    void setTemplateProgress(int progress);

private:
    enum class ResendMode { None = 0, ToGateway = 1, ToGameServer = 2 };

    void onUndelivered(const Json::Value& reply);
    void offerResend(const std::string& request, bool toGateway, const std::string& reason);
    void post(std::string_view logTag, const std::string& host, int port, const std::string& packet, bool showLoading);
    /// The request of this number is answered, or will get no reply. The wait indicator comes down when no other
    /// request that put it up is still out.
    void uncover(int request);

    std::string m_uuid;
    std::string m_sessionKey;
    std::string m_playKey;
    std::string m_keptRequest;
    ResendMode m_resendMode = ResendMode::None;
    /// The command numbers of the requests out under the wait indicator, one entry for each.
    std::multiset<int> m_coveredRequests;
    /// The same for the requests out without it, but for the background ones.
    std::multiset<int> m_uncoveredRequests;
    std::string m_expectedTemplateHash;
};
