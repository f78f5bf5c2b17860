// The commands of a campaign stage: its start, its result, and the bonus draws of the result screen.
#include <fmt/format.h>

#include "battle/hud/GameUILayer.h"
#include "battle/results/GameUIResultLayer.h"
#include "battle/session/GameManager.h"
#include "data/modes/ArenaManager.h"
#include "data/modes/BigBossManager.h"
#include "data/player/GameDataManager.h"
#include "data/rewards/EventManager.h"
#include "data/rewards/IntegratedRewardDataManager.h"
#include "data/stage/ContinueBattleManager.h"
#include "data/stage/ResultData.h"
#include "data/stage/StageManager.h"
#include "engine/core/Log.h"
#include "foundation/CookieManager.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilJson.h"
#include "foundation/vocabulary/SceneType.h"
#include "net/NetworkManager.h"
#include "net/commands/BattleSteps.h"
#include "net/platform/PushManager.h"
#include "net/protocol/ReplyTable.h"
#include "popups/stages/PopupStageInfoWindow.h"
#include "templates/GlobalTemplate.h"
#include "ui/PopupManager.h"

using namespace engine;
using namespace ReplySteps;
using namespace UtilJson;

namespace {

/// Leaving it behind is reported to the analytics.
constexpr int kMilestoneStage = 5;

/// What waits for the player on the way back from a won stage.
enum class Encounter { None = 0, ChapterBoss = 1, Arena = 2 };

// Both numbers are stored as the reply gives them, on a loss as well as a win; the caller has
// already refused values that are missing or below zero. The stage that was current before the
// reply decides whether anything new was opened.
void takeProgress(const Json::Value& data) {
    const int highest = asInt(data, "stage");
    // Must be read before `setCurStage` below: read after it, `previous` would equal `current` and
    // no stage would ever count as opened.
    const int previous = player().getCurStage();
    const int current = asInt(data, "cur_stage");
    player().setMaxStage(highest);
    player().setCurStage(current);

    // A stage is opened only when the player moves forward onto the furthest one. With `previous`
    // 5, a reply of "stage" 6 and "cur_stage" 6 opens stage 6 and reports the milestone; "stage" 6
    // with "cur_stage" 4 is a replay and opens nothing.
    const bool opened = current == highest && previous < current;
    if (opened) {
        player().setWorldMapScrollPos(current);
        if (previous == kMilestoneStage) PushManager::getInstance()->adbrixFirstTimeExperience("1_5_stage_clear");
    }
    // Opening a stage within the same chapter leaves the current chapter alone. The command center
    // flag is raised only when the step out of `m_warfareOpenStage` also crosses into a new
    // chapter.
    const bool newChapter = opened && player().getChapter(current) > player().getChapter(previous);
    if (newChapter) {
        if (previous == globals().m_warfareOpenStage) game().setFirstMultiCommandCenter(true);
        player().setCurChapter(player().getChapter(current));
    }
    // Written on every result, so a replay or a loss overwrites the last unlock with false and 0.
    // The second value is the opened stage only when it begins a chapter, otherwise 0.
    cookies().setUnlockStageInfo(opened, newChapter ? current : 0);
}

// A null refund leaves the type that the caller has set, which is `None`.
void recordRefund(const Json::Value& refund, ResultData& result) {
    if (!refund.isNull()) {
        result.returnResourceType = ResourceType{asInt(refund, "type")};
        result.returnResourceAmount = asInt(refund, "price");
    }
    // Checked last so that it overrides the refund from the reply: during the event a refund
    // priced at 8 is still recorded as 0 hearts.
    if (EventManager::sharedEventManager()->isPlayingEvent(EventType::FreeEnergy)) {
        result.returnResourceType = ResourceType::Heart;
        result.returnResourceAmount = 0;
    }
}

void takeEncounter(const Json::Value& data) {
    // A number outside the enum matches neither case below, so it clears the arena flag and leaves
    // no boss, just as 0 does.
    const Encounter encounter{asInt(data, "encount")};
    ArenaManager::sharedInstance()->setEncounter(encounter == Encounter::Arena);

    BigBossManager* bosses = BigBossManager::getInstance();
    // The earlier boss is dropped first, so it does not outlive a win that brings none. A chapter
    // boss encounter without its "bigboss" data also ends with no boss.
    bosses->removeAppearanceBigBossData();
    const Json::Value& boss = member(data, "bigboss");
    if (encounter == Encounter::ChapterBoss && !boss.isNull()) {
        bosses->setAppearanceBigBossData(asString(boss, "bigboss_uuid"), asInt(boss, "template_id"),
                                         asInt(boss, "cur_hp"), asInt(boss, "max_hp"), asDouble(boss, "end_time"));
    }
}

void takeVictory(const Json::Value& data, ResultData& result) {
    // The experience goes in before the reward check below, which asks about the level the player
    // has now reached, not the one before the battle.
    const bool levelledUp = takePlayerExperience(data, result);
    log("[NetworkManager::responseSingleResult] level : {}, exp : {}", player().getLevel(), player().getExp());
    if (levelledUp && dailyRewards().isRewardLevel(player().getLevel())) network().requestLevelUpRewardList();

    log("[NetworkManager::responseSingleResult] stage : {}, start : {}", result.stage, result.stars);
    player().setStageInfo({.stage = result.stage, .star = result.stars});
    takePartyExperience(data, result);
    recordPlusRewards(data, result);
    takeEncounter(data);
}

/// Opens the kinds of daily reward that the player has just reached, and asks for their data.
void openDailyRewards() {
    // The match is exact: if `m_integratedRewardOpenStage1` is 10, attendance opens when the
    // furthest stage is 11, not at 10 or 12. The flag set here keeps later results at that same
    // furthest stage from sending the request again.
    const auto opensAt = [](IntegratedRewardType type, int stage) {
        if (player().getMaxStage() != stage || dailyRewards().getIntegratedRewardOpenInfo(type)) return false;
        dailyRewards().setIntegratedRewardOpenInfo(type, true);
        return true;
    };
    using enum IntegratedRewardType;
    if (opensAt(Attendance, globals().m_integratedRewardOpenStage1 + 1)) network().requestAttendanceReward();
    if (opensAt(LevelUp, globals().m_integratedRewardOpenStage2)) network().requestLevelUpRewardList();
    if (opensAt(IdunTree, globals().m_integratedRewardOpenStage2)) network().requestIdunTreeRewardInfo();
    if (opensAt(Diamond, globals().m_villageNpcOpenStage2 + 1)) network().requestDiamondRewardInfo();
    if (opensAt(RichKing, globals().m_villageNpcOpenStage1 + 1)) {
        dailyRewards().setRichKingRequestType(IntegratedRewardDataManager::kRichKingQuietRequest);
        network().requestRichKingRewardInfo();
    }
}

// Expects data that the caller has fully checked, since it starts storing at once and has no way
// back.
void takeStageResult(const Json::Value& data, ResultData& result) {
    applyAlarms(data);
    takeProgress(data);

    const bool won = isWon(data);
    // Reset before the refund is looked at, so that a win does not show the type left by an
    // earlier loss.
    result.returnResourceType = ResourceType::None;
    if (!won) recordRefund(member(data, "return_resource"), result);

    takeFirstReward(member(data, "first_reward"), result);
    result.stageRewardAmount = takeStageReward(data);
    applyResources(data);
    addRewards(data);
    saveNewParty();
    takeArenaDeck(data);
    if (won) takeVictory(data, result);
    takeGuildPoints(data);
    reloadInventory(data);
    // Has to follow `takeProgress`, because it compares the furthest stage stored there.
    openDailyRewards();
}

// Null when there is no battle HUD or it has no result layer, so callers must test it before use.
GameUIResultLayer* findResultScreen() {
    GameUILayer* hud = UtilGame::getGameUILayer();
    return hud ? hud->getResultLayer() : nullptr;
}

void responseSinglePlayStart(const Json::Value& reply) {
    ContinueBattleManager* repeat = ContinueBattleManager::sharedContinueBattleManager();
    // Without its play key the battle's result could never be reported.
    const Json::Value* data = takeData(reply, {{"play_key", Kind::Text}});
    if (!data) {
        // A failed start also ends the run of repeated battles. The start menu is enabled again
        // only if the stage popup is still open over the world map.
        repeat->setPlayContinueBattle(false);
        auto* stageInfo = popups().findPopupAs<PopupStageInfoWindow>(PopupType::StageInfo);
        if (stageInfo && isShowing(SceneType::WorldMap)) stageInfo->enableStartMenu();
        return;
    }
    applyAlarms(*data);
    applyResources(*data);
    network().savePlayKey(*data);

    const StageManager* stages = StageManager::getInstance();
    // The alarms, resources and play key are already stored by now; without a stage template only
    // the battle itself is not started.
    if (!stages->getStageTemplate()) return;
    if (repeat->isEnableContinueBattleButton() && repeat->isPossibleContinueBattleStage()) {
        repeat->setPlayContinueBattle(true);
    }
    game().startSingleGame(stages->getStage(), stages->getStageTemplate());
}

// Every check comes before `takeStageResult`, so a refused reply changes none of the player's
// progress, level or inventory.
void responseSingleResult(const Json::Value& reply) {
    log("[NetworkManager::reponseSingleResult]");
    GameUILayer* hud = UtilGame::getGameUILayer();
    if (!hud) return failResult(reply);
    // The progress, and on a win the player's level, are stored as the server gives them: a result without them would
    // set the furthest stage or the level to 0.
    const Json::Value* data =
        takeResult(reply, {{"status", Kind::Text}, {"stage", Kind::Number}, {"cur_stage", Kind::Number}});
    if (!data) return;
    if (asInt(*data, "stage") < 0 || asInt(*data, "cur_stage") < 0) {
        return failUnreadableResult(reply, "a stage reached, not below zero");
    }
    // Level and experience are demanded only of a win, because a loss never reaches `takeVictory`.
    // Level 1 with 0 experience passes; level 0 is refused.
    if (isWon(*data)) {
        if (const std::string_view missing = lacking(*data, {{"level", Kind::Number}, {"exp", Kind::Number}});
            !missing.empty()) {
            return failUnreadableResult(reply, fmt::format("\"{}\"", missing));
        }
        if (asInt(*data, "level") < 1 || asInt(*data, "exp") < 0) {
            return failUnreadableResult(reply, "a level of at least 1 and experience not below zero");
        }
    }
    // The summon items of a numen called in the battle come back in the whole inventory, never an empty one.
    if (handsBackNoInventory(*data) || !unreadableEntry(asArray(*data, "inven")).empty())
        return failUnreadableResult(reply, "its inventory");
    // The HUD's own result data is filled in place, and must be complete before the result screen
    // is created from the same HUD.
    takeStageResult(*data, hud->getResultData());
    hud->createSingleResult();
}

void responsePlusReward(const Json::Value& reply) {
    const Json::Value* data = takeData(reply, {{"rewards", Kind::Array}});
    if (!data) {
        if (GameUIResultLayer* screen = findResultScreen()) screen->enableBottomMenuExceptRewardMenu();
        return;
    }
    applyAlarms(*data);
    applyResources(*data);
    // The rewards are stored whether or not the result screen still exists; only the showing of
    // them below depends on it.
    addRewards(*data);

    if (GameUIResultLayer* screen = findResultScreen()) {
        screen->setResponsePlusReward(true);
        if (screen->isGetAllState()) screen->responseGetAllReward();
    }
}

const ReplyRows kRows{
    {Command::SingleStart, responseSinglePlayStart},
    {Command::SingleResult, responseSingleResult},
    {Command::PlusReward, responsePlusReward},
};

}  // namespace

void NetworkManager::requestSinglePlayStart(int stage, bool isAutoPlay) {
    sendRequest(Command::SingleStart, {{"stage", stage}, {"isAutoPlay", isAutoPlay}});
}

// Win and gold are sent as the battle recorded them, but what the player receives follows `isWon`
// on the reply.
void NetworkManager::requestSingleResult(const ResultData& result) {
    log("[NetworkManager::requestSingleResult] : stage({}), gain_gold({})", result.stage, result.gainGold);
    sendRequest(Command::SingleResult, battleReport({{"stage", result.stage},
                                                     {"gain_gold", result.gainGold},
                                                     {"is_win", result.win},
                                                     {"call_numen_template_id", calledNumen("requestSingleResult")}}));
}

void NetworkManager::requestPlusReward(bool getAll) {
    // For a single draw the key is left out altogether, not sent as false.
    sendRequest(Command::PlusReward, getAll ? RequestData{{"is_getAll", true}} : RequestData{});
}
