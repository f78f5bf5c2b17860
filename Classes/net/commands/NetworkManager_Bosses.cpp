// The commands of the three modes whose boss outlives a fight: the chapter boss, the day boss and the world boss.
#include "battle/session/SceneGame.h"
#include "data/marks/BadgeSlot.h"
#include "data/modes/BigBossManager.h"
#include "data/modes/DayBossDataManager.h"
#include "data/modes/WorldBossManager.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Log.h"
#include "foundation/UtilJson.h"
#include "foundation/vocabulary/SceneType.h"
#include "modes/bosses/SceneDayboss.h"
#include "modes/bosses/SceneWorldBossLobby.h"
#include "net/NetworkManager.h"
#include "net/commands/BattleSteps.h"
#include "net/protocol/ReplyTable.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/modes/DayBossTemplate.h"
#include "ui/SceneManager.h"
#include "ui/kit/Prompts.h"

using namespace engine;
using namespace ReplySteps;
using namespace UtilJson;

namespace {

/// Somebody else finished the chapter boss during the fight.
constexpr int kBossAlreadyDead = 22;

BigBossManager& chapterBosses() {
    return *BigBossManager::getInstance();
}

DayBossDataManager& dayBosses() {
    return *DayBossDataManager::getInstance();
}

WorldBossManager& worldBoss() {
    return *WorldBossManager::getInstance();
}

SceneWorldBossLobby* worldBossLobby() {
    return scenes().getCurrentSceneAs<SceneWorldBossLobby>();
}

JoinUserData readFighter(const Json::Value& user) {
    return {
        .m_uuid = asString(user, "user_uuid"),
        .m_name = asString(user, "user_name"),
        .m_accrueDamage = asInt(user, "accrue_damage"),
        .m_playCount = asInt(user, "play_count"),
        .m_level = asInt(user, "level"),
        .m_joinTime = asDouble(user, "reg_date"),
        .m_photoUrl = asString(user, "photo_url"),
        .m_stage = asInt(user, "stage"),
    };
}

BigbossLogData readChapterBoss(const Json::Value& entry) {
    BigbossLogData boss{
        .m_bossUuid = asString(entry, "bigboss_uuid"),
        .m_finderUuid = asString(entry, "user_uuid"),
        .m_finderName = asString(entry, "user_name"),
        .m_level = asInt(entry, "level"),
        .m_bossStageId = asInt(entry, "template_id"),
        .m_curHp = asInt(entry, "cur_hp"),
        .m_maxHp = asInt(entry, "max_hp"),
        .m_endTime = asDouble(entry, "end_time"),
        .m_stage = asInt(entry, "stage"),
    };
    for (const Json::Value& user : asArray(entry, "users")) boss.addJoinUser(readFighter(user));
    boss.setJoinUserDamageSort();
    return boss;
}

/// The day boss that a reply's "change_day_boss" names; null without one, or when today has no such boss.
DayBossData* findChangedBoss(const Json::Value& change) {
    return change.isNull() ? nullptr : dayBosses().getDayBossDataById(asInt(change, "boss_id"));
}

DayBossData* takeDayBossChange(const Json::Value& data) {
    applyAlarms(data);
    applyResources(data);

    const Json::Value& change = member(data, "change_day_boss");
    DayBossData* boss = findChangedBoss(change);
    if (!boss) return nullptr;
    boss->setData(asInt(change, "boss_type"), asInt(change, "boss_id"), asDouble(change, "damage"),
                  asDouble(change, "respawn_time"), player().getServerTime());
    boss->setRespawnCount(asInt(change, "respawn_count"));
    return boss;
}

void takeDayBossRewards(const Json::Value& data) {
    dayBosses().resetRewardData();
    applyAlarms(data);
    dayBosses().setRewardResource(static_cast<int>(ResourceType::Gold), takeStageReward(data));
    if (const Json::Value& prize = member(data, "boss_reward"); !prize.isNull()) {
        addReward(prize);
        dayBosses().setRewardItem(asInt(prize, "template_id"), asInt(prize, "count"));
    }
    applyResources(data, Acquire::Neither);
    addRewards(data, Acquire::Neither);
    reloadInventory(data);
    if (asBool(data, "is_win")) saveNewParty();
}

WorldBossRankingData readRanking(const Json::Value& row) {
    return {
        .m_uuid = asString(row, "uuid"),
        .m_name = asString(row, "name"),
        .m_level = asInt(row, "level"),
        .m_rank = asInt(row, "rank"),
        .m_score = asInt64(row, "score"),
        .m_stage = asInt(row, "stage"),
        .m_photoUrl = asString(row, "photo_url"),
    };
}

void takeWorldBossResult(const Json::Value& data) {
    applyAlarms(data);
    worldBoss().setAddGold(takeStageReward(data));
    takeFeaturedReward(member(data, "boss_reward"));
    worldBoss().setAddScore(asInt(data, "point"));
    worldBoss().setTotalScore(asInt64(data, "score"));
    worldBoss().setOldMyRanking(worldBoss().getMyRanking());
    worldBoss().setMyRanking(asInt(data, "rank"));
    takeGuildPoints(data);
    applyResources(data);
    reloadInventory(data);
}

void responseBigBossLogData(const Json::Value& reply) {
    if (!accept(reply)) return;
    const Json::Value& data = dataOf(reply);
    if (data.isNull()) return log("[NetworkManager::responseBossLogData] Json::Value data is nullptr");
    applyAlarms(data);
    if (!has(data, "list")) return log("[NetworkManager::responseBossLogData] Json::Value list is nullptr");

    chapterBosses().removeAll();
    int open = 0;
    for (const Json::Value& entry : asArray(data, "list")) {
        auto boss = std::make_unique<BigbossLogData>(readChapterBoss(entry));
        if (boss->m_curHp > 0 && boss->m_endTime > asDouble(reply, "curtime")) ++open;
        chapterBosses().add(std::move(boss));
    }
    showBadge(BadgeSlot::ChapterBoss, open);
    chapterBosses().SortBossList();
    refreshScene(RefreshCode::ChapterBossList);
}

void responseBigBossStart(const Json::Value& reply) {
    if (!accept(reply) || !expectData(reply)) return giveUp(reply);
    SelectedBigBossData* boss = chapterBosses().getSelectedBigBossData();
    if (!boss) return;

    const Json::Value& data = dataOf(reply);
    boss->m_startHp = boss->m_curHp = asDouble(data, "cur_hp");
    boss->m_maxHp = asDouble(data, "max_hp");
    applyResources(data);
    network().savePlayKey(data);
    refreshScene(RefreshCode::ChapterBossStart);
}

void responseBigBossResult(const Json::Value& reply) {
    SceneGame* battle = battleScene();
    // A refused fight earned no gold, and its screen shows none of what a fight before it earned.
    chapterBosses().setAddGold(0);
    if (errorOf(reply) == kBossAlreadyDead) {
        if (!battle) return;
        showBox(errorText(kBossAlreadyDead), PopupType::ChapterBossGone);
        return battle->responseBigBossEnd(true, 0);
    }
    if (!acceptData(reply)) {
        // Nothing is known of the fight, so the boss keeps the HP that it had.
        const SelectedBigBossData* boss = chapterBosses().getSelectedBigBossData();
        if (battle) battle->responseBigBossEnd(false, boss ? boss->m_startHp : 0);
        return;
    }
    const Json::Value& data = dataOf(reply);
    applyAlarms(data);
    chapterBosses().setAddGold(takeStageReward(data));
    takeGuildPoints(data);
    applyResources(data);
    reloadInventory(data);
    if (battle) battle->responseBigBossEnd(isWon(data), asInt(data, "cur_hp"));
}

void responseDayBossList(const Json::Value& reply) {
    if (!accept(reply)) return giveUp(reply);
    applyAlarms(dataOf(reply));
    dayBosses().responseDayBossList(reply);
    broadcastRefresh(RefreshCode::DayBossList);
}

void responseDayBossStart(const Json::Value& reply) {
    freeNetwork();
    if (!accept(reply) || !expectData(reply)) return giveUp(reply);

    const DayBossData* boss = takeDayBossChange(dataOf(reply));
    const StageTemplate* stage = boss ? tables().findStageTemplate(boss->getTemplate()->stage_id) : nullptr;
    if (boss && !stage) return;
    network().savePlayKey(dataOf(reply));

    if (SceneGame* battle = battleScene(); battle && boss) battle->responseDayBossStart();
    if (auto* lobby = scenes().getCurrentSceneAs<SceneDayboss>()) {
        lobby->responseDayBossStart(stage, stage ? stage->kind : 0);
    }
}

void responseDayBossRespawn(const Json::Value& reply) {
    freeNetwork();
    if (!accept(reply)) return;
    takeDayBossChange(dataOf(reply));
    if (isShowing(SceneType::Dayboss)) kit::goTo(SceneType::Dayboss);
}

void responseDayBossResult(const Json::Value& reply) {
    SceneGame* battle = battleScene();
    if (!accept(reply)) {
        if (battle) battle->responseDayBossEnd(false, 0, 0, 0);
        return;
    }
    const Json::Value& data = dataOf(reply);
    if (!data.isNull()) takeDayBossRewards(data);

    double damage = 0;
    double respawnTime = 0;
    const Json::Value& change = member(data, "change_day_boss");
    if (DayBossData* changed = findChangedBoss(change)) {
        changed->setRespawnCount(asInt(change, "respawn_count"));
        damage = asDouble(change, "damage");
        respawnTime = asDouble(change, "respawn_time");
    } else if (const DayBossData* known = dayBosses().getSelectedBossData()) {
        damage = known->getTotalDamage();
        respawnTime = known->getRespawnTime();
    }
    if (battle) battle->responseDayBossEnd(asBool(data, "is_win"), damage, respawnTime, asDouble(reply, "curtime"));
}

void responseWorldBossData(const Json::Value& reply) {
    if (!accept(reply) || !expectData(reply)) return giveUp(reply);
    const Json::Value& data = dataOf(reply);
    applyAlarms(data);

    const Json::Value& mine = member(data, "myinfo");
    if (!mine.isNull()) {
        worldBoss().setMyRankingData({readRanking(mine), asInt(mine, "weekly_count"), asInt(mine, "play_count")});
    }
    if (has(data, "list")) worldBoss().removeAllRankingDatas();
    for (const Json::Value& row : asArray(data, "list")) worldBoss().insertRankingData(readRanking(row));
    if (has(data, "worldboss")) {
        worldBoss().setWorldBossData({.m_stageTemplateId = asInt(member(data, "worldboss"), "template_id"),
                                      .m_totalPlayers = asInt(mine, "total_user_count")});
    }
    if (auto* lobby = worldBossLobby()) lobby->refreshLayer();
}

void responseWorldBossStart(const Json::Value& reply) {
    if (!acceptData(reply)) {
        if (auto* lobby = worldBossLobby()) lobby->enableStartMenu();
        return;
    }
    const Json::Value& data = dataOf(reply);
    applyAlarms(data);
    worldBoss().setWorldBossMode(true);
    network().savePlayKey(data);

    const int plays = asInt(data, "play_count");
    if (auto* lobby = worldBossLobby()) lobby->responseStart(plays);
    if (SceneGame* battle = battleScene()) battle->responseWorldBossStart(plays);
}

void responseWorldBossResult(const Json::Value& reply) {
    // A fight fought again in place shows only what the reply says it earned, nothing of the fight before.
    worldBoss().setAddGold(0);
    worldBoss().setAddScore(0);
    worldBoss().setOldMyRanking(worldBoss().getMyRanking());
    takeFeaturedReward(Json::Value::nullSingleton());
    if (accept(reply)) {
        worldBoss().setWorldBossMode(false);
        if (expectData(reply)) takeWorldBossResult(dataOf(reply));
    }
    if (SceneGame* battle = battleScene()) battle->responseWorldBossEnd();
}

void responseWorldBossRewardReceived(const Json::Value& reply) {
    const bool received = accept(reply);
    if (auto* lobby = worldBossLobby()) lobby->responseRewardReceive(received);
}

const ReplyRows kRows{
    {Command::BigBossList, responseBigBossLogData},
    {Command::BigBossStart, responseBigBossStart},
    {Command::BigBossResult, responseBigBossResult},
    {Command::DayBossList, responseDayBossList},
    {Command::DayBossStart, responseDayBossStart},
    {Command::DayBossRespawn, responseDayBossRespawn},
    {Command::DayBossResult, responseDayBossResult},
    {Command::WorldBossList, responseWorldBossData},
    {Command::WorldBossStart, responseWorldBossStart},
    {Command::WorldBossResult, responseWorldBossResult},
    {Command::WorldBossRewardReceived, responseWorldBossRewardReceived},
};

}  // namespace

void NetworkManager::requestBigBossLogData() {
    sendRequest(Command::BigBossList);
}

void NetworkManager::requestBigBossStart(const std::string& bigbossUuid) {
    sendRequest(Command::BigBossStart, {{"bigboss_uuid", bigbossUuid}});
}

void NetworkManager::requestBigBossResult(const std::string& bigbossUuid, int damage, int gold) {
    sendRequest(Command::BigBossResult,
                battleReport({{"bigboss_uuid", bigbossUuid},
                              {"damage", damage},
                              {"gaingold", gold},
                              {"call_numen_template_id", calledNumen("requestBigBossResult")}}));
}

void NetworkManager::requestDayBossList() {
    sendRequest(Command::DayBossList);
}

void NetworkManager::requestDayBossStart(int bossId) {
    sendRequest(Command::DayBossStart, {{"boss_id", bossId}, {"day_number", dayBosses().getDay()}});
}

void NetworkManager::requestDayBossRespawn(int bossId) {
    sendRequest(Command::DayBossRespawn, {{"boss_id", bossId}});
}

void NetworkManager::requestDayBossResult(int bossId, bool win, int damage, int gold) {
    sendRequest(Command::DayBossResult,
                battleReport({{"boss_id", bossId},
                              {"day_number", dayBosses().getDay()},
                              {"is_win", win},
                              {"damage", damage},
                              {"gain_gold", gold},
                              {"call_numen_template_id", calledNumen("requestDayBossResult")}}));
}

void NetworkManager::requestWorldBossData(RankingList list) {
    sendRequest(Command::WorldBossList, {{"list_type", asString(rankingQuery(list), "list_type")}});
}

void NetworkManager::requestWorldBossStart() {
    sendRequest(Command::WorldBossStart);
}

void NetworkManager::requestWorldBossResult(int point, int gold) {
    sendRequest(Command::WorldBossResult,
                battleReport({{"point", point},
                              {"gain_gold", gold},
                              {"call_numen_template_id", calledNumen("requestWorldBossResult")}}));
}

void NetworkManager::requestWorldBossRewardReceived() {
    sendRequest(Command::WorldBossRewardReceived);
}
