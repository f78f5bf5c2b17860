// How a spider comes into the battle: it falls to its lane, or, called by an event, lowers itself on a thread and
// stands up where it lands.
#pragma once

#include "battle/actions/ActionBase.h"
#include "engine/core/Ref.h"

class ActionDropSpider : public ActionBase {
public:
    ActionDropSpider() : ActionBase(ActionType::Drop) {}

    void enter(int argument) override;
    void update(float dt) override;

private:
    void updateMove(float dt);
    void updateFall(float dt);
    void checkEndAni();
    void releaseSpriteLIne();
    /// Dies where it lands if the battle ended meanwhile.
    void landInto(ActionType next);

    float m_fallSpeed = 50;
    engine::WeakPtr<engine::Sprite> m_thread;  // A child of the spider.
    engine::Vec2 m_threadTop;
    bool m_hanging = false;
};
