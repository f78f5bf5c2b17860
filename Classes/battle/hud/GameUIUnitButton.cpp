/*
 * Puts a hero behind one summon slot, shows its energy cost and cooldown, and on use pays, starts
 * the cooldown and spawns. A tap only raises a flag, which the next update turns into useUnit.
 * Outside lessons, refresh compares the energy with the cost and opens or closes the button; in
 * lessons, initLesson sets the state once and finishLesson ends it. A slot without a hero gets no
 * face, and the public methods check for that before they touch the button.
 */
#include "battle/hud/GameUIUnitButton.h"

#include "battle/effects/BattleEffects.h"
#include "battle/hud/GameUILayer.h"
#include "battle/hud/HudParts.h"
#include "battle/hud/UnitFace.h"
#include "battle/machine/HumanTank.h"
#include "battle/session/SceneGame.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "foundation/UtilGame.h"
#include "templates/CharacterTemplate.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"

using namespace engine;
using namespace hud;

namespace {

constexpr TextId kNotAllowed{1034};
constexpr int kPrologueTier = 6;
// The one slot that initLesson closes from the start of the prologue.
constexpr int kPrologueIdleSlot = 7;
constexpr int kOwnCooltime = 1;

// Callers take a null result as an empty slot of the party.
ItemDataUnitPtr selectedUnit(int slot) {
    return ItemDataManager::sharedItemDataManager()->getSelectedUnitItemData(slot);
}

bool isPrologue() {
    return player().isTutorial() && stage().isStageTypeTutorialPrologue();
}

/// A hero that a lesson lent for an empty slot of the party fights on after the lesson hands over. 0 for none.
int lentUnit(int slot, const SceneGame& scene) {
    // During a tutorial nothing counts as lent, because findUnit then reads the scene's hero
    // directly. A hero of the party's own also goes before a lent one.
    if (player().isTutorial() || selectedUnit(slot) || scene.isTutorialUnitLock(slot)) return 0;
    return scene.getTutorialUnitID(slot);
}

/// Null when the slot is locked.
const CharacterTemplate* findUnit(int slot, const SceneGame& scene) {
    const TemplateManager& templates = *TemplateManager::sharedTemplateManager();
    if (player().isTutorial()) {
        // The prologue passes over the lock, so its slots show their heroes in any case.
        const bool locked = !isPrologue() && scene.isTutorialUnitLock(slot);
        return locked ? nullptr : templates.findCharacterTemplate(scene.getTutorialUnitID(slot));
    }
    const ItemDataUnitPtr owned = selectedUnit(slot);
    return templates.findCharacterTemplate(owned ? owned->m_templateId : lentUnit(slot, scene));
}

}  // namespace

// The hero, the cost and whether it is lent are settled here once. summonCost answers in energy,
// so a cost of 30 becomes 3 cells.
GameUIUnitButton::GameUIUnitButton(int slot, GameUILayer& hud, SceneGame& scene)
    : m_slot(slot),
      m_costInCells(summonCost(slot) / kEnergyPerCell),
      m_hud(hud),
      m_scene(scene),
      m_unit(findUnit(slot, scene)),
      m_lent(lentUnit(slot, scene) != 0) {
    // m_face and m_orderFlag stay null from here on, which is how the other methods recognise a
    // locked slot.
    if (!m_unit) {
        kit::image(this, "ui_nonpack/bg_unit_disabled.png", {.z = 2});
        return;
    }
    initBtn(isPrologue() ? kPrologueTier : m_unit->tier);
    if (player().isTutorial()) {
        initLesson();
    } else if (!stage().isStageUsableUnit(slot)) {
        // Nothing sets this back to true, so refresh and enableBtn leave the button grey for good,
        // with its full cost dimmed.
        m_usable = false;
        disableBtn(true);
        showEnergy(m_costInCells);
        m_energy->setColor(palette::kDimmed);
        kit::label(this, kNotAllowed, {.size = 10, .outline = true, .z = 100});
    }
    refresh();
}

void GameUIUnitButton::initBtn(int tier) {
    m_face = addChild(make<UnitFace>(*m_unit, tier, [this] { onUnit(); }));
    // On the button, under the cooldown dial.
    m_energy = m_face->addChild(make<Sprite>(), 1);
    m_energy->setAnchorPoint(anchor::kBottomLeft);
    m_energy->setPosition(3, -16.5f);
    // It hangs on this node and not on the face, and stays hidden until setAutoMode shows it.
    m_orderFlag = kit::image(this, "ui_nonpack/common_battleorder_flag.png", {.at = {-17, 13}, .scale = 0.9f, .z = 3});
    m_orderFlag->setVisible(false);
}

// The prologue opens each slot but the idle one; another lesson opens only the class that the HUD
// names. The idle slot counts as already used, so enableBtn refuses it for the rest of the
// tutorial.
void GameUIUnitButton::initLesson() {
    m_usable = isPrologue() ? m_slot != kPrologueIdleSlot : m_slot == m_hud.getTutorialUnitType();
    if (m_usable) {
        initTutorialPoint();
        if (isPrologue()) showEnergy(m_costInCells);
    } else if (isPrologue()) {
        finishLesson();
    }
    m_usable ? enableBtn() : disableBtn(true);
}

void GameUIUnitButton::initTutorialPoint() {
    // A repeated call replaces the halo instead of stacking a second one.
    removeAndClear(m_tutorialHint);
    m_tutorialHint = tapHint(this, {}, 1.2f, 1.6f, 5);
}

// Once m_tutorialUsed is set, enableBtn does nothing while the tutorial lasts. useUnit calls this
// after startProgress, so the lesson's end has the last word on the progress.
void GameUIUnitButton::finishLesson() {
    m_tutorialUsed = true;
    m_face->endProgress();
    removeAndClear(m_tutorialHint);
    if (isPrologue()) showEnergy(0);
}

std::string GameUIUnitButton::getEnergyFilename(int cost, int piece) {
    return piece <= cost ? fmt::format("unit_energy{}_{}.png", cost, piece) : "";
}

void GameUIUnitButton::showEnergy(int cells) {
    // The clamp keeps the piece within the cost, so the name is never empty: with a cost of 3, 5
    // cells give unit_energy3_3.png. A cost of 0 has no picture, and an unchanged frame is not set
    // again.
    const std::string frame = getEnergyFilename(m_costInCells, std::clamp(cells, 0, m_costInCells));
    if (m_costInCells > 0 && m_energy->getImageName() != frame) m_energy->setFrame(frame);
}

void GameUIUnitButton::update(float dt) {
    if (!m_face) return;
    // The flag is cleared before the attempt, so several taps within a step make one summon, and a
    // tap that cannot be paid is dropped rather than kept.
    if (std::exchange(m_tapped, false)) useUnit(true);
    if (game().isPlaying() && m_face->isCooltime()) {
        const HumanTank* tank = m_hud.getHumanTank();
        // The buff adds to the normal pace: with a value of 0.5, a step of 0.1 takes 0.15 off the
        // cooldown.
        const float pace = tank && tank->isBuffUnitCooltimeFast() ? 1 + tank->getBuffValue() : 1;
        m_face->advanceCooldown(dt * pace);
    }
    m_face->update(dt);
}

void GameUIUnitButton::refresh() {
    if (!m_face || !m_usable || player().isTutorial()) return;
    // Only full cells count: 37.9 energy is cut to 37 and gives 3 cells, too few for a cost of 4.
    const int cells = static_cast<int>(energy(m_hud.getHumanTank())) / kEnergyPerCell;
    showEnergy(cells);

    // This ignores whether the HUD layer is enabled; only the button's own state below depends on
    // that.
    m_autoUsable = !m_face->isCooltime() && cells >= m_costInCells;
    if (m_face->isCooltime()) return;
    m_face->endProgress();

    if (!m_autoUsable || !m_hud.isEnabledLayer()) return disableBtn(true);
    // The pulse marks the change from closed to open, so it must be decided before enableBtn;
    // otherwise it would never play.
    if (!isEnabledBtn()) playBtnEnableAction();
    enableBtn();
}

void GameUIUnitButton::useUnit(bool tapped) {
    // pay stands last because it spends the energy as it answers. Moved forward, it would charge
    // for a summon that a later check refuses.
    if (!m_face || !game().isPlaying() || m_face->isCooltime() || !pay()) return;
    unselectedBtn();
    disableBtn(true);
    m_autoUsable = false;
    m_face->startProgress(static_cast<float>(cooldown()));
    spawn();
    m_scene.effects().playUnitButtonEffect(this, {});
    if (player().isTutorial()) finishLesson();

    game().addLogUnitCount(m_slot);
    UtilGame::playSpawnUnitSound(m_unit);
    // Only a tap by the player is passed on; an automatic summon is not.
    if (tapped) m_hud.passAutoBattleTarget(m_slot);
    m_hud.countSummon(m_unit);
    m_hud.resetUnitGuide();
}

// Tests the energy before spending it, so a refusal takes nothing. Stages of neither energy type
// are free, and so are lessons on single stages.
bool GameUIUnitButton::pay() {
    const bool costsEnergy = stage().isStageEnergyTypeCharge() || stage().isStageEnergyTypeFix();
    if (!costsEnergy || (player().isTutorial() && stage().isStageTypeSingle())) return true;
    const int cost = summonCost(m_slot);
    if (Util::isUnder(energy(m_hud.getHumanTank()), static_cast<double>(cost))) return false;
    spendEnergy(m_hud.getHumanTank(), cost);
    return true;
}

double GameUIUnitButton::cooldown() const {
    // A lent hero has no record of its own whose cool-down the stage could ask for.
    const StageTemplate* row = stage().getStageTemplate();
    // In every other case, also when the stage has no row, the battle's figure for the slot
    // applies.
    if (m_lent && row && row->unit_cooltime_type == kOwnCooltime) return m_unit->cooltime;
    return game().getUnitCooltime(m_slot);
}

void GameUIUnitButton::spawn() {
    CharacterManager& units = *CharacterManager::sharedCharacterManager();
    if (player().isTutorial()) {
        // Lesson and lent heroes are created from the template alone, without a record or
        // followers.
        if (CharacterBase* unit = units.createCharacter({.templateId = m_unit->id})) unit->setSuper(true);
        return;
    }
    if (m_lent) {
        units.createCharacter({.templateId = m_unit->id});
        return;
    }
    units.createSelectedHuman(m_slot, true);
    const ItemDataUnitPtr owned = selectedUnit(m_slot);
    // The first unit has just been created, so the count starts at 1: spawn_num 3 with
    // spawn_per_time 0.5 reserves two more, after 0.5 and 1.0.
    for (int follower = 1; owned && follower < m_unit->spawn_num; ++follower) {
        units.addSpawnReserve({.delay = m_unit->spawn_per_time * follower,
                               .templateId = owned->m_templateId,
                               .level = owned->m_level,
                               .record = owned});
    }
}

void GameUIUnitButton::enableBtn() {
    if (!m_face || !m_usable || (m_tutorialUsed && player().isTutorial())) return;
    m_face->button().setUsable(true);
}

void GameUIUnitButton::disableBtn(bool grey) {
    if (!m_face) return;
    if (grey) {
        m_face->button().setUsable(false);
    } else {
        m_face->button().setEnabled(false);
    }
}

bool GameUIUnitButton::isEnabledBtn() const {
    return m_face && m_face->button().isEnabled();
}

void GameUIUnitButton::selectedBtn() {
    if (m_face) m_face->button().setHighlighted(true);
}

void GameUIUnitButton::unselectedBtn() {
    if (m_face) m_face->button().setHighlighted(false);
}

void GameUIUnitButton::playBtnEnableAction() {
    if (m_face) m_face->button().runAction(unitPulse());
}

void GameUIUnitButton::setAutoMode(bool on) {
    if (m_orderFlag) m_orderFlag->setVisible(on);
}

void GameUIUnitButton::setAutoOrder(int place) {
    if (!m_orderFlag) return;
    // The old number goes first, or the new one would be drawn over it.
    m_orderFlag->removeAllChildren();
    kit::label(m_orderFlag, std::to_string(place),
               {.at = m_orderFlag->getContentCenter() - Vec2{1, 0}, .size = 7, .color = palette::kGold});
}
