/*
 * Shows a flag or chair with a glowing aura on the ground and hands out buffs in every frame until
 * it dies. Creation makes the skeleton and then the aura. From then on update counts down the
 * duration, moves the animation on and applies the buffs. Death comes either from the timer or
 * from damage, and deletion waits for a closing animation where one is played.
 */
#include "battle/towers/objects/TowerTotem.h"

#include <fmt/format.h>

#include "battle/Battlefield.h"
#include "battle/towers/TowerField.h"
#include "battle/towers/TowerInitData.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "foundation/SoundManager.h"
#include "foundation/Timers.h"
#include "foundation/UtilGame.h"
#include "rig/RigAniNode.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {
// Turns the attack scope into a horizontal scale: a scope of 304 stretches the aura to 2.
constexpr float kAuraWidth = 152;
constexpr int kChairAuraZ = 48;
}  // namespace

bool TowerTotem::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    createSkeletonResourceData();
    createAura();
    return true;
}

void TowerTotem::createSkeletonResourceData() {
    if (row().isGulltopprFlag()) {
        // The kind is counted from 0 and the skins from 1, so kind 0 loads "001_01".
        const std::string skin = fmt::format("001_{:02}", row().kind + 1);
        m_skeleton = addSkeletonFile(fmt::format("rig/gulltoppr_drop1_{}.skel", skin),
                                     fmt::format("effect/gulltoppr_drop1_{}.plist", skin),
                                     {.animation = "drop", .loop = false, .skin = skin});
    } else if (row().isEinherjarChair()) {
        m_skeleton = addSkeleton("einherjar_warlord_chair_" + row().image_layer1,
                                 {.animation = row().image_layer2, .skin = row().image_layer1, .flipped = m_humanTeam});
    }
}

void TowerTotem::createAura() {
    Node* ground = UtilGame::getGroundLayer();
    if (!ground) return;
    const bool chair = row().isEinherjarChair();
    std::string name = row().aura_resource_name;
    if (chair) name = kit::uiFile(name);
    if (name == "empty") name = "gultoppr_skill_light.png";
    m_aura = kit::image(ground, name,
                        {.at = getPosition() - Vec2{0, 20},
                         .anchor = anchor::kBottom,
                         .z = chair ? kChairAuraZ : battlefield::kSmallEffectZ});
    m_aura->setBlendFunc(blend::kAdditive);
    m_aura->setScaleX(row().getAttackScope(m_level) / kAuraWidth);
}

void TowerTotem::releaseTower() {
    TowerBase::releaseTower();
    // The aura is a child of the ground layer, not of the tower, so it has to be removed by hand.
    if (Sprite* aura = m_aura) aura->removeFromParent();
}

void TowerTotem::update(float dt) {
    updateDuration(dt);
    TowerBase::update(dt);
    if (isEndAni()) {
        // A flag's finished "drop" leads to a looping "stand", not to deletion. Other finished
        // animations remove the totem once m_die is set.
        if (row().isGulltopprFlag() && isPlaying("drop")) {
            playAni("stand", true);
        } else if (m_die) {
            setDelete(true);
        }
    }
    if (!m_die) addBuffs();
}

void TowerTotem::updateDuration(float dt) {
    if (!timers::runsOut(m_duration, dt)) return;
    setDie(true);
    if (row().isGulltopprFlag()) playAni("end", false);
    if (m_aura) m_aura->runAction(act::fadeOut(0.5f));
}

void TowerTotem::addBuffs() const {
    const float scope = row().getAttackScope(1);
    // A flag gives buff1 to its own side and buff2 to the other. A chair gives both to its own
    // side.
    if (row().isGulltopprFlag()) {
        tower::addBuffs(m_humanTeam, getPositionX(), scope, row().buff1);
        tower::addBuffs(!m_humanTeam, getPositionX(), scope, row().buff2);
    } else if (row().isEinherjarChair()) {
        tower::addBuffs(m_humanTeam, getPositionX(), scope, row().buff1, row().buff2);
    }
}

void TowerTotem::playDamageEffect() {
    startColor();
    playCrashEffect({-25, 10, 50, getHeight() / 2});
}

void TowerTotem::startDie() {
    if (!row().isEinherjarChair()) return setDelete(true);
    SoundManager::getInstance()->playEffect(SoundId::DestroyRock);
    // Without a skeleton or outside a battle, "destroy" could not be waited for, so the chair is
    // deleted at once. Otherwise update deletes it when the animation ends.
    if (!m_skeleton || !battlefield::isBattleScene()) return setDelete(true);
    playAni("destroy", false);
}
