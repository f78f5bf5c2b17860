/*
 * Runs a turret under the roof as a small state machine that update steps through in a battle.
 * Standing turns to Attacking when a unit is in sight, and the attack returns to Standing when its
 * animation ends. The kinds that hide go from Standing to Hidden when nobody is in sight, and come
 * back through Appearing. The row's kind picks the skeleton, the explosion and whether the turret
 * hides.
 */
#include "battle/towers/traps/TowerCeilingTurret.h"

#include <array>

#include "battle/effects/BattleEffects.h"
#include "battle/missiles/MissileBase.h"
#include "battle/towers/TowerField.h"
#include "battle/towers/TowerInitData.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "foundation/Timers.h"
#include "rig/RigAniNode.h"
#include "templates/MissileTemplate.h"
#include "templates/TemplateManager.h"

namespace {

struct Kind {
    std::string_view skeleton = "empty";
    tower::Explosion explosion = nullptr;
    bool hides = false;
};

// An entry holds no number of its own, so its place in the table ties it to a kind. A new kind
// goes at the end, or the later ones shift.
constexpr std::array kKinds{
    Kind{},
    Kind{"alf_turret_001_01", &BattleEffects::playEffectPlantExplosion},
    Kind{"nada_turret_001_01", &BattleEffects::playEffectNadaBombExplosion, true},
    Kind{"jotun_turret_001_01", &BattleEffects::playEffectJotumBombExplosion, true},
};

constexpr float kSightGap = 20;
constexpr float kShotGap = 10;
constexpr float kShotDelay = 0.4f;

}  // namespace

bool TowerCeilingTurret::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    m_skeleton = addSkeleton(tower::entryOf(kKinds, row().kind).skeleton, {.lead = kOneFrame});
    setPositionY(tower::kCeilingY - getHeight());
    // Starts hidden at once, as no "hide" animation has been played whose end could do it.
    if (battlefield::isBattleScene() && isHideType()) {
        m_state = State::Hidden;
        setHide(true);
    }
    return true;
}

void TowerCeilingTurret::update(float dt) {
    TowerBase::update(dt);
    if (!m_skeleton || !battlefield::isBattleScene()) return;
    switch (m_state) {
        case State::Hidden:
            // The turret stays visible until its "hide" animation has ended. A unit that comes
            // into sight before that calls it back at once.
            if (isEndAni()) setHide(true);
            if (findUnits(kSightGap).empty()) return;
            setHide(false);
            return enter(State::Appearing, "appearance");
        case State::Appearing:
            if (isEndAni()) enter(State::Standing, "stand");
            return;
        case State::Standing:
            if (!findUnits(kSightGap).empty()) {
                enter(State::Attacking, "attack");
                m_shotDelay = kShotDelay;
            } else if (isHideType()) {
                enter(State::Hidden, "hide");
            }
            return;
        case State::Attacking:
            // Tested before the shot delay, so an attack animation shorter than 0.4 seconds would
            // end without a shot.
            if (isEndAni()) return enter(State::Standing, "stand");
            if (timers::runsOut(m_shotDelay, dt)) {
                // Looks again at the moment of the shot, with a gap of 10 instead of 20, so a unit
                // that has walked closer since the attack began still counts. With the turret at x
                // 500 and a scope of 300, sight covers 200 to 480 and the shot 200 to 490. If
                // nobody is left, the null target means no missile.
                const CharacterList targets = findUnits(kShotGap);
                createMissile(row().missile_id, targets.empty() ? nullptr : targets.front());
            }
            return;
    }
}

void TowerCeilingTurret::enter(State state, std::string_view animation) {
    m_state = state;
    // Only standing loops. The other states wait for isEndAni, which needs an animation that ends.
    playAni(animation, state == State::Standing);
}

bool TowerCeilingTurret::isHideType() const {
    return tower::entryOf(kKinds, row().kind).hides;
}

void TowerCeilingTurret::setHide(bool hidden) {
    m_hidden = hidden;
    setVisible(!hidden);
    hidden ? hideHPBar() : showHPBar();
}

CharacterList TowerCeilingTurret::findUnits(float gap) const {
    // Ahead means a smaller x, so the scope gives the left edge and the gap the right one.
    return tower::units().getHumanCharactersInScope(getPositionX() - row().getAttackScope(1), getPositionX() - gap);
}

void TowerCeilingTurret::createMissile(int missileId, const CharacterBase* target) const {
    const MissileTemplate* missile = tower::templates().findMissileTemplate(missileId);
    if (!target || !missile) return;
    MissileBase* shot = tower::shoot(*missile, tower::rollOwner(*missile, m_level), getPosition());
    if (shot) shot->setAirTargetPos(target->getPosition());
}

void TowerCeilingTurret::startDie() {
    playExlosion();
    setDelete(true);
}

void TowerCeilingTurret::playExlosion() {
    tower::explode(tower::entryOf(kKinds, row().kind).explosion, getPosition(), {{-15, -25}, {15, 25}, {0, 50}});
}
