/*
 * Hosts a unit node from the character manager on a dialog and steps it from this node's own
 * update, so the unit animates with no battle running.
 */
#include "ui/dialogs/UnitFigure.h"

#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "templates/CharacterAniTemplate.h"
#include "templates/UnitKinds.h"
#include "ui/dialogs/DialogParts.h"

using namespace engine;

namespace {

float scaleOfClass(int unitClass) {
    if (!isHeroClass(unitClass)) return 1;
    // Classes from HeroClass::Golem upwards shrink to 0.85, the hero classes before it grow to
    // 1.2, and whatever is no hero keeps its size.
    return HeroClass{unitClass} >= HeroClass::Golem ? 0.85f : 1.2f;
}

}  // namespace

UnitFigure::UnitFigure(int characterId, bool humanTeam)
    : m_unit(addChild(CharacterManager::sharedCharacterManager()->createUnitNode(characterId, 1, 0, humanTeam))) {
    // update() uses the unit without a null check, so an empty figure must not be scheduled.
    if (m_unit) scheduleUpdate();
}

UnitFigure* UnitFigure::present(Node* frame, int characterId, int unitClass, Vec2 feet) {
    dialog::glow(frame, feet + Vec2{0, 40});
    auto* figure = frame->addChild(make<UnitFigure>(characterId), 1);
    figure->setPosition(feet);
    figure->setScale(scaleOfClass(unitClass));
    return figure;
}

void UnitFigure::cheer() {
    if (m_unit) m_unit->playAni(AniType::Fever);
}

void UnitFigure::preview() {
    if (m_unit) m_unit->playAction(ActionType::Preview);
}

bool UnitFigure::standsAt(Vec2 point) const {
    return m_unit && m_unit->getRect().contains(convertToNodeSpace(point));
}

float UnitFigure::getUnitHeight() const {
    return m_unit ? m_unit->getHeight() : 0;
}

void UnitFigure::update(float dt) {
    m_unit->update(dt);
    if (m_unit->getNowAniType() == AniType::Fever && m_unit->isEndAni()) m_unit->playAni(AniType::Stand);
}
