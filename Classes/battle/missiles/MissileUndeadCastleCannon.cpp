/*
 * Flies a castle's shell at the human side and picks one of two endings. An ordinary shell may
 * burst on a tall unit or the war machine, or else lands and is deleted; the ice shell ignores
 * both, lands, and stays alive to send waves back along x. m_wavesLeft tells the phases apart:
 * above zero, update() no longer moves the shell. Landings and waves both hurt units through
 * blast().
 */
#include "battle/missiles/MissileUndeadCastleCannon.h"

#include "battle/effects/BattleEffects.h"
#include "battle/missiles/MissileEffects.h"
#include "battle/missiles/MissileField.h"
#include "engine/scene/Sprite.h"
#include "foundation/Timers.h"

using namespace engine;
using namespace missile;

namespace {

constexpr int kIceDetail = 5;
constexpr int kWavesAfterImpact = 2;

// The bursts of one detail type, in the air and on the ground; flipped applies to both.
struct ShellBursts {
    int detailType;
    Blast sky;
    Blast ground;
    bool flipped;
};

// Detail type 5, the ice shell, has no row here: its landing is drawn by playIceWave() instead.
constexpr std::array kBursts{
    ShellBursts{1, kIceBurst, {"audhumla_drop2_001_01", "skill_drop"}, true},
    ShellBursts{2, {"poison_t_bomb1", "bomb"}, {"poison_t_bomb2", "bomb"}, true},
    ShellBursts{3, {"flame_t_bomb1", "bomb"}, {"flame_t_bomb2", "bomb"}, false},
    ShellBursts{4, {"firebomb_001_01", "bomb"}, {"sleipnir_bomb_001_01", "bomb"}, false},
};

/// Null for a plain stone.
const ShellBursts* burstsOf(int detailType) {
    const auto found = std::ranges::find(kBursts, detailType, &ShellBursts::detailType);
    return found == kBursts.end() ? nullptr : &*found;
}

}  // namespace

void MissileUndeadCastleCannon::init(const MissileTemplate* missileRow, const MissileOwnerData& owner, Vec2 position,
                                     bool faceRight) {
    MissileBase::init(missileRow, owner, position, faceRight);
    if (hasSpriteRow()) createSprite(!isHumanTeam());
    setPosition(m_startPos);
}

bool MissileUndeadCastleCannon::isIce() const {
    return getDetailType() == kIceDetail;
}

void MissileUndeadCastleCannon::update(float dt) {
    beginStep(dt);
    if (m_wavesLeft > 0) return updateWaves(dt);

    followTrajectory(dt);
    m_hitCount = 0;
    if (!isIce() && (checkDamageByTallCharacters() || stopAtTank(getHitKind()))) return;
    checkDamageByGround();
}

void MissileUndeadCastleCannon::updateWaves(float dt) {
    if (!timers::repeats(m_waveTimer, dt, kIceWavePeriod)) return;
    m_wavePosition.x -= kIceWaveSpacing;
    // m_wavesLeft starts at 2: the first wave due is small and leaves 1, the second is large,
    // leaves 0 and ends the missile.
    sendIceWave(m_wavesLeft > 1 ? IceWave::Small : IceWave::Large);
    if (--m_wavesLeft == 0) setDelete(true);
}

bool MissileUndeadCastleCannon::checkDamageByTallCharacters() {
    for (CharacterBase* unit : groundUnits(Side::Human)) {
        // Units that are neither bosses nor tall are passed in flight and can be hurt only by the
        // landing.
        if (!(unit->row().isBossType() || isTall(unit)) || !touches(unit)) continue;
        setDelete(true);
        playImpactEffectSky(getPosition());
        damage(unit);
        addFirstBuff(unit);
        knockBack(unit);
        if (countHit()) return true;
    }
    return false;
}

void MissileUndeadCastleCannon::checkDamageByGround() {
    const auto landing = groundCrossing(m_prePos, getPosition());
    if (!landing) return;
    if (isIce()) {
        if (m_sprite) m_sprite->setVisible(false);
        m_wavePosition = *landing;
        // Setting this switches update() to its wave phase; setDelete() is not called, since the
        // missile must outlive its landing.
        m_wavesLeft = kWavesAfterImpact;
        return sendIceWave(IceWave::Impact);
    }
    setDelete(true);
    playGroundEffect(*landing);
    // A tower that is hit takes the place of the blast; units around the landing are hurt only if
    // there is none.
    if (!hitTower()) blast(landing->x, true);
}

void MissileUndeadCastleCannon::sendIceWave(IceWave wave) {
    playChapter4GroundEffect(m_wavePosition, wave);
    // Each wave gets a full count of its own, but only the impact pushes units back.
    m_hitCount = 0;
    blast(m_wavePosition.x, wave == IceWave::Impact);
}

void MissileUndeadCastleCannon::blast(float x, bool knocksBack) {
    // Only the ice measures a body the way it faces; the castles are balanced for that.
    const Side facing = isIce() ? Side::Human : Side::Undead;
    for (CharacterBase* unit : groundUnits(Side::Human)) {
        if (!Span::around(x, m_scope).containsEndOf(bodyOf(unit, facing))) continue;
        damage(unit, row().knockback_big);
        addFirstBuff(unit);
        if (knocksBack) knockBack(unit);
        if (countHit()) break;
    }
}

void MissileUndeadCastleCannon::playSkyEffect(Vec2 at) const {
    // A type without a row in the table falls back to the stone burst.
    if (const ShellBursts* bursts = burstsOf(getDetailType())) return playBlast(bursts->sky, at, bursts->flipped);
    playStoneBurst(at);
}

void MissileUndeadCastleCannon::playGroundEffect(Vec2 at) const {
    if (const ShellBursts* bursts = burstsOf(getDetailType())) return playBlast(bursts->ground, at, bursts->flipped);
    if (auto* effects = BattleEffects::current()) effects->playStoneCannonGroundEffect(at, false);
}

void MissileUndeadCastleCannon::playChapter4GroundEffect(Vec2 at, IceWave wave) const {
    playIceWave(wave, at, true);
}
