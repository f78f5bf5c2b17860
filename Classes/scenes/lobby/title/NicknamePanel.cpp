/*
 * Builds the name form and judges the name in two stages. The cheap test of width runs each time
 * the owner calls checkStringLenth and decides whether OK can be pressed; the filters for
 * characters and words run when editing ends or OK is pressed. The panel neither stores the name
 * nor closes itself: `onAccepted` tells the owner, who can read it with getNickname.
 */
#include "scenes/lobby/title/NicknamePanel.h"

#include "engine/core/Log.h"
#include "foundation/Text.h"
#include "foundation/UtilString.h"
#include "foundation/widgets/VHEditBox.h"
#include "templates/TemplateManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

constexpr TextId kHeading{51067};
constexpr TextId kHint{720000953};
constexpr TextId kPlaceholder{51035};
constexpr TextId kNameNotAllowed{51053};
constexpr TextId kOk{81005};
constexpr TextId kCancel{607};

constexpr std::string_view kTap = "title/title_b_big_156px_tap.png";
constexpr kit::ButtonLook kOkButton = kit::confirmingLook("title/title_b_big_156px_positive_normal.png", kTap, 15);
constexpr kit::ButtonLook kCancelButton = kit::plainLook("title/title_b_big_156px_normal.png", kTap, 15);

constexpr Size kTextBox{235, 50};
constexpr int kNarrowestName = 4;
constexpr int kWidestName = 16;
// The field takes more than the widest name, so the width is enforced by checkStringLenth and not
// by the field.
constexpr int kLongestInput = 20;
constexpr int kDisabledOpacity = 100;

}  // namespace

NicknamePanel::NicknamePanel(std::function<void()> onAccepted, std::function<void()> onCancel)
    : m_onAccepted(std::move(onAccepted)) {
    auto* panel = kit::image(this, "title/title_common_systempopups_bg.png");
    kit::label(panel, kHeading, {.at = {137, 159}, .size = 19, .color = palette::kDarkBrown, .box = kTextBox});
    kit::label(panel, kHint, {.at = {137, 100}, .size = 10, .color = palette::kBrown, .box = kTextBox});

    m_pNicknameEditBox = panel->addChild(VHEditBox::create());
    m_pNicknameEditBox->initEditBox("ui_nonpack/common_textfield_380px.png", {.size = {184, 24},
                                                                              .placeholder = formatText(kPlaceholder),
                                                                              .maxLength = kLongestInput,
                                                                              .position = {137, 131}});
    m_pNicknameEditBox->setReturnCallback([this] { onEditBoxReturn(); });

    m_pNicknameOkMenu = kit::button(panel, kOkButton, kOk, {206, 51}, [this] { onCheckNameOk(); });
    // Lets the caption dim together with the button.
    m_pNicknameOkMenu->setCascadeOpacityEnabled(true);
    setOkEnabled(false);
    kit::button(panel, kCancelButton, kCancel, {68, 51}, std::move(onCancel));
}

std::string NicknamePanel::getNickname() const {
    return m_pNicknameEditBox->getText();
}

void NicknamePanel::setEnabled(bool enabled) {
    m_bNicknameEnabled = enabled;
    if (enabled) {
        // The field listens for touches by itself, so it has to be switched along with the flag
        // that acceptsTaps reports.
        m_pNicknameEditBox->resumeListeners();
    } else {
        m_pNicknameEditBox->pauseListeners();
    }
}

void NicknamePanel::setOkEnabled(bool enabled) {
    m_pNicknameOkMenu->setEnabled(enabled);
    m_pNicknameOkMenu->setOpacity(enabled ? kOpaque : kDisabledOpacity);
}

bool NicknamePanel::hasFinishedName() const {
    const std::string name = getNickname();
    // A text equal to the placeholder counts as no name, and a name still being typed is not
    // finished.
    return !name.empty() && name != m_pNicknameEditBox->getPlaceHolder() && !m_pNicknameEditBox->isEditing();
}

void NicknamePanel::checkStringLenth() {
    if (!m_bNicknameEnabled) return;
    std::string name = getNickname();
    // The width check is skipped until the name is finished. It works on a copy that it may
    // change, and the field is rewritten just when the copy differs.
    const bool acceptable = hasFinishedName() && UtilString::checkStringLenth(name, kNarrowestName, kWidestName);
    if (name != getNickname()) m_pNicknameEditBox->setText(name);
    // This runs every frame, so the button is touched only when the answer changes.
    if (acceptable != m_pNicknameOkMenu->isEnabled()) setOkEnabled(acceptable);
}

bool NicknamePanel::checkString() const {
    const std::string name = getNickname();
    // The word list of the templates is asked last, after the simpler tests have passed.
    return hasFinishedName() && UtilString::checkNameFilter(name) &&
           !TemplateManager::sharedTemplateManager()->IsContainFilterText(name);
}

void NicknamePanel::onEditBoxReturn() {
    if (UtilString::checkNameFilter(getNickname())) return;
    kit::showMessage(kNameNotAllowed);
    // The emptied field also makes the next checkStringLenth turn OK off.
    m_pNicknameEditBox->setText("");
}

void NicknamePanel::onCheckNameOk() {
    log("[SceneTitle::onCheckNameOk]");
    // The name is tested in full again here, because ending the edit checks its characters but not
    // the word list.
    if (!checkString()) return kit::showMessage(kNameNotAllowed);
    m_onAccepted();
}
