/*
 * Answers the impacts of Elune's skills: fireImpact sorts them first by skill type and then by
 * class, and hands two of them to methods of their own. Her side decides which list is blessed and
 * which foe is sought. Choices are made from the state of the field at the impact, and nothing is
 * kept between impacts.
 */
#include "battle/heroes/ActionAttackElune.h"

#include "battle/actions/ActionRules.h"
#include "engine/core/Director.h"
#include "foundation/UtilGame.h"

using namespace actions;
using namespace engine;

namespace {

enum class EluneSkill { Aura = 62, Moonlight = 63, NewMoon = 64 };

constexpr int kAuraMight = 230104005;
constexpr int kAuraWard = 230119001;
constexpr int kMoonCount = 8;
constexpr float kFirstMoonX = 60.75f;
constexpr float kMoonSpacing = 121.5f;

}  // namespace

void ActionAttackElune::fireImpact(int impact) {
    const auto power = EluneSkill{m_skill->class_};
    switch (typeOf(*m_skill)) {
        case SkillType::Missile:
            if (power == EluneSkill::Moonlight) {
                doSkillMoonlight();
            } else {
                createMissile(m_skill->missile_id, m_owner->getPosition());
            }
            break;
        case SkillType::Support:
            // A support skill of another class passes without effect here.
            if (power == EluneSkill::NewMoon) doSkillNewMoon();
            break;
        default:
            checkDamage(impact);
            // The blow lands first in every case; only the aura skill goes on to bless her side.
            if (power != EluneSkill::Aura) break;
            if (m_owner->isHumanTeam()) {
                units().addAuraBuffHumanCharacters(m_owner, kAuraMight, kAuraWard, m_skill->getScope(1));
            } else {
                units().addAuraBuffUndeadCharacters(m_owner, kAuraMight, kAuraWard, m_skill->getScope(1));
            }
            break;
    }
}

void ActionAttackElune::doSkillMoonlight() {
    const bool human = m_owner->isHumanTeam();
    const float x = m_owner->getPositionX();
    const float range = m_owner->calculateAttackRange();
    float target =
        human ? UtilGame::getFirstUndeadTargetX(false, false, false) : UtilGame::getFirstHumanTargetX(false, false);
    // The distance is taken without its sign, so a foe on either side is measured alike. At x 500
    // with a range of 300, a foe at 900 is 400 away, so with ahead at 1 the missile is made at 800
    // instead.
    if (Util::isOver(std::abs(target - x), range)) target = x + ahead(*m_owner) * range;
    createMissile(m_skill->missile_id, {target, m_owner->getPositionY()});
}

void ActionAttackElune::doSkillNewMoon() {
    if (m_owner->isHumanTeam()) {
        units().addBuffHumanCharactersInScope(0, scrollWidth(), m_skill->buff1, 0);
    } else {
        units().addBuffUndeadCharactersInScope(0, scrollWidth(), m_skill->buff1, 0);
    }
    auto* effects = BattleEffects::current();
    // The buffs are already given, so the blessing does not depend on there being effects to show.
    if (!effects) return;
    const float top = Director::get().getWinSize().height;
    // The first moon stands half a spacing in, so eight moons sit in the middles of eight equal
    // columns: 60.75, 182.25 and so on to 911.25, across 972 in all.
    for (int moon = 0; moon < kMoonCount; ++moon) {
        effects->playRigEffectAtScreenEffect({.skeleton = "rig/elune_moon_001_01.skel",
                                              .sheet = "effect/elune_moon_001_01.plist",
                                              .animation = "attack",
                                              .at = {kFirstMoonX + kMoonSpacing * static_cast<float>(moon), top},
                                              .z = 0,
                                              .additive = true});
    }
}
