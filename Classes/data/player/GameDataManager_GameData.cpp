// The game data of a login. The order of its steps matters: the level sets the caps, the name decides whether this
// device's files are kept, and the stage reached opens content that later steps ask about.
#include <algorithm>
#include <optional>

#include <json/value.h>

#include "battle/session/GameManager.h"
#include "data/Lookup.h"
#include "data/items/ItemDataManager.h"
#include "data/marks/NewObjectManager.h"
#include "data/modes/ArenaManager.h"
#include "data/modes/TempleManager.h"
#include "data/modes/WorldBossManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/rewards/AchievementManager.h"
#include "data/rewards/AdventureDataManager.h"
#include "data/rewards/EventManager.h"
#include "data/rewards/GuideDataManager.h"
#include "data/rewards/IntegratedRewardDataManager.h"
#include "data/rewards/ManufactureManager.h"
#include "data/shop/MagicShopDataManager.h"
#include "data/shop/PackageManager.h"
#include "data/shop/ShopItemDataManager.h"
#include "data/shop/VipDataManager.h"
#include "data/siege/MultiBattleInfoDataManager.h"
#include "data/social/FriendManager.h"
#include "data/social/GuildDataManager.h"
#include "data/social/ProfileImageDataManager.h"
#include "engine/core/Log.h"
#include "foundation/CookieManager.h"
#include "foundation/UtilJson.h"
#include "net/commands/SharedSteps.h"
#include "net/platform/PlatformManager.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/worldmap/WorldMapDataManager.h"

using namespace engine;
using namespace UtilJson;

namespace {

// Each pair ties a key of the reply's buff object to the class under which readBoosts stores that
// boost.
constexpr std::pair<const char*, int> kBoosts[] = {
    {"speed_boost", BuffData::kSpeedBoost},
    {"exp_boost", BuffData::kExpBoost},
    {"gold_boost", BuffData::kGoldBoost},
};

// The managers are emptied before the read steps fill them, so nothing of an earlier login is
// mixed into this one. Moved further down in setGameData, these calls would wipe what had just
// been read.
void resetManagers(const Json::Value& data) {
    ShopItemDataManager::sharedShopItemDataManager()->init();
    ItemDataManager::sharedItemDataManager()->init();
    ItemDataManager::sharedItemDataManager()->resetBucketData();
    WorldMapDataManager::sharedWorldMapDataManager()->init();
    GuideDataManager::sharedGuideDataManager()->init();
    GuildDataManager::sharedGuildDataManager()->init();
    ResourceManager::getInstance()->Init();
    MagicShopDataManager::sharedMagicShopDataManager()->init();
    PackageManager::sharedPackageManager()->init();
    VipDataManager::sharedVipDataManager()->init();
    NewObjectManager::sharedInstance()->Init();
    AchievementManager::sharedAchievementManager()->InitMissionList();
    TempleManager::sharedInstance()->Init();
    MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager()->init();
    AdventureDataManager::sharedAdventureDataManager()->init();
    // Unlike its neighbours, this one is handed the reply as it is set up.
    FriendManager::sharedFriendManager()->init(data);
    ManufactureManager::sharedManufactureManager()->init();
    IntegratedRewardDataManager::sharedIntegratedRewardDataManager()->init();
    EventManager::sharedEventManager()->init();
    ProfileImageDataManager::sharedProfileImageDataManager()->init();
    // The collection data belongs to the player's own class but is released here with the rest, as
    // resetAccount does not touch it.
    GameDataManager::sharedGameDataManager()->ReleaseCollectionData();
    GameManager::sharedGameManager()->resetFirstVisits();
}

// This relies on readProfile having set the level and refreshed the maxima first. Some amounts are
// set before the resources list and some after it, and the order decides which source wins. If
// both name a heart amount, the list's entry counts; if both name trophies, the plain key does.
void readResources(const Json::Value& data) {
    using enum ResourceType;
    ResourceManager* resources = ResourceManager::getInstance();
    const auto readAmount = [&](ResourceType type, const char* key) { resources->SetResource(type, asInt(data, key)); };

    readAmount(Gold, "gold");
    readAmount(Diamond, "diamond");
    readAmount(Heart, "heart");
    resources->SetNextGenTime(Heart, asDouble(data, "heart_stime"));
    readAmount(BattlePoint, "battlepoint");
    resources->SetNextGenTime(BattlePoint, asDouble(data, "battlepoint_stime"));
    readAmount(ArenaPoint, "arenapoint");
    resources->SetNextGenTime(ArenaPoint, asDouble(data, "arenapoint_stime"));
    readAmount(SweepTicket, "sweep_ticket");

    // These entries overrule the amounts and times above, and yield to those below.
    for (const Json::Value& entry : asArray(data, "resources")) {
        GameDataManager::sharedGameDataManager()->ProcessAcquire(entry, true, false);
    }

    readAmount(FriendPoint, "friendpoint");
    readAmount(HonorPoint, "honorpoint");
    readAmount(Trophy, "trophy");
    readAmount(Key, "key");

    ShopItemDataManager* shop = ShopItemDataManager::sharedShopItemDataManager();
    // The purchases left today are kept by the shop and not with the amounts, so they have to be
    // set after resetManagers has reset the shop.
    shop->setTodayRemainBuyCountOfAP(ActingPowerKind::Heart, asInt(data, "heart_count"));
    shop->setTodayRemainBuyCountOfAP(ActingPowerKind::BattlePoint, asInt(data, "battlepoint_count"));
    shop->setTodayRemainBuyCountOfAP(ActingPowerKind::ArenaPoint, asInt(data, "arenapoint_count"));
}

// The membership data is set on every login, while the guild itself is filled in only when
// guild_info comes with the reply.
void readGuild(const Json::Value& data) {
    GuildDataManager* guilds = GuildDataManager::sharedGuildDataManager();
    const std::string uuid = asString(data, "guild_uuid");
    // The guild state was just emptied: a request of another kind than a text names no guild asked to join.
    const Json::Value& join = member(data, "guild_join");
    guilds->setMyGuildInfoData(uuid, asInt(data, "guild_weekly_point"), join.isString() ? join.asString() : "");
    guilds->setGuildRejoinPenalty(asDouble(data, "guild_rejoin_penalty"));
    // Without guild_info the guild stays as the reset left it, and the guild points are not set
    // either.
    if (!has(data, "guild_info")) return;

    const Json::Value& info = member(data, "guild_info");
    GuildData guild;
    // The guild's id is not read from guild_info but from the outer reply, the same value that the
    // membership was just given.
    guild.m_uuid = uuid;
    guild.m_name = asString(info, "guild_name");
    guild.m_iconBack = asInt(info, "guild_icon_b");
    guild.m_iconFront = asInt(info, "guild_icon_f");
    guild.m_masterUuid = asString(info, "guild_master");
    guild.m_freeJoin = asBool(info, "guild_option_freeJoin");
    guild.m_level = asInt(info, "guild_level");
    guild.m_guildPoint = asInt(info, "guild_point");
    guild.m_members = asInt(info, "guild_members");
    guild.readBuffs(member(info, "guild_buff"));
    guilds->setMyGuildData(guild);

    // The maxima are refreshed a second time, now that the guild with its level and buffs is in
    // place, and before the guild points are set. The first refresh, in readProfile, ran while the
    // guild was still empty.
    ResourceManager::getInstance()->RefreshResourceMax();
    ResourceManager::getInstance()->SetResource(ResourceType::GuildPoint, asInt(data, "guild_point"));
}

// The season starts out blank and is stored in any case, so a reply without info replaces the last
// season's result with an empty one. A score goes to the leaderboard only when there is info to
// take it from.
void readSiegeSeason(const Json::Value& reward) {
    MyMultiBattleInfoData season;
    if (const Json::Value& info = member(reward, "info"); !info.isNull()) {
        season.m_tier = TemplateManager::sharedTemplateManager()->findWarfareTemplate(asInt(info, "warfare_id"));
        season.m_warfarePoint = asInt(info, "score");
        season.m_total = asInt(info, "total");
        season.m_rank = asInt(info, "rank");
        PlatformManager::getInstance()->requestScore(Leaderboard::Siege, season.m_warfarePoint);
    }
    // The start time stands outside the info block, so it is read for a player without a result
    // too.
    season.m_seasonRewardStart = asDouble(member(member(reward, "reward_reset_time"), "WARFARE"), "start_time");
    MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager()->setMyLastSeasonInfo(season);
}

// The old ids go first, so the list is replaced and does not grow with each login. A null reward
// brings no ids and leaves the list empty.
void replaceSeasonRewards(SeasonRewards& mode, const Json::Value& reward) {
    mode.removeAllRewardTemplateId();
    for (const Json::Value& id : asArray(reward, "rewards")) mode.pushRewardTemplateId(asInt(id));
}

// A null reward keeps the reward ids held so far, but the last season's result is reset either
// way. It is set again only when the reply carries info.
void readArenaSeason(const Json::Value& reward) {
    ArenaManager* arena = ArenaManager::sharedInstance();
    if (!reward.isNull()) replaceSeasonRewards(*arena, reward);
    arena->resetLastSeasonRewardInfo();

    const Json::Value& info = member(reward, "info");
    if (info.isNull()) return;
    arena->setLastSeasonRewardInfo(asInt(info, "score"), asInt(info, "play_count"), asInt(info, "max_relay_win_count"),
                                   asInt(info, "total"), asInt(info, "rank"));
    PlatformManager::getInstance()->requestScore(Leaderboard::Arena, asInt(info, "score"));
}

void readWorldBossSeason(const Json::Value& reward) {
    WorldBossManager* worldBoss = WorldBossManager::getInstance();
    // Here a null reward does the reverse of the arena: the ids are emptied, since this comes
    // before the null test, while the last season's result stays because the return comes before
    // its reset.
    replaceSeasonRewards(*worldBoss, reward);
    if (reward.isNull()) return;
    worldBoss->resetLastSeasonRewardInfo();

    const Json::Value& info = member(reward, "info");
    if (info.isNull()) return;
    // The score is read as 64 bits, unlike the arena's, which is read as an int.
    worldBoss->setLastSeasonRewardInfo(asInt64(info, "score"), asInt(info, "weekly_count"), asInt(info, "total"),
                                       asInt(info, "rank"));
}

// The log is emptied, filled from the reply and then sorted once at the end, so the order in which
// the entries arrive does not matter. Null entries are skipped and do not become blank attacks.
void readSiegeHistory(const Json::Value& data) {
    MultiBattleInfoDataManager* sieges = MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager();
    sieges->resetMultiBattleLogData();
    for (const Json::Value& attack : asArray(data, "warfare_history")) {
        if (attack.isNull()) continue;
        sieges->InsertMultiBattleLogData({
            .m_attackerName = asString(attack, "attacker_name"),
            .m_attackerLevel = asInt(attack, "attacker_level"),
            .m_attackerWarfareId = asInt(attack, "attacker_warfare_id"),
            .m_attackerPhotoUrl = asString(attack, "attacker_photo_url"),
            .m_time = asDouble(attack, "reg_date"),
            .m_readTime = asDouble(attack, "read_date"),
            .m_pointChange = asInt(attack, "changed_warfarepoint"),
        });
    }
    sieges->sortingMultiBattleLogData();
}

}  // namespace

void GameDataManager::setGameData(const Json::Value& data) {
    log("[GameDataManager::setGameData]");
    const BuffData* ticket = valueAt(m_buffs, BuffData::kMonthlyTicket);
    // The ticket has to be copied before resetAccount, which clears m_buffs and would leave the
    // pointer dangling. The copy is needed later, when readMonthlyTicket finds that the reply's
    // tickets cannot be read.
    const std::optional<BuffData> heldTicket = ticket ? std::optional{*ticket} : std::nullopt;
    resetAccount();
    resetManagers(data);
    readProfile(data);
    readResources(data);
    readProgress(data);
    readInventorySizes(data);
    readBuildings(data);
    readMonthlyTicket(data, heldTicket);
    PackageManager::sharedPackageManager()->setPackagePurchaseInfo(data);
    readBase(data);
    readBoosts(data);
    readGuild(data);
    // A reward that the reply lacks arrives in these steps as null, and each of them decides for
    // itself what null resets and what it keeps.
    readSiegeSeason(member(data, "warfare_reward"));
    readArenaSeason(member(data, "arena_reward"));
    readWorldBossSeason(member(data, "worldboss_reward"));
    readSiegeHistory(data);
    log("[GameDataManager::setGameData] end");
}

// This clears what the read steps add to instead of replacing: buildings, attack alarms and buffs
// would otherwise pile up or outlive their account. Level and stage go back to 1, the lowest that
// a player has.
void GameDataManager::resetAccount() {
    m_stageInfos = {};
    resetBuildInfo();
    removeAllEnemyAttackAlram();
    if (!m_bossAccrueDamage) m_bossAccrueDamage = 0;
    m_level = 1;
    m_maxStage = 1;
    m_buffs.clear();
    // Until the first game data the level-up's target stays at 1; from then on each reply sets it.
    CookieManager::sharedCookieManager()->setToLevel(0);
}

// The level comes before the refresh because the maxima depend on it, and the name comes before
// the account check because that check compares it with the nickname on file.
void GameDataManager::readProfile(const Json::Value& data) {
    setLevel(asInt(data, "level"));
    ResourceManager::getInstance()->RefreshResourceMax();
    setExp(asInt(data, "exp"));
    setName(asString(data, "name"));

    // The check must run before anything in this login saves the client file, as a save makes the
    // file's account the present one. That is why the push option and the progress, which both
    // save, are read after it.
    if (IsDifferentAccount()) {
        log("[GameDataManager::setGameData] IsDifferentAccount true");
        releaseClientData();
        // The guides have just been marked with what the other account had seen.
        GuideDataManager::sharedGuideDataManager()->init();
    }
    // An option that is none of the three says nothing of it, and the one on file stays.
    const Json::Value& option = member(data, "option_push");
    if (ReplySteps::isOfKind(option, ReplySteps::Kind::Number) &&
        asInt(option) >= static_cast<int>(PushOption::DayAndNight) &&
        asInt(option) <= static_cast<int>(PushOption::Off)) {
        // Turning an int into the enum does not check its range, so the test above has to keep
        // other numbers out. Both ends of the range count as valid.
        setOptionPush(PushOption{asInt(option)});
        saveClientData();
    }
    setProfileUrl(asString(data, "photo_url"));
}

void GameDataManager::readProgress(const Json::Value& data) {
    setMaxStage(asInt(data, "stage"));
    // A stage above 1 shows that the prologue has been played, whatever this device's file says: a
    // player at stage 2 on a new device has the flag cleared and saved. At stage 1 the flag stays
    // as it was.
    if (m_maxStage > 1) {
        setPrologue(false);
        saveClientData();
    }
    setWorldMapScrollPos(m_maxStage);
    // Chapter and scroll position follow from the highest stage and not from cur_stage, so the
    // stage has to be set before them.
    setCurChapter(getChapter(m_maxStage));
    setCurStage(asInt(data, "cur_stage"));

    setStageInfoAll(data);
    TempleManager::sharedInstance()->setVecTempleStageInfo(data);
    // This call is given nothing from the reply, so it can go only by what is already stored. It
    // therefore comes after the stages have been set.
    IntegratedRewardDataManager::sharedIntegratedRewardDataManager()->setIntegratedRewardOpenInfo();
}

void GameDataManager::readInventorySizes(const Json::Value& data) {
    setInvenSize(asInt(data, "inven_size"));
    setInvenUnlockCount(asInt(data, "inven_unlock_count"));
    setUnitInvenSize(asInt(data, "inven_unit_size"));
    setUnitInvenUnlockCount(asInt(data, "inven_unit_unlock_count"));
    setManufactureDexterity(asInt(data, "manufacture_dexterity"));
    // Only this value is guarded: a reply without it keeps the expand level held so far, while the
    // other sizes are overwritten on every login.
    if (has(data, "space_upgrade_count")) setExpandLevel(asInt(data, "space_upgrade_count"));
}

// The buildings are appended to the list that resetAccount emptied. They have to be in place
// before readBase, where the control building's level decides how much the storage can hold.
void GameDataManager::readBuildings(const Json::Value& data) {
    for (const Json::Value& building : asArray(data, "build_info")) {
        addBuildInfo({
            .templateId = asInt(building, "template_id"),
            .position = asInt(building, "pos"),
            .buildState = asInt(building, "build_state"),
            .buildStartTime = asInt(building, "build_starttime"),
            .buildTime = asInt(building, "build_time"),
            .uniqueId = asString(building, "unique_id"),
            .type = asInt(building, "type"),
            .classType = asInt(building, "class"),
            .level = asInt(building, "level"),
        });
    }
}

// All tickets are checked before the first one is used, so a list is taken whole or not at all.
// The fallback needs the copy made at the start of setGameData, because the buffs have been
// cleared by now.
void GameDataManager::readMonthlyTicket(const Json::Value& data, const std::optional<BuffData>& held) {
    using ReplySteps::Kind;
    const int buffId = TemplateManager::sharedTemplateManager()->globals().m_packagePurchaseValue;
    // A ticket without its end, or with one below zero, would read as ended while the server still pays it; so would
    // a list that does not come. The ticket held stays, as the shop's own answer keeps it.
    const Json::Value& tickets = member(data, "fixed_monthly_info");
    const auto isTicket = [](const Json::Value& ticket) {
        // An end of zero passes, and only a missing, non-numeric or negative one fails. One such
        // ticket among three is enough to turn the whole list down.
        return ReplySteps::isOfKind(member(ticket, "end_date"), Kind::Number) && asDouble(ticket, "end_date") >= 0;
    };
    // An empty array passes, since a test of all its elements holds when there are none. It means
    // that the player has no ticket: the loop below does nothing and the held one is not brought
    // back.
    if (!tickets.isArray() || !std::all_of(tickets.begin(), tickets.end(), isTicket)) {
        engine::logError("[GameDataManager::readMonthlyTicket] the monthly tickets cannot be read; the one held stays");
        if (!held) return;
        // The ticket is kept in two places, the buffs and the shop, and both were reset earlier in
        // this login, so both are restored. The held copy brings its own id, so buffId is not used
        // here.
        UpdateBuff(BuffData::kMonthlyTicket, *held);
        ShopItemDataManager::sharedShopItemDataManager()->setMonthlyDiamondEndTime(held->endTime);
        return;
    }
    for (const Json::Value& ticket : tickets) {
        const double endTime = asDouble(ticket, "end_date");
        ShopItemDataManager::sharedShopItemDataManager()->setMonthlyDiamondEndTime(endTime);
        UpdateBuff(BuffData::kMonthlyTicket, {buffId, endTime});
    }
}

void GameDataManager::readBase(const Json::Value& data) {
    // The reply gives the moment when the shield ends, while the player keeps the time left: an
    // end of 5000 at server time 2000 is stored as 3000. Without the key the value is left alone,
    // and an end already past gives a negative time.
    if (has(data, "shieldTTL")) setShieldTTL(asDouble(data, "shieldTTL") - getServerCurTime());

    const Json::Value& storage = member(data, "storage");
    const Json::Value& gold = member(storage, "gold");
    const Json::Value& key = member(storage, "key");
    // The full figures are passed along, but setStorageData takes the capacities from the control
    // building, so the amounts are cut to those.
    setStorageData(asInt(gold, "current"), asInt(gold, "full"), asInt(key, "current"), asInt(key, "full"),
                   asDouble(storage, "start_time"), asDouble(storage, "step_time"), asDouble(storage, "remain_time"));

    setEnemyAttackAlram(data);
}

void GameDataManager::readBoosts(const Json::Value& data) {
    for (const auto& [key, buffClass] : kBoosts) {
        const Json::Value& boost = member(member(data, "buff"), key);
        // A boost that the reply leaves out is not running. Skipping it is enough, because
        // resetAccount has cleared the buffs and no older one can remain.
        if (boost.isNull()) continue;
        UpdateBuff(buffClass, {asInt(boost, "template_id"), asDouble(boost, "end_time"), asDouble(boost, "value")});
    }
}
