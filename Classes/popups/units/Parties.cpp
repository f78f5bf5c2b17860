#include "popups/units/Parties.h"

#include "data/decks/DeckManager.h"
#include "data/items/ItemDataManager.h"
#include "data/player/GameDataManager.h"
#include "foundation/Text.h"
#include "net/NetworkManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"

namespace parties {
namespace {

constexpr TextId kOpensAtLevel{720000833};
constexpr TextId kNeedsEveryClass{720000837};
constexpr TextId kCaption{720000854};

constexpr kit::ButtonLook kPartyButton{.image = "ui_nonpack/gameready_partybtn_normal.png",
                                       .overlay = "ui_nonpack/gameready_partybtn_tap.png",
                                       .captionSize = 12};

}  // namespace

void fillSwitch(engine::Node* row, const std::function<void(int)>& onTap) {
    row->removeAllChildren();
    kit::label(row, kCaption, {.at = {-16, 0}, .size = 9, .anchor = engine::anchor::kRight, .outline = true});
    for (int party = 1; party <= GameDataManager::kPartyCount; ++party) {
        const engine::Vec2 at{30.0f * static_cast<float>(party - 1), 0};
        const PartyState state = GameDataManager::sharedGameDataManager()->getNormalPartyState(party);
        if (state == PartyState::Selected) {
            kit::image(row, "ui_nonpack/gameready_partybtn_selected.png", at);
            kit::label(row, std::to_string(party), {.at = at, .color = palette::kDarkBrown});
            continue;
        }
        auto* button = kit::button(row, kPartyButton, std::to_string(party), at, [onTap, party] { onTap(party); });
        if (state == PartyState::Locked) button->setColor(palette::kDimmed);
        if (state != PartyState::Full) button->getCaption()->setColor(palette::kRed);
    }
}

bool select(int party) {
    switch (GameDataManager::sharedGameDataManager()->getNormalPartyState(party)) {
        case PartyState::Locked: explainLocked(party); return false;
        case PartyState::Incomplete: explainIncomplete(); return false;
        default: break;
    }
    GameDataManager::sharedGameDataManager()->setSelectedPartyIndex(party);
    save();
    return true;
}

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
