// The commands of the three modes whose boss outlives a fight: the chapter boss, the day boss and the world boss.
#include <fmt/format.h>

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
constexpr int kDaysOfTheWeek = 7;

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
    // A score or rank that is missing, or of another kind, leaves the one known before rather than a 0.
    if (isOfKind(member(data, "score"), Kind::Number)) worldBoss().setTotalScore(asInt64(data, "score"));
    worldBoss().setOldMyRanking(worldBoss().getMyRanking());
    if (isOfKind(member(data, "rank"), Kind::Number)) worldBoss().setMyRanking(asInt(data, "rank"));
    takeGuildPoints(data);
    applyResources(data);
    reloadInventory(data);
}

void responseBigBossLogData(const Json::Value& reply) {
    // Without its list the scene would show the bosses of an earlier visit as though they were today's.
    const Json::Value* data = takeData(reply, {{"list", Kind::Array}});
    if (!data) return;
    applyAlarms(*data);

    chapterBosses().removeAll();
    int open = 0;
    for (const Json::Value& entry : asArray(*data, "list")) {
        auto boss = std::make_unique<BigbossLogData>(readChapterBoss(entry));
        if (boss->m_curHp > 0 && boss->m_endTime > asDouble(reply, "curtime")) ++open;
        chapterBosses().add(std::move(boss));
    }
    showBadge(BadgeSlot::ChapterBoss, open);
    chapterBosses().SortBossList();
    refreshScene(RefreshCode::ChapterBossList);
}

void responseBigBossStart(const Json::Value& reply) {
    // The fight begins from the boss's health as the server has it now; a boss of 0 HP would fall at the first blow.
    const Json::Value* data = takeData(reply, {{"cur_hp", Kind::Number}, {"max_hp", Kind::Number}});
    if (!data) return;
    SelectedBigBossData* boss = chapterBosses().getSelectedBigBossData();
    if (!boss) return giveUp(reply);

    boss->m_startHp = boss->m_curHp = asDouble(*data, "cur_hp");
    boss->m_maxHp = asDouble(*data, "max_hp");
    applyResources(*data);
    network().savePlayKey(*data);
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
    const SelectedBigBossData* boss = chapterBosses().getSelectedBigBossData();
    // Nothing known of the fight leaves the boss the HP that it had, never 0 HP that would take it for beaten.
    const double knownHp = boss ? boss->m_startHp : 0;
    // The gold picked up comes among "resources", which every result carries; without them the purse would show less
    // than the server holds.
    const Json::Value* data = takeData(reply, {{"resources", Kind::Array}});
    // A result that says neither a win nor a loss is no result: read as a loss it would show a boss felled as standing.
    if (data && !isOutcome(member(*data, "status"))) {
        refuseUnreadable(reply, "\"status\" as a win or a loss");
        data = nullptr;
    }
    // A stage without a reward leaves its reward out; one of another kind would show the gold earned as none.
    if (data && refuseUnreadableSpoils(reply, *data)) data = nullptr;
    // The summon items of a numen called in the fight come back in the whole inventory, never an empty one.
    if (data && refuseEmptyInventory(reply, *data)) data = nullptr;
    if (!data) {
        if (battle) battle->responseBigBossEnd(false, knownHp);
        return;
    }
    applyAlarms(*data);
    chapterBosses().setAddGold(takeStageReward(*data));
    takeGuildPoints(*data);
    applyResources(*data);
    reloadInventory(*data);
    // An HP that the reply cannot tell, or below zero, is none the boss can have: a boss felled has none left, one that
    // stands keeps the HP it had.
    const bool won = isWon(*data);
    const bool hpKnown = isOfKind(member(*data, "cur_hp"), Kind::Number) && belowZero(*data, {"cur_hp"}).empty();
    if (battle) battle->responseBigBossEnd(won, hpKnown ? asInt(*data, "cur_hp") : won ? 0 : knownHp);
}

void responseDayBossList(const Json::Value& reply) {
    // The day names the bosses; without it, or its list, the scene would open on a day of nobody.
    const Json::Value* data = takeData(
        reply, {{"current_week", Kind::Number}, {"next_day_time", Kind::Number}, {"day_boss_list", Kind::Array}});
    if (!data) return;
    // A day outside the week names no bosses: the scene would be rebuilt on a day of nobody. A day of 0 is the one that
    // the day's list corrects to the first.
    if (const int day = asInt(*data, "current_week"); day < 0 || day > kDaysOfTheWeek) {
        return refuseUnreadable(reply, "\"current_week\" within the week");
    }
    applyAlarms(*data);
    dayBosses().responseDayBossList(reply);
    broadcastRefresh(RefreshCode::DayBossList);
}

void responseDayBossStart(const Json::Value& reply) {
    freeNetwork();
    // Without the boss that it is against the fight could not begin, though the server took its battle points.
    const Json::Value* data = takeData(reply, {{"change_day_boss", Kind::Object}});
    if (!data) return;

    const DayBossData* boss = takeDayBossChange(*data);
    if (!boss) return refuseUnreadable(reply, "a boss of the day");
    const DayBossTemplate* row = boss->getTemplate();
    const StageTemplate* stage = row ? tables().findStageTemplate(row->stage_id) : nullptr;
    if (!stage) return refuseUnreadable(reply, "the stage of its boss");
    network().savePlayKey(*data);

    if (SceneGame* battle = battleScene()) battle->responseDayBossStart();
    if (auto* lobby = scenes().getCurrentSceneAs<SceneDayboss>()) lobby->responseDayBossStart(stage, stage->kind);
}

void responseDayBossRespawn(const Json::Value& reply) {
    freeNetwork();
    // The boss that stands again is the whole of the answer: without it the screen would show it resting still.
    const Json::Value* data = takeData(reply, {{"change_day_boss", Kind::Object}});
    if (!data) return;
    takeDayBossChange(*data);
    if (isShowing(SceneType::Dayboss)) kit::goTo(SceneType::Dayboss);
}

void responseDayBossResult(const Json::Value& reply) {
    SceneGame* battle = battleScene();
    const Json::Value* data = takeData(reply, {{"is_win", Kind::Flag}});
    if (data && refuseUnreadableSpoils(reply, *data)) data = nullptr;
    if (data && refuseEmptyInventory(reply, *data)) data = nullptr;
    if (!data) {
        if (battle) battle->responseDayBossEnd(false, 0, 0, 0);
        return;
    }
    takeDayBossRewards(*data);

    double damage = 0;
    double respawnTime = 0;
    const Json::Value& change = member(*data, "change_day_boss");
    if (DayBossData* changed = change.isObject() ? findChangedBoss(change) : nullptr) {
        changed->setRespawnCount(asInt(change, "respawn_count"));
        damage = asDouble(change, "damage");
        respawnTime = asDouble(change, "respawn_time");
    } else if (const DayBossData* known = dayBosses().getSelectedBossData()) {
        damage = known->getTotalDamage();
        respawnTime = known->getRespawnTime();
    }
    if (battle) battle->responseDayBossEnd(asBool(*data, "is_win"), damage, respawnTime, asDouble(reply, "curtime"));
}

void responseWorldBossData(const Json::Value& reply) {
    const Json::Value* data = takeData(reply);
    if (!data) return;
    applyAlarms(*data);

    // A ranked player without his id or name would be listed as nobody's, and a place, score, level or stage below
    // zero is none a player holds: such a list is refused whole, and the lobby keeps the ranking it showed.
    for (const Json::Value& row : asArray(*data, "list")) {
        if (refuseLacking(reply, row, {{"uuid", Kind::Text}, {"name", Kind::Text}}, "a ranked player's")) return;
        if (const std::string_view negative = belowZero(row, {"score", "rank", "level", "stage"}); !negative.empty()) {
            return refuseUnreadable(reply, fmt::format("a ranked player's \"{}\" at zero or above", negative));
        }
    }
    // Each part stands for itself; one of another kind is read as missing, and keeps what the lobby showed.
    const Json::Value& mine = member(*data, "myinfo");
    if (mine.isObject()) {
        worldBoss().setMyRankingData({readRanking(mine), asInt(mine, "weekly_count"), asInt(mine, "play_count")});
    }
    if (const Json::Value& list = member(*data, "list"); list.isArray()) {
        worldBoss().removeAllRankingDatas();
        for (const Json::Value& row : list) worldBoss().insertRankingData(readRanking(row));
    }
    if (const Json::Value& boss = member(*data, "worldboss"); boss.isObject()) {
        worldBoss().setWorldBossData(
            {.m_stageTemplateId = asInt(boss, "template_id"), .m_totalPlayers = asInt(mine, "total_user_count")});
    }
    if (auto* lobby = worldBossLobby()) lobby->refreshLayer();
}

void responseWorldBossStart(const Json::Value& reply) {
    // The plays of the day decide whether the fight may be fought again in place.
    // A refusal gives the lobby its start button back through the lobby's own undo.
    const Json::Value* data = takeData(reply, {{"play_count", Kind::Number}});
    if (!data) return;
    SceneWorldBossLobby* lobby = worldBossLobby();
    // A boss whose stage is unknown cannot be fought: the player is told, rather than left before a dead button.
    if (lobby && !SceneWorldBossLobby::bossStage()) return refuseUnreadable(reply, "the stage of its boss");
    applyAlarms(*data);
    worldBoss().setWorldBossMode(true);
    network().savePlayKey(*data);

    const int plays = asInt(*data, "play_count");
    if (lobby) lobby->responseStart(plays);
    if (SceneGame* battle = battleScene()) battle->responseWorldBossStart(plays);
}

void responseWorldBossResult(const Json::Value& reply) {
    // A fight fought again in place shows only what the reply says it earned, nothing of the fight before.
    worldBoss().setAddGold(0);
    worldBoss().setAddScore(0);
    worldBoss().setOldMyRanking(worldBoss().getMyRanking());
    takeFeaturedReward(Json::Value::nullSingleton());
    const Json::Value* data = takeData(reply);
    if (data && refuseUnreadableSpoils(reply, *data)) data = nullptr;
    if (data && refuseEmptyInventory(reply, *data)) data = nullptr;
    // The server took the fight even when its reply cannot tell what it earned.
    if (data || errorOf(reply) == 0) worldBoss().setWorldBossMode(false);
    if (data) takeWorldBossResult(*data);
    if (SceneGame* battle = battleScene()) battle->responseWorldBossEnd();
}

void responseWorldBossRewardReceived(const Json::Value& reply) {
    const bool received = accept(reply);
    if (auto* lobby = worldBossLobby()) lobby->responseRewardReceive(received);
    if (!received) giveUp(reply);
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
