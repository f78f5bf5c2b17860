// The arena's commands: rankings, the deck, finding an opponent, and the battle's start and result.
#include "battle/session/GameManager.h"
#include "data/modes/ArenaManager.h"
#include "engine/core/Log.h"
#include "foundation/UtilJson.h"
#include "foundation/vocabulary/SceneType.h"
#include "modes/arena/SceneArenaLobby.h"
#include "net/NetworkManager.h"
#include "net/commands/BattleSteps.h"
#include "net/protocol/ReplyTable.h"
#include "social/OtherUserCommunityManager.h"
#include "ui/SceneManager.h"
#include "ui/kit/Prompts.h"

using namespace engine;
using namespace ReplySteps;
using namespace UtilJson;

namespace {

constexpr TextId kBuyArenaPoints{340};

constexpr int kNoOpponent = 13;
constexpr int kCannotBeChallenged = 138;
constexpr int kNoArenaPoints = 141;

constexpr int kGoldItem = 160601001;
constexpr int kDiamondItem = 160602001;

/// The "encount" of the reply to an encounter's result.
constexpr int kEncounterResult = 2;

ArenaManager& arena() {
    return *ArenaManager::sharedInstance();
}

SceneArenaLobby* lobby() {
    return scenes().getCurrentSceneAs<SceneArenaLobby>();
}

/// How every matching reply begins; true when it has dealt with a search that found nobody.
bool endSearchWithoutOpponent(const Json::Value& reply) {
    freeNetwork();
    if (errorOf(reply) != kNoOpponent) return false;
    if (lobby()) {
        lobby()->showNotFoundMatchUser();
        return true;
    }
    if (isShowing(SceneType::Game)) {
        kit::goTo(SceneType::ArenaLobby);
        return true;
    }
    return false;
}

bool isMatched(const Json::Value& reply) {
    return !endSearchWithoutOpponent(reply) && network().isResponseResult(reply) && hasData(reply);
}

/// False when the reply was refused.
bool startBattle(const Json::Value& reply, SceneType next) {
    if (!network().isResponseResult(reply)) return false;
    if (hasData(reply)) network().savePlayKey(dataOf(reply));
    applyAlarms(dataOf(reply));
    kit::goTo(next);
    return true;
}

/// A challenge that the server refused is over, as one turned down is, so that no later match is taken for it.
void endChallenge() {
    arena().setEncounter(false);
    arena().setEncounterMode(false);
}

Json::Value outcome(bool win, bool keepRelayWin) {
    return battleReport({{"result", win ? "win" : "lose"}, {"keep_relay_win", keepRelayWin}});
}

void takeWinnings(const Json::Value& data) {
    for (const Json::Value& resource : asArray(data, "resources")) {
        acquire(resource);
        const int id = asInt(resource, "template_id");
        if (id == kGoldItem) arena().setAddGold(amountGained(resource));
        if (id == kDiamondItem) arena().setAddDiamond(amountGained(resource));
    }
}

void takeEncounterResult(const Json::Value& data) {
    arena().setAddGold(takeStageReward(data));
    takeFeaturedReward(member(data, "first_reward"));
    takeWinnings(data);
    addRewards(data);
}

void takeMatchResult(const Json::Value& data) {
    arena().setMyOldRanking(arena().getMyRanking());
    game().setWin(asString(data, "result") == "win");
    takeWinnings(data);
    arena().setMyRanking(asInt(data, "rank"));
    arena().setMyArenaPoint(asInt(data, "score"));
    arena().setMyAddArenaPoint(asInt(data, "addScore"));
    arena().setMyCurRelayWinCount(asInt(data, "relay_win_count"));
    arena().setMyBestRelayWinCount(asInt(data, "max_relay_win_count"));
    arena().setMyWinCount(asInt(data, "win_count"));
    arena().setMyPlayCount(asInt(data, "play_count"));
}

void responseArenaData(const Json::Value& reply) {
    freeNetwork();
    if (acceptData(reply) && lobby()) lobby()->ResponseRankingData(dataOf(reply));
}

void responseArenaDeckSetting(const Json::Value& reply) {
    if (!accept(reply)) return giveUp(reply);
    takeArenaDeck(dataOf(reply));
    refreshPopupsThenScene(RefreshCode::ArenaDeckSaved);
}

void responseArenaMatching(const Json::Value& reply) {
    logNetworkCall();
    if (errorOf(reply) == kNoArenaPoints) {
        freeNetwork();
        return kit::ask(PopupType::NotEnoughArenaPoints, kBuyArenaPoints);
    }
    if (!isMatched(reply)) return;

    const Json::Value& data = dataOf(reply);
    network().savePlayKey(data);
    if (lobby()) arena().setArenaFirst(asBool(data, "is_first_arena"));
    if (!lobby()) {
        arena().setEnemyInfo(data);
    } else if (arena().isArenaFirst()) {
        arena().setEnemyInfoFirst();
    } else {
        lobby()->setEnemyInfo(data);
    }
    kit::goTo(SceneType::ArenaMatching);
    applyResources(data);
}

void responseArenaRematching(const Json::Value& reply) {
    logNetworkCall();
    if (!isMatched(reply)) return;
    const Json::Value& data = dataOf(reply);
    network().savePlayKey(data);
    if (lobby()) {
        lobby()->setEnemyInfo(data);
    } else {
        arena().setEnemyInfo(data);
        kit::goTo(SceneType::ArenaMatching);
    }
    applyResources(data);
}

void responseArenaEncountMatching(const Json::Value& reply) {
    logNetworkCall();
    if (!isMatched(reply)) {
        endChallenge();
        return giveUp(reply);
    }
    if (!arena().isEncounterMode()) return;
    arena().setEnemyInfo(dataOf(reply));
    kit::open(PopupType::ArenaEncounter);
}

void responseArenaChallengeMatching(const Json::Value& reply) {
    logNetworkCall();
    if (endSearchWithoutOpponent(reply)) return;
    if (errorOf(reply) == kCannotBeChallenged) kit::showError(kCannotBeChallenged);
    if (!network().isResponseResult(reply) || !hasData(reply)) return refreshPopups(RefreshCode::ArenaChallengeFailed);

    if (community().getPushMatching()) {
        community().setPushMatching(false);
        community().onMatchStart(dataOf(reply));
    }
}

void responseArenaStart(const Json::Value& reply) {
    logNetworkCall();
    startBattle(reply, SceneType::Loading);
}

void responseArenaEncountStart(const Json::Value& reply) {
    logNetworkCall();
    if (!startBattle(reply, SceneType::ArenaMatching)) endChallenge();
}

void responseArenaResult(const Json::Value& reply) {
    // Only the entries of this reply say what this match earned: a loss has none, nor has a refusal.
    arena().setAddGold(0);
    arena().setAddDiamond(0);
    if (!accept(reply)) return arena().createResult();

    const Json::Value& data = dataOf(reply);
    applyAlarms(data);
    if (asInt(data, "encount") == kEncounterResult) {
        takeEncounterResult(data);
    } else if (data.isNull() ? arena().isDoubleKO() : asString(data, "result") == "double") {
        return;  // The battle goes on, and sends a result of its own.
    } else if (!data.isNull()) {
        takeMatchResult(data);
    }
    arena().createResult();
}

const ReplyRows kRows{
    {Command::ArenaList, responseArenaData},
    {Command::ArenaSetDeck, responseArenaDeckSetting},
    {Command::ArenaMatch, responseArenaMatching},
    {Command::ArenaRematch, responseArenaRematching},
    {Command::ArenaEncounterMatch, responseArenaEncountMatching},
    {Command::ArenaChallengeMatch, responseArenaChallengeMatching},
    {Command::ArenaStart, responseArenaStart},
    {Command::ArenaEncounterStart, responseArenaEncountStart},
    {Command::ArenaResult, responseArenaResult},
    {Command::ArenaEncounterResult, responseArenaResult},
};

}  // namespace

void NetworkManager::requestArenaData(RankingList list) {
    sendRequestAs("requestArenaRanking", Command::ArenaList, rankingQuery(list));
}

void NetworkManager::requestArenaDeckSetting(const std::vector<std::string>& unitIds) {
    for (const std::string& id : unitIds) log("{}", id);
    sendRequest(Command::ArenaSetDeck,
                unitIds.empty() ? RequestData{} : RequestData{{"deck_arena", jsonArray(unitIds)}});
}

void NetworkManager::requestArenaMatching() {
    sendRequest(Command::ArenaMatch);
}

void NetworkManager::requestArenaRematching() {
    sendRequest(Command::ArenaRematch);
}

void NetworkManager::requestArenaEncountMatching() {
    sendRequest(Command::ArenaEncounterMatch);
}

void NetworkManager::requestArenaChallengeMatching(const std::string& enemyUuid) {
    sendRequest(Command::ArenaChallengeMatch, {{"enemy_uuid", enemyUuid}});
}

void NetworkManager::requestArenaStart() {
    sendRequest(Command::ArenaStart);
}

void NetworkManager::requestArenaEncountStart() {
    sendRequest(Command::ArenaEncounterStart);
}

void NetworkManager::requestArenaResult(bool win, bool keepRelayWin) {
    sendRequest(Command::ArenaResult, outcome(win, keepRelayWin));
}

void NetworkManager::requestArenaEncountResult(bool win, bool keepRelayWin) {
    sendRequest(Command::ArenaEncounterResult, outcome(win, keepRelayWin));
}

void NetworkManager::sendArenaDoubleKO() {
    sendRequest(Command::ArenaResult, {{"play_key", sendPlayKey(false)}, {"result", "double"}});
}
