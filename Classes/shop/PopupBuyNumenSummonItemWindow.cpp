/*
 * Lets the player choose a number of packs of one shop row and buys them with a single request.
 * The slider and the MAX button both change m_packCount, and refreshLabels writes the total price
 * and the number of items from it. The steps of initWindow lean on each other: the row and its
 * item must be found first, initButtons makes the price label, and initSlider makes the number
 * label and then fills both.
 */
#include "shop/PopupBuyNumenSummonItemWindow.h"

#include <ranges>

#include "data/items/ItemDataItem.h"
#include "data/items/ItemDataManager.h"
#include "data/player/ResourceManager.h"
#include "engine/core/Log.h"
#include "engine/widgets/Slider.h"
#include "foundation/Text.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "templates/GlobalTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/ShopTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

const PopupRow<PopupBuyNumenSummonItemWindow> kRow{PopupType::BuyNumenSummonItem};

constexpr TextId kCancel{607};
constexpr TextId kPurchase{608};
constexpr TextId kOwned{7944};

constexpr int kNumenItemType = 8;
constexpr int kNumenItemClass = 1;

std::string amount(int number) {
    return UtilString::getNumberString(number);
}

}  // namespace

const ShopTemplate* PopupBuyNumenSummonItemWindow::getShopTemplateSummonNumenItem() {
    // The first match in the container's order wins, so a second row with the same type and class
    // is never reached. Without a match the answer is null, which initWindow checks.
    for (const ShopTemplate* row : TemplateManager::sharedTemplateManager()->getShopTemplates() | std::views::values) {
        if (row->type == kNumenItemType && row->class_ == kNumenItemClass) return row;
    }
    return nullptr;
}

void PopupBuyNumenSummonItemWindow::initWindow() {
    PopupBaseWindow::initWindow();
    m_background = kit::image(this, "ui_nonpack/common_systempopups_bg.png");
    m_row = getShopTemplateSummonNumenItem();
    if (!m_row) return;
    // A fraction is cut off: a buy_value of 30.7 would count as 30 for each pack, in the label and
    // in the check alike.
    m_unitPrice = static_cast<int>(m_row->buy_value);
    m_perPack = m_row->count;
    m_item = TemplateManager::sharedTemplateManager()->findItemTemplate(m_row->template_id);
    // Needs m_row and m_unitPrice but not the item, hence its place before the next test. When the
    // item is missing there is no slider, m_packCount stays at 1, and the buttons still work for
    // one pack.
    initButtons();
    if (!m_item) return;
    initIcon();
    initTexts();
    initSlider();
}

void PopupBuyNumenSummonItemWindow::initButtons() {
    kit::button(m_background, kit::kPlainButton, kCancel, {68, 51}, [this] { onCancel(); });
    auto* buy =
        kit::button(m_background, {.image = "ui_nonpack/b_big_256px_dia_normal.png", .overlay = kit::kWideButtonTap},
                    {183, 51}, [this] { onBuy(); });
    kit::image(buy, ResourceManager::getSmallResourceIconName(m_row->buy_type), {20, 20});
    kit::label(buy, kPurchase,
               {.at = {120, 20}, .size = 15, .color = palette::kBlack, .anchor = anchor::kRight, .fit = 52});
    // Shows the price of one pack, which matches the initial m_packCount; refreshLabels rewrites
    // it later.
    m_priceLabel = kit::label(buy, amount(m_unitPrice),
                              {.at = {32, 20}, .size = 15, .color = palette::kBlack, .anchor = anchor::kLeft});
}

void PopupBuyNumenSummonItemWindow::initIcon() {
    m_slot = kit::image(m_background, "ui_nonpack/common_popup_item_slot_bg.png", {66, 126});
    kit::image(m_slot, kit::uiFile(m_item->icon), {31, 40});
    const auto owned = ItemDataManager::sharedItemDataManager()->getItemDataConsumeItemSummonNumen();
    // No record of the item counts as owning none.
    const int count = owned ? owned->m_itemCount : 0;
    const int shownMax = TemplateManager::sharedTemplateManager()->globals().m_maxNumenItemCount;
    // The cap touches only the text. With a cap of 999, a count of 999 is shown as it is, and 1200
    // is shown as the cap with a plus.
    const std::string text = count > shownMax ? formatPattern("%s : %s+", formatText(kOwned), amount(shownMax))
                                              : formatPattern("%s : %s", formatText(kOwned), amount(count));
    kit::label(m_slot, text, {.at = {31, 9}, .size = 10});
}

void PopupBuyNumenSummonItemWindow::initTexts() {
    kit::label(m_background, m_item->text1_id,
               {.at = {105, 148}, .size = 15, .color = palette::kDarkBrown, .anchor = anchor::kLeft, .fit = 150});
    kit::label(m_background, m_item->text2_id,
               {.at = {105, 134}, .size = 9, .color = palette::kBrown, .anchor = anchor::kLeft, .fit = 150});
}

void PopupBuyNumenSummonItemWindow::initSlider() {
    m_slider = Slider::create("ui_nonpack/item_number_scrollbar_bg.png", "ui_nonpack/item_number_scrollbar_bar.png",
                              "ui_nonpack/shop_item_number_scrollbar_btn_normal.png");
    // The rest of the method does not depend on the slider: without one, the number label and MAX
    // still work.
    if (m_slider) {
        m_background->addChild(m_slider);
        m_slider->setPosition(197, 107);
        // The scale starts at 0 but the handle stops at 1, so 15 packs lie at the middle of the
        // track and yet an empty purchase cannot be chosen.
        m_slider->setRange(0, kMostPacks);
        m_slider->setAllowedRange(1, kMostPacks);
        // Set before the handler is attached, so this start value does not run it. It has to agree
        // with the initial m_packCount of 1.
        m_slider->setValue(1);
        m_slider->setValueHandler([this](Slider* slider) {
            log("slider -> {}", static_cast<int>(slider->getValue()));
            // The slider's value can have a fraction, which the cast cuts off: 7.9 gives 7 packs.
            setPackCount(static_cast<int>(slider->getValue()));
        });
    }
    auto* box = kit::image(m_background, "ui_nonpack/item_number_bg.png", {127, 107});
    m_numberLabel = kit::label(box, "", {.at = {5, 10}, .size = 10, .anchor = anchor::kLeft});
    Sprite* pressed = kit::sprite("ui_nonpack/item_number_max_tap.png");
    kit::faceButton(m_background, kit::sprite("ui_nonpack/item_number_max_normal.png"), pressed, {142, 107},
                    [this] { onMax(); });
    // The number label was made empty, and this call gives it its first text.
    refreshLabels();
}

void PopupBuyNumenSummonItemWindow::setPackCount(int count) {
    // Small moves of the handle often end on the same whole number, and then there is nothing to
    // redraw.
    if (count == m_packCount) return;
    m_packCount = count;
    refreshLabels();
}

void PopupBuyNumenSummonItemWindow::refreshLabels() {
    // At a unit price of 50 and 10 items a pack, 3 packs show a price of 150 and the number 30.
    if (m_priceLabel) m_priceLabel->setText(amount(m_unitPrice * m_packCount));
    if (m_numberLabel) m_numberLabel->setText(std::to_string(m_packCount * m_perPack));
}

void PopupBuyNumenSummonItemWindow::onCancel() {
    setDeleted(true);
}

void PopupBuyNumenSummonItemWindow::onMax() {
    // Set before the slider moves: should setValue run the handler, setPackCount finds the count
    // unchanged and returns. The labels are therefore refreshed below, which also covers a window
    // without a slider.
    m_packCount = kMostPacks;
    if (m_slider) m_slider->setValue(kMostPacks);
    refreshLabels();
}

void PopupBuyNumenSummonItemWindow::onBuy() {
    setDeleted(true);
    if (!m_row) return;
    // The check covers the total for all packs chosen, not the price of one.
    if (!ResourceManager::getInstance()->IsEnough(m_row->buy_type, m_unitPrice * m_packCount, true)) return;
    // The count sent is in packs, not in items as the number label shows it.
    NetworkManager::sharedNetworkManager()->requestItem(m_row->id, m_packCount, "");
}
