/*
 * Asks for confirmation before a sale, with one class serving four popup types. The name, price,
 * tier and count come from the sale info held by `PopupManager`, which must be filled in before
 * the popup opens. The popup's type decides the layout of the text and, on confirmation, which
 * refresh code reaches the scene. Cancelling just closes the popup.
 */
#include "popups/units/PopupSellWindow.h"

#include "data/player/ResourceManager.h"
#include "foundation/Util.h"
#include "foundation/UtilString.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"

using namespace engine;

namespace {

// A type added here also needs its case in `codeOf`, or it would be confirmed as `SellItem`.
const PopupRow<PopupSellWindow> kRow{PopupType::SellSelectedItems, PopupType::SellUnit, PopupType::SellEquippedItem,
                                     PopupType::SellItem};

constexpr TextId kCancel{607};
constexpr TextId kSell{6803};
constexpr TextId kSellFor{710000301};

/// The message by layout, by whether the tier is high and by whether several things are sold.
struct Messages {
    TextId one;
    TextId several;
    TextId highTierOne;
    TextId highTierSeveral;
};
// The two layouts share their texts except for a single thing of a high tier: 6993 for an item,
// 6992 for a unit.
constexpr Messages kItemMessages{TextId{710000300}, TextId{6928}, TextId{6993}, TextId{6994}};
constexpr Messages kUnitMessages{TextId{710000300}, TextId{6928}, TextId{6992}, TextId{6994}};
// The lowest tier that brings the warning: 4 does, 3 does not.
constexpr int kHighTier = 4;

RefreshCode codeOf(PopupType type) {
    switch (type) {
        case PopupType::SellSelectedItems: return RefreshCode::SellSelectedItemsConfirmed;
        case PopupType::SellUnit: return RefreshCode::SellUnitConfirmed;
        case PopupType::SellEquippedItem: return RefreshCode::SellEquippedItemConfirmed;
        default: return RefreshCode::SellItemConfirmed;
    }
}

}  // namespace

PopupSellWindow::~PopupSellWindow() {
    removeAll();
}

// The background comes first, because the buttons and texts are attached to it and to its price
// plate.
void PopupSellWindow::initWindow() {
    PopupBaseWindow::initWindow();
    initBG();
    initButtons();
    m_type == PopupType::SellUnit ? initSellUnitText() : initSellItemText();
}

void PopupSellWindow::initBG() {
    m_background = kit::image(this, "ui_nonpack/common_systempopups_bg.png", Vec2{});
    m_pricePlate = kit::image(m_background, "ui_nonpack/common_pricetext_bg.png", Vec2{137, 120});
}

void PopupSellWindow::initButtons() {
    kit::button(m_background, kit::kPlainButton, kCancel, {68, 51}, [this] { onCancel(); });
    kit::button(m_background, kit::kConfirmButton, kSell, {206, 51}, [this] { onSell(); });
}

void PopupSellWindow::initSellItemText() {
    addText(false);
}

void PopupSellWindow::initSellUnitText() {
    addText(true);
}

void PopupSellWindow::addText(bool forUnit) {
    const SellItemInfo& sale = PopupManager::sharedPopupManager()->getSellItemInfo();
    kit::label(m_background, sale.name, {.at = {137, 163}, .size = 15, .color = palette::kDarkBrown, .fit = 230});
    kit::label(m_background, kSellFor, {.at = {137, 136}, .size = 9, .color = palette::kBrown});

    const Size plate = m_pricePlate->getContentSize();
    // The price sits 5 right of the plate's middle, to leave room for the resource icon at the
    // left.
    kit::label(
        m_pricePlate, UtilString::getNumberString(sale.price),
        {.at = {5 + plate.width / 2, plate.height / 2}, .size = 15, .color = Util::getBuyTypeColor(sale.priceType)});
    kit::image(m_pricePlate, ResourceManager::getSmallResourceIconName(sale.priceType), Vec2{10, 11});

    const bool highTier = sale.tier >= kHighTier;
    const bool several = sale.count > 1;
    const Messages& messages = forUnit ? kUnitMessages : kItemMessages;
    // A single unit of tier 4 gets 6992, boxed at size 13; three items of tier 2 get 6928, boxed
    // as well; a single unit of tier 3 gets 710000300, unboxed at size 15.
    const TextId message = highTier ? (several ? messages.highTierSeveral : messages.highTierOne)
                                    : (several ? messages.several : messages.one);
    // A warning is longer, and wraps in its box; so does every message of the item layout.
    const bool boxed = highTier || !forUnit;
    kit::label(m_background, message,
               {.at = {137, 91},
                .size = boxed ? 13.0f : 15.0f,
                .color = palette::kBrown,
                .box = boxed ? Size{210, 60} : Size{},
                .align = HAlign::Center});
}

// The popup is marked as deleted before the scene reacts. `m_type` is still read after that, so
// the mark must not destroy the popup at once.
void PopupSellWindow::onSell() {
    setDeleted(true);
    SceneManager::sharedSceneManager()->RefreshScene(codeOf(m_type));
}

// The plate is a child of the background and goes first; after the background's removal its
// pointer might no longer be valid. Clearing both pointers lets this run twice.
void PopupSellWindow::removeAll() {
    if (m_pricePlate) m_pricePlate->removeFromParent();
    if (m_background) m_background->removeFromParent();
    m_pricePlate = m_background = nullptr;
}
