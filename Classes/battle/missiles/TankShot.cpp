/*
 * Turns a shot along its path and resolves its hit on the castle.
 */
#include "battle/missiles/TankShot.h"

#include "battle/machine/UndeadPortal.h"
#include "battle/missiles/MissileField.h"

using namespace engine;
using namespace missile;

void TankShot::pointAlongFlight() {
    // m_prePos must still hold the place before this step's move.
    setPictureRotation(headingOf(getPosition() - m_prePos));
}

bool TankShot::checkDamageByUndeadCastle() {
    UndeadPortal* castle = castleReachedAt(getPositionX());
    if (!castle || Util::isOver(getPositionX(), castle->getPositionX())) return false;
    setDelete(true);
    playImpactEffect();
    damageCastle(*castle);
    return true;
}
