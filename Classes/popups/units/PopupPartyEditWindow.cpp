/*
 * Edits the hero decks of the normal parties and of the arena. Changes go straight into the shared
 * deck manager, while the window keeps a copy of the deck as it was when editing began and a flag
 * for unsaved changes. Each switch of deck type or party ends in `editParty`, which reloads the
 * copy, the field and the unit list. Closing and switching the type first pass through
 * `leaveDeck`, which saves, refuses or rolls back; switching the party just saves.
 */
#include "popups/units/PopupPartyEditWindow.h"

#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/player/GameDataManager.h"
#include "net/NetworkManager.h"
#include "popups/units/Parties.h"
#include "popups/units/PartyField.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupTable.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/TabRow.h"

using namespace engine;

namespace {

const PopupRow<PopupPartyEditWindow> kRow{PopupType::PartyEdit};

constexpr TextId kChooseParty{583};
constexpr TextId kArenaHint{720000052};
constexpr TextId kIncompleteAlert{720000838};
constexpr TextId kPartiesTab{720000848};
constexpr TextId kArenaTab{720000849};
constexpr TextId kPartiesHint{720000850};
// Indexed by party number minus one, so it needs a name for each of the `kPartyCount` parties.
constexpr std::array kPartyNames{TextId{720000834}, TextId{720000835}, TextId{720000836}};

// The children of the parties' layer that change with the parties' states.
constexpr int kPartyLabelTag = 400;
constexpr int kPartyLockTag = 401;
constexpr int kAlertIconTag = 402;
constexpr int kAlertTextTag = 403;

constexpr kit::TabLook kKindTab{.image = "ui_nonpack/header_title_short_bg.png",
                                .selected = "ui_nonpack/header_title_short_tap.png",
                                .captionSize = 12,
                                .captionColor = palette::kGold};
constexpr kit::ButtonLook kPartyButton{.image = "ui_nonpack/partyedit_partybtn_normal.png",
                                       .overlay = "ui_nonpack/partyedit_partybtn_tap.png",
                                       .captionSize = 12};

GameDataManager& player() {
    return *GameDataManager::sharedGameDataManager();
}
DeckManager& decks() {
    return *DeckManager::sharedDeckManager();
}

}  // namespace

PopupPartyEditWindow::~PopupPartyEditWindow() {
    // The deck manager's timer outlives the popup, and must not call it once it is gone.
    cancelDragTimer();
    decks().DragEnd();
}

// `refreshPartyType` comes after the init steps because it works on the tabs, layers, field and
// unit list that they build, and on the edit type that `initData` picks.
void PopupPartyEditWindow::initWindow() {
    PopupBaseWindow::initWindow();
    initData();
    initMainLayer();
    initDeckUI();
    initUnitListUI();
    refreshPartyType();
    if (SceneManager::sharedSceneManager()->getCurrentSceneType() != SceneType::Inventory)
        NetworkManager::sharedNetworkManager()->requestCollectionInfo(CollectionKind::Units);
}

void PopupPartyEditWindow::initData() {
    const bool arena = CookieManager::sharedCookieManager()->getPartyEditType() == PartyEditType::ArenaDeck;
    // Anything but the arena counts as the parties, so the type is one of two values and can index
    // the tabs and layers.
    m_editType = arena ? PartyEditType::ArenaDeck : PartyEditType::Parties;
}

// The layer's origin is the window's centre.
void PopupPartyEditWindow::initMainLayer() {
    m_mainLayer = kit::group(this);
    // The tab's index is cast to the edit type, so the captions must stand in the order of the
    // enum's values.
    m_kindTabs = kit::tabRow(m_mainLayer, kKindTab, {kPartiesTab, kArenaTab}, {-193, 139}, {95, 0},
                             [this](int tab) { onSelectPartyType(PartyEditType{tab}); });
    // The stage must be passed, not just reached: with an opening stage of 30, a highest stage of
    // 30 still hides the tab and 31 shows it.
    m_kindTabs->getTab(static_cast<int>(PartyEditType::ArenaDeck))
        ->setVisible(player().getMaxStage() > TemplateManager::sharedTemplateManager()->globals().m_arenaOpenStage);
    initPartyTypeLayer(PartyEditType::Parties);
    initPartyTypeLayer(PartyEditType::ArenaDeck);
    kit::Button* close = kit::button(m_mainLayer, kit::kCloseButton, {223, 138}, [this] { onClose(); });
    close->setZOrder(1);
    // Silent, because `onClose` plays the click itself, and only once it has accepted the tap.
    close->setSound(SoundId::None);
}

void PopupPartyEditWindow::initPartyTypeLayer(PartyEditType kind) {
    const bool arena = kind == PartyEditType::ArenaDeck;
    Node* layer = kit::group(m_mainLayer, {}, 1);
    m_kindLayers[static_cast<int>(kind)] = layer;
    // Wrapped, so that the hint keeps off the field.
    kit::label(layer, arena ? kArenaHint : kPartiesHint,
               {.at = {-230, 112}, .size = 9, .anchor = anchor::kTopLeft, .box = {124, 0}});
    // The arena has a single deck, so its layer needs no party buttons or alert. It stays hidden
    // until `refreshPartyType` shows it.
    if (arena) return layer->setVisible(false);

    kit::label(layer, kChooseParty, {.at = {-230, 66}, .size = 9, .anchor = anchor::kLeft});
    // Parties count from 1 and the arrays from 0. The buttons stand 44 apart: party 1 at x -212,
    // party 2 at -168.
    for (int party = 1; party <= GameDataManager::kPartyCount; ++party) {
        kit::Button* button = kit::button(layer, kPartyButton, {-212.0f + 44.0f * static_cast<float>(party - 1), 50},
                                          [this, party] { onSelectParty(party); });
        // The disabled look doubles as the selected one, since `refreshPartyState` disables the
        // button of the party being edited.
        button->setDisabledImage(kit::sprite("ui_nonpack/partyedit_partybtn_selected.png"));
        button->setTag(party);
        kit::label(button, kPartyNames[party - 1], {.at = button->getContentCenter(), .size = 12, .z = 1})
            ->setTag(kPartyLabelTag);
        kit::overlay(button, "ui_nonpack/common_locked.png", 1)->setTag(kPartyLockTag);
        m_partyButtons[party - 1] = button;
    }
    m_alertIcon = kit::image(layer, "ui_nonpack/common_popup_icon_alert.png", {110, -106});
    m_alertIcon->setTag(kAlertIconTag);
    m_alertText = kit::label(layer, kIncompleteAlert,
                             {.at = {122, -98}, .size = 9, .color = palette::kRed, .anchor = anchor::kTopLeft});
    m_alertText->setTag(kAlertTextTag);
}

void PopupPartyEditWindow::initDeckUI() {
    m_field = m_mainLayer->addChild(make<PartyField>());
    m_field->setPosition(65, 66);
}

// Names the deck that the deck manager's calls work on. It follows `m_editType` and `m_party`, so
// whatever concerns the old deck must be done before either changes.
DeckType PopupPartyEditWindow::deckType() const {
    return m_editType == PartyEditType::ArenaDeck ? DeckType::Arena : DeckManager::partyDeck(m_party);
}

void PopupPartyEditWindow::refreshPartyType() {
    m_kindTabs->select(static_cast<int>(m_editType));
    for (int kind = 0; kind < static_cast<int>(m_kindLayers.size()); ++kind) {
        m_kindLayers[kind]->setVisible(kind == static_cast<int>(m_editType));
    }
    // The arena passes 0, which matches no party button, as parties start at 1.
    editParty(m_editType == PartyEditType::Parties ? player().getSelectedPartyIndex() : 0);
}

void PopupPartyEditWindow::editParty(int party) {
    // Set first, because the refreshes below reach the deck through `deckType()`, which reads it.
    m_party = party;
    refreshPartyState();
    refreshDeckUnit();
    refreshClassTab(DeckManager::kAllClasses);
}

void PopupPartyEditWindow::initDeckUnit() {
    for (const UnitDeckData& entry : m_savedDeck) m_field->createDeckUnit(entry);
}

void PopupPartyEditWindow::refreshDeckUnit() {
    // This copy is what `leaveDeck` puts back. Taking it anew drops the earlier one and the
    // changed flag, so unsaved changes must be saved or undone before this runs.
    m_savedDeck = decks().GetDeckList(deckType());
    m_changed = false;
    m_field->clear();
    initDeckUnit();
}

void PopupPartyEditWindow::refreshPartyState() {
    bool locked = false;
    for (int party = 1; party <= GameDataManager::kPartyCount; ++party) {
        kit::Button* button = m_partyButtons[party - 1];
        const PartyState state = player().getNormalPartyState(party);
        const bool edited = party == m_party;
        button->setEnabled(!edited);
        button->setBright(!edited);
        // Carries over to the parties that follow: once party 2 is locked, party 3 shows a lock
        // too, whatever its own state.
        locked = locked || state == PartyState::Locked;
        Node* name = button->getChildByTag(kPartyLabelTag);
        name->setVisible(!locked);
        button->getChildByTag(kPartyLockTag)->setVisible(locked);
        // Red for an incomplete party wins over the dark colour of the edited one.
        name->setColor(state == PartyState::Incomplete ? palette::kRed : edited ? palette::kDarkBrown : palette::kGold);
    }
    const bool incomplete = player().getNormalPartyState(m_party) == PartyState::Incomplete;
    m_alertIcon->setVisible(incomplete);
    m_alertText->setVisible(incomplete);
}

void PopupPartyEditWindow::onSelectPartyType(PartyEditType kind) {
    // On a refusal the highlight goes back to the type that is still being edited. `m_editType`
    // may change only after `leaveDeck`, which uses it to find the deck to check and save.
    if (!leaveDeck()) return m_kindTabs->select(static_cast<int>(m_editType));
    m_editType = kind;
    refreshPartyType();
}

void PopupPartyEditWindow::onSelectParty(int party) {
    // A locked party's button stays enabled so that a press can explain the lock.
    if (!player().isOpenParty(party)) return parties::explainLocked(party);
    // No check for a full deck here: an incomplete party is saved as it stands. The save must
    // precede `editParty`, which clears the changed flag.
    if (m_changed) saveDeck();
    editParty(party);
}

void PopupPartyEditWindow::onClose() {
    // Ignored while a unit's icon is being dragged; the Back key comes through here and obeys the
    // same rule.
    if (!acceptsTaps() || m_drag.icon) return;
    kit::playClick();
    if (!leaveDeck()) return;
    stopDrag();  // A press whose drag is still due.
    setDeleted(true);
}

void PopupPartyEditWindow::onKeyReleased(KeyCode key) {
    if (key == KeyCode::Back) onClose();
}

// Returns whether the window may let go of the current deck. A full deck is saved if needed, an
// incomplete one that could be filled keeps the player here with an explanation, and one that
// cannot be filled is rolled back.
bool PopupPartyEditWindow::leaveDeck() {
    if (decks().isFullDeck(deckType())) {
        // Leaving a full party also makes it the selected one, which calls for a save by itself:
        // with party 1 selected and party 2 open but untouched, party 2 is still saved.
        const bool otherParty = m_editType == PartyEditType::Parties && m_party != player().getSelectedPartyIndex();
        if (otherParty) player().setSelectedPartyIndex(m_party);
        if (otherParty || m_changed) saveDeck();
        return true;
    }
    if (canBeFilled()) {
        parties::explainIncomplete();
        return false;
    }

    // The player lacks a class, and must not be kept here for ever.
    for (int unitClass = 1; unitClass <= kHeroClassCount; ++unitClass) decks().RemoveUnitToDeck(deckType(), unitClass);
    // With all classes emptied, the copy restores the deck as it was loaded. The changed flag may
    // stay set, as both callers go on to close the window or reload the deck.
    for (const UnitDeckData& entry : m_savedDeck) decks().AddUnitToDeck(deckType(), entry);
    return true;
}

// True if each class from 1 to `kHeroClassCount` has at least one usable unit; a single empty list
// makes it false.
bool PopupPartyEditWindow::canBeFilled() const {
    return std::ranges::none_of(std::views::iota(1, kHeroClassCount + 1), [this](int unitClass) {
        return decks().GetUseableUnitListByClass(deckType(), unitClass).empty();
    });
}

void PopupPartyEditWindow::saveDeck() {
    m_changed = false;
    if (m_editType == PartyEditType::Parties) return parties::save();

    std::vector<UnitDeckData> entries = decks().GetDeckList(DeckType::Arena);
    // The request carries bare ids without their classes, so sorting gives them a fixed order by
    // class, whatever order the deck list has.
    std::ranges::sort(entries, {}, &UnitDeckData::unitClass);
    std::vector<std::string> unitIds;
    for (const UnitDeckData& entry : entries) unitIds.push_back(entry.uniqueId);
    NetworkManager::sharedNetworkManager()->requestArenaDeckSetting(unitIds);
}

bool PopupPartyEditWindow::isUseUnit(const ItemDataUnit& unit) const {
    return decks().IsUseUnit(deckType(), unit.m_uniqueId);
}

void PopupPartyEditWindow::addToDeck(const ItemDataUnit& unit) {
    const CharacterTemplate* row = TemplateManager::sharedTemplateManager()->findCharacterTemplate(unit.m_templateId);
    // Leaves the deck and the changed flag alone for a unit without a template, one that is no
    // hero, or one already in this deck.
    if (!row || !isHeroClass(row->class_) || isUseUnit(unit)) return;
    const UnitDeckData entry = UnitDeckData::of(unit.m_uniqueId, *row);
    // A class has one place, so its present unit goes before the new one comes in.
    decks().RemoveUnitToDeck(deckType(), entry.unitClass);
    decks().AddUnitToDeck(deckType(), entry);
    m_changed = true;
    m_field->createDeckUnit(entry);
    m_field->cheer(entry.unitClass);
    m_field->setUnitChangeEffect(entry.unitClass);
    refreshPartyState();
}

void PopupPartyEditWindow::onAutoSetting() {
    if (!acceptsTaps() || m_drag.icon) return;
    kit::playClick();
    for (int unitClass = 1; unitClass <= kHeroClassCount; ++unitClass) {
        const std::vector<ItemDataUnitPtr> best = decks().GetUseableUnitListByClass(deckType(), unitClass);
        // The first unit of the list is taken as the best. A class without usable units keeps its
        // place as it is, and a unit already in the deck is turned away by `addToDeck`, so a
        // second press changes nothing.
        if (!best.empty()) addToDeck(*best.front());
    }
    refreshUnitList();
}

void PopupPartyEditWindow::onPlaceTouched(int unitClass) {
    // Comes before the search below, which asks only whether a unit is in the deck and not for its
    // class. It finds this place's unit only if `m_units` has been narrowed to the class.
    refreshClassTab(unitClass);
    m_field->cheer(unitClass);
    const auto standing =
        std::ranges::find_if(m_units, [this](const ItemDataUnitPtr& unit) { return isUseUnit(*unit); });
    // An empty place has no match, and the picked item then stays as it was.
    if (standing != m_units.end()) refreshPickedItem(*standing);
    m_field->showLine(unitClass);
}

void PopupPartyEditWindow::refreshPopup(RefreshCode code, RefreshData*) {
    switch (code) {
        case RefreshCode::DeckDragStarted: return createDragIcon();
        case RefreshCode::CollectionInfo: return refreshUnitState();
        // The drag ends at the point where the press began, not where the icon has got to.
        case RefreshCode::EnteredBackground: return endDrag(m_drag.pressedAt);
        default: return;
    }
}
