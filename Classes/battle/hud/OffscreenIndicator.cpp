/*
 * Builds the button from one of two looks, chosen by side, and lays a glow over it that pulses
 * without end, whether the button is shown or not.
 */
#include "battle/hud/OffscreenIndicator.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "ui/kit/Image.h"

using namespace engine;
using namespace engine::act;

namespace {

struct Look {
    std::string_view picture;
    std::string_view glow;
};

constexpr Look kOwnLook{"ui_nonpack/ingame_indicator_outcamera_me.png",
                        "ui_nonpack/ingame_indicator_outcamera_me_fx.png"};
constexpr Look kEnemyLook{"ui_nonpack/ingame_indicator_outcamera_monster.png",
                          "ui_nonpack/ingame_indicator_outcamera_monster_fx.png"};
constexpr float kEdgeGap = 26;
constexpr float kHeight = 72;

}  // namespace

OffscreenIndicator::OffscreenIndicator(bool humanTeam, TapHandler onTap)
    : Button(kit::sprite((humanTeam ? kOwnLook : kEnemyLook).picture), nullptr, std::move(onTap)) {
    // The gap is taken inward from either edge: in a window 480 wide, the positions are 454 and
    // 26.
    setPosition(humanTeam ? winSize().width - kEdgeGap : kEdgeGap, kHeight);
    setVisible(false);
    Node* glow = kit::image(this, (humanTeam ? kOwnLook : kEnemyLook).glow, {25, 16});
    glow->setOpacity(0);
    // One round lasts 1.2 seconds, starting from the opacity of 0 set above.
    glow->runAction(repeatForever(sequence(fadeIn(0.5f), delay(0.2f), fadeOut(0.5f))));
}
