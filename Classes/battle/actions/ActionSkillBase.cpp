/*
 * Supplies the steps from which an attack is put together, all working on the current skill in
 * m_skill. chooseRequestedSkill or useSkill has to set it first, since the helpers that read it
 * later do not test for null. A charge is repeated in every step until it meets an enemy or breaks
 * off, and endCharge then closes it; playNextSkill leads on to the sequel.
 */
#include "battle/actions/ActionSkillBase.h"

#include "battle/actions/ActionRules.h"
#include "battle/towers/TowerBase.h"
#include "engine/core/Log.h"
#include "foundation/UtilGame.h"

using namespace actions;
using namespace engine;

using namespace ActionArgument;

void ActionSkillBase::useSkill(int skillId) {
    // The lookup overwrites m_skill even when it fails, so the former skill does not linger.
    m_skill = tables().findSkillTemplate(skillId);
    check(m_skill, kMissingSkill);
}

// The argument is either kAppearance or a slot added to one of two bases: kFirstSkill + 2 asks for
// the skill in slot 2, kFirstNextSkill + 2 for the sequel of that skill. True only says that the
// argument was in range; with a missing row m_skill is still null.
bool ActionSkillBase::chooseRequestedSkill(int argument) {
    if (argument < kAppearance || argument >= kFirstNextSkill + kSkillSlotCount) return false;
    if (argument == kAppearance) {
        useSkill(m_owner->getSkillAppearanceID());
    } else if (argument < kFirstNextSkill) {
        useSkill(m_owner->getSkillID(argument - kFirstSkill));
    } else {
        useSkill(m_owner->getSkillID(argument - kFirstNextSkill));
        // The sequel's id is stored in the first skill's row, so that row must be found before
        // this step.
        if (m_skill) useSkill(m_skill->next_skill);
    }
    return true;
}

bool ActionSkillBase::playNextSkill() {
    if (m_skill->next_skill <= 0 || !m_owner->HasNextSkill(m_skill->next_skill)) return false;
    for (int slot = 0; slot < kSkillSlotCount; ++slot) {
        // The sequel is requested by the slot of its predecessor, so that slot is looked up by id.
        // A skill that sits in no slot, as a sequel may, ends the chain here.
        if (m_owner->getSkillID(slot) != m_skill->id) continue;
        m_owner->playAction(ActionType::Stand);  // So that the sequel's animation starts afresh.
        m_owner->playAction(ActionType::Attack, kFirstNextSkill + slot);
        return true;
    }
    return false;
}

bool ActionSkillBase::isCurrent() const {
    return m_owner->getNowAction() == this;
}

bool ActionSkillBase::isPlaying(int aniId) const {
    return m_owner->getNowAniID() == aniId;
}

bool ActionSkillBase::isAppearanceSkill() const {
    return classOf(*m_skill) == SkillClass::Appearance;
}

bool ActionSkillBase::isRusalkaAppearance() const {
    return isAppearanceSkill() && m_owner->row().isRusalkaSeries();
}

bool ActionSkillBase::isRusalkaEntrance(int argument) const {
    return argument == kAppearance && m_owner->row().isRusalkaSeries();
}

// An appearance at the enemy's front uses that x plus the offset; one at the own base counts
// autotarget_x_pos toward the enemy. For a human base at 200 and a value of 150 that is x 350.
// With other aims the unit stays where it is.
void ActionSkillBase::placeForAppearance(float frontOffset) {
    const bool human = m_owner->isHumanTeam();
    if (aimOf(*m_skill) == SkillAim::EnemyGroundFront) {
        const float front =
            human ? UtilGame::getFirstUndeadTargetX(true, true, false) : UtilGame::getFirstHumanTargetX(true, true);
        m_owner->setPositionX(front + frontOffset);
    } else if (aimOf(*m_skill) == SkillAim::OwnBase) {
        const float base = human ? UtilGame::getHumanTankAttackX() : UtilGame::getUndeadPortalAttackX();
        m_owner->setPositionX(base + ahead(*m_owner) * static_cast<float>(m_skill->autotarget_x_pos));
    }
    if (!m_owner->row().isRusalkaSeries()) m_owner->setSuper(true);
}

// The step is taken before the tests, so contact is judged at the new place. False can mean that
// the charge goes on, but also that it has just been broken off by game over or by its range.
bool ActionSkillBase::charge(float dt) {
    if (game().isGameOver()) {
        standWith(*m_owner, AniType::Victory);
        return false;
    }
    moveX(*m_owner, facing(*m_owner) * m_skill->move_speed * dt);

    const auto& row = m_owner->row();
    const float travelled = std::abs(m_owner->getPositionX() - m_startPos.x);
    // Only the Rusalka series has a range, measured from m_startPos, which must be set before the
    // charge. Starting at 100 with a distance of 300, it turns to its back animation beyond 400,
    // without looking for contact in that step.
    if (!row.isRusalkaSeries() || !Util::isAbove(travelled, m_skill->distance)) return touchesEnemy();

    m_owner->playAni(AniType::SkillBack,
                     row.isRusalkaWarlord() ? m_owner->getAniId(AniType::Stand2) : m_skill->ani_back_id);
    m_owner->playEndAniRusalkaWave();
    playRusalkaWaveBomb(false);
    return false;
}

// Units and towers are met by overlapping rectangles, with no comparison of lanes; the base is met
// by the unit's front edge alone.
bool ActionSkillBase::touchesEnemy() const {
    const Rect body = m_owner->getRect();
    for (const CharacterBase* enemy : units().getCharacters(!m_owner->isHumanTeam())) {
        if (enemy->canAttackable() && Util::isCollisionRect(body, enemy->getRect())) return true;
    }
    for (const TowerBase* tower : towers()) {
        if (tower->canAttackByCharacter(m_owner, false) && Util::isCollisionRect(body, tower->getRect())) return true;
    }
    return reachesEnemyBase(*m_owner, m_owner->getFrontX());
}

void ActionSkillBase::endCharge() {
    m_owner->playAni(AniType::Skill, m_skill->ani_back_id, true, true);
    m_owner->setSuper(false);
    if (m_owner->row().isRusalkaSeries()) m_owner->playEndAniRusalkaWave();
}

void ActionSkillBase::playRusalkaWaveBomb(bool bomb) {
    auto* effects = BattleEffects::current();
    if (!effects) return;
    constexpr float kWaveLead = 10;
    const bool big = m_owner->row().isRusalkaGolem() || m_owner->row().isRusalkaWarlord();
    const Vec2 at = aheadOf(*m_owner, m_owner->getWidthHalfFront() + (bomb ? 0 : kWaveLead));
    const int z = m_owner->getZOrder() + 1;
    const bool flipped = !m_owner->isFaceRight();

    // Small units have a separate rig for the bomb. Past this point a bomb can only belong to a
    // big one, so it needs no choice of animation.
    if (bomb && !big) {
        playEffect("ru_bomb_001_01", "bomb", at, z, flipped);
        return;
    }
    const char* wave = big ? "wave_02" : "wave_01";
    effects->playRigEffect({.skeleton = bomb ? "rig/rusalka_waterwave_bomb.skel" : "rig/rusalka_waterwave.skel",
                            .sheet = "effect/rusalka_waterwave.plist",
                            .animation = bomb ? "wave_bomb" : wave,
                            .at = at,
                            .z = z,
                            .flipped = flipped});
}

void ActionSkillBase::updateBackMove(float dt) {
    // The sign is turned against the facing, so the unit slides back without turning round. At
    // speed 0 it stays put.
    moveX(*m_owner, -facing(*m_owner) * dt * m_backMoveSpeed);
}

Vec2 ActionSkillBase::burstPosition(const MissileBurst& burst) const {
    constexpr int kFirstGap = 30;
    const int spacing = m_skill->missile_add_value;
    // A marching burst counts the current shot in burst.shots: with a spacing of 50, the first
    // lands 30 ahead of the unit's front and the third 130. The scattered kind uses a random gap
    // instead.
    const int gap = burst.shootType == ShootType::kScatteredBurst ? Util::getRandom(spacing)
                                                                  : kFirstGap + (burst.shots - 1) * spacing;
    return aheadOf(*m_owner, m_owner->getWidthHalfFront() + static_cast<float>(gap));
}
