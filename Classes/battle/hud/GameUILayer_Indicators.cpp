/*
 * Points the player to units that have walked out of view. On each update a side's foremost unit
 * is compared with the edge of the scrolled view, and that side's indicator is shown or hidden. A
 * tap on an indicator looks up the target afresh and scrolls the view to it.
 */
#include "battle/hud/GameUILayer.h"

#include "battle/Battlefield.h"
#include "battle/hud/HudParts.h"
#include "battle/hud/OffscreenIndicator.h"
#include "battle/session/SceneGame.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"

using namespace engine;
using namespace hud;

namespace {

CharacterManager& units() {
    return *CharacterManager::sharedCharacterManager();
}

/// Of a side's first walker and first flyer, the one further ahead; the walker when they stand level.
const CharacterBase* foremost(const CharacterBase* walker, const CharacterBase* flyer, bool humanTeam) {
    // With one of the two missing the other wins, and with both missing the result is null, which
    // the callers take as no target.
    if (!walker || !flyer) return walker ? walker : flyer;
    // The sign of forward turns a plain x distance into a lead along the side's own direction.
    // With a forward of -1, a flyer at 300 and a walker at 400 give (300 - 400) * -1 = 100, so the
    // flyer leads.
    const float flyerLead = (flyer->getPositionX() - walker->getPositionX()) * battlefield::forward(humanTeam);
    return Util::isOver(flyerLead, 0.0f) ? flyer : walker;
}

}  // namespace

void GameUILayer::initUndeadIndicator() {
    log("[GameUILayer::initUndeadIndicator]");
    releaseUndeadIndicator();
    m_undeadIndicator = addChild(make<OffscreenIndicator>(false, [this] { onUndeadIndicator(); }), kIndicatorZ);
}

void GameUILayer::initHumanIndicator() {
    log("[GameUILayer::initHumanIndicator]");
    releaseHumanIndicator();
    m_humanIndicator = addChild(make<OffscreenIndicator>(true, [this] { onHumanIndicator(); }), kIndicatorZ);
}

void GameUILayer::releaseUndeadIndicator() {
    removeAndClear(m_undeadIndicator);
}

void GameUILayer::releaseHumanIndicator() {
    removeAndClear(m_humanIndicator);
}

void GameUILayer::showUndeadIndicator() {
    if (m_undeadIndicator) m_undeadIndicator->setVisible(true);
}

void GameUILayer::hideUndeadIndicator() {
    if (m_undeadIndicator) m_undeadIndicator->setVisible(false);
}

void GameUILayer::showHumanIndicator() {
    if (m_humanIndicator) m_humanIndicator->setVisible(true);
}

void GameUILayer::hideHumanIndicator() {
    if (m_humanIndicator) m_humanIndicator->setVisible(false);
}

const CharacterBase* GameUILayer::getTargetUndeadIndicator() const {
    return foremost(units().getFirstUndeadCharacter(), units().getFirstUndeadFlyCharacter(), false);
}

const CharacterBase* GameUILayer::getTargetHumanIndicator() const {
    return foremost(units().getFirstHumanCharacter(), units().getFirstHumanFlyCharacter(), true);
}

// Each lights up once its side's foremost unit, back edge and all, has left the view at that side.
void GameUILayer::updateUndeadIndicator(float) {
    // A view that cannot scroll yields no target, which hides the indicator.
    const CharacterBase* target = m_scene->isEnableScrollView() ? getTargetUndeadIndicator() : nullptr;
    // The scroll offset is the negated left edge of the view. At offset -200 the edge lies at 200,
    // so a unit at 150 with a half width of 30 ends at 180 and counts as gone.
    const bool gone = target && target->getPositionX() + target->getWidthHalfBack() < -m_scene->getScrollViewOffsetX();
    gone ? showUndeadIndicator() : hideUndeadIndicator();
}

void GameUILayer::updateHumanIndicator(float) {
    const CharacterBase* target = m_scene->isEnableScrollView() ? getTargetHumanIndicator() : nullptr;
    // The right edge is the left edge plus the view's width. With width 480 and offset -200 it
    // lies at 680, so a unit at 720 with a half width of 30 begins at 690 and is gone.
    const bool gone = target && target->getPositionX() - target->getWidthHalfBack() >
                                    winSize().width - m_scene->getScrollViewOffsetX();
    gone ? showHumanIndicator() : hideHumanIndicator();
}

void GameUILayer::onUndeadIndicator() {
    log("[GameUILayer::onUndeadIndicator]");
    if (lookAtIndicatorTarget(getTargetUndeadIndicator())) hideUndeadIndicator();
}

void GameUILayer::onHumanIndicator() {
    log("[GameUILayer::onHumanIndicator]");
    if (lookAtIndicatorTarget(getTargetHumanIndicator())) hideHumanIndicator();
}

/// Brings the unit to the middle of the view, or as near as the stage's width allows.
bool GameUILayer::lookAtIndicatorTarget(const CharacterBase* target) {
    if (!target) return false;
    const float width = winSize().width;
    // The lower bound is applied last, so a stage narrower than the view still gives 0. With view
    // 480 and stage 1200, a unit at 1100 asks for 860 and gets 720, and one at 100 asks for -140
    // and gets 0.
    const float left = std::max(std::min(target->getPositionX() - width / 2, stage().getScrollWidth() - width), 0.0f);
    m_scene->setAutoBattleSpring(left);
    // The spring takes the left edge as it is, the view offset takes it negated.
    m_scene->setScrollViewOffsetX(-left);
    m_scene->setAutoScrollDelayTime();
    return true;
}
