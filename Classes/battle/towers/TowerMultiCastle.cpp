/*
 * Builds the castle from two visible layers and a hidden ruin, and swaps them when it falls. Dying
 * and a direct call of destroy() take the same path, and the castle is not marked for deletion, so
 * the ruin stays on the field.
 */
#include "battle/towers/TowerMultiCastle.h"

#include "battle/effects/BattleEffects.h"
#include "battle/towers/TowerField.h"
#include "battle/towers/TowerInitData.h"
#include "engine/scene/Sprite.h"
#include "foundation/SoundManager.h"

using namespace engine;

bool TowerMultiCastle::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    initBody(1);
    m_body2 = addFrame(row().image_layer2, {});
    m_ruin = addFrame("m_castle_02.png", {.visible = false});
    return true;
}

void TowerMultiCastle::destroy() {
    tower::setShown(m_body, false);
    tower::setShown(m_body2, false);
    tower::setShown(m_ruin, true);
    if (auto* effects = BattleEffects::current()) {
        effects->playRigEffect({.skeleton = "rig/multi_gate_destroy.skel",
                                .sheet = "effect/multi_gate_destroy.plist",
                                .animation = "destroy",
                                .at = getPosition() + Vec2{0, 15}});
    }
    // Sound and music stand outside the check for effects, so they play even when there is no
    // current BattleEffects.
    SoundManager::getInstance()->playEffect(SoundId::Victory);
    SoundManager::getInstance()->playBgm(MusicId::Victory);
}
