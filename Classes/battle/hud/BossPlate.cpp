/*
 * Builds a plate at the right edge of the window and returns its empty number label for the caller
 * to fill. Anchored on the right, longer numbers grow leftwards.
 */
#include "battle/hud/BossPlate.h"

#include "battle/hud/HudParts.h"

using namespace engine;

namespace hud {

Label* addBossPlate(Node* parent, float y, TextId caption, float numberSize) {
    const float right = winSize().width - 10;
    kit::image(parent, "ingame_rsc_bg_bossdamage.png", {right - 35, y});
    kit::label(parent, caption, {.at = {right, y + 8}, .size = 9, .anchor = anchor::kRight});
    return kit::label(parent, "",
                      {.at = {right, y - 6}, .size = numberSize, .color = palette::kGold, .anchor = anchor::kRight});
}

}  // namespace hud
