// The stage popup's left half: the party, the choice of party and numen, and the shortcuts beneath.
#include "data/decks/DeckManager.h"
#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "data/stage/StageManager.h"
#include "foundation/CookieManager.h"
#include "net/NetworkManager.h"
#include "popups/stages/NumenRow.h"
#include "popups/stages/PartyPreview.h"
#include "popups/stages/PopupStageInfoWindow.h"
#include "popups/units/Parties.h"
#include "scenes/units/TeamUIManager.h"
#include "ui/frame/MenuMarks.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Marks.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

// Text ids are explicit TextId constants, so a plain int can't be handed to a label by mistake.
constexpr TextId kTitle{572};
constexpr TextId kSummonOrder{720000310};

constexpr kit::ButtonLook kSummonOrderButton{.image = "ui_nonpack/gameready_btn_autosetting_normal.png",
                                             .overlay = "ui_nonpack/b_menu_s_tap.png"};

// One button of the bottom row. `badge` picks the sprite drawn on it and `slot` the mark that
// drives it, so two badges of one kind can still follow different marks.
struct Shortcut {
    std::string_view image;
    TextId name;
    BadgeKind badge;
    BadgeSlot slot;
    SceneType scene;
};

/// In the order of the lobbies' bottom buttons, with which they unlock.
constexpr std::array kShortcuts{
    Shortcut{"ui_nonpack/b_menu_unit_normal.png", TextId{4}, BadgeKind::New, BadgeSlot::Inventory,
             SceneType::Inventory},
    Shortcut{"ui_nonpack/b_menu_shop_normal.png", TextId{5}, BadgeKind::Receivable, BadgeSlot{17}, SceneType::Shop},
    Shortcut{"ui_nonpack/b_menu_tank_normal.png", TextId{3}, BadgeKind::New, BadgeSlot::NewTank,
             SceneType::TeamSettingTank},
    Shortcut{"ui_nonpack/b_menu_alter_normal.png", TextId{720000087}, BadgeKind::Notification, BadgeSlot::Combine,
             SceneType::AltarOfHeros},
};

// The index is the position in kShortcuts and is passed on as the button's number, so reordering
// the table would tie the buttons to other unlock states.
ContentsButtonState stateOfShortcut(int index) {
    return NewObjectManager::sharedInstance()->GetContentsButtonStatus(0, index);
}

// The current stage is stored as the reserved one before the scene changes, while StageManager
// still holds the stage this popup was showing. For the inventory, menu 0 replaces whichever menu
// was selected before.
void takeShortcut(SceneType scene) {
    CookieManager::sharedCookieManager()->setReservedStage(StageManager::getInstance()->getStage());
    if (scene == SceneType::Inventory) TeamUIManager::sharedTeamUIManager()->setinventorySelectedMenu(0);
    kit::goTo(scene);
}

}  // namespace

void PopupStageInfoWindow::initPartyHalf() {
    kit::label(m_mainLayer, kTitle,
               {.at = {16, 216}, .size = 24, .color = palette::kGold, .anchor = anchor::kLeft, .z = 11});
    m_party = m_mainLayer->addChild(make<PartyPreview>());

    auto* order = kit::button(m_mainLayer, kSummonOrderButton, {27, 106},
                              [] { DeckManager::sharedDeckManager()->ShowDeck(DeckType::AutoSingle, true); });
    order->setZOrder(10);
    auto* tag = kit::image(order, "ui_nonpack/common_texttag_bg.png", {.at = {44, 12}, .z = -1});
    kit::label(tag, kSummonOrder, {.at = tag->getContentCenter() + Vec2{2, 0}, .size = 8});

    // The party switch is tied to the state of the first shortcut, the inventory. While that is
    // locked m_partyButtons stays null, which refreshPartyButtons takes as nothing to draw.
    if (stateOfShortcut(0) != ContentsButtonState::Locked) {
        m_partyButtons = kit::group(m_mainLayer, {164, 112}, 10);
        refreshPartyButtons();
    }
    // The callback just notes what is being saved; the redraw waits for onPartiesSaved.
    m_numina = m_mainLayer->addChild(make<NumenRow>([this] { m_pendingSave = PendingSave::Numen; }), 1);
}

void PopupStageInfoWindow::refreshPartyButtons() {
    if (!m_partyButtons) return;
    parties::fillSwitch(m_partyButtons, [this](int party) {
        // A choice that `select` answers with false leaves the pending mark as it was.
        if (parties::select(party)) m_pendingSave = PendingSave::Party;
    });
}

void PopupStageInfoWindow::onPartiesSaved() {
    // Read and cleared in one step, so a later call with no new selection finds None and redraws
    // nothing. A saved numen redraws the numen alone, a saved party both the switch and the units.
    const PendingSave saved = std::exchange(m_pendingSave, PendingSave::None);
    if (saved == PendingSave::Numen) m_party->refreshNumen();
    if (saved != PendingSave::Party) return;
    refreshPartyButtons();
    m_party->refreshUnits();
}

void PopupStageInfoWindow::refreshNumenCount() {
    m_numina->refreshCounts();
}

void PopupStageInfoWindow::initShortcuts() {
    for (int index = 0; index < std::ssize(kShortcuts); ++index) {
        const ContentsButtonState state = stateOfShortcut(index);
        // A locked shortcut leaves its place empty, because x comes from the index: 0 stands at
        // -203, 1 at -143, 2 at -83 and 3 at -23.
        if (state == ContentsButtonState::Locked) continue;
        const Shortcut& row = kShortcuts[index];
        const Vec2 at{60.0f * static_cast<float>(index) - 203, -122};
        if (state == ContentsButtonState::Announced) kit::rewardGlow(this, {.at = at, .scale = 0.85f, .z = -1});

        // The handler may hold `row` by reference because kShortcuts lives as long as the program;
        // a copy local to the loop would be gone by the time of the tap.
        auto* button = kit::button(this, {.image = row.image, .overlay = "ui_nonpack/b_menu_b_tap.png"}, at,
                                   [&row] { takeShortcut(row.scene); });
        auto* plate = kit::image(button, "ui_nonpack/b_menu_name_bg.png",
                                 {.at = button->getContentCenter() - Vec2{0, 25}, .z = 1});
        kit::label(plate, row.name, {.at = plate->getContentCenter(), .size = 10});

        // Keeps the sprite together with its slot, which is what refreshBadges needs to update it
        // later.
        const auto addBadge = [&](BadgeKind kind, BadgeSlot slot, float x) {
            m_badges.push_back({button->addChild(TeamUIManager::makeBadgeSprite(kind, 0), 3), slot});
            m_badges.back().node->setPosition(x, 50);
        };
        addBadge(row.badge, row.slot, 50);
        if (row.scene == SceneType::TeamSettingTank) addBadge(BadgeKind::Upgradable, BadgeSlot::TankUpgrade, 16);
        if (row.scene == SceneType::Shop) {
            // Stands in the same place as the shop's first badge, so the two overlap when both are
            // visible.
            addBadge(BadgeKind::Receivable, BadgeSlot::FreeSummon, 50);
            addSaleFlag(button);
        }
    }
    refreshBadges();
}

void PopupStageInfoWindow::refreshBadges() {
    for (const Badge& badge : m_badges) TeamUIManager::updateBadgeSpritebyType(badge.node, badge.slot);
}
