/*
 * Holds a beam in place for a short delay, strikes once along its whole length, and then fades it
 * out. startLaserBeam must follow init: it sets the end point and the delay, and with the delay
 * left at 0 the beam neither strikes nor goes away.
 */
#include "battle/missiles/MissileLaserBeam.h"

#include "battle/missiles/MissileField.h"
#include "engine/scene/Sprite.h"
#include "foundation/Timers.h"

using namespace engine;
using namespace missile;

namespace {
constexpr Vec2 kSourceAnchor{0.82f, 0.5f};
constexpr float kDrawnLength = 220;
constexpr float kStrikeDelay = 0.2f;
constexpr float kFadeSpeed = 8;
}  // namespace

void MissileLaserBeam::init(const MissileTemplate* missileRow, const MissileOwnerData& owner, Vec2 position,
                            bool faceRight) {
    MissileBase::init(missileRow, owner, position, faceRight);
    createSprite(false, kSourceAnchor);
    setPosition(m_startPos);
}

void MissileLaserBeam::startLaserBeam(Vec2 start, Vec2 end) {
    setPosition(start);
    m_beamEnd = end;
    m_strikeDelay = kStrikeDelay;
    m_strength = 1;
    if (!m_sprite || start == end) return;
    // The picture is stretched from its drawn length, so a beam of 440 gets a scale of 2. Its
    // rotation runs from the end back to the start, and equal points are left out above because
    // they give no direction.
    m_sprite->setScaleX(start.distance(end) / kDrawnLength);
    m_sprite->setRotation(headingOf(start - end));
}

void MissileLaserBeam::update(float dt) {
    beginStep(dt);
    // The first test keeps this to a single strike, as a spent delay never enters again.
    if (m_strikeDelay > 0 && timers::countDownToZero(m_strikeDelay, dt)) {
        strike();
        m_fading = true;
    }
    if (!m_fading) return;
    // Strength falls from 1 at 8 per second, so the fade takes an eighth of a second.
    if (timers::countDownToZero(m_strength, kFadeSpeed * dt)) setDelete(true);
    if (m_sprite) m_sprite->setOpacity(static_cast<int>(m_strength * kOpaque));
}

void MissileLaserBeam::strike() {
    for (CharacterBase* unit : groundUnits(Side::Human)) {
        if (!crossesEdge(getPosition(), m_beamEnd, unit->getRect(),
                         {Edge::Left, Edge::Top, Edge::Right, Edge::Bottom})) {
            continue;
        }
        damage(unit);
        if (countHit()) break;
    }
}
