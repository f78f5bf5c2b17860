/*
 * Tells whether new units or items fit and, where they don't, puts up the prompt itself, so a
 * caller has only to stop on false. checkRoomFor sorts a template id into unit or item and hands
 * the count to the matching check. Both checks ask GameDataManager for the slot state and let
 * passes() turn it into a prompt and an answer.
 */
#include "ui/kit/InventoryRoom.h"

#include "data/player/GameDataManager.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/TemplateType.h"
#include "ui/kit/Prompts.h"

namespace kit {
namespace {

/// What the player is shown when an inventory has no room.
struct Refusal {
    PopupType offer;
    TextId offerText;
    int fullError;
};

constexpr Refusal kNoRoomForUnits{PopupType::AskExtendUnitInventory, TextId{6875}, 51};
constexpr Refusal kNoRoomForItems{PopupType::AskExtendItemInventory, TextId{6876}, 52};

// An offer to extend still answers false: nothing here waits for the player's choice or takes the
// request up again.
bool passes(InvenSlotState state, const Refusal& refusal) {
    if (state == InvenSlotState::Expandable) ask(refusal.offer, refusal.offerText);
    if (state == InvenSlotState::AtMaximum) showError(refusal.fullError);
    return state == InvenSlotState::Fits;
}

}  // namespace

bool checkRoomForUnits(int count) {
    // A count below 1 passes before the inventory is even asked, so it can't raise a prompt.
    return count < 1 || passes(GameDataManager::sharedGameDataManager()->getUnitInvenSlotState(count), kNoRoomForUnits);
}

bool checkRoomForItems(int count) {
    return count < 1 || passes(GameDataManager::sharedGameDataManager()->getItemInvenSlotState(count), kNoRoomForItems);
}

bool checkRoomFor(int templateId, int count) {
    const auto category = TemplateType{TemplateManager::getCategoryByTemplateID(templateId)};
    if (category == TemplateType::Character) return checkRoomForUnits(count);
    return !takesItemSlot(templateId) || checkRoomForItems(count);
}

bool takesItemSlot(int templateId) {
    constexpr int kBoxType = 7;
    constexpr int kOtherType = 10;
    constexpr int kExperienceClass = 4;
    constexpr int kQuestClass = 5;

    const ItemTemplate* item = TemplateManager::sharedTemplateManager()->findItemTemplate(templateId);
    // An unknown id takes no place, and checkRoomFor therefore lets it through.
    if (!item) return false;
    // For this type the class alone decides: type 10 with class 4 takes a place, type 10 with
    // class 3 doesn't.
    if (item->type == kOtherType) return item->class_ == kExperienceClass || item->class_ == kQuestClass;
    return item->isEquipItem() || item->type == kBoxType;
}

}  // namespace kit
