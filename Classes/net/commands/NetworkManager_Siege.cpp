// The commands of sieges, which the protocol calls warfare: the defence decks, the attack, the standings and replays.
#include <fmt/format.h>
#include <algorithm>

#include "battle/hud/GameUILayer.h"
#include "battle/session/GameManager.h"
#include "battle/session/MultiGameManager.h"
#include "battle/session/ReplayManager.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerManager.h"
#include "data/decks/DeckManager.h"
#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/siege/MultiBattleInfoDataManager.h"
#include "data/siege/PlayData.h"
#include "engine/core/Log.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilJson.h"
#include "foundation/vocabulary/SceneType.h"
#include "modes/siege/PopupMultiBattleInfoWindow.h"
#include "modes/siege/SceneMultiCommandCenter.h"
#include "modes/siege/SceneMultiFindUser.h"
#include "net/NetworkManager.h"
#include "net/commands/BattleSteps.h"
#include "net/commands/ReplayRecord.h"
#include "net/protocol/ReplyTable.h"
#include "social/OtherUserCommunityManager.h"
#include "templates/GlobalTemplate.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"
#include "ui/kit/Prompts.h"

using namespace engine;
using namespace ReplySteps;
using namespace UtilJson;

namespace {

constexpr TextId kReplayUnavailable{720009001};

/// The one explanation for any refusal of the player's standing.
constexpr int kStandingUnavailable = 134;

/// What a siege cannot be fought without: whom it is against, the towers' decks that defend the base and the heroes
/// in them, the guild buffs they fight with, and the name, level, standing and guild emblem that the base shows of the
/// defender. Empty when the defender has them all. The server sends every one of them: a defender without a guild has
/// an empty guild name, an emblem of zeros and no buffs, which may come as an empty list.
std::string_view lackingDefender(const Json::Value& data) {
    if (const std::string_view missing = lacking(data, {{"uuid", Kind::Text},
                                                        {"defense_unit_data", Kind::Array},
                                                        {"units", Kind::Array},
                                                        {"level", Kind::Number},
                                                        {"score", Kind::Number},
                                                        {"rank", Kind::Number},
                                                        {"total_user", Kind::Number},
                                                        {"warfare_id", Kind::Number},
                                                        {"guild_level", Kind::Number},
                                                        {"guild_icon_b", Kind::Number},
                                                        {"guild_icon_f", Kind::Number}});
        !missing.empty()) {
        return missing;
    }
    if (!member(data, "uuid").isString()) return "uuid";
    if (!member(data, "name").isString()) return "name";
    if (!member(data, "guild_name").isString()) return "guild_name";
    const Json::Value& buffs = member(data, "guild_buff");
    if (!buffs.isObject() && !(buffs.isArray() && buffs.empty())) return "guild_buff";
    return belowZero(data, {"level", "score", "rank", "total_user", "guild_level", "guild_icon_b", "guild_icon_f"});
}

MultiGameManager& siege() {
    return *MultiGameManager::sharedInstance();
}

MultiBattleInfoDataManager& standings() {
    return *MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager();
}

/// Whether the reply holds the count, place, time or tier; one of another type or below zero is read as missing, and
/// the held value stays.
bool holdsCount(const Json::Value& data, std::string_view key) {
    return isOfKind(member(data, key), Kind::Number) && belowZero(data, {key}).empty();
}

void takePlaysAndStanding(const Json::Value& data) {
    ResourceManager* resources = ResourceManager::getInstance();
    if (holdsCount(data, "play_count")) {
        const int plays = asInt(data, "play_count");
        resources->setMultiPlayCount(plays);
        marks().UpdateBadgeInfo(BadgeSlot::SiegePlays, globals().m_warfarePlayCount - plays);
        marks().UpdateBadgeInfo(BadgeSlot::SiegeMapPlays, globals().m_warfarePlayCount - plays);
    }
    if (holdsCount(data, "reset_time")) resources->setMultiPlayCountResetTime(asDouble(data, "reset_time"));
    if (holdsCount(data, "warfare_id")) {
        siege().setFlagMyWarfareID(asInt(data, "warfare_id"));
        standings().setMyWarfareTemplate(asInt(data, "warfare_id"));
    }
    if (holdsCount(data, "rank")) siege().setFlagMyRanking(asInt(data, "rank"));
    if (holdsCount(data, "badge_count")) marks().UpdateBadgeInfo(BadgeSlot::Siege, asInt(data, "badge_count"));
}

/// What the lobby's standing and the record are drawn from; empty when the reply holds it all. The server sends every
/// one of them.
std::string_view lackingStanding(const Json::Value& data) {
    return lacking(data, {{"warfare_id", Kind::Number},
                          {"warfarepoint", Kind::Number},
                          {"rank", Kind::Number},
                          {"total", Kind::Number},
                          {"attack_count", Kind::Number},
                          {"attack_win_count", Kind::Number},
                          {"defense_count", Kind::Number},
                          {"defense_win_count", Kind::Number},
                          {"reset_time", Kind::Number},
                          {"log_list", Kind::Array}});
}

void takeDefender(const Json::Value& data) {
    applyAlarms(data);
    applyResources(data);
    siege().setStandby(true);
    siege().setEnemyInfo(data);
}

void takeSiegeResult(const Json::Value& data) {
    // A win that grants no honour has no entry for it, and must not show the last siege's.
    siege().setAddHonorPoint(0);
    for (const Json::Value& resource : asArray(data, "resources")) {
        RewardDataOut gain;
        player().ProcessAcquire(resource, true, false, &gain);
        if (ResourceType{gain.resourceClass} == ResourceType::HonorPoint) siege().setAddHonorPoint(gain.value);
    }
    // Each may be left out.
    if (holdsCount(data, "play_count")) ResourceManager::getInstance()->setMultiPlayCount(asInt(data, "play_count"));
    if (holdsCount(data, "score")) standings().setMyScore(asInt(data, "score"));
    if (holdsCount(data, "rank")) standings().setMyRanking(asInt(data, "rank"));
    if (holdsCount(data, "enemy_warfare_id")) siege().setEnemyWarfareID(asInt(data, "enemy_warfare_id"));
    if (holdsCount(data, "warfare_id")) {
        standings().tierGradeEffectState(asInt(data, "warfare_id"));
        standings().setWarfareTemplateIDForMultiResult(asInt(data, "warfare_id"));
    }
    applyAlarms(data);
}

void manTheDefenceTowers() {
    TowerManager* towers = TowerManager::sharedTowerManager();
    if (auto* cannon = towers->getMultiCannon()) cannon->refreshUnitDeckData();
    if (auto* arrow = towers->getMultiArrow()) arrow->refreshUnitDeckData();
}

void responseWarfareSetDefenseUnits(const Json::Value& reply) {
    if (!accept(reply)) {
        // The editor has closed on decks that the server did not store: the towers stand as it still holds them.
        if (decks().RestoreDefenceDecks()) manTheDefenceTowers();
        return giveUp(reply);
    }
    decks().ForgetKeptDefenceDecks();
    manTheDefenceTowers();
    refreshPopups(RefreshCode::SiegeDeckChanged);
}

void responseWarfareGetDecksInfo(const Json::Value& reply) {
    // Without the towers' decks the base would show those of an earlier reply as the ones the server holds.
    const Json::Value* data = takeData(reply, {{"defense_unit_data", Kind::Array}});
    if (!data) return community().setGoVisitState(false);
    // The server's base has its towers always, each with its id: none at all, or one it cannot name, is no base that
    // it holds, and the base would be built from the rest.
    const Json::Value& towers = member(*data, "defense_unit_data");
    const auto named = [](const Json::Value& entry) { return isOfKind(member(entry, "tower_id"), Kind::Number); };
    if (towers.empty() || !std::ranges::all_of(towers, named)) {
        community().setGoVisitState(false);
        return refuseUnreadable(reply, "its towers");
    }

    takeDefenceDecks(*data, DefenceRefill::Afresh);
    takePlaysAndStanding(*data);
    if (community().getGoVisitState()) {
        community().responseMultiLoadDeck();
    } else {
        refreshScene(RefreshCode::SiegeDecksInfo);
    }
}

void responseWarfareMatch(const Json::Value& reply) {
    logNetworkCall();
    game().resetReserveSiegeUser();
    if (const int code = errorOf(reply); code != 0) {
        showBox(errorText(code), PopupType::SiegeMatchFailed);
        return giveUp(reply);
    }
    auto* search = scenes().getCurrentSceneAs<SceneMultiFindUser>();
    const Json::Value& data = dataOf(reply);
    if (!lackingDefender(data).empty()) {
        // Away from the search, no box of its own leads anywhere.
        if (!search) return refuseUnreadable(reply, "a defender");
        // Told as a refusal with a code is: the search screen has no control of its own to leave by, and the box's OK
        // leads back to the base. A box put up before leaving would go with the search screen, unread.
        logError("[responseWarfareMatch] reply {} lacks a defender", asInt(reply, "cmd"));
        siege().setStandby(false);
        showBox(errorMessage(reply), PopupType::SiegeMatchFailed);
        return giveUp(reply);
    }
    if (!search) return;
    takeDefender(data);
    search->endMatch();
}

void responseWarfareRevenge(const Json::Value& reply) {
    const Json::Value* data = takeData(reply);
    if (!data) return;
    if (const std::string_view missing = lackingDefender(*data); !missing.empty()) {
        return refuseUnreadable(reply, fmt::format("\"{}\"", missing));
    }
    siege().setRevenge(true);
    takeDefender(*data);
    kit::goTo(SceneType::MultiCommandCenter);
}

void responseWarfareStart(const Json::Value& reply) {
    // A siege without its key could never have its result taken.
    const Json::Value* data = takeData(reply, {{"play_key", Kind::Text}});
    if (!data) return;
    if (holdsCount(*data, "score")) siege().setCurScore(asInt(*data, "score"));
    if (holdsCount(*data, "rank")) siege().setCurRanking(asInt(*data, "rank"));
    applyAlarms(*data);
    applyResources(*data);
    network().savePlayKey(*data);
    if (auto* base = scenes().getCurrentSceneAs<SceneMultiCommandCenter>()) base->startMulti();
}

void responseWarfareResult(const Json::Value& reply) {
    logNetworkCall();
    if (errorOf(reply) != 0) return failResult(reply);
    // Without its data nothing is known of what the siege earned: it ends as a refused one does.
    if (!dataOf(reply).isObject()) {
        logError("[responseWarfareResult] reply {} lacks its data", asInt(reply, "cmd"));
        freeNetwork();
        return failResult(reply);
    }
    takeSiegeResult(dataOf(reply));
    if (GameUILayer* hud = UtilGame::getGameUILayer()) hud->createMultiResult();
}

void responseWarfareGetMyInfo(const Json::Value& reply) {
    logNetworkCall();
    if (errorOf(reply) != 0) {
        refreshScene(RefreshCode::SiegeInfoFailed);
        showBox(errorText(kStandingUnavailable), PopupType::SiegeInfoError);
        return;
    }
    // The lobby and the record show the standing and the log as the server holds them: a reply short of one of them
    // is a refusal, never a standing of 0 or an empty log that the server did not say.
    if (!hasData(reply)) {
        refreshScene(RefreshCode::SiegeInfoFailed);
        return refuseUnreadable(reply, "its data");
    }
    if (const std::string_view missing = lackingStanding(dataOf(reply)); !missing.empty()) {
        refreshScene(RefreshCode::SiegeInfoFailed);
        return refuseUnreadable(reply, fmt::format("\"{}\"", missing));
    }
    if (const std::string_view negative =
            belowZero(dataOf(reply), {"warfare_id", "warfarepoint", "rank", "total", "attack_count", "attack_win_count",
                                      "defense_count", "defense_win_count"});
        !negative.empty()) {
        refreshScene(RefreshCode::SiegeInfoFailed);
        return refuseUnreadable(reply, fmt::format("\"{}\" at zero or above", negative));
    }
    standings().responseMultiBattleInfo(dataOf(reply));
    refreshScene(RefreshCode::SiegeInfo);
}

void responseWarfareGetRankInfo(const Json::Value& reply) {
    // Both lists come whichever was asked for; without one the popup would show an empty ranking that the server did
    // not say. The player's own place may be left out, and the one held stays; one of another kind is refused, never
    // read as a standing of 0.
    const Json::Value* data = takeData(reply, {{"list", Kind::Array}, {"friends_info", Kind::Array}});
    if (!data) return;
    // A row without the player's id or name would be listed as nobody's, and a place or a score below zero is none
    // that a player can hold; an empty place is no row.
    for (const char* list : {"list", "friends_info"}) {
        for (const Json::Value& row : asArray(*data, list)) {
            if (row.isNull()) continue;
            if (refuseLacking(reply, row, {{"uuid", Kind::Text}, {"name", Kind::Text}}, "a ranked player's")) return;
            if (const std::string_view negative = belowZero(row, {"score", "rank", "level", "stage"});
                !negative.empty()) {
                return refuseUnreadable(reply, fmt::format("a ranked player's \"{}\" at zero or above", negative));
            }
        }
    }
    if (const Json::Value& mine = member(*data, "myinfo"); !mine.isNull()) {
        if (!mine.isObject()) return refuseUnreadable(reply, "\"myinfo\"");
        if (refuseLacking(reply, mine, {{"score", Kind::Number}, {"rank", Kind::Number}}, "the player's own")) return;
        if (const std::string_view negative = belowZero(mine, {"score", "rank"}); !negative.empty()) {
            return refuseUnreadable(reply, fmt::format("\"{}\" at zero or above", negative));
        }
    }
    standings().responseMultiBattleRanking(*data);
    refreshPopups(RefreshCode::SiegeInfo);
}

void responseWarfareResetHistoryBadge(const Json::Value& reply) {
    if (!accept(reply)) giveUp(reply);
}

void responseReplayData(const Json::Value& reply) {
    const Json::Value& data = dataOf(reply);
    const bool accepted = accept(reply);
    if (accepted) applyAlarms(data);
    // Without its record a replay would be a siege of nobody against nothing: the player is told instead.
    if (!accepted || !member(data, "replay").isObject()) {
        if (accepted) kit::showMessage(kReplayUnavailable);
        if (auto* info = popups().findPopupAs<PopupMultiBattleInfoWindow>(PopupType::SiegeInfo)) {
            info->replayMenuEnable(true);
        }
        return giveUp(reply);
    }
    // The replay's end shows the siege won or lost as the server kept it; without that it would show every siege lost.
    if (!isOfKind(member(data, "is_win"), Kind::Flag)) {
        if (auto* info = popups().findPopupAs<PopupMultiBattleInfoWindow>(PopupType::SiegeInfo)) {
            info->replayMenuEnable(true);
        }
        return refuseUnreadable(reply, "\"is_win\"");
    }
    PlayData battle = ReplayRecord::read(member(data, "replay"));
    battle.m_clientVersion = asString(data, "client_version");
    battle.m_result.m_win = asBool(data, "is_win");
    ReplayManager::sharedInstance()->setPlayData(battle);

    const int siegeStageId = globals().m_multiRewardValue;
    if (const StageTemplate* stage = tables().findStageTemplate(siegeStageId)) game().startMultiReplayGame(stage);
}

const ReplyRows kRows{
    {Command::WarfareSetDefenseUnits, responseWarfareSetDefenseUnits},
    {Command::WarfareGetDecksInfo, responseWarfareGetDecksInfo},
    {Command::WarfareMatch, responseWarfareMatch},
    {Command::CheatSiegeUser, responseWarfareMatch},
    {Command::WarfareRevenge, responseWarfareRevenge},
    {Command::WarfareStart, responseWarfareStart},
    {Command::WarfareResult, responseWarfareResult},
    {Command::WarfareGetMyInfo, responseWarfareGetMyInfo},
    {Command::WarfareGetRankInfo, responseWarfareGetRankInfo},
    {Command::WarfareResetHistoryBadge, responseWarfareResetHistoryBadge},
    {Command::WarfareReplayData, responseReplayData},
};

}  // namespace

void NetworkManager::requestWarfareSetDefenseUnits() {
    Json::Value towers(Json::arrayValue);
    for (int number = int(DeckType::DefenceArrowTower); number <= int(DeckType::Party3); ++number) {
        const DeckType deck{number};
        if (decks().GetTowerId(deck) == 0) continue;
        towers.append(jsonObject({{"tower_id", decks().GetTowerId(deck)},
                                  {"level", decks().GetTowerLevel(deck)},
                                  {"units", unitsOf(deck)}}));
    }
    sendRequest(Command::WarfareSetDefenseUnits, {{"defense_data", towers}});
}

void NetworkManager::requestWarfareGetDecksInfo() {
    sendRequest(Command::WarfareGetDecksInfo);
}

void NetworkManager::requestWarfareMatch(bool rematch) {
    log("[NetworkManager::requestWarfareMatch] rematch : {}", rematch);
    sendRequest(Command::WarfareMatch);
}

void NetworkManager::requestWarfareRevenge(int idx) {
    log("[NetworkManager::requestWarfareRevenge] idx : {}", idx);
    sendRequest(Command::WarfareRevenge, {{"idx", idx}});
}

void NetworkManager::requestWarfareStart() {
    sendRequest(Command::WarfareStart, {{"client_version", game().getDeviceClientVersion()},
                                        {"deck_number", static_cast<int>(decks().GetUsingDeckIndex())},
                                        {"is_revenge", siege().isRevenge()},
                                        {"enemy_uuid", siege().getEnemyUUID()}});
}

void NetworkManager::requestWarfareResult(bool win, const std::string& enemyUuid) {
    const Json::Value replay =
        ReplayRecord::write(ReplayManager::sharedInstance()->getPlayData(), siege().getEnemyInfo());
    sendRequest(Command::WarfareResult, battleReport({{"client_version", game().getDeviceClientVersion()},
                                                      {"is_win", win},
                                                      {"enemy_uuid", enemyUuid},
                                                      {"replay", replay}}));
}

void NetworkManager::requestWarfareGetMyInfo() {
    sendRequest(Command::WarfareGetMyInfo);
}

void NetworkManager::requestWarfareGetRankInfo(RankingList list) {
    sendRequest(Command::WarfareGetRankInfo, rankingQuery(list));
}

void NetworkManager::requestWarfareResetHistoryBadge() {
    sendRequest(Command::WarfareResetHistoryBadge);
}

void NetworkManager::requestReplayData(const std::string& replayKey) {
    sendRequest(Command::WarfareReplayData, {{"replay_key", replayKey}});
}
