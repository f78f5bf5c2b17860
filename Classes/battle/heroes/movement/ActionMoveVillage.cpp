/*
 * Lets a hero alternate between standing and walking, with a timer that asks for a new choice
 * whenever it runs out. Steps are taken only while the move animation plays, so the choice of
 * animation also decides whether the hero moves. When the hero walks in directly, the timer and
 * the choices are left out and only the walk runs.
 */
#include "battle/heroes/movement/ActionMoveVillage.h"

#include "battle/actions/ActionRules.h"
#include "engine/core/Log.h"

using namespace actions;

namespace {

/// Steps that a walker may go on looking for a free place to stand.
constexpr int kMostCollisionTries = 101;
constexpr float kEdgeMargin = 50;

bool walksIn() {
    return game().isGainVillageDirect() || game().isGainWarfareDirect();
}

}  // namespace

void ActionMoveVillage::enter(int) {
    if (!m_owner) return;
    if (walksIn()) {
        m_owner->setFaceRight(true);
        m_owner->playAni(AniType::Move);
        return;
    }
    chooseAI();
}

void ActionMoveVillage::update(float dt) {
    if (!m_owner) return;
    if (!walksIn()) {
        ActionBase::update(dt);
        if (m_owner->getNowAniType() == AniType::Fever) {
            // The state is untouched by the fever, so the hero takes up the stand or walk it was
            // in, with the timer where it stopped.
            if (m_owner->isEndAni()) playStateAni();
            return;
        }
        updateTime(dt);
    }
    updateMove(dt);
}

void ActionMoveVillage::chooseAI() {
    // A stop put off by a collision leaves the choice in place, so the next call tries to stand
    // again instead of rolling anew.
    if (m_nextChoice == kNone) m_nextChoice = 1 + Util::getRandom(2);

    if (m_nextChoice == kStanding) {
        if (m_state != kWalking) {
            // Only a hero that was not walking gets a random side; a walker keeps its direction.
            faceAtRandom();
        } else if (m_collisionCount < kMostCollisionTries) {
            // Up to 101 collisions put the stop off. The call after that logs the case and lets
            // the hero stand even on top of another.
            if (units().isCollisionOtherHumanCharacters(m_owner)) {
                ++m_collisionCount;
                return;
            }
        } else {
            engine::log("[ActionMoveVillage::chooseAI] type : {}, m_collisionCount : {}", m_owner->getDetailType(),
                        m_collisionCount);
        }
        m_previousState = m_state;
        m_state = kStanding;
    } else {
        if (m_state != kWalking) faceAtRandom();
        m_previousState = m_state;
        m_state = kWalking;
    }

    m_nextChoice = kNone;
    m_collisionCount = 0;
    m_stateTimer = static_cast<float>(2 + Util::getRandom(2));
    playStateAni();
}

void ActionMoveVillage::faceAtRandom() {
    m_owner->setFaceRight(Util::getRandom(2) == 1);
}

void ActionMoveVillage::playStateAni() {
    m_owner->playAni(m_state == kStanding ? AniType::Stand : AniType::Move);
}

void ActionMoveVillage::updateTime(float dt) {
    if (timers::countDownToZero(m_stateTimer, dt)) chooseAI();
}

void ActionMoveVillage::updateMove(float dt) {
    if (m_owner->getNowAniType() != AniType::Move) return;
    const float x = stepAheadX(*m_owner, dt);
    const float front = m_owner->getWidthHalfFront();
    // With a field of 1000 and a front of 20, it turns above 930 and below 70. Testing the facing
    // too keeps a hero that has just turned from being turned back while still beyond the bound.
    if (m_owner->isFaceRight() && Util::isAbove(x, scrollWidth() - front - kEdgeMargin)) {
        m_owner->setFaceRight(false);
    } else if (!m_owner->isFaceRight() && Util::isBelow(x, front + kEdgeMargin)) {
        m_owner->setFaceRight(true);
    }
    m_owner->setPositionX(x);
}
