/*
 * Gives towers short calls for reaching the shared managers, playing effects, handing out buffs
 * and firing missiles, and keeps no state of its own. The blast helpers do nothing while there is
 * no current BattleEffects. Shots pass through shoot: rollOwner prepares an owner whose power
 * comes from the missile's row, while spit takes the power from the tower.
 */
#include "battle/towers/TowerField.h"

#include <initializer_list>

#include "battle/Battlefield.h"
#include "battle/effects/BattleEffects.h"
#include "battle/missiles/MissileBase.h"
#include "battle/missiles/MissileManager.h"
#include "battle/session/GameManager.h"
#include "battle/towers/TowerBase.h"
#include "battle/units/CharacterManager.h"
#include "engine/actions/Actions.h"
#include "foundation/Util.h"
#include "templates/TemplateManager.h"

using namespace engine;

namespace tower {

CharacterManager& units() {
    return *CharacterManager::sharedCharacterManager();
}

GameManager& game() {
    return *GameManager::sharedGameManager();
}

TemplateManager& templates() {
    return *TemplateManager::sharedTemplateManager();
}

int drawBetween(int least, int most) {
    // For 2 to 5 this adds a draw from 0 to 3 to 2. `most` must not be less than `least`.
    return least + Util::getRandom(most - least + 1);
}

void explode(Explosion explosion, Vec2 centre, std::initializer_list<Vec2> offsets, int z) {
    BattleEffects* effects = BattleEffects::current();
    if (!effects || !explosion) return;
    for (const Vec2 offset : offsets) (effects->*explosion)(centre + offset, 1, z);
}

void explodeSpawner(Explosion explosion, Vec2 centre) {
    explode(explosion, centre, {{-20, 10}, {30, 20}, {0, -30}});
}

void burst(Vec2 centre, std::initializer_list<Vec2> offsets) {
    BattleEffects* effects = BattleEffects::current();
    if (!effects) return;
    for (const Vec2 offset : offsets) effects->playStoneCannonSkyEffect(centre + offset);
}

// The width is split evenly: x 100 and width 60 cover 70 to 130.
void addBuffs(bool humanTeam, float x, float width, int buff1, int buff2) {
    if (humanTeam) {
        units().addBuffHumanCharactersInScope(x - width / 2, x + width / 2, buff1, buff2);
    } else {
        units().addBuffUndeadCharactersInScope(x - width / 2, x + width / 2, buff1, buff2);
    }
}

MissileOwnerData rollOwner(const MissileTemplate& missile, int level) {
    MissileOwnerData owner{.ownerType = MissileOwnerType::Tower, .level = level, .humanTeam = false};
    // Keep this draw ahead of the power. Both use up random numbers, and a swap would change the
    // outcome of a recorded battle.
    owner.critical = missile.isCritical(level);
    owner.damage.attackPower = missile.calculateFinalAttackPower(level, 0);
    return owner;
}

MissileBase* shoot(const MissileTemplate& missile, MissileOwnerData owner, Vec2 from) {
    return MissileManager::sharedMissileManager()->createMissile(&missile, owner, from, false, battlefield::kMissileZ);
}

void spit(const TowerBase& shooter, Vec2 from) {
    const MissileTemplate* missile = templates().findMissileTemplate(shooter.row().missile_id);
    // Leaves before the tower's power is asked for, so a row without a missile rolls nothing.
    if (!missile) return;
    const DamageData damage{.attackPower = shooter.getAttackPower(false)};
    shoot(*missile, {.ownerType = MissileOwnerType::Tower, .humanTeam = false, .damage = damage}, from);
}

void setShown(Node* picture, bool shown) {
    if (picture) picture->setVisible(shown);
}

// Swells to 1.3 and settles at scale 1 within 0.16 seconds, whatever scale the picture had before.
void pop(Node& picture) {
    picture.setVisible(true);
    picture.runAction(act::sequence(act::scaleTo(0.08f, 1.3f), act::scaleTo(0.08f, 1)));
}

void squash(Node& picture) {
    picture.runAction(act::sequence(act::scaleTo(0.05f, 0.97f), act::scaleTo(0.05f, 1)));
}

}  // namespace tower
