/*
 * Walks the guide ahead and marks it for deletion once it is 100 past the end of the field.
 */
#include "battle/heroes/movement/ActionMoveTutorialNpc.h"

#include "battle/actions/ActionRules.h"

using namespace actions;

namespace {
constexpr float kBeyondEdge = 100;
}  // namespace

void ActionMoveTutorialNpc::enter(int) {
    if (!m_owner) return;
    m_owner->playAni(AniType::Move);
}

// It leaves the field, so it is not kept inside it.
void ActionMoveTutorialNpc::update(float dt) {
    // Under any other animation the guide stays where it is, and walks on when the move plays
    // again.
    if (!m_owner || m_owner->getNowAniType() != AniType::Move) return;
    updateMove(dt);
}

void ActionMoveTutorialNpc::updateMove(float dt) {
    const float x = stepAheadX(*m_owner, dt);
    if (isPastFieldEnd(*m_owner, x, kBeyondEdge)) m_owner->setDelete(true);
    m_owner->setPositionX(x);
}
