// The quest commands. Unlike all others, the replies to a quest's start and result carry "resources" in the envelope.
#include "battle/hud/GameUILayer.h"
#include "battle/session/GameManager.h"
#include "battle/session/SceneGame.h"
#include "data/marks/BadgeSlot.h"
#include "data/player/GameDataManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Log.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilJson.h"
#include "net/NetworkManager.h"
#include "net/commands/BattleSteps.h"
#include "net/protocol/ReplyTable.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/progress/QuestTemplate.h"

using namespace engine;
using namespace ReplySteps;
using namespace UtilJson;

namespace {

/// Whether the "resources" beside the data, which may be left out, are there as anything but a list.
bool unreadableResources(const Json::Value& reply) {
    return has(reply, "resources") && !member(reply, "resources").isArray();
}

void takeQuests(const Json::Value& data) {
    int count = 0;
    for (const Json::Value& entry : asArray(data, "quests")) {
        const QuestTemplate* row = tables().findQuestTemplate(getIntValue(entry, "quest_id"));
        if (!row) continue;
        QuestData quest;
        quest.SetQuestTemplate(row, QUEST_STATUS{getIntValue(entry, "status")});
        quest.SetRewardTemplate(tables().findRewardItemTemplate(row->reward_ID));
        player().AddQuestData(quest);
        ++count;
    }
    showBadge(BadgeSlot::Quest, count);
}

void responseQuestInfo(const Json::Value& reply) {
    // Without the list the popup would say that no quest waits; the quests held stay as they were.
    const Json::Value* data = takeData(reply, {{"quests", Kind::Array}});
    if (!data) return;
    player().ReleaseQuestData();
    applyAlarms(*data);
    takeQuests(*data);
    refreshPopups(RefreshCode::QuestList);
}

void responseQuestGiveUp(const Json::Value& reply) {
    if (!accept(reply)) return giveUp(reply);
    applyAlarms(dataOf(reply));
    // The list says whether the quest is gone, with or without data here.
    network().requestQuestInfo();
}

void responseQuestReceiveReward(const Json::Value& reply) {
    const Json::Value* data = takeData(reply);
    if (!data) return;
    // A won quest always pays something: a claim that shows none would read claimed with its prize unseen. Refused,
    // the list says what the server holds.
    if (const std::string_view prize = lackingPrize(*data); !prize.empty()) {
        refuseUnreadable(reply, prize);
        return network().requestQuestInfo();
    }
    takeClaim(*data);
    // As for missions: without an acquired-goods popup to close, the list is asked for at once.
    if (!showsAcquiredGoods()) network().requestQuestInfo();
}

void responseQuestPlay(const Json::Value& reply) {
    freeNetwork();
    // Without its play key the battle's result could never be handed in: its winnings would be lost.
    if (!takeData(reply, {{"play_key", Kind::Text}})) return;
    // The hearts paid come beside the data, and may be left out; of another kind the battle would start with the
    // hearts shown unpaid.
    if (unreadableResources(reply)) return refuseUnreadable(reply, "\"resources\"");
    applyAlarms(dataOf(reply));
    applyResources(reply);
    network().savePlayKey(dataOf(reply));

    // Without the stage there is no battle to start, and the quest popup would hear nothing more.
    const StageTemplate* stage = StageManager::getInstance()->getStageTemplate();
    if (!stage) return refuseUnreadable(reply, "the quest's stage");
    if (SceneGame* battle = battleScene()) {
        battle->responseQuestRestart(stage);
    } else {
        game().startQuestGame(stage);
    }
}

void responseQuestResult(const Json::Value& reply) {
    logNetworkCall();
    GameUILayer* hud = UtilGame::getGameUILayer();
    // Without the battle there is nothing to show the result on, and nothing else will follow.
    if (!hud) {
        network().isResponseResult(reply);
        return giveUp(reply);
    }
    // Without the outcome there is no result to show: a won quest would be shown lost.
    const Json::Value* result = takeResult(reply, {{"status", Kind::Text}});
    if (!result) return;
    // The quest's gold and experience come beside its data, and may be left out; of another kind they would show the
    // quest as earning nothing.
    if (unreadableResources(reply)) return failUnreadableResult(reply, "\"resources\"");

    const Json::Value& data = *result;
    applyAlarms(data);
    applyResources(reply);
    if (isWon(data)) {
        takePlayerExperience(data, hud->getResultData());
        log("level : {}, exp : {},", player().getLevel(), player().getExp());
        takeUnitExperience(data, hud->getResultData());
    }
    hud->createQuestResult();
}

void responseUseQuestItem(const Json::Value& reply) {
    // Without the inventory that follows, the token spent would still be shown, and the screen redrawn as it was.
    const Json::Value* data = takeData(reply, {{"inven", Kind::Array}});
    if (!data || refuseEmptyInventory(reply, *data)) return;
    applyAlarms(dataOf(reply));
    reloadInventory(dataOf(reply));
    refreshScene(RefreshCode::ItemUsed);
}

const ReplyRows kRows{
    {Command::QuestList, responseQuestInfo},
    {Command::QuestDiscard, responseQuestGiveUp},
    {Command::QuestReward, responseQuestReceiveReward},
    {Command::QuestStart, responseQuestPlay},
    {Command::QuestResult, responseQuestResult},
    {Command::QuestGetFromItem, responseUseQuestItem},
};

}  // namespace

void NetworkManager::requestQuestInfo() {
    sendRequest(Command::QuestList);
}

void NetworkManager::requestQuestGiveUp(int questId) {
    sendRequest(Command::QuestDiscard, {{"quest_id", questId}});
}

void NetworkManager::requestQuestReceiveReward(int questId) {
    sendRequest(Command::QuestReward, {{"quest_id", questId}});
}

void NetworkManager::requestQuestPlay(int questId, int heart, const std::string& friendUuid) {
    game().SetQuestId(questId);
    sendRequest(Command::QuestStart, {{"quest_id", questId}, {"heart", heart}, {"friend_uuid", friendUuid}});
}

void NetworkManager::requestQuestResult(int questId, bool win, int gold) {
    sendRequest(Command::QuestResult, battleReport({{"quest_id", questId}, {"gain_gold", gold}, {"is_win", win}}));
}

void NetworkManager::requestUseQuestItem(const std::string& itemUniqueId) {
    sendRequest(Command::QuestGetFromItem, {{"iid", itemUniqueId}});
}
