/*
 * Springs on a human target, fades out, then drops missiles at random points around itself. A null
 * m_skill marks the start delay; once startSkill sets it, updateSkill takes over. The trap deletes
 * itself when the skill's duration is used up.
 */
#include "battle/towers/siege/TowerSpell.h"

#include "battle/Battlefield.h"
#include "battle/effects/BattleEffects.h"
#include "battle/missiles/MissileManager.h"
#include "battle/towers/TowerField.h"
#include "battle/units/CharacterManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "foundation/Timers.h"
#include "foundation/Util.h"
#include "templates/MissileTemplate.h"
#include "templates/SkillTemplate.h"
#include "templates/TemplateManager.h"

using namespace engine;

namespace {
constexpr float kStartDelay = 0.3f;
}  // namespace

bool TowerSpell::isTriggered(float from, float to) const {
    return tower::units().isInScopeHumanTarget(from, to);
}

void TowerSpell::spring() {
    // The fade ends after 0.16 + 0.14 = 0.3 seconds, just as kStartDelay lets the skill begin.
    m_body->runAction(act::sequence(act::delay(0.16f), act::fadeOut(0.14f)));
    m_startDelay = kStartDelay;
}

void TowerSpell::updateSprung(float dt) {
    if (m_skill) return updateSkill(dt);
    if (timers::runsOut(m_startDelay, dt)) startSkill();
}

void TowerSpell::startSkill() {
    if (auto* effects = BattleEffects::current()) effects->startSparkle(FlashKind::Long);
    m_skill = tower::templates().findSkillTemplate(row().skill_id);
    if (!m_skill) return;
    m_timeLeft = m_skill->getDuration(1);
    m_shotTimer = m_skill->per_time;
}

void TowerSpell::updateSkill(float dt) {
    if (!Util::isOver(m_timeLeft, 0.0f)) return;
    // Tested before the shot: with a duration of 3 and a per_time of 1, missiles come at about 1
    // and 2, none at 3.
    if (timers::countDownToZero(m_timeLeft, dt)) return setDelete(true);
    if (!timers::countDownToZero(m_shotTimer, dt)) return;
    m_shotTimer = m_skill->per_time;

    const MissileTemplate* missile = tower::templates().findMissileTemplate(m_skill->missile_id);
    if (!missile) return;
    const int scope = m_skill->getScope(1);
    // With a scope of 200, a roll of 150 lands 50 past the rune's x.
    const Vec2 from = getPosition() + Vec2{Util::getRandom(scope) - scope / 2, 0};
    MissileOwnerData owner = tower::rollOwner(*missile, 1);
    owner.ownerType = MissileOwnerType::Event;
    MissileManager::sharedMissileManager()->createMissile(missile, owner, from, true, battlefield::kMissileZ);
}
