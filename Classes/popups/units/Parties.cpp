/*
 * Draws the switches between the player's parties, selects a party and saves the decks. The state
 * that GameDataManager reports for a party decides both how its button looks, through lookOf(),
 * and whether select() accepts it. fillSwitch() builds a whole row already painted, while a button
 * from partyButton() gets its state only when paintButtons() is called. After a selection the
 * buttons have to be painted or filled again by the caller, as select() touches none of them.
 */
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

/// How a party's button shows its state.
struct Look {
    engine::Color3 tint = palette::kWhite;
    engine::Color3 ink = palette::kGold;
    bool enabled = true;
};

// Only the selected party is disabled. Locked and incomplete ones stay enabled, so that a tap
// still arrives and the player can be told the reason.
Look lookOf(PartyState state) {
    switch (state) {
        case PartyState::Full: return {};
        case PartyState::Locked: return {.tint = palette::kDimmed, .ink = palette::kRed};
        case PartyState::Incomplete: return {.ink = palette::kRed};
        case PartyState::Selected: return {.ink = palette::kDarkBrown, .enabled = false};
    }
    // Catches a value outside the enumerators, which then looks like a full party.
    return {};
}

}  // namespace

// The row is emptied first, so it can be filled again after each change of state. Nodes the caller
// added to the row are lost as well.
void fillSwitch(engine::Node* row, const std::function<void(int)>& onTap) {
    row->removeAllChildren();
    kit::label(row, kCaption, {.at = {-15, 0}, .size = 9, .anchor = engine::anchor::kRight});
    for (int party = 1; party <= GameDataManager::kPartyCount; ++party) {
        // Party 1 stands at x 0, party 2 at 30 and party 3 at 60; the caption ends to the left of
        // them at -15.
        const engine::Vec2 at{30.0f * static_cast<float>(party - 1), 0};
        const Look look = lookOf(GameDataManager::sharedGameDataManager()->getNormalPartyState(party));
        // The selected party becomes a plain picture with a number instead of a button, so it has
        // nothing to tap.
        if (!look.enabled) {
            kit::image(row, "ui_nonpack/gameready_partybtn_selected.png", at);
            kit::label(row, std::to_string(party), {.at = at, .color = look.ink})->setName("index");
            continue;
        }
        // The handler is copied into each button, since the reference passed in may not outlive
        // this call.
        auto* button = kit::button(row, kPartyButton, std::to_string(party), at, [onTap, party] { onTap(party); });
        button->setColor(look.tint);
        button->getCaption()->setColor(look.ink);
        button->getCaption()->setName("index");
    }
}

kit::Button* partyButton(engine::Node* parent, int party, engine::Vec2 at, std::function<void()> onTap) {
    // Both faces use the same picture but need a sprite each, because a node has one parent. Only
    // the pressed one gets the overlay.
    auto* button =
        kit::faceButton(parent, kit::sprite(kPartyButton.image), kit::sprite(kPartyButton.image), at, std::move(onTap));
    kit::overlay(button->getPressedImage(), kPartyButton.overlay);
    button->setDisabledImage(kit::sprite("ui_nonpack/gameready_partybtn_selected.png"));
    button->setTag(party);
    // paintButtons() finds the number by this name to colour it.
    kit::label(button, std::to_string(party), {.at = button->getContentCenter(), .size = 12, .z = 2})->setName("index");
    return button;
}

bool select(int party) {
    switch (GameDataManager::sharedGameDataManager()->getNormalPartyState(party)) {
        case PartyState::Locked: explainLocked(party); return false;
        case PartyState::Incomplete: explainIncomplete(); return false;
        // Full and Selected both pass, so choosing the party that is already selected saves it
        // once more.
        default: break;
    }
    // The index must be set before save(), which reads it back to find the deck whose units go
    // into battle.
    GameDataManager::sharedGameDataManager()->setSelectedPartyIndex(party);
    save();
    return true;
}

void save() {
    const DeckType selected = DeckManager::partyDeck(GameDataManager::sharedGameDataManager()->getSelectedPartyIndex());
    // Only classes with an entry in the deck are written; the selected unit of a class missing
    // from it is left as it was.
    for (const UnitDeckData& entry : DeckManager::sharedDeckManager()->GetDeckList(selected)) {
        ItemDataManager::sharedItemDataManager()->setSelectedUnitItemData(entry.unitClass, entry.uniqueId);
    }
    NetworkManager::sharedNetworkManager()->requestSaveDeck(NetworkManager::kPartySet, true);
}

void paintButtons(engine::Node* editButton, const std::array<kit::Button*, 3>& buttons) {
    GameDataManager& player = *GameDataManager::sharedGameDataManager();
    // A missing child or one that is not a label yields null, and the number is then skipped.
    if (auto* number = dynamic_cast<engine::Label*>(editButton->getChildByName("partyIndex"))) {
        number->setText(std::to_string(player.getSelectedPartyIndex()));
    }
    // Parties count from 1 and the array from 0. A null entry is allowed and passed over, for a
    // screen that shows fewer buttons.
    for (int party = 1; party <= static_cast<int>(buttons.size()); ++party) {
        kit::Button* item = buttons[party - 1];
        if (!item) continue;
        const Look look = lookOf(player.getNormalPartyState(party));
        item->setColor(look.tint);
        item->setEnabled(look.enabled);
        item->setBright(look.enabled);
        if (auto* number = item->getChildByName("index")) number->setColor(look.ink);
    }
}

void explainLocked(int party) {
    kit::showMessage(formatText(kOpensAtLevel, GameDataManager::sharedGameDataManager()->getPartyOpenLevel(party)));
}

void explainIncomplete() {
    kit::showMessage(kNeedsEveryClass);
}

}  // namespace parties
