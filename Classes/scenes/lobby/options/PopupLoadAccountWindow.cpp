/*
 * Puts a title, a question, a note and two buttons on one frame, where either button just marks
 * the popup deleted, so the choice leaves no trace in any state.
 */
#include "scenes/lobby/options/PopupLoadAccountWindow.h"

#include "ui/PopupTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

const PopupRow<PopupLoadAccountWindow> kLoadRow{PopupType::LoadAccount};

constexpr TextId kLoadTitle{720000806};
constexpr TextId kLoadQuestion{720000807};
constexpr TextId kLoadNote{720000808};
constexpr TextId kLater{58003};

constexpr std::string_view kFrame = "ui_nonpack/common_systempopups_bg.png";
constexpr kit::ButtonLook kCancelButton = kit::kPlainButton;
constexpr kit::ButtonLook kOkButton = kit::kConfirmButton;

}  // namespace

void PopupLoadAccountWindow::initWindow() {
    PopupBaseWindow::initWindow();
    auto* frame = kit::image(this, kFrame);
    // The labels and buttons are children of the frame, so their positions count from the frame
    // and move with it.
    kit::label(frame, kLoadTitle, {.at = {137, 159}, .size = 19, .color = palette::kDarkBrown});
    // The question runs wider than the parchment at this size.
    kit::label(frame, kLoadQuestion, {.at = {137, 121}, .size = 11, .color = palette::kBrown, .fit = 240});
    kit::label(frame, kLoadNote, {.at = {137, 105}, .size = 15, .color = palette::kBrown});
    kit::button(frame, kCancelButton, kLater, {68, 51}, [this] { setDeleted(true); });
    // The confirming button has no text of its own and reuses the title, so changing that text
    // changes both places.
    kit::button(frame, kOkButton, kLoadTitle, {206, 51}, [this] { setDeleted(true); });
}
