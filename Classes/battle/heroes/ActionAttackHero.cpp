/*
 * Runs a hero's attack as a fixed sequence: `enter` picks a skill, draws the critical hit once and
 * starts the animation, and `update` then fires the impacts that the animation passes and returns
 * the hero to Stand. `m_skill` and `m_critical` carry the choice from the first half to the
 * second, so strikes and missiles read them rather than draw again. Hooks between the steps let a
 * hero change one of them without repeating the rest. A volley keeps its own timing and missile
 * id, and moves on only while `updateVolley` is called.
 */
#include "battle/heroes/ActionAttackHero.h"

#include "battle/actions/ActionRules.h"
#include "battle/session/GameEventManager.h"
#include "battle/towers/TowerManager.h"
#include "engine/core/Log.h"
#include "foundation/Timers.h"

using namespace actions;
using namespace engine;

namespace {

/// Between the hero's front and the first shot of a volley that marches away.
constexpr float kVolleyGap = 30;

}  // namespace

// The order matters: the critical rate is read from the skill, so an empty skill has to leave for
// Stand first, and the animation starts last, when both hooks have set their state.
void ActionAttackHero::enter(int argument) {
    if (!m_owner || (m_rules.needsTemplate && !m_owner->getCharacterTemplate())) return;
    m_appearance = argument == ActionArgument::kAppearance;
    // Outside play such a hero neither draws nor acts; it must not stay in an attack that never ends.
    if (m_rules.playOnly && !game().isPlaying()) {
        stand();
        return;
    }

    chooseSkill(argument);
    if (!m_skill) {
        stand();
        return;
    }
    setUpBeforeCritical();
    rollCritical();
    setUpAfterCritical();
    startSkill();
}

void ActionAttackHero::chooseSkill(int argument) {
    using namespace ActionArgument;
    // Cleared first, so that an argument naming no skill leaves it empty instead of keeping the
    // last attack's.
    m_skill = nullptr;
    if (argument == kAppearance) {
        if (appearanceSetsSuper()) m_owner->setSuper(true);
        useSkill(m_owner->getSkillAppearanceID());
    } else if (argument >= kFirstSkill && argument < kFirstSkill + kSkillSlotCount) {
        useSkill(m_owner->getSkillID(argument - kFirstSkill));
    } else if (argument <= 0) {
        drawSkill();
    } else if (!m_rules.quietUnknownArgument) {
        reportMissingSkill();
    }
}

void ActionAttackHero::drawSkill() {
    const int slot = walkSlots(Util::getRandom(100));
    if (slot >= 0) {
        useSkill(m_owner->getSkillID(slot));
    } else if (!m_rules.quietEmptyDraw) {
        reportMissingSkill();
    }
}

// Adds up the weights until the sum reaches the draw. With weights 30, 50 and 20 a draw of 45
// meets the sums 30 and 80 and takes slot 1; a draw of 20 takes slot 0 walked forwards, but slot 2
// walked backwards. The answer is -1 when all the weights together stay below the draw.
int ActionAttackHero::walkSlots(int draw) const {
    const int count = countedSlots();
    const bool backwards = m_rules.drawOrder == DrawOrder::LastToFirst;
    int sum = 0;
    for (int step = 0; step < count; ++step) {
        const int slot = backwards ? count - 1 - step : step;
        sum += slotWeight(slot);
        // A refused slot has already added its weight, so its share falls to the next slot that
        // may be drawn.
        if (sum >= draw && canDrawSlot(slot)) return slot;
    }
    return -1;
}

int ActionAttackHero::countedSlots() const {
    return m_owner->row().m_skillCount;
}

int ActionAttackHero::slotWeight(int slot) const {
    return m_owner->row().skills[slot].rate;
}

void ActionAttackHero::useSkill(int skillId, bool report) {
    m_skill = tables().findSkillTemplate(skillId);
    if (!m_skill && report) reportMissingSkill();
}

void ActionAttackHero::reportMissingSkill() const {
    check(false, kMissingSkill);
}

void ActionAttackHero::rollCritical() {
    const int draw = Util::getRandom(100);
    // The rate loses its fraction: 12.9 counts as 12, and a draw of 12 is no critical hit.
    m_critical = draw < static_cast<int>(m_skill->getCriticalRate(m_owner->getLevel()));
}

void ActionAttackHero::startSkill() {
    m_owner->playAni(AniType::Skill, m_skill->ani_id, true, false);
}

void ActionAttackHero::stand() {
    m_owner->playAction(ActionType::Stand);
}

bool ActionAttackHero::appearanceSetsSuper() const {
    return m_rules.appearanceSetsSuper == SuperRule::Always ||
           (m_rules.appearanceSetsSuper == SuperRule::OutsideTutorial && !isTutorial());
}

bool ActionAttackHero::endClearsSuper() const {
    return m_rules.endClearsSuper == SuperRule::Always ||
           (m_rules.endClearsSuper == SuperRule::OutsideTutorial && !isTutorial());
}

bool ActionAttackHero::isCurrent() const {
    return m_owner->getNowAction() == this;
}

bool ActionAttackHero::crossed(float seconds) const {
    return timers::passed(seconds, m_owner->getPreAniTime(), m_owner->getAniTime());
}

MissileOwnerData ActionAttackHero::skillMissileOwner(int volleyIndex) const {
    return {.ownerType = MissileOwnerType::Character,
            .level = m_owner->getLevel(),
            .strengthenLevel = 0,
            .grade = 1,
            .humanTeam = m_owner->isHumanTeam(),
            .critical = m_critical,
            .volleyIndex = volleyIndex};
}

void ActionAttackHero::update(float dt) {
    updateAttack(dt);
}

bool ActionAttackHero::updateAttack(float dt) {
    if (!guard(dt)) return false;
    checkImpactTime();
    // An impact may have ended the attack; standing up then would cut off the action that replaced
    // it.
    if (isCurrent()) checkEndAni();
    return true;
}

bool ActionAttackHero::guard(float dt) {
    if (!m_owner) return false;
    // The base step runs even without a skill; only the attack's own steps are held back.
    ActionBase::update(dt);
    return m_skill != nullptr;
}

void ActionAttackHero::checkImpactTime() {
    if (!m_skill || !m_owner->getAniTemplate()) return;
    if (m_rules.silentWithoutImpacts && typeOf(*m_skill) == SkillType::WithoutImpact) return;
    for (const int impact : passedImpacts(*m_owner)) {
        // Asked before each impact, as a long step can pass several and the first may end the
        // attack.
        if (!isCurrent() || !m_skill) return;
        fireImpact(impact);
    }
}

void ActionAttackHero::fireImpact(int impact) {
    if (typeOf(*m_skill) == SkillType::Missile) {
        createMissile(m_skill->missile_id, m_owner->getPosition());
    } else {
        checkDamage(impact);
    }
}

void ActionAttackHero::checkEndAni() {
    if (!m_owner->isEndAni()) return;
    if (endClearsSuper()) m_owner->setSuper(false);
    stand();
}

bool ActionAttackHero::callWaveBeside() {
    if (m_skill->summon_wave_id < 1) return false;
    GameEventManager::getInstance()->addWave({.waveId = m_skill->summon_wave_id,
                                              .placement = WavePlacement::Beside,
                                              .humanTeam = m_owner->isHumanTeam(),
                                              .position = m_owner->getPosition(),
                                              .range = static_cast<int>(m_owner->getWidthHalfBack())});
    return true;
}

void ActionAttackHero::checkDamageSkill(int impact) {
    strikeAllKinds(impact, m_owner->calculateAttackRange() + m_skill->add_att_range);
}

void ActionAttackHero::strikeAllKinds(int impact, float range) {
    m_hitCount = 0;
    const Vec2 position = m_owner->getPosition();
    const bool human = m_owner->isHumanTeam();
    // A place on the field, not a distance: `ahead` gives the side, the range and the slack give
    // how far.
    const float reach = position.x + ahead(*m_owner) * (range + kStrikeSlack);
    if (human) {
        checkDamageByUndeadCharacter(position, reach, impact);
    } else {
        checkDamageByHumanCharacter(position, reach, impact);
    }
    TowerManager::sharedTowerManager()->checkDamageByCharacter(m_owner, m_skill, position, reach, impact, m_critical,
                                                               m_hitCount);
    if (human) {
        checkDamageByUndeadPortal(position, reach, impact);
    } else {
        checkDamageByHumanTank(position, reach, impact);
    }
}

void ActionAttackHero::armVolley() {
    // Five missiles 0.2 seconds apart give 1 second in all, with the first shot after 0.2, not at
    // once.
    m_volley = {.timeLeft = static_cast<float>(m_skill->missile_count) * m_skill->missile_per_time,
                .interval = m_skill->missile_per_time,
                .period = m_skill->missile_per_time,
                .shots = 0,
                .shootType = m_skill->missile_shoot_type,
                .missileId = m_skill->missile_id};
}

bool ActionAttackHero::isVolleyRunning() const {
    return isRunning(m_volley.timeLeft);
}

void ActionAttackHero::updateVolley(float dt) {
    if (!isVolleyRunning()) return;
    // The shot comes before the total: the last one falls due together with the end of the volley,
    // and clearing the volley first would lose it. One call fires one shot at most, however long
    // the step.
    if (timers::countDown(m_volley.interval, dt)) {
        m_volley.interval = m_volley.period;
        fireVolleyShot();
    }
    if (timers::countDown(m_volley.timeLeft, dt)) m_volley = {};
}

Vec2 ActionAttackHero::volleyPosition() {
    return m_owner->getPosition();
}

Vec2 ActionAttackHero::volleyAhead() const {
    const float front = static_cast<float>(m_owner->row().width_half_front) + kVolleyGap;
    // With a front of 40 and a step of 50 the shots start 70, 120 and 170 ahead, as the shot
    // number is still 0 for the first.
    const float further = static_cast<float>(m_volley.shots * (m_skill ? m_skill->missile_add_value : 0));
    return inFrontOf(*m_owner, {front + further, 0});
}

void ActionAttackHero::fireVolleyShot() {
    createMissile(m_volley.missileId, volleyPosition());
    ++m_volley.shots;
}
