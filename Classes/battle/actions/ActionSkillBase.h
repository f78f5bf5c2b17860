// What the three attacks of ordinary units share: taking the skill that was asked for, appearing on the field,
// charging, and going on to a sequel.
#pragma once

#include "battle/actions/ActionBase.h"
#include "battle/actions/MissileBurst.h"

class ActionSkillBase : public ActionBase {
protected:
    ActionSkillBase() : ActionBase(ActionType::Attack) {}

    /// Makes this skill current; a missing row is reported and leaves none.
    void useSkill(int skillId);
    /// Whether the argument names a skill, which is then current.
    bool chooseRequestedSkill(int argument);
    /// Whether the current skill has a sequel with a target in range, which has then begun.
    bool playNextSkill();
    /// False once a strike has ended the attack, as by the damage that it drew back on the unit.
    bool isCurrent() const;
    bool isPlaying(int aniId) const;

    bool isAppearanceSkill() const;
    bool isRusalkaAppearance() const;
    bool isRusalkaEntrance(int argument) const;
    /// Puts the unit where its appearance skill says. `frontOffset` is added to the x of the enemy's front.
    void placeForAppearance(float frontOffset);

    /// One step of a charge. Answers whether it has met an enemy.
    bool charge(float dt);
    void endCharge();
    void playRusalkaWaveBomb(bool bomb);

    void startBackMove(float speed) { m_backMoveSpeed = speed; }
    void updateBackMove(float dt);
    void endBackMove() { m_backMoveSpeed = 0; }

    /// Where the latest shot of a marching or scattered burst starts. A scattered one draws once.
    engine::Vec2 burstPosition(const MissileBurst& burst) const;

private:
    bool touchesEnemy() const;

    float m_backMoveSpeed = 0;
};
