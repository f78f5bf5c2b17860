/*
 * Drives Ymir's attacks, some of which go on for a while after the impact that began them. An
 * impact throws a missile, arms a volley, starts a column of spikes or raises the fire wall. The
 * column and the wall each keep their own small state with a countdown, which later updates
 * advance until it is cleared.
 */
#include "battle/heroes/ActionAttackYmir.h"

#include "battle/actions/ActionRules.h"
#include "battle/towers/TowerManager.h"
#include "foundation/Timers.h"
#include "templates/BuffTemplate.h"
#include "templates/MissileTemplate.h"

using namespace actions;
using namespace engine;

namespace {

constexpr int kColumnMissile = 42;
constexpr int kFireWall = 71;
constexpr float kColumnSpacing = 60;
constexpr float kColumnPeriod = 0.15f;
constexpr int kColumnLength = 4;  // Spikes after the first.
constexpr float kColumnWave = 15;
constexpr int kFireWallZ = 66;

}  // namespace

void ActionAttackYmir::update(float dt) {
    ActionAttackHero::update(dt);
    // The steps below read the skill, so they wait until one is set. The base update returns no
    // verdict, so they run whatever it did in this frame.
    if (!m_skill) return;
    updateVolley(dt);
    updateColumn(dt);
    updateFireWallSkill(dt);
}

void ActionAttackYmir::fireImpact(int /*impact*/) {
    if (typeOf(*m_skill) == SkillType::Missile) {
        const MissileTemplate* missile = tables().findMissileTemplate(m_skill->missile_id);
        if (!missile) return;
        // The missile's class is asked before the way of shooting, so a column missile becomes a
        // column even if its skill is marked as a burst.
        if (missile->class_ == kColumnMissile) {
            startColumn();
        } else if (m_skill->missile_shoot_type == ShootType::kMarchingBurst) {
            armVolley();
        } else {
            createMissile(m_skill->missile_id, m_owner->getPosition());
        }
    } else if (m_skill->class_ == kFireWall) {
        const BuffTemplate* wall = tables().findBuffTemplate(m_skill->buff1);
        if (!wall) return;
        // Two clocks start here: the drawn wall lasts as long as the buff, while the burning of
        // towers lasts as long as the skill's own duration.
        playFireWall(middle(), wall->getDuration(m_owner->getLevel()));
        startFireWallSkill();
    }
}

Vec2 ActionAttackYmir::middle() const {
    return m_owner->getPosition() + Vec2{0, m_owner->getHeight() / 2};
}

void ActionAttackYmir::startColumn() {
    // Overwrites a column still under way. The first spike is launched at once, and index 1 is the
    // next one.
    m_column = {.countdown = kColumnPeriod, .index = 1, .origin = middle() - Vec2{kColumnSpacing, 0}};
    createMissile(m_skill->missile_id, m_column.origin);
}

// From a middle at x 500 the first spike stands at 440, and the next four at 380, 320, 260 and
// 200, shifted by 15, -15, 15 and 0 in height. One period later the index is 5 and the state is
// cleared, which stops the countdown.
void ActionAttackYmir::updateColumn(float dt) {
    if (!isRunning(m_column.countdown)) return;
    if (!timers::countDown(m_column.countdown, dt)) return;
    const int spike = m_column.index;
    if (spike > kColumnLength) {
        m_column = {};
        return;
    }
    // Whichever side he is on, the column marches to the left.
    m_column.origin.x -= kColumnSpacing;
    const float wave = spike == kColumnLength ? 0 : spike % 2 == 1 ? kColumnWave : -kColumnWave;
    // The wave is added only to the launch point, so the origin keeps its height and the shifts do
    // not add up.
    createMissile(m_skill->missile_id, m_column.origin + Vec2{0, wave});
    m_column.countdown = kColumnPeriod;
    ++m_column.index;
}

void ActionAttackYmir::playFireWall(Vec2 point, float duration) {
    if (!isBattleScene()) return;
    if (auto* effects = BattleEffects::current()) {
        effects->playRigEffect({.skeleton = "rig/ymir_firewall_001_01.skel",
                                .sheet = "effect/ymir_firewall_001_01.plist",
                                .animation = "attack",
                                .at = point,
                                .z = kFireWallZ,
                                .additive = true,
                                .loop = true,
                                .lifetime = duration,
                                .fadeOut = true});
    }
    // The buff that burns units is added even when there are no effects to draw, but not outside
    // the battle scene.
    m_owner->addBuff(m_skill->buff1);
}

// The countdown starts at a full period, so towers are first burnt one period after the impact.
void ActionAttackYmir::startFireWallSkill() {
    m_fireWall = {
        .active = true, .timeLeft = m_skill->getDuration(m_owner->getLevel()), .countdown = m_skill->per_time};
}

void ActionAttackYmir::updateFireWallSkill(float dt) {
    if (!m_fireWall.active || !isRunning(m_fireWall.timeLeft)) return;
    m_fireWall.timeLeft -= dt;
    if (timers::countDown(m_fireWall.countdown, dt)) {
        m_fireWall.countdown = m_skill->per_time;
        damageFireWallSkill();
    }
    // Tested after the tick, so a burn that falls due in the last frame still lands.
    if (Util::isBelow(m_fireWall.timeLeft, 0.0f)) endFireWallSkill();
}

// The reach is measured to the left: from x 500 with a range of 200 it ends at 300. The hit count
// starts from zero at each tick and is not kept.
void ActionAttackYmir::damageFireWallSkill() {
    int hits = 0;
    const Vec2 position = m_owner->getPosition();
    TowerManager::sharedTowerManager()->checkDamageByCharacter(
        m_owner, m_skill, position, position.x - m_owner->getAttackRange(), m_skill->m_attackCount, false, hits);
}

Vec2 ActionAttackYmir::volleyPosition() {
    return volleyAhead();
}
