// The arena's commands: rankings, the deck, finding an opponent, and the battle's start and result.
#include <optional>

#include <fmt/format.h>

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

/// What the match screen and the battle cannot do without: whom the fight is against, the heroes they fight with, and
/// the level, rank and points shown of them. The guild is the fighter's own, and a fighter without one may come
/// without its members: read as no guild. Sent of another kind, or below zero, they are unreadable. Empty when the
/// opponent has all it needs.
std::string_view lackingOpponent(const Json::Value& data) {
    if (const std::string_view missing = lacking(data, {{"uuid", Kind::Text},
                                                        {"name", Kind::Text},
                                                        {"level", Kind::Number},
                                                        {"enemyrank", Kind::Number},
                                                        {"enemyscore", Kind::Number},
                                                        {"unit", Kind::Array}});
        !missing.empty()) {
        return missing;
    }
    if (!member(data, "uuid").isString()) return "uuid";
    if (!member(data, "name").isString()) return "name";
    if (const Json::Value& name = member(data, "guild_name"); !name.isNull() && !name.isString()) return "guild_name";
    for (const std::string_view key : {"guild_level", "guild_icon", "guild_icon_b", "guild_icon_f"}) {
        if (const Json::Value& value = member(data, key); !value.isNull() && !isOfKind(value, Kind::Number)) return key;
    }
    const Json::Value& buffs = member(data, "guild_buff");
    if (!buffs.isNull() && !buffs.isObject() && !(buffs.isArray() && buffs.empty())) return "guild_buff";
    return belowZero(data,
                     {"level", "enemyrank", "enemyscore", "guild_level", "guild_icon", "guild_icon_b", "guild_icon_f"});
}

/// The opponent that a matching reply offers; null, and the reply refused, when it is no opponent to fight.
const Json::Value* takeOpponent(const Json::Value& reply,
                                std::source_location handler = std::source_location::current()) {
    const Json::Value* data = takeData(reply, {}, handler);
    if (!data) return nullptr;
    if (const std::string_view missing = lackingOpponent(*data); !missing.empty()) {
        refuseUnreadable(reply, fmt::format("an opponent's \"{}\"", missing), handler);
        return nullptr;
    }
    return data;
}

/// The opponent of a matching reply; null when the search found nobody or the reply was refused, either dealt with.
const Json::Value* matchedOpponent(const Json::Value& reply,
                                   std::source_location handler = std::source_location::current()) {
    return endSearchWithoutOpponent(reply) ? nullptr : takeOpponent(reply, handler);
}

/// False when the reply was refused. A fight without its key could never have its result taken.
bool startBattle(const Json::Value& reply, SceneType next,
                 std::source_location handler = std::source_location::current()) {
    const Json::Value* data = takeData(reply, {{"play_key", Kind::Text}}, handler);
    if (!data) return false;
    network().savePlayKey(*data);
    applyAlarms(*data);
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
    // A figure that is missing, of another kind or below its least leaves the one known before rather than a 0. The
    // points gained fall below zero with a loss.
    const auto take = [&data](std::string_view key, void (ArenaManager::*set)(int), std::optional<int> least = 0) {
        const Json::Value& value = member(data, key);
        if (isOfKind(value, Kind::Number) && (!least || asInt(value) >= *least)) (arena().*set)(asInt(value));
    };
    take("rank", &ArenaManager::setMyRanking);
    take("score", &ArenaManager::setMyArenaPoint);
    take("addScore", &ArenaManager::setMyAddArenaPoint, std::nullopt);
    take("relay_win_count", &ArenaManager::setMyCurRelayWinCount);
    take("max_relay_win_count", &ArenaManager::setMyBestRelayWinCount);
    take("win_count", &ArenaManager::setMyWinCount);
    take("play_count", &ArenaManager::setMyPlayCount);
}

void responseArenaData(const Json::Value& reply) {
    freeNetwork();
    // Without its list the lobby would rank nobody.
    const Json::Value* data = takeData(reply, {{"list", Kind::Array}});
    if (data && lobby()) lobby()->ResponseRankingData(*data);
}

void responseArenaDeckSetting(const Json::Value& reply) {
    const Json::Value* data = takeData(reply);
    if (!data) return;
    // An empty deck comes back without its list; a list of another kind would empty the deck that was saved.
    if (const Json::Value& deck = member(*data, "deck_arena"); !deck.isNull() && !deck.isArray()) {
        return refuseUnreadable(reply, "\"deck_arena\"");
    }
    takeArenaDeck(*data);
    refreshPopupsThenScene(RefreshCode::ArenaDeckSaved);
}

void responseArenaMatching(const Json::Value& reply) {
    logNetworkCall();
    if (errorOf(reply) == kNoArenaPoints) {
        freeNetwork();
        return kit::ask(PopupType::NotEnoughArenaPoints, kBuyArenaPoints);
    }
    const Json::Value* opponent = matchedOpponent(reply);
    if (!opponent) return;

    const Json::Value& data = *opponent;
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
    const Json::Value* opponent = matchedOpponent(reply);
    if (!opponent) return;
    const Json::Value& data = *opponent;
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
    if (endSearchWithoutOpponent(reply)) {
        endChallenge();
        return giveUp(reply);
    }
    const Json::Value* opponent = takeOpponent(reply);
    if (!opponent) return endChallenge();
    if (!arena().isEncounterMode()) return;
    arena().setEnemyInfo(*opponent);
    kit::open(PopupType::ArenaEncounter);
}

void responseArenaChallengeMatching(const Json::Value& reply) {
    logNetworkCall();
    if (endSearchWithoutOpponent(reply)) return;
    if (errorOf(reply) == kCannotBeChallenged) kit::showError(kCannotBeChallenged);
    const Json::Value* opponent = takeOpponent(reply);
    if (!opponent) return refreshPopups(RefreshCode::ArenaChallengeFailed);

    if (community().getPushMatching()) {
        community().setPushMatching(false);
        community().onMatchStart(*opponent);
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
    // The notice of a double knock-out needs nothing of its answer: the battle goes on, and sends a result of its own.
    if (errorOf(reply) == 0 && !hasData(reply) && arena().isDoubleKO()) return;
    const Json::Value* data = takeData(reply);
    if (data && refuseUnreadableSpoils(reply, *data)) data = nullptr;
    if (!data) return arena().createResult();

    applyAlarms(*data);
    if (asInt(*data, "encount") == kEncounterResult) {
        takeEncounterResult(*data);
    } else if (asString(*data, "result") == "double") {
        return;
    } else if (!isOutcome(member(*data, "result"))) {
        // Without it the match is not known to be won or lost; the screen shows the fight as it was fought.
        refuseUnreadable(reply, "\"result\"");
    } else {
        takeMatchResult(*data);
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
