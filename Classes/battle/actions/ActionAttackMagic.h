// The attack of wizards and witches: one cast that fires, heals, buffs or summons, and that may go on as a channel.
#pragma once

#include "battle/actions/ActionSkillBase.h"

class ActionAttackMagic : public ActionSkillBase {
public:
    void enter(int argument) override;
    void update(float dt) override;

private:
    void chooseSkill(int argument);
    void checkImpactTime();
    void checkEndAni();
    void updateMoveSkill(float dt);

    void summon();
    void summonWolf(int templateId);
    void doHeal();
    void addBuff();
    float scope() const;
    void playEinherjarBerserkerWizardEffect();

    void shootMissile();
    void shootAtFirstTarget();
    void updateMissile(float dt);
    void createMissile(int missileId, engine::Vec2 position);
    void aimAtFlyer(MissileBase& missile) const;

    // The channel
    void startChannel();
    void updateSkill(float dt);
    void updatePulse(float dt);
    void showScopeEffects(bool visible);
    void drop();
    void shootFireBall();
    void shootThunder();
    void playWitchThorn();
    bool checkDamageByUndeadCharacterInThorn(engine::Vec2 position);
    bool checkDamageByHumanCharacterInThorn(engine::Vec2 position);
    bool damageFirstInThorn(const CharacterList& enemies, engine::Vec2 position);
    bool checkDamageByUndeadTower(engine::Vec2 position);

    float m_channelTime = 0;
    float m_dropCountdown = 0;
    int m_drops = 0;
    float m_pulseOpacity = 255;
    bool m_pulseRising = false;

    MissileBurst m_burst;
    int m_specialUses = 0;  // Over the unit's life. A beast wizard has only so many.
};
