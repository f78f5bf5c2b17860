/*
 * Draws the ticket's confirmation and, on a purchase, sends the request by one of two routes. The
 * drawing and onBuy each look the row up by the id that PopupManager holds, so that id has to stay
 * in place while the window is open. A row sold for real money goes to PurchaseManager; any other
 * must first pass the check of the player's resources and then goes to NetworkManager.
 */
#include "shop/PopupBuyMonthlyTicketWindow.h"

#include "data/player/ResourceManager.h"
#include "data/shop/ShopItemDataManager.h"
#include "engine/core/Director.h"
#include "foundation/Text.h"
#include "foundation/Util.h"
#include "net/NetworkManager.h"
#include "net/platform/PurchaseManager.h"
#include "shop/ShopLook.h"
#include "templates/ShopTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

const PopupRow<PopupBuyMonthlyTicketWindow> kRow{PopupType::BuyMonthlyTicket};

constexpr TextId kCancel{607};
constexpr TextId kPurchase{608};
constexpr TextId kDiamonds{509};
constexpr TextId kDays{8029};
constexpr TextId kDaily{7611};
constexpr TextId kTicket{7613};
constexpr TextId kDescription{7640};

// Fills the day count in the text below; the number is fixed here and does not come from the shop
// row.
constexpr int kTicketDays = 30;

// Can be null, and both callers check for that before they use the row.
const ShopTemplate* storedRow() {
    return TemplateManager::sharedTemplateManager()->findShopTemplate(
        PopupManager::sharedPopupManager()->getBuyItemShopID());
}

}  // namespace

void PopupBuyMonthlyTicketWindow::initWindow() {
    PopupBaseWindow::initWindow();
    // The group is shifted down by half the window size's height, so the y values below count
    // upwards from there, while x = 0 stays on the popup's own axis.
    m_layer = kit::group(this, {0, -winSize().height / 2});
    // A window behind the ticket's lines, which would float on the backdrop otherwise.
    kit::image(m_layer, "ui_nonpack/common_systempopup_bg.png", {.at = {0, 160}, .z = -1});
    kit::button(m_layer, kit::kPlainButton, kCancel, {-69, 64}, [this] { onCancel(); });
    auto* buy = kit::button(m_layer, {.image = "ui_nonpack/b_big_256px_dia_normal.png", .overlay = kit::kWideButtonTap},
                            {46, 64}, [this] { onBuy(); });
    kit::label(buy, kPurchase,
               {.at = {120, 20}, .size = 15, .color = palette::kBlack, .anchor = anchor::kRight, .fit = 52});

    kit::image(m_layer, "ui_nonpack/item_dia07_big.png", {0, 215});
    kit::label(m_layer, kTicket, {.at = {0, 250}, .size = 15});
    const ShopTemplate* row = storedRow();
    // Without a row the picture, the title and both buttons still stand, but there is no price,
    // and a tap on the buy button merely closes the popup.
    if (!row) return;
    // The number runs straight into the word, which is also the store tab's caption and so brings no space of its own.
    const std::string diamonds = " " + formatText(kDiamonds);
    // count_2 is the amount for one day: it is multiplied by the days in this line and stands
    // alone in the line below.
    kit::label(m_layer, formatPattern("%d%s X %s", row->count_2, diamonds, formatText(kDays, kTicketDays)),
               {.at = {0, 180}, .size = 9});
    kit::label(m_layer, formatText(kDaily, row->count_2),
               {.at = {0, 160}, .size = 9, .color = Util::getBuyTypeColor(row->gain_type)});
    kit::label(m_layer, kTicket, {.at = {0, 130}, .size = 15, .color = palette::kDiamond});
    // Hung by its top from under the second title, but centred in its box so that it keeps clear of it.
    kit::label(m_layer, kDescription, {.at = {0, 125}, .size = 10, .anchor = anchor::kTop, .box = {250, 40}})
        ->setAlignment(HAlign::Center, VAlign::Center);
    // Two decimals are printed whatever the row holds, so a buy_value of 4.9 reads "$  4.90".
    kit::label(m_layer, formatPattern("$  %.2f", row->buy_value),
               {.at = {-5, 64}, .size = 15, .color = palette::kBlack, .anchor = anchor::kLeft});
}

void PopupBuyMonthlyTicketWindow::onCancel() {
    setDeleted(true);
}

void PopupBuyMonthlyTicketWindow::onBuy() {
    // Comes first, so the popup closes on each path, also when the row is gone or the resources
    // fall short.
    setDeleted(true);
    const ShopTemplate* row = storedRow();
    if (!row) return;
    // The store takes this payment, so the player's resources are not looked at.
    if (shop_look::isRealMoney(*row))
        return PurchaseManager::sharedPurchaseManager()->requestInappPurchaseReady(row->id);
    // The price serves the check alone. The request carries the row's id and no amount.
    const int price = ShopItemDataManager::sharedShopItemDataManager()->getChangeResourcePrice(row);
    if (!ResourceManager::getInstance()->IsEnough(row->buy_type, price, true)) return;
    NetworkManager::sharedNetworkManager()->requestBuyResouce(row->id);
}
