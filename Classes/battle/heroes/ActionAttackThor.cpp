/*
 * Plays Thor's three skills frame by frame, told apart by the class of the current skill. After
 * the guard, the storm strikes on a countdown between two impact times, while the other skills act
 * at moments set around each impact time. Damage goes through the base class, and effects go
 * through small helpers that do nothing outside the battle scene. After a strike isCurrent() is
 * asked again before the action goes on.
 */
#include "battle/heroes/ActionAttackThor.h"

#include "battle/actions/ActionRules.h"
#include "foundation/Timers.h"

using namespace actions;
using namespace engine;

namespace {

enum class ThorSkill { Thunder = 1, Storm = 2, Lightning = 3 };

constexpr float kStormPeriod = 0.1f;
constexpr float kStormAirReach = 100;
constexpr float kLightningAirReach = 50;

/// The three flashes of a storm, each at a moment after its first impact.
struct StormFlash {
    float after;
    float ahead;
    float up;
    float scale;
};
constexpr std::array kStormFlashes{
    StormFlash{0.1f, 185, 20, 1},
    StormFlash{0.3f, 200, 75, 1.8f},
    StormFlash{0.5f, 190, 130, 1.2f},
};

bool isSkill(const SkillTemplate& skill, ThorSkill kind) {
    return skill.class_ == static_cast<int>(kind);
}

}  // namespace

// The base runs first and the skill is read only after it. The countdown is refilled here so that
// a storm cut short earlier does not pass a shortened first period on to the next one.
void ActionAttackThor::startSkill() {
    ActionAttackHero::startSkill();
    if (isSkill(*m_skill, ThorSkill::Storm)) m_stormCountdown = kStormPeriod;
}

void ActionAttackThor::update(float dt) {
    if (!guard(dt)) return;
    if (isSkill(*m_skill, ThorSkill::Storm)) {
        updateStorm(dt);
    } else {
        updateBlows();
    }
    if (isCurrent()) checkEndAni();
}

void ActionAttackThor::updateStorm(float dt) {
    const AniTemplate* animation = m_owner->getAniTemplate();
    // The storm needs exactly two impact times, its beginning and its end; with any other number
    // it neither flashes nor strikes.
    if (!animation || animation->m_impactTimes.size() != 2) return;
    const float first = animation->m_impactTimes[0];
    const float last = animation->m_impactTimes[1];
    // Flashes are tested before the window below, so one that falls after the last impact is still
    // drawn. With a first impact at 0.4 they come at 0.5, 0.7 and 0.9, one at most in a frame.
    for (const StormFlash& flash : kStormFlashes) {
        if (!crossed(first + flash.after)) continue;
        playAttackEffect(pointAt(flash.ahead, flash.up), HitKind::Critical, flash.scale);
        startSparkle();
        break;
    }
    if (!Util::isInMinMax(m_owner->getAniTime(), first, last)) return;
    if (!timers::countDown(m_stormCountdown, dt)) return;
    // A full period is set again and any overshoot is dropped, so strikes fall a little further
    // apart than 0.1 when frames do not divide it evenly.
    m_stormCountdown = kStormPeriod;
    checkDamage(0);
    if (isCurrent()) strikeFlyers(kStormAirReach);
}

// With an impact at 1.0, thunder drops a bolt at 0.9, deals its damage at 1.0 and drops pairs at
// 1.2 and 1.5. Lightning drops its bolt at 0.95, then flashes and strikes at 1.0.
void ActionAttackThor::updateBlows() {
    const AniTemplate* animation = m_owner->getAniTemplate();
    if (!animation) return;
    const bool lightning = isSkill(*m_skill, ThorSkill::Lightning);
    const bool thunder = isSkill(*m_skill, ThorSkill::Thunder);
    for (int impact = 0; impact < std::ssize(animation->m_impactTimes); ++impact) {
        const float time = animation->m_impactTimes[impact];
        if (lightning) {
            if (crossed(time - 0.05f)) {
                playThunderEffect(pointAt(102));
            } else if (crossed(time)) {
                playAttackEffect(pointAt(102), HitKind::Thunder, 1.5f);
            }
        } else if (thunder) {
            // One bolt before the blow, and two pairs after it.
            if (crossed(time - 0.1f)) {
                playThunderEffect(pointAt(82));
            } else if (crossed(time + 0.2f)) {
                playThunderEffect(pointAt(25));
                playThunderEffect(pointAt(120));
            } else if (crossed(time + 0.5f)) {
                playThunderEffect(pointAt(-35));
                playThunderEffect(pointAt(140));
            }
        }
        if (!Util::isOver(time, 0.0f) || !crossed(time)) continue;
        checkDamage(impact);
        // Leaves before the animation or the next impact is touched, as the strike may have ended
        // this action.
        if (!isCurrent()) return;
        if (lightning) strikeFlyers(kLightningAirReach);
        if (thunder) playShake();
    }
}

Vec2 ActionAttackThor::pointAt(float ahead, float up) const {
    return inFrontOf(*m_owner, {ahead, up});
}

void ActionAttackThor::strikeFlyers(float reach) {
    if (m_owner->isHumanTeam()) {
        checkDamageByUndeadFlyCharacters(m_owner->getPosition(), reach);
    } else {
        checkDamageByHumanFlyCharacters(m_owner->getPosition(), reach);
    }
}

void ActionAttackThor::playShake() {
    if (!isBattleScene()) return;
    if (auto* effects = BattleEffects::current()) effects->startShake(ShakeKind::SceneJitter, 5, 0.2f);
}

void ActionAttackThor::playThunderEffect(Vec2 point) {
    if (!isBattleScene()) return;
    if (auto* effects = BattleEffects::current()) effects->playThunderEffect(point);
}

void ActionAttackThor::playAttackEffect(Vec2 point, HitKind kind, float scale) {
    if (!isBattleScene()) return;
    // Drawn before the effects are asked for, so the battle scene uses up one random number even
    // when there are none to play.
    const int rotation = Util::getRandom(360);
    if (auto* effects = BattleEffects::current()) {
        effects->playAttackEffect(point, true, kind, scale, static_cast<float>(rotation));
    }
}

void ActionAttackThor::startSparkle() {
    if (!isBattleScene()) return;
    if (auto* effects = BattleEffects::current()) effects->startSparkle(FlashKind::Short);
}
