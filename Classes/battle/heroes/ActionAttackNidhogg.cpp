/*
 * Splits the attack by skill class: a black hole missile, a blessing whose fire burns the whole
 * field in beats, units dropped from above, or a breath that strikes a stretch to Nidhogg's left.
 * The impacts only start the fire and the drops; `updateFireNode` and `updateSummons` carry them
 * on after the end check of each guarded step, going by `m_blessActive` and `m_summonsLeft`.
 * Damage falls on human characters, and from the blessing on the war machine as well, with one
 * routine working out the numbers for both.
 */
#include "battle/heroes/ActionAttackNidhogg.h"

#include "battle/actions/ActionRules.h"
#include "battle/machine/HumanTank.h"
#include "battle/missiles/MissileBase.h"
#include "battle/missiles/MissileManager.h"
#include "engine/core/Director.h"
#include "foundation/Timers.h"
#include "rig/RigAniNode.h"
#include "rig/SkeletonDataResourceManager.h"

using namespace actions;
using namespace engine;

namespace {

enum class NidhoggSkill { BlackHole = 55, Bless = 56, Summon = 57 };

constexpr float kBlessPeriod = 0.15f;
constexpr int kFireZ = 82;
constexpr int kMissileZOverLane = 58;
constexpr float kBreathReach = 177;
constexpr std::string_view kFireBone = "fire";

/// Where the six fires of the blessing fall, to Nidhogg's left.
struct GroundFire {
    float left;
    float y;
    int z;
};
constexpr std::array kGroundFires{
    GroundFire{150, 65, 64}, GroundFire{210, 75, 60}, GroundFire{256, 70, 62},
    GroundFire{366, 80, 58}, GroundFire{412, 65, 66}, GroundFire{472, 75, 60},
};

bool isSkill(const SkillTemplate& skill, NidhoggSkill kind) {
    return skill.class_ == static_cast<int>(kind);
}

float impactTime(const AniTemplate& animation, size_t index) {
    // A missing impact reads as -1, a time before the animation begins, so callers need no size
    // check of their own.
    return index < animation.m_impactTimes.size() ? animation.m_impactTimes[index] : -1.0f;
}

/// Whether a body from `from` to `to` and the span overlap, ends included.
bool overlaps(float from, float to, float spanFrom, float spanTo) {
    // The last two tests catch a body that covers the whole span: 100 to 200 against a span of 120
    // to 150 has neither end inside it.
    return Util::isInMinMax(from, spanFrom, spanTo) || Util::isInMinMax(to, spanFrom, spanTo) ||
           Util::isInMinMax(spanFrom, from, to) || Util::isInMinMax(spanTo, from, to);
}

}  // namespace

ActionAttackNidhogg::ActionAttackNidhogg() : ActionAttackHero(Hero::Nidhogg) {}

ActionAttackNidhogg::~ActionAttackNidhogg() = default;

void ActionAttackNidhogg::update(float dt) {
    if (!guard(dt)) return;
    fireImpactsByClass();
    if (isCurrent()) checkEndAni();
    updateFireNode(dt);
    updateSummons(dt);
}

void ActionAttackNidhogg::exit() {
    // Only hidden; the node stays in the character layer.
    if (RigAniNode* fire = m_fireNode) fire->setVisible(false);
}

void ActionAttackNidhogg::fireImpactsByClass() {
    const AniTemplate* animation = m_owner->getAniTemplate();
    if (!animation) return;
    if (isSkill(*m_skill, NidhoggSkill::BlackHole)) {
        updateBlackhole(*animation);
    } else if (isSkill(*m_skill, NidhoggSkill::Bless)) {
        updateBless(*animation);
    } else if (isSkill(*m_skill, NidhoggSkill::Summon)) {
        updateSummon(*animation);
    } else {
        updateAttack(*animation);
    }
}

void ActionAttackNidhogg::updateBlackhole(const AniTemplate& animation) {
    if (!crossed(impactTime(animation, 0))) return;
    const MissileTemplate* hole = tables().findMissileTemplate(m_skill->missile_id);
    if (!hole) return;
    MissileOwnerData owner = skillMissileOwner(1);
    MissileManager::sharedMissileManager()->createMissile(hole, owner, m_owner->getPosition(), m_owner->isFaceRight(),
                                                          m_owner->getLineIndex() + kMissileZOverLane);
}

void ActionAttackNidhogg::updateBless(const AniTemplate& animation) {
    if (!isBattleScene()) return;
    if (crossed(impactTime(animation, 0))) startBlessFire();
    // Not an `else`: a long step may pass both impacts, and the fire must then be lit before its
    // beats are allowed.
    if (crossed(impactTime(animation, 1))) {
        playGroundFires();
        m_blessActive = true;
    }
}

void ActionAttackNidhogg::startBlessFire() {
    auto* skeletons = SkeletonDataResourceManager::sharedInstance();
    constexpr std::string_view kSkeleton = "rig/nid_fire_001_01.skel";
    // The data is created before it is looked up. Without it, or without a layer, there is no new
    // fire, but the ground still shakes.
    skeletons->createSkeletonData(kSkeleton, "effect/nid_fire_001_01.plist");
    RigSkeletonData* data = skeletons->findSkeletonData(kSkeleton);
    Node* ground = units().getCharacterLayer();
    if (data && ground) {
        // An earlier fire that still burns is left to burn out where it is.
        RigAniNode* fire = ground->addChild(RigAniNode::create(data, "attack", false), kFireZ);
        if (fire) {
            fire->setSkin("001_01");
            fire->setPosition(0, 0);
            fire->setBlendFunc(blend::kAdditive);
            m_fireNode = fire;
        }
    }
    if (auto* effects = BattleEffects::current()) effects->startShake(ShakeKind::GroundSway, 3, 2);
}

void ActionAttackNidhogg::playGroundFires() {
    const float x = m_owner->getPositionX();
    auto* effects = BattleEffects::current();
    for (const GroundFire& fire : kGroundFires) {
        // Drawn even without effects, so the number of random draws is the same either way. A draw
        // of 250 gives a scale of 1.25.
        const int draw = Util::getRandom(500);
        const float scale = 1 + static_cast<float>(draw) * 0.001f;
        if (effects) effects->playEffectNidhogGroundFire({x - fire.left, fire.y}, scale, fire.z);
    }
}

void ActionAttackNidhogg::updateSummon(const AniTemplate& animation) {
    if (!crossed(impactTime(animation, 0)) || !isBattleScene()) return;
    // The missile columns describe the units here: how many, the seconds between them and, in
    // `updateSummons`, the spacing.
    m_summonsLeft = m_skill->missile_count;
    m_summonCountdown = m_skill->missile_per_time;
    if (auto* effects = BattleEffects::current()) effects->startShake(ShakeKind::GroundJitter, 3, 1);
    checkDamageHumanCharactersBySkill();
}

void ActionAttackNidhogg::updateAttack(const AniTemplate& animation) {
    for (const float time : animation.m_impactTimes) {
        if (crossed(time)) checkDamageHumanCharactersBySkill();
    }
}

void ActionAttackNidhogg::checkDamageHumanCharactersBySkill() {
    const float x = m_owner->getPositionX();
    // The stretch runs left whichever way he faces: at x 800 with a scope of 100 it goes from 573
    // to 800.
    const float from = x - kBreathReach - static_cast<float>(m_skill->getScope(1)) * 0.5f;
    const HitKind kind = hitKindOf(m_critical);
    int struck = 0;
    for (CharacterBase* human : CharacterList(units().getHumanCharacters())) {
        if (!human->canAttackable()) continue;
        const float hx = human->getPositionX();
        if (!overlaps(hx - human->getWidthHalfFront(), hx + human->getWidthHalfBack(), from, x)) continue;
        const DamageData hit = rollBlessDamage(human, false, human->getHPMax(), human->getHP());
        human->damageByCharacter(hit, m_owner, 0, kind, false);
        if (human->canKnockback(m_critical, m_skill->knockback_force, static_cast<int>(m_skill->knockback_rate))) {
            human->playAction(ActionType::Damage, ActionArgument::knockback(m_skill->knockback_big));
        }
        // Counted after the blow: a count of 3 ends the loop with the third victim, and even a
        // count of 0 lets one be struck.
        if (++struck >= m_skill->m_attackCount) break;
    }
}

// The hit points come in separately because the war machine is no character: for it `victim` is
// null and `onBuilding` true. The critical damage rate is filled in for each hit; the hit kind
// passed beside it says whether the blow is critical.
DamageData ActionAttackNidhogg::rollBlessDamage(const CharacterBase* victim, bool onBuilding, double hpMax, double hp) {
    const int level = m_owner->getLevel();
    DamageData hit{.bossAddDamageRate = 1, .humanUnitAddDamageRate = 1};
    hit.attackPower = calculateAttackPower(m_skill->getAttackPowerMin(level, 0), m_skill->getAttackPowerMax(level, 0));
    hit.criticalDamageRate = calculateCriticalDamageRate();
    hit.addDamage = calculateAddDamage(m_skill->add_buff_rate, m_skill->add_buff, victim, onBuilding, hpMax, hp);
    return hit;
}

// One beat: it strikes each attackable human wherever he stands, with no reach, no limit on
// victims and no knockback, and never as a critical hit. The war machine follows unless it is
// down.
void ActionAttackNidhogg::checkDamageBless() {
    for (CharacterBase* human : CharacterList(units().getHumanCharacters())) {
        if (!human->canAttackable()) continue;
        const DamageData hit = rollBlessDamage(human, false, human->getHPMax(), human->getHP());
        human->damageByCharacter(hit, m_owner, 0, HitKind::None, false);
    }
    HumanTank* tank = units().getHumanTank();
    if (!tank || tank->isDie()) return;
    const DamageData hit = rollBlessDamage(nullptr, true, tank->getHPMax(), tank->getHP());
    // `doDamage` takes a single number, so the extra damage is added to the power here.
    tank->doDamage(hit.attackPower + hit.addDamage, HitKind::None, tank->getPosition());
}

void ActionAttackNidhogg::checkEndAni() {
    if (m_owner->isEndAni()) stand();
    // The flag follows the fire's own animation, not Nidhogg's.
    if (RigAniNode* fire = m_fireNode; fire && fire->isEndAni()) m_blessActive = false;
}

void ActionAttackNidhogg::updateFireNode(float dt) {
    RigAniNode* fire = m_fireNode;
    if (!fire) return;
    // The fire follows the mouth, which moves as he breathes.
    fire->setPosition(m_owner->getRigBoneWorldPos(kFireBone));
    // The bone's angle is turned by half a circle and mirrored: -180 becomes 0 and -150 becomes
    // -30.
    fire->setRotation(-(m_owner->getRigBoneWorldRotation(kFireBone) + 180));
    fire->update(dt);
    if (!m_blessActive) return;
    // The countdown starts afresh after a beat, so a step longer than 0.15 seconds brings one
    // beat, not several.
    if (timers::countDown(m_blessCountdown, dt)) {
        checkDamageBless();
        m_blessCountdown = kBlessPeriod;
    }
}

void ActionAttackNidhogg::updateSummons(float dt) {
    if (m_summonsLeft < 1) return;
    // Tested before the countdown is lowered, so a unit falls in the step after its time ran out.
    if (Util::isBelow(m_summonCountdown, 0.0f)) {
        // With 3 units, a spacing of 80 and a field 2000 wide they fall at 2000, 1920 and 1840.
        const int dropped = m_skill->missile_count - m_summonsLeft;
        if (CharacterBase* summoned = units().createUndead(m_skill->summon_wave_id, 1, {}, false, true)) {
            const float x = scrollWidth() - static_cast<float>(dropped * m_skill->missile_add_value);
            summoned->setPosition(std::trunc(x), winSize().height);
            summoned->playAction(ActionType::Drop);
        }
        m_summonCountdown = m_skill->missile_per_time;
        // Counted even when no unit could be made: its place stays empty and the drops still come
        // to an end.
        --m_summonsLeft;
    }
    m_summonCountdown -= dt;
}
