#include "engine/input/Input.h"

#include <gmock/gmock.h>

#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class InputTest : public EngineTest {
protected:
    auto note(const char* what) {
        return [this, what](const auto&...) { return !heard.emplace_back(what).empty(); };
    }

    Input& input = Input::get();
    Node* node = scene()->addChild(make<Node>());
    std::vector<std::string> heard;
};

TEST_F(InputTest, AControlPausedDuringATouchHearsOneCancelAndNoEnd) {
    auto* control = node->listen<TouchListener>();
    control->onBegan = note("began");
    control->onEnded = note("ended");
    control->onCancelled = note("cancelled");
    input.touchBegan({1, 1});
    node->pauseListeners();
    input.touchMoved({2, 2});
    node->resumeListeners();
    input.touchEnded({2, 2});
    EXPECT_THAT(heard, ElementsAre("began", "cancelled"));
}

TEST_F(InputTest, ACallbackMayReplaceTheScreenUnderTheTouch) {
    node->listen<AllTouchesListener>()->onEnded = note("old screen");
    auto* control = node->addChild(make<Node>())->listen<TouchListener>();
    control->onBegan = note("began");
    control->onEnded = [this](const Touch&) {
        node->removeFromParent();
        scene()->addChild(make<Node>())->listen<AllTouchesListener>()->onEnded = note("new screen");
    };
    tap({1, 1});
    EXPECT_THAT(heard, ElementsAre("began"));
}

TEST_F(InputTest, TheBackKeyThatEndsTypingDoesNotAlsoCloseTheScreen) {
    scene()->listen<KeyListener>()->onReleased = note("screen");
    auto* box = node->listen<TextListener>();
    box->onText = note("text");
    box->onKey = [&](KeyCode) { input.endTextInput(box); };
    box->onFocusLost = note("focus lost");
    input.beginTextInput(box, {});
    input.textTyped("a");
    pressKey(KeyCode::Back);
    input.textTyped("b");
    pressKey(KeyCode::Back);
    EXPECT_THAT(heard, ElementsAre("text", "focus lost", "screen"));
}

}  // namespace
