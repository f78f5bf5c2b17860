#include "battle/hud/BossDamagePanel.h"

#include "battle/hud/HudParts.h"
#include "foundation/UtilString.h"

using namespace engine;
using namespace hud;

namespace {

constexpr TextId kDamageCaption{8905};
constexpr TextId kScoreCaption{81017};
constexpr TextId kGoldCaption{720000365};
constexpr int kDamagePerScore = 10;

/// A captioned plate at the right edge. Answers the label for its number.
Label* addPlate(Node* parent, float y, TextId caption, float numberSize) {
    const float right = winSize().width - 10;
    kit::image(parent, "ingame_rsc_bg_bossdamage.png", {right - 35, y});
    kit::label(parent, caption, {.at = {right, y + 8}, .size = 9, .anchor = anchor::kRight});
    return kit::label(parent, "",
                      {.at = {right, y - 6}, .size = numberSize, .color = palette::kGold, .anchor = anchor::kRight});
}

}  // namespace

BossDamagePanel::BossDamagePanel()
    : m_damage(addPlate(this, 226, stage().isStageTypeWorldBoss() ? kScoreCaption : kDamageCaption, 16)) {
    if (stage().isStageTypeWorldBoss()) {
        m_gold = addPlate(this, 194, kGoldCaption, 12);
        m_goldIcon = kit::image(this, "ui_nonpack/common_icon_rsc_gold.png");
    }
    showDamage(player().getBossAccrueDamage());
}

int BossDamagePanel::worldBossGold(int damage) {
    const int score = damage / kDamagePerScore;
    const GlobalTemplate& all = globals();
    if (score < 1 || all.m_worldBossRewardGold1 <= 1) return 0;
    const double gold = std::round(std::log(score) / std::log(all.m_worldBossRewardGold1) * all.m_worldBossRewardGold2);
    return static_cast<int>(std::min<double>(gold, all.m_worldBossRewardGold3));
}

void BossDamagePanel::refresh() {
    const int damage = player().getBossAccrueDamage();
    if (damage != m_shownDamage) showDamage(damage);
}

void BossDamagePanel::showDamage(int damage) {
    m_shownDamage = damage;
    m_damage->setText(UtilString::getNumberString(m_gold ? damage / kDamagePerScore : damage));
    if (!m_gold) return;
    m_gold->setText("+" + UtilString::getNumberString(worldBossGold(damage)));
    m_goldIcon->setPosition(m_gold->getPosition() - Vec2{m_gold->getContentWidth() + 10, 0});
}
