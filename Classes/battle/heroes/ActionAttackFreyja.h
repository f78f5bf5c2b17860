// The goddess on her cat: a charge in which the cat runs through the foe and back, striking each foe once each way; a
// lure that draws the foe; and a coming that blesses those near her. Her impacts are read by the power in use.
#pragma once

#include <vector>

#include "battle/heroes/ActionAttackHero.h"

class AniTemplate;

class ActionAttackFreyja : public ActionAttackHero {
public:
    enum class FreyjaAttackState { Forward = 1, Back = 2 };

    ActionAttackFreyja() : ActionAttackHero(Hero::Freyja) {}

    void update(float dt) override;

protected:
    void drawSkill() override;
    void setUpAfterCritical() override;

private:
    /// Who has been struck in one way of a charge. Units and towers by their unique index.
    struct Struck {
        std::vector<int> units;
        std::vector<int> towers;
        bool base = false;  // The castle, or the war machine.
    };

    void updateAppearance(float previousTime, float time, const AniTemplate& animation);
    void updateLure(float previousTime, float time, const AniTemplate& animation);
    void updateAttack(float previousTime, float time, const AniTemplate& animation);
    void updateDamageCharacter(FreyjaAttackState state, engine::Vec2 point);
    void updateDamageTower(FreyjaAttackState state, engine::Vec2 point);
    void updateDamageUndeadPortal(FreyjaAttackState state, engine::Vec2 point);
    void updateDamageTank(FreyjaAttackState state, engine::Vec2 point);
    bool isDamageCharacter(FreyjaAttackState state, const CharacterBase& unit) const;
    void addDamageCharacter(FreyjaAttackState state, CharacterBase& unit);
    bool isDamageTower(FreyjaAttackState state, const TowerBase& tower) const;
    void addDamageTower(FreyjaAttackState state, const TowerBase& tower);
    void resetCharge();

    Struck& struck(FreyjaAttackState state) { return state == FreyjaAttackState::Forward ? m_forward : m_back; }
    const Struck& struck(FreyjaAttackState state) const {
        return state == FreyjaAttackState::Forward ? m_forward : m_back;
    }
    HitKind hitKind() const;
    float rollPower();

    Struck m_forward;
    Struck m_back;
    int m_hitsThisStep = 0;
};
