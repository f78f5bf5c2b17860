/*
 * Builds a shop popup with three tabs, for a monthly ticket, a premium package and a scrolling row
 * of recommended packages, and runs a purchase from the tap to the celebration. Each tab has its
 * own layer, emptied and rebuilt from the tables and the managers whenever the tab is shown, so
 * nothing drawn there outlives a refresh. The current tab decides what is drawn, what is bought
 * and which celebration follows. A purchase disables the window and then goes on through codes
 * arriving in refreshPopup: a failure enables the window again, while a verified purchase requests
 * fresh package data, whose arrival redraws the tab.
 */
#include "shop/PopupSpecialSaleShop.h"

#include <algorithm>

#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "data/shop/PackageManager.h"
#include "data/shop/ShopItemDataManager.h"
#include "engine/core/Director.h"
#include "foundation/Text.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "net/platform/PlatformManager.h"
#include "shop/PackageLook.h"
#include "templates/GlobalTemplate.h"
#include "templates/ShopTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/shop/PackageTemplate.h"
#include "ui/PopupTable.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

const PopupRow<PopupSpecialSaleShop> kRow{PopupType::SpecialSaleShop};

constexpr TextId kAlreadySold{7627};
constexpr TextId kGuestWarning{5080};
constexpr TextId kTapToBuy{7666};
constexpr TextId kTicketLeft{7673};

constexpr int kSideMenuGroup = 2;
constexpr int kSpecialSaleButton = 6;
constexpr int kBuffIconZ = 31;
// Distance between the left edges of neighbouring cells. The list is 450 wide, so three cells
// (438) fit and a fourth has to be scrolled to.
constexpr float kCellGap = 146;
constexpr Size kListSize{450, 200};

// What sets one tab button apart from the others. The x places both picture and caption inside the
// button, and it is larger for the tab with the wider background.
struct TabLook {
    TextId caption;
    const char* picture;
    const char* normal;
    const char* pressed;
    float x;
};
// The order must match the tab numbers, because initTabs uses the index here as the tab number it
// hands to onTab.
constexpr std::array kTabLooks{
    TabLook{TextId{7613}, "ui_nonpack/packageshop_tab_img_monthlyticket.png", "ui_nonpack/header_title_shop_bg.png",
            "ui_nonpack/header_title_shop_tap.png", 44},
    TabLook{TextId{7663}, "ui_nonpack/packageshop_tab_img_premium.png", "ui_nonpack/header_title_shop_200px_bg.png",
            "ui_nonpack/header_title_shop_200px_tap.png", 54},
    TabLook{TextId{7664}, "ui_nonpack/packageshop_tab_img_recommend.png", "ui_nonpack/header_title_shop_bg.png",
            "ui_nonpack/header_title_shop_tap.png", 44},
};

PackageManager& packages() {
    return *PackageManager::sharedPackageManager();
}

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

// Null when the table has no row for the ticket id held in the globals, so callers must check.
const ShopTemplate* ticketRow() {
    return tables().findShopTemplate(tables().globals().m_monthlyTicketValue);
}

double serverTime() {
    return GameDataManager::sharedGameDataManager()->getServerTime();
}

// The comparison is strict: a ticket whose end time equals the server time no longer runs and is
// on offer again.
bool ticketRuns() {
    return ShopItemDataManager::sharedShopItemDataManager()->getMonthlyDiamondEndTime() > serverTime();
}

// Null when no premium package exists for the player's current grade. The opening tab and the
// premium tab both depend on this.
const PackageTemplate* currentPremium() {
    return packages().getPremiumPackageByGrade(packages().getCurGradePremiumPackage());
}

bool isGuest() {
    return PlatformManager::getInstance()->isOnlyGuestUser();
}

/// A picture of the ticket: 1 on offer, 2 while one runs.
std::string ticketPicture(const ShopTemplate& ticket, int which) {
    return kit::uiFile(fmt::sprintf(ticket.icon, which));
}

kit::Button* wideBuyButton(Node* layer, const std::string& price, kit::Button::TapHandler onTap) {
    auto* buy = kit::button(layer, {.image = "ui_nonpack/b_big_256px_dia_normal.png", .overlay = kit::kWideButtonTap},
                            {158, 62}, std::move(onTap));
    package_look::buyCaption(buy, price);
    return buy;
}

}  // namespace

void PopupSpecialSaleShop::initWindow() {
    PopupBaseWindow::initWindow();
    // The opened state is stored first, and then the scene is told to bring its side button up to
    // date.
    NewObjectManager::sharedInstance()->SetContentsButtonStatus(kSideMenuGroup, kSpecialSaleButton,
                                                                ContentsButtonState::Open);
    SceneManager::sharedSceneManager()->UpdateSideButtonState(kSideMenuGroup, kSpecialSaleButton);

    // Half the window height below the popup's origin. With the origin in mid-window, y inside the
    // layers counts up from the bottom edge, which is why the list and its touch rectangle can
    // share y 60.
    const float bottom = -winSize().height / 2;
    m_background = kit::image(this, "ui_nonpack/packageshop_bg.png", {0, -7});
    auto* strip = kit::group(this, {0, bottom});
    package_look::policyNote(strip);
    m_policy = package_look::policyButton(strip, {-192, 19});
    for (Node*& layer : m_layers) layer = kit::group(this, {0, bottom}, 1);
    m_close = package_look::closeButton(m_background, [this] { setDeleted(true); });
    initTabs();

    // Opens on the first tab with something to sell: the ticket if none runs, otherwise the
    // premium package if the current grade has one, otherwise the recommended list.
    m_nCurTab = !ticketRuns() ? kMonthlyTicket : currentPremium() ? kPremium : kRecommended;
    refreshTab();
}

void PopupSpecialSaleShop::initTabs() {
    for (int i = 0; i < static_cast<int>(kTabLooks.size()); ++i) {
        const TabLook& look = kTabLooks[i];
        Sprite* pressed = kit::sprite(look.normal);
        kit::overlay(pressed, look.pressed);
        // The offsets put the tabs at x -112, 0 and 112.
        m_tabs[i] =
            kit::faceButton(this, kit::sprite(look.normal), pressed, {-112.0f + 112 * i, 135}, [this, i] { onTab(i); });
        m_tabs[i]->setTag(i);
        m_tabs[i]->setZOrder(2);
        m_selected[i] = kit::image(m_tabs[i], look.pressed, {.at = m_tabs[i]->getContentSize().center(), .z = 1});
        m_selected[i]->setVisible(false);
        // Picture and caption are drawn on both the button and its selected overlay. The cast
        // gives both list elements one type, which a loop over a braced list needs.
        for (Node* face : {static_cast<Node*>(m_tabs[i]), m_selected[i]}) {
            const int z = face == m_selected[i] ? 0 : 2;
            kit::image(face, look.picture, {.at = {look.x, 35}, .z = z});
            kit::label(face, look.caption,
                       {.at = {look.x, 20}, .size = 13, .color = palette::kGold, .fit = 88, .z = z});
        }
    }
}

void PopupSpecialSaleShop::refreshTab() {
    for (int i = 0; i < static_cast<int>(m_layers.size()); ++i) {
        m_layers[i]->setVisible(i == m_nCurTab);
        m_selected[i]->setVisible(i == m_nCurTab);
        // The current tab's button is disabled, so tapping it can't rebuild the layer already on
        // show.
        m_tabs[i]->setEnabled(i != m_nCurTab);
    }
    switch (m_nCurTab) {
        case kMonthlyTicket: return showMonthlyTicket();
        case kPremium: return showPremium();
        default: return showRecommended();
    }
}

void PopupSpecialSaleShop::showMonthlyTicket() {
    Node* layer = m_layers[kMonthlyTicket];
    layer->removeAllChildren();
    const ShopTemplate* ticket = ticketRow();
    if (!ticket) return;
    if (!ticketRuns()) {
        kit::image(layer, ticketPicture(*ticket, 1), {0, 152});
        wideBuyButton(layer, package_look::priceOf(*ticket), [this] { onBuyTicket(); })->setTag(ticket->id);
        return;
    }
    kit::image(layer, ticketPicture(*ticket, 2), {0, 152});
    const double left = ShopItemDataManager::sharedShopItemDataManager()->getMonthlyDiamondEndTime() - serverTime();
    // The remaining time is worked out once, when the tab is drawn, and the label isn't kept, so
    // the text stands until the next redraw.
    kit::label(layer, formatPattern("%s %s", formatText(kTicketLeft), UtilString::getRestTime(left, false)),
               {.at = {78, 56}, .size = 9, .color = palette::kGold, .anchor = anchor::kLeft});
}

void PopupSpecialSaleShop::showPremium() {
    Node* layer = m_layers[kPremium];
    layer->removeAllChildren();
    const PackageTemplate* premium = currentPremium();
    const ShopTemplate* row = premium ? tables().findShopTemplate(premium->shop_id) : nullptr;
    if (premium && row) {
        kit::image(layer, kit::uiFile(premium->frame_image), {0, 152});
        // The handler captures the id rather than the template pointer, and onBuyPackage looks the
        // package up again at the tap.
        wideBuyButton(layer, package_look::priceOf(*row), [this, id = premium->id] {
            onBuyPackage(id, false);
        })->setTag(premium->id);
        return;
    }
    // With no premium package to sell, or no shop row to price it, the second picture of the grade
    // 0 package is shown without a buy button.
    if (const PackageTemplate* first = packages().getPremiumPackageByGrade(0)) {
        kit::image(layer, kit::uiFile(first->frame_image2), {0, 152});
    }
}

void PopupSpecialSaleShop::showRecommended() {
    Node* layer = m_layers[kRecommended];
    layer->removeAllChildren();
    m_list = layer->addChild(make<ScrollView>(kListSize));
    m_list->setDirection(ScrollView::Direction::Horizontal);
    m_list->setPosition({-227, 60});
    // Kept for onTouchesBegan too. It is centred across the window: at a window width of 480 it
    // would run from x 15 to 465.
    m_rectRecommendList = {(winSize().width - kListSize.width) / 2, 60, kListSize.width, kListSize.height};
    m_list->setTouchRect(m_rectRecommendList);
    m_list->setTouchEnabled(isEnable());

    // Null, hidden and unpriced packages are dropped before any cell is placed, so the index k has
    // no gaps and the container width matches the cells drawn.
    std::vector<std::pair<const PackageTemplate*, const ShopTemplate*>> shown;
    for (const PackageTemplate* package : packages().getRecommendPackageDatas()) {
        const ShopTemplate* row = package ? tables().findShopTemplate(package->shop_id) : nullptr;
        if (package && package->visible && row) shown.emplace_back(package, row);
    }
    if (shown.empty()) return;

    m_mapRecommendSoldOut.clear();
    m_vecRecommendMenus.clear();
    int firstOnSale = -1;
    for (int k = 0; k < static_cast<int>(shown.size()); ++k) {
        const auto [package, row] = shown[k];
        Sprite* pressed = kit::sprite("ui_nonpack/packageshop_recommend_itemlist_bg_normal.png");
        kit::overlay(pressed, "ui_nonpack/packageshop_recommend_itemlist_bg_tap.png");
        auto* cell = kit::faceButton(m_list->getContainer(),
                                     kit::sprite("ui_nonpack/packageshop_recommend_itemlist_bg_normal.png"), pressed,
                                     {72 + kCellGap * k, 102}, [this, id = package->id] { onBuyPackage(id, true); });
        cell->setTag(package->id);
        // A redraw can happen while the window is disabled during a purchase, so new cells take
        // over its state instead of starting enabled.
        cell->setEnabled(isEnable());
        const bool soldOut = package_look::card(cell, *package, *row);
        // Sold-out cells stay tappable. onBuyPackage reads this map and answers with a message
        // instead of a purchase.
        m_mapRecommendSoldOut[package->id] = soldOut;
        if (!soldOut && firstOnSale < 0) firstOnSale = k;
        m_vecRecommendMenus.push_back(cell);
    }
    kit::label(layer, kTapToBuy, {.at = {0, 53}, .size = 10, .color = palette::kTaupe});
    const float width = kCellGap * static_cast<float>(shown.size());
    m_list->setContainerSize({width, kListSize.height});

    // The value (1, 1) stands for no position yet. The offset worked out below never has a
    // positive x and its y is 0, so it can't be mistaken for it.
    if (m_ptRecommendOffset == Vec2{1, 1}) {
        // With every package sold out the list starts at its beginning.
        const float first = firstOnSale < 0 ? 0.0f : static_cast<float>(firstOnSale);
        // Scrolls the first package on sale to the left edge, without going past the end of the
        // row. With five packages the width is 730 and the limit -280: index 1 gives -146, while
        // index 3 would give -438 and is held at -280. Two packages are narrower than the list, so
        // the outer minimum turns 158 into 0.
        m_ptRecommendOffset = {std::min(std::max(-kCellGap * first, kListSize.width - width), 0.0f), 0};
    }
    m_list->setContentOffset(m_ptRecommendOffset, false);
}

void PopupSpecialSaleShop::onTab(int tab) {
    m_nCurTab = tab;
    // Must come before refreshTab, which may replace the list and then reads the saved offset to
    // place the new one.
    keepListOffset();
    refreshTab();
}

void PopupSpecialSaleShop::keepListOffset() {
    if (m_list && m_list->getParent()) m_ptRecommendOffset = m_list->getContentOffset();
}

void PopupSpecialSaleShop::onBuyTicket() {
    // A guest is asked first. The confirmation comes back through refreshPopup, which calls buy()
    // directly and so doesn't ask again.
    if (isGuest()) return kit::ask(PopupType::AskGuestMonthlyTicket, kGuestWarning);
    buy();
}

void PopupSpecialSaleShop::onBuyPackage(int packageId, bool recommended) {
    if (!packages().findPackageTemplate(packageId)) return;
    if (recommended) {
        const auto sold = m_mapRecommendSoldOut.find(packageId);
        // A package id missing from the map counts as sold out.
        if (sold == m_mapRecommendSoldOut.end() || sold->second) return kit::showMessage(kAlreadySold);
    }
    package_look::choosePackage(packageId, [this] { buy(); });
}

// Takes no id: the ticket or the package chosen in PackageManager is picked by the current tab.
// This lets the guest confirmations call it without carrying an id, but the tab must not change
// between the tap and this call.
void PopupSpecialSaleShop::buy() {
    const int id =
        m_nCurTab == kMonthlyTicket ? tables().globals().m_monthlyTicketValue : packages().getSelectedPackageItemID();
    // Disabled before the purchase starts, so that a failure reported at once would still leave
    // the window enabled. It also blocks the tabs, which keeps the current tab valid for the
    // handling of PackageInfo.
    disableWindow();
    package_look::startPurchase(this, id);
}

void PopupSpecialSaleShop::refreshPopup(RefreshCode code, RefreshData*) {
    switch (code) {
        case RefreshCode::PurchaseVerified:
            // The PackageInfo code redraws the tab, so the scroll position is saved now and the
            // player returns to the same place in the list.
            keepListOffset();
            NetworkManager::sharedNetworkManager()->requestPackagePurchaseInfo();
            NetworkManager::sharedNetworkManager()->requestBadgeInfo(true);
            return;
        case RefreshCode::PurchaseFailed: return enableWindow();
        case RefreshCode::PackageInfo:
            refreshTab();
            if (m_nCurTab != kMonthlyTicket) return package_look::celebratePurchase(PopupType::PackageBought);
            // A running ticket shows among the scene's buff icons.
            if (SceneBase* scene = SceneManager::sharedSceneManager()->getCurrentScene())
                scene->createBuffIcon(kBuffIconZ);
            return package_look::celebratePurchase(PopupType::MonthlyTicketBought);
        case RefreshCode::GuestMonthlyTicketConfirmed:
        case RefreshCode::GuestPurchaseConfirmed: return buy();
        default: return;
    }
}

void PopupSpecialSaleShop::onTouchesBegan(const Touches& touches) {
    PopupBaseWindow::onTouchesBegan(touches);
    m_ptTouchBegan = touches.front().location;
    // Cells scrolled out of view still lie beyond the list's edges. Disabling them all for a touch
    // that begins outside the list keeps such a cell from taking the tap.
    if (m_nCurTab == kRecommended && !m_rectRecommendList.contains(m_ptTouchBegan)) setListEnabled(false);
}

void PopupSpecialSaleShop::onTouchesEnded(const Touches& touches) {
    PopupBaseWindow::onTouchesEnded(touches);
    if (m_nCurTab == kRecommended) setListEnabled(true);
}

void PopupSpecialSaleShop::setListEnabled(bool enabled) {
    for (kit::Button* cell : m_vecRecommendMenus) cell->setEnabled(enabled);
}

void PopupSpecialSaleShop::disableWindow() {
    PopupBaseWindow::disableWindow();
    // Pausing a layer's listeners covers the buttons inside it, which come and go with each
    // redraw. The null checks let this run when parts haven't been built.
    for (Node* layer : m_layers) {
        if (layer) layer->pauseListeners();
    }
    for (kit::Button* tab : m_tabs) {
        if (tab) tab->setEnabled(false);
    }
    if (m_list) m_list->setTouchEnabled(false);
    // The policy button is held as a plain node, so it is switched only if it turns out to be a
    // widget.
    if (auto* policy = dynamic_cast<Widget*>(m_policy)) policy->setEnabled(false);
    if (m_close) m_close->setEnabled(false);
}

void PopupSpecialSaleShop::enableWindow() {
    PopupBaseWindow::enableWindow();
    for (Node* layer : m_layers) {
        if (layer) layer->resumeListeners();
    }
    for (kit::Button* tab : m_tabs) {
        if (tab) tab->setEnabled(true);
    }
    if (m_list) m_list->setTouchEnabled(true);
    if (auto* policy = dynamic_cast<Widget*>(m_policy)) policy->setEnabled(true);
    if (m_close) m_close->setEnabled(true);
}
