/*
 * Builds two rig halves on the ground layer, steps them from the tower's own update, and marks the
 * tower for deletion when its dying animation is over. Both halves are weak pointers to children
 * of that layer, so they are tested before each use.
 */
#include "battle/towers/objects/TowerPortal.h"

#include <fmt/format.h>

#include "battle/towers/TowerInitData.h"
#include "engine/core/Log.h"
#include "foundation/UtilGame.h"
#include "rig/RigAniNode.h"

using namespace engine;

namespace {
constexpr int kFrontZ = 74;
constexpr int kBackZ = 56;
}  // namespace

bool TowerPortal::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    Node* ground = UtilGame::getGroundLayer();
    if (!ground) return true;
    // The halves share a plist and a position and differ in rig, skin and z: 74 in front, 56
    // behind.
    const auto addHalf = [&](const std::string& name, std::string_view skin, int z) {
        return ground->addChild(createSkeleton(fmt::format("rig/{}.skel", name), "tower/" + row().plist_name,
                                               {.skin = skin, .at = getPosition(), .z = z}));
    };
    m_front = addHalf(row().image_layer1, "001_01", kFrontZ);
    m_back = addHalf(row().image_layer2, "002_01", kBackZ);
    return true;
}

void TowerPortal::update(float dt) {
    TowerBase::update(dt);
    for (RigAniNode* half : {m_front.get(), m_back.get()}) {
        if (half) half->update(dt);
    }
    // With no front half there is no "bomb" animation to wait for, so m_die alone decides.
    if (m_front ? m_front->isEndAni() : m_die) setDelete(true);
}

void TowerPortal::startDie() {
    log("[TowerPortal::destroy]");
    for (RigAniNode* half : {m_front.get(), m_back.get()}) {
        if (half) half->playAni("bomb", false);
    }
}
