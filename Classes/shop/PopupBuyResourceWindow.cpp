/*
 * Confirms either a resource purchase or a summon in one window and sends the matching request.
 * initWindow finds the row by the id in PopupManager and draws the buttons, the icon and then the
 * texts, with m_type choosing between the two kinds of text. onBuy looks the row up again by the
 * same id, which must therefore last until the tap. Real money goes to PurchaseManager; anything
 * else goes through a check of the player's resources to NetworkManager.
 */
#include "shop/PopupBuyResourceWindow.h"

#include <fmt/format.h>

#include "data/player/ResourceManager.h"
#include "data/rewards/EventManager.h"
#include "data/shop/ShopItemDataManager.h"
#include "foundation/Text.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "net/platform/PurchaseManager.h"
#include "scenes/units/TeamUIManager.h"
#include "shop/ShopLook.h"
#include "templates/ShopTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

const PopupRow<PopupBuyResourceWindow> kRow{PopupType::BuyResource, PopupType::BuySummon};

constexpr TextId kCancel{607};
constexpr TextId kPurchase{608};
constexpr TextId kGet{8070};
constexpr TextId kFree{7600};
constexpr TextId kBuyThis{582};
constexpr TextId kYouGet{720000736};
constexpr TextId kBonus{720000729};
constexpr TextId kFirstBuy{720000730};
constexpr TextId kEventBonus{566};
constexpr TextId kGoldTotal{720000731};
constexpr TextId kDiamondTotal{720000732};
constexpr TextId kInAll{720000739};

constexpr int kTypeGet = 1;
constexpr float kCaptionWidth = 52;  // Leaves the price its room on the button.

// Looked up anew at each call and possibly null, so callers check the result before they read it.
const ShopTemplate* storedRow() {
    return TemplateManager::sharedTemplateManager()->findShopTemplate(
        PopupManager::sharedPopupManager()->getBuyItemShopID());
}

std::string amount(int number) {
    return UtilString::getNumberString(number);
}

}  // namespace

int PopupBuyResourceWindow::priceOf(const ShopTemplate& row) {
    // Tested first, so a row with a buy_value_cid takes this price whatever its group. Of the
    // others, a row outside the Resource group gets its getBuyValue, and a resource gets the price
    // that ShopItemDataManager works out.
    if (row.buy_value_cid > 0) return setPriceByActingPower(row);
    return takesDiscount(row) ? row.getBuyValue()
                              : ShopItemDataManager::sharedShopItemDataManager()->getChangeResourcePrice(&row);
}

/// A summon is sold at the discount of a running event; a resource at its whole price, whatever the event names.
bool PopupBuyResourceWindow::takesDiscount(const ShopTemplate& row) {
    // Each group other than Resource counts as discounted, not UnitGacha alone, so a new group
    // would take the discount too.
    return ShopGroup{row.group_id} != ShopGroup::Resource;
}

// Only returns a price; nothing is stored here.
int PopupBuyResourceWindow::setPriceByActingPower(const ShopTemplate& row) {
    return ShopItemDataManager::sharedShopItemDataManager()->getActingPowerPrice(&row);
}

void PopupBuyResourceWindow::initWindow() {
    PopupBaseWindow::initWindow();
    m_background = kit::image(this, "ui_nonpack/common_systempopups_bg.png");
    const ShopTemplate* row = storedRow();
    // Runs before the null test, so that a window without a row can still be cancelled.
    initButtons(row);
    if (!row) return;
    initResourceIcon(*row);
    if (m_type == PopupType::BuyResource) {
        initBuyResourceText(*row);
    } else {
        initUnitGachaText(*row);
    }
}

void PopupBuyResourceWindow::initButtons(const ShopTemplate* stored) {
    kit::button(m_background, kit::kPlainButton, kCancel, {68, 51}, [this] { onCancel(); });
    // Without a row the button takes the image for ResourceType::None.
    const std::string image = shop_look::buyButtonImage(stored ? stored->buy_type : ResourceType::None);
    const kit::ButtonLook look{.image = image, .overlay = kit::kWideButtonTap};
    auto* buy = kit::button(m_background, look, {183, 51}, [this] { onBuy(); });
    // The buy button stays bare in these two cases. For a free summon, initUnitGachaText later
    // writes its caption at the button's place.
    if (!stored || stored->buy_type == ResourceType::FreeHeroSummon) return;
    const ShopTemplate& row = *stored;

    // Real money is tested first, which keeps a store price out of IsEnough: the player's
    // resources say nothing about it.
    const bool affordable =
        shop_look::isRealMoney(row) || ResourceManager::getInstance()->IsEnough(row.buy_type, priceOf(row), false);
    kit::label(buy, row.type == kTypeGet ? kGet : kPurchase,
               {.at = {120, 20},
                .size = 15,
                .color = affordable ? palette::kBlack : palette::kRed,
                .anchor = anchor::kRight,
                .fit = kCaptionWidth});
    // An empty name means that this kind of price has no small icon, and none is drawn.
    if (const std::string icon = ResourceManager::getSmallResourceIconName(row.buy_type); !icon.empty()) {
        kit::image(buy, icon, {20, 20});
    }
    // On a resource the flag would promise what is not given.
    if (takesDiscount(row)) shop_look::discountFlag(buy, row.id, {67, -8});
}

void PopupBuyResourceWindow::initResourceIcon(const ShopTemplate& row) {
    auto* icon = kit::image(m_background, kit::uiFile(row.icon), {137, 170});
    // A resource of a class not named below keeps the icon where it was made, at 170 and in full
    // size, and so does a row of any other group.
    switch (ShopGroup{row.group_id}) {
        case ShopGroup::UnitGacha:
            icon->setScale(0.7f);
            // Only a row of the event kind has this extra text under its picture.
            if (row.kind == shop_look::kEventRow) shop_look::eventText(m_background, row, {137, 142});
            break;
        case ShopGroup::Resource:
            // Lifts the picture from 170 to 201, since the texts for these two classes put a goods
            // panel at 133 and captions at 149.
            if (row.class_ == shop_class::kGold || row.class_ == shop_class::kDiamond) icon->setPosition(137, 201);
            if (row.class_ == shop_class::kHeart || row.class_ == shop_class::kBattlePoint) {
                // The store's card, whose size its own shelf sets: at 0.7 it would stand far out of the window
                // and sit on the amount under it.
                icon->setPosition(137, 182);
                icon->setScale(0.5f);
            }
            break;
        default: break;
    }
}

void PopupBuyResourceWindow::initBuyResourceText(const ShopTemplate& row) {
    // The price hangs on the background and not on the button, at the button's height of 51. It is
    // drawn over the button because initButtons has added that one earlier.
    if (shop_look::isRealMoney(row)) {
        kit::label(m_background, ResourceManager::getPriceString(PriceKind{row.google_price_type}, row.google_price),
                   {.at = {132, 51}, .size = 15, .color = palette::kBlack, .anchor = anchor::kLeft});
    } else {
        // Comes from priceOf, as does the check behind the colour of the button's caption, so the
        // two labels turn red together.
        const int price = priceOf(row);
        const bool affordable = ResourceManager::getInstance()->IsEnough(row.buy_type, price, false);
        kit::label(m_background, amount(price),
                   {.at = {148, 51},
                    .size = 15,
                    .color = affordable ? palette::kBlack : palette::kRed,
                    .anchor = anchor::kLeft});
    }
    // Gold and diamonds have a breakdown of their own. Whatever else comes here, hearts and battle
    // points among it, gets the plain line of icon and amount.
    if (ShopGroup{row.group_id} == ShopGroup::Resource && row.class_ == shop_class::kGold) return initDescBuyGold(row);
    if (ShopGroup{row.group_id} == ShopGroup::Resource && row.class_ == shop_class::kDiamond) {
        return initDescBuyDiamond(row);
    }
    initDescBuyActingPower(row);
}

void PopupBuyResourceWindow::initDescBuyGold(const ShopTemplate& row) {
    shop_look::goodsPanel(m_background, {137, 133});
    kit::label(m_background, kYouGet, {.at = {36, 149}, .size = 9, .color = palette::kBrown, .anchor = anchor::kLeft});
    const std::string gain = ResourceManager::getSmallResourceIconName(row.gain_type);
    kit::image(m_background, gain, {44, 133});
    kit::label(m_background, amount(row.count),
               {.at = {55, 133}, .size = 15, .color = palette::kDarkBrown, .anchor = anchor::kLeft});
    // For gold, count_2 is the bonus on top of count. At 0 or below, neither its caption nor its
    // amount appears.
    if (row.count_2 > 0) {
        kit::label(m_background, kBonus,
                   {.at = {238, 149}, .size = 8, .color = palette::kBrown, .anchor = anchor::kRight});
        kit::image(m_background, gain, {.at = {186, 133}, .scale = 0.8f});
        kit::label(m_background, amount(row.count_2),
                   {.at = {238, 133}, .size = 11, .color = palette::kDarkBrown, .anchor = anchor::kRight});
    }
    // With a count of 1000 and a count_2 of 200 the total is 1200; a count_2 of -1 adds nothing
    // and leaves 1000.
    const int total = row.count + (row.count_2 >= 1 ? row.count_2 : 0);
    // Ends at 126, and the next label starts at 128, so the two read as one line in two colours
    // however long the number is.
    kit::label(m_background, formatText(kGoldTotal, amount(total)),
               {.at = {126, 91}, .size = 12, .color = palette::kDarkBrown, .anchor = anchor::kRight});
    kit::label(m_background, kInAll, {.at = {128, 91}, .size = 12, .color = palette::kBrown, .anchor = anchor::kLeft});
}

void PopupBuyResourceWindow::initDescBuyDiamond(const ShopTemplate& row) {
    shop_look::goodsPanel(m_background, {137, 133});
    kit::label(m_background, kYouGet, {.at = {36, 149}, .size = 9, .color = palette::kBrown, .anchor = anchor::kLeft});
    const std::string gain = ResourceManager::getSmallResourceIconName(row.gain_type);
    kit::image(m_background, gain, {44, 133});
    // The row's count already includes the bonus, so it is taken out here and shown on a line of
    // its own: a count of 550 with a bonus of 50 reads 500 here and 50 beside it.
    kit::label(m_background, amount(row.count - row.bonus),
               {.at = {55, 133}, .size = 15, .color = palette::kDarkBrown, .anchor = anchor::kLeft});

    const shop_look::DiamondExtras extras = shop_look::diamondExtras(row);
    float y = 149;
    // Holds y by reference and moves it down 16 after each line. Three extras stand at 149, 133
    // and 117; when one is absent the next takes its place, and no gap is left.
    const auto line = [&](TextId caption, int value) {
        kit::label(m_background, caption,
                   {.at = {198, y}, .size = 8, .color = palette::kBrown, .anchor = anchor::kRight});
        kit::image(m_background, gain, {.at = {206, y}, .scale = 0.8f});
        kit::label(m_background, amount(value),
                   {.at = {214, y}, .size = 11, .color = palette::kDarkBrown, .anchor = anchor::kLeft});
        y -= 16;
    };
    if (row.bonus >= 1) line(kBonus, row.bonus);
    // For diamonds, count_2 is the extra of a first purchase and not the ordinary bonus, which has
    // its own field.
    if (extras.firstBuyOpen) line(kFirstBuy, row.count_2);
    if (extras.eventBonus > 0) line(kEventBonus, extras.eventBonus);

    // The total is taken from diamondExtras and not added up from the lines above, so a new line
    // there does not change it by itself.
    kit::label(m_background, formatText(kDiamondTotal, amount(extras.total)),
               {.at = {126, 91}, .size = 12, .color = palette::kDarkBrown, .anchor = anchor::kRight});
    kit::label(m_background, kInAll, {.at = {128, 91}, .size = 12, .color = palette::kBrown, .anchor = anchor::kLeft});
}

void PopupBuyResourceWindow::initDescBuyActingPower(const ShopTemplate& row) {
    // Icon and label are made without a place because lineUp sets both, 3 apart and centred on 137
    // as a pair, which keeps them in the middle for short and long amounts.
    auto* icon = kit::image(m_background, ResourceManager::getSmallResourceIconName(row.gain_type));
    auto* count = kit::label(m_background, amount(row.count), {.size = 15, .color = palette::kDarkBrown});
    kit::lineUp({icon, count}, {137, 120}, anchor::kCenter, 3);
    kit::label(m_background, kBuyThis, {.at = {137, 91}, .size = 15, .color = palette::kBrown});
}

void PopupBuyResourceWindow::initUnitGachaText(const ShopTemplate& row) {
    // Goes with the early return in initButtons, which leaves the button without a caption for
    // this price.
    if (row.buy_type == ResourceType::FreeHeroSummon) {
        kit::label(m_background, kFree, {.at = {185, 51}, .size = 15, .color = palette::kBlack});
    } else {
        // Stays black even when the player has too little; for a summon only the button's caption
        // turns red.
        kit::label(m_background, amount(row.getBuyValue()),
                   {.at = {148, 51}, .size = 14, .color = palette::kBlack, .anchor = anchor::kLeft});
    }
    kit::label(m_background, row.text1_id, {.at = {137, 120}, .size = 15, .color = palette::kDarkBrown});
    kit::label(m_background, kBuyThis, {.at = {137, 91}, .size = 15, .color = palette::kBrown});
}

void PopupBuyResourceWindow::onCancel() {
    // Forgets the stored row. onBuy does so only when the row is not found, and otherwise leaves
    // the id in place.
    PopupManager::sharedPopupManager()->setBuyItemShopID(0);
    setDeleted(true);
}

void PopupBuyResourceWindow::onBuy() {
    // m_type is still read further down, so setDeleted has to leave the object alive until this
    // method returns.
    setDeleted(true);
    const ShopTemplate* row = storedRow();
    if (!row) return PopupManager::sharedPopupManager()->setBuyItemShopID(0);
    if (shop_look::isRealMoney(*row))
        return PurchaseManager::sharedPurchaseManager()->requestInappPurchaseReady(row->id);

    // Asked again at the tap, since the price or the player's resources may have changed while the
    // window stood open.
    const int price = ShopItemDataManager::sharedShopItemDataManager()->getChangeResourcePrice(row);
    if (!ResourceManager::getInstance()->IsEnough(row->buy_type, price, true)) return;
    if (m_type == PopupType::BuyResource) {
        NetworkManager::sharedNetworkManager()->requestBuyResouce(row->id);
    } else {
        // Set before the request is sent, so that the flag already holds when the reply comes.
        TeamUIManager::sharedTeamUIManager()->setNetworkUse(true);
        NetworkManager::sharedNetworkManager()->requestGacha(row->id);
    }
}
