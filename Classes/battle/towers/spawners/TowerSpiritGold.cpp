/*
 * Shows a spirit stone that hatches by the battle clock. It waits on spawn_01 until regen_time,
 * plays spawn_02 once and, when that has run its length, deletes itself and puts a spirit in its
 * place. Destroying it earlier, even in the middle of hatching, ends it through startDie without a
 * spirit.
 */
#include "battle/towers/spawners/TowerSpiritGold.h"

#include <array>
#include <string_view>

#include "battle/effects/BattleEffects.h"
#include "battle/session/GameManager.h"
#include "battle/towers/TowerField.h"
#include "battle/towers/TowerInitData.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "engine/core/Log.h"
#include "foundation/Util.h"
#include "rig/RigAniNode.h"
#include "rig/SkeletonDataResourceManager.h"
#include "rig/data/RigSkeletonData.h"
#include "rig/readers/RigSkeletonBinary.h"
#include "templates/TemplateManager.h"

namespace {

constexpr int kSpiritClass = 20;

struct Stone {
    std::string_view sheet;
    std::string_view skeleton;
    std::string_view skin;
};

constexpr std::array kStones{
    Stone{},
    Stone{"cha/spirit_gold_001_01.plist", "rig/spirit_gold_001_01_spawn.skel", "001_01"},
    Stone{"cha/spirit_gold_002_01.plist", "rig/spirit_gold_002_01_spawn.skel", "002_01"},
};

}  // namespace

// The node is a child held by the base class, so without this it would outlive the hold on
// m_skeletonData, whose bare pointer it was given.
TowerSpiritGold::~TowerSpiritGold() {
    releaseSkeletonData();
}

bool TowerSpiritGold::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    createSkeletonData(row().kind);
    return true;
}

void TowerSpiritGold::createSkeletonData(int kind) {
    if (m_skeletonData) return;
    const Stone& stone = tower::entryOf(kStones, kind);
    // The blank entry has no skeleton; with no node, update never hatches anything.
    if (stone.skeleton.empty()) return;
    SkeletonDataResourceManager::sharedInstance()->addPlist(stone.sheet);
    m_skeletonData = RigSkeletonBinary().readSkeletonData(stone.skeleton);
    m_skeleton = addChild(RigAniNode::create(m_skeletonData.get(), "spawn_01", true));
    if (!m_skeleton) return;
    m_skeleton->setSkin(stone.skin);
    m_skeleton->setZOrder(2);
}

void TowerSpiritGold::releaseSkeletonData() {
    removeAndClear(m_skeleton);
    m_skeletonData = nullptr;
}

void TowerSpiritGold::update(float dt) {
    TowerBase::update(dt);
    if (!m_skeleton || m_delete || !battlefield::isBattleScene()) return;
    if (!m_hatching) {
        m_hatching = isCheckRegenTime();
        if (!m_hatching) return;
        playAni("spawn_02", false);
        // The clock starts here and first advances in the next step, so spawn_02 gets its full
        // length.
        m_hatchClock = 0;
        return;
    }
    m_hatchClock += dt;
    if (!isAniEndCheck(m_hatchClock)) return;
    setDelete(true);
    createUndeadUnit(row().kind, getPosition(), 1);
}

bool TowerSpiritGold::isCheckRegenTime() const {
    // Compares with the battle's play time, not the stone's age, so a stone placed late may start
    // hatching on its first update.
    return Util::isAbove(static_cast<float>(tower::game().getPlayTime()), row().regen_time);
}

bool TowerSpiritGold::isAniEndCheck(float clock) const {
    return m_skeleton && !Util::isUnder(clock, m_skeleton->getDuration());
}

void TowerSpiritGold::createUndeadUnit(int kind, engine::Vec2 at, int level) const {
    // The second stone hatches the spirit after the first one's.
    const int first = tower::templates().getCharacterUndeadID(kSpiritClass, 1);
    // Relies on neighbouring ids: if the first is 500, kind 2 gives 501 and any other kind 500.
    CharacterBase* unit = tower::units().createUndead(kind == 2 ? first + 1 : first, level);
    if (!unit) return;
    unit->setPosition(at);
    unit->playAction(ActionType::Stand);
}

void TowerSpiritGold::startDie() {
    tower::explodeSpawner(&BattleEffects::playEffectJotumBombExplosion, getPosition());
    setDelete(true);
}
