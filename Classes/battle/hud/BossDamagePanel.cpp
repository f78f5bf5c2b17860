/*
 * Compares the player's added-up boss damage with the last one shown on each tick, and rewrites
 * the label only on a change.
 */
#include "battle/hud/BossDamagePanel.h"

#include "battle/hud/BossPlate.h"
#include "battle/hud/HudParts.h"
#include "foundation/UtilString.h"

using namespace engine;
using namespace hud;

namespace {
constexpr TextId kDamageCaption{8905};
constexpr TextId kScoreCaption{81017};
}  // namespace

BossDamagePanel::BossDamagePanel()
    : m_damage(addBossPlate(this, 226, stage().isStageTypeWorldBoss() ? kScoreCaption : kDamageCaption, 16)) {
    // The label starts empty, and a damage of zero equals the initial shown value, so the update
    // alone would never write it.
    showDamage(player().getBossAccrueDamage());
}

void BossDamagePanel::update(float) {
    const int damage = player().getBossAccrueDamage();
    if (damage != m_shownDamage) showDamage(damage);
}

void BossDamagePanel::showDamage(int damage) {
    // The full damage is kept, not the score: 1234 may read as 123.
    m_shownDamage = damage;
    // The world boss counts its score in tenths of the damage.
    m_damage->setText(UtilString::getNumberString(stage().isStageTypeWorldBoss() ? damage / kDamagePerScore : damage));
}
