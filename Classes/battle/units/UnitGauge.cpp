/*
 * Draws the HP bar, level plate and guild icon as children of a unit. build() makes the bar and
 * plate once and hides them; after that refresh() decides from the unit's pose and HP whether they
 * show, and cuts the fill to length. Parts that were not built stay null, and the other methods
 * check for that. The guild icon is apart from this: hide() leaves it alone, and hideIcons() hides
 * it.
 */
#include "battle/units/UnitGauge.h"

#include "battle/session/GameManager.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/UnitRules.h"
#include "data/stage/StageManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/text/CharMapLabel.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilString.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr int kIconZ = 9;
constexpr int kGaugeZ = 10;
// The part of the fill's texture that is shown at full HP. At a percentage of 0.4 refresh() shows
// 12 by 4 of it.
constexpr Size kFill{30, 4};

// Passes a missing child on as null, so the member it is stored in tells whether the part exists.
template <class T>
T* attach(Node& parent, T* child, Vec2 anchorPoint, Vec2 position) {
    if (!child) return nullptr;
    child->setAnchorPoint(anchorPoint);
    child->setPosition(position);
    return parent.addChild(child, kGaugeZ);
}

}  // namespace

void UnitGauge::build() {
    // A boss has no level plate. Its bar is built only on the human side or in a team stage, and
    // always with the friendly fill.
    if (!m_unit.row().isBossType()) {
        buildLevelPlate();
        buildBar(-12, m_unit.getHeight() + 5, m_unit.isHumanTeam());
    } else if (m_unit.isHumanTeam() || unitRules::isTeamStage()) {
        buildBar(-13.75f, m_unit.getHeight() + 30, true);
    }
    hide();
}

void UnitGauge::buildLevelPlate() {
    // A stage may show its enemies at a level and a tier of its own choosing.
    const auto* stage = StageManager::getInstance();
    // 0 means no preview, and the unit's own value is used. With a preview of 30, an enemy of
    // level 12 shows 30.
    const int previewLevel = m_unit.isHumanTeam() ? 0 : stage->getPreviewLevel();
    const int previewTier = m_unit.isHumanTeam() ? 0 : stage->getPreviewTier();
    const int ownLevel = m_unit.row().isBeastTankWolf() ? m_unit.getKind() : m_unit.getLevel();
    const std::string level = std::to_string(previewLevel > 0 ? previewLevel : ownLevel);

    const float top = m_unit.getHeight();
    m_plate = attach(m_unit, Sprite::create("ui_nonpack/level_bg.png"), anchor::kBottom, {-20, top + 2});
    m_level = attach(m_unit, CharMapLabel::create(level, "ui_nonpack/common_number_14pt.png", {5, 8}, '.'),
                     anchor::kBottom, {-20, top + 3});
    if (!m_plate || !m_level) return;
    m_level->setScale(0.85f);
    if (m_unit.row().isHumanType() || previewTier > 0) {
        const Color3 color = UtilGame::getTierColor(previewTier > 0 ? previewTier : m_unit.getTier());
        m_plate->setColor(color);
        m_level->setColor(color);
    }
}

void UnitGauge::buildBar(float x, float y, bool friendly) {
    m_frame = attach(m_unit, Sprite::create("ui_nonpack/ingame_hpgauge_bg.png"), anchor::kBottomLeft, {x, y});
    if (!m_frame) return;
    const auto* fill = friendly ? "ui_nonpack/ingame_hpgauge_bar_me.png" : "ui_nonpack/ingame_hpgauge_bar_enemy.png";
    m_fill = attach(*m_frame, Sprite::create(fill), anchor::kBottomLeft, {});
}

void UnitGauge::setVisible(bool visible) {
    // The fill and the heal glow are children of the frame and vanish with it, so they need no
    // entry here.
    for (Node* part : std::array<Node*, 3>{m_frame, m_plate, m_level}) {
        if (part) part->setVisible(visible);
    }
}

void UnitGauge::show() {
    if (GameManager::sharedGameManager()->isDrawUI() && !m_unit.isDie() && !m_unit.isInCage()) setVisible(true);
}

void UnitGauge::refresh() {
    const AniType pose = m_unit.getNowAniType();
    const bool thrown = pose == AniType::KnockbackBig || pose == AniType::KnockbackSmall;
    // A thrown unit shows no bar, and neither does one at full HP.
    if (GameManager::sharedGameManager()->isGameOver() || thrown || m_unit.getHP() >= m_unit.getHPMax()) {
        hide();
    } else {
        show();
    }
    // Also done while hidden, so that the length is right when the bar next appears.
    if (m_fill) m_fill->setTextureRect({0, 0, m_unit.getHPPercentage() * kFill.width, kFill.height});
}

void UnitGauge::createHealHPEffect() {
    if (!m_frame) return;
    // Removes the glow of an earlier call, so there is one at most and its 1.2 second cycle starts
    // over.
    releaseHealHPEffect();
    m_healGlow =
        attach(*m_frame, Sprite::create("ui_nonpack/ingame_hpgauge_fx_heal.png"), anchor::kBottomLeft, {-3, -3});
    if (!m_healGlow) return;
    // Starts transparent, because the cycle opens with a fade in.
    m_healGlow->setOpacity(0);
    m_healGlow->runAction(repeatForever(sequence(fadeIn(0.5f), delay(0.2f), fadeOut(0.5f))));
}

void UnitGauge::releaseHealHPEffect() {
    removeAndClear(m_healGlow);
}

void UnitGauge::createGuildIcon(int iconId) {
    removeAndClear(m_guildIcon);
    m_guildIcon = m_unit.addChild(Sprite::createWithFrameName(UtilString::getGuildIconName(iconId)), kIconZ);
    if (!m_guildIcon) return;
    m_guildIcon->setPosition(0, m_unit.getHeight() + 15);
    m_guildIcon->setScale(0.32f);
}

void UnitGauge::hideIcons() {
    if (m_guildIcon) m_guildIcon->setVisible(false);
}
