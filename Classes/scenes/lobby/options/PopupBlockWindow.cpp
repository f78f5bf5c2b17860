/*
 * Shows the parked block notice and decides where the player goes once it is confirmed. The texts
 * are laid out by which parts of the notice are filled, so that a short notice leaves no gaps. The
 * notice stays parked while the window is open, and OK clears it.
 */
#include "scenes/lobby/options/PopupBlockWindow.h"

#include <fmt/format.h>

#include "foundation/CookieManager.h"
#include "net/NetworkManager.h"
#include "scenes/lobby/options/AccountNoticeLook.h"
#include "ui/PopupTable.h"
#include "ui/SceneManager.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

const PopupRow<PopupBlockWindow> kRow{PopupType::Block};

constexpr TextId kHelpDesk{51056};
constexpr TextId kOk{610};
constexpr TextId kAccountId{326};

constexpr int kChatBlock = 2;
constexpr int kRestriction = 3;
constexpr Size kTextBox{195, 120};
constexpr float kMargin = 40;

}  // namespace

// The background comes first, since the buttons and texts are its children and are placed within
// it.
void PopupBlockWindow::initWindow() {
    PopupBaseWindow::initWindow();
    initBG();
    initButtons();
    initText();
}

void PopupBlockWindow::initBG() {
    m_background = accountNotice::background(this);
}

void PopupBlockWindow::initButtons() {
    const kit::ButtonLook look = accountNotice::buttonLook();
    kit::button(m_background, look, kHelpDesk, {68, 51}, [this] { onCustomerCenter(); });
    kit::button(m_background, look, kOk, {206, 51}, [this] { onOk(); });
}

void PopupBlockWindow::initText() {
    const C_BlockInfo notice = CookieManager::sharedCookieManager()->GetBlockInfo();
    const float middle = m_background->getContentWidth() / 2;
    // The notice's fields are used by place rather than by name: buttonCaption supplies the body
    // under the heading, and message the reason further down.
    const std::string& body = notice.buttonCaption;
    const std::string& reason = notice.message;
    const std::string& period = notice.period;

    if (!notice.heading.empty()) {
        kit::label(m_background, notice.heading,
                   {.at = {middle, body.empty() ? 150.0f : 164.0f},
                    .size = 14,
                    .color = palette::kRed,
                    .box = kTextBox,
                    .align = HAlign::Center});
    }
    if (!body.empty()) {
        // A restriction also shows the account id, at 138, so its body starts at 120 instead of
        // 132.
        if (notice.kind == kRestriction) {
            const std::string id = NetworkManager::sharedNetworkManager()->getUUID();
            kit::label(m_background, fmt::format("{} : {}", kit::Text(kAccountId).value, id),
                       {.at = {middle, 138}, .size = 9, .color = palette::kBrown, .fit = 230});
            kit::label(m_background, body,
                       {.at = {middle, 120},
                        .size = 9,
                        .color = palette::kBrown,
                        .box = {kTextBox.width, 0},
                        .align = HAlign::Center});
        } else {
            kit::label(m_background, body,
                       {.at = {middle, 132},
                        .size = 9,
                        .color = palette::kDarkBrown,
                        .box = {kTextBox.width, 0},
                        .align = HAlign::Center});
        }
    }
    // With a period, reason and period form a block of two lines at the left margin, at 106 and
    // 92. Without one, the reason stands alone in the middle at 100.
    const bool datesFollow = !period.empty();
    if (!reason.empty()) {
        kit::label(m_background, reason,
                   datesFollow ? kit::LabelStyle{.at = {kMargin, 106},
                                                 .size = 9,
                                                 .color = palette::kBrown,
                                                 .anchor = anchor::kLeft,
                                                 .fit = 200}
                               : kit::LabelStyle{.at = {middle, 100}, .size = 9, .color = palette::kBrown, .fit = 200});
    }
    if (datesFollow) {
        kit::label(m_background, period,
                   {.at = {kMargin, 92}, .size = 9, .color = palette::kBrown, .anchor = anchor::kLeft, .fit = 200});
    }
}

void PopupBlockWindow::onOk() {
    auto* cookies = CookieManager::sharedCookieManager();
    // A copy, because the kind is still needed after the parked notice has been reset.
    const C_BlockInfo notice = cookies->GetBlockInfo();
    cookies->resetBlockInfo();
    setDeleted(true);
    const bool inTitle = SceneManager::sharedSceneManager()->getCurrentSceneType() == SceneType::Title;
    // A chat block only closes the window, and in the title there is nowhere to go back to. For
    // other kinds, such as a restriction met in a lobby, the player is sent to the title.
    if (!inTitle && notice.kind != kChatBlock) kit::goTo(SceneType::Title);
}

void PopupBlockWindow::onCustomerCenter() {
    // The window stays open and the notice stays parked, so OK still has to be pressed afterwards.
    accountNotice::openHelpDesk();
}
