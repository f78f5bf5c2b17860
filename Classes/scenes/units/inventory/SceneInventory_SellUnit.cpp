// Selling the displayed unit from its stat sheet: the units that may not go are refused with a reason, a unit of a
// party asks first, and the sale itself goes through the sell popup.
#include "data/decks/DeckManager.h"
#include "data/items/ItemDataUnit.h"
#include "foundation/UtilJson.h"
#include "net/NetworkManager.h"
#include "scenes/units/TeamUIManager.h"
#include "scenes/units/inventory/SceneInventory.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Prompts.h"

namespace {

// Runs the sale of m_pDisplayedUnit in two stages: the button handler tests the unit and opens a
// popup, and a separate request method builds the JSON and sends it. The stages share the
// displayed unit and the network-use flag of TeamUIManager, so the request tests both again. It
// raises the flag before it sends, and while the flag is up neither stage goes on.
constexpr TextId kPartyUnit{6914};
constexpr TextId kWearsEquipment{710000317};
constexpr TextId kArenaUnit{720000058};
constexpr TextId kAskSellPartyUnit{720000839};

TeamUIManager& team() {
    return *TeamUIManager::sharedTeamUIManager();
}

}  // namespace

void SceneInventory::_onSellUnit() {
    if (m_nRightLayer != kRightStat || team().isNetworkUse() || !m_pDisplayedUnit) return;
    kit::playClick();
    const ItemDataUnit& unit = *m_pDisplayedUnit;
    const DeckManager* decks = DeckManager::sharedDeckManager();
    // The order decides the message when several reasons hold: a team unit that also wears
    // equipment gets kPartyUnit. The three party decks come last because they ask instead of
    // refusing, so a unit in both Party2 and the Arena deck is refused.
    if (__IsTeamUnit(&unit)) {
        kit::showMessage(kPartyUnit);
    } else if (unit.isEquip()) {
        kit::showMessage(kWearsEquipment);
    } else if (decks->IsUseUnit(DeckType::Arena, unit.m_uniqueId)) {
        kit::showMessage(kArenaUnit);
    } else if (decks->IsUseUnit(DeckType::Party1, unit.m_uniqueId) ||
               decks->IsUseUnit(DeckType::Party2, unit.m_uniqueId) ||
               decks->IsUseUnit(DeckType::Party3, unit.m_uniqueId)) {
        kit::ask(PopupType::AskSellPartyUnit, kAskSellPartyUnit);
    } else {
        __OpenSellUnit();
    }
}

void SceneInventory::__OpenSellUnit() {
    if (!m_pDisplayedUnit) return;
    PopupManager::sharedPopupManager()->setSellItemInfo(
        TemplateManager::sharedTemplateManager()->findCharacterTemplate(m_pDisplayedUnit->m_templateId));
    kit::open(PopupType::SellUnit);
}

void SceneInventory::__RequestSellUnit() {
    if (team().isNetworkUse() || !m_pDisplayedUnit) return;
    team().setNetworkUse(true);
    Json::Value data(Json::objectValue);
    // append turns the null member into an array, so one unit goes out as a list of one id, the
    // shape that item sales use too.
    data["unique_id"].append(m_pDisplayedUnit->m_uniqueId);
    NetworkManager::sharedNetworkManager()->requestSellItem(data);
}
