#include "battle/towers/spawners/TowerSpiritGold.h"

#include <fmt/format.h>

#include "battle/effects/BattleEffects.h"
#include "battle/session/GameManager.h"
#include "battle/towers/TowerField.h"
#include "battle/towers/TowerInitData.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "foundation/Util.h"
#include "rig/RigAniNode.h"
#include "templates/TemplateManager.h"

namespace {
constexpr int kSpiritClass = 20;
}  // namespace

bool TowerSpiritGold::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    if (!row().isGimmickSpiritGoldShort() && !row().isGimmickSpiritGoldLong()) return true;
    const std::string skin = fmt::format("00{}_01", row().kind);
    m_skeleton =
        addSkeletonFile(fmt::format("rig/spirit_gold_{}_spawn.skel", skin),
                        fmt::format("cha/spirit_gold_{}.plist", skin), {.animation = "spawn_01", .skin = skin, .z = 2});
    return true;
}

void TowerSpiritGold::update(float dt) {
    TowerBase::update(dt);
    if (!m_skeleton || m_delete || !tower::isInBattle()) return;
    if (!m_hatching) {
        m_hatching = isCheckRegenTime();
        if (m_hatching) playAni("spawn_02", false);
        return;
    }
    m_hatchClock += dt;
    if (!isAniEndCheck()) return;
    setDelete(true);
    createUndeadUnit();
}

bool TowerSpiritGold::isCheckRegenTime() const {
    return Util::isAbove(static_cast<float>(tower::game().getPlayTime()), row().regen_time);
}

bool TowerSpiritGold::isAniEndCheck() const {
    return m_skeleton && !Util::isUnder(m_hatchClock, m_skeleton->getDuration());
}

void TowerSpiritGold::createUndeadUnit() const {
    CharacterBase* unit =
        tower::units().createUndead(tower::templates().getCharacterUndeadID(kSpiritClass, row().kind), 1);
    if (!unit) return;
    unit->setPosition(getPosition());
    unit->playAction(ActionType::Stand);
}

void TowerSpiritGold::startDie() {
    tower::explode(&BattleEffects::playEffectJotumBombExplosion, getPosition(), {{-20, 10}, {30, 20}, {0, -30}});
    setDelete(true);
}
