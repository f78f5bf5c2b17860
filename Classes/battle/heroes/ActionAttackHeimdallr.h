// The watchman's attack: his blows, and a whirlwind that lifts the foes before him, which he calls only when one
// stands near.
#pragma once

#include "battle/heroes/ActionAttackHero.h"

class ActionAttackHeimdallr : public ActionAttackHero {
public:
    ActionAttackHeimdallr() : ActionAttackHero(Hero::Heimdallr) {}

protected:
    bool canDrawSlot(int slot) const override;
    void fireImpact(int impact) override;

private:
    void doSkillLevitation();
    bool canLift(const CharacterBase& enemy) const;
};
