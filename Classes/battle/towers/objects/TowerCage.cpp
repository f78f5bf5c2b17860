/*
 * Hangs prisoners in a cage and puts units on the player's side once it has been shot down. Death
 * sets m_falling; update then lets the cage drop, plays "destruction" when it lands, and at that
 * animation's end deletes the cage and frees the prisoners. The figures shown inside are children
 * of the cage, while the freed units are created anew from the same wave template.
 */
#include "battle/towers/objects/TowerCage.h"

#include <array>

#include "battle/towers/TowerField.h"
#include "battle/towers/TowerInitData.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/player/GameDataManager.h"
#include "foundation/SoundManager.h"
#include "foundation/Util.h"
#include "foundation/UtilGame.h"
#include "rig/RigAniNode.h"
#include "templates/TemplateManager.h"
#include "templates/battle/TowerWaveTemplate.h"

using namespace engine;

namespace {

constexpr float kChainLength = 40;
constexpr float kFallAcceleration = 1000;
constexpr float kLandingY = 55;
constexpr std::array<float, 3> kSlotSides{0, -1, 1};
constexpr int kFreedLane = 1;

std::string_view skeletonOf(const TowerKind& kind) {
    if (kind.isSmallCage()) return "cage_02_small";
    if (kind.isMiddleCage()) return "cage_02_middle";
    return kind.isLargeCage() ? "cage_02_large" : "empty";
}

}  // namespace

bool TowerCage::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    m_skeleton = addSkeleton(skeletonOf(row()), "cage_001", {.animation = "normal", .z = 2, .lead = kOneFrame});
    // A cage 100 high is placed 90 below the ceiling: 50 for its upper half and 40 for the chain.
    setPositionY(tower::kCeilingY - getHeight() / 2 - kChainLength);
    m_wave = tower::templates().findTowerWaveTemplate(row().wave_id);
    for (std::size_t slot = 0; m_wave && slot < m_prisoners.size(); ++slot) {
        const int id = m_wave->characters[slot].id;
        CharacterBase* prisoner = id > 0 ? addChild(tower::units().createUnitNode(id), 1) : nullptr;
        if (!prisoner) continue;
        prisoner->setFaceRight(true);
        prisoner->setIsInCage(true);
        prisoner->playAction(ActionType::Stand);
        prisoner->update(kOneFrame);
        prisoner->setPosition(getPrisonerPlace(slot));
        m_prisoners[slot] = prisoner;
    }
    return true;
}

Vec2 TowerCage::getPrisonerPlace(std::size_t slot) const {
    const float spacing = row().isSmallCage() ? 15 : 20;
    // Slots 0, 1 and 2 stand at 0, -15 and 15 from "bone2" in a small cage. update asks again each
    // time, so the prisoners follow the bone.
    return (m_skeleton ? m_skeleton->getBonePos("bone2") : Vec2{}) + Vec2{kSlotSides[slot] * spacing, 0};
}

void TowerCage::update(float dt) {
    TowerBase::update(dt);
    if (!m_skeleton) return;
    for (std::size_t slot = 0; slot < m_prisoners.size(); ++slot) {
        if (!m_prisoners[slot]) continue;
        m_prisoners[slot]->update(dt);
        m_prisoners[slot]->setPosition(getPrisonerPlace(slot));
    }
    if (!m_die || m_delete || !battlefield::isBattleScene()) return;
    // Returning here keeps the end of an earlier animation from freeing the prisoners in mid-air.
    if (m_falling) return fall(dt);
    if (!isEndAni()) return;
    // m_delete also bars this branch in later updates, so the prisoners are freed once.
    setDelete(true);
    freePrisoners();
}

void TowerCage::fall(float dt) {
    // From the starting speed of 500, a step of 0.1 seconds drops the cage by 50 and then raises
    // the speed to 600.
    setPositionY(getPositionY() - m_fallSpeed * dt);
    m_fallSpeed += kFallAcceleration * dt;
    const float restingY = kLandingY + getHeight() / 2;
    if (Util::isOver(getPositionY(), restingY)) return;
    SoundManager::getInstance()->playEffect("effect_common_destory_wood.wav");
    // The last step may go past the resting height, so the cage is put back on it.
    setPositionY(restingY);
    playAni("destruction", false);
    m_falling = false;
}

void TowerCage::freePrisoners() const {
    for (std::size_t slot = 0; m_wave && slot < m_prisoners.size(); ++slot) {
        const auto& freed = m_wave->characters[slot];
        if (freed.id <= 0) continue;
        const UnitPlacement place{getPosition() + getPrisonerPlace(slot), kFreedLane,
                                  UtilGame::getDrawOrderUnit(kFreedLane)};
        // The wave's min and max decide how many units a slot yields, which may differ from the
        // single figure shown in the cage.
        for (int count = tower::drawBetween(freed.min, freed.max); count > 0; --count) {
            CharacterBase* unit = tower::units().createHuman(freed.id, freed.level, 0, place);
            // One failed creation gives up the rest of this slot; the next slot is still tried.
            if (!unit) break;
            if (GameDataManager::sharedGameDataManager()->isTutorial()) {
                unit->setForceStand(true);
            } else {
                unit->playAction(ActionType::Move);
            }
        }
    }
}
