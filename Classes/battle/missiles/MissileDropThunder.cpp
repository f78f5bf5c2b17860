/*
 * Runs an area strike on timers that init copies from the missile's row. An update pulls units
 * into a black hole, buffs units round a totem, advances the picture, strikes when the impact
 * timer runs out, and then ends or fades the missile, in that order. The strike itself is
 * checkDamage, which tests flyers before ground units. Both tests share one hit count and
 * m_hitUnits.
 */
#include "battle/missiles/MissileDropThunder.h"

#include "battle/actions/ActionBlackHole.h"
#include "battle/missiles/MissileEffects.h"
#include "battle/missiles/MissileField.h"
#include "battle/units/CharacterManager.h"
#include "foundation/Timers.h"
#include "foundation/UtilGame.h"
#include "rig/RigAniNode.h"

using namespace engine;
using namespace missile;

namespace {

// Detail types
constexpr int kLightning = 4;
constexpr int kFlameJet = 21;
constexpr int kRapid = 32;
constexpr int kRising = 47;
constexpr int kWhirlwind = 59;  // Hits the same units at every impact.
constexpr int kBlackHole = 61;
constexpr int kTotem = 62;
constexpr int kCharm = 72;
constexpr int kEinherjarBlackHole = 75;
constexpr int kWaterWave = 96;
constexpr std::array kGroundOnly{8, 9, 11, kFlameJet, kRapid};

constexpr float kRapidPeriod = 0.15f;
constexpr float kWaveCrest = 90;
constexpr float kAirAreaMargin = 50;
constexpr Blast kWaveBlast{
    .skeleton = "rusalka_waterwave_bomb", .animation = "wave_bomb", .sheet = "rusalka_waterwave"};

/// Empty for a skeleton with a sheet of its own.
std::string_view sharedSheetOf(std::string_view skeleton) {
    const bool sword = skeleton == "ein_warlord_n_sword_001_01" || skeleton == "ein_warlord_n_sword_001_02";
    return sword ? "effect/ein_warlord_n_sword.plist" : "";
}

// A unit already in the BlackHole action is refused, so it cannot use up a second pull while it is
// held. Some actions block the pull just for certain kinds: a beast defender resists while it
// attacks, for one.
bool canBlackHole(const CharacterBase* unit) {
    const CharacterTemplate& kind = unit->row();
    if (kind.isBossType() || kind.isFlyType() || kind.isCatapult() || kind.isBee()) return false;
    if (Util::isEqual(unit->getSpeed(), 0.0f) || unit->getNowAniType() == AniType::Spawn) return false;
    if (kind.isEinherjarBerserkerWarrior()) return false;
    if (kind.isEinherjarBerserkerWarlord() && !unit->IsEndAniRigSet()) return false;

    switch (unit->getNowActionType()) {
        case ActionType::Drop:
        case ActionType::Damage:
        case ActionType::Levitation:
        case ActionType::Transform:
        case ActionType::BlackHole: return false;
        case ActionType::Attack: return !kind.isBeastDefender();
        case ActionType::Move: return !kind.isDeathWorm();
        case ActionType::Totem: return !kind.isEinherjarWarrior();
        default: return true;
    }
}

}  // namespace

void MissileDropThunder::init(const MissileTemplate* missileRow, const MissileOwnerData& owner, Vec2 position,
                              bool faceRight) {
    MissileBase::init(missileRow, owner, position, faceRight);
    m_timeLeft = row().duration;
    m_impactTimer = row().impact_time;
    m_tickTimer = kRapidPeriod;
    if (isBlackHole()) m_pullsLeft = row().att_count;

    if (hasSpriteRow()) createSprite(faceRight);
    if (hasSkeletonRow()) {
        // Pictures face left unless listed here, and the flag is set when the wanted and the drawn
        // direction differ: a wave facing right gives false, a black hole facing right gives true.
        const bool drawnFacingRight =
            (getDetailType() == kFlameJet && row().kind == 1) || getDetailType() == kWaterWave;
        createSkeleton(faceRight != drawnFacingRight, sharedSheetOf(row().resource_name));
        applyRowBlend();
        if (m_skeleton && getDetailType() == kRising) m_skeleton->playAni("appearance", false);
    }
    setPosition(m_startPos);
}

void MissileDropThunder::setAir(Vec2 target) {
    m_airTarget = true;
    m_airTargetPos = target;
    // m_velocity.x serves as the plain speed here and the turned vector then overwrites it, so the
    // call belongs once, after init.
    m_velocity = turnToward(target, true) * m_velocity.x;
}

bool MissileDropThunder::isBlackHole() const {
    return getDetailType() == kBlackHole || getDetailType() == kEinherjarBlackHole;
}

void MissileDropThunder::update(float dt) {
    // This tick runs beside the impact timer. The hit count starts afresh each time, while
    // m_hitUnits keeps its entries, so a later tick goes to units not yet struck.
    if (getDetailType() == kRapid && timers::repeats(m_tickTimer, dt, kRapidPeriod)) {
        m_hitCount = 0;
        checkDamage();
    }
    // Pulling comes before the impact because reaches() lets a black hole strike just those units
    // whose action is already BlackHole.
    if (m_pullsLeft > 0) updateBlackHole();
    if (m_totemReady) updateTotem();
    updatePicture(dt);
    updateImpactTime(dt);
    updateDelete(dt);
}

void MissileDropThunder::updateBlackHole() {
    // Span::around takes a full width, so doubling makes the scope a radius: a scope of 100 at x
    // 500 reaches from 400 to 600. The totem does not double it, and the same scope there covers
    // 450 to 550.
    const Span reach = Span::around(getPositionX(), 2 * static_cast<float>(row().getScope(1)));
    for (CharacterBase* unit : groundUnits(opponentOf(isHumanTeam()))) {
        if (!canBlackHole(unit) || !reach.contains(unit->getPositionX())) continue;
        if (auto* pull = dynamic_cast<ActionBlackHole*>(unit->playAction(ActionType::BlackHole))) {
            pull->setInfo(m_timeLeft, getPosition(), static_cast<float>(row().getVelocity(1)),
                          static_cast<float>(row().accel_x));
        }
        // The pulls are a total for the missile's whole life, not for one step.
        if (--m_pullsLeft < 1) break;
    }
}

void MissileDropThunder::updateTotem() const {
    const auto [from, to] = Span::around(getPositionX(), static_cast<float>(row().getScope(1)));
    auto* units = CharacterManager::sharedCharacterManager();
    if (isHumanTeam()) {
        units->addBuffUndeadCharactersInScope(from, to, row().buff1, row().buff2);
    } else {
        units->addBuffHumanCharactersInScope(from, to, row().buff1, row().buff2);
    }
}

void MissileDropThunder::updatePicture(float dt) {
    beginStep(dt);
    if (!isAnimationOver()) return;
    if (getDetailType() == kRising) m_skeleton->playAni("attack", true);
    if (getDetailType() == kTotem) {
        m_skeleton->playAni("stand", true);
        m_totemReady = true;
    }
}

void MissileDropThunder::updateImpactTime(float dt) {
    // A row with a duration strikes again after each impact_time, with a fresh hit count. The
    // totem and rows without a duration strike once, since a period of 0 leaves the timer spent
    // for the guard below. A row whose impact_time is 0 never strikes from here.
    const bool repeats = row().duration > 0 && getDetailType() != kTotem;
    if (m_impactTimer <= 0 || !timers::repeats(m_impactTimer, dt, repeats ? row().impact_time : 0)) return;
    if (repeats) m_hitCount = 0;
    checkDamage();

    const Vec2 crest = getPosition() + Vec2{kWaveCrest, 0};
    if (getDetailType() == kWaterWave && Util::isAbove(crest.x, UtilGame::getUndeadPortalAttackX())) {
        playBlast(kWaveBlast, crest);
    }
}

void MissileDropThunder::updateDelete(float dt) {
    if (m_timeLeft <= 0) {
        // Without a duration, a missile with a skeleton waits for its animation, and one without
        // waits for its single impact. updateImpactTime has already run in this step, so that
        // impact lands before the missile goes.
        if (m_skeleton ? isAnimationOver() : m_impactTimer <= 0) setDelete(true);
        return;
    }
    if (timers::countDownToZero(m_timeLeft, dt)) setDelete(true);
    // The picture fades over the second half of the life: with a duration of 4, it starts to fade
    // when 2 remain and is half opaque with 1 left.
    const float fadeTime = row().duration / 2;
    if (m_skeleton && m_timeLeft < fadeTime) m_skeleton->setOpacity(static_cast<int>(m_timeLeft / fadeTime * kOpaque));
}

void MissileDropThunder::checkDamage() {
    if (getDetailType() == kBlackHole) playStoneBurst(getPosition());
    if (getDetailType() == kEinherjarBlackHole) playBlast(kEinherjarBurst, getPosition());
    if (isHumanTeam() && std::ranges::count(kGroundOnly, getDetailType()) == 0) checkDamageByUndeadFlyCharacters();

    drawLandingY();  // The height decides nothing, but recorded battles count on the draw.
    hitTower();
    checkDamageByCharacters();
    hitTower();
    hitOpposingBase();
}

void MissileDropThunder::checkDamageByCharacters() {
    if (isCountFull()) return;
    for (CharacterBase* unit : groundUnits(opponentOf(isHumanTeam()))) {
        if (isDamageCharacter(unit) || !reaches(unit)) continue;
        rollAddDamage(unit);
        damage(unit, getDetailType() == kLightning ? HitKind::Spark : HitKind::SkyStrike, row().knockback_big);
        m_hitUnits.add(unit);
        getDetailType() == kCharm && !isHumanTeam() ? charm(unit) : addPlainBuffs(unit);
        knockBack(unit);
        if (countHit()) break;
    }
}

// Human units are tested by their centre, undead units by their whole body. A world boss needs
// just the window's far end to reach its front, so with a body from 250 to 400 a window from 450
// to 550 still hits it.
bool MissileDropThunder::reaches(const CharacterBase* unit) const {
    if (isBlackHole() && unit->getNowActionType() != ActionType::BlackHole) return false;
    const float x = getPositionX();
    const bool ahead = getCollisionType() == MissileCollisionType::ForwardScope;
    if (!isHumanTeam()) return (ahead ? Span{x - m_scope, x} : Span::around(x, m_scope)).contains(unit->getPositionX());

    const Span window = ahead ? Span{x, x + m_scope} : Span::around(x, m_scope);
    const Span body = bodyOf(unit, Side::Undead);
    return unit->isWorldBoss() ? Util::isAbove(window.to, body.from) : window.overlaps(body);
}

void MissileDropThunder::checkDamageByUndeadFlyCharacters() {
    if (isCountFull()) return;
    const Rect area = getAirArea();
    for (CharacterBase* unit : flyingUnits(Side::Undead)) {
        if (isDamageCharacter(unit) || !Util::isCollisionRect(area, unit->getRect())) continue;
        rollAddDamage(unit);
        damage(unit, getDetailType() == kLightning ? HitKind::Thunder : HitKind::SkyStrike, false);
        m_hitUnits.add(unit);
        if (countHit()) break;
    }
}

// With a forward scope and an air target, the box spans the way to the flyer and rises 50 beyond
// the height between them: from (100, 80) to (400, 280) it covers x 100 to 400 and y 80 to 330.
// Otherwise the row's own box stands on the missile's position.
Rect MissileDropThunder::getAirArea() const {
    const Vec2 at = getPosition();
    if (m_airTarget && getCollisionType() == MissileCollisionType::ForwardScope) {
        const Vec2 way = m_airTargetPos - at;
        const Size size{std::abs(way.x), std::abs(way.y) + kAirAreaMargin};
        return {{isHumanTeam() ? at.x : at.x - size.width, at.y}, size};
    }
    const Size size{row().width, row().height};
    return {at - size.at(anchor::kBottom), size};
}

// True means already struck, so the callers skip the unit. A whirlwind gets false for any unit,
// which lets it strike the same ones again.
bool MissileDropThunder::isDamageCharacter(const CharacterBase* unit) const {
    return getDetailType() != kWhirlwind && m_hitUnits.contains(unit);
}
