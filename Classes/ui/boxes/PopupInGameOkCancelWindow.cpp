/*
 * Builds a box over the running battle: a shade that darkens the screen, a background that pops
 * up, a message and three buttons. The buttons only post one of two notifications, so an answer
 * has no effect until a listener acts on it; a tap by itself does not close the box.
 */
#include "ui/boxes/PopupInGameOkCancelWindow.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Notifications.h"
#include "engine/scene/LayerColor.h"
#include "ui/boxes/MessageBox.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {
constexpr TextId kOutOfHearts{334};
}

PopupInGameOkCancelWindow::PopupInGameOkCancelWindow() {
    setPosition(winSize().center());

    auto* shade = addChild(make<LayerColor>(Color4(kBlack, 0)));
    // The layer sits at the middle of the window, so the shade is moved back by half a window to
    // start at the corner.
    shade->setPosition(-winSize().center());
    shade->runAction(act::fadeTo(0.3f, 200));

    m_background = kit::image(this, MessageBox::kBackground, {.scale = 0});
    // Overshoots to 110% and settles at full size within the shade's 0.3 seconds.
    m_background->runAction(act::sequence(act::scaleTo(0.2f, 1.1f), act::scaleTo(0.1f, 1)));
    kit::label(m_background, kOutOfHearts, {.at = {143, 136}, .size = 14, .color = palette::kBrown, .box = {195, 56}});
    addButtons();
}

void PopupInGameOkCancelWindow::addButtons() {
    const auto onOk = [] { notifications::post(kAccepted); };
    const auto onCancel = [] { notifications::post(kDeclined); };
    // This box swaps the tap picture in for the button's own when pressed.
    constexpr kit::ButtonLook look{.image = kit::kPlainButton.image, .pressed = kit::kButtonTap};
    for (kit::Button* button : {
             kit::button(m_background, look.captioned(18, palette::kWhite), MessageBox::kCancel, {91, 57}, onCancel),
             kit::button(m_background, look.captioned(18), MessageBox::kOk, {196, 57}, onOk),
             kit::button(m_background, kit::kCloseButton, {270, 185}, onCancel),
         }) {
        button->setGuarded(false);
    }
}

// Removes the box alone; the layer and its shade stay.
void PopupInGameOkCancelWindow::releaseWindow() {
    removeAndClear(m_background);
}

void PopupInGameOkCancelWindow::onReplaceScene() {
    releaseWindow();
    kit::goTo(SceneType::WorldMap);
}
