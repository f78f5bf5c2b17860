/*
 * Plays the VIP level-up celebration as one timed chain of actions on the burst. initWindow()
 * builds everything up front, invisible and with the buttons disabled, and sorts the nodes into
 * two lists that showLevel() and showButtons() later fade in. At level 0 the badge, the texts and
 * the VIP button are not built, so their list stays short or empty and the button pointer stays
 * null.
 */
#include "shop/PopupVipLevelupEffect.h"

#include "data/shop/VipDataManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "foundation/SoundManager.h"
#include "foundation/Text.h"
#include "foundation/UtilString.h"
#include "ui/PopupTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Gauge.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

const PopupRow<PopupVipLevelupEffect> kRow{PopupType::VipLevelUp};

constexpr const char* kSheet = "ui/ui_forge.plist";

constexpr TextId kLevelUp{710000066};
constexpr TextId kNowLevel{710000067};
constexpr TextId kClose{8909};
constexpr TextId kVipBenefits{710000029};

constexpr float kFade = 0.15f;
// From the start of the buttons' fade-in.
constexpr float kButtonsWait = 0.16f;

VipDataManager& vip() {
    return *VipDataManager::sharedVipDataManager();
}

}  // namespace

// Gives back the sheet that initWindow() added, so the two calls must stay paired.
PopupVipLevelupEffect::~PopupVipLevelupEffect() {
    SpriteFrameCache::get().removeSheet(kSheet);
}

void PopupVipLevelupEffect::initWindow() {
    PopupBaseWindow::initWindow();
    // Has to come before the pictures are built, so that frames from the sheet can be found.
    SpriteFrameCache::get().addSheet(kSheet);
    m_halfSize = winSize() / 2;
    const int level = vip().getVipLevel();
    initBurst();
    if (level >= 1) initLevel(level);
    initCloseButton();
    if (level >= 1) initVipButton(level);
    // Runs after all parts are built, since it reaches just the nodes already listed; one added to
    // a list later would be visible from the start.
    for (Node* node : m_levelNodes) node->setOpacity(0);
    for (Node* node : m_buttonNodes) node->setOpacity(0);
    startEffect();
}

void PopupVipLevelupEffect::initBurst() {
    m_burst = kit::image(this, "forge_upgrade_effect.png", {.scale = 0});
    m_burst->setOpacity(0);
}

void PopupVipLevelupEffect::initLevel(int level) {
    // The popup's origin is at mid-window, so minus half the height is the lower edge and the
    // parts are placed upwards from there.
    const float b = -m_halfSize.height;
    auto* badge = kit::image(this, "ui_nonpack/vipinfo_vipicon_b_bg.png", {0, b + 216});
    auto* icon = kit::image(badge, fmt::sprintf("ui_nonpack/vipinfo_vipicon_b_%02d.png", level), {61, 45});
    auto* title = kit::label(this, kLevelUp, {.at = {0, b + 143}, .size = 35});
    auto* text = kit::label(this, formatText(kNowLevel, level), {.at = {0, b + 111}, .size = 12});
    // The icon is a child of the badge but is listed too: the badge is not set to pass its opacity
    // on, so each needs its own fade.
    m_levelNodes = {badge, icon, title, text};
}

void PopupVipLevelupEffect::initCloseButton() {
    const float b = -m_halfSize.height;
    m_closeButton =
        kit::button(this, kit::kPlainButton.captioned(14), kClose, {65, b + 64}, [this] { setDeleted(true); });
    m_closeButton->setCascadeOpacityEnabled(true);
    // An invisible button could still be tapped, so it stays disabled until enableButtons().
    m_closeButton->setEnabled(false);
    m_buttonNodes.push_back(m_closeButton);
}

void PopupVipLevelupEffect::initVipButton(int level) {
    const float b = -m_halfSize.height;
    Node* normal = kit::sprite("ui_nonpack/resourceshop_btn_vipinfo_normal.png");
    // The same picture as the normal face; the overlay added next is what marks it as pressed.
    Node* pressed = kit::sprite("ui_nonpack/resourceshop_btn_vipinfo_normal.png");
    kit::overlay(pressed, "ui_nonpack/resourceshop_btn_vipinfo_tap.png");
    m_vipButton = kit::faceButton(this, normal, pressed, {-44, b + 64}, [this] {
        setDeleted(true);
        kit::open(PopupType::VipInfo);
    });
    m_vipButton->setEnabled(false);
    auto* caption =
        kit::label(m_vipButton, kVipBenefits, {.at = {76, 13}, .size = 8, .color = palette::kGold, .fit = 70});
    auto* gauge = kit::gauge(m_vipButton, "ui_nonpack/vipinfo_vipgauge_s_bg.png",
                             "ui_nonpack/vipinfo_vipgauge_s_bar.png", {76, 24});
    gauge->setRatio(vip().getVipGagePercent());
    gauge->setCascadeOpacityEnabled(true);
    auto* progress = kit::label(gauge,
                                formatPattern("%s/%s", UtilString::getNumberString(vip().getDiamondBuyCount()),
                                              UtilString::getNumberString(vip().getNeedNextVipLevelDiamond())),
                                {.at = gauge->getContentSize().center(), .size = 7, .z = 2});
    auto* iconBg = kit::image(m_vipButton, "ui_nonpack/vipinfo_vipicon_s_bg.png", {22, 20});
    auto* icon = kit::image(m_vipButton, fmt::sprintf("ui_nonpack/vipinfo_vipicon_s_%02d.png", level), {22, 20});
    m_vipButton->setCascadeOpacityEnabled(true);
    m_buttonNodes.insert(m_buttonNodes.end(), {m_vipButton, gauge, iconBg, icon, caption, progress});
}

void PopupVipLevelupEffect::startEffect() {
    // The burst waits 0.2 s and grows for 0.4 s, so the level appears at 0.6 s. It shrinks until
    // 1.0 s, when the buttons start to fade in, and they are enabled at 1.16 s, just after their
    // 0.15 s fade. All this runs on the burst node, so removing it early would leave the buttons
    // disabled.
    m_burst->runAction(act::sequence(
        act::delay(0.2f), act::spawn(act::scaleTo(0.4f, 1.8f), act::fadeIn(0.4f)), act::call([this] { showLevel(); }),
        act::spawn(act::scaleTo(0.4f, 0), act::fadeOut(0.4f)), act::call([this] { showButtons(); }),
        act::delay(kButtonsWait), act::call([this] { enableButtons(); })));
}

void PopupVipLevelupEffect::showLevel() {
    // Plays at level 0 as well, where the list below is empty and nothing fades in.
    SoundManager::getInstance()->playEffect(SoundId::LevelUp);
    for (Node* node : m_levelNodes) node->runAction(act::fadeIn(kFade));
}

void PopupVipLevelupEffect::showButtons() {
    for (Node* node : m_buttonNodes) node->runAction(act::fadeIn(kFade));
}

void PopupVipLevelupEffect::enableButtons() {
    // At VIP level 0 there is only the close button, which must become usable all the same.
    m_closeButton->setEnabled(true);
    if (m_vipButton) m_vipButton->setEnabled(true);
}
