/*
 * Drives touches and network waits frame by frame. `slide` leaves the finger down after its last
 * move, so a test has to call `lift` to end the touch.
 */
#include "support/WidgetsJourney.h"

#include "engine/core/Files.h"
#include "engine/input/Input.h"
#include "engine/net/NetworkActivity.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"

using namespace engine;

WidgetsJourney::WidgetsJourney() : folder(files::writablePath()) {
    Font::get(kFont);
}

Node* WidgetsJourney::plate(Size size) {
    return make<LayerColor>(kWhite, size);
}

void WidgetsJourney::awaitNetwork() {
    while (isNetworkBusy()) {
        // A failed assertion leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(waitForNetwork());
        step();
    }
}

void WidgetsJourney::slide(Vec2 from, Vec2 to, int frames) {
    Input::get().touchBegan(from);
    for (int frame = 1; frame <= frames; ++frame) {
        step();
        // With 6 frames the third move lands halfway and the sixth on `to`, with no step after it.
        Input::get().touchMoved(from + (to - from) * frame / frames);
    }
}

void WidgetsJourney::lift(Vec2 point) {
    Input::get().touchEnded(point);
    step();
}

std::vector<std::string> WidgetsJourney::shownTexts() {
    std::vector<std::string> texts;
    scene()->forEachInDrawingOrder([&](Node& node) {
        const auto* label = dynamic_cast<Label*>(&node);
        if (label && label->isShown()) texts.push_back(label->getText());
    });
    return texts;
}
