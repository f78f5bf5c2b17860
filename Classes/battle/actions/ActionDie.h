// The death of an ordinary unit: its last trick, its reward, the slide and the fade, or else its rebirth.
#pragma once

#include "battle/actions/ActionBase.h"
#include "templates/CharacterAniTemplate.h"

class ActionDie : public ActionBase {
public:
    ActionDie() : ActionBase(ActionType::Die) {}

    void enter(int argument) override;
    void update(float dt) override;
    bool canAction() override { return m_owner != nullptr; }

    void resetRebirth() { m_rebirth = {}; }

private:
    struct Rebirth {
        bool pending = false;
        int buff1 = 0;
        int buff2 = 0;
    };

    /// Whether the unit's kind dies in a way of its own, in place of the ordinary one.
    bool dieSpecially();
    void releasePoisonCloud();
    void burstSpore();
    void burstSnowSpore();
    AniType getDieAniType() const;
    float calculateSpeed(AniType animation) const;
    void rollRebirth();

    void dieBeginEvent();
    void gainRewardItem();
    void firePassiveMissile(bool reserved);

    bool isTimeToFade(float landingTime) const;
    void fade(float dt);

    void finish();
    void dieEndEvent(engine::Vec2 position);
    void leavePoisonTower(float x);
    void summonWave(engine::Vec2 position);
    void revive();
    void createLava();

    float m_speed = 0;
    bool m_fading = false;
    bool m_finished = false;
    Rebirth m_rebirth;
};
