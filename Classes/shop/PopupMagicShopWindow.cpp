/*
 * Runs a shop whose goods come from the server and stay on sale until the next refresh. initWindow
 * builds the frame and, after a short delay, requests the goods; each MagicShopInfo then rebuilds
 * the list. A tapped cell only stores the selected id and opens a confirmation popup; the purchase
 * request, and later the sold mark, follow from codes that reach refreshPopup. update runs the
 * countdown, which calls onRefreshDue when it ends, and rewrites the refresh labels. The Look
 * passed to the constructor sets the shop type, the artwork and the list's measures.
 */
#include "shop/PopupMagicShopWindow.h"

#include <cmath>

#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/shop/MagicShopDataManager.h"
#include "data/shop/ShopItemDataManager.h"
#include "data/shop/VipDataManager.h"
#include "data/stage/ContinueBattleManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "foundation/CookieManager.h"
#include "foundation/SoundManager.h"
#include "foundation/Text.h"
#include "foundation/Timers.h"
#include "foundation/Util.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "net/commands/ReplyNotifications.h"
#include "shop/GoodsIcon.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/ShopTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/shop/ShopPersonalTemplate.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/InventoryRoom.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

const PopupRow<PopupMagicShopWindow> kRow{PopupType::MagicShop};

constexpr TextId kTitle{7644};
constexpr TextId kAutoRefreshNote{720000742};
constexpr TextId kRefreshesToday{7645};
constexpr TextId kRefreshesLeft{60004};
constexpr TextId kRefreshPrice{7646};
constexpr TextId kSold{7647};
constexpr TextId kFree{7628};
constexpr TextId kAlreadySold{7627};
constexpr TextId kNoRefreshesLeft{7625};
constexpr TextId kAskRefresh{7648};
constexpr TextId kBought{720000027};
constexpr TextId kBoughtSeveral{720000028};
constexpr TextId kTimeLeft{8006};
constexpr TextId kHonorTitle{606090010};
constexpr TextId kHonorText{606090012};
constexpr int kRescueDialogue = 610103042;

constexpr const char* kSheet = "ui/ui_shop.plist";
// Width of one column of the list, which holds two cells above each other.
constexpr float kColumn = 168;
constexpr float kListHeight = 158;
constexpr float kTooltipSeconds = 3;
constexpr float kTooltipFade = 2;
constexpr int kTooltipZ = 100;

// These are the leading digits of a template id as kindOf returns them; an offer's item_category
// is compared with the same numbers.
constexpr int kItemKind = 16;
constexpr int kUnitKind = 11;

// One plate of the bar at the top. A slot whose opens is not None becomes a button for that popup,
// and a null extra means that no small mark is drawn at the right edge.
struct TopSlot {
    float x;
    ResourceType type;
    const char* background;
    const char* pressed;
    const char* extra;
    PopupType opens;
};
// The order counts: initTopBar adds one amount label per slot, and refreshResource matches labels
// to slots by index.
constexpr std::array kTopSlots{
    TopSlot{168, ResourceType::Gold, "ui_nonpack/common_header_rsc_bg_160px.png",
            "ui_nonpack/common_header_rsc_bg_160px_tap.png", "ui_nonpack/header_rsc_btn.png", PopupType::StoreGold},
    TopSlot{253, ResourceType::Diamond, "ui_nonpack/common_header_rsc_bg_132px.png",
            "ui_nonpack/common_header_rsc_bg_132px_tap.png", "ui_nonpack/header_rsc_btn.png", PopupType::StoreDiamonds},
    TopSlot{327, ResourceType::FriendPoint, "ui_nonpack/common_header_rsc_bg_132px.png",
            "ui_nonpack/common_header_rsc_bg_132px_tap.png", nullptr, PopupType::None},
    TopSlot{397, ResourceType::HonorPoint, "ui_nonpack/common_header_rsc_bg_132px.png",
            "ui_nonpack/common_header_rsc_bg_132px_tap.png", "ui_nonpack/header_rsc_btn_help_normal.png",
            PopupType::None},
};

const PopupMagicShopWindow::Look kNormalLook{
    .shopType = MagicShopType::Normal,
    .roof = "magicshop_popup_roof.png",
    .roofSide = "magicshop_popup_roof_side.png",
    .sideAt = {489, 163},
    .flippedSideAt = {-15, 163},
    .title = kTitle,
    .infoDelay = 0.1f,
    .listWidth = 445,
    .listX = 62,
};

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

ResourceManager& resources() {
    return *ResourceManager::getInstance();
}

double serverTime() {
    return GameDataManager::sharedGameDataManager()->getServerTime();
}

int kindOf(int templateId) {
    // Integer division keeps only the digits above the last seven: 160000123 gives 16, an item,
    // and 110000123 gives 11, a unit.
    return templateId / 10'000'000;
}

/// The offer that a place of the shop sells; null when a row is missing.
const ShopTemplate* offerOf(const SaleMagicShopData* sale) {
    if (!sale || !sale->personalTemplate) return nullptr;
    const ShopItemData* entry =
        ShopItemDataManager::sharedShopItemDataManager()->getMagicShop(sale->personalTemplate->buy_shop_id);
    return entry ? entry->shopTemplate : nullptr;
}

Sprite* tinted(std::string_view frame, Color3 color) {
    Sprite* sprite = kit::sprite(frame);
    sprite->setColor(color);
    return sprite;
}

}  // namespace

PopupMagicShopWindow::PopupMagicShopWindow() : PopupMagicShopWindow(kNormalLook) {}

PopupMagicShopWindow::PopupMagicShopWindow(const Look& look) : m_look(look) {}

// Pairs with the addSheet in initWindow.
PopupMagicShopWindow::~PopupMagicShopWindow() {
    SpriteFrameCache::get().removeSheet(kSheet);
}

// Looked up by the look's type on every call, so every reading and change of shop data in this
// window goes to that one shop.
MagicShop& PopupMagicShopWindow::shop() const {
    return MagicShopDataManager::sharedMagicShopDataManager()->shop(m_look.shopType);
}

// The global count plus the VIP benefit: 3 and 2 allow 5 refreshes. It is worked out anew on each
// call, so a changed benefit shows in the next frame.
int PopupMagicShopWindow::getRefreshLimit() const {
    return tables().globals().m_magicShopRefreshCount +
           VipDataManager::sharedVipDataManager()->getBenefitMagicShopRefreshCount();
}

void PopupMagicShopWindow::initWindow() {
    PopupBaseWindow::initWindow();
    SpriteFrameCache::get().addSheet(kSheet);
    m_content = addChild(make<Layer>());
    // Half of a 568 x 320 screen to the left and down, so that the list can be placed with
    // coordinates counted from the lower left corner.
    m_content->setPosition({-284, -160});
    m_content->setZOrder(1);
    // Has to come first: the top bar, the refresh strip and the close button are all attached to
    // m_background, which is created here.
    initBackground();
    initTopBar();
    initRefreshStrip();
    // Buttons in m_vecMenus are switched off and on with the window. The refresh button joins them
    // in initRefreshStrip.
    m_vecMenus.push_back(kit::button(m_background, kit::kCloseButton, {452, 298}, [this] { onClose(); }));
    // The countdown to the next refresh stands while the goods are asked for; a refusal leaves it running towards the
    // time that the shop last set, so that it still asks again then.
    onRefusal(this, {Command::ShopMagicInfo, Command::ShopMagicRefresh}, [this] { m_bRefreshTimerOn = true; });
    // The callback captures the shop type alone, not the window. The list does not exist until the
    // answer arrives, which is why other methods check m_list for null.
    m_background->runAction(act::sequence(act::delay(m_look.infoDelay), act::call([type = m_look.shopType] {
                                              NetworkManager::sharedNetworkManager()->requestMagicShopInfo(type, true);
                                          })));
    greet();
}

void PopupMagicShopWindow::initBackground() {
    m_background = kit::image(this, "ui_nonpack/common_popupmenu_bg.png");
    kit::image(m_background, m_look.roof, {.at = {237, 238}, .z = 2});
    kit::image(m_background, m_look.roofSide, m_look.sideAt);
    kit::image(m_background, m_look.roofSide, {.at = m_look.flippedSideAt, .flipped = true});
    // No wider than the room before the gold counter.
    kit::label(m_background, m_look.title,
               {.at = {7, 297}, .size = 24, .color = palette::kGold, .anchor = anchor::kLeft, .fit = 118, .z = 3});
    initNotes();
}

void PopupMagicShopWindow::initNotes() {
    kit::label(m_background, kAutoRefreshNote,
               {.at = {19, 29}, .size = 8, .color = palette::kTaupe, .anchor = anchor::kBottomLeft});
    // Both notes share the point {19, 29}: the first stands on it and this one hangs below it, so
    // they read as two lines. The text comes from updateRemainTime.
    m_remainTime =
        kit::label(m_background, "", {.at = {19, 29}, .size = 8, .color = palette::kTaupe, .anchor = anchor::kTopLeft});
}

void PopupMagicShopWindow::initTopBar() {
    for (const TopSlot& slot : kTopSlots) {
        Node* plate = nullptr;
        if (slot.opens != PopupType::None) {
            plate = kit::button(m_background, {.image = slot.background, .overlay = slot.pressed}, {slot.x, 297},
                                [opens = slot.opens] { kit::open(opens); });
        } else if (slot.type == ResourceType::HonorPoint) {
            auto* honor =
                kit::button(m_background, {.image = slot.background, .overlay = slot.pressed}, {slot.x, 297}, {});
            // onHonorTouch plays the click itself when the touch begins, so the button's own sound
            // is off. The click action is empty because the touch handler does the work.
            honor->setSound(SoundId::None);
            honor->setTouchHandler([this](Widget*, TouchEventType event) { onHonorTouch(static_cast<int>(event)); });
            plate = honor;
        } else {
            plate = kit::image(m_background, slot.background, {slot.x, 297});
        }
        const Size size = plate->getContentSize();
        kit::image(plate, ResourceManager::getSmallResourceIconName(slot.type), {11, 11});
        if (slot.extra) kit::image(plate, slot.extra, {size.width - 8, size.height / 2});
        // Without a mark at the right edge the amount moves 8 further right, away from the icon:
        // on a plate 100 wide it is centred at 58 instead of 50.
        const float labelX = size.width / 2 + (slot.extra ? 0 : 8);
        m_amounts.push_back(kit::label(
            plate, "", {.at = {labelX, size.height / 2}, .size = 9, .color = Util::getBuyTypeColor(slot.type)}));
        // Plain images are stored here too, so disableWindow and enableWindow cast each entry to
        // Widget first.
        m_vecTopButtons.push_back(plate);
    }
    refreshResource();
}

void PopupMagicShopWindow::greet() {
    GameDataManager* player = GameDataManager::sharedGameDataManager();
    if (!player->isRescueMagicNpc()) return;
    showDialogue(kRescueDialogue, false, kDialogueZ);
    // Clears the flag once the dialogue is shown, so that the next opening of the shop does not
    // repeat it.
    player->setRescueMagicNpc(false);
}

// The labels for the remaining refreshes and the price start empty; updateRefreshLabels fills them
// in every frame.
void PopupMagicShopWindow::initRefreshStrip() {
    kit::label(m_background, kRefreshesToday,
               {.at = {388, 34}, .size = 9, .color = palette::kGrey, .anchor = anchor::kRight});
    m_refreshesLeft = kit::label(m_background, "", {.at = {388, 22}, .size = 10, .anchor = anchor::kRight});
    auto* refresh =
        kit::button(m_background,
                    {.image = "ui_nonpack/b_small_124px_dia_normal.png", .overlay = "ui_nonpack/b_small_124px_tap.png"},
                    {426, 29}, [this] { onRefreshButton(); });
    kit::image(refresh, ResourceManager::getSmallResourceIconName(ResourceType::Diamond), {20, 17});
    m_refreshPrice = kit::label(refresh, "", {.at = {48, 16}, .size = 8, .color = palette::kBlack});
    m_vecMenus.push_back(refresh);
}

void PopupMagicShopWindow::refreshResource() {
    for (std::size_t i = 0; i < m_amounts.size() && i < kTopSlots.size(); ++i) {
        const ResourceType type = kTopSlots[i].type;
        m_amounts[i]->setText(resources().GetResourceToString(type, false));
        // Amounts for which IsNeedMaxUI holds are set one size smaller.
        m_amounts[i]->setFontSize(resources().IsNeedMaxUI(type) ? 8 : 9);
    }
}

// Even indexes go to the upper row and odd ones to the lower; the caller supplies the column.
// Index 0 lands at (0, 80), 1 at (0, 0) and 2 at (168, 80).
Vec2 PopupMagicShopWindow::placeAt(int index, float x) {
    return {x, index % 2 == 0 ? 80.0f : 0.0f};
}

// Replaces the whole list instead of changing cells, both for new goods and after a purchase.
void PopupMagicShopWindow::buildList() {
    if (m_list) {
        // Keeps the scroll position over the rebuild, so that the list does not jump back to its
        // start after a purchase.
        m_ptListOffset = m_list->getContentOffset();
        m_list->removeFromParent();
        m_list = nullptr;
    }
    // The old cells went away with the old list, so their pointers must not stay for
    // setItemsEnabled to use.
    m_vecShopItemMenus.clear();

    const float width = m_look.listWidth;
    m_list = m_content->addChild(make<ScrollView>(Size{width, kListHeight}));
    m_list->setDirection(ScrollView::Direction::Horizontal);
    m_list->setPosition({m_look.listX, 45});
    // The same area as the list, but in the coordinates of touch locations: on a screen 568 wide,
    // a list of 445 starts at 61.5, which fits the listX of 62 inside m_content.
    m_rectList = {(winSize().width - width) / 2, 45, width, kListHeight};
    m_list->setTouchRect(m_rectList);
    // A rebuild can happen while the window is disabled, so the new list takes over the current
    // state; addCell does the same for each cell.
    m_list->setTouchEnabled(isEnable());

    const int count = shop().getSaleCount();
    if (count < 1) return;
    Node* container = m_list->getContainer();
    float x = 0;
    for (int i = 0; i < count; ++i) {
        const SaleMagicShopData* sale = shop().getSaleByIndex(i);
        const ShopTemplate* offer = offerOf(sale);
        if (!offer) continue;
        addCell(container, i, *sale, *offer, placeAt(i, x));
        if (i % 2 == 1) x += kColumn;
    }
    addEmptyPlaces(container, count);
    // Two offers share a column and an odd last one still needs its own: 5 offers make 3 columns,
    // 504 wide.
    m_list->setContainerSize({std::ceil(count / 2.0f) * kColumn, kListHeight});
    m_list->setContentOffset(m_ptListOffset, false);
}

// Draws one offer as a button: picture, name and description of the item or unit, then the amount
// and the price. The index is the offer's place in the shop, which onBuy uses to find it again.
void PopupMagicShopWindow::addCell(Node* container, int index, const SaleMagicShopData& sale, const ShopTemplate& offer,
                                   Vec2 at) {
    const int kind = kindOf(offer.template_id);
    const ItemTemplate* item = kind == kItemKind ? tables().findItemTemplate(offer.template_id) : nullptr;
    const CharacterTemplate* unit = kind == kUnitKind ? tables().findCharacterTemplate(offer.template_id) : nullptr;
    // At most one of the two is set, since each is looked up only for its own kind. An offer of
    // another kind, or one without a template, gets no cell, and its place stays bare.
    if (!item && !unit) return;

    // An offer without a currency counts as free: it gets its own background and a caption instead
    // of a price.
    const bool free = offer.buy_type == ResourceType::None;
    const char* frame = free ? "magicshop_list_bg_free.png" : "magicshop_list_bg.png";
    // The pressed face is the same frame in a darker tint, so no second picture is needed.
    auto* cell = kit::faceButton(container, kit::sprite(frame), tinted(frame, palette::kPressed), {},
                                 [this, index] { onBuy(index); });
    // onBuy plays the click, so the button must not add a second one.
    cell->setSound(SoundId::None);
    cell->setAnchorPoint(anchor::kBottomLeft);
    cell->setPosition(at);
    cell->setTag(index);
    cell->setName(item ? "item" : "hero");
    cell->setEnabled(isEnable());
    m_vecShopItemMenus.push_back(cell);

    // A sold cell can still be tapped, and onBuy then answers with a message. The z of 3 keeps the
    // mark above the texts and icons added after it.
    if (sale.bought) {
        auto* soldOut = kit::image(cell, "magicshop_list_soldout.png", {.at = cell->getContentSize().center(), .z = 3});
        kit::label(soldOut, kSold, {.at = soldOut->getContentSize().center(), .size = 16, .color = palette::kRed});
    }
    if (item) {
        goods_icon::item(cell, *item, {35, 45}, false);
        const std::string name = formatText(item->text1_id);
        // size() counts bytes, not characters: a name of 31 bytes is set in 10 and one of 32 in 8.
        // The fit of 90 limits the width in either case.
        kit::label(cell, name,
                   {.at = {66, 60},
                    .size = name.size() < 32 ? 10.0f : 8.0f,
                    .color = palette::kGold,
                    .anchor = anchor::kLeft,
                    .fit = 90});
        kit::label(cell, item->text2_id,
                   {.at = {66, 52}, .size = 8, .color = palette::kTaupe, .anchor = anchor::kTopLeft, .box = {90, 0}});
    } else {
        goods_icon::unit(cell, *unit, {35, 45}, false);
        kit::label(cell, unit->text1_id,
                   {.at = {66, 60}, .size = 10, .color = palette::kGold, .anchor = anchor::kLeft, .fit = 90});
        kit::label(cell, unit->text3_id,
                   {.at = {66, 52}, .size = 8, .color = palette::kTaupe, .anchor = anchor::kTopLeft, .box = {90, 0}});
    }
    goods_icon::amount(cell, offer.count, {24, 17}, anchor::kLeft);
    if (!free) {
        kit::image(cell, ResourceManager::getSmallResourceIconName(offer.buy_type), {85, 19});
        // The cast drops any fraction of the price; the check before the purchase request casts in
        // the same way.
        kit::label(
            cell, UtilString::getNumberString(static_cast<int>(offer.buy_value)),
            {.at = {145, 18}, .size = 9, .color = Util::getBuyTypeColor(offer.buy_type), .anchor = anchor::kRight});
    } else {
        kit::label(cell, kFree, {.at = {111, 18}, .size = 12, .color = palette::kDarkBrown});
    }
}

// A scrolled cell can reach past the visible edge of the list. A tap therefore counts only if the
// touch began inside the list's area, wherever it ended.
bool PopupMagicShopWindow::acceptsBuyTouch() const {
    return m_rectList.contains(m_ptTouchBegan);
}

// Buys nothing yet. It notes which offer was tapped and opens the popup that asks for
// confirmation; the request follows when refreshPopup receives MagicShopBuyConfirmed.
void PopupMagicShopWindow::onBuy(int index) {
    kit::playClick();
    if (!acceptsBuyTouch()) return;
    const SaleMagicShopData* sale = shop().getSaleByIndex(index);
    const ShopTemplate* offer = offerOf(sale);
    if (!offer) return;
    // sale cannot be null here, because offerOf returns null for a null sale.
    if (sale->bought) return kit::showMessage(kAlreadySold);

    // Two different ids are handed on: the shop's own magicId, kept here for the request and for
    // onBought, and the id of the shop row, which goes to the popup manager for the confirmation
    // popup.
    m_nSelectedMagicId = sale->magicId;
    PopupManager::sharedPopupManager()->setBuyItemShopID(offer->id);
    // Anything that is not an item is a unit here, since addCell makes cells for these two kinds
    // only.
    const bool item = kindOf(offer->template_id) == kItemKind;
    kit::open(item ? PopupType::BuyMagicShopItem : PopupType::BuyMagicShopUnit);
}

// Tells whether the inventory can take the offer, counting both of its amounts: a count of 10 with
// a count_2 of 1 needs room for 11.
bool PopupMagicShopWindow::hasRoomFor(const ShopTemplate& offer) const {
    const int count = offer.count + offer.count_2;
    if (offer.item_category == kItemKind) {
        if (!tables().findItemTemplate(offer.template_id)) return false;
        // Items that take no slot of their own pass without a check of the room.
        return !kit::takesItemSlot(offer.template_id) || kit::checkRoomForItems(count);
    }
    if (offer.item_category == kUnitKind) return kit::checkRoomForUnits(count);
    // Other categories are not held back by a lack of room.
    return true;
}

// Runs when the server has confirmed the purchase: updates the local shop data, redraws the list
// and names what was bought.
void PopupMagicShopWindow::onBought() {
    SoundManager::getInstance()->playEffect(SoundId::LevelUp);
    // Has to be looked up before m_nSelectedMagicId is cleared below; the row is still needed for
    // the message.
    const ShopTemplate* offer = MagicShopDataManager::findShopTemplateByShopPersonalID(m_nSelectedMagicId);
    if (!offer) return;
    // A free offer also lowers the shop's count of free goods by one.
    if (offer->buy_type == ResourceType::None) shop().setFreeItemCount(shop().getFreeItemCount() - 1, true);
    // Must come before buildList, which reads this flag to draw the sold mark.
    shop().setBought(m_nSelectedMagicId, true);
    m_nSelectedMagicId = 0;
    buildList();

    TextId name{};
    if (offer->item_category == kUnitKind) {
        if (const CharacterTemplate* unit = tables().findCharacterTemplate(offer->template_id)) name = unit->text1_id;
    } else if (offer->item_category == kItemKind) {
        if (const ItemTemplate* item = tables().findItemTemplate(offer->template_id)) name = item->text1_id;
    }
    // The name stays at its default when the category is another one or the template is missing;
    // then no message is shown.
    if (name != TextId{}) {
        SceneManager::sharedSceneManager()->showSystemMessage(
            offer->count < 2 ? formatText(kBought, formatText(name))
                             : formatText(kBoughtSeveral, formatText(name), offer->count),
            0);
    }

    CookieManager* cookies = CookieManager::sharedCookieManager();
    // If the purchase completed a tank collection, its reward is requested as well.
    if (cookies->HasCompleteTankCollection()) {
        NetworkManager::sharedNetworkManager()->requestCollectionRewardUnitSet(cookies->GetCompleteTankCollection());
    }
}

void PopupMagicShopWindow::onRefreshButton() {
    kit::playClick();
    if (shop().getRefreshCount() == getRefreshLimit()) return kit::showMessage(kNoRefreshesLeft);
    // Only asks. The refresh itself is requested by onRefreshConfirmed, once the
    // MagicShopRefreshConfirmed code comes in.
    kit::ask(PopupType::AskMagicShopRefresh, kAskRefresh);
}

void PopupMagicShopWindow::onRefreshConfirmed() {
    // The diamonds are checked after the confirmation, against the price that holds at that
    // moment.
    if (!resources().IsEnough(ResourceType::Diamond, shop().getRefreshPrice(), true)) return;
    // Stops the countdown while the request is under way, so that it cannot run out and report a
    // due refresh in between. onListReceived or a refusal starts it again.
    m_bRefreshTimerOn = false;
    NetworkManager::sharedNetworkManager()->requestRefreshMagicShop(m_look.shopType);
}

void PopupMagicShopWindow::onListReceived() {
    buildList();
    m_bRefreshTimerOn = true;
}

// Receives the answers of the confirmation popups and of the server. The codes for buying rely on
// m_nSelectedMagicId, which onBuy has set.
void PopupMagicShopWindow::refreshPopup(RefreshCode code, RefreshData*) {
    switch (code) {
        case RefreshCode::MagicShopBuyConfirmed: {
            const ShopTemplate* offer = MagicShopDataManager::findShopTemplateByShopPersonalID(m_nSelectedMagicId);
            if (!offer) return;
            // Price first, then room: the request goes out only if both checks pass. They stand
            // here and not in onBuy, so a tap opens the popup even for an offer that the player
            // cannot pay for.
            if (!resources().IsEnough(offer->buy_type, static_cast<int>(offer->buy_value), true)) return;
            if (!hasRoomFor(*offer)) return;
            NetworkManager::sharedNetworkManager()->requestMagicShopBuy(m_nSelectedMagicId);
            return;
        }
        case RefreshCode::MagicShopBought: return onBought();
        case RefreshCode::MagicShopRefreshConfirmed: return onRefreshConfirmed();
        case RefreshCode::MagicShopInfo: return onListReceived();
        default: return;
    }
}

void PopupMagicShopWindow::update(float dt) {
    PopupBaseWindow::update(dt);
    updateTooltip(dt);
    updateRemainTime();
    // Written in every frame, so code that changes the refresh count or the price does not have to
    // touch the labels.
    updateRefreshLabels();
}

void PopupMagicShopWindow::updateRemainTime() {
    if (!m_bRefreshTimerOn) return;
    // Measured against the server's time, not the device's clock.
    const double left = shop().getRefreshTime() - serverTime();
    if (left < 0) {
        // Switched off before onRefreshDue, so that the end is reported once and not in every
        // frame. The last text stays until the countdown runs again.
        m_bRefreshTimerOn = false;
        shop().onRefreshDue();
        return;
    }
    m_remainTime->setText(remainTimeText(left));
}

std::string PopupMagicShopWindow::remainTimeText(double left) {
    // The caption brings a space of its own for the screens that run the time straight after it; one is enough here.
    std::string caption = formatText(kTimeLeft);
    while (!caption.empty() && caption.back() == ' ') caption.pop_back();
    return formatPattern("%s %s", caption, UtilString::getRestTime(left, false));
}

void PopupMagicShopWindow::updateRefreshLabels() {
    const int limit = getRefreshLimit();
    const int used = shop().getRefreshCount();
    // With a limit of 5 and 2 refreshes used, the text gets 3 and 5. The colour turns red when
    // none is left.
    m_refreshesLeft->setText(formatText(kRefreshesLeft, limit - used, limit));
    m_refreshesLeft->setColor(used == limit ? palette::kRed : palette::kGrey);
    m_refreshPrice->setText(formatText(kRefreshPrice, shop().getRefreshPrice()));
}

// Shows the explanation of honor points while the plate is touched.
void PopupMagicShopWindow::onHonorTouch(int event) {
    if (static_cast<TouchEventType>(event) == TouchEventType::Ended) return;
    if (static_cast<TouchEventType>(event) == TouchEventType::Began) kit::playClick();
    // Each event other than the end of the touch sets the time back to three seconds, so holding
    // the plate keeps the tooltip open.
    m_fTooltipRemain = kTooltipSeconds;
    // A tooltip that is already there is kept, so repeated events do not stack copies.
    if (m_honorTooltip) return;
    m_honorTooltip = kit::group(m_background, {}, kTooltipZ);
    auto* box = kit::nineSlice(m_honorTooltip, "ui_nonpack/tooltip_bg.png", {120, 46}, {.at = {397, 252}});
    kit::label(box, kHonorTitle, {.at = {8, 36}, .size = 9, .color = palette::kGold, .anchor = anchor::kLeft});
    kit::label(box, kHonorText, {.at = {8, 18}, .size = 9, .anchor = anchor::kLeft});
}

void PopupMagicShopWindow::updateTooltip(float dt) {
    if (!m_honorTooltip || !timers::runsOut(m_fTooltipRemain, dt)) return;
    // The box is the only child that onHonorTouch puts into the group. Its labels get a fade of
    // the same length, so that text and box vanish together.
    Node* box = m_honorTooltip->getChildren().front();
    for (Node* child : box->getChildren()) child->runAction(act::fadeOut(kTooltipFade));
    box->runAction(act::sequence(act::fadeOut(kTooltipFade), act::call([this] {
                                     m_honorTooltip->removeFromParent();
                                     // Clearing the pointer lets the next touch build a new
                                     // tooltip and ends the work of this method until then.
                                     m_honorTooltip = nullptr;
                                     m_fTooltipRemain = 0;
                                 })));
}

// Remembers where the touch began for acceptsBuyTouch. While a dialogue is open the point is left
// as it was.
void PopupMagicShopWindow::onTouchesBegan(const Touches& touches) {
    PopupBaseWindow::onTouchesBegan(touches);
    if (touches.empty() || hasDialogue()) return;
    m_ptTouchBegan = touches.front().location;
    // A touch that starts outside the list switches the cells off until it ends, so that parts of
    // cells beyond the edge do not react.
    if (!m_rectList.contains(m_ptTouchBegan)) setItemsEnabled(false);
}

void PopupMagicShopWindow::onTouchesEnded(const Touches& touches) {
    PopupBaseWindow::onTouchesEnded(touches);
    // With another popup on top the cells stay off; enableWindow switches them on again later.
    if (PopupManager::sharedPopupManager()->getPopupCount() <= 1) setItemsEnabled(true);
}

void PopupMagicShopWindow::setItemsEnabled(bool enabled) {
    for (kit::Button* item : m_vecShopItemMenus) item->setEnabled(enabled);
}

void PopupMagicShopWindow::onKeyReleased(KeyCode key) {
    // After a battle the battle scene waits for this code: the result screen's buttons no longer work by then.
    const bool closes = key == KeyCode::Back && !isDeleted() &&
                        !ContinueBattleManager::sharedContinueBattleManager()->isPlayContinueBattle();
    // Sent before the base class handles the key, in the same order as in onClose, where the scene
    // is told before the popup is marked as deleted.
    if (closes) tellBattleScene();
    PopupBaseWindow::onKeyReleased(key);
}

// Does nothing outside the battle scene, so both ways of closing can call it without checking
// where the shop was opened.
void PopupMagicShopWindow::tellBattleScene() {
    if (SceneManager::sharedSceneManager()->getCurrentSceneType() == SceneType::Game) {
        SceneManager::sharedSceneManager()->RefreshScene(RefreshCode::IntegratedRewardClosed);
    }
}

void PopupMagicShopWindow::onClose() {
    tellBattleScene();
    setDeleted(true);
}

// Switches off each group of controls separately: cells, menu buttons, the plates of the top bar
// and the scrolling. enableWindow has to mirror it, so a new kind of control belongs in both.
void PopupMagicShopWindow::disableWindow() {
    PopupBaseWindow::disableWindow();
    setItemsEnabled(false);
    for (kit::Button* menu : m_vecMenus) menu->setEnabled(false);
    for (Node* button : m_vecTopButtons) {
        // The friend point plate is made as an image and not as a button, so not every entry has
        // to be a Widget.
        if (auto* widget = dynamic_cast<Widget*>(button)) widget->setEnabled(false);
    }
    if (m_list) m_list->setTouchEnabled(false);
}

void PopupMagicShopWindow::enableWindow() {
    PopupBaseWindow::enableWindow();
    setItemsEnabled(true);
    for (kit::Button* menu : m_vecMenus) menu->setEnabled(true);
    for (Node* button : m_vecTopButtons) {
        if (auto* widget = dynamic_cast<Widget*>(button)) widget->setEnabled(true);
    }
    // The list is null until the first goods have arrived.
    if (m_list) m_list->setTouchEnabled(true);
}
