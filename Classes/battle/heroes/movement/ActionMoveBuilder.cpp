/*
 * Keeps a builder busy at its target tower, walking along it or swinging one of two hammers.
 * changeAction() draws the next activity, and the animation now playing decides which method
 * update() calls, so the animation is the state and must change together with the counters. Walks
 * end by time, hammering by a count of swings. A tower that has moved interrupts either with a new
 * walk.
 */
#include "battle/heroes/movement/ActionMoveBuilder.h"

#include "battle/actions/ActionRules.h"
#include "battle/towers/TowerBase.h"

using namespace actions;

namespace {

// In the builder's animation set the knock-backs are its hammer swings.
constexpr AniType kBigHammer = AniType::KnockbackBig;
constexpr AniType kSmallHammer = AniType::KnockbackSmall;
/// How far it may be pushed past the tower's ends before its walk stops counting.
constexpr float kBoundSlack = 5;
constexpr float kWalkSpeedFactor = 0.5f;

void restart(CharacterBase& unit, AniType animation, bool force) {
    unit.playAni(animation, 0, true, force);
}

}  // namespace

void ActionMoveBuilder::enter(int) {
    if (!m_owner) return;
    const TowerBase* tower = m_owner->getTargetTower();
    if (!tower) return;
    // Must come before changeAction(), which turns the builder towards m_towerX. It also keeps the
    // first update from taking the tower as moved.
    changeTowerPosition(*tower);
    changeAction();
}

void ActionMoveBuilder::update(float dt) {
    if (!m_owner) return;
    ActionBase::update(dt);
    const TowerBase* tower = m_owner->getTargetTower();
    if (!tower) return;
    // The walk is timed in steps, not by the wall clock, so that its draws come at the same moments in a replay.
    m_walked += dt;

    if (changeTowerPosition(*tower)) {
        restart(*m_owner, AniType::Move, false);
        startWalk(static_cast<float>(3 + Util::getRandom(5)));
        return;
    }
    switch (m_owner->getNowAniType()) {
        // Standing is handled as a small swing: it ends with its animation, or at once if no
        // swings are left.
        case AniType::Stand:
        case kSmallHammer: return updateHammerActionSmall();
        case AniType::Move: return updateMoveAction(dt);
        case kBigHammer: return updateHammerActionBig();
        default: return changeAction();
    }
}

bool ActionMoveBuilder::changeTowerPosition(const TowerBase& tower) {
    const float x = tower.getPositionX();
    // An exact comparison is enough, because m_towerX is an unchanged copy of an earlier value
    // from the same call.
    if (x == m_towerX) return false;
    m_towerX = x;
    // A tower at 400 with a width of 100 gives bounds of 350 and 450.
    m_leftBound = x - tower.getWidth() / 2;
    m_rightBound = x + tower.getWidth() / 2;
    return true;
}

void ActionMoveBuilder::updateDirection() {
    const float x = m_owner->getPositionX();
    // Level with the tower's centre, the builder keeps its facing.
    if (Util::isOver(x, m_towerX)) {
        m_owner->setFaceRight(false);
    } else if (Util::isUnder(x, m_towerX)) {
        m_owner->setFaceRight(true);
    }
}

void ActionMoveBuilder::changeAction() {
    const int choice = Util::getRandom(6);
    // Draws 0 and 1 walk, 2 and 3 swing the small hammer, and higher ones the big.
    if (choice < 2) {
        startWalk(static_cast<float>(1 + Util::getRandom(2)));
        m_hammerCount = 0;
        restart(*m_owner, AniType::Move, true);
        return;
    }
    m_walked = 0;
    m_duration = 0;
    if (choice < 4) {
        m_hammerCount = 3 + Util::getRandom(7);
        restart(*m_owner, kSmallHammer, true);
    } else {
        m_hammerCount = 3;
        restart(*m_owner, kBigHammer, true);
    }
    updateDirection();
}

void ActionMoveBuilder::startWalk(float seconds) {
    m_walked = 0;
    m_duration = seconds;
}

void ActionMoveBuilder::updateMoveAction(float dt) {
    float x = m_owner->getPositionX();
    // With bounds of 350 and 450, a builder below 345 or above 455 has its walk time reset on each
    // update, so it can't stop to hammer until it is back near the tower.
    if (Util::isUnder(x, m_leftBound - kBoundSlack) || Util::isOver(x, m_rightBound + kBoundSlack)) m_walked = 0;
    if (Util::isOver(m_walked, m_duration)) {
        changeAction();
        return;
    }
    x += facing(*m_owner) * m_owner->calculateSpeed() * kWalkSpeedFactor * dt;
    // Turning depends on the facing as well as the bound, so a builder already heading back from
    // outside is not turned round again.
    if (m_owner->isFaceRight() && Util::isAbove(x, m_rightBound)) {
        m_owner->setFaceRight(false);
    } else if (!m_owner->isFaceRight() && Util::isBelow(x, m_leftBound)) {
        m_owner->setFaceRight(true);
    }
    m_owner->setPositionX(x);
}

void ActionMoveBuilder::updateHammerActionSmall() {
    if (m_hammerCount < 1) {
        changeAction();
        return;
    }
    if (!m_owner->isEndAni()) return;
    restart(*m_owner, kSmallHammer, true);
    --m_hammerCount;
}

void ActionMoveBuilder::updateHammerActionBig() {
    if (m_hammerCount < 1) {
        changeAction();
        return;
    }
    if (!m_owner->isEndAni()) return;
    restart(*m_owner, AniType::Stand, false);
    restart(*m_owner, kBigHammer, true);
    --m_hammerCount;
}
