// The commands that list and enlarge the inventories, save the parties, and ask how many hearts have come back.
#include "data/decks/DeckManager.h"
#include "data/items/ItemDataManager.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Log.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/UtilJson.h"
#include "foundation/vocabulary/SoundId.h"
#include "net/NetworkManager.h"
#include "net/commands/SharedSteps.h"
#include "net/protocol/ReplyTable.h"
#include "ui/kit/Prompts.h"

using namespace engine;
using namespace ReplySteps;
using namespace UtilJson;

namespace {

/// What differs between enlarging the item inventory and the hero inventory.
struct Inventory {
    const char* sizeKey;
    const char* unlockCountKey;
    int (GameDataManager::*size)() const;
    void (GameDataManager::*setSize)(int);
    void (GameDataManager::*setUnlockCount)(int);
    TextId slotsGained;
    RefreshCode extended;
};

constexpr Inventory kItems{
    .sizeKey = "inven_size",
    .unlockCountKey = "inven_unlock_count",
    .size = &GameDataManager::getInvenSize,
    .setSize = &GameDataManager::setInvenSize,
    .setUnlockCount = &GameDataManager::setInvenUnlockCount,
    .slotsGained = TextId{6877},
    .extended = RefreshCode::ItemInventoryExtended,
};

constexpr Inventory kUnits{
    .sizeKey = "inven_unit_size",
    .unlockCountKey = "inven_unit_unlock_count",
    .size = &GameDataManager::getUnitInvenSize,
    .setSize = &GameDataManager::setUnitInvenSize,
    .setUnlockCount = &GameDataManager::setUnitInvenUnlockCount,
    .slotsGained = TextId{6863},
    .extended = RefreshCode::UnitInventoryExtended,
};

void takeExtension(const Json::Value& reply, const Inventory& inventory) {
    freeNetwork();
    if (!network().isResponseResult(reply)) return refreshScene(inventory.extended);
    // The slots gained are told from the new size; without it the player would read of none.
    if (!hasData(reply)) return refuseUnreadable(reply, "its data");
    const Json::Value& data = dataOf(reply);
    if (const std::string_view missing =
            lacking(data, {{inventory.sizeKey, Kind::Number}, {inventory.unlockCountKey, Kind::Number}});
        !missing.empty()) {
        return refuseUnreadable(reply, fmt::format("\"{}\"", missing));
    }
    if (asInt(data, inventory.sizeKey) < 0 || asInt(data, inventory.unlockCountKey) < 0)
        return refuseUnreadable(reply, "a size of its own");
    const int before = (player().*inventory.size)();
    applyAlarms(data);
    applyResources(data);
    (player().*inventory.setSize)(asInt(data, inventory.sizeKey));
    (player().*inventory.setUnlockCount)(asInt(data, inventory.unlockCountKey));
    playSound(SoundId::LevelUp);
    kit::showMessage(formatText(inventory.slotsGained, (player().*inventory.size)() - before));
    refreshScene(inventory.extended);
}

std::string uniqueIdOf(const ItemDataPtr& thing) {
    return thing ? thing->m_uniqueId : "";
}

void responseHeartInfo(const Json::Value& reply) {
    if (const Json::Value* data = takeData(reply)) applyResources(*data);
}

void responseBattlePointInfo(const Json::Value& reply) {
    const Json::Value* data = takeData(reply);
    if (!data) return;
    applyAlarms(*data);
    applyResources(*data);
}

void responseInvenAll(const Json::Value& reply) {
    // The whole inventory is emptied for this list, so only a list may take its place.
    const Json::Value* data = takeData(reply);
    if (!data) return;
    // Every player holds heroes: an empty list is none.
    if (!data->isArray() || data->empty()) return refuseUnreadable(reply, "its list");
    if (const std::string_view wrong = unreadableEntry(*data); !wrong.empty())
        return refuseUnreadable(reply, fmt::format("an entry's \"{}\"", wrong));
    owned().resetAll();
    for (const Json::Value& thing : *data) acquire(thing);
}

void responseInven(const Json::Value& reply) {
    // What is emptied is what "type" and "class" name; without them the wrong things would go, and without the list
    // that takes their place the shelf would be left empty.
    const Json::Value* found =
        takeData(reply, {{"type", Kind::Number}, {"class", Kind::Number}, {"inven", Kind::Array}});
    if (!found) return;
    const Json::Value& data = *found;
    if (const std::string_view wrong = unreadableEntry(member(data, "inven")); !wrong.empty()) {
        return refuseUnreadable(reply, fmt::format("an entry's \"{}\"", wrong));
    }
    applyAlarms(data);
    owned().remove(ItemCategory{asInt(data, "type")}, asInt(data, "class"));
    acquireAll(data, "inven");
}

void responseInvenExtension(const Json::Value& reply) {
    logNetworkCall();
    takeExtension(reply, kItems);
}

void responseUnitInvenExtension(const Json::Value& reply) {
    logNetworkCall();
    takeExtension(reply, kUnits);
}

void responseSaveDeck(const Json::Value& reply) {
    const Json::Value* found =
        takeData(reply, {{"deck_type", Kind::Number}, {"main_deck_no", Kind::Number}, {"bucket", Kind::Array}});
    if (!found) return;
    const Json::Value& data = *found;
    if (asInt(data, "deck_type") != NetworkManager::kPartySet) return giveUp(reply);
    // The party in use is one of the three; any other number would leave the player with none.
    const int selected = asInt(data, "main_deck_no");
    if (selected < 1 || selected > GameDataManager::kPartyCount) return refuseUnreadable(reply, "a party of its own");
    // The party in use was saved whole; in its place an empty list or none would leave the player with no heroes.
    const Json::Value& inUse = element(member(data, "bucket"), selected - 1);
    if (!inUse.isArray() || inUse.empty()) return refuseUnreadable(reply, "the party in use");

    player().setSelectedPartyIndex(selected);
    for (int party = 1; party <= GameDataManager::kPartyCount; ++party) {
        const Json::Value& members = element(member(data, "bucket"), party - 1);
        if (!members.isArray()) continue;
        if (party == player().getSelectedPartyIndex()) owned().setBucketData(members);
        refillDeck(DeckManager::partyDeck(party), members);
    }
    broadcastRefresh(RefreshCode::PartiesSaved);
}

const ReplyRows kRows{
    {Command::HeartInfo, responseHeartInfo},
    {Command::BattlePointInfo, responseBattlePointInfo},
    {Command::InvenList1, responseInvenAll},
    {Command::InvenList2, responseInven},
    {Command::ShopInvenUnlock, responseInvenExtension},
    {Command::ShopUnitInvenUnlock, responseUnitInvenExtension},
    {Command::SaveDeck, responseSaveDeck},
};

}  // namespace

void NetworkManager::requestHeartInfo(int heart) {
    sendRequest(Command::HeartInfo, {{"heart", heart}});
}

void NetworkManager::requestBattlePointInfo(int battlePoint) {
    sendRequest(Command::BattlePointInfo, {{"battlepoint", battlePoint}});
}

void NetworkManager::requestInvenAll() {
    sendRequest(Command::InvenList1);
}

void NetworkManager::requestInven(ItemCategory category, int itemClass) {
    sendRequest(Command::InvenList2, {{"type", static_cast<int>(category)}, {"class", itemClass}});
}

void NetworkManager::requestInvenExtension(bool fullUnlock) {
    sendRequest(Command::ShopInvenUnlock, {{"full_unlock", fullUnlock}});
}

void NetworkManager::requestUnitInvenExtension(bool fullUnlock) {
    sendRequest(Command::ShopUnitInvenUnlock, {{"full_unlock", fullUnlock}});
}

void NetworkManager::requestSaveDeck(int deckType, bool force) {
    if (deckType != kPartySet) return sendRequest(Command::SaveDeck, {{"deck_type", deckType}});

    cookies().SetNewBucketData(false);
    if (!force && !owned().isChangeBucket()) return log("[NetworkManager::requestSaveDeck type {}] cancel", deckType);
    // The server takes only a full party.
    const std::optional<std::vector<std::string>> heroes = fullParty();
    if (!heroes) return;

    const int selected = player().getSelectedPartyIndex();
    Json::Value parties(Json::arrayValue);
    for (int party = 1; party <= GameDataManager::kPartyCount; ++party) {
        parties.append(party == selected ? jsonArray(*heroes) : unitsOf(DeckManager::partyDeck(party)));
    }
    sendRequest(Command::SaveDeck, {{"deck_type", deckType},
                                    {"main_deck_no", selected},
                                    {"tank_uuid", uniqueIdOf(owned().getSelectedTankItemData())},
                                    {"numen_uuid", uniqueIdOf(owned().getSelectedNumenItemData())},
                                    {"decks", parties}});
}
