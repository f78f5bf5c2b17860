/*
 * Carries out the troll king's skills by sending each frame to the handler for the skill's class.
 * The handlers wait for the animation's impact times and then deal damage, open a portal, summon a
 * cyclops or throw bombs. The summoning spans two impacts: the first fixes a spot and opens the
 * portal there, and the second puts the cyclops on that same spot, which is kept in between.
 */
#include "battle/heroes/ActionAttackTroll.h"

#include "battle/actions/ActionRules.h"
#include "battle/machine/HumanTank.h"
#include "battle/machine/UndeadPortal.h"
#include "battle/missiles/MissileBase.h"
#include "battle/missiles/MissileManager.h"

using namespace actions;
using namespace engine;

namespace {

enum class TrollSkill { Appearance = 34, Smash = 35, Bash = 36, Slam = 37, Provoke = 38, Bombs = 39 };

constexpr int kCyclopsClass = 6;
constexpr int kStrongestCyclops = 3;
constexpr float kProvokeLead = 70;
constexpr Vec2 kPortalOffset{-30, 50};  // Toward his back, and up.
constexpr float kPortalLinger = 0.5f;
constexpr int kBombCount = 3;
constexpr float kFirstBombDistance = 100;
constexpr float kBombSpacing = 100;
constexpr float kFirstBombArc = 130;
constexpr float kBombArcStep = 20;
constexpr int kMissileZOverLane = 58;

// A class outside the list is still a valid value of the enum, though it has no name; the switch
// in fireImpactsByClass() lets it fall to its default.
TrollSkill kindOf(const SkillTemplate& skill) {
    return static_cast<TrollSkill>(skill.class_);
}

// A missing impact becomes -1, a moment before the animation starts, so callers can ask for an
// index without checking how many impacts the row has.
float impactTime(const AniTemplate& animation, size_t index) {
    return index < animation.m_impactTimes.size() ? animation.m_impactTimes[index] : -1.0f;
}

}  // namespace

// Impacts need the owner to be in the game, but the end of the animation is checked without that
// condition. isCurrent() comes between them because an impact may end the action.
void ActionAttackTroll::update(float dt) {
    if (!guard(dt)) return;
    if (m_owner->isInGame()) fireImpactsByClass();
    if (isCurrent()) checkEndAni();
}

void ActionAttackTroll::fireImpactsByClass() {
    const AniTemplate* animation = m_owner->getAniTemplate();
    if (!animation) return;
    switch (kindOf(*m_skill)) {
        case TrollSkill::Appearance: updateAppearance(*animation); break;
        case TrollSkill::Smash: updateAttack1(*animation); break;
        case TrollSkill::Bash: updateAttack2(*animation); break;
        case TrollSkill::Slam: updateAttack3(*animation); break;
        case TrollSkill::Provoke: updateProvoke(*animation); break;
        case TrollSkill::Bombs: updateThrowBombs(*animation); break;
        default: break;
    }
}

void ActionAttackTroll::updateAppearance(const AniTemplate& animation) {
    if (!crossed(impactTime(animation, 0))) return;
    checkDamage(0);
    playShake();
}

void ActionAttackTroll::strikeAtFirstImpact(const AniTemplate& animation) {
    if (crossed(impactTime(animation, 0))) checkDamage(0);
}

void ActionAttackTroll::updateProvoke(const AniTemplate& animation) {
    const float first = impactTime(animation, 0);
    const float second = impactTime(animation, 1);
    if (crossed(first) && isBattleScene()) {
        m_provokeSpot = provokeSpot();
        // The portal stays open for the skill's duration, the wait until the second impact and a
        // short rest. With impacts at 0.5 and 1.3 and a duration of 2 that is 2 + 0.8 + 0.5 = 3.3.
        const float openTime = m_skill->getDuration(1) + (second - first) + kPortalLinger;
        if (auto* effects = BattleEffects::current()) {
            const Vec2 portal = m_provokeSpot + Vec2{facing(*m_owner) * kPortalOffset.x, kPortalOffset.y};
            effects->playCyclopsPortal(portal, openTime, m_owner->isHumanTeam());
        }
    }
    if (crossed(second)) {
        m_owner->addBuff(m_skill->buff1);
        regenCyclops(m_provokeSpot);
    }
}

// Starts 70 ahead of his front and pulls the point back to the near edge of whatever stands in the
// way. On the human side, a front at 400 gives 470; a portal at 500 with a half width of 60 has
// its edge at 440, so x becomes 440, and a boss nearer still pulls it back further. The other side
// is held by the tank's front in the same way, mirrored.
Vec2 ActionAttackTroll::provokeSpot() const {
    const bool human = m_owner->isHumanTeam();
    float x = m_owner->getFrontX() + ahead(*m_owner) * kProvokeLead;
    if (human) {
        if (const UndeadPortal* castle = units().getUndeadPortal()) {
            const float front = castle->getPositionX() - castle->getWidthHalfFront();
            if (Util::isAbove(x, front)) x = front;
        }
        if (const CharacterBase* boss = units().getBossCharacter()) {
            const float front = boss->getPositionX() - boss->getWidthHalfFront();
            if (Util::isAbove(x, front)) x = front;
        }
    } else if (const HumanTank* tank = units().getHumanTank()) {
        const float front = tank->getFrontX();
        if (Util::isBelow(x, front)) x = front;
    }
    return {x, m_owner->getPositionY()};
}

void ActionAttackTroll::regenCyclops(Vec2 point) {
    const int level = m_owner->getLevel();
    // Only the choice of the row is capped: at level 5 the row for 3 is taken, but the cyclops is
    // still created with level 5.
    const int id = tables().getCharacterUndeadID(kCyclopsClass, std::min(level, kStrongestCyclops));
    CharacterBase* cyclops =
        m_owner->isHumanTeam()
            ? units().createCharacter({.templateId = id, .level = level, .humanTeam = true, .reserve = true})
            : units().createUndead(id, level, {}, false, true);
    // Creation may yield nothing, and then the summoning ends without a cyclops.
    if (cyclops) cyclops->setPosition(point);
}

// All three bombs leave at the first impact from the same place. They aim 100, 200 and 300 ahead
// with arcs of 130, 150 and 170, so a farther bomb also flies higher.
void ActionAttackTroll::updateThrowBombs(const AniTemplate& animation) {
    if (!crossed(impactTime(animation, 0))) return;
    const int level = m_owner->getLevel();
    const int strengthen = m_owner->getStrengthenLevel();
    for (int bomb = 0; bomb < kBombCount; ++bomb) {
        const MissileTemplate* row = tables().findMissileTemplate(m_skill->missile_id);
        if (!row) continue;
        MissileOwnerData owner = skillMissileOwner(0);
        // Replaces the attack power that came with the skill by one from the missile's own row,
        // worked out separately for each bomb.
        owner.damage.attackPower =
            calculateAttackPower(row->getAttackPowerMin(level, strengthen), row->getAttackPowerMax(level, strengthen));
        MissileBase* missile = MissileManager::sharedMissileManager()->createMissile(
            row, owner, m_owner->getPosition(), true, m_owner->getLineIndex() + kMissileZOverLane);
        // One bomb that could not be created is skipped, and the others are still thrown.
        if (!missile) continue;
        const float distance = kFirstBombDistance + kBombSpacing * static_cast<float>(bomb);
        const Vec2 target = aheadOf(*m_owner, distance);
        missile->setParabola(target, kFirstBombArc + kBombArcStep * static_cast<float>(bomb));
    }
}

void ActionAttackTroll::playShake() {
    if (!isBattleScene()) return;
    if (auto* effects = BattleEffects::current()) effects->startShake(ShakeKind::SceneJitter, 5, 0.2f);
}
