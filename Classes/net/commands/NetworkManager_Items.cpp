// The commands that equip, enchant, forge, use and sell items.
#include <algorithm>
#include <source_location>

#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Log.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/UtilJson.h"
#include "foundation/vocabulary/SoundId.h"
#include "net/NetworkManager.h"
#include "net/commands/SharedSteps.h"
#include "net/protocol/ReplyTable.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/TemplateType.h"
#include "ui/SceneManager.h"

using namespace engine;
using namespace ReplySteps;
using namespace UtilJson;

namespace {

constexpr TextId kBuffItemUsed{720000377};
constexpr TextId kSetReceived{720000382};

void forgetSold(const Json::Value& sold) {
    const int id = asInt(sold, "template_id");
    const std::string uniqueId = asString(sold, "unique_id");
    if (templateTypeOf(id) == TemplateType::Character) {
        if (const auto* unit = tables().findCharacterTemplate(id)) marks().EraseBadgedUnit(unit->class_, uniqueId);
        removeFromParties(uniqueId);
    } else if (templateTypeOf(id) == TemplateType::Item) {
        marks().EraseBadgedItem(uniqueId);
    }
}

/// Refused or unreadable, the screens still hear their refresh, which has them read again what the heroes wear.
void takeEquipment(const Json::Value& reply) {
    const Json::Value* data = takeData(reply, {{"inven", Kind::Array}});
    if (!data || refuseEmptyInventory(reply, *data)) return;
    applyAlarms(*data);
    reloadInventory(*data);
}

void responseItemDataWearEquip(const Json::Value& reply) {
    logNetworkCall();
    takeEquipment(reply);
    refreshScene(RefreshCode::EquipmentChanged);
}

void responseItemDataOffEquip(const Json::Value& reply) {
    logNetworkCall();
    takeEquipment(reply);
    broadcastRefresh(RefreshCode::EquipmentChanged);
}

void responseItemDataUpgrade(const Json::Value& reply) {
    logNetworkCall();
    if (showPlainError(reply)) return giveUp(reply);
    applyAlarms(dataOf(reply));
}

void responseItemEnchant(const Json::Value& reply) {
    // The inventory replaces the item with the record said here, and tells the outcome by "result".
    const Json::Value* data = takeData(reply, {{"result", Kind::Flag}, {"item", Kind::Object}});
    if (!data) return;
    const Json::Value& item = member(*data, "item");
    if (refuseLacking(reply, item,
                      {{"unique_id", Kind::Text},
                       {"template_id", Kind::Number},
                       {"enchant_level", Kind::Number},
                       {"enchant_point", Kind::Number}},
                      "the item's"))
        return;
    // The screen puts the record in place of the piece it asked about, at the level said: another piece would take
    // its place and the piece enchanted would be gone, and a level below zero is none.
    const ItemEnchantSet* asked = TeamUIManager::sharedTeamUIManager()->GetItemEnchantSet();
    if (!member(item, "unique_id").isString() || (asked && asString(item, "unique_id") != asked->itemId))
        return refuseUnreadable(reply, "the piece enchanted");
    if (asInt(item, "enchant_level") < 0 || asDouble(item, "enchant_point") < 0)
        return refuseUnreadable(reply, "a level of the piece");
    applyAlarms(*data);
    applyResources(*data);
    refreshScene(RefreshCode::ItemEnchanted, RefreshData(dataText(reply)));
}

void responseManufactureItem(const Json::Value& reply) {
    if (!accept(reply)) return refreshScene(RefreshCode::AcquireClosed);
    // The forge waits at its anvil for the acquisition of what it made, which only "rewards" brings.
    const Json::Value* data = takeData(reply, {{"rewards", Kind::Array}});
    if (!data) return;
    // Something is always made; an empty list would leave the anvil waiting for an acquisition that never opens.
    if (member(*data, "rewards").empty()) return refuseUnreadable(reply, "what it made");
    // Nor would a piece that the tables do not know, or one that could not be taken: its acquisition shows nothing.
    if (!std::ranges::any_of(member(*data, "rewards"), &GameDataManager::isShownThing))
        return refuseUnreadable(reply, "what it made, as a thing that can be shown");
    if (refuseEmptyInventory(reply, *data)) return;
    showGoods(*data);
    reloadInventory(*data);
    refreshScene(RefreshCode::MaterialsGained);
}

void responseUseSingleSelectionItem(const Json::Value& reply) {
    // The chosen hero comes in "rewards", the spent ticket goes with "inven".
    const Json::Value* data = takeData(reply, {{"rewards", Kind::Array}, {"inven", Kind::Array}});
    if (!data || refuseEmptyInventory(reply, *data)) return;
    applyAlarms(*data);
    addRewards(*data, Acquire::Show);
    saveNewParty();
    reloadInventory(*data);
    refreshPopupsThenScene(RefreshCode::SelectionItemUsed);
}

void responseUseSetSelectionItem(const Json::Value& reply) {
    // "Set received" is said only of a set that "inven" brings.
    const Json::Value* data = takeData(reply, {{"rewards", Kind::Array}, {"inven", Kind::Array}});
    if (!data || refuseEmptyInventory(reply, *data)) return;
    applyAlarms(*data);
    for (const Json::Value& reward : asArray(*data, "rewards")) marks().AddNewObject(reward);
    saveNewParty();
    reloadInventory(*data);
    playSound(SoundId::LevelUp);
    scenes().showSystemMessage(formatText(kSetReceived));
    refreshPopupsThenScene(RefreshCode::SelectionItemUsed);
}

void responseUseBuffItem(const Json::Value& reply) {
    // The buff comes among "resources", the spent item goes with "inven".
    const Json::Value* data = takeData(reply, {{"resources", Kind::Array}, {"inven", Kind::Array}});
    if (!data || refuseEmptyInventory(reply, *data)) return;
    applyAlarms(*data);
    applyResources(*data);
    reloadInventory(*data);
    scenes().showSystemMessage(formatText(kBuffItemUsed));
    refreshScene(RefreshCode::BuffItemUsed);
}

void responseGachaBox(const Json::Value& reply) {
    // What a box held comes in "rewards", the opened box goes with "inven".
    const Json::Value* data = takeData(reply, {{"rewards", Kind::Array}, {"inven", Kind::Array}});
    if (!data || refuseEmptyInventory(reply, *data)) return;
    applyAlarms(*data);
    reloadInventory(*data);
    saveNewParty();
    cookies().resetGachaResultInfo();
    presentResources(*data);
    addRewards(*data, Acquire::Show);
    refreshScene(RefreshCode::ItemUsed);
}

void responseSellItem(const Json::Value& reply) {
    logNetworkCall();
    if (showPlainError(reply)) return refreshScene(RefreshCode::Sold);
    // The gold told is the gold in "gainGold"; the sold things leave with "inven".
    if (!hasData(reply)) return refuseUnreadable(reply, "its data");
    const Json::Value& data = dataOf(reply);
    if (refuseLacking(reply, data, {{"sell_items", Kind::Array}, {"gainGold", Kind::Object}, {"inven", Kind::Array}}) ||
        refuseEmptyInventory(reply, data))
        return;
    applyAlarms(data);
    for (const Json::Value& sold : asArray(data, "sell_items")) forgetSold(sold);
    const Json::Value& gold = member(data, "gainGold");
    acquire(gold);
    reloadInventory(data);
    refreshScene(RefreshCode::Sold, RefreshData(amountGained(gold)));
    scenes().UpdateBadge();
}

const ReplyRows kRows{
    {Command::Equip, responseItemDataWearEquip},
    {Command::Unequip, responseItemDataOffEquip},
    {Command::ItemUpgrade, responseItemDataUpgrade},
    {Command::ItemEnchant, responseItemEnchant},
    {Command::Manufacture, responseManufactureItem},
    {Command::UseSingleSelectionItem, responseUseSingleSelectionItem},
    {Command::UseSetSelectionItem, responseUseSetSelectionItem},
    {Command::UseBuffItem, responseUseBuffItem},
    {Command::OpenBox, responseGachaBox},
    {Command::ShopSell, responseSellItem},
};

}  // namespace

void NetworkManager::requestItemDataWearEquip(const std::string& unitId, const std::string& itemId, int slot) {
    requestItemDataWearEquip(jsonObject({{"unique_id", jsonArray({unitId, itemId})}, {"slot_no", slot}}));
}

void NetworkManager::requestItemDataWearEquip(const Json::Value& data) {
    sendRequest(Command::Equip, data);
}

void NetworkManager::requestItemDataOffEquip(const std::string& unitId, const std::string& itemId, int slot) {
    log("[NetworkManager::requestItemDataOffEquip] slot : {}", slot);
    sendRequest(Command::Unequip, {{"item_uuid", jsonArray({itemId})}, {"unit_uuid", unitId}});
}

void NetworkManager::requestItemDataOffAllEquip(const Json::Value& data) {
    sendRequest(Command::Unequip, data);
}

void NetworkManager::requestItemDataUpgrade(const std::string& uniqueId) {
    sendRequest(Command::ItemUpgrade, {{"unique_id", uniqueId}});
}

void NetworkManager::requestItemEnchant() {
    if (const ItemEnchantSet* choice = TeamUIManager::sharedTeamUIManager()->GetItemEnchantSet()) {
        sendRequest(Command::ItemEnchant,
                    {{"unique_id", choice->itemId}, {"materials", jsonArray(choice->materialIds)}});
    }
}

void NetworkManager::requestManufactureItem(int templateId) {
    sendRequest(Command::Manufacture, {{"template_id", templateId}});
}

void NetworkManager::requestUseSingleSelectionItem(const std::string& ticketId, int seriesId, int unitId) {
    sendRequest(Command::UseSingleSelectionItem,
                {{"ticket_uuid", ticketId}, {"series_id", seriesId}, {"unit_id", unitId}});
}

void NetworkManager::requestUseSetSelectionItem(const std::string& ticketId, int seriesId) {
    sendRequest(Command::UseSetSelectionItem, {{"ticket_uuid", ticketId}, {"series_id", seriesId}});
}

void NetworkManager::requestUseBuffItem() {
    const std::string itemId = TeamUIManager::sharedTeamUIManager()->GetMainUniqueId();
    if (!itemId.empty()) sendRequest(Command::UseBuffItem, {{"item_uuid", itemId}});
}

void NetworkManager::requestGachaBox(const std::string& uniqueId) {
    sendRequest(Command::OpenBox, {{"unique_id", uniqueId}});
}

void NetworkManager::requestGachaBox(int templateId) {
    sendRequest(Command::OpenBox, {{"template_id", templateId}});
}

void NetworkManager::requestSellItem(const Json::Value& data) {
    sendRequest(Command::ShopSell, data);
}
