// From the title into the game: the server list, a new account, the login with its game data, and what follows it.
#include <fmt/format.h>

#include "battle/session/GameManager.h"
#include "data/decks/DeckManager.h"
#include "data/items/ItemDataManager.h"
#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/rewards/AdventureDataManager.h"
#include "data/rewards/EventManager.h"
#include "data/rewards/IntegratedRewardDataManager.h"
#include "data/shop/VipDataManager.h"
#include "data/siege/MultiBattleInfoDataManager.h"
#include "data/social/ChatManager.h"
#include "data/social/ServerInfoDataManager.h"
#include "engine/core/Log.h"
#include "foundation/CookieManager.h"
#include "foundation/UtilJson.h"
#include "net/NetworkManager.h"
#include "net/commands/SharedSteps.h"
#include "net/platform/PlatformManager.h"
#include "net/platform/PurchaseManager.h"
#include "net/platform/PushManager.h"
#include "net/protocol/BlockNotice.h"
#include "net/protocol/ReplySteps.h"
#include "net/protocol/ReplyTable.h"
#include "net/protocol/Request.h"
#include "scenes/lobby/SceneTitle.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"

using namespace engine;
using namespace ReplySteps;
using namespace UtilJson;

namespace {

constexpr int kNoNickname = 14;
constexpr int kNicknameTaken = 93;
constexpr int kNicknameInvalid = 94;
constexpr int kDormantAccount = 161;

constexpr int kRichKingPlaysOnly = 1;
/// What the platform manager hears for a check that came back without the account it names.
constexpr int kUnreadableCheck = -1;

NetworkManager& network() {
    return *NetworkManager::sharedNetworkManager();
}

PlatformManager& platforms() {
    return *PlatformManager::getInstance();
}

SceneTitle* titleScene() {
    return SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneTitle>();
}

Json::Value deviceInfo() {
    const GameManager* device = GameManager::sharedGameManager();
    return jsonObject({
        {"os", device->getDeviceOSName()},
        {"os_version", device->getDeviceOSVersion()},
        {"model", device->getDeviceName()},
        {"country", device->getDeviceCountry()},
        {"language", device->getDeviceLanguage()},
        {"provider", device->getDeviceCarrierName()},
        {"token", device->getDevicePushToken()},
    });
}

Json::Value accountMeta() {
    const GameManager* device = GameManager::sharedGameManager();
    return jsonObject({
        {"meta_type", 1},
        {"meta_key", device->getDeviceOSName() + device->getDeviceOSVersion()},
        {"meta_value", PushManager::getInstance()->getAdID()},
        {"meta_value2", Json::nullValue},
        {"meta_value3", Json::nullValue},
    });
}

/// What a login and a request for the game data both begin with.
Json::Value introduction(const std::string& platform, const std::string& name) {
    Json::Value data = jsonObject({
        {"platform", platform},
        {"game_version", GameManager::sharedGameManager()->getDeviceClientVersion()},
        {"device_info", deviceInfo()},
    });
    if (!name.empty()) data["name"] = name;
    return data;
}

/// `heldParty` is the party in use before the game data reset it, taken again when the data's is missing or of another
/// kind.
void applyDecks(const Json::Value& data, const Json::Value& heldParty) {
    const Json::Value& party = member(data, "bucket");
    ItemDataManager::sharedItemDataManager()->setBucketData(party.isArray() ? party : heldParty);
    DeckManager::sharedDeckManager()->ResetDeck(DeckManager::kAllDecks);
    DeckManager::sharedDeckManager()->LoadDeckData();
    refillDeck(DeckType::Arena, member(data, "deck_arena"));
    GameDataManager::sharedGameDataManager()->setSelectedPartyIndex(
        has(data, "main_deck_no") ? asInt(data, "main_deck_no") : 1);
    refillDeck(DeckType::Party1, member(data, "bucket1"));
    refillDeck(DeckType::Party2, member(data, "bucket2"));
    refillDeck(DeckType::Party3, member(data, "bucket3"));
}

/// Whether the member is a number that can be a level, a count or a moment. One of another kind, or below zero, says
/// nothing of it: read as 0, it would be a VIP level lost, the level that the player holds over the login.
bool holdsCount(const Json::Value& data, std::string_view key) {
    const Json::Value& value = member(data, key);
    return isOfKind(value, Kind::Number) && asDouble(value) >= 0;
}

/// The next free summon was held before the game data emptied the wallet (`heldFreeSummon`): a moment of another kind,
/// or below zero, says nothing of it, and read as 0 it would show the free summon ready.
void applyShopState(const Json::Value& data, double heldFreeSummon) {
    const bool told = holdsCount(data, "free_hero_ttl");
    ResourceManager::getInstance()->SetNextGenTime(ResourceType::FreeHeroSummon,
                                                   told ? asDouble(data, "free_hero_ttl") : heldFreeSummon);
    if (told) NewObjectManager::sharedInstance()->UpdateShopBadgeInfo();
    VipDataManager* vip = VipDataManager::sharedVipDataManager();
    if (holdsCount(data, "vip_level")) vip->setVipLevel(asInt(data, "vip_level"));
    if (holdsCount(data, "vip_counter")) vip->setDiamondBuyCount(asInt(data, "vip_counter"));
}

// The order matters: setGameData resets the managers that the later steps fill, and decks name owned things.
void applyGameData(const Json::Value& data) {
    platforms().setAccountID(asString(data, "account_id"));
    applyAlarms(data);
    const double heldFreeSummon = ResourceManager::getInstance()->GetNextGenTime(ResourceType::FreeHeroSummon);
    const Json::Value heldParty = ItemDataManager::sharedItemDataManager()->getBucketData();
    GameDataManager::sharedGameDataManager()->setGameData(data);
    reloadInventory(data);
    applyDecks(data, heldParty);
    if (!network().getUUID().empty()) ChatManager::sharedChatManager()->ChatStart();
    applyShopState(data, heldFreeSummon);
    MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager()->setMyMultiBattleInfoData(data);
}

void showLobby() {
    const int villageStage = TemplateManager::sharedTemplateManager()->globals().m_multiOpenStage;
    const bool hasVillage = villageStage < GameDataManager::sharedGameDataManager()->getMaxStage();
    SceneManager::sharedSceneManager()->changeScene(hasVillage ? SceneType::MainLobbyVillage
                                                               : SceneType::MainLobbyCave);
}

/// Whether the reply carries the game data that the title and the lobby are built from; refused when not. Without it
/// the title would ask a named player for a name, and the lobby would show level 0, or a level below it. The wallet,
/// the progress and the inventories' sizes come in every game data: one without them would write 0 over the player's
/// gold, diamonds, hearts, stages and bags.
bool hasGameData(const Json::Value& reply, std::source_location handler = std::source_location::current()) {
    const Json::Value* data = takeData(reply,
                                       {{"name", Kind::Text},
                                        {"level", Kind::Number},
                                        {"exp", Kind::Number},
                                        {"gold", Kind::Number},
                                        {"diamond", Kind::Number},
                                        {"heart", Kind::Number},
                                        {"heart_stime", Kind::Number},
                                        {"stage", Kind::Number},
                                        {"cur_stage", Kind::Number},
                                        {"inven_size", Kind::Number},
                                        {"inven_unlock_count", Kind::Number},
                                        {"inven_unit_size", Kind::Number},
                                        {"inven_unit_unlock_count", Kind::Number}},
                                       handler);
    if (data && asInt(*data, "level") < 1) {
        refuseUnreadable(reply, "a level of one or more", handler);
        return false;
    }
    // The inventory takes the place of the one held: an entry that could not be stored would be gone until the next.
    if (const std::string_view wrong = data ? unreadableEntry(asArray(*data, "inven")) : std::string_view{};
        !wrong.empty()) {
        refuseUnreadable(reply, fmt::format("an entry's \"{}\" in its inventory", wrong), handler);
        return false;
    }
    return data != nullptr;
}

void onGameDataRefused(int code) {
    SceneTitle* title = titleScene();
    if (code != kNicknameTaken && code != kNicknameInvalid) {
        if (title) title->removeNickname();
        return;
    }
    if (title) {
        log("[NetworkManager::responseGameData] errorCode : {}, pTitleScene->setOpenNickName(true)", code);
        title->setOpenNickName(true);
    }
    ChatManager::sharedChatManager()->ChatStop();
}

void responseServerInfo(const Json::Value& reply) {
    auto* servers = ServerInfoDataManager::sharedServerInfoDataManager();
    const Json::Value* data = takeData(reply);
    // A list that names no server would leave the start button without a destination, or show the old list again as
    // though it were fresh.
    if (data && !ServerInfoDataManager::namesAServer(*data)) {
        refuseUnreadable(reply, "a server");
        data = nullptr;
    }
    // A refused list was never shown: the next one, whoever asks for it, is no fresh list of this one.
    if (!data) return servers->setRefreshServerInfo(false);
    servers->responseServerInfoData(*data);

    if (!servers->isRefreshServerInfo()) return refreshScene(RefreshCode::ServerList);
    servers->setRefreshServerInfo(false);
    if (SceneManager::sharedSceneManager()->getCurrentSceneType() == SceneType::Title) {
        refreshScene(RefreshCode::ServerListRefreshed);
    } else {
        refreshPopups(RefreshCode::ServerListRefreshed);
    }
}

void responseCreateUser(const Json::Value& reply) {
    if (!accept(reply)) return giveUp(reply);
    if (titleScene()) titleScene()->responseCreateUser();
}

void responseLogin(const Json::Value& reply) {
    logNetworkCall();
    const int code = errorOf(reply);
    if (code == kNoNickname && titleScene()) return titleScene()->openNickname();
    if (code == kDormantAccount) {
        BlockNotice::parkRefusedAccount(member(reply, "errorData"));
        return PopupManager::sharedPopupManager()->showPopup(PopupType::DormantAccount);
    }
    // Elsewhere, a login without a name is refused as any other: there is no session, so no game to ask about.
    if (!network().isResponseResult(reply)) return giveUp(reply);
    // Without its game data the login has not happened: the title stays as it was, its start button ready again.
    if (!hasGameData(reply)) return;

    network().responseGameData(reply);
    PushManager* analytics = PushManager::getInstance();
    analytics->adbrixFirstTimeExperience("login");
    analytics->adbrixSetUserId(network().getUUID());
    analytics->adbrixRetention("login");
    network().requestEnterGameInfo(platforms().getSelectedDevicePlatform(), platforms().getSelectedDevicePlatformId());
}

/// Whether the enter-game reply holds the member, of its kind. One of another kind is none: each of these is read
/// afresh over what the player holds, so a text for the events would end every sale and bonus that runs, and a
/// number for the rich king's stall would say that no play is left.
bool given(const Json::Value& data, std::string_view key, Kind kind) {
    return isOfKind(member(data, key), kind);
}

void applyRecurringRewards(const Json::Value& data) {
    auto* rewards = IntegratedRewardDataManager::sharedIntegratedRewardDataManager();
    if (has(data, "attendance")) network().setAttendanceReward(data["attendance"]);
    if (given(data, "levelup_reward_list", Kind::Array)) rewards->setLevelUpRewardState(data["levelup_reward_list"]);
    if (given(data, "idun_info", Kind::Array)) rewards->setIdunTreeRewardState(data["idun_info"]);
    if (given(data, "jeweller_info", Kind::Object)) network().setDiamondRewardInfo(data["jeweller_info"]);
    if (given(data, "richking_info", Kind::Object)) {
        rewards->setRichKingRequestType(kRichKingPlaysOnly);
        network().setRichKingRewardInfo(data["richking_info"]);
    }
}

void applyPlatformInfo(const Json::Value& data, int code) {
    // Read as no account, a link of another kind would tie the platform to this one, or log it out.
    if (!given(data, "platform_info", Kind::Object)) return;
    // Links that name no account as a text, or hold no list, are no word on the platform: it is logged out again, as
    // after a check that came back unreadable. A number read as a text would offer to load an account of that name.
    const Json::Value& links = data["platform_info"];
    const bool readable = member(links, "account_id").isString() && given(links, "platforms", Kind::Array);
    if (code == 0 && !readable) {
        logError("[NetworkManager::responseEnterGameInfo] its platform links name no account");
        return platforms().responseCheckUserFlatform(Json::Value::nullSingleton(), kUnreadableCheck);
    }
    platforms().responseCheckUserFlatform(links, code);
}

// Restoring leaves the title by itself when it is done.
void restorePurchasesOrLeaveTitle() {
    PurchaseManager* purchases = PurchaseManager::sharedPurchaseManager();
    purchases->setRestorePurchase(true);
    if (purchases->hasRestore()) {
        purchases->resetRestoreErrorTid();
        purchases->resetRestoreSuccess();
        purchases->processRestore();
    } else if (SceneTitle* title = titleScene()) {
        title->changeScene();
    }
}

void responseEnterGameInfo(const Json::Value& reply) {
    if (errorOf(reply) != 0) applyPlatformInfo(dataOf(reply), errorOf(reply));
    // Refused, the title keeps its start button, and the next login asks again.
    const Json::Value* found = takeData(reply);
    if (!found) return;
    const Json::Value& data = *found;

    if (given(data, "event_info", Kind::Object)) EventManager::sharedEventManager()->setEventInfo(data["event_info"]);
    applyRecurringRewards(data);
    applyPlatformInfo(data, 0);
    AdventureDataManager::sharedAdventureDataManager()->responseAdventureDataInfo(data, true);
    if (has(data, "reward_reset_time_info")) network().setRewardResetTime(data["reward_reset_time_info"]);
    // A server that does not grant the console says nothing of it, and a console switched on before goes off.
    GameManager::sharedGameManager()->setEnableCheat(asBool(data, "enable_cheat"));
    applyAlarms(data);
    restorePurchasesOrLeaveTitle();
}

// The platform manager has to hear of a refusal too, to log the platform out again.

void responseCheckPlatformUser(const Json::Value& reply) {
    const int code = errorOf(reply);
    if (code != 0) {
        accept(reply);
        if (has(reply, "data")) platforms().responseCheckUserFlatform(dataOf(reply), code);
        return giveUp(reply);
    }
    // A check that names no account would link the platform to this one: it is logged out again, as after a refusal.
    // Every check names the account, "" for nobody, and its links: a value of another kind says neither.
    const Json::Value* data = takeData(reply, {{"account_id", Kind::Text}, {"platforms", Kind::Array}});
    if (data && !member(*data, "account_id").isString()) {
        refuseUnreadable(reply, "\"account_id\" as a text");
        data = nullptr;
    }
    platforms().responseCheckUserFlatform(data ? *data : Json::Value::nullSingleton(), data ? 0 : kUnreadableCheck);
}

void responseAddPlatform(const Json::Value& reply) {
    if (errorOf(reply) != 0) {
        accept(reply);
        platforms().responseAddPlatform(reply);
        return giveUp(reply);
    }
    // Without its result the link was not made: the player hears that it failed, and the platform is logged out. A
    // result that is none of the link's outcomes, a number among them, is no result either.
    if (const Json::Value* data = takeData(reply, {{"result", Kind::Text}});
        data && !PlatformManager::isLinkResult(member(*data, "result"))) {
        refuseUnreadable(reply, "\"result\" among the link's outcomes");
    }
    platforms().responseAddPlatform(reply);
}

const ReplyRows kRows{
    {Command::ServerInfo, responseServerInfo},
    {Command::CreateUser, responseCreateUser},
    {Command::Login, responseLogin},
    {Command::GetData, [](const Json::Value& reply) { network().responseGameData(reply); }},
    {Command::EnterGameInfo, responseEnterGameInfo},
    {Command::CheckPlatformUser, responseCheckPlatformUser},
    {Command::AddPlatform, responseAddPlatform},
};

}  // namespace

void NetworkManager::responseGameData(const Json::Value& reply) {
    if (!accept(reply)) {
        onGameDataRefused(errorOf(reply));
        return giveUp(reply);
    }
    if (!hasGameData(reply)) return;

    if (member(reply, "uuid").isString()) setUUID(asString(reply, "uuid"), true);
    if (member(reply, "session_key").isString()) m_sessionKey = asString(reply, "session_key");
    applyGameData(dataOf(reply));

    if (SceneTitle* title = titleScene()) {
        title->checkName(GameDataManager::sharedGameDataManager()->getName());
    } else {
        showLobby();
    }
    TeamUIManager::sharedTeamUIManager()->initNetworkUse();
    log("[NetworkManager::responseGameData] end");
}

void NetworkManager::requestServerInfo() {
    logNetworkCall();
    const Json::Value data = jsonObject({
        {"platform_type", platforms().getSelectedDevicePlatform()},
        {"platform_id", platforms().getSelectedDevicePlatformId()},
    });
    requestServer_post(makePacket(Command::ServerInfo, data));
}

void NetworkManager::requestCreateUser(const std::string& email, const std::string& password,
                                       const std::string& platformId, const std::string& platform,
                                       const std::string& photoUrl) {
    sendRequest(Command::CreateUser, {{"email", email},
                                      {"password", password},
                                      {"platform", platform},
                                      {"platform_id", platformId},
                                      {"photo_url", photoUrl}});
}

void NetworkManager::requestLogin(const std::string& email, const std::string& password, const std::string& name,
                                  const std::string& platform, const std::string& platformId,
                                  const std::string& photoUrl, int optionPush) {
    Json::Value data = introduction(platform, name);
    data["email"] = email;
    data["password"] = password;
    data["platform_id"] = platformId;
    data["photo_url"] = photoUrl;
    data["account_meta"] = accountMeta();
    if (optionPush > 0) data["option_push"] = optionPush;
    sendRequest(Command::Login, data);
}

void NetworkManager::requestGameData(const std::string& name) {
    sendRequest(Command::GetData, introduction(platforms().getSelectedDevicePlatform(), name));
}

void NetworkManager::requestEnterGameInfo(const std::string& platform, const std::string& platformId) {
    const auto type = static_cast<int>(PlatformManager::getDevicePlatform(platform));
    CookieManager::sharedCookieManager()->setplatformLoginInfo(type, platformId, true);
    sendRequest(Command::EnterGameInfo, {{"platform", platform}, {"platform_id", platformId}});
}

void NetworkManager::requestCheckPlatformUser(const std::string& platform, const std::string& platformId) {
    sendRequest(Command::CheckPlatformUser, {{"platform", platform}, {"platform_id", platformId}});
}

void NetworkManager::requestAddPlatform(const std::string& platform, const std::string& platformId,
                                        const std::string& accountId) {
    if (platformId.empty()) return;
    sendRequest(Command::AddPlatform,
                {{"platform", platform}, {"platform_id", platformId}, {"accountUUID", accountId}});
}
