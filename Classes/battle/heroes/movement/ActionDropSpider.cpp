/*
 * Brings a spider down to its lane in one of two ways, chosen in enter(): a plain fall under
 * gravity, or a descent on a thread that stretches as it goes. A fall ends the moment it touches
 * the ground, while a descent ends only after the stand-up animation has played out. Both hand
 * over to the next action through landInto().
 */
#include "battle/heroes/movement/ActionDropSpider.h"

#include "battle/actions/ActionRules.h"
#include "engine/scene/Sprite.h"

using namespace actions;

namespace {

constexpr float kThreadAcceleration = 100;

}  // namespace

void ActionDropSpider::enter(int argument) {
    if (!m_owner) return;
    m_owner->playAni(AniType::Spawn);
    m_hanging = argument == ActionArgument::kSpawn;
    if (!m_hanging) return;

    m_owner->setChangeListType(ChangeListType::TakeOff);
    // Clears a thread left from an earlier enter(), so that two never hang from one spider.
    releaseSpriteLIne();
    if (auto* thread = m_owner->addChild(engine::Sprite::createWithFrameName("spider_line.png"))) {
        thread->setAnchorPoint({0.5f, 0});
        thread->setPosition(0, 0);
        m_thread = thread;
    }
    m_threadTop = m_owner->getPosition();
}

void ActionDropSpider::update(float dt) {
    if (!m_owner) return;
    ActionBase::update(dt);
    if (!m_hanging) return updateFall(dt);
    // Once down it only waits to stand up.
    if (m_owner->getNowAniType() != AniType::Standup) updateMove(dt);
    checkEndAni();
}

void ActionDropSpider::updateMove(float dt) {
    m_fallSpeed += kThreadAcceleration * dt;
    float y = m_owner->getPositionY() - dt * m_fallSpeed;
    // The thread hangs from the spider's own origin, so it must grow upwards as the spider sinks:
    // from a top of 300, a spider at 180 gives a scale of 120.
    if (m_thread) m_thread->setScaleY(m_threadTop.y - y);
    const float ground = CharacterManager::getLineHeight(m_owner->getLineIndex());
    if (Util::isBelow(y, ground)) {
        releaseSpriteLIne();
        // Clamped so that a long step can't end below the lane. The stand-up animation then keeps
        // update() from moving the spider again.
        y = ground;
        m_owner->playAni(AniType::Standup);
        m_owner->setChangeListType(ChangeListType::Land);
    }
    m_owner->setPositionY(y);
}

void ActionDropSpider::updateFall(float dt) {
    m_fallSpeed += kGravity * dt;
    const float y = m_owner->getPositionY() - dt * m_fallSpeed;
    const float ground = CharacterManager::getLineHeight(m_owner->getLineIndex());
    if (!Util::isBelow(y, ground)) {
        m_owner->setPositionY(y);
        return;
    }
    m_owner->setPositionY(ground);
    landInto(ActionType::Move);
}

void ActionDropSpider::checkEndAni() {
    if (m_owner->isEndAni() && m_owner->getNowAniType() == AniType::Standup) landInto(ActionType::Stand);
}

void ActionDropSpider::landInto(ActionType next) {
    if (game().isGameOver()) {
        m_owner->playAction(ActionType::Die, 0, true);
    } else {
        m_owner->playAction(next);
    }
}

void ActionDropSpider::releaseSpriteLIne() {
    if (engine::Sprite* thread = m_thread) thread->removeFromParent();
    m_thread = nullptr;
}
