/*
 * Runs the bottom panel, where the player summons units, and the berserker gauge.
 * initBottomControls picks one of two setups: a deck bar for card modes, or an energy bar, unit
 * row and charge button. The member pointers double as switches, since a part that was not built
 * stays null and its update and refresh calls do nothing. Effects on unit pictures go through
 * unitFaces, which hides the difference between the setups. Summons feed a shared count in the
 * game, and UpdateEinherjarGage turns that count into the gauge and the look of the faces.
 */
#include "battle/hud/GameUILayer.h"

#include "battle/hud/BerserkerGauge.h"
#include "battle/hud/EnergyBar.h"
#include "battle/hud/GameUIMultiBottomLayer.h"
#include "battle/hud/GameUIUnitButton.h"
#include "battle/hud/HudPanel.h"
#include "battle/hud/HudParts.h"
#include "battle/hud/ManaCharge.h"
#include "battle/hud/MultiUnitButton.h"
#include "battle/hud/UnitFace.h"
#include "battle/hud/UnitRow.h"
#include "battle/machine/HumanTank.h"
#include "battle/session/ReplayManager.h"
#include "data/decks/DeckManager.h"
#include "data/items/ItemDataUnit.h"
#include "templates/CharacterTemplate.h"
#include "templates/TemplateManager.h"

using namespace engine;
using namespace hud;

namespace {
// Draw orders on the bottom panel
constexpr int kUnitsZ = 88;
// One above the units, so the gauges stay in front whichever is added first.
constexpr int kGaugeZ = 89;
}  // namespace

void GameUILayer::initBottomControls() {
    if (usesCards()) {
        createMultiBottomLayer();
    } else {
        initBottomEnergy();
        initBottomUnitButtons();
        initChargeEnergy();
    }
}

void GameUILayer::createMultiBottomLayer() {
    log("[GameUILayer::createMultiBottomLayer]");
    releaseMultiBottomLayer();
    // A replay gets no bar, so m_deckBar stays null there and the methods that use it return
    // early.
    if (!isReplay()) m_deckBar = m_bottomLayer->addChild(make<GameUIMultiBottomLayer>(*this), kUnitsZ);
}

void GameUILayer::releaseMultiBottomLayer() {
    removeAndClear(m_deckBar);
}

void GameUILayer::updateMultiBottomLayer(float dt) {
    if (m_deckBar) m_deckBar->updateLayer(dt);
}

void GameUILayer::initBottomUnitButtons() {
    // Leaves before the release, so on a stage without energy nothing is touched.
    if (!usesEnergy()) return;
    releaseBottomUnitButtons();
    resetUnitGuide();
    m_unitRow = m_bottomLayer->addChild(make<UnitRow>(*this, *m_scene), kUnitsZ);
}

void GameUILayer::releaseBottomUnitButtons() {
    removeAndClear(m_unitRow);
}

void GameUILayer::updateBottomUnitButtons(float dt) {
    if (!m_unitRow) return;
    for (GameUIUnitButton* button : m_unitRow->buttons()) button->update(dt);
}

void GameUILayer::refreshBottomUnitButtons() {
    if (!m_unitRow) return;
    for (GameUIUnitButton* button : m_unitRow->buttons()) button->refresh();
}

void GameUILayer::enableBottomUnitButtons(bool enabled) {
    if (!m_unitRow) return;
    for (GameUIUnitButton* button : m_unitRow->buttons()) enabled ? button->enableBtn() : button->disableBtn(true);
}

void GameUILayer::updateBottomEnergy(float) {
    // In the tutorial and on stages without energy neither the bar nor the unit buttons are
    // refreshed from here.
    if (player().isTutorial() || stage().isStageEnergyTypeNoEnergy()) return;
    refreshBottomEnergy();
    refreshBottomUnitButtons();
}

// Both release methods are needed, because each one removes just its own kind of bar and the old
// bar may be of either kind.
void GameUILayer::initBottomEnergy() {
    releaseBottomEnergy();
    reelaseBottomEnergyFix();
    if (!usesEnergy() || !m_tank) return;
    const bool fixed = stage().isStageEnergyTypeFix();
    const double maximum = fixed ? stage().getStageEnergyValue() : m_tank->getEnergyMax();
    // On a fixed-energy stage the bar starts full: the stage's value becomes the maximum and is
    // also written to the game as the current energy, cut to a whole number. This must come before
    // the refresh below, which reads the energy back.
    if (fixed) game().setCurEnergy(static_cast<int>(maximum));
    m_energyBar = m_bottomLayer->addChild(make<EnergyBar>(fixed, maximum), kGaugeZ);
    refreshBottomEnergy();
}

void GameUILayer::refreshBottomEnergy() {
    if (m_energyBar) m_energyBar->setEnergy(energy(m_tank));
}

void GameUILayer::setVisibleBottomEnergy(bool visible) {
    // A fixed bar ignores this call and keeps its visibility.
    if (m_energyBar && !m_energyBar->isFixed()) m_energyBar->setVisible(visible);
}

void GameUILayer::hideBottomEnergyBar() {
    if (m_energyBar) m_energyBar->hideCells();
}

void GameUILayer::releaseBottomEnergy() {
    if (m_energyBar && !m_energyBar->isFixed()) removeAndClear(m_energyBar);
}

void GameUILayer::reelaseBottomEnergyFix() {
    if (m_energyBar && m_energyBar->isFixed()) removeAndClear(m_energyBar);
}

void GameUILayer::initChargeEnergy() {
    releaseChargeEnergy();
    if (usesEnergy() && m_tank) m_manaCharge = m_bottomLayer->addChild(make<ManaCharge>());
}

void GameUILayer::releaseChargeEnergy() {
    removeAndClear(m_manaCharge);
}

void GameUILayer::updateChargeEnergy(float dt) {
    if (m_manaCharge) m_manaCharge->update(dt);
}

bool GameUILayer::isChargeEnergyCooltime() const {
    return m_manaCharge && m_manaCharge->isChargeEnergyCooltime();
}

void GameUILayer::enableChargeEnergyMenu(bool enabled) {
    if (m_manaCharge) m_manaCharge->setEnabled(enabled);
}

void GameUILayer::runActionHideChargeEnergy() {
    runActionHideBottomNode(m_manaCharge, false);
}

// The deck bar plays the card first, then the summon is counted. Without a deck bar neither
// happens here.
void GameUILayer::useMultiUnit(const std::string& unitId) {
    log("[GameUILayer::useMultiUnit] uuid : {}", unitId);
    if (!m_deckBar) return;
    m_deckBar->useUnit(unitId);
    processEinherjar(unitId);
}

// The list is built anew on every call and holds plain pointers into the current buttons, so use
// it at once and don't keep it. Cards always have a face, while buttons in the row may be empty
// and are left out.
std::vector<UnitFace*> GameUILayer::unitFaces() const {
    std::vector<UnitFace*> faces;
    if (m_deckBar) {
        for (const MultiUnitButton* card : m_deckBar->cards()) faces.push_back(&card->face());
    } else if (m_unitRow) {
        for (const GameUIUnitButton* button : m_unitRow->buttons()) {
            if (button->face()) faces.push_back(button->face());
        }
    }
    return faces;
}

void GameUILayer::OnSkillFastCooltime() {
    for (UnitFace* face : unitFaces()) face->OnSkillFastCooltime();
}

void GameUILayer::changeGameUIButtonEinherjarBerserker(float aniTime) {
    for (UnitFace* face : unitFaces()) face->changeGameUIButtonEinherjarBerserker(aniTime);
}

void GameUILayer::changeGameUIButtonEinherjarNormal() {
    for (UnitFace* face : unitFaces()) face->changeGameUIButtonEinherjarNormal();
}

void GameUILayer::InitEinherjarUI() {
    __ReleaseEinherjarUI();
    const DeckManager& decks = *DeckManager::sharedDeckManager();
    // Card modes look at the deck in use, the others at the deck of the selected party.
    const DeckType deck =
        usesCards() ? decks.GetUsingDeckIndex() : DeckManager::partyDeck(player().getSelectedPartyIndex());
    if (hasArenaRules() || !decks.HasEinHerzar(deck)) return;
    m_berserkerGauge = m_bottomLayer->addChild(make<BerserkerGauge>(), kGaugeZ);
    // The count starts over together with the new gauge, so the empty gauge and the game agree.
    game().resetEinherjarBerserkerCount();
}

void GameUILayer::__ReleaseEinherjarUI() {
    removeAndClear(m_berserkerGauge);
}

// With a full count of 5, counts 1 to 4 only move the gauge, 5 also turns the faces to berserker,
// and 0 turns them back. A count above 5 changes nothing, so the berserker look is not started
// again by further summons.
void GameUILayer::UpdateEinherjarGage() {
    const int count = game().getEinherjarBerserkerCount();
    const int full = globals().m_einherjarBerserkerCount;
    if (!m_berserkerGauge || count > full) return;
    m_berserkerGauge->setCount(count, full);
    if (count == 0) {
        changeGameUIButtonEinherjarNormal();
    } else if (count == full) {
        changeGameUIButtonEinherjarBerserker(getEinherjarGageAniTime());
    }
}

void GameUILayer::processEinherjar(const std::string& unitId) {
    // The record knows the attacker's units also when somebody else watches the replay.
    const ItemDataUnit* unit = ReplayManager::sharedInstance()->getAttackerItemDataUnit(unitId);
    countSummon(unit ? TemplateManager::sharedTemplateManager()->findCharacterTemplate(unit->m_templateId) : nullptr);
}

// A unit of the Einherjar series summoned in berserker mode uses the mode up and restarts the
// count. Any other summon adds to it, including one whose template was not found.
void GameUILayer::countSummon(const CharacterTemplate* unit) {
    if (game().isEinherjarBerserkerMode() && unit && unit->isEinherjarSeries()) {
        game().resetEinherjarBerserkerCount();
    } else {
        game().addEinherjarBerserkerCount();
    }
    UpdateEinherjarGage();
}

float GameUILayer::getEinherjarGageAniTime() const {
    return m_berserkerGauge ? m_berserkerGauge->getAniTime() : 0;
}
