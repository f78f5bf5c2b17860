// The settings file: the options, what the player has seen already, and which account they belong to.
#include <fmt/format.h>
#include <json/value.h>

#include "battle/session/GameManager.h"
#include "data/Durations.h"
#include "data/Lookup.h"
#include "data/decks/DeckManager.h"
#include "data/marks/NewObjectManager.h"
#include "data/modes/WorldBossManager.h"
#include "data/player/GameDataManager.h"
#include "data/social/ChatManager.h"
#include "data/social/ServerInfoDataManager.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "foundation/CookieManager.h"
#include "foundation/Util.h"
#include "foundation/UtilJson.h"
#include "ui/SceneManager.h"

using namespace engine;
using namespace UtilJson;

namespace {

// The state that isStartGuideStateByID both looks for and writes, so a guide counts as started
// once it has this value.
constexpr int kGuideStarted = 2;

// Each name becomes the tail of two keys in the file: Arena gives fast_battle_arena and
// auto_battle_arena. Changing a name here orphans the switches that players have already saved
// under it.
constexpr std::pair<GameMode, const char*> kModeKeys[] = {
    {GameMode::Single, "single"},       {GameMode::Temple, "temple"},   {GameMode::Arena, "arena"},
    {GameMode::WorldBoss, "worldboss"}, {GameMode::Multi, "multi"},     {GameMode::Quest, "quest"},
    {GameMode::GuildRaid, "guildraid"}, {GameMode::DayBoss, "dayboss"}, {GameMode::ChapterBoss, "chapterboss"},
};

/// By ContinueBattleOption.
constexpr const char* kContinueBattleKeys[] = {
    "continue_battle_auto_popup_close",
    "continue_battle_defeat_battle",
    "continue_battle_full_item_inven",
    "continue_battle_full_hero_inven",
};

std::string filePath() {
    return files::writablePath() + "clientdata.json";
}

// Zero is taken to mean that no server has been selected yet.
int selectedServerId() {
    return ServerInfoDataManager::sharedServerInfoDataManager()->getSelectedServerID();
}

// The order of first arrival is kept: adding 3, 5 and 3 again leaves 3, 5.
void addOnce(std::vector<int>& ids, int id) {
    if (!contains(ids, id)) ids.push_back(id);
}

/// An empty list leaves no key.
void writeIds(Json::Value& file, const char* key, const std::vector<int>& ids) {
    // The first append turns the missing key into an array. Each id is wrapped in an object of its
    // own, so 7 is written as an object whose id is 7, the shape that readIds expects.
    for (const int id : ids) file[key].append(Json::objectValue)["id"] = id;
}

// Repeated ids in the file are dropped on the way in, so 4, 4, 9 is read as 4, 9.
std::vector<int> readIds(const Json::Value& file, const char* key) {
    std::vector<int> ids;
    for (const Json::Value& entry : asArray(file, key)) addOnce(ids, asInt(entry, "id"));
    return ids;
}

}  // namespace

// Saving and loading share this one list of keys. The visitor gets each flag itself, so saving
// reads it and loading writes it, and a flag added here takes part in both under the same key.
template <class Visit>
void GameDataManager::ClientData::forEachSavedFlag(Visit visit) {
    visit("prologue", prologue);
    visit("sound_bgm", soundBgm);
    visit("sound_effect", soundEffect);
    visit("low_specification", lowSpecification);
    visit("push_and_sms", pushAndSms);
    visit("push_night", pushNight);
    visit("vibration", vibration);
    visit("advice_visible", adviceVisible);
    visit("buff_visible", buffVisible);
    for (const auto& [mode, name] : kModeKeys) {
        visit(fmt::format("fast_battle_{}", name), switchesOf(mode).fastBattle);
        visit(fmt::format("auto_battle_{}", name), switchesOf(mode).autoBattle);
    }
    // A key's place in the array is the index of its option, so the array must stay in the order
    // of the enum. The key for the lost battle comes second and therefore goes with option 1.
    for (int option = 0; const char* key : kContinueBattleKeys) visit(key, continueBattleOptions[option++]);
}

// The file is written whole from memory each time, not patched, so whatever memory does not hold
// at that moment is gone from it. The saved server and name are brought up to date here as well,
// which is what IsDifferentAccount later compares with.
void GameDataManager::saveClientData() {
    log("[GameDataManager::saveClientData]");

    // Before a login the file keeps the account that it had.
    if (const int serverId = selectedServerId()) {
        m_savedServerID = serverId;
    } else {
        log("[GameDataManager::saveClientData] serverID == 0, m_savedServerID : {}", m_savedServerID);
    }
    // An empty name or the placeholder does not replace the nickname on file, so saving before the
    // profile arrives still remembers whose file it is.
    if (!m_name.empty() && m_name != kNoName) m_savedNickname = m_name;
    log("[GameDataManager::saveClientData] serverID : {}", m_savedServerID);
    log("[GameDataManager::saveClientData] name : {}", m_savedNickname);

    Json::Value file;
    file["server"] = m_savedServerID;
    file["nickname"] = m_savedNickname;
    file["change_guild_master_time"] = m_client.changeGuildMasterTime;
    m_client.forEachSavedFlag([&](const std::string& key, bool flag) { file[key] = flag; });
    for (const auto& [url, time] : m_client.notices) {
        Json::Value& notice = file["notice_info"].append(Json::objectValue);
        notice["url"] = url;
        notice["time"] = time;
    }
    for (const auto& [id, state] : m_client.guideStates) {
        Json::Value& guide = file["guide_state"].append(Json::objectValue);
        guide["id"] = id;
        guide["state"] = state;
    }
    writeIds(file, "Tank_collection", m_client.tankCollections);
    // These ids live in the scene manager, not in m_client, so they are fetched for writing and
    // handed back in loadSeenLists.
    writeIds(file, "used_alarm", SceneManager::sharedSceneManager()->getUsedEventLogList());
    writeIds(file, "used_advice", m_usedAdvices);
    files::write(filePath(), file.toStyledString());
}

// False means only that the text is not a JSON object. A missing or empty file is created from the
// present values and counts as loaded.
bool GameDataManager::loadClientData() {
    log("[GameDataManager::loadClientData]");
    const std::string text = files::read(filePath());
    if (text.empty()) {
        saveClientData();
        return true;
    }
    // A text that does not parse becomes null, which then fails the object check, so one test
    // covers both cases. It stands before the first assignment, so a bad file changes nothing in
    // memory.
    const Json::Value file = parse(text).value_or(Json::nullValue);
    if (!check(file.isObject(), "clientdata.json 읽기 실패!")) return false;

    // What an older file lacks keeps its value.
    if (has(file, "server")) m_savedServerID = asInt(file, "server");
    if (has(file, "nickname")) m_savedNickname = asString(file, "nickname");
    if (has(file, "change_guild_master_time")) setChangeGuildMasterTime(asDouble(file, "change_guild_master_time"));
    m_client.forEachSavedFlag([&](const std::string& key, bool& flag) {
        if (has(file, key)) flag = asBool(file, key);
    });
    log("[GameDataManager::loadClientData] m_savedServerID : {}", m_savedServerID);
    log("[GameDataManager::loadClientData] m_isPrologue : {}", m_client.prologue);

    loadSeenLists(file);
    return true;
}

// Unlike the flags, the lists are replaced and not merged: a file without Tank_collection or
// used_advice leaves those lists empty, in line with writeIds, which writes no key for an empty
// list.
void GameDataManager::loadSeenLists(const Json::Value& file) {
    initNoticeInfoData();
    for (const Json::Value& notice : asArray(file, "notice_info")) {
        if (Util::getMillisecondNow() - asDouble(notice, "time") < kDayMs) addNoticeInfoData(asString(notice, "url"));
    }

    initGuideStateData();
    for (const Json::Value& guide : asArray(file, "guide_state")) {
        setGuideStateData(asInt(guide, "id"), asInt(guide, "state"));
    }

    SceneManager* scenes = SceneManager::sharedSceneManager();
    scenes->InitUsedAlarm();
    for (const int alarmId : readIds(file, "used_alarm")) scenes->PushUsedAlarmId(alarmId);

    m_client.tankCollections = readIds(file, "Tank_collection");
    m_usedAdvices = readIds(file, "used_advice");
}

// Only m_client falls back to its defaults, along with the marks that other managers hold. The
// advices used, the saved server and the saved nickname lie outside it and stay.
void GameDataManager::resetClientData() {
    log("[GameDataManager::resetClientData]");
    m_client = {};
    GameManager::sharedGameManager()->resetFirstVisits();
    CookieManager::sharedCookieManager()->resetCompleteTankCollection();
    SceneManager::sharedSceneManager()->InitUsedAlarm();
}

void GameDataManager::releaseClientData() {
    log("[GameDataManager::releaseClientData]");
    // The reset has to come before the save, so that the file holds defaults and none of the other
    // account's choices. The save also records the present server and name, so the next comparison
    // finds the same account.
    resetClientData();
    saveClientData();

    NewObjectManager::removeNewObjects();
    NewObjectManager::sharedInstance()->Init();
    DeckManager::removeDeckData();
    DeckManager::sharedDeckManager()->ResetDeck(DeckManager::kAllDecks);

    ChatManager* chat = ChatManager::sharedChatManager();
    chat->ClearList(EChatType::All);
    chat->ClearList(EChatType::Guild);
    chat->ClearNoticeList();
    WorldBossManager::getInstance()->resetMyRankingData();
}

void GameDataManager::removeClientData() {
    log("[GameDataManager::removeClientData]");
    files::remove(filePath());
}

// Only the file learns that the prologue is over. The flag in memory is put back to true, so the
// running session goes on as in the prologue, while a load of this file reads it as finished.
void GameDataManager::savePrologueComplete() {
    log("[GameDataManager::savePrologueComplete]");
    m_client.prologue = false;
    saveClientData();
    m_client.prologue = true;
}

// This compares the present server and name with those last saved or loaded. It must be asked
// before saveClientData, which copies the present ones over the saved ones and would make the
// answer false.
bool GameDataManager::IsDifferentAccount() const {
    log("[GameDataManager::IsDifferentAccount]");
    if (selectedServerId() != m_savedServerID) {
        log(">> server id different : {} / {}", selectedServerId(), m_savedServerID);
        return true;
    }
    if (m_name != m_savedNickname) {
        log(">> name different : {} / {}", m_name, m_savedNickname);
        return true;
    }
    return false;
}

void GameDataManager::addNoticeInfoData(const std::string& url) {
    m_client.notices.emplace(url, Util::getMillisecondNow());
}

int GameDataManager::getGuideSatateByID(int guideId) const {
    return valueOr(m_client.guideStates, guideId);
}

// Asking also marks: the first call for a guide returns true and saves the mark, later ones return
// false. The file is read again first, so its values overwrite flags changed in memory but not yet
// saved.
bool GameDataManager::isStartGuideStateByID(int guideId) {
    loadClientData();
    if (getGuideSatateByID(guideId) == kGuideStarted) return false;
    setGuideStateData(guideId, kGuideStarted);
    saveClientData();
    return true;
}

// The id is kept once however often it is pushed, but the file is written on each call.
void GameDataManager::pushTankCollectionData(int collectionId) {
    addOnce(m_client.tankCollections, collectionId);
    saveClientData();
}

bool GameDataManager::IsUseTankCollection(int collectionId) const {
    return contains(m_client.tankCollections, collectionId);
}

void GameDataManager::pushUsedAdvice(int adviceId) {
    addOnce(m_usedAdvices, adviceId);
    saveClientData();
}

bool GameDataManager::isUsedAdvice(int adviceId) const {
    return contains(m_usedAdvices, adviceId);
}
