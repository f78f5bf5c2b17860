/*
 * Plays a popup's opening animation and lays the dark backdrop behind it. runOpenAction places the
 * popup at its starting point, starts the action and returns at once with the time to allow for
 * it.
 */
#include "ui/PopupEntrance.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "ui/kit/Image.h"

using namespace engine;
using namespace engine::act;

namespace PopupEntrance {
namespace {

constexpr float kScaleSeconds = 0.3f;
// The sum of the three moves in arriveAt, 0.3 + 0.1 + 0.05; change them together.
constexpr float kTravelSeconds = 0.45f;

/// Rushes to its place, rebounds a little and settles.
Action arriveAt(Vec2 place, Vec2 rebound) {
    return sequence(easeOut(moveTo(0.3f, place), 3), moveTo(0.1f, place + rebound), moveTo(0.05f, place));
}

}  // namespace

float runOpenAction(PopupBaseWindow& popup, std::function<void()> onFinished) {
    // Moves the callback away, so it can be used for one action per call.
    const auto run = [&](Action action) { popup.runAction(sequence(std::move(action), call(std::move(onFinished)))); };
    const Vec2 center = winSize().center();
    const float top = winSize().height;

    switch (popup.getActionType()) {
        case PopupBaseWindow::OpenAction::Scale:
            popup.setScale(0.1f);
            run(sequence(scaleTo(0.15f, 1.1f), scaleTo(0.05f, 1)));
            return kScaleSeconds;
        case PopupBaseWindow::OpenAction::Drop:
            popup.setPosition(center.x, top + 400);
            // In a window 320 high it falls from y 720 to 168, rebounds to 178 and settles at 168.
            run(arriveAt({center.x, top - 152}, {0, 10}));
            return kTravelSeconds;
        case PopupBaseWindow::OpenAction::Slide:
            popup.setPosition(center.x + winSize().width, center.y);
            run(arriveAt(center, {10, 0}));
            return kTravelSeconds;
        // No action runs, so onFinished is not called.
        case PopupBaseWindow::OpenAction::None: break;
    }
    return 0;
}

Node* addBackdrop(const PopupBaseWindow& popup) {
    // The backdrop is the popup's sibling, one step below it, so the popup needs a parent first.
    if (!popup.getParent()) return nullptr;
    return kit::image(popup.getParent(), "title/common_popupblack_bg.png",
                      {.at = winSize().center(), .scale = 4, .z = popup.getZOrder() - 1});
}

}  // namespace PopupEntrance
