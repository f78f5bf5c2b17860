// What the two lobs of poison share: a wobbling picture that points along their fall, and a splash.
#pragma once

#include "battle/missiles/MissileBase.h"

class PoisonGlob : public MissileBase {
public:
    bool playImpactEffect() override;

protected:
    void createGlobSprite();
    void fly(float dt);
    virtual void playPoisonBreak(engine::Vec2 at) const;
};
