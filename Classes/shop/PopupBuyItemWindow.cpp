/*
 * Builds the confirmation for the offer whose shop row id PopupManager holds, and reports the
 * answer as a refresh code. initWindow draws the frame, the slot and Cancel before it looks the
 * row up; with a row it adds the buy button and, by popup type, fills the slot with an item or a
 * unit. The touch handlers then search that slot for the node named "icon" and use its tag for the
 * tooltip.
 */
#include "shop/PopupBuyItemWindow.h"

#include "data/player/ResourceManager.h"
#include "foundation/Text.h"
#include "foundation/UtilString.h"
#include "shop/GoodsIcon.h"
#include "templates/CharacterTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/ShopTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

// One class serves both popup types, and m_type tells initWindow which of them is open.
const PopupRow<PopupBuyItemWindow> kRow{PopupType::BuyMagicShopItem, PopupType::BuyMagicShopUnit};

constexpr TextId kCancel{607};
constexpr TextId kPurchase{608};
constexpr TextId kFree{7628};

// Both limits are compared with `<` against std::string::size(), which counts bytes. A price of 7
// is drawn at size 15 and one of 8 at 12; a name of 35 already gets 13. In UTF-8 a letter outside
// ASCII counts more than once, so such names shrink sooner.
constexpr int kLongPrice = 8;
constexpr std::size_t kLongItemName = 35;

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

}  // namespace

PopupBuyItemWindow::~PopupBuyItemWindow() {
    // Null when initWindow never ran. This body runs before the base class destructor, while the
    // window's own part is still whole.
    if (m_slot) m_slot->removeAllChildren();
}

void PopupBuyItemWindow::initWindow() {
    PopupBaseWindow::initWindow();
    m_background = kit::image(this, "ui_nonpack/common_systempopups_bg.png");
    m_slot = kit::image(m_background, "ui_nonpack/common_popup_item_slot_bg.png", {66, 126});
    kit::button(m_background, kit::kPlainButton, kCancel, {68, 51}, [this] { onCancel(); });

    const ShopTemplate* offer = tables().findShopTemplate(PopupManager::sharedPopupManager()->getBuyItemShopID());
    // Without a row the window keeps its frame, the empty slot and Cancel, and has no buy button.
    if (!offer) return;
    initBuyButton(*offer);
    if (m_type == PopupType::BuyMagicShopItem) initItem(*offer);
    if (m_type == PopupType::BuyMagicShopUnit) initUnit(*offer);
}

void PopupBuyItemWindow::initBuyButton(const ShopTemplate& offer) {
    auto* buy = kit::button(
        m_background, {.image = ResourceManager::getBuyButtonImageName(offer.buy_type), .overlay = kit::kWideButtonTap},
        {183, 51}, [this] { onBuy(); });
    // A free offer shows one centred caption and no icon. m_price and m_caption stay null on this
    // path, so code that uses them later has to check.
    if (offer.buy_type == ResourceType::None) {
        kit::label(buy, kFree, {.at = buy->getContentSize().center(), .size = 15, .color = palette::kBlack});
        return;
    }
    // The cast cuts off a fraction, so a buy_value of 30.7 would read as 30.
    const std::string price = UtilString::getNumberString(static_cast<int>(offer.buy_value));
    const float size = price.size() < kLongPrice ? 15 : 12;
    kit::image(buy, ResourceManager::getSmallResourceIconName(offer.buy_type), {20, 20});
    m_price = kit::label(buy, price, {.at = {29, 20}, .size = size, .color = palette::kBlack, .anchor = anchor::kLeft});
    // The caption gives way to a long price.
    const float room = 121 - 29 - m_price->getContentSize().width - 6;
    // The price starts at 29 and the caption ends at 121, with 6 kept between them. A price 30
    // wide leaves the caption 121 - 29 - 30 - 6 = 56.
    m_caption =
        kit::label(buy, kPurchase,
                   {.at = {121, 20}, .size = size, .color = palette::kBlack, .anchor = anchor::kRight, .fit = room});
    // The colour follows what a discount would make the price; the number stays the full one.
    const bool enough = ResourceManager::getInstance()->IsEnough(offer.buy_type, offer.getBuyValue(), false);
    // Red only informs: the button stays live, and onBuy passes the choice on without looking at
    // the player's resources.
    m_price->setColor(enough ? palette::kBlack : palette::kRed);
    m_caption->setColor(enough ? palette::kBlack : palette::kRed);
}

void PopupBuyItemWindow::initItem(const ShopTemplate& offer) {
    const ItemTemplate* item = tables().findItemTemplate(offer.template_id);
    if (!item) return;
    // The last argument names the plate "icon". Without that name onTouchesBegan would find
    // nothing to show a tooltip for.
    goods_icon::item(m_slot, *item, {31, 40}, true);
    goods_icon::amount(m_slot, offer.count, {31, 9}, anchor::kCenter);
    const std::string name = formatText(item->text1_id);
    kit::label(m_background, name,
               {.at = {105, 148},
                .size = name.size() < kLongItemName ? 15.0f : 13.0f,
                .color = palette::kDarkBrown,
                .anchor = anchor::kLeft,
                .fit = 150});
    kit::label(m_background, item->text2_id,
               {.at = {105, 134}, .size = 9, .color = palette::kBrown, .anchor = anchor::kLeft, .fit = 150});
    kit::label(m_background, item->text3_id,
               {.at = {105, 118}, .size = 9, .color = palette::kBrown, .anchor = anchor::kTopLeft, .box = {135, 80}});
}

void PopupBuyItemWindow::initUnit(const ShopTemplate& offer) {
    const CharacterTemplate* unit = tables().findCharacterTemplate(offer.template_id);
    if (!unit) return;
    goods_icon::unit(m_slot, *unit, {31, 40}, true);
    goods_icon::amount(m_slot, offer.count, {31, 9}, anchor::kCenter);
    kit::label(m_background, unit->text1_id,
               {.at = {105, 148}, .size = 15, .color = palette::kDarkBrown, .anchor = anchor::kLeft, .fit = 150});
    // The texts swap places compared with an item: a unit has text3 on the single line and text2
    // in the box below it.
    kit::label(m_background, unit->text3_id,
               {.at = {105, 134}, .size = 9, .color = palette::kBrown, .anchor = anchor::kLeft, .fit = 150});
    kit::label(m_background, unit->text2_id,
               {.at = {105, 118}, .size = 9, .color = palette::kBrown, .anchor = anchor::kTopLeft, .box = {135, 80}});
}

void PopupBuyItemWindow::onCancel() {
    setDeleted(true);
}

void PopupBuyItemWindow::onBuy() {
    // Marked deleted before the code goes out, so whoever handles the code finds this popup
    // already given up.
    setDeleted(true);
    PopupManager::sharedPopupManager()->refreshPopup(RefreshCode::MagicShopBuyConfirmed);
}

void PopupBuyItemWindow::onTouchesBegan(const Touches& touches) {
    PopupBaseWindow::onTouchesBegan(touches);
    Node* icon = m_slot ? m_slot->getChildByName<Node>("icon") : nullptr;
    // A bounding box is given in the coordinates of the node's parent, so the touch is converted
    // to the slot's space and not to the icon's own. An empty slot ends here as well. front()
    // needs at least one touch in the list.
    if (!icon || !icon->getBoundingBox().contains(m_slot->convertToNodeSpace(touches.front().location))) return;
    SceneManager::sharedSceneManager()->ShowToolTip(icon->getTag(), touches.front().location);
}

void PopupBuyItemWindow::onTouchesEnded(const Touches& touches) {
    PopupBaseWindow::onTouchesEnded(touches);
    // Called for each release, whether or not the touch had brought up a tooltip.
    SceneManager::sharedSceneManager()->hideToolTip();
}
