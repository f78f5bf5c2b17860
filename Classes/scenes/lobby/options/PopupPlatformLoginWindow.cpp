/*
 * Offers three platform sign-ins beside a picture of the reward item. initWindow builds the frame,
 * reads the item's id from the global templates and keeps both the id and the sprite, because the
 * touch handlers need them later. A touch that lands on the sprite opens the item's tooltip, and
 * the end of a touch hides it. The sign-in buttons pass straight to PlatformManager, and only the
 * close button marks the window deleted.
 */
#include "scenes/lobby/options/PopupPlatformLoginWindow.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "net/platform/PlatformManager.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupTable.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

const PopupRow<PopupPlatformLoginWindow> kRow{PopupType::PlatformLogin};

constexpr TextId kTitle{720000801};
constexpr TextId kInvitation{720000802};
constexpr TextId kWhy{720000803};
constexpr TextId kSignIn{720000805};
constexpr TextId kReward{720000822};

// The three buttons differ only in their picture and share one overlay and caption style.
kit::ButtonLook signInLook(std::string_view image) {
    return {.image = image,
            .overlay = "title/title_b_small_account_200px_tap.png",
            .captionSize = 14,
            .captionColor = palette::kWhite};
}

}  // namespace

void PopupPlatformLoginWindow::initWindow() {
    PopupBaseWindow::initWindow();
    m_frame = kit::image(this, "ui_nonpack/common_new_systempopup_bg.png");
    kit::image(m_frame, "ui_nonpack/generalpopup_title.png", {170, 237});
    kit::label(m_frame, kTitle, {.at = {170, 247}, .size = 22, .color = palette::kGold});
    kit::button(m_frame, kit::kCloseButton, {320, 247}, [this] { _onClose(); });
    kit::image(m_frame, "ui_nonpack/common_systempopup_paper.png", {170, 132});

    kit::label(m_frame, kInvitation, {.at = {170, 189}, .size = 15, .color = palette::kDarkBrown});
    kit::label(m_frame, kWhy,
               {.at = {170, 151}, .size = 11, .color = palette::kBrown, .box = {278, 45}, .align = HAlign::Center});

    kit::image(m_frame, "ui_nonpack/common_popup_iteminfo_bg.png", {170, 92});
    m_rewardItemId = TemplateManager::sharedTemplateManager()->globals().m_platformTankId;
    m_pRewardItem =
        m_frame->addChild(TeamUIManager::getRewardItemSprite(m_rewardItemId, 1, EItemBackgroundType::Slot, false));
    // The sprite may be null. The popup then still opens, without the picture, and onTouchesBegan
    // skips its hit test.
    if (m_pRewardItem) {
        m_pRewardItem->setPosition(89, 92);
        m_pRewardItem->setScale(0.85f);
        m_pRewardItem->setTag(m_rewardItemId);
    }
    kit::label(m_frame, kReward,
               {.at = {193, 92}, .size = 11, .color = palette::kBrown, .box = {156, 34}, .align = HAlign::Center});

    struct SignIn {
        float x;
        std::string_view image;
        void (PopupPlatformLoginWindow::*onTap)();
    };
    // The buttons sit 107 apart around the frame's middle: 63, 170 and 277. A further platform
    // needs an entry here with its own handler, and new positions for the row.
    for (const SignIn& button : {SignIn{63, "title/title_b_small_account_200px_google_normal.png",
                                        &PopupPlatformLoginWindow::_onLoginMainPlatform},
                                 SignIn{170, "title/title_b_small_account_200px_facebook_normal.png",
                                        &PopupPlatformLoginWindow::_onLoginFacebook},
                                 SignIn{277, "title/title_b_small_account_200px_naver_normal.png",
                                        &PopupPlatformLoginWindow::_onLoginNaver}}) {
        auto* signIn = kit::button(m_frame, signInLook(button.image), {button.x, 28},
                                   [this, onTap = button.onTap] { (this->*onTap)(); });
        kit::label(signIn, kSignIn, {.at = {75, signIn->getContentHeight() / 2}, .size = 14});
    }
}

void PopupPlatformLoginWindow::onTouchesBegan(const Touches& touches) {
    PopupBaseWindow::onTouchesBegan(touches);
    if (!m_pRewardItem || touches.empty()) return;
    const Vec2 touch = touches.front().location;
    // The sprite's bounding box is in the frame's coordinates, so the touch is shifted by the
    // frame's origin first. With the origin at (100, 50), a touch at (189, 142) becomes (89, 92),
    // the spot where the sprite was placed. This only shifts and does not scale, so it relies on
    // the frame being shown at world scale.
    const Vec2 start = m_frame->convertToWorldSpace({0, 0});
    const Vec2 inFrame = touch - start;
    log("Touch : {} / {}", touch.x, touch.y);
    log("Start : {} / {}", start.x, start.y);
    log("touch pos - start Pos : {} / {}", inFrame.x, inFrame.y);
    if (m_pRewardItem->getBoundingBox().contains(inFrame)) {
        SceneManager::sharedSceneManager()->ShowToolTip(m_rewardItemId, touch);
    }
}

// Hides the tooltip wherever the touch ends, without checking whether this window had shown one.
void PopupPlatformLoginWindow::onTouchesEnded(const Touches& touches) {
    PopupBaseWindow::onTouchesEnded(touches);
    SceneManager::sharedSceneManager()->hideToolTip();
}

void PopupPlatformLoginWindow::_onClose() {
    setDeleted(true);
}

void PopupPlatformLoginWindow::_onLoginMainPlatform() {
    PlatformManager::getInstance()->login_platform(PlatformType::GooglePlay);
}

void PopupPlatformLoginWindow::_onLoginFacebook() {
    PlatformManager::getInstance()->login_facebook();
}

void PopupPlatformLoginWindow::_onLoginNaver() {
    PlatformManager::getInstance()->login_naver();
}
