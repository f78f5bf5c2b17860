/*
 * Keeps a villager in place and rolls one of two stands whenever a timer of 2 to 6 seconds runs
 * out. The second stand plays once and then gives way to the first.
 */
#include "battle/heroes/movement/ActionMoveNpc.h"

#include "battle/actions/ActionRules.h"

using namespace actions;

namespace {

float rollPoseTime() {
    return static_cast<float>(2 + Util::getRandom(5));
}

}  // namespace

void ActionMoveNpc::enter(int) {
    if (!m_owner) return;
    m_poseTimer = rollPoseTime();
    chooseAI();
}

void ActionMoveNpc::update(float dt) {
    if (!m_owner) return;
    ActionBase::update(dt);
    if (m_owner->getNowAniType() == AniType::Stand2) {
        if (m_owner->isEndAni()) m_owner->playAni(AniType::Stand);
        // The timer rests while the second stand plays, so a new roll cannot cut it short.
        return;
    }
    updateTime(dt);
}

void ActionMoveNpc::chooseAI() {
    const int choice = Util::getRandom(2);
    m_pose = choice + 1;
    m_owner->playAni(choice == 1 ? AniType::Stand2 : AniType::Stand);
}

void ActionMoveNpc::updateTime(float dt) {
    if (!timers::countDownToZero(m_poseTimer, dt)) return;
    m_poseTimer = rollPoseTime();
    chooseAI();
}
