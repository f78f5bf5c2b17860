/*
 * Carries one cast of a magic unit from the choice of a skill to the return to standing. Entering
 * picks the skill, rolls the critical and starts the cast animation; from then on each update
 * looks at which of the skill's animations is playing to know what to do. The first impact of the
 * cast animation summons, fires, heals, buffs or strikes, and its end leads into the loop
 * animation if the skill has one. The loop is a channel with its own clock, during which witches
 * let things drop, and it hands over to the back animation. Bursts of missiles run on a separate
 * timer beside all this. Damage can take the unit out of this action in the middle of an update,
 * hence the checks that it is still current.
 */
#include "battle/actions/ActionAttackMagic.h"

#include "battle/actions/ActionRules.h"
#include "battle/missiles/MissileBase.h"
#include "battle/missiles/MissileManager.h"
#include "battle/towers/TowerBase.h"
#include "data/stage/StageManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "foundation/UtilGame.h"

using namespace actions;
using namespace engine;

namespace {

constexpr int kHealCircleZ = 82;
// Width at which the heal circle is drawn at scale 1: a scope of 256 gives a scale of 2.
constexpr float kHealCircleDiameter = 128;
constexpr float kScopeEffectDiameter = 230;

// Opacity units per second. A sweep from kPulseLow to kPulseHigh covers 150 units and so takes
// 0.75 seconds.
constexpr float kPulseSpeed = 200;
constexpr float kPulseLow = 50;
constexpr float kPulseHigh = 200;

// Reach to either side of the thorn, measured along x alone.
constexpr float kThornRadius = 20;
constexpr int kThornsPerRow = 4;

// In this lesson the witch aims at the hero that the story is about.
constexpr int kTutorialAimStage = 3;
constexpr int kTutorialAimUnit = 111101112;

}  // namespace

// One draw is compared with a running sum of the rates, taken from the last slot down to slot 0.
// With rates 50, 30 and 20 in slots 0, 1 and 2, a draw of 15 takes slot 2, a draw of 35 takes slot
// 1 (sum 50) and a draw of 70 takes slot 0 (sum 100). A skill asked for by the argument skips the
// draw.
void ActionAttackMagic::chooseSkill(int argument) {
    if (chooseRequestedSkill(argument)) return;
    const auto& row = m_owner->row();
    const int draw = Util::getRandom(100);
    int sum = 0;
    for (int slot = row.m_skillCount - 1; slot >= 0; --slot) {
        // The rate is added before a spent slot is skipped, so the share of that slot passes to
        // the next lower one. With slot 1 spent at rate 30 and slot 0 at 70, a draw of 10 still
        // ends at slot 0.
        sum += row.skills[slot].rate;
        const SkillTemplate* skill = tables().findSkillTemplate(row.skills[slot].id);
        // All slots above 0 share one counter of uses, and each compares it with its own limit.
        // Slot 0 is never spent, which leaves a beast wizard something to cast.
        const bool spent = row.isBeastWizard() && slot != 0 && skill && skill->m_attackCount <= m_specialUses;
        if (spent || draw > sum) continue;

        m_skill = skill;
        if (slot != 0) ++m_specialUses;
        if (skill && classOf(*skill) == SkillClass::CloseMagic) {
            // Close magic needs the first target within half of its level 1 scope. Beyond that the
            // skill in slot 0 takes its place.
            const float distance = UtilGame::getDistanceFirstTarget(m_owner->isHumanTeam(), m_owner->getPosition());
            if (Util::isOver(distance, static_cast<float>(skill->getScope(1)) / 2)) useSkill(m_owner->getSkillID(0));
        }
        break;
    }
    check(m_skill, kMissingSkill);
}

// The skill must be chosen before anything below it, because the animation, the placing and the
// channel time are all read from it.
void ActionAttackMagic::enter(int argument) {
    if (!m_owner) return;
    endBackMove();
    m_startPos = m_owner->getPosition();
    if (isRusalkaEntrance(argument)) m_owner->createRusalkaWave();
    if (!m_owner->getCharacterTemplate()) return;
    chooseSkill(argument);
    // Without a skill the unit stands, and update does nothing while m_skill is null.
    if (!m_skill) {
        m_owner->playAction(ActionType::Stand);
        return;
    }

    rollCritical();
    check(m_skill->ani_id != 0, "aniID가 0이면 안된다.!!!");
    m_owner->playAni(AniType::Skill, m_skill->ani_id, true, isRusalkaEntrance(argument));
    rollItemBuffs(argument == ActionArgument::kAppearance);
    if (isAppearanceSkill()) {
        placeForAppearance(static_cast<float>(m_skill->autotarget_x_pos));
    } else {
        // The time is merely loaded here. It starts to run in updateSkill, once the loop animation
        // plays.
        m_channelTime = m_skill->getDuration(m_owner->getLevel());
    }
}

void ActionAttackMagic::update(float dt) {
    if (!m_owner || !m_skill) return;
    ActionBase::update(dt);
    updateBackMove(dt);
    // While a Rusalka rides in on the loop animation, the charge alone decides when that ends, so
    // impacts, channel and animation end are left out.
    if (isRusalkaAppearance() && isPlaying(m_skill->ani_loop_id)) {
        updateMoveSkill(dt);
        return;
    }
    updateSkill(dt);
    updateMissile(dt);
    checkImpactTime();
    // The calls above may have switched the unit to another action, whose animation must not be
    // judged by the rules of this one.
    if (isCurrent()) checkEndAni();
}

// Summoning and shooting are independent checks, so one skill can do both at the same impact.
void ActionAttackMagic::checkImpactTime() {
    if (!isPlaying(m_skill->ani_id) || !passedFirstImpact(*m_owner)) return;
    // Protection during an appearance ends at the impact. checkEndAni clears it again, which
    // covers an animation that ends without an impact having been seen.
    if (isAppearanceSkill()) m_owner->setSuper(false);
    if (m_skill->isSummonSkill() && m_skill->summon_wave_id > 0) summon();
    if (typeOf(*m_skill) == SkillType::Missile) shootMissile();
    // Support and strike skills take effect here for wizards alone; other units are done once they
    // have summoned or fired.
    if (!m_owner->row().isWizard()) return;

    if (typeOf(*m_skill) == SkillType::Support) {
        if (classOf(*m_skill) == SkillClass::Heal) {
            doHeal();
        } else {
            addBuff();
        }
        m_owner->playWizardBuffEffect(m_skill->class_);
    } else if (typeOf(*m_skill) == SkillType::Strike) {
        checkDamage(0);
        if (classOf(*m_skill) == SkillClass::BerserkerWizardStrike) playEinherjarBerserkerWizardEffect();
    }
}

void ActionAttackMagic::playEinherjarBerserkerWizardEffect() {
    playEffect("ein_wizard_attack_b", "attack", inFrontOf(*m_owner, {71, 18}), m_owner->getZOrder() + 1,
               m_owner->isFaceRight());
}

// Picks what follows an animation that has run out: cast to loop, back to the next action, or cast
// straight to the next skill when there is no loop. The step from loop to back is not made here
// but in updateSkill.
void ActionAttackMagic::checkEndAni() {
    if (!m_owner->isEndAni()) return;
    const auto& row = m_owner->row();
    if (isRusalkaAppearance()) {
        if (isPlaying(m_skill->ani_id)) {
            m_owner->playAni(AniType::SkillLoop, m_skill->ani_loop_id);
        } else if (isPlaying(m_skill->ani_back_id)) {
            m_owner->playAction(ActionType::Move);
        }
        // The return keeps a Rusalka out of the channel code below, which would start her loop
        // animation as a timed channel.
        return;
    }
    if (isAppearanceSkill()) m_owner->setSuper(false);

    if (isPlaying(m_skill->ani_id) && m_skill->ani_loop_id > 0) {
        startChannel();
    } else if (isPlaying(m_skill->ani_back_id)) {
        // A wizard first gets to choose its next action. If it is still in an attack action
        // afterwards, the next line makes it stand.
        if (row.isWizard()) chooseAction();
        if (m_owner->isAttackAction()) m_owner->playAction(ActionType::Stand);
    } else if (row.isEinherjarWizard() && isAppearanceSkill()) {
        // The passive skill of this wizard waits until the appearance is over.
        m_owner->startPassiveSkill();
        m_owner->playAction(ActionType::Stand);
    } else if (!playNextSkill()) {
        m_owner->playAction(ActionType::Stand);
    }
}

// Nothing happens until charge reports the end of the ride; then the landing is played out in one
// go. Damage comes last, because it can take the unit out of this action.
void ActionAttackMagic::updateMoveSkill(float dt) {
    if (!charge(dt)) return;
    endCharge();
    playRusalkaWaveBomb(true);
    if (m_owner->row().isRusalkaWizard()) startBackMove(m_skill->move_back_speed);
    checkDamage(0);
}

// The field summon_wave_id has two meanings: for a beast wizard it is the template of a single
// unit, for the others a wave.
void ActionAttackMagic::summon() {
    if (m_owner->row().isBeastWizard()) {
        summonWolf(m_skill->summon_wave_id);
        return;
    }
    playWarpEffect(m_owner->getPosition());
    summonWaveAt(*m_owner, m_skill->summon_wave_id, m_owner->getPosition());
}

void ActionAttackMagic::summonWolf(int templateId) {
    const UnitSpawn spawn{.templateId = templateId,
                          .level = m_owner->getLevel(),
                          .humanTeam = m_owner->isHumanTeam(),
                          .alternativeSkin = m_owner->isUndeadians()};
    // The height comes from the line and not from the owner, so the wolf starts on its line even
    // if the owner's y differs.
    const Vec2 position{m_owner->getPositionX(), CharacterManager::getLineHeight(m_owner->getLineIndex())};
    CharacterBase* wolf = spawnBeside(*m_owner, spawn, position);
    if (!wolf) return;
    // The spawn data carries only level, side and skin; strengthening and items have to be handed
    // on separately.
    wolf->setStrengthenLevel(m_owner->getStrengthenLevel());
    wolf->setItemDataUnit(m_owner->getItemDataUnit());
    wolf->playAction(ActionType::Stand, ActionArgument::kSpawn, true);
}

// The full width of the skill's area at the owner's level. Callers that need a radius halve it.
// m_skill must be set.
float ActionAttackMagic::scope() const {
    return static_cast<float>(m_skill->getScope(m_owner->getLevel()));
}

// Looks for the ally with the lowest HP ahead of the caster, then buffs everyone around that ally.
// The healing itself comes from the two buffs. The caster is the starting candidate, so with
// nobody ahead the circle is centred on the caster.
void ActionAttackMagic::doHeal() {
    const CharacterBase* weakest = m_owner;
    for (const CharacterBase* ally : units().getCharacters(m_owner->isHumanTeam())) {
        const float lead = (ally->getPositionX() - m_owner->getPositionX()) * ahead(*m_owner);
        // The scan stops at the caster or at the first ally not ahead of it. This relies on the
        // list running from the front backwards; in another order, allies would be missed.
        if (ally == m_owner || !Util::isOver(lead, 0.0f)) break;
        // HP is compared in whole points and as an amount, not as a share of the maximum. On a tie
        // the later ally wins: 50.2 followed by 50.7 counts as 50 and 50, so the second is taken.
        if (ally->canAttackable() && std::trunc(ally->getHP()) <= std::trunc(weakest->getHP())) weakest = ally;
    }

    if (auto* effects = BattleEffects::current()) {
        effects->playEffectTankSleipnirDrop(weakest->getPosition(), scope() / kHealCircleDiameter, kHealCircleZ);
    }
    // Half the scope lies on each side: with a scope of 200 and the weakest at 500, the buffs
    // reach from 400 to 600.
    const float from = weakest->getPositionX() - scope() / 2;
    const float to = weakest->getPositionX() + scope() / 2;
    if (m_owner->isHumanTeam()) {
        units().addBuffHumanCharactersInScope(from, to, m_skill->buff1, m_skill->buff2);
    } else {
        units().addBuffUndeadCharactersInScope(from, to, m_skill->buff1, m_skill->buff2);
    }
}

void ActionAttackMagic::addBuff() {
    const bool human = m_owner->isHumanTeam();
    const float x = m_owner->getPositionX();
    const float radius = scope() / 2;
    if (auto* effects = BattleEffects::current(); effects && classOf(*m_skill) == SkillClass::Heal) {
        effects->playEffectTankSleipnirDrop(m_owner->getPosition(), scope() / kHealCircleDiameter, kHealCircleZ);
    }
    m_owner->setScopeEffectScale(scope() / kScopeEffectDiameter);

    for (CharacterBase* ally : units().getCharacters(human)) {
        // On the undead side the caster leaves itself out, while a human caster is buffed along
        // with the others.
        if (!human && ally == m_owner) continue;
        const float lead = (ally->getPositionX() - x) * ahead(*m_owner);
        // Like doHeal this counts on a list ordered from the front. With a radius of 100, an ally
        // 150 ahead is passed over, one 80 ahead is buffed, and one 120 behind ends the loop.
        if (Util::isUnder(lead, -radius)) break;
        if (!ally->canAttackable() || Util::isOver(lead, radius)) continue;
        ally->addBuff(m_skill->buff1);
        ally->addBuff(m_skill->buff2);
    }
}

// Rows and single missiles are created at once. The burst types merely set up m_burst, and
// updateMissile fires their shots over the following frames.
void ActionAttackMagic::shootMissile() {
    const SkillTemplate& skill = *m_skill;
    switch (skill.missile_shoot_type) {
        case ShootType::kRow: {
            constexpr int kFirstGap = 40;
            // A row without a count still fires one missile, from the owner's own place.
            if (skill.missile_count < 1) createMissile(skill.missile_id, m_owner->getPosition());
            for (int index = 0; index < skill.missile_count; ++index) {
                // With an added value of 60 and a count of 3, the missiles start 40, 100 and 160
                // ahead.
                const auto distance = static_cast<float>(kFirstGap + index * skill.missile_add_value);
                createMissile(skill.missile_id, aheadOf(*m_owner, distance));
            }
            break;
        }
        case ShootType::kMarchingBurst:
        case ShootType::kScatteredBurst:
        case ShootType::kVerticalBurst:
            // Four missiles at 0.2 seconds give a burst of 0.8 seconds, with the first shot after
            // 0.2. The end is set by time alone, as no count is stored.
            m_burst = {.timeLeft = static_cast<float>(skill.missile_count) * skill.missile_per_time,
                       .countdown = skill.missile_per_time,
                       .shootType = skill.missile_shoot_type,
                       .missileId = skill.missile_id};
            break;
        case ShootType::kAtFirstTarget: shootAtFirstTarget(); break;
        default: {
            // The distance applies only to a skill that aims ahead; any other aim starts at the
            // owner.
            const int distance = aimOf(skill) == SkillAim::Ahead ? skill.autotarget_x_pos : 0;
            createMissile(skill.missile_id, aheadOf(*m_owner, static_cast<float>(distance)));
        }
    }
}

void ActionAttackMagic::shootAtFirstTarget() {
    const float own = m_owner->getPositionX();
    const float reach = own + facing(*m_owner) * m_owner->calculateAttackRange();
    // The point is held between the owner and its range. Facing left from 500 with a range of 200,
    // a target at 250 becomes 300 and one at 520 becomes 500. Reach is then the smaller value, and
    // std::clamp needs its bounds in order, hence min and max.
    float x = std::clamp(UtilGame::getFirstTargetPosX(m_owner, false), std::min(own, reach), std::max(own, reach));
    if (isTutorial() && StageManager::getInstance()->getStage() == kTutorialAimStage) {
        // This replaces the clamped value, so the lesson's shot goes to the hero at any distance.
        if (const CharacterBase* hero = units().findCharacterByID(kTutorialAimUnit)) x = hero->getPositionX();
    }
    createMissile(m_skill->missile_id, {x, m_owner->getPositionY()});
}

void ActionAttackMagic::updateMissile(float dt) {
    if (!isRunning(m_burst.timeLeft)) return;
    if (runsOut(m_burst.countdown, dt)) {
        m_burst.countdown = m_skill->missile_per_time;
        // Raised before burstPosition reads the burst, so the shot being fired is already counted.
        ++m_burst.shots;
        Vec2 position = m_owner->getPosition();
        if (m_burst.shootType == ShootType::kVerticalBurst) {
            const int spread = m_skill->missile_add_value;
            // Centres the draw on the owner's height: with a spread of 100, a draw of 0 gives -50
            // and a draw of 80 gives +30.
            position.y += static_cast<float>(Util::getRandom(spread) - spread / 2);
        } else {
            position = burstPosition(m_burst);
        }
        createMissile(m_burst.missileId, position);
    }
    // The total time is counted after the shot, so a last shot that falls due in the same frame as
    // the end is still fired.
    if (countDown(m_burst.timeLeft, dt)) m_burst = {};
}

// Each missile rolls its own damage, while the critical is the one already held for the cast and
// is shared by a whole burst.
void ActionAttackMagic::createMissile(int missileId, Vec2 position) {
    const MissileTemplate* row = tables().findMissileTemplate(missileId);
    if (!check(row, "미사일 템플릿 없으면 절대 안된다.!!")) return;

    const int level = m_owner->getLevel();
    const int strengthenLevel = m_owner->getStrengthenLevel();
    MissileOwnerData caster{
        .ownerType = MissileOwnerType::Character,
        .level = level,
        .humanTeam = m_owner->isHumanTeam(),
        .critical = m_critical,
        .damage =
            rollDamage(row->getAttackPowerMin(level, strengthenLevel), row->getAttackPowerMax(level, strengthenLevel)),
    };
    MissileBase* missile = MissileManager::sharedMissileManager()->createMissile(
        row, caster, position, m_owner->isFaceRight(), UtilGame::getDrawOrderUnitEffect(m_owner->getLineIndex()));
    if (missile && classOf(*m_skill) == SkillClass::AirMagic) aimAtFlyer(*missile);
}

// Gives the missile a point in the air, taken from the current target. Thunder and straight
// missiles get the target position as it is; a marble is lowered when the target is a flying unit.
void ActionAttackMagic::aimAtFlyer(MissileBase& missile) const {
    constexpr float kMarbleDrop = 10;
    Vec2 aim = m_target.position;
    const MissileType type = missile.getType();
    if (type == MissileType::WizardMarble) {
        const CharacterManager& field = units();
        const int index = m_target.uniqueIndex;
        const CharacterBase* flyer = nullptr;
        // The index is looked up among flying units only if the target is a unit. Otherwise flyer
        // stays null and the aim is not lowered.
        if (m_target.type == TargetType::Unit) {
            flyer = m_owner->isHumanTeam() ? field.findUndeadFlyCharacterByUniqueIndex(index)
                                           : field.findHumanFlyCharacterByUniqueIndex(index);
        }
        if (flyer) aim.y -= kMarbleDrop;
        // Spores are lowered on top of the first drop: at a height of 60 the aim goes down by 10 +
        // 30 + 10 = 50.
        if (flyer && (flyer->row().isSpore() || flyer->row().isSnowSpore()))
            aim.y -= flyer->getHeight() / 2 + kMarbleDrop;
    } else if (type != MissileType::DropThunder && type != MissileType::Straight) {
        return;
    }
    missile.setAirTargetPos(aim);
}

void ActionAttackMagic::startChannel() {
    m_owner->playAni(AniType::SkillLoop, m_skill->ani_loop_id);
    m_drops = 0;
    // A skill without a duration shows no circles, and the next updateSkill goes straight on to
    // the back animation.
    if (!isRunning(m_skill->getDuration(m_owner->getLevel()))) return;
    m_pulseRising = true;
    m_pulseOpacity = kPulseLow;
    showScopeEffects(true);
}

void ActionAttackMagic::updateSkill(float dt) {
    if (!isPlaying(m_skill->ani_loop_id)) return;
    if (isRunning(m_channelTime)) {
        // Witches alone drop things during the channel; for others it just holds the circles until
        // the time is up.
        if (m_owner->row().isWitch() && countDown(m_dropCountdown, dt)) {
            m_dropCountdown = m_skill->per_time;
            drop();
            // Raised after the drop, so the first drop works with 0.
            ++m_drops;
            // A thorn deals its damage inside drop and may end this action. The pulse and the back
            // animation must then stay untouched.
            if (!isCurrent()) return;
        }
        updatePulse(dt);
        if (!countDown(m_channelTime, dt)) return;
        showScopeEffects(false);
        m_channelTime = 0;
    }
    m_owner->playAni(AniType::SkillBack, m_skill->ani_back_id);
}

// The direction turns after a bound has been passed, so the opacity overshoots by up to one step.
// With steps of 10 it goes 200, 210, 200.
void ActionAttackMagic::updatePulse(float dt) {
    m_pulseOpacity += (m_pulseRising ? kPulseSpeed : -kPulseSpeed) * dt;
    if (m_pulseOpacity > kPulseHigh) m_pulseRising = false;
    if (m_pulseOpacity < kPulseLow) m_pulseRising = true;
    showScopeEffects(true);
}

void ActionAttackMagic::showScopeEffects(bool visible) {
    for (Sprite* circle : {m_owner->getSpriteScopeEffect(), m_owner->getSpriteScopeEffect2()}) {
        if (!circle) continue;
        circle->setVisible(visible);
        circle->setOpacity(static_cast<int>(m_pulseOpacity));
    }
}

void ActionAttackMagic::drop() {
    if (m_skill->isWitchFireBall()) {
        shootFireBall();
    } else if (m_skill->isGoldWitchThunder()) {
        shootThunder();
    } else {
        playWitchThorn();
    }
}

void ActionAttackMagic::shootFireBall() {
    // The spacing uses the scope at level 1, so it does not change with the owner's level. At a
    // scope of 60 the balls start 0, 60 and 120 ahead.
    createMissile(m_skill->missile_id, aheadOf(*m_owner, static_cast<float>(m_drops * m_skill->getScope(1))));
}

// The thunder falls one place further than a fire ball would.
void ActionAttackMagic::shootThunder() {
    createMissile(m_skill->missile_id, aheadOf(*m_owner, static_cast<float>((m_drops + 1) * m_skill->getScope(1))));
}

// Thorns come up around the far end of the attack range, in rounds of kThornsPerRow. The gap is
// drawn anew for each thorn, so they stand unevenly. With range 300, scope 120 and gap 30, drop 5
// is the second of its round and stands at 300 - 60 + 30 = 270.
void ActionAttackMagic::playWitchThorn() {
    const int gap = Util::getRandom(20) + 25;
    const float distance =
        m_owner->calculateAttackRange() - scope() / 2 + static_cast<float>(m_drops % kThornsPerRow * gap);
    const Vec2 position = aheadOf(*m_owner, distance) - Vec2{0, 5};

    if (auto* effects = BattleEffects::current()) {
        const auto play = classOf(*m_skill) == SkillClass::FireThorn ? &BattleEffects::playWitchFireThorn
                                                                     : &BattleEffects::playWitchThorn;
        (effects->*play)(position, m_owner->getLineIndex(), m_owner->isFaceRight());
    }

    // One thorn strikes one thing. Characters come first, then the tower on the undead side, and
    // the tank or portal last, each tried only if the one before was not hit.
    if (!m_owner->isHumanTeam()) {
        if (!checkDamageByHumanCharacterInThorn(position))
            checkDamageByHumanTank(m_owner->getPosition(), position.x, 0);
    } else if (!checkDamageByUndeadCharacterInThorn(position) && !checkDamageByUndeadTower(position)) {
        checkDamageByUndeadPortal(m_owner->getPosition(), position.x, 0);
    }
}

bool ActionAttackMagic::checkDamageByUndeadCharacterInThorn(Vec2 position) {
    return damageFirstInThorn(units().getUndeadCharacters(), position);
}

bool ActionAttackMagic::checkDamageByHumanCharacterInThorn(Vec2 position) {
    return damageFirstInThorn(units().getHumanCharacters(), position);
}

// Hits the first enemy in list order that is in reach, not the nearest one. The result tells the
// caller whether to go on to buildings.
bool ActionAttackMagic::damageFirstInThorn(const CharacterList& enemies, Vec2 position) {
    for (CharacterBase* enemy : enemies) {
        if (!enemy->canAttackable() || Util::isOver(std::abs(enemy->getPositionX() - position.x), kThornRadius))
            continue;
        const int level = m_owner->getLevel();
        const DamageData hit = rollDamage(m_skill->getAttackPowerMin(level, 0), m_skill->getAttackPowerMax(level, 0));
        enemy->damageByCharacter(hit, m_owner, 0, hitKindOf(m_critical), false);
        if (rollChance(m_skill->buff_rate)) enemy->addBuff(m_skill->buff1);
        return true;
    }
    return false;
}

bool ActionAttackMagic::checkDamageByUndeadTower(Vec2 position) {
    for (TowerBase* tower : towers()) {
        if (!tower->canAttackByCharacter(m_owner, false)) continue;
        if (Util::isOver(std::abs(tower->getPositionX() - position.x), kThornRadius)) continue;
        // Unlike a character, the tower takes getAttackPower directly, without a roll between
        // minimum and maximum. The hit is shown 20 above the thorn.
        tower->damage(m_skill->getAttackPower(m_owner->getLevel(), 0), hitKindOf(m_critical), position + Vec2{0, 20});
        return true;
    }
    return false;
}
