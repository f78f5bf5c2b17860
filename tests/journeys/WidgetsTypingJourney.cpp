// The edit box under real keys and an input method.
#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "support/WidgetsJourney.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Boxes are placed here and tapped here, so a tap at this point falls on the box under test.
constexpr Vec2 kBoxAt{100, 100};

EditBox* makeBox() {
    return make<EditBox>(12, Size{100, 40}, nullptr);
}

// Each key is released before the next goes down, so the keys act one by one in the order listed.
void press(std::initializer_list<KeyCode> keys) {
    for (const KeyCode key : keys) {
        Input::get().keyPressed(key);
        Input::get().keyReleased(key);
    }
}

TEST_F(WidgetsJourney, HangulIsTypedAndDeletedByTheSyllable) {
    std::vector<std::string> events;
    EditBox* box = place(makeBox(), kBoxAt);
    box->setPlaceHolder("Name");
    box->setMaxLength(4);
    box->editBoxEditingDidBegin = [&] { events.push_back("begin"); };
    box->editBoxTextChanged = [&](const std::string& text) { events.push_back(text); };
    box->editBoxEditingDidEnd = [&] { events.push_back("end"); };
    box->editBoxReturn = [&] { events.push_back("return"); };
    EXPECT_THAT(shownTexts(), ElementsAre("Name"));

    tap(kBoxAt);
    // Composed text takes the placeholder's place on screen but is not reported, so the events
    // hold no "하". The text typed next replaces it rather than following it.
    Input::get().textComposed("하");
    EXPECT_THAT(shownTexts(), ElementsAre("하"));
    Input::get().textTyped("한글");
    // The first Backspace removes the whole syllable 글. Left puts the caret before 한, where the
    // second Backspace finds nothing to remove and reports nothing.
    press({KeyCode::Backspace, KeyCode::Left, KeyCode::Backspace});
    // The line break is dropped, and the limit of 4 leaves room for three characters beside 한, so
    // "abc" goes in at the caret.
    Input::get().textTyped("a\nbcdef");
    // Delete takes the 한 behind the caret. Enter reports "return" without an "end" and closes the
    // editing, so "late" reaches nobody.
    press({KeyCode::Delete, KeyCode::Enter});
    Input::get().textTyped("late");
    EXPECT_THAT(events, ElementsAre("begin", "한글", "한", "abc한", "abc", "return"));
}

// Only the return key confirms; every other way out of the box is an end of editing, and each editing gets one report.
TEST_F(WidgetsJourney, OnlyTheReturnKeyConfirmsWhatWasTyped) {
    EditBox* box = place(makeBox(), kBoxAt);
    std::vector<std::string> events;
    box->editBoxEditingDidEnd = [&] { events.push_back("end " + box->getText()); };
    box->editBoxReturn = [&] { events.push_back("return " + box->getText()); };
    // The fourth ending leaves its box in the scene, clear of the points that the other endings
    // tap.
    const std::vector<std::pair<std::string, std::function<void()>>> endings{
        {"a touch elsewhere", [&] { tap({300, 200}); }},
        {"the back key", [] { press({KeyCode::Back}); }},
        {"the box hidden",
         [&] {
             box->setVisible(false);
             // Without this step the box would be visible again before a frame had run with it
             // hidden.
             step();
             box->setVisible(true);
         }},
        {"another box", [&] { place(makeBox(), {300, 100})->openKeyboard(); }},
        {"the return key", [] { press({KeyCode::Enter}); }},
    };
    for (const auto& [how, ending] : endings) {
        events.clear();
        box->setText("");
        tap(kBoxAt);
        ASSERT_TRUE(box->isEditing()) << how;
        Input::get().textTyped("ok");
        ending();
        EXPECT_FALSE(box->isEditing()) << how;
        EXPECT_THAT(events, ElementsAre(how == "the return key" ? "return ok" : "end ok")) << how;
    }
}

TEST_F(WidgetsJourney, EditingEndsBeforeAnotherControlHearsOfATouch) {
    EditBox* box = place(makeBox(), kBoxAt);
    std::string stored;
    std::string sent;
    // The button sends only what this handler stored, so `sent` would stay empty if the click were
    // heard first.
    box->editBoxEditingDidEnd = [&] { stored = box->getText(); };
    place(make<Button>(plate()), {300, 100})->setClickHandler([&] { sent = stored; });

    tap(kBoxAt);
    Input::get().textTyped("안");
    // This syllable is still being composed when the button is touched, so ending the editing has
    // to keep it.
    Input::get().textComposed("녕");
    tap({300, 100});
    EXPECT_EQ(sent, "안녕");
    EXPECT_EQ(scene()->getChildrenCount(), 2);
}

TEST_F(WidgetsJourney, AnEditBoxThatIsHiddenOrRemovedGivesUpTheKeyboard) {
    // The box sits in a panel because hiding or removing a parent must release the keyboard too.
    Node* panel = place(make<Node>(), kBoxAt);
    EditBox* box = panel->addChild(makeBox());
    // This keeps a tap from starting the editing; openKeyboard() below still does.
    box->setKeyboardEnable(false);
    tap(kBoxAt);
    EXPECT_FALSE(box->isEditing());

    box->openKeyboard();
    panel->setVisible(false);
    Input::get().textTyped("unseen");
    step();
    EXPECT_EQ(box->getText(), "");
    EXPECT_EQ(Input::get().getTextFocus(), nullptr);

    panel->setVisible(true);
    box->openKeyboard();
    EXPECT_NE(Input::get().getTextFocus(), nullptr);
    panel->removeFromParent();
    step();
    EXPECT_EQ(Input::get().getTextFocus(), nullptr);
    EXPECT_EQ(scene()->getChildrenCount(), 0);
}

TEST_F(WidgetsJourney, InputModesDecideWhatIsTakenAndHowItShows) {
    EditBox* box = place(makeBox(), kBoxAt);
    tap(kBoxAt);
    box->setInputMode(EditBox::InputMode::Numeric);
    // Only the digits pass: the letter, the minus and a byte that is not valid UTF-8 are dropped,
    // which leaves "12".
    Input::get().textTyped("1a-2\xff");
    box->setInputFlag(EditBox::InputFlag::Password);
    EXPECT_EQ(box->getText(), "12");
    EXPECT_THAT(shownTexts(), ElementsAre("••"));

    box->setInputFlag(EditBox::InputFlag::Sensitive);
    box->setInputMode(EditBox::InputMode::MultiLine);
    // In this mode Enter breaks the line instead of confirming.
    press({KeyCode::Enter});
    Input::get().textTyped("northern mountains");
    // The caret climbs from the end of "mountains" over "northern " to the end of "12", so the 3
    // makes "123".
    press({KeyCode::Up, KeyCode::Up});
    Input::get().textTyped("3");
    EXPECT_THAT(shownTexts(), ElementsAre("123", "northern ", "mountains"));
}

}  // namespace
