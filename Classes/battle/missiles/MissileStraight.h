// An arrow, bolt or bullet at a constant speed, level or aimed at a flyer. It pierces up to its row's count of units,
// and may splash those around each.
#pragma once

#include "battle/missiles/MissileBase.h"

class MissileStraight : public MissileBase {
public:
    void init(const MissileTemplate* row, const MissileOwnerData& owner, engine::Vec2 position,
              bool faceRight) override;
    void update(float dt) override;
    void setAirTargetPos(engine::Vec2 target) override;
    engine::Rect getRectLocal() const override;
    bool playImpactEffect() override;

private:
    bool isWhirlwindDue(float dt);
    void checkDamageOnGround(float dt);
    bool checkDamageInAir(float dt);
    bool checkDamageUndeadFlyCharactersByMissile();
    bool checkDamageByUndeadCharacter();
    bool checkDamageByHumanCharacter();
    void strike(CharacterBase* unit, HitKind kind);
    void splash();
    bool isDamageCharacter(const CharacterBase* unit) const;

    bool m_airTarget = false;
    float m_intervalTimer = 0;
};
