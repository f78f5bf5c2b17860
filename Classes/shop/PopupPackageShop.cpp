/*
 * Draws a fixed frame once and rebuilds only m_packageLayer, the card and buy button of the
 * current package. A tap runs through onBuy(), which lets package_look choose the package, to
 * buy(), which disables the window and starts the purchase for the id that PackageManager holds as
 * selected. The outcome comes back through refreshPopup(): a verified purchase first requests the
 * package information, and that reply redraws the card and celebrates, while a failure enables the
 * window again. The help tooltip runs apart from this, driven by update() from the state of the
 * help button.
 */
#include "shop/PopupPackageShop.h"

#include <sstream>

#include "data/shop/PackageManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "foundation/Text.h"
#include "foundation/Timers.h"
#include "net/NetworkManager.h"
#include "shop/PackageLook.h"
#include "templates/ShopTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/shop/PackageTemplate.h"
#include "ui/PopupTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

const PopupRow<PopupPackageShop> kRow{PopupType::PackageShop};

constexpr TextId kMark{7654};
constexpr TextId kHelpFirst{7669};
constexpr TextId kHelpSecond{7670};
constexpr TextId kByMail{7657};
constexpr TextId kTerms{7662};
constexpr TextId kBuyNow{7660};
constexpr TextId kAlreadySold{7627};

constexpr float kHelpSeconds = 2;
constexpr float kHelpFade = 1;

PackageManager& packages() {
    return *PackageManager::sharedPackageManager();
}

}  // namespace

void PopupPackageShop::initWindow() {
    PopupBaseWindow::initWindow();
    m_winSize = winSize();
    auto* bottom = kit::group(this, {0, -m_winSize.height / 2});
    kit::image(this, "ui_nonpack/packageshop_recommend_bg.png", {.at = {0, -7}, .z = -1});
    package_look::titleMark(bottom, "ui_nonpack/recommendsale_title_icon.png", kMark);
    initHelp(bottom);
    kit::label(bottom, kByMail, {.at = {-209, 30}, .size = 10, .color = palette::kGrey, .anchor = anchor::kLeft});
    // The terms are one text with line breaks; each line gets a label of its own, 10 lower than
    // the last, so y is 95, 85, 75 and so on.
    std::istringstream terms(formatText(kTerms));
    int line = 0;
    for (std::string text; std::getline(terms, text); ++line) {
        kit::label(bottom, text,
                   {.at = {230, 95 - 10.0f * line}, .size = 8, .color = palette::kGrey, .anchor = anchor::kTopRight});
    }
    m_policy = package_look::policyButton(bottom, {192, 30});
    m_packageLayer = kit::group(this, {0, -m_winSize.height / 2}, 1);
    m_close = kit::button(bottom, kit::kCloseButton, {215, 298}, [this] { setDeleted(true); });
    showPackage();
}

void PopupPackageShop::initHelp(Node* bottom) {
    // The tap handler is empty because update() shows the tooltip for as long as the button is
    // highlighted; the touch handler only clicks and stops a fade.
    m_help = kit::button(
        bottom, {.image = "ui_nonpack/common_btn_help_normal.png", .pressed = "ui_nonpack/common_btn_help_tap.png"},
        {-222, 30}, {});
    m_help->setSound(SoundId::None);
    m_help->setTouchHandler([this](Widget*, TouchEventType event) {
        if (event != TouchEventType::Began) return;
        kit::playClick();
        // A fade still running from the last time would go on lowering the opacity that update()
        // now sets to full, so it is stopped on the frame and on its children.
        m_helpTooltip->stopAllActions();
        for (Node* child : m_helpTooltip->getChildren()) child->stopAllActions();
    });
    m_helpTooltip = kit::nineSlice(bottom, "ui_nonpack/tooltip_bg.png", {150, 78},
                                   {.at = {-234, 43}, .anchor = anchor::kBottomLeft, .z = 5});
    kit::label(m_helpTooltip, kMark, {.at = {15, 68}, .size = 9, .color = palette::kGold, .anchor = anchor::kLeft});
    kit::label(m_helpTooltip, kHelpFirst, {.at = {15, 60}, .size = 9, .anchor = anchor::kTopLeft});
    kit::label(m_helpTooltip, kHelpSecond, {.at = {15, 36}, .size = 9, .anchor = anchor::kTopLeft});
    kit::image(m_helpTooltip, "ui_nonpack/common_bullet.png", {9, 55});
    kit::image(m_helpTooltip, "ui_nonpack/common_bullet.png", {9, 31});
    setTooltipOpacity(0);
}

// Reaches the frame and its direct children only, so a new part of the tooltip must be attached
// straight to the frame to fade with it.
void PopupPackageShop::setTooltipOpacity(int opacity) {
    m_helpTooltip->setOpacity(opacity);
    for (Node* child : m_helpTooltip->getChildren()) child->setOpacity(opacity);
}

void PopupPackageShop::showPackage() {
    m_packageLayer->removeAllChildren();
    const PackageTemplate* package = packages().getCurPackage();
    const ShopTemplate* row =
        package ? TemplateManager::sharedTemplateManager()->findShopTemplate(package->shop_id) : nullptr;
    // With no current package, or one whose shop row is missing, the layer stays empty.
    if (!row) return;
    package_look::heading(m_packageLayer, package->desc_text);
    auto* frame = kit::image(m_packageLayer, "ui_nonpack/packageshop_recommend_itemlist_bg_normal.png", {0, 162});
    // card() reports whether the package is sold out; then the card stands without a buy button.
    m_bSoldOut = package_look::card(frame, *package, *row);
    if (m_bSoldOut) return;
    auto* buy =
        kit::button(m_packageLayer, {.image = "ui_nonpack/b_big_256px_dia_normal.png", .overlay = kit::kWideButtonTap},
                    kBuyNow, {0, 30}, [this, id = package->id] { onBuy(id); });
    buy->setTag(package->id);
    if (auto* caption = buy->getCaption()) {
        caption->setFontSize(14);
        caption->setColor(palette::kBlack);
    }
}

void PopupPackageShop::onBuy(int packageId) {
    if (!packages().findPackageTemplate(packageId)) return;
    if (m_bSoldOut) return kit::showMessage(kAlreadySold);
    package_look::choosePackage(packageId, [this] { buy(); });
}

// Reached from the choice in onBuy() and from a guest's confirmation, which brings no id here, so
// the id is read from the manager. The window is disabled first to keep a second tap from starting
// another purchase.
void PopupPackageShop::buy() {
    disableWindow();
    package_look::startPurchase(this, packages().getSelectedPackageItemID());
}

void PopupPackageShop::refreshPopup(RefreshCode code, RefreshData*) {
    switch (code) {
        case RefreshCode::PurchaseVerified: return NetworkManager::sharedNetworkManager()->requestPackagePurchaseInfo();
        case RefreshCode::PurchaseFailed: return enableWindow();
        case RefreshCode::PackageInfo: showPackage(); return package_look::celebratePurchase(PopupType::PackageBought);
        case RefreshCode::GuestPurchaseConfirmed: return buy();
        default: return;
    }
}

void PopupPackageShop::update(float dt) {
    PopupBaseWindow::update(dt);
    if (!m_help || !m_helpTooltip) return;
    // While the button is held the time is set back to 2 seconds in each frame, so the countdown
    // to the fade starts in effect on release.
    if (m_help->isHighlighted()) {
        m_fHelpTooltipRemain = kHelpSeconds;
        setTooltipOpacity(255);
    }
    if (!timers::runsOut(m_fHelpTooltipRemain, dt)) return;
    m_helpTooltip->runAction(act::fadeOut(kHelpFade));
    for (Node* child : m_helpTooltip->getChildren()) child->runAction(act::fadeOut(kHelpFade));
}

void PopupPackageShop::disableWindow() {
    PopupBaseWindow::disableWindow();
    // The buy button is made anew by showPackage() and has no member of its own; pausing the layer
    // stands in for disabling it.
    if (m_packageLayer) m_packageLayer->pauseListeners();
    if (m_help) m_help->setEnabled(false);
    if (auto* policy = dynamic_cast<Widget*>(m_policy)) policy->setEnabled(false);
    if (m_close) m_close->setEnabled(false);
}

void PopupPackageShop::enableWindow() {
    PopupBaseWindow::enableWindow();
    if (m_packageLayer) m_packageLayer->resumeListeners();
    if (m_help) m_help->setEnabled(true);
    if (auto* policy = dynamic_cast<Widget*>(m_policy)) policy->setEnabled(true);
    if (m_close) m_close->setEnabled(true);
}
