// One glob of the world serpent's volley. It slows and falls, hits flyers and tall units on the way, and splashes
// everyone where it lands.
#pragma once

#include "battle/missiles/PoisonGlob.h"

class MissileYormungandPoison : public PoisonGlob {
public:
    void init(const MissileTemplate* row, const MissileOwnerData& owner, engine::Vec2 position,
              bool faceRight) override;
    void update(float dt) override;

private:
    CharacterBase* findUnitInTheWay() const;
    void land();
    void strike(CharacterBase* unit);
    void playPoisonBreak(engine::Vec2 at) const override;
};
