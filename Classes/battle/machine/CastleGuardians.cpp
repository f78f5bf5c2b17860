/*
 * Drives the creatures that fight for a castle, from a shared loop in CastleGuardian::update. It
 * steps the figures, lets a pending shot go, and starts a new attack when the cooldown is over and
 * a target is in reach. startAttack plays the animation and sets m_shotDelay; release fires when
 * that delay has run out. The derived classes replace single steps of this loop, and answer castle
 * events with animations or effects of their own. An animate that returns false halts the cooldown
 * and a pending shot alike.
 */
#include "battle/machine/CastleGuardians.h"

#include <algorithm>

#include "battle/effects/BattleEffects.h"
#include "battle/machine/CastleLook.h"
#include "battle/machine/UndeadPortal.h"
#include "battle/missiles/MissileBase.h"
#include "battle/missiles/MissileLaserBeam.h"
#include "engine/core/Log.h"
#include "foundation/Timers.h"
#include "foundation/UtilGame.h"
#include "rig/RigAniNode.h"
#include "templates/SkillTemplate.h"
#include "templates/TemplateManager.h"

using namespace engine;

namespace {

constexpr int kMissileZ = 75;
constexpr int kSummonZ = 68;
constexpr float kShortestLob = 100;
constexpr float kLobLandingY = 70;
constexpr float kLaserLandingY = 60;
constexpr std::string_view kAlfheimCall = "attack2";

}  // namespace

CastleGuardian::CastleGuardian(const UndeadPortal& castle, const StageTemplate& stage, Attack attack)
    : CastleWeapon(castle, stage), m_attack(attack) {}

void CastleGuardian::update(float dt) {
    // The order matters: animate runs before mayAct is asked, so figures keep moving while the
    // castle may not act, but not once it is dead.
    if (m_castle.isDie() || !animate(dt) || !mayAct()) return;
    if (timers::runsOut(m_shotDelay, dt)) release();

    // An attack starts at the earliest in the frame after the cooldown has ended. With nobody in
    // reach the guardian stays ready, and checks again each frame.
    if (timers::isRunning(m_skillCooltimeLeft)) {
        timers::runsOut(m_skillCooltimeLeft, dt);
    } else if (isInReach()) {
        m_skillCooltimeLeft = m_skillCooltime;
        startAttack();
    }
}

bool CastleGuardian::animate(float dt) {
    if (isFigureHidden()) return false;
    advance(m_figure, dt);
    return true;
}

bool CastleGuardian::isFigureHidden() const {
    // CastleLook hides the figures when it shows the castle broken, and this is how the guardian
    // notices. A guardian without a figure does not count as hidden and fights on.
    return m_figure && !m_figure->isVisible();
}

bool CastleGuardian::isInReach() const {
    return Util::isBelow(std::abs(m_castle.getFrontX() - targetX()), m_skillTemplate->distance);
}

void CastleGuardian::startAttack() {
    playOnce(m_figure, m_attack.animation);
    m_shotDelay = m_attack.shotDelay;
}

bool CastleGuardian::advance(RigAniNode* figure, float dt) {
    if (!figure) return false;
    figure->update(dt);
    // The caller gets true just once per finished animation, since the figure goes over to its
    // looping stand here.
    if (!figure->isEndAni()) return false;
    figure->playAni("stand", true);
    return true;
}

void CastleGuardian::playOnce(RigAniNode* figure, std::string_view animation) {
    if (figure) figure->playAni(animation, false);
}

float CastleGuardian::targetX() {
    return UtilGame::getFirstHumanTargetX(false, false);
}

void CastleGuardian::lob() const {
    MissileBase* missile = createMissile(m_missileTemplate, m_castle.getPosition(), kMissileZ);
    // A missile of another kind has already been created by now, and is left to fly as it was
    // made.
    if (!missile || missile->getType() != MissileType::Parabola) return;
    const float front = m_castle.getFrontX();
    // The target may have moved since the attack began, so reach is tested again. With the front
    // at 1000, a target at 950 is pulled out to 900, one at 700 is hit where it stands, and one
    // beyond a reach of 400 draws the shot to 600.
    const float x = isInReach() ? std::min(targetX(), front - kShortestLob) : front - m_skillTemplate->distance;
    missile->setParabola({x, kLobLandingY}, 0);
}

AlfheimGuardian::AlfheimGuardian(const UndeadPortal& castle, CastleLook& look, const StageTemplate& stage)
    : CastleGuardian(castle, stage, {"attack1", 0.433f}) {
    m_figure = look.addFigure("rig/g_alf_001_01.skel", {{-167, 226.5}, 74});
}

void AlfheimGuardian::onEvent(CastleEventType type, int /*id*/) {
    if (type == CastleEventType::Wave) playOnce(m_figure, kAlfheimCall);
}

bool AlfheimGuardian::animate(float dt) {
    if (isFigureHidden()) return false;
    advance(m_figure, dt);
    // The call blocks fighting until advance puts the figure back to standing, which changes the
    // animation's name. A shot that was pending when the wave came is released after that.
    return !m_figure || m_figure->getAniName() != kAlfheimCall;
}

SvartalfheimGuardian::SvartalfheimGuardian(const UndeadPortal& castle, CastleLook& look, const StageTemplate& stage)
    : CastleGuardian(castle, stage, {"attack", 0.366f}) {
    m_figure = look.addFigure("rig/g_svartal_001_01.skel", {{-172.5, 241.5}, 67});
    m_egg = look.addFigure("rig/g_svartal_egg_001_01.skel", {{-227, 287}, 74});
}

void SvartalfheimGuardian::onEvent(CastleEventType type, int /*id*/) {
    auto* effects = BattleEffects::current();
    // The bursts are effects alone, and do not interrupt an attack.
    if (type != CastleEventType::Wave || !effects) return;
    for (const Vec2 egg : {Vec2{-125, 256}, Vec2{-152, 225}, Vec2{-155, 265}}) {
        effects->playEffectSpiderEffBomb(m_castle.getPosition() + egg, 1, battlefield::kSmallEffectZ);
    }
}

bool SvartalfheimGuardian::animate(float dt) {
    if (isFigureHidden()) return false;
    advance(m_figure, dt);
    advance(m_egg, dt);
    return true;
}

JotunheimGuardian::JotunheimGuardian(const UndeadPortal& castle, CastleLook& look, const StageTemplate& stage)
    : CastleGuardian(castle, stage, {"attack1", 1}) {
    m_figure = look.addFigure("rig/g_jotun_001_01.skel", {{-129.5, 137}, 50});
}

void JotunheimGuardian::onEvent(CastleEventType type, int id) {
    if (type == CastleEventType::GlobalSkill) return;
    // The gesture sets no shot delay, so it brings no ordinary missile. A summon fires its own at
    // once, taken from the skill row of the given id.
    playOnce(m_figure, m_attack.animation);
    if (type != CastleEventType::Summon) return;

    const auto* templates = TemplateManager::sharedTemplateManager();
    if (const SkillTemplate* summon = templates->findSkillTemplate(id)) {
        createMissile(templates->findMissileTemplate(summon->missile_id), m_castle.getPosition(), kSummonZ);
    }
}

void JotunheimGuardian::release() {
    createMissile(m_missileTemplate, m_castle.getPosition(), kMissileZ);
}

VanaheimGuardian::VanaheimGuardian(const UndeadPortal& castle, CastleLook& look, const StageTemplate& stage)
    : CastleGuardian(castle, stage, {"attack1", 0.87f}) {
    constexpr Vec2 kRoots{-202, 34};
    // The two walls lie on either side of the vines in depth, 49 and 73 around 67, and share one
    // root point.
    m_backWall = look.addFigure("rig/vanaheim_back.skel", {kRoots, 49});
    m_frontWall = look.addFigure("rig/vansheim_front.skel", {kRoots, 73});
    m_figure = look.addFigure("rig/vines.skel", {kRoots, 67});
}

void VanaheimGuardian::onEvent(CastleEventType type, int /*id*/) {
    if (type == CastleEventType::Summon) return;
    playOnWalls(type == CastleEventType::Wave ? "skill_action_001" : "skill_action_002");
    // Only a wall that finishes its animation clears this flag, so with no walls it must stay
    // false, or the guardian would never fight again.
    m_playingEvent = m_backWall || m_frontWall;
}

bool VanaheimGuardian::animate(float dt) {
    for (RigAniNode* wall : {m_backWall, m_frontWall}) {
        if (advance(wall, dt)) m_playingEvent = false;
    }
    advance(m_figure, dt);
    return !m_playingEvent;
}

void VanaheimGuardian::startAttack() {
    playOnWalls(m_attack.animation);
    CastleGuardian::startAttack();
}

void VanaheimGuardian::release() {
    const auto scope = static_cast<float>(rowOrBlank(m_missileTemplate).getScope(1));
    // The missile is set half its scope before the front: with the front at 1000 and a scope of
    // 300 it lands at 850, and an area centred there reaches from 700 to the front.
    createMissile(m_missileTemplate, {m_castle.getFrontX() - scope * 0.5f, m_castle.getPositionY()}, kMissileZ);
}

void VanaheimGuardian::playOnWalls(std::string_view animation) {
    playOnce(m_backWall, animation);
    playOnce(m_frontWall, animation);
}

NiflheimGuardian::NiflheimGuardian(const UndeadPortal& castle, CastleLook& look, const StageTemplate& stage)
    : CastleGuardian(castle, stage, {"attack", 0.233f}) {
    m_figure = look.addFigure("rig/g_nifl_001_01.skel", {{-85, 259}, 74});
}

// Visibility is not tested here, so this guardian goes on attacking with its figure hidden.
bool NiflheimGuardian::animate(float dt) {
    advance(m_figure, dt);
    return true;
}

void NiflheimGuardian::release() {
    // The target is read at release, so the strike follows a unit that moved during the wind-up.
    createMissile(m_missileTemplate, {targetX(), m_castle.getPositionY()}, kMissileZ);
}

AsgardGuardian::AsgardGuardian(const UndeadPortal& castle, CastleLook& look, const StageTemplate& stage)
    : CastleGuardian(castle, stage, {"attack", 0.266f}) {
    m_gate = look.addFigure("rig/g_as_back_001_01.skel", {{}, 73}, "gate_back");
    m_figure = look.addFigure("rig/g_asgard_001_01.skel", {{-263.5, 254.5}, 50});
}

bool AsgardGuardian::animate(float dt) {
    advance(m_gate, dt);
    advance(m_figure, dt);
    return true;
}

void AsgardGuardian::startAttack() {
    log("[doSkill9_1]");
    // The place is stored before the wind-up, and release aims at it even if the target has walked
    // on.
    m_laserTarget = {targetX(), kLaserLandingY};
    CastleGuardian::startAttack();
}

void AsgardGuardian::release() {
    // The beam starts at the figure, so without one there is no shot.
    if (!m_figure) return;
    MissileBase* missile = createMissile(m_missileTemplate, m_figure->getPosition(), kMissileZ);
    if (auto* beam = dynamic_cast<MissileLaserBeam*>(missile)) {
        beam->startLaserBeam(m_figure->getPosition(), m_laserTarget);
    }
}
