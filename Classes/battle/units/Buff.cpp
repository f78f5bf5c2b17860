/*
 * Runs one effect on a unit, with a template row deciding both its numbers and its behaviour.
 * init() stores manager, owner and caster, loads the clocks and applies the one-time changes in
 * start(). After that update() counts down separate clocks for ticks, visuals and lifetime: ticks
 * heal, damage or drain, and the end of the lifetime leads through endBuff() to finish(), which
 * puts back much of what start() changed. The kind is asked of the row in each of these places, so
 * a new kind may need a branch in several of them. Ending only raises a flag that stops later
 * updates.
 */
#include "battle/units/Buff.h"

#include <array>

#include "battle/effects/BattleEffects.h"
#include "battle/machine/HumanTank.h"
#include "battle/towers/TowerManager.h"
#include "battle/units/BuffManager.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "battle/units/UnitEffects.h"
#include "battle/units/UnitGauge.h"
#include "battle/units/UnitRules.h"
#include "battle/units/UnitTexts.h"
#include "engine/scene/Sprite.h"
#include "foundation/Timers.h"
#include "foundation/Util.h"
#include "foundation/UtilGame.h"

using namespace engine;

namespace {

constexpr int kHiddenOpacity = 70;
constexpr float kHeldPoseTime = 0.016f;
constexpr int kHealsShareOfMax = 1;  // A heal's "kind".
constexpr double kHealShare = 0.05;
constexpr float kDefenderShieldWidth = 93;
constexpr float kSparkleDrop = 15;

/// The buff that shortens a debuff of this kind, if any.
BuffManager::Kind remedyFor(const BuffTemplate& row) {
    // The first match wins, so a row with several of these flags is shortened by one remedy at
    // most. The result is a pointer to a member of the row, which the manager uses to search for a
    // buff with that flag.
    if (row.isFire()) return &BuffTemplate::isBuffMinusFireDotDuration;
    if (row.isPoison() || row.isPoisonStack()) return &BuffTemplate::isBuffMinusPoisonDotDuration;
    if (row.isFreeze()) return &BuffTemplate::isBuffMinusIceDuration;
    if (row.isStun()) return &BuffTemplate::isBuffMinusStunDuration;
    return nullptr;
}

bool announcesItself(const BuffTemplate& row) {
    // A range test on the enum, so the order of the BuffType values matters: one inserted between
    // these two bounds starts announcing itself too.
    return row.buffType() >= buffs::kDebuffWardType && row.buffType() <= BuffType::EnterBenefitChance &&
           row.text1_id > TextId{};
}

bool isDamageOverTime(const BuffTemplate& row) {
    return row.isPoison() || row.isPoisonStack() || row.isDebuffDot() || row.isDebuffDotThunder() || row.isFire();
}

// The bonus grows with the number of sisters and the sum is capped by the third condition value.
// With value 20, 3 sisters and conditions 2, 50 and 30, the bonus is 20 * 3 * 50 * 0.01 / 2 = 15,
// and 35 is cut to 30. A first condition of 0 is raised to 1 to avoid dividing by zero.
float getRusalkaSpeedUp(const BuffTemplate& row, bool humanTeam) {
    const auto value = static_cast<float>(row.getValue(1, 0));
    const auto sisters = static_cast<float>(CharacterManager::sharedCharacterManager()->getRusalkaCount(humanTeam));
    const float bonus = value * sisters * static_cast<float>(row.condition_value2) * 0.01f /
                        static_cast<float>(std::max(row.condition_value1, 1));
    return std::min(value + bonus, static_cast<float>(row.condition_value3));
}

/// Plays an effect near a point of the unit. The draws are taken whether or not it can be shown.
void scatter(void (BattleEffects::*play)(Vec2), const CharacterBase& unit, float height) {
    const Vec2 at = unit.getPosition() + Vec2{0, height} + UnitEffects::drawScatter();
    if (auto* effects = BattleEffects::current()) (effects->*play)(at);
}

}  // namespace

void Buff::init(BuffManager* manager, CharacterBase* owner, const BuffTemplate* row, BuffCasterData caster) {
    m_manager = manager;
    m_owner = owner;
    m_caster = caster;
    // Needs the three fields above: the duration asks the manager and the owner for reductions,
    // and the tick value depends on the caster's levels.
    renew(row);
    m_effectTime = row->per_effect_time;

    if (row->icon_visible && row->icon_name != "empty") {
        m_icon = owner->effects().addSprite(row->icon_name);
        // Counted only when a sprite was really made, so that releaseSpriteState(), which tests
        // the same pointer, takes off exactly what was added here.
        if (m_icon) manager->addStateCount();
    }
    if (row->color_enable) owner->setColor(row->color, row->color_forced);
    if (announcesItself(*row)) owner->texts().playActiveBuffName(getTextID(0));
    start();
}

// The row goes in first because the three refreshes read it. The stack count, the grown final
// value and the visual clock carry over, and start() is not run again.
void Buff::renew(const BuffTemplate* row) {
    setBuffTemplate(row);
    refreshDuration();
    refreshPerTime();
    refreshPerValue();
}

void Buff::refreshDuration() {
    m_duration = calculateDuration();
}

void Buff::refreshPerTime() {
    // A period of 0 means no ticks at all, since update() asks for a positive one.
    m_tickTime = static_cast<float>(row().m_perTime);
}

void Buff::refreshPerValue() {
    // A snapshot: ticks use this number until the next refresh or a call to setPerValue().
    m_perValue = calculateValue();
}

void Buff::addStack() {
    // The count begins at 1, so the second dose makes it 2 and the third 3. Later doses still
    // raise the count but change nothing else.
    if (++m_count > kFullStack) return;
    // Each row names the next stronger one, so the third dose looks up from the row that the
    // second put in. If none is found the present row stays.
    if (const BuffTemplate* stronger = unitRules::findBuff(row().condition_value1)) m_template = stronger;
    // update() counts down only a positive duration, so 0 switches the expiry off. The second dose
    // leaves the remaining time as it was.
    if (m_count == kFullStack) m_duration = 0;
    refreshPerTime();
    refreshPerValue();
}

bool Buff::isFullStack() const {
    return row().isPoisonStack() && m_count >= kFullStack;
}

// Buffs, and debuffs with no time limit, keep the row's duration. For the rest both reductions
// multiply: 10 seconds with a remedy of 0.3 and an item option of 0.2 give 10 * 0.7 * 0.8 = 5.6.
// They are read only at this moment, so a remedy gained later does not shorten a running debuff
// until refreshDuration() is called.
float Buff::calculateDuration() const {
    const float full = row().getDuration(1);
    if (!isDebuff() || full <= 0) return full;
    float duration = full;
    if (const auto kind = remedyFor(row())) {
        if (const Buff* remedy = m_manager->find(kind)) duration *= 1 - remedy->getValue();
    }
    duration *= 1 - m_owner->getItemOptionValue(ItemOptionType::DebuffTimeReduction, ItemOptionValueType::Rate);
    // A debuff cut to nothing must end at once, and 0 would mean never.
    return std::max(duration, battlefield::kStep);
}

int Buff::getConditionValue(int index) const {
    const std::array values{row().condition_value1, row().condition_value2, row().condition_value3};
    // The signed size lets a negative index be compared properly; anything out of range gives 0.
    return index >= 0 && index < std::ssize(values) ? values[index] : 0;
}

TextId Buff::getTextID(int index) const {
    const std::array texts{row().text1_id, row().text2_id, row().text3_id, row().text4_id};
    return index >= 0 && index < std::ssize(texts) ? texts[index] : TextId{};
}

float Buff::getValue() const {
    return static_cast<float>(row().getValue(m_caster.level, m_caster.strengthenLevel));
}

void Buff::addFinalValue() {
    // Here the row's period column serves as the step of growth. With a step of 5 and an end value
    // of 12 the total goes 5, 10, 12 and stays there.
    m_finalValue += static_cast<float>(row().m_perTime);
    const auto limit = static_cast<float>(getValueEnd());
    if (Util::isAbove(m_finalValue, limit)) m_finalValue = limit;
}

// One chain, so only the first matching kind acts, and the order of the branches decides for a row
// with several flags. finish() has a chain of its own and must be kept in line with this one.
void Buff::start() {
    const BuffTemplate& kind = row();
    UnitEffects& effects = m_owner->effects();
    if (kind.isBuffHeal()) {
        m_owner->gauge().createHealHPEffect();
    } else if (kind.isBuffSuper()) {
        effects.createBuffSuperEffect();
    } else if (kind.isBuffDelAllDebuff()) {
        m_owner->delAllDebuff();
    } else if (kind.isBuffAttackAniSpeedUp()) {
        refreshAttackSpeed();
    } else if (kind.isBuffRusalkAttackAniSpeedUp()) {
        // Set before the refresh, so that it is in place when the speed is worked out. The sisters
        // are counted once, here; later arrivals or losses do not change a running buff.
        m_finalValue = getRusalkaSpeedUp(kind, m_owner->isHumanTeam());
        refreshAttackSpeed();
    } else if (kind.isBuffAddMoveSpeedRate()) {
        refreshMoveSpeed();
    } else if (kind.isBuffScaleUp()) {
        m_owner->setScale(static_cast<float>(kind.getValue(1, 0)));
    } else if (kind.isBuffChangeState()) {
        m_owner->changeCharacterAni(1);
    } else if (kind.isFreeze()) {
        effects.createBuffIceEffect();
    } else if (kind.isSlow() || kind.isAttackSlow()) {
        // Both kinds show the row's second text, but only a movement slow touches the walking
        // animation.
        if (kind.isSlow()) refreshMoveSpeed();
        m_owner->texts().playBuffText(getTextID(1));
    } else if (kind.isFetter()) {
        effects.createBuffSpiderWebEffect(kind.kind);
        holdOwner();
        // The web itself only holds the pose; a companion buff named by the row is added with the
        // same caster.
        m_manager->addBuff(kind.condition_value1, m_caster);
    } else if (kind.isDebuffDotThunder()) {
        m_owner->createBuffDotThunderEffect();
    } else if (kind.isFire()) {
        m_owner->createBuffDotFireEffect();
        // Bosses burn too but are spared the companion buff.
        if (!m_owner->row().isBossType()) m_manager->addBuff(kind.condition_value1, m_caster);
    } else if (kind.isWaterBall()) {
        effects.createWaterBallEffect();
        holdOwner();
    } else if (kind.isPassiveHide()) {
        m_owner->setOpacity(kHiddenOpacity);
    } else if (kind.isPassiveFrantic()) {
        m_owner->setAniSpeed(1);  // A frantic unit takes any speed for its own.
    } else if (kind.isPassiveBeastDefender()) {
        // This width is read on each step by spreadDefenderAura(), for both the shield's scale and
        // the aura.
        m_finalValue = static_cast<float>(kind.getValue(1, 0));
        m_owner->createBuffBeastDefenderEffect();
    } else if (kind.IsAttackBarrierChanceItemBuff()) {
        raiseBarrier();
    } else if (kind.IsAttackBenefitChanceItemBuff() || kind.IsEnterBenefitChanceItemBuff()) {
        m_manager->addBuff(kind.condition_value1, m_caster);
        m_manager->addBuff(kind.condition_value2, m_caster);
    }
}

void Buff::update(float dt) {
    if (m_delete) return;
    const auto period = static_cast<float>(row().m_perTime);
    if (Util::isOver(period, 0.0f) && timers::countDown(m_tickTime, dt)) {
        // Reloads the whole period, so a step longer than the period still gives one tick and the
        // excess is not carried over.
        m_tickTime = period;
        tick();
    }
    if (Util::isOver(row().per_effect_time, 0.0f) && timers::countDown(m_effectTime, dt)) {
        m_effectTime = row().per_effect_time;
        playTickEffect();
    }
    // Comes after the tick, so a tick falling due in the last step still lands.
    if (Util::isOver(m_duration, 0.0f) && timers::countDown(m_duration, dt)) {
        endBuff(false);
        // Dealt only when the time runs out here. A freeze or poison removed through endBuff()
        // from elsewhere does not deal its end value.
        if (getValueEnd() > 0 && (row().isFreeze() || row().isPoison())) {
            m_owner->damageByBuff(static_cast<float>(getValueEnd()), this);
        }
    }
    if (row().isPassiveBeastDefender()) spreadDefenderAura();
}

void Buff::tick() {
    if (row().isBuffHeal()) {
        // Such a heal is 5% of full health rounded down: 1250 gives 62, and anything below 20
        // gives 0. Other heals use the stored tick value.
        m_owner->addHP(row().kind == kHealsShareOfMax ? std::floor(m_owner->getHPMax() * kHealShare) : m_perValue);
    } else if (isDamageOverTime(row())) {
        m_owner->damageByBuff(m_perValue, this);
    } else if (row().isBuffFireWall()) {
        doFireWallDamage();
    } else if (row().isPassiveBeastWarlord()) {
        doBeastWarlord();
    } else if (row().isPassiveEinherjarWarlord()) {
        doEinherjarWarlord();
    }
}

void Buff::playTickEffect() {
    // Visuals run on their own clock, so they need not coincide with the ticks that heal or hurt.
    if (row().isBuffHeal()) playHealEffect();
    if (row().isPoison()) playPoisonEffect();
    if (row().isSlow()) playSlowEffect();
    if (row().isBuffAttackDelayDown()) playAttackDelayDownEffect();
}

void Buff::playHealEffect() {
    scatter(&BattleEffects::playHealEffect, *m_owner, m_owner->getHeight() - kSparkleDrop);
}

void Buff::playPoisonEffect() {
    scatter(&BattleEffects::playPoisonEffect, *m_owner, m_owner->getHeight() - kSparkleDrop);
}

void Buff::playSlowEffect() {
    scatter(&BattleEffects::playSlowEffect, *m_owner, 0);
}

void Buff::playAttackDelayDownEffect() {
    m_owner->effects().playAttackSpeedUpEffect();
}

void Buff::endBuff(bool force) {
    if (m_delete) return;
    // Raised before finish() runs, so if undoing the effect leads back here for the same buff, the
    // second call returns at once. An unforced end leaves a full poison stack unflagged.
    m_delete = force || !isFullStack();
    releaseSpriteState();
    if (row().color_enable) m_owner->setColorOrigin(true);
    finish();
}

void Buff::releaseSpriteState() {
    if (!m_icon) return;
    // Clearing the pointer along with the sprite makes a second call harmless to the manager's
    // count.
    removeAndClear(m_icon);
    m_manager->subStateCount();
}

void Buff::finish() {
    const BuffTemplate& kind = row();
    UnitEffects& effects = m_owner->effects();
    // Read before the chain, which may itself kill the owner. It holds back break and release
    // effects on a dead unit, while scale and opacity are put back either way.
    const bool alive = !m_owner->isDie();
    if (kind.isBuffHeal()) {
        m_owner->gauge().releaseHealHPEffect();
    } else if (kind.isBuffSuper()) {
        effects.releaseBuffSuperEffect();
    } else if (kind.isBuffAttackDelayDown()) {
        effects.releaseAttackSpeedUpEffect();
    } else if (kind.isBuffAttackAniSpeedUp() || kind.isBuffRusalkAttackAniSpeedUp()) {
        refreshAttackSpeed();
    } else if (kind.isBuffAddMoveSpeedRate() || kind.isSlow()) {
        refreshMoveSpeed();
    } else if (kind.isBuffScaleUp()) {
        m_owner->setScale(1);
    } else if (kind.isFreeze() && alive) {
        effects.playBuffIceBreakEffect();
    } else if (kind.isDebuffDeath()) {
        // The death happens at the end of the buff, whether its time ran out or it was forced.
        m_owner->die(false);
    } else if (kind.isFetter() && alive) {
        effects.playBuffSpiderWebBreakEffect(kind.kind);
    } else if (kind.isDebuffDotThunder() && alive) {
        effects.release(UnitEffect::Thunder);
    } else if (kind.isFire() && alive) {
        effects.release(UnitEffect::Fire);
    } else if (kind.isWaterBall() && alive) {
        effects.playEndAniWaterBallEffect();
    } else if (kind.isPassiveHide()) {
        m_owner->setOpacity(kOpaque);
    } else if (kind.isCharmed()) {
        // The choice is the side opposite to the one the owner is on now; only the request to
        // change lists is set here.
        m_owner->setChangeListType(m_owner->isHumanTeam() ? ChangeListType::JoinUndead : ChangeListType::JoinHumans);
    } else if (kind.isPassiveFrantic()) {
        m_owner->setAniSpeed(1);
    } else if (kind.isPassiveHideDelete()) {
        m_owner->delBuff(buffs::kHide);
    } else if (kind.isPassiveBeastDefender() && alive) {
        effects.release(UnitEffect::DefenderShield);
    }
}

void Buff::holdOwner() {
    // A dying unit must keep its death animation, and guarding units and totems are not forced
    // into the standing pose.
    if (m_owner->getNowActionType() == ActionType::Die || unitRules::isGuardingOrTotem(*m_owner, false)) return;
    m_owner->playAction(ActionType::Stand, 0, true);
    m_owner->updateAni(kHeldPoseTime);
}

void Buff::refreshAttackSpeed() {
    // Outside an attack the playing animation keeps its speed, because the attack rate would not
    // suit it.
    if (m_owner->isAttackAction()) m_owner->setAniSpeed(m_owner->calculateAttackAniSpeed());
}

void Buff::refreshMoveSpeed() {
    if (m_owner->getNowActionType() == ActionType::Move) m_owner->setAniSpeed(m_owner->calculateAniSpeed());
}

void Buff::raiseBarrier() {
    // Uses the owner's level and strengthen level, not the caster's, and puts the tower at the
    // owner's front in the draw order of its line.
    TowerManager::sharedTowerManager()->createTower({.templateId = row().condition_value1,
                                                     .humanTeam = m_owner->isHumanTeam(),
                                                     .level = m_owner->getLevel(),
                                                     .strengthenLevel = m_owner->getStrengthenLevel(),
                                                     .position = {m_owner->getFrontX(), m_owner->getPositionY()}},
                                                    UtilGame::getDrawOrderUnit(m_owner->getLineIndex()));
}

void Buff::doFireWallDamage() {
    const auto* units = CharacterManager::sharedCharacterManager();
    const auto reach = static_cast<float>(row().condition_value1);
    // Both edges lose their fraction: at 100.7 with a reach of 50, the zone is 50 to 150. The
    // condition value is the reach to each side, unlike in drain().
    const float from = std::trunc(m_owner->getPositionX() - reach);
    const float to = std::trunc(m_owner->getPositionX() + reach);

    // The loop walks a list built for it, so that units leaving the manager's list as damage lands
    // do not disturb the iteration. The targets are human units whatever the owner's side.
    for (CharacterBase* unit : CharacterList(units->getHumanCharacters())) {
        if (!unit->canAttackable() || !Util::isInMinMax(unit->getPositionX(), from, to)) continue;
        unit->damageByCharacter({.attackPower = m_perValue}, m_owner, 0, HitKind::Normal, false);
    }
    HumanTank* tank = units->getHumanTank();
    // The tank is tested by its front edge, not its position, and the hit is placed there at half
    // its height.
    if (tank && Util::isInMinMax(tank->getFrontX(), from, to)) {
        tank->doDamage(m_perValue, HitKind::Normal, {tank->getFrontX(), tank->getPositionY() + tank->getHeight() / 2});
    }
}

void Buff::doBeastWarlord() {
    drain(m_owner->isHumanTeam());
}

void Buff::doEinherjarWarlord() {
    drain(!m_owner->isHumanTeam());
}

void Buff::drain(bool humanTeam) {
    const float x = m_owner->getPositionX();
    // The condition value is the full width of the zone, so 300 around a unit at 500 covers 350 to
    // 650.
    const float reach = static_cast<float>(row().condition_value1) * 0.5f;
    // Taken afresh from the owner's levels; the stored tick value and the caster's levels play no
    // part.
    const auto amount = static_cast<float>(row().getValue(m_owner->getLevel(), m_owner->getStrengthenLevel()));

    bool drained = false;
    for (CharacterBase* unit : CharacterList(CharacterManager::sharedCharacterManager()->getCharacters(humanTeam))) {
        // Skipping the owner matters when its own side is drained, or it would hurt itself.
        if (unit == m_owner || !unit->canAttackable()) continue;
        if (!Util::isInMinMax(unit->getPositionX(), x - reach, x + reach)) continue;
        unit->damageByBuff(amount, this);
        // The owner gains the nominal amount for each unit hit, even if the damage done differs:
        // three units at 20 ask for 60 health.
        m_owner->addHP(amount);
        drained = true;
    }
    if (drained) playHealEffect();
}

void Buff::spreadDefenderAura() {
    // Runs on each update, not on the tick clock. The shield is stretched to match the aura: a
    // final value of 186 gives a scale of 186 / 93 = 2.
    m_owner->setScaleAtBuffBeastDefenderEffect(m_finalValue / kDefenderShieldWidth);
    auto* units = CharacterManager::sharedCharacterManager();
    if (m_owner->isHumanTeam()) {
        units->addAuraBuffHumanCharacters(m_owner, row().condition_value1, 0, m_finalValue);
    } else {
        units->addAuraBuffUndeadCharacters(m_owner, row().condition_value1, 0, m_finalValue);
    }
}
