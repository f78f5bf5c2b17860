/*
 * Builds the report that a battle's result request carries, and turns the reply into changes to
 * the player, the units and the inventory. A handler first passes its reply through `takeResult`,
 * which hands back the data or has already shown the failure. The take and record steps then apply
 * parts of that data and fill the `ResultData` that the result screen reads. Old levels and
 * experience must go into that record before the new ones are written, or they are lost.
 */
#include "net/commands/BattleSteps.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/hud/GameUILayer.h"
#include "battle/session/GameManager.h"
#include "battle/session/SceneGame.h"
#include "data/items/ItemDataManager.h"
#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "data/stage/ResultData.h"
#include "engine/core/Log.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilJson.h"
#include "net/NetworkManager.h"
#include "net/NetworkPopupManager.h"
#include "templates/TemplateType.h"
#include "templates/UnitKinds.h"
#include "ui/SceneManager.h"

using namespace engine;
using namespace UtilJson;

namespace ReplySteps {
namespace {

constexpr TextId kNetworkFailure{100009};

RewardKind rewardKindOf(int templateId) {
    switch (templateTypeOf(templateId)) {
        case TemplateType::Character: return RewardKind::Unit;
        case TemplateType::Item: return RewardKind::Item;
        default: return RewardKind::None;
    }
}

// Call this before `grow` on the same unit, which overwrites both values. The class serves as the
// index into the record, so the hero check has to come first.
void recordBefore(const ItemDataUnit& unit, ResultData& result) {
    if (!isHeroClass(unit.m_class)) return;
    result.unitLevels[unit.m_class] = unit.m_level;
    result.unitExps[unit.m_class] = unit.m_exp;
}

ItemDataUnitPtr findNamedUnit(const Json::Value& entry) {
    return owned().getItemDataUnit(asInt(entry, "class"), asString(entry, "unique_id"));
}

/// A level below 1 or experience below zero, missing or of another kind, is no growth told: the hero keeps its own.
bool tellsGrowth(const Json::Value& entry) {
    const Json::Value& level = member(entry, "level");
    const Json::Value& exp = member(entry, "exp");
    // The kind is tested before the value is read. Level 5 with exp 0 passes; level 0 with exp 40
    // does not.
    return isOfKind(level, Kind::Number) && asInt(level) >= 1 && isOfKind(exp, Kind::Number) && asInt(exp) >= 0;
}

// Nothing here checks the entry again, so `tellsGrowth` must have accepted it.
void grow(ItemDataUnit& unit, const Json::Value& entry) {
    unit.m_level = asInt(entry, "level");
    unit.m_exp = asInt(entry, "exp");
    unit.InitUnitStat();
    unit.InitFullStat();
}

}  // namespace

SceneGame* battleScene() {
    return scenes().getCurrentSceneAs<SceneGame>();
}

Json::Value battleReport(RequestData fields) {
    Json::Value report = std::move(fields.value);
    // Both members are written over the caller's fields, so a field passed in under either name
    // would be lost. Build one report for each result: building it uses up the key, even if it is
    // not sent.
    report["play_key"] = network().sendPlayKey(true);
    report["play_info"] = game().getLogInGame();
    return report;
}

int calledNumen(std::string_view builder) {
    const int numen = UtilGame::isUsedNumen() ? UtilGame::getNumenTemplateIDAtGame() : 0;
    log("[NetworkManager::{}] : call_numen_template_id({})", builder, numen);
    return numen;
}

void failResult(const Json::Value& reply) {
    const int code = errorOf(reply);
    // The code is 0 when the server reported no error but the reply could not be read; the general
    // network text is shown then.
    NetworkPopupManager::getInstance()->showPopup(PopupType::NetworkFailure,
                                                  code != 0 ? errorText(code) : formatText(kNetworkFailure));
    giveUp(reply);
}

void failUnreadableResult(const Json::Value& reply, std::string_view what, std::source_location handler) {
    logError("[{}] reply {} lacks {}", bareFunctionName(handler.function_name()), asInt(reply, "cmd"), what);
    failResult(reply);
}

// The checks run from the outside in and stop at the first failure, so one reply brings up one
// popup. The pointer refers to the reply's own data, not a copy, so use it only while the reply
// lives. A function that wraps this one should pass `handler` on, or the log names the wrapper.
const Json::Value* takeResult(const Json::Value& reply, std::initializer_list<Need> needs,
                              std::source_location handler) {
    if (errorOf(reply) != 0) {
        failResult(reply);
        return nullptr;
    }
    if (!hasData(reply)) {
        failUnreadableResult(reply, "its data", handler);
        return nullptr;
    }
    if (const std::string_view missing = lacking(dataOf(reply), needs); !missing.empty()) {
        failUnreadableResult(reply, fmt::format("\"{}\"", missing), handler);
        return nullptr;
    }
    // A missing status passes, so a caller that depends on the outcome must list "status" among
    // its needs.
    if (const Json::Value& status = member(dataOf(reply), "status"); !status.isNull() && !isOutcome(status)) {
        failUnreadableResult(reply, "\"status\" as a win or a loss", handler);
        return nullptr;
    }
    if (const std::string_view spoils = unreadableSpoils(dataOf(reply)); !spoils.empty()) {
        failUnreadableResult(reply, spoils, handler);
        return nullptr;
    }
    return &dataOf(reply);
}

bool isWon(const Json::Value& data) {
    // Everything but "win" gives false, so false means a loss only once `isOutcome` has accepted
    // the status.
    return asString(data, "status") == "win";
}

bool isOutcome(const Json::Value& outcome) {
    return outcome.isString() && (outcome.asString() == "win" || outcome.asString() == "lose");
}

std::string_view unreadableSpoils(const Json::Value& data) {
    if (has(data, "stage_reward") && !member(data, "stage_reward").isObject()) return "\"stage_reward\"";
    if (has(data, "resources") && !member(data, "resources").isArray()) return "\"resources\"";
    return {};
}

bool refuseUnreadableSpoils(const Json::Value& reply, const Json::Value& data, std::source_location handler) {
    const std::string_view spoils = unreadableSpoils(data);
    if (!spoils.empty()) refuseUnreadable(reply, spoils, handler);
    return !spoils.empty();
}

int takeStageReward(const Json::Value& data) {
    const Json::Value& reward = member(data, "stage_reward");
    // The reward is applied on each call, so call this once for a reply.
    acquire(reward);
    return amountGained(reward);
}

void takeFirstReward(const Json::Value& reward, ResultData& result) {
    // The record is left as it was here; `takeFeaturedReward` clears it beforehand, so passing
    // null there just empties it.
    if (reward.isNull()) return;
    acquire(reward);
    const int id = getIntValue(reward, "template_id");
    // The larger figure is recorded: a gain of 0 with a "count" of 3 is shown as 3.
    result.firstReward = {rewardKindOf(id), id, std::max(amountGained(reward), getIntValue(reward, "count"))};
    marks().AddNewObject(reward);
}

void takeFeaturedReward(const Json::Value& reward) {
    GameUILayer* hud = UtilGame::getGameUILayer();
    // Without a HUD the record goes into this local and is dropped on return, while the reward is
    // still applied and marked as new.
    ResultData unseen;
    ResultData& result = hud ? hud->getResultData() : unseen;
    // A fight begun again in place keeps its screen's record: a prize of the fight before is not this one's.
    result.firstReward = {};
    takeFirstReward(reward, result);
}

void recordPlusRewards(const Json::Value& data, ResultData& result) {
    // Prizes of another kind are read as none, as when the server offers none.
    const Json::Value& prizes = member(data, "plus_rewards");
    if (!prizes.isArray()) return;
    check(prizes.size() == result.plusRewards.size(), "무조건 5개여야 한다.!!");

    // Bounded by both sizes: with 3 prizes and 5 boxes, boxes 0 to 2 are written and the others
    // keep what they held.
    const int count = std::min<int>(prizes.size(), result.plusRewards.size());
    for (int box = 0; box < count; ++box) {
        const int id = asInt(prizes[box], "item");
        // An id that is neither a unit nor an item is recorded as an item, so a written box never
        // has the kind `None`.
        const RewardKind kind = rewardKindOf(id) == RewardKind::Unit ? RewardKind::Unit : RewardKind::Item;
        result.plusRewards[box] = {kind, id, asInt(prizes[box], "count")};
    }
}

bool takePlayerExperience(const Json::Value& data, ResultData& result) {
    // Read before the setters below, since the comparison needs the old level: 9 here and 10 in
    // the reply gives true, an equal level false.
    result.playerLevel = player().getLevel();
    result.playerExp = player().getExp();
    player().setLevel(asInt(data, "level"));
    player().setExp(asInt(data, "exp"));

    const bool levelledUp = player().getLevel() > result.playerLevel;
    if (levelledUp) cookies().setLevelUp(true);
    return levelledUp;
}

void takeUnitExperience(const Json::Value& data, ResultData& result) {
    for (const Json::Value& entry : asArray(data, "units")) {
        if (const ItemDataUnitPtr unit = findNamedUnit(entry)) {
            // Recorded even when the entry tells no growth; the record then matches what the unit
            // still holds.
            recordBefore(*unit, result);
            if (tellsGrowth(entry)) grow(*unit, entry);
        }
    }
}

void takePartyExperience(const Json::Value& data, ResultData& result) {
    bool mismatch = false;
    for (const Json::Value& entry : asArray(data, "units")) {
        const ItemDataUnitPtr partyUnit = owned().getSelectedUnitItemData(asInt(entry, "class"));
        // A class with no unit in the party is skipped whole, so a unit that the entry names gains
        // nothing here either.
        if (!partyUnit) continue;
        recordBefore(*partyUnit, result);

        const ItemDataUnitPtr credited = findNamedUnit(entry);
        if (credited && tellsGrowth(entry)) grow(*credited, entry);
        // This compares the objects themselves, and a named unit that is not found also counts as
        // a mismatch. If the party has A and the reply names B, A's old level is recorded, B grows
        // and the flag is set. It stays set through later entries, so the party is saved once,
        // after the loop.
        mismatch |= credited != partyUnit;
    }
    if (mismatch) {
        log("[bucket resync]");
        network().requestSaveDeck(NetworkManager::kPartySet, true);
    }
}

}  // namespace ReplySteps
