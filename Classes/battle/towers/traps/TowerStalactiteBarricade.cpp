/*
 * Builds a wall whose look and collapse both follow from its row's kind. Setup gives it either a
 * skeleton or plain body images, and startDie later branches on the same kind. A Bursting wall is
 * replaced by a missile, a Niflheim wall explodes, and a Sinking wall plays a last animation that
 * update waits for. The remaining kinds go through crumble.
 */
#include "battle/towers/traps/TowerStalactiteBarricade.h"

#include "battle/Battlefield.h"
#include "battle/effects/BattleEffects.h"
#include "battle/missiles/MissileManager.h"
#include "battle/towers/TowerField.h"
#include "battle/towers/TowerInitData.h"
#include "engine/scene/Sprite.h"
#include "foundation/SoundManager.h"
#include "rig/RigAniNode.h"
#include "templates/MissileTemplate.h"
#include "templates/TemplateManager.h"

using namespace engine;

namespace {
constexpr int kLinkedZ = 50;
}  // namespace

bool TowerStalactiteBarricade::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    if (kind() == Kind::Bursting || kind() == Kind::Sinking) {
        m_skeleton =
            addSkeleton(row().plist_name, {.animation = row().image_layer2, .loop = false, .skin = row().image_layer1});
        // The row's offset counts forward for the wall's own side, so it changes direction with
        // the team. The break position is taken after the move and would otherwise keep the old x.
        setPositionX(getPositionX() + row().offset * battlefield::forward(m_humanTeam));
        setBreakPos(getPosition());
    } else if (kind() == Kind::Niflheim) {
        m_skeleton = addSkeleton("nifl_barricade_001_01", {.animation = "barricade", .z = 2});
        createLinkedTower(getPosition() + Vec2{0, 15}, kLinkedZ);
    } else {
        initBody();
        m_body2 = addFrame(row().image_layer2, {.z = 3, .visible = false});
    }
    return true;
}

void TowerStalactiteBarricade::update(float dt) {
    TowerBase::update(dt);
    if (!isEndAni()) return;
    // The opening animation plays once, and its end switches the wall to the looping one.
    if (kind() == Kind::Bursting) playAni(row().image_layer3, true);
    // The opening animation ends as well, so m_die is needed to keep a living wall from being
    // deleted then. After startDie the same test waits for the sinking to finish.
    if (kind() == Kind::Sinking && m_die) setDelete(true);
}

void TowerStalactiteBarricade::playDamageEffect() {
    startColor();
    playCrashEffect({-25, 10, 50, getHeight() / 2});
}

void TowerStalactiteBarricade::startDie() {
    SoundManager::getInstance()->playEffect(SoundId::DestroyRock);
    // Outside a battle the collapse is heard but has no effect, missile or wreck.
    if (!battlefield::isBattleScene()) return;
    switch (kind()) {
        case Kind::Niflheim:
            tower::explode(&BattleEffects::playEffectNiflBombExplosion, getPosition(), {{-25, 40}, {25, 25}, {0, 50}});
            return setDelete(true);
        // setDelete has to do no more than mark the wall, since createMissile still reads its row,
        // levels and position afterwards.
        case Kind::Bursting: setDelete(true); return createMissile();
        case Kind::Sinking: return playAni(row().image_layer3, false);
        // Takes Jotunheim, Muspelheim and any row kind that has no name in the enum.
        default: return crumble();
    }
}

void TowerStalactiteBarricade::crumble() {
    // Plain rock only raises dust, drawn over the units like the dust of its blows.
    tower::Explosion explosion = &BattleEffects::playCrashEffect;
    int z = battlefield::kLargeEffectZ;
    if (kind() == Kind::Jotunheim || kind() == Kind::Muspelheim) {
        explosion = kind() == Kind::Jotunheim ? &BattleEffects::playEffectJotumBombExplosion
                                              : &BattleEffects::playEffectMusBombExplosion;
        z = battlefield::kSmallEffectZ;
    }
    tower::explode(explosion, getPosition(), {{-15, 30}, {15, 15}, {0, 60}}, z);
    leaveWreck(0, 1);
}

void TowerStalactiteBarricade::createMissile() const {
    const MissileTemplate* missile = tower::templates().findMissileTemplate(row().missile_id);
    if (!missile) return;
    MissileOwnerData owner = tower::rollOwner(*missile, m_level);
    // rollOwner is given just the missile and the level, so the strengthening and the side are
    // filled in here. Without the side the missile would not be tied to the wall's team.
    owner.strengthenLevel = m_strengthenLevel;
    owner.humanTeam = m_humanTeam;
    MissileManager::sharedMissileManager()->createMissile(missile, owner, getPosition(), true, battlefield::kMissileZ,
                                                          true);
}
