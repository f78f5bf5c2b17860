/*
 * A tap passes through two stages: `onUse` only raises a flag, and the next `update` turns it into
 * a UseDeckUnit input that carries the unit's unique id. The summoning itself waits for a separate
 * call of `doUse`, which spawns the unit, lights the card's place and fades the card out. Moves
 * share one flag, raised when the motion starts and lowered by a callback at its end.
 */
#include "battle/hud/MultiUnitButton.h"

#include "battle/effects/BattleEffects.h"
#include "battle/hud/HudParts.h"
#include "battle/hud/UnitFace.h"
#include "battle/session/ReplayManager.h"
#include "battle/session/SceneGame.h"
#include "data/items/ItemDataUnit.h"
#include "templates/CharacterTemplate.h"
#include "ui/kit/Marks.h"

using namespace engine;
using namespace engine::act;
using namespace hud;

MultiUnitButton::MultiUnitButton(const ItemDataUnit& unit, const CharacterTemplate& row)
    : m_uniqueId(unit.m_uniqueId), m_face(addChild(make<UnitFace>(row, row.tier, [this] { onUse(); }))) {
    kit::levelPlate(this, row.tier, unit.m_level, {.at = {0, -24}});
    kit::unitStars(this, row.tier, unit.m_transcendenceLevel, {.at = {0, 23}});
    kit::enchantMark(this, unit.m_strengthenLevel, {.at = {0, 14}, .size = 8});
}

void MultiUnitButton::update(float dt) {
    // The flag is taken and cleared in one go, so a tap gets a single try, even if the scene turns
    // it down.
    if (std::exchange(m_tapped, false)) clickUse();
    if (m_face->isProgress()) {
        m_face->advanceCooldown(dt);
        if (!m_face->isCooltime()) {
            m_face->endProgress();
            playEnableAction();
        }
    }
    m_face->update(dt);
}

void MultiUnitButton::onUse() {
    log("[MultiUnitButton::onUse]");
    if (!isMoving()) m_tapped = true;
}

void MultiUnitButton::clickUse() {
    SceneGame* scene = SceneGame::current();
    // If the scene already holds an input of this type, the tap is lost, but the card stays
    // enabled and unused for a later one.
    if (!scene || scene->hasInputEventData(InputEventType::UseDeckUnit)) return;
    disableButton();
    m_used = true;
    scene->addInputEventData(InputEventType::UseDeckUnit, 0, 0, m_uniqueId);
}

void MultiUnitButton::doUse() {
    log("[MultiUnitButton::doUse]");
    ReplayManager::sharedInstance()->spawnAttackerUnit(m_uniqueId);
    if (BattleEffects* effects = BattleEffects::current()) effects->playButtonLightEffect(getPosition());
    playFadeOut();
}

void MultiUnitButton::playFadeOut() {
    disableButton();
    fadeAsOne(this);
    runAction(sequence(spawn(moveBy(0.2f, {0, 30}), fadeOut(0.2f)), delay(0.3f), call([this] { onDelete(); })));
}

void MultiUnitButton::onDelete() {
    log("[MultiUnitButton::onDelete]");
    removeFromParent();
}

void MultiUnitButton::disableButton() {
    m_face->button().setEnabled(false);
}

void MultiUnitButton::playEnableAction() {
    runAction(unitPulse());
}

void MultiUnitButton::setColorButton(Color3 color) {
    // The tint is set on this node alone, so each node below must pass colours on for the pictures
    // to turn grey.
    forEachInDrawingOrder([](Node& each) { each.setCascadeColorEnabled(true); });
    setColor(color);
}

void MultiUnitButton::showAsPreview() {
    disableButton();
    setColorButton(palette::kGreyedOut);
}

void MultiUnitButton::playScaleUpAndMove(Vec2 place) {
    travel(sequence(scaleTo(0.1f, 1.8f), scaleTo(0.2f, 1), easeOut(moveTo(0.25f, place), 3)));
}

void MultiUnitButton::playMoveToDest(Vec2 place) {
    // Stopping a journey halfway also drops its closing callback and may leave the card enlarged,
    // up to 1.8. Hence the scale is reset, and `travel` supplies a new callback to lower the
    // moving flag.
    stopAllActions();
    setScale(1);
    travel(easeOut(moveTo(0.2f, place), 3));
}

void MultiUnitButton::travel(const Action& motion) {
    setMoving(true);
    runAction(sequence(motion, call([this] { onEndMove(); })));
}
