/*
 * Serves two popup types with one layout, in which `m_type` decides the text and the text size.
 * Both buttons and a released key end in marking the popup deleted, and the help desk button also
 * opens the help page.
 */
#include "scenes/lobby/options/PopupDormancyAccountWindow.h"

#include "engine/core/Log.h"
#include "scenes/lobby/options/AccountNoticeLook.h"
#include "templates/TemplateManager.h"
#include "ui/PopupTable.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

const PopupRow<PopupDormancyAccountWindow> kDormantRow{PopupType::DormantAccount};
const PopupRow<PopupDormancyAccountWindow> kBlockedRow{PopupType::DormantAccountBlocked};

constexpr TextId kDormant{720000219};
constexpr TextId kDormantHint{720000220};
constexpr TextId kHelpDesk{51056};
constexpr TextId kOk{610};
constexpr int kBlockedError = 110;

}  // namespace

void PopupDormancyAccountWindow::initWindow() {
    log("[PopupDormancyAccountWindow::initWindow]");
    PopupBaseWindow::initWindow();
    m_background = accountNotice::background(this);
    const float middle = m_background->getContentWidth() / 2;
    // The dormant case shows a main text with a smaller hint under it; the other type gets one
    // larger block in the same area.
    if (m_type == PopupType::DormantAccount) {
        kit::label(
            m_background, kDormant,
            {.at = {middle, 142}, .size = 11, .color = palette::kBrown, .box = {211, 70}, .align = HAlign::Center});
        kit::label(
            m_background, kDormantHint,
            {.at = {middle, 96}, .size = 8, .color = palette::kBrown, .box = {211, 24}, .align = HAlign::Center});
    } else {
        // This text is looked up by error code 110 rather than by a text id like the others.
        kit::label(
            m_background, TemplateManager::sharedTemplateManager()->getErrorCodeTextString(kBlockedError),
            {.at = {middle, 128}, .size = 13, .color = palette::kBrown, .box = {195, 120}, .align = HAlign::Center});
    }
    const kit::ButtonLook look = accountNotice::buttonLook();
    kit::button(m_background, look, kHelpDesk, {68, 51}, [this] { onCustomerCenter(); });
    kit::button(m_background, look, kOk, {206, 51}, [this] { onOk(); });
}

// The key is not examined, so whichever one is released counts as OK. The click is played here
// because no button was tapped.
void PopupDormancyAccountWindow::onKeyReleased(KeyCode) {
    kit::playClick();
    onOk();
}

void PopupDormancyAccountWindow::onOk() {
    if (!isDeleted()) setDeleted(true);
}

void PopupDormancyAccountWindow::onCustomerCenter() {
    // A second tap while the popup is going away must not open the help page again.
    if (isDeleted()) return;
    setDeleted(true);
    accountNotice::openHelpDesk();
}
