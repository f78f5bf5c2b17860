/*
 * Shows the effects that belong to attack skills and carries out the special moves tied to some of
 * them. An impact is matched to an effect by the class of the skill; most are played at once,
 * while the Cyclops's rocks run as a series on the bundle timer that the missile bundles use too.
 * The movement part shifts the unit during its animation and finishes the charges of the Rusalkas,
 * which can switch the skill and start bursts. The last part swaps the unit's rig for a separate
 * appearance rig, runs it to its end and puts the usual one back.
 */
#include "battle/actions/ActionAttack.h"

#include "battle/actions/ActionRules.h"
#include "foundation/UtilGame.h"
#include "rig/AniRigSet.h"

using namespace actions;
using namespace engine;

using battlefield::kSmallEffectZ;

namespace {

constexpr int kBeeClass = 28;
constexpr int kWarlordAppearanceAni = 211704008;
/// How far the berserker warlord rides in its appearance.
constexpr float kWarlordAppearanceRide = 116;

// The series must last longer than its rocks need, because the bundle is cut off when its time is
// up. Three rocks at 0.2 seconds take about 0.6 of the 0.9 seconds.
constexpr float kRockSeriesSeconds = 0.9f;
constexpr float kRockInterval = 0.2f;
constexpr int kRockCount = 3;

}  // namespace

// Classes in the first switch react to every impact of the animation, those in the second to the
// first impact alone. A new class belongs in the first one if each blow should show something.
void ActionAttack::playClassEffect(int impact) {
    // Some effects come with the first impact only.
    const bool first = impact == 0;
    // Mirrors the angles of the effects below, so that they tilt the same way relative to the unit
    // on either side.
    const float way = facing(*m_owner);
    switch (classOf(*m_skill)) {
        case SkillClass::DarkWarriorStrike: return playDarkWarriorBottomEffect();
        case SkillClass::WarlordGroundStrike: return playWarlordDownAttackEffect();
        // Only starts the series; updateCyclopsRockEffect plays the rocks. A further impact begins
        // the series again from the first rock.
        case SkillClass::CyclopsRocks: return startCyclopsRockEffect();
        case SkillClass::SpiderPoison: return playSpiderPoisonEffect({40, 15});
        case SkillClass::BigSpiderPoison: return playSpiderPoisonEffect({90, 45});
        case SkillClass::YetiIceStorm:
            if (m_owner->row().isYetiBig()) return playYetiIceStorm({85, 60}, 1.5f);
            return playYetiIceStorm({30, 25}, 1);
        case SkillClass::RogueExplosion: return playRogueExplosion();
        case SkillClass::LamiaPoison: return playLamiaPoisonEffect();
        case SkillClass::DragonGolemFire: return playDragonGolemFireEffect();
        default: break;
    }
    if (!first) return;
    switch (classOf(*m_skill)) {
        case SkillClass::SpiderFire: return playFireSpiderFireEffect({40, 15}, 1);
        case SkillClass::BigSpiderFire: return playFireSpiderFireEffect({100, 65}, 1.5f);
        case SkillClass::GoldGargoyleThunder: return playGoldGargoyleThunder({50, 0}, -25 * way, 1);
        case SkillClass::EvilGargoyleFire: return playEvilGargoyleFire({40, 0}, -30 * way, 1);
        case SkillClass::EvilDeathKnightFire:
            return playEvilDeathKnightFireAttack({60, 5}, -90 * ahead(*m_owner), 1.2f);
        case SkillClass::GoldDeathKnightThunder: return playGoldDeathKnightThunder({70, 20}, m_owner->isHumanTeam(), 1);
        // Not an effect but a real missile, fired once however many impacts the strike has.
        case SkillClass::StrikeAndShoot: return shootMissile(0);
        default: return;
    }
}

void ActionAttack::playDarkWarriorBottomEffect() const {
    playEffect("warrior_dark_attack", "bomb", inFrontOf(*m_owner, {50, 0}));
}

void ActionAttack::playWarlordDownAttackEffect() const {
    if (auto* effects = BattleEffects::current()) {
        for (const float x : {60.0f, 90.0f, 120.0f}) {
            effects->playHumanBottomEffect(inFrontOf(*m_owner, {x, 0}), 1, 1, kSmallEffectZ);
        }
    }
}

// More than a picture: this also hands out the skill's first buff, and does so even when there is
// no effect layer.
void ActionAttack::playSpiderPoisonEffect(Vec2 offset) {
    if (auto* effects = BattleEffects::current()) {
        effects->playEffectSpiderPoison(inFrontOf(*m_owner, offset), m_owner->isFaceRight(), 1, kSmallEffectZ);
    }
    // The stretch begins at the owner and is one scope long. Facing right at 300 with a scope of
    // 150, it covers 300 to 450.
    const Vec2 end = inFrontOf(*m_owner, {m_skill->getScope(m_owner->getLevel()), 0});
    units().addBuffHumanCharactersInScope(m_owner->getPositionX(), end.x, m_skill->buff1, 0);
}

void ActionAttack::playFireSpiderFireEffect(Vec2 offset, float scale) const {
    if (auto* effects = BattleEffects::current()) {
        effects->playFireSpiderFire(inFrontOf(*m_owner, offset), m_owner->isFaceRight(), scale, kSmallEffectZ);
    }
}

void ActionAttack::playYetiIceStorm(Vec2 offset, float scale) const {
    if (auto* effects = BattleEffects::current()) {
        effects->playEffectYetiIceStorm(inFrontOf(*m_owner, offset), m_owner->isFaceRight(), scale, kSmallEffectZ);
    }
}

void ActionAttack::playEvilGargoyleFire(Vec2 offset, float angle, float scale) const {
    if (auto* effects = BattleEffects::current()) {
        effects->playEvilGargoyleFire(inFrontOf(*m_owner, offset), angle, scale, kSmallEffectZ);
    }
}

void ActionAttack::playGoldGargoyleThunder(Vec2 offset, float angle, float scale) const {
    if (auto* effects = BattleEffects::current()) {
        effects->playGoldGargoyleThunder(inFrontOf(*m_owner, offset), angle, scale, kSmallEffectZ);
    }
}

// The evil death knight breathes the evil gargoyle's fire, straight down.
void ActionAttack::playEvilDeathKnightFireAttack(Vec2 offset, float angle, float scale) const {
    playEvilGargoyleFire(offset, angle, scale);
}

void ActionAttack::playGoldDeathKnightThunder(Vec2 offset, bool humanSide, float scale) const {
    if (auto* effects = BattleEffects::current()) {
        effects->playGoldDeathKnightThunder(inFrontOf(*m_owner, offset), humanSide, scale, kSmallEffectZ);
    }
}

void ActionAttack::playLavaBeholderFireEffect() const {
    if (auto* effects = BattleEffects::current()) {
        effects->playLavaBeholderFireEffect(inFrontOf(*m_owner, {30, -5}), 30 * facing(*m_owner), 1, kSmallEffectZ);
    }
}

void ActionAttack::playRogueExplosion() const {
    if (auto* effects = BattleEffects::current()) {
        effects->playStoneCannonSkyEffect(inFrontOf(*m_owner, {0, m_owner->getHeight() / 2}));
    }
}

void ActionAttack::playLamiaPoisonEffect() const {
    playEffect("lamia_poison_001_01", "attack", inFrontOf(*m_owner, {60, 45}), m_owner->getZOrder() + 1);
}

void ActionAttack::playDragonGolemFireEffect() const {
    playEffect("d_golem_fire", "attack", inFrontOf(*m_owner, {60, 45}), m_owner->getZOrder() + 1,
               m_owner->isFaceRight());
}

// Replacing the whole bundle also clears the counter, from which each rock gets its place and
// size.
void ActionAttack::startCyclopsRockEffect() {
    m_bundle = {.timeLeft = kRockSeriesSeconds};
}

void ActionAttack::updateCyclopsRockEffect(float dt) {
    if (!isBundleShotDue(dt, kRockInterval)) return;
    playCyclopsRockEffect();
    // The counter goes up after the rock is played, so the rocks are numbered 0, 1 and 2, and the
    // third one closes the bundle before its time is up.
    if (++m_bundle.counter >= kRockCount) endBundleMissile();
}

// Rocks get further away and larger: 50 ahead at scale 0.45, then 80 at 0.6, then 110 at 0.75.
void ActionAttack::playCyclopsRockEffect() const {
    if (auto* effects = BattleEffects::current()) {
        const auto rock = static_cast<float>(m_bundle.counter);
        effects->playGolemRockEffect(inFrontOf(*m_owner, {50 + 30 * rock, 0}), 0.3f + 0.15f * (rock + 1),
                                     groundEffectOrder(*m_owner), m_owner->isFaceRight());
    }
}

// The bee joins the owner's side at the owner's level. It appears 30 ahead, at least 10 up, with a
// random part on top so that bees do not all fly at one height.
void ActionAttack::spawnEntBee() {
    const int height = 10 + Util::getRandom(30);
    spawnBeside(*m_owner,
                {.templateId = tables().getCharacterUndeadID(kBeeClass, 1),
                 .level = m_owner->getLevel(),
                 .humanTeam = m_owner->isHumanTeam()},
                aheadOf(*m_owner, 30) + Vec2{0, height});
}

// m_skill must be set on entry, since the first line reads it unchecked.
void ActionAttack::updateMove(float dt) {
    if (m_skill->isBeastGolemAppearance() || isRusalkaAppearance()) updateMoveSkill(dt);
    // Tested again because the end of a charge can switch skills and leave m_skill null.
    if (!m_skill || !m_skill->isMoveType() || !m_owner->getAniTemplate()) return;
    if (Util::isInMinMax(m_owner->getAniTime(), m_skill->move_start_time, m_skill->move_end_time)) {
        // The minus sign makes a positive speed a step backwards: facing right at speed 100, a
        // frame of 0.02 seconds moves the unit by -2.
        moveX(*m_owner, -facing(*m_owner) * m_skill->move_speed * dt);
    }
}

// Acts once the charge is over. Until then charge itself moves things along and the rest is
// skipped.
void ActionAttack::updateMoveSkill(float dt) {
    if (!isPlaying(m_skill->ani_loop_id) || !charge(dt)) return;
    const auto& row = m_owner->row();
    // The warrior goes her own way because her landing is a second skill, with its own animation
    // and missiles.
    if (row.isRusalkaWarrior()) {
        landRusalkaWarrior();
        return;
    }

    endCharge();
    if (row.isRusalkaRogue() || row.isRusalkaArcher()) playRusalkaWaveBomb(true);
    if (row.isRusalkaArcher()) startBackMove(m_skill->move_back_speed);
    if (row.isRusalkaGolem()) {
        // The first missile leaves at once and the burst brings the rest: a count of 4 is one shot
        // here and three from the burst.
        shoot();
        startBurst(m_skill->missile_shoot_type, m_skill->missile_count - 1);
    } else if (row.isRusalkaWarlord() && m_owner->isHumanTeam()) {
        // Its row of missiles begins with the second place.
        startBurst(m_skill->missile_shoot_type, m_skill->missile_count, MissileBurst::kGrace);
        // Shots and count go up together, so the number of missiles stays the same while their
        // places shift. For a count of 3 the burst runs from 1 to 4 and fires as shots 2, 3 and 4.
        ++m_burst.shots;
        ++m_burst.count;
    } else if (row.isRusalkaWarlord()) {
        shoot();
    }
    checkDamage(0);
}

// The blow must be dealt before useSkill, as checkDamage works with the charge skill that is still
// in m_skill.
void ActionAttack::landRusalkaWarrior() {
    checkDamage(0);
    // The blow may have ended this action; switching skill and animation would then disturb the
    // new one.
    if (!isCurrent()) return;
    useSkill(m_skill->link_skill_id);
    if (!m_skill) {
        m_owner->playAction(ActionType::Stand);
        return;
    }
    m_owner->playAni(AniType::Skill, m_skill->ani_id);
    shoot();

    // This skill's "buff1" is no buff, but the number of sisters that earn one more missile.
    const int sistersPerMissile = m_skill->buff1;
    // One is taken off the count before dividing: with 7 Rusalkas and 3 per missile, 6 / 3 gives 2
    // extra. The test for zero avoids a division by zero, and a result below 1 starts no burst.
    const int extra = sistersPerMissile > 0 ? (units().getRusalkaCount(true) - 1) / sistersPerMissile : 0;
    if (extra > 0) startBurst(ShootType::kMarchingBurst, extra);
}

// A rig set without a node has nothing to show and counts as no rig.
bool ActionAttack::showsAppearanceRig() const {
    const AniRigSet* set = m_owner->getAniRigSet();
    return set && set->getNode();
}

void ActionAttack::createSkillAppearanceRig() {
    const std::string& skin = m_owner->getSkinName();
    m_owner->InitAniRigSet("rig/einherjar_warlord_appearance_" + skin + ".skel", kWarlordAppearanceAni);
    // The usual rig is hidden only after the new one is known to be there. Otherwise a rig that
    // did not load would leave the unit invisible.
    if (!showsAppearanceRig()) return;
    m_owner->hideSpriteScopeEffect();
    m_owner->setRigVisible(false);
}

void ActionAttack::updateSkillAppearanceRig(float dt) {
    if (!showsAppearanceRig()) return;
    m_owner->UpdateAniRigSet(dt);
    if (!m_owner->IsEndAniRigSet()) return;
    // The usual rig has to be back before the stand action is played on it.
    releaseSkillAppearanceRig();
    m_owner->playAction(ActionType::Stand);
}

// The rig is put back for every unit; the steps after the check apply to the berserker warlord's
// appearance.
void ActionAttack::releaseSkillAppearanceRig() {
    m_owner->releaseAniRigSet();
    m_owner->setRigVisible(true);
    if (!m_skill || !m_owner->row().isEinherjarBerserkerWarlord()) return;

    m_owner->setSuper(false);
    m_owner->showSpriteScopeEffect();
    // Kept before the unit is moved, because the tower goes up where the ride began. Starting at
    // 200 and facing right, the warlord ends at 316 and the tower stands at 200. Here
    // summon_wave_id names the tower to build.
    const Vec2 start = m_owner->getPosition();
    m_owner->setPosition(aheadOf(*m_owner, kWarlordAppearanceRide));
    buildTower(*m_owner, m_skill->summon_wave_id, start, UtilGame::getDrawOrderUnit(m_owner->getLineIndex()));
}
