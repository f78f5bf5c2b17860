/*
 * Sends touches, keys and typed text to listeners on nodes of a live scene and compares the order
 * in which callbacks were heard. The callbacks append words to one list in the fixture. The tests
 * centre on changes in the middle of an event, such as pausing, removing a node or losing the text
 * focus, and on who else hears a touch that a control has claimed.
 */
#include "engine/input/Input.h"

#include <gmock/gmock.h>

#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class InputTest : public EngineTest {
protected:
    // Takes any arguments, so it fits touch, key and text callbacks alike. It answers true,
    // because the noted word is never empty, and as onBegan that claims the touch.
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
    // Pausing loses the touch for good: resuming before the end does not give it back, so no
    // "ended" follows the "cancelled".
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
    // Runs while the end of the touch is being delivered. The old screen is gone by its turn, and
    // the new one was not there when the touch ended, so neither notes anything.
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
    // Ending the input from inside its own key callback must not let the same key press travel on
    // to the screen.
    box->onKey = [&](KeyCode) { input.endTextInput(box); };
    box->onFocusLost = note("focus lost");
    input.beginTextInput(box, {});
    input.textTyped("a");
    pressKey(KeyCode::Back);
    // Typed after the focus was lost, so "b" reaches nobody and "text" is heard once. The next
    // Back then belongs to the screen.
    input.textTyped("b");
    pressKey(KeyCode::Back);
    EXPECT_THAT(heard, ElementsAre("text", "focus lost", "screen"));
}

// A button in a scroll view swallows its touch and shares it only with the view behind, which never swallows: the
// view can be dragged from the button, a button under it does not also act, and the screen hears the touch only where
// the button passes it on.
TEST_F(InputTest, ASharedTouchReachesTheViewsBehindButNotTheScreen) {
    struct Case {
        bool shares;
        bool passesOn;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {false, false, {"button"}},
        {true, false, {"button", "view"}},
        {true, true, {"button", "view", "screen"}},
    };
    for (const Case& row : cases) {
        heard.clear();
        auto* screen = scene()->addChild(make<Node>());
        screen->listen<AllTouchesListener>()->onEnded = note("screen");
        auto* view = screen->addChild(make<Node>())->listen<TouchListener>();
        // Claims the touch without a note, so that the list shows only who heard the end.
        view->onBegan = [](const Touch&) { return true; };
        view->onEnded = note("view");
        // Added after the view and before the button, so it lies between them. It would claim and
        // note the touch if sharing reached more than the view.
        auto* under = screen->addChild(make<Node>())->listen<TouchListener>();
        under->swallows = true;
        under->onBegan = [](const Touch&) { return true; };
        under->onEnded = note("button under it");
        auto* button = screen->addChild(make<Node>())->listen<TouchListener>();
        button->swallows = true;
        button->sharesWithViewsBehind = row.shares;
        button->passesOn = row.passesOn;
        button->onBegan = [](const Touch&) { return true; };
        button->onEnded = note("button");
        tap({1, 1});
        EXPECT_EQ(heard, row.heard) << "shares " << row.shares << ", passes on " << row.passesOn;
        // Without this the screen of one row would still hear the tap of the next.
        screen->removeFromParent();
    }
}

}  // namespace
