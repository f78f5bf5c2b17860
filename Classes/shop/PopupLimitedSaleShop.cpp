/*
 * Shows one package on a layer of its own and takes the player through buying it. initWindow
 * builds the fixed parts once, while showOffer clears and refills the offer layer alone, at the
 * start and after each PackageInfo. A tap goes through onBuy and choosePackage to buy, which locks
 * the window and starts the purchase. The outcome comes back through refreshPopup: a failure
 * unlocks the window, and a verified purchase first asks the server for fresh package data.
 */
#include "shop/PopupLimitedSaleShop.h"

#include "data/marks/NewObjectManager.h"
#include "data/shop/PackageManager.h"
#include "engine/core/Director.h"
#include "net/NetworkManager.h"
#include "shop/PackageLook.h"
#include "templates/ShopTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/shop/PackageTemplate.h"
#include "ui/PopupTable.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

const PopupRow<PopupLimitedSaleShop> kRow{PopupType::LimitedSaleShop};

constexpr TextId kMark{7655};
constexpr TextId kHeading{7656};

constexpr int kSideMenuGroup = 2;
constexpr int kLimitedSaleButton = 7;

PackageManager& packages() {
    return *PackageManager::sharedPackageManager();
}

const ShopTemplate* rowOf(const PackageTemplate* package) {
    return package ? TemplateManager::sharedTemplateManager()->findShopTemplate(package->shop_id) : nullptr;
}

/// The first visible limited package that the store can sell.
const PackageTemplate* offer() {
    // The order of the manager's list decides: later packages are not looked at once one fits.
    // Null means that there is nothing to offer, and showOffer then leaves its layer empty.
    for (const PackageTemplate* package : packages().getLimitedSalePackageDatas()) {
        if (package && package->visible && rowOf(package)) return package;
    }
    return nullptr;
}

}  // namespace

void PopupLimitedSaleShop::initWindow() {
    PopupBaseWindow::initWindow();
    // The status is set first, so that the side button already finds it when it is told to update.
    NewObjectManager::sharedInstance()->SetContentsButtonStatus(kSideMenuGroup, kLimitedSaleButton,
                                                                ContentsButtonState::Open);
    SceneManager::sharedSceneManager()->UpdateSideButtonState(kSideMenuGroup, kLimitedSaleButton);
    m_winSize = winSize();

    m_background = kit::image(this, "ui_nonpack/packageshop_bg.png", {0, -7});
    // Moves the origin down by half the window height, so that heights inside the group count from
    // there: with a height of 320 the group lies at -160, and a child at 62 ends up at -98 in the
    // popup.
    auto* bottom = kit::group(this, {0, -m_winSize.height / 2});
    package_look::titleMark(bottom, "ui_nonpack/limitedsale_title_icon.png", kMark);
    package_look::heading(bottom, kHeading);
    package_look::policyNote(bottom);
    m_policy = package_look::policyButton(bottom, {-192, 19});
    m_close = package_look::closeButton(m_background, [this] { setDeleted(true); });
    m_offerLayer = kit::group(this, {0, -m_winSize.height / 2}, 1);
    showOffer();
}

void PopupLimitedSaleShop::showOffer() {
    m_offerLayer->removeAllChildren();
    const PackageTemplate* package = offer();
    if (!package) return;
    if (packages().isPurchageLimitedPackage()) {
        kit::image(m_offerLayer, kit::uiFile(package->frame_image2), {0, 152});
        return;
    }
    kit::image(m_offerLayer, kit::uiFile(package->frame_image), {0, 152});
    // The button keeps the package's id instead of a pointer to its template, and onBuy looks the
    // id up again.
    auto* buy =
        kit::button(m_offerLayer, {.image = "ui_nonpack/b_big_256px_dia_normal.png", .overlay = kit::kWideButtonTap},
                    {158, 62}, [this, id = package->id] { onBuy(id); });
    buy->setTag(package->id);
    package_look::buyCaption(buy, package_look::priceOf(*rowOf(package)));
}

void PopupLimitedSaleShop::onBuy(int packageId) {
    if (!packages().findPackageTemplate(packageId)) return;
    package_look::choosePackage(packageId, [this] { buy(); });
}

// Reads the id from the package manager's selection and takes no argument, so the choosePackage
// callback and GuestPurchaseConfirmed can both lead here. The window is locked before the purchase
// starts, against a second tap.
void PopupLimitedSaleShop::buy() {
    disableWindow();
    package_look::startPurchase(this, packages().getSelectedPackageItemID());
}

void PopupLimitedSaleShop::refreshPopup(RefreshCode code, RefreshData*) {
    switch (code) {
        case RefreshCode::PurchaseVerified:
            // Nothing is redrawn yet: showOffer asks the package manager whether the package is
            // bought, so it waits for the PackageInfo code.
            NetworkManager::sharedNetworkManager()->requestPackagePurchaseInfo();
            NetworkManager::sharedNetworkManager()->requestBadgeInfo(true);
            return;
        case RefreshCode::PurchaseFailed: return enableWindow();
        case RefreshCode::PackageInfo: showOffer(); return package_look::celebratePurchase(PopupType::PackageBought);
        case RefreshCode::GuestPurchaseConfirmed: return buy();
        default: return;
    }
}

void PopupLimitedSaleShop::disableWindow() {
    PopupBaseWindow::disableWindow();
    if (m_offerLayer) m_offerLayer->pauseListeners();
    // m_policy is a plain Node pointer, so the cast finds out whether it can be switched off. The
    // null checks cover a call before initWindow has made the parts.
    if (auto* policy = dynamic_cast<Widget*>(m_policy)) policy->setEnabled(false);
    if (m_close) m_close->setEnabled(false);
}

void PopupLimitedSaleShop::enableWindow() {
    PopupBaseWindow::enableWindow();
    if (m_offerLayer) m_offerLayer->resumeListeners();
    if (auto* policy = dynamic_cast<Widget*>(m_policy)) policy->setEnabled(true);
    if (m_close) m_close->setEnabled(true);
}
