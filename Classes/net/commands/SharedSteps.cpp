/*
 * Gives the reply handlers one set of steps: reach a manager, check a reply, store and show its
 * goods, refill decks and touch the screen. A handler usually starts with `takeData`, which either
 * yields usable data or has already refused the reply. The refusals of unreadable replies run
 * through `refuseUnreadable` and end in `giveUp`, which frees the network and tells the waiting
 * screens. The code keeps no state of its own; what it changes lives in the shared managers.
 */
#include "net/commands/SharedSteps.h"

#include <charconv>

#include "battle/session/GameManager.h"
#include "data/decks/DeckManager.h"
#include "data/items/ItemDataManager.h"
#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/rewards/IntegratedRewardDataManager.h"
#include "data/social/GuildDataManager.h"
#include "engine/core/Log.h"
#include "foundation/CookieManager.h"
#include "foundation/SoundManager.h"
#include "foundation/UtilJson.h"
#include "foundation/vocabulary/SceneType.h"
#include "foundation/vocabulary/SoundId.h"
#include "net/NetworkManager.h"
#include "net/commands/ReplyNotifications.h"
#include "scenes/units/TeamUIManager.h"
#include "social/OtherUserCommunityManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/TowerTemplate.h"
#include "templates/UnitKinds.h"
#include "ui/PopupBaseWindow.h"
#include "ui/PopupManager.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"
#include "ui/kit/Prompts.h"

using namespace engine;
using namespace UtilJson;

namespace ReplySteps {
namespace {

constexpr int kBuffIconsZ = 31;

// The whole text must be one number: "12" and "-3.5" pass, while "12a", " 12", "+5" and an empty
// text fail. Parsing that stops before the end counts as failure, as does a number out of range
// for a double.
bool isNumberText(const std::string& text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, number);
    return !text.empty() && failure == std::errc{} && stop == end;
}

// A tower of none of the three kinds gives `None`, which `takeDefenceDecks` takes as the sign to
// skip it.
DeckType defenceDeckOf(const TowerTemplate& tower) {
    if (tower.isMultiCannon()) return DeckType::DefenceCannonTower;
    if (tower.isMultiArrow()) return DeckType::DefenceArrowTower;
    return tower.isMultiCastle() ? DeckType::DefenceCastle : DeckType::None;
}

}  // namespace

// Like the accessors after it, returns a reference to the shared instance, so callers neither own
// it nor free it.
NetworkManager& network() {
    return *NetworkManager::sharedNetworkManager();
}

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

const GlobalTemplate& globals() {
    return tables().globals();
}

GameDataManager& player() {
    return *GameDataManager::sharedGameDataManager();
}

ItemDataManager& owned() {
    return *ItemDataManager::sharedItemDataManager();
}

DeckManager& decks() {
    return *DeckManager::sharedDeckManager();
}

NewObjectManager& marks() {
    return *NewObjectManager::sharedInstance();
}

GuildDataManager& guilds() {
    return *GuildDataManager::sharedGuildDataManager();
}

IntegratedRewardDataManager& dailyRewards() {
    return *IntegratedRewardDataManager::sharedIntegratedRewardDataManager();
}

CookieManager& cookies() {
    return *CookieManager::sharedCookieManager();
}

GameManager& game() {
    return *GameManager::sharedGameManager();
}

SceneManager& scenes() {
    return *SceneManager::sharedSceneManager();
}

PopupManager& popups() {
    return *PopupManager::sharedPopupManager();
}

OtherUserCommunityManager& community() {
    return *OtherUserCommunityManager::sharedOtherUserCommunityManager();
}

Json::Value rankingQuery(RankingList list) {
    switch (list) {
        case RankingList::All: return jsonObject({{"list_type", "ALL"}});
        case RankingList::Friends: return jsonObject({{"list_type", "FRIEND"}});
    }
    // Any other list sends an empty object, with no "list_type" at all.
    return Json::objectValue;
}

Json::Value unitsOf(DeckType deck) {
    Json::Value uniqueIds(Json::arrayValue);
    for (const UnitDeckData& entry : decks().GetDeckList(deck)) uniqueIds.append(entry.uniqueId);
    return uniqueIds;
}

std::optional<std::vector<std::string>> fullParty() {
    std::vector<std::string> uniqueIds;
    // Hero classes count from 1, and the last one is included.
    for (int heroClass = 1; heroClass <= kHeroClassCount; ++heroClass) {
        const ItemDataUnitPtr hero = owned().getSelectedUnitItemData(heroClass);
        // One class without a hero voids the whole party, so a caller never gets a shorter list
        // whose positions no longer match the classes.
        if (!hero) return std::nullopt;
        uniqueIds.push_back(hero->m_uniqueId);
    }
    return uniqueIds;
}

Command commandOf(const Json::Value& reply) {
    // A reply's "cmd" is one above the value of its `Command`: 8 answers `Command{7}`.
    return Command{asInt(reply, "cmd") - 1};
}

bool hasData(const Json::Value& reply) {
    return has(reply, "data");
}

std::string dataText(const Json::Value& reply) {
    return hasData(reply) ? dataOf(reply).toStyledString() : "";
}

bool showPlainError(const Json::Value& reply) {
    const int code = errorOf(reply);
    if (code != 0) kit::showError(code);
    return code != 0;
}

void freeNetwork() {
    TeamUIManager::sharedTeamUIManager()->setNetworkUse(false);
}

// The network is freed first, so the flag is clear by the time the observers hear of the refusal.
void giveUp(const Json::Value& reply) {
    freeNetwork();
    announceRefusal(commandOf(reply));
}

// A number in a text passes as `Number`, and a number passes as `Text`, so the kind tells what can
// be read from the value, not its exact JSON type.
bool isOfKind(const Json::Value& value, Kind kind) {
    switch (kind) {
        case Kind::Object: return value.isObject();
        case Kind::Array: return value.isArray();
        case Kind::Number: return value.isNumeric() || (value.isString() && isNumberText(value.asString()));
        case Kind::Text: return value.isString() || value.isNumeric();
        // A flag sent as a number is 0 or 1; any other number says neither yes nor no, and read as yes would show
        // the player a win or a success that the server never said.
        case Kind::Flag:
            return value.isBool() || (value.isNumeric() && (value.asDouble() == 0 || value.asDouble() == 1));
    }
    return false;
}

// Needs are checked in the order given, and only the first failure is reported. The view returned
// shares the characters of the caller's `Need`, so member names should be literals.
std::string_view lacking(const Json::Value& object, std::initializer_list<Need> needs) {
    for (const Need& need : needs) {
        if (!isOfKind(member(object, need.member), need.kind)) return need.member;
    }
    return {};
}

std::string_view belowZero(const Json::Value& object, std::initializer_list<std::string_view> members) {
    for (const std::string_view key : members) {
        const Json::Value& value = member(object, key);
        // The kind is checked before the value is read, so other kinds are passed over. A text
        // such as "-3" is caught too, while 0 is accepted.
        if (isOfKind(value, Kind::Number) && asDouble(value) < 0) return key;
    }
    return {};
}

std::string_view unreadableEntry(const Json::Value& list) {
    for (const Json::Value& entry : list) {
        if (const std::string_view wrong = GameDataManager::unreadableFigureOf(entry); !wrong.empty()) return wrong;
    }
    return {};
}

void refuseUnreadable(const Json::Value& reply, std::string_view what, std::source_location handler) {
    // The number is kept as it was received, for the log and for `isIgnoreResponse`; it is one
    // higher than the value `commandOf` gives to `giveUp`.
    const int number = asInt(reply, "cmd");
    logError("[{}] reply {} lacks {}", bareFunctionName(handler.function_name()), number, what);
    if (!NetworkManager::isIgnoreResponse(number)) showBox(errorMessage(reply));
    giveUp(reply);
}

// With `whose` as "the hero's" and "level" missing, the log says: lacks the hero's "level". True
// means that the reply is already refused, so the caller must only return.
bool refuseLacking(const Json::Value& reply, const Json::Value& object, std::initializer_list<Need> needs,
                   std::string_view whose, std::source_location handler) {
    const std::string_view missing = lacking(object, needs);
    if (missing.empty()) return false;
    refuseUnreadable(reply, whose.empty() ? fmt::format("\"{}\"", missing) : fmt::format("{} \"{}\"", whose, missing),
                     handler);
    return true;
}

bool handsBackNoInventory(const Json::Value& data) {
    const Json::Value& inventory = member(data, "inven");
    // A reply without "inven", or with one that is no array, gives false here; only a list present
    // and empty counts.
    return inventory.isArray() && inventory.empty();
}

// Must run before the held inventory is emptied, since a refusal is only harmless while nothing
// has been replaced. `handler` is passed on so that the log names the calling handler, not this
// step.
bool refuseEmptyInventory(const Json::Value& reply, const Json::Value& data, std::source_location handler) {
    if (handsBackNoInventory(data)) {
        refuseUnreadable(reply, "its inventory", handler);
        return true;
    }
    // An entry that could not be stored would be lost with the rest of the inventory held.
    const std::string_view wrong = unreadableEntry(asArray(data, "inven"));
    if (wrong.empty()) return false;
    refuseUnreadable(reply, fmt::format("an entry's \"{}\" in its inventory", wrong), handler);
    return true;
}

// The checks go from the outside in: the reply's error, the presence of data, then its members.
// Each failing branch calls `giveUp` exactly once, so a handler that gets null should return
// without calling it again.
const Json::Value* takeData(const Json::Value& reply, std::initializer_list<Need> needs, std::source_location handler) {
    if (!accept(reply, handler)) {
        giveUp(reply);
        return nullptr;
    }
    if (!hasData(reply)) {
        refuseUnreadable(reply, "its data", handler);
        return nullptr;
    }
    const Json::Value& data = dataOf(reply);
    return refuseLacking(reply, data, needs, {}, handler) ? nullptr : &data;
}

void replaceOwned(const Json::Value& entry) {
    if (entry.isNull()) return;
    // The old entry goes before the new one is acquired, so the two never stand side by side under
    // one id. A null entry has returned above and removes nothing.
    owned().remove(asString(entry, "unique_id"));
    acquire(entry);
}

void showGoods(const Json::Value& data) {
    applyAlarms(data);
    // The last result is cleared before the new goods are added, so that they don't mix with those
    // of an earlier reply.
    cookies().resetGachaResultInfo();
    applyResources(data, Acquire::Show);
    addRewards(data, Acquire::Show);
}

void takeClaim(const Json::Value& data) {
    applyAlarms(data);
    cookies().resetGachaResultInfo();
    presentResources(data);
    // Unlike `showGoods`, this stores the rewards as well as showing them. The choice between the
    // two depends on whether the reply also brings the things by "inven".
    addRewards(data, Acquire::StoreAndShow);
}

// An empty list is enough: {"rewards": []} passes. With "resources" as 5 beside a good "rewards",
// the answer is "resources", since one member of the wrong kind spoils the claim. The texts
// returned are literals, so the view stays valid.
std::string_view lackingPrize(const Json::Value& data) {
    bool listed = false;
    for (const std::string_view key : {std::string_view{"resources"}, std::string_view{"rewards"}}) {
        if (!has(data, key)) continue;
        if (!isOfKind(member(data, key), Kind::Array)) return key == "resources" ? "\"resources\"" : "\"rewards\"";
        listed = true;
    }
    return listed ? std::string_view{} : "\"resources\" or \"rewards\"";
}

bool showsAcquiredGoods() {
    // A popup that is requested but not yet open counts too.
    return popups().isRequestedPopup(PopupType::Acquire) || popups().isOpenPopup(PopupType::Acquire);
}

void takeGuildPoints(const Json::Value& data) {
    // The maximum is refreshed even when the points below are not taken.
    ResourceManager::getInstance()->RefreshResourceMax();
    // The server always says them; points missing, of another kind or below zero are none, and the held ones stay.
    if (!isOfKind(member(data, "guild_point"), Kind::Number) || !belowZero(data, {"guild_point"}).empty()) return;
    ResourceManager::getInstance()->SetResource(ResourceType::GuildPoint, asInt(data, "guild_point"));
}

void takeArenaDeck(const Json::Value& data) {
    refillDeck(DeckType::Arena, member(data, "deck_arena"));
}

void takeDefenceDecks(const Json::Value& data, DefenceRefill refill) {
    for (const Json::Value& entry : asArray(data, "defense_unit_data")) {
        const TowerTemplate* tower = tables().findTowerTemplate(getIntValue(entry, "tower_id"));
        const DeckType deck = tower ? defenceDeckOf(*tower) : DeckType::None;
        // Entries for an unknown tower, or for one that is no siege tower, are skipped and the
        // rest still handled.
        if (deck == DeckType::None) continue;

        const bool afresh = refill == DefenceRefill::Afresh;
        // The reset has to come before the tower, the cost and the units are set, or it would wipe
        // them.
        if (afresh) decks().ResetDeck(deck);
        decks().SetTowerInfo(deck, tower->id, getIntValue(entry, "level"));
        // Afresh, the capacity is that of level 1 whatever the tower's `upgrade_lv`; after an
        // upgrade to 5, it is that of level 5.
        decks().SetMaxCost(deck, tower->getUnitCapacity(afresh ? 1 : tower->upgrade_lv));
        for (const Json::Value& uniqueId : asArray(entry, "units")) {
            const ItemDataPtr unit = owned().getItemData(asString(uniqueId));
            const CharacterTemplate* row = unit ? tables().findCharacterTemplate(unit->m_templateId) : nullptr;
            // A unit that is no longer owned, or has no character row, is left out of the deck.
            if (row) decks().AddUnitToDeck(deck, UnitDeckData::of(unit->m_uniqueId, *row));
        }
    }
}

// Parties count from 1. The loop goes on after a match, since the same unit may stand in several
// parties.
void removeFromParties(const std::string& uniqueId) {
    for (int party = 1; party <= GameDataManager::kPartyCount; ++party) {
        const DeckType deck = DeckManager::partyDeck(party);
        if (decks().IsUseUnit(deck, uniqueId)) decks().RemoveUnitToDeck(deck, uniqueId);
    }
}

bool isShowing(SceneType scene) {
    return scenes().getCurrentSceneType() == scene;
}

bool isInLobby() {
    return isLobby(scenes().getCurrentSceneType());
}

void closePopup(PopupType type) {
    // Nothing happens when no such popup is found.
    if (PopupBaseWindow* popup = popups().findPopup(type)) popup->setDeleted(true);
}

void showBadge(BadgeSlot slot, int value) {
    // The new value is stored before the scene is told to update its badges.
    marks().UpdateBadgeInfo(slot, value);
    scenes().UpdateBadge();
}

void redrawLobbyBuffs() {
    SceneBase* lobby = scenes().getCurrentScene();
    // Outside the lobby, or with no current scene, this does nothing, so a reply that arrives
    // after the player has left is harmless here.
    if (lobby && isInLobby()) lobby->createBuffIcon(kBuffIconsZ);
}

void playSound(SoundId sound) {
    SoundManager::getInstance()->playEffect(sound);
}

}  // namespace ReplySteps
