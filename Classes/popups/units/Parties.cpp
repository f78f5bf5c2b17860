#include "popups/units/Parties.h"

#include "data/decks/DeckManager.h"
#include "data/items/ItemDataManager.h"
#include "data/player/GameDataManager.h"
#include "engine/text/Label.h"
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

void paintButtons(engine::Node* editButton, const std::array<kit::Button*, 3>& buttons) {
    GameDataManager& player = *GameDataManager::sharedGameDataManager();
    if (auto* number = dynamic_cast<engine::Label*>(editButton->getChildByName("partyIndex"))) {
        number->setText(std::to_string(player.getSelectedPartyIndex()));
    }
    for (int party = 1; party <= static_cast<int>(buttons.size()); ++party) {
        kit::Button* item = buttons[party - 1];
        if (!item) continue;
        engine::Color3 tint = palette::kWhite;
        engine::Color3 ink = palette::kGold;
        bool enabled = true;
        switch (player.getNormalPartyState(party)) {
            case PartyState::Full: break;
            case PartyState::Locked:
                tint = palette::kDimmed;
                ink = palette::kRed;
                break;
            case PartyState::Incomplete: ink = palette::kRed; break;
            case PartyState::Selected:
                ink = palette::kDarkBrown;
                enabled = false;
                break;
        }
        item->setColor(tint);
        item->setEnabled(enabled);
        item->setBright(enabled);
        if (auto* number = item->getChildByName("index")) number->setColor(ink);
    }
}

void explainLocked(int party) {
    kit::showMessage(formatText(kOpensAtLevel, GameDataManager::sharedGameDataManager()->getPartyOpenLevel(party)));
}

void explainIncomplete() {
    kit::showMessage(kNeedsEveryClass);
}

}  // namespace parties
