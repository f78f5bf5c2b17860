/*
 * Builds the switch from a button whose normal and pressed pictures each carry an "on" overlay,
 * and shows a state by switching both overlays and the word together. It holds no state of its
 * own: a tap only runs the owner's callback. After init the owner has to call refresh, which alone
 * gives the word its place and its colour.
 */
#include "social/guild/GuildFreeJoinToggle.h"

#include "foundation/vocabulary/TextId.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"

using namespace engine;

namespace {

constexpr TextId kOn{5007};
constexpr TextId kOff{5006};

constexpr std::string_view kOff_ = "ui_nonpack/toggle_small_100px_off.png";
constexpr std::string_view kTap = "ui_nonpack/toggle_small_100px_tap.png";
constexpr std::string_view kOnPicture = "ui_nonpack/toggle_small_100px_on.png";

// The state's word stands over the half of the toggle that the knob leaves free.
constexpr Vec2 kOnWordShift{-9, 0};
constexpr Vec2 kOffWordShift{9, 0};
constexpr int kWordZ = 3;

}  // namespace

kit::Button* GuildFreeJoinToggle::init(Node* panel, Vec2 at, std::function<void()> onTap) {
    m_at = at;
    Sprite* normal = kit::sprite(kOff_);
    m_onSprites[0] = kit::overlay(normal, kOnPicture);
    Sprite* pressed = kit::sprite(kTap);
    // The off picture goes behind the tap picture, so that the pressed look covers it.
    kit::overlay(pressed, kOff_, -1);
    m_onSprites[1] = kit::overlay(pressed, kOnPicture);
    auto* toggle = panel->addChild(make<kit::Button>(normal, pressed, [onTap = std::move(onTap)] { onTap(); }));
    toggle->setPosition(at);
    m_state = kit::label(panel, kOn, {.size = 11, .z = kWordZ});
    return toggle;
}

// Needs init first, as the sprites and the word are null until then. With the toggle at x 204, the
// word stands at 195 for on and at 213 for off.
void GuildFreeJoinToggle::refresh(bool on) {
    for (Node* sprite : m_onSprites) sprite->setVisible(on);
    m_state->setText(kit::Text(on ? kOn : kOff).value);
    m_state->setColor(on ? palette::kWhite : palette::kGrey);
    m_state->setPosition(m_at + (on ? kOnWordShift : kOffWordShift));
}
