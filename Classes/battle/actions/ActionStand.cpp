/*
 * Lets the unit rest between actions until its attack delay is over, then has it act. enter may be
 * given an animation to begin with, such as standing up or being stunned, and update leads that
 * back to Stand when it ends. The delay only runs during a resting animation, so the opening one
 * is played out first. Victory and reserved skills take precedence over the waiting.
 */
#include "battle/actions/ActionStand.h"

#include "battle/actions/ActionRules.h"
#include "battle/units/BuffManager.h"

using namespace actions;

namespace {

bool isAirborne(const CharacterBase& unit) {
    return unit.row().isFlyType() || unit.row().isProtectGod() || unit.row().isDropship();
}

}  // namespace

void ActionStand::enter(int argument) {
    if (!m_owner) return;
    if (!m_owner->isInGame() || m_owner->isForceStand()) {
        m_owner->playAni(AniType::Stand);
        return;
    }

    const auto& row = m_owner->row();
    const float ground = CharacterManager::getLineHeight(m_owner->getLineIndex());
    // A unit above its lane is set down on it; flyers, protecting gods and dropships keep their
    // height.
    if (isBattleScene() && !isAirborne(*m_owner) && Util::isOver(m_owner->getPositionY(), ground)) {
        m_owner->setPositionY(ground);
    }
    // This replaces whatever animation was asked for, so it has to come before the argument is
    // used.
    if (m_owner->isHumanTeam() && hasWon(*m_owner) && m_owner->hasVictoryAni()) argument = ActionArgument::kVictory;
    if (m_owner->isReservedFrantic()) m_owner->addFranticPassive();

    if (argument > 0) {
        enterWith(AniType{argument});
        return;
    }
    // A fixed plant that has not played any animation yet may act without the first delay.
    const bool freshPlant = (row.isPlantFix() || row.isFirePlantFix()) && m_owner->getNowAniType() == AniType::None;
    startWaiting(freshPlant ? 0 : m_owner->calculateFinalAttackDelay());
    m_owner->playAni(AniType::Stand);
}

void ActionStand::enterWith(AniType animation) {
    // The replacements come before the delay is chosen: a unit without a stand-up animation is
    // treated as plainly standing and does not get the zero delay meant for Standup.
    if (animation == AniType::Victory && !m_owner->hasVictoryAni()) animation = AniType::Stand;
    if (animation == AniType::Standup && !m_owner->hasStandupAni()) animation = AniType::Stand;

    const auto& row = m_owner->row();
    const bool ambusher = row.isOrcDefender() || row.isParasite();
    if (animation == AniType::GroggyStart && !ambusher) {
        // The attack wait is not restarted here, so after the stun it goes on from where it stood.
        m_groggyTime = m_owner->getGroggyTime();
    } else {
        const bool ready = animation == AniType::Standup || (ambusher && animation == AniType::Spawn) ||
                           (row.isOrcDefender() && m_owner->getChaAniIndex() == 0);
        startWaiting(ready ? 0 : m_owner->calculateFinalAttackDelay());
    }
    m_owner->playAni(animation);
}

void ActionStand::update(float dt) {
    if (!m_owner) return;
    ActionBase::update(dt);
    if (!isBattleScene()) return;
    if (!m_owner->isInGame() || m_owner->isForceStand()) {
        // A unit out of the game or forced to stand still has its animations moved on, but neither
        // waits nor acts.
        checkEndAni();
        return;
    }

    if (hasWon(*m_owner)) {
        cheer(*m_owner);
        return;
    }
    // A reserved skill is taken before the fetter is looked at, so a fetter does not hold it back.
    if (game().isPlaying() && m_owner->isReservedSkillTime()) {
        const int slot = m_owner->popReservedSkillTimeSkillIndex();
        m_owner->playAction(ActionType::Attack, ActionArgument::kFirstSkill + slot, true);
        return;
    }
    checkEndAni();
    // A fetter also stops the groggy countdown below, not just the attack wait.
    if (!game().isPlaying() || m_owner->getBuffManager().hasFetter()) return;

    updateGroggy(dt);
    const AniType animation = m_owner->getNowAniType();
    const bool resting = animation == AniType::Stand || animation == AniType::Stand2 || animation == AniType::Move;
    if (resting && wait(dt)) act();
}

void ActionStand::startWaiting(float attackDelay) {
    m_attackDelay = attackDelay;
    m_elapsed = 0;
}

bool ActionStand::wait(float dt) {
    m_elapsed += dt;
    if (!Util::isAbove(m_elapsed, m_attackDelay)) return false;
    // The cap keeps the unit ready without letting the time grow. With a delay of 1.5, the next
    // step of 0.1 gives 1.6 and passes again, so an act that found nothing to do is retried at
    // once.
    m_elapsed = m_attackDelay;
    return true;
}

void ActionStand::updateGroggy(float dt) {
    if (m_owner->getNowAniType() == AniType::GroggyLoop && countDown(m_groggyTime, dt)) {
        m_owner->playAni(AniType::GroggyEnd);
    }
}

void ActionStand::checkEndAni() {
    if (!m_owner->isEndAni()) return;
    const AniType ended = m_owner->getNowAniType();
    // Thor leaves the field when his spawn animation ends. For others, GroggyStart leads into the
    // loop and any other ended animation into Stand.
    if (ended == AniType::Spawn && m_owner->row().isThor()) {
        unitRules::leaveField(*m_owner);
    } else {
        m_owner->playAni(ended == AniType::GroggyStart ? AniType::GroggyLoop : AniType::Stand);
    }
}

void ActionStand::act() {
    const auto& row = m_owner->row();
    if (isEinherjarBowman(*m_owner)) m_owner->startPassiveSkill();
    // These warriors go straight to Attack without chooseAction: the plain one only while
    // IsUseTotemSkill holds, the berserker each time.
    if ((row.isEinherjarWarrior() && m_owner->IsUseTotemSkill()) || row.isEinherjarBerserkerWarrior()) {
        m_owner->playAction(ActionType::Attack);
    } else {
        chooseAction();
    }
}
