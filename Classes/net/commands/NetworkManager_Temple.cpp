// The temple's commands: playing a floor, buying more plays of it, and sweeping it.
#include <source_location>

#include "battle/hud/GameUILayer.h"
#include "battle/session/GameManager.h"
#include "data/modes/TempleManager.h"
#include "data/stage/ResultData.h"
#include "engine/core/Log.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilJson.h"
#include "modes/temple/SceneTempleLobbyNew.h"
#include "net/NetworkManager.h"
#include "net/commands/BattleSteps.h"
#include "net/protocol/ReplyTable.h"
#include "templates/CharacterTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/TemplateType.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"
#include "ui/kit/Prompts.h"

using namespace engine;
using namespace ReplySteps;
using namespace UtilJson;

namespace {

constexpr TextId kBuyHearts{334};

/// Both mean that the player cannot pay for the floor.
constexpr int kNotEnoughResource = 4;
constexpr int kNotEnoughHearts = 8;

TempleManager& temple() {
    return *TempleManager::sharedInstance();
}

/// The sweep popup stands in for the lobby while it is open.
void refreshSweepOrLobby(RefreshCode code) {
    if (popups().isOpenPopup(PopupType::SweepResultReward)) {
        refreshPopups(code);
    } else {
        refreshScene(code);
    }
}

void noteNumen(const Json::Value& reward, ResultData& result) {
    const int id = asInt(reward, "template_id");
    if (templateTypeOf(id) != TemplateType::Character) return;
    result.firstReward.kind = RewardKind::Unit;
    const CharacterTemplate* unit = tables().findCharacterTemplate(id);
    if (unit && unit->isBossType()) result.rewardNumenId = id;
}

void takeFloorResult(const Json::Value& data, ResultData& result) {
    applyAlarms(data);
    result.win = game().isWin();
    const bool firstClear = result.win && temple().getMyFloorOnStage() == temple().getCurFloor();
    result.stars = firstClear ? 1 : 0;
    if (firstClear) temple().setTempleClearInfoOnStage(1);

    takePartyExperience(data, result);
    recordPlusRewards(data, result);
    result.stageRewardAmount = takeStageReward(data);
    addReward(member(data, "first_reward"));
    noteNumen(member(data, "first_reward"), result);
    applyResources(data);
    for (const Json::Value& reward : asArray(data, "rewards")) {
        takeFirstReward(reward, result);
        noteNumen(reward, result);
    }
    saveNewParty();
}

/// Every reply that changes a floor's plays brings its counts; without them the lobby would show the day's plays as
/// they were before.
constexpr Need kFloorCounts{"sanctuary_info", Kind::Object};

/// Whether every floor that the reply names tells its stars and counts as numbers not below zero. One that does not
/// would be read as never cleared, or as played no time today.
bool tellsEveryFloor(const Json::Value& data) {
    for (const auto& [templeClass, floors] : numberedMembers(member(data, "sanctuary_info"))) {
        if (!floors->isObject()) return false;
        for (const auto& [floor, info] : numberedMembers(*floors)) {
            if (info->isNull()) continue;
            for (const char* count : {"star", "play_count", "recharge_count"}) {
                const Json::Value& value = member(*info, count);
                if (!isOfKind(value, Kind::Number) || asInt(value) < 0) return false;
            }
        }
    }
    return true;
}

/// The data of a reply that brings the floors' counts, each floor told in full; otherwise null, and the reply refused.
const Json::Value* takeFloors(const Json::Value& reply, std::initializer_list<Need> needs,
                              std::source_location handler = std::source_location::current()) {
    const Json::Value* data = takeData(reply, needs, handler);
    if (data && !tellsEveryFloor(*data)) {
        refuseUnreadable(reply, "the stars and plays of every floor", handler);
        return nullptr;
    }
    return data;
}

void responseTempleStart(const Json::Value& reply) {
    if (errorOf(reply) == kNotEnoughHearts || errorOf(reply) == kNotEnoughResource) {
        kit::ask(PopupType::NotEnoughHearts, kBuyHearts);
        return giveUp(reply);
    }
    // Without its play key the floor's result could never be reported.
    const Json::Value* data = takeFloors(reply, {kFloorCounts, {"play_key", Kind::Text}});
    if (!data) return;

    applyAlarms(*data);
    applyResources(*data);
    temple().setFloorPlayInfo(*data);
    refreshScene(RefreshCode::TempleStart);
    network().savePlayKey(*data);
    if (auto* lobby = scenes().getCurrentSceneAs<SceneTempleLobbyNew>()) lobby->startGame();
    if (GameUILayer* hud = UtilGame::getGameUILayer()) hud->restartGame();
}

void responseTempleResult(const Json::Value& reply) {
    logNetworkCall();
    GameUILayer* hud = UtilGame::getGameUILayer();
    if (!hud) {
        network().isResponseResult(reply);
        return giveUp(reply);
    }
    const Json::Value* data = takeResult(reply);
    if (!data) return;
    takeFloorResult(*data, hud->getResultData());
    hud->createTempleResult();
}

void responseTempleRecharge(const Json::Value& reply) {
    const Json::Value* data = takeFloors(reply, {kFloorCounts});
    if (!data) return;
    applyResources(*data);
    temple().setFloorPlayInfo(*data);
    refreshSweepOrLobby(RefreshCode::TempleRecharged);
}

void responseTempleSweep(const Json::Value& reply) {
    // The rows of prizes come beside the heroes' experience; without either the roulette would spin empty boxes.
    const Json::Value* data =
        takeFloors(reply, {kFloorCounts, {"units", Kind::Array}, {"sweep_plus_rewards", Kind::Array}});
    if (!data) return;
    if (std::ssize(asArray(*data, "sweep_plus_rewards")) < temple().getSweepCount()) {
        return refuseUnreadable(reply, "a row of prizes for every round swept");
    }
    // The gold and the piece that the roulette shows, and the tickets paid, may each be left out; of another kind
    // they would show the sweep as earning nothing, or take only a part of what it brought.
    if (refuseUnreadableSpoils(reply, *data)) return;
    if (has(*data, "rewards") && !member(*data, "rewards").isArray()) {
        return refuseUnreadable(reply, "\"rewards\"");
    }
    applyAlarms(*data);
    temple().setSweepResult(*data);
    temple().setFloorPlayInfo(*data);
    refreshSweepOrLobby(RefreshCode::TempleSwept);
}

void responseTempleSweepPlusReward(const Json::Value& reply) {
    const Json::Value* data = takeData(reply, {{"rewards", Kind::Array}});
    if (!data) return;
    applyResources(*data);
    addRewards(*data);
    refreshPopups(RefreshCode::TempleSweepPlusReward);
}

void responseTempleInfo(const Json::Value& reply) {
    // The floors' stars are replaced: without them every floor would read as never cleared.
    const Json::Value* data = takeFloors(reply, {kFloorCounts});
    if (!data) return;
    temple().setVecTempleStageInfo(*data);
    refreshScene(RefreshCode::TempleInfo);
}

const ReplyRows kRows{
    {Command::TempleStart, responseTempleStart},
    {Command::TempleResult, responseTempleResult},
    {Command::TempleRecharge, responseTempleRecharge},
    {Command::TempleSweep, responseTempleSweep},
    {Command::TempleSweepPlusReward, responseTempleSweepPlusReward},
    {Command::TempleInfo, responseTempleInfo},
};

}  // namespace

void NetworkManager::requestTempleStart(int templeClass, int floor) {
    log("[NetworkManager::requestTempleStartNew] : floor : {}, {}", templeClass, floor);
    sendRequest(Command::TempleStart, {{"class", templeClass}, {"kind", floor}});
}

void NetworkManager::requestTempleResult(int templeClass, int floor, bool win, int gold) {
    log("[NetworkManager::requestTempleResult] floor : {} {}", templeClass, floor);
    sendRequest(Command::TempleResult,
                battleReport({{"class", templeClass}, {"kind", floor}, {"is_win", win}, {"gain_gold", gold}}));
}

void NetworkManager::requestTempleRecharge(int templeClass, int floor) {
    sendRequest(Command::TempleRecharge, {{"class", templeClass}, {"kind", floor}});
}

void NetworkManager::requestTempleSweep(int templeClass, int floor, int rounds) {
    sendRequest(Command::TempleSweep, {{"class", templeClass}, {"kind", floor}, {"round", rounds}});
}

void NetworkManager::requestTempleSweepPlusReward(bool isFirst, int target, bool getAll) {
    Json::Value draw = isFirst ? jsonObject({{"is_first", true}}) : jsonObject({{"target", target}});
    if (!isFirst && getAll) draw["is_getAll"] = true;
    sendRequest(Command::TempleSweepPlusReward, draw);
}

void NetworkManager::requestTempleInfo() {
    sendRequest(Command::TempleInfo);
}
