/*
 * Turns the damage dealt to the boss so far into gold and shows it beside an icon. The amount is
 * worked out anew from the total at each update, so nothing is added up here.
 */
#include "battle/hud/WorldBossRewardGold.h"

#include "battle/hud/BossPlate.h"
#include "battle/hud/HudParts.h"
#include "foundation/UtilString.h"

using namespace engine;
using namespace hud;

namespace {
constexpr TextId kGoldCaption{720000365};
constexpr float kIconGap = 10;
}  // namespace

WorldBossRewardGold::WorldBossRewardGold()
    : m_amount(addBossPlate(this, 194, kGoldCaption, 12)),
      m_icon(kit::image(this, "ui_nonpack/common_icon_rsc_gold.png")) {
    m_amount->setText("+0");
    m_icon->setPosition(m_amount->getPosition() - Vec2{m_amount->getContentWidth() + kIconGap, 0});
}

int WorldBossRewardGold::worldBossGold(int damage) {
    const int score = static_cast<int>(static_cast<float>(damage) / static_cast<float>(kDamagePerScore));
    const GlobalTemplate& all = globals();
    // A score below 1 has no usable logarithm, and a base of 1 would divide by zero. With a base
    // of 10 and a factor of 100, a score of 1000 gives 3 * 100 = 300.
    if (score < 1 || all.m_worldBossRewardGold1 <= 1) return 0;
    const double gold = std::round(std::log(score) / std::log(all.m_worldBossRewardGold1) * all.m_worldBossRewardGold2);
    return static_cast<int>(std::min<double>(gold, all.m_worldBossRewardGold3));
}

void WorldBossRewardGold::update(float) {
    const int damage = player().getBossAccrueDamage();
    if (damage <= 0) return;
    m_amount->setText("+" + UtilString::getNumberString(worldBossGold(damage)));
    // The icon sits left of the text, so it has to move whenever the number changes width.
    m_icon->setPosition(m_amount->getPosition() - Vec2{m_amount->getContentWidth() + kIconGap, 0});
}
