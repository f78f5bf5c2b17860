// A strike that stays where it is made and hits an area, once or at intervals, while its picture plays: lightning,
// falling blades, a wave, a black hole, a totem.
#pragma once

#include "battle/missiles/PersistentMissile.h"

class MissileDropThunder : public PersistentMissile {
public:
    void init(const MissileTemplate* row, const MissileOwnerData& owner, engine::Vec2 position,
              bool faceRight) override;
    void update(float dt) override;
    /// Turns it toward a flyer, up to which its area then reaches.
    void setAir(engine::Vec2 target);

private:
    bool isBlackHole() const;
    void updateBlackHole();
    void updateTotem() const;
    void updatePicture(float dt);
    void updateImpactTime(float dt);
    void updateDelete(float dt);

    void checkDamage();
    void checkDamageByCharacters();
    bool reaches(const CharacterBase* unit) const;
    void checkDamageByUndeadFlyCharacters();
    engine::Rect getAirArea() const;
    bool isDamageCharacter(const CharacterBase* unit) const;

    float m_impactTimer = 0;
    float m_timeLeft = 0;  // Without a duration, it lasts as long as its animation.
    float m_tickTimer = 0;
    int m_pullsLeft = 0;
    bool m_totemReady = false;
    bool m_airTarget = false;
    engine::Vec2 m_airTargetPos;
};
