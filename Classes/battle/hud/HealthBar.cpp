/*
 * Draws one side's HP bar: a plate that carries the fill, a light over it and the portrait. Places
 * and anchors go through fromOuterEnd and outerAnchor, so one layout serves both sides. setRatio
 * shortens the fill by cutting its picture, not by scaling it.
 */
#include "battle/hud/HealthBar.h"

#include "battle/hud/HudParts.h"
#include "data/social/ProfileImageDataManager.h"

using namespace engine;
using namespace engine::act;

namespace {
constexpr Size kBar{148, 10};
}

HealthBar::HealthBar(bool enemy) : m_enemy(enemy) {
    m_plate =
        kit::image(this, "ingame_bar_hp_pc_bg.png", {.at = hud::fromCenter(enemy ? 98 : -98, 306), .flipped = enemy});
    m_fill = kit::image(m_plate, enemy ? "ui_nonpack/ingame_hp_enemy.png" : "ui_nonpack/ingame_hp_pc.png",
                        {.at = fromOuterEnd(0, 2), .anchor = outerAnchor(0)});
    m_light = kit::image(m_plate, "ui_nonpack/ingame_bar_hp_light.png",
                         {.at = fromOuterEnd(0, 2), .anchor = outerAnchor(0), .flipped = enemy, .z = 1});
    // The light stays unseen except during flash.
    m_light->setOpacity(0);
    m_portrait = kit::image(m_plate, "ui_nonpack/ingame_pc_img_bg.png", {.at = fromOuterEnd(-11, 3), .z = 1});
}

// An x of 4 is 4 points from the left edge for the player and 4 from the right edge for the enemy;
// a negative x lies outside the plate.
Vec2 HealthBar::fromOuterEnd(float x, float y) const {
    return {m_enemy ? m_plate->getContentWidth() - x : x, y};
}

void HealthBar::setRatio(float ratio, bool withLight) {
    // Ratios above 1 count as full, and those of 0 or less as empty. A ratio of 0.25 gives a width
    // of 37; the enemy's cut then starts at 111, so its right end remains.
    const float width = ratio > 0 ? kBar.width * std::min(ratio, 1.0f) : 0;
    m_fill->setTextureRect({m_enemy ? kBar.width - width : 0, 0, width, kBar.height});
    if (withLight) hud::cutBar(m_light, width, kBar.height);
}

void HealthBar::flash() {
    // A flash already running is left to finish.
    if (m_light->getRunningActionCount() == 0) m_light->runAction(sequence(fadeIn(0), delay(0.05f), fadeOut(0)));
}

void HealthBar::shake() {
    // The moves go to absolute places and end at the origin, so this node must rest there. The
    // plate, not the node, holds the bar's place on the screen.
    if (getRunningActionCount() > 0) return;
    runAction(sequence(moveTo(0.1f, {-3, 3}), moveTo(0.1f, {3, -3}), moveTo(0.1f, {-2, 1}), moveTo(0.1f, {1, -1}),
                       moveTo(0.1f, {})));
}

void HealthBar::setPortrait(Node* picture) {
    if (picture) m_portrait->addChild(picture)->setPosition(m_portrait->getContentCenter());
}

void HealthBar::showPlayer(const std::string& name, int level) {
    kit::label(m_plate, name, {.at = fromOuterEnd(4, 16), .size = 7, .anchor = outerAnchor(0.5f), .outline = true});
    Node* picture =
        ProfileImageDataManager::sharedProfileImageDataManager()->getMaskedProfileSprite(EProfileType::Bare, level);
    // Without a picture the name still stands, but the level is left out, since its badge belongs
    // to the portrait.
    if (!picture) return;
    setPortrait(picture);
    const Vec2 at = m_portrait->getContentCenter() + Vec2{m_enemy ? 9.0f : -9.0f, 7};
    kit::image(m_portrait, "ui_nonpack/common_pc_lvl_bg.png", {.at = at, .z = 1});
    kit::label(m_portrait, std::to_string(level), {.at = at, .size = 8, .color = palette::kGold, .z = 2});
}

void HealthBar::setCaption(const std::string& text) {
    kit::label(m_plate, text, {.at = fromOuterEnd(7, -7), .size = 9, .anchor = outerAnchor(0.5f), .outline = true});
}

void HealthBar::addMark(float ratio) {
    kit::image(m_plate, "ingame_bar_hp_enemy_critical.png",
               {.at = fromOuterEnd(m_plate->getContentWidth() * ratio, 2), .z = 4});
}
