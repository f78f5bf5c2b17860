#include "popups/units/Parties.h"

#include "data/decks/DeckManager.h"
#include "data/items/ItemDataManager.h"
#include "data/player/GameDataManager.h"
#include "foundation/Text.h"
#include "net/NetworkManager.h"
#include "ui/kit/Prompts.h"

namespace parties {
namespace {

constexpr TextId kOpensAtLevel{720000833};
constexpr TextId kNeedsEveryClass{720000837};

}  // namespace

void save() {
    const DeckType selected = DeckManager::partyDeck(GameDataManager::sharedGameDataManager()->getSelectedPartyIndex());
    for (const UnitDeckData& entry : DeckManager::sharedDeckManager()->GetDeckList(selected)) {
        ItemDataManager::sharedItemDataManager()->setSelectedUnitItemData(entry.unitClass, entry.uniqueId);
    }
    NetworkManager::sharedNetworkManager()->requestSaveDeck(NetworkManager::kPartySet, true);
}

void explainLocked(int party) {
    kit::showMessage(formatText(kOpensAtLevel, GameDataManager::sharedGameDataManager()->getPartyOpenLevel(party)));
}

void explainIncomplete() {
    kit::showMessage(kNeedsEveryClass);
}

}  // namespace parties
