/*
 * Adapts the magic shop window to the VIP shop by overriding the steps in which the two differ:
 * the top bar, the empty places, the refresh and the countdown. A refresh passes through two
 * methods, the question in onRefreshButton() and the request in onRefreshConfirmed(), and the
 * goods that arrive are built in onListReceived(). The countdown text is renewed in
 * updateRemainTime(), which also tells the shop when the time is up.
 */
#include "shop/PopupVipMagicShopWindow.h"

#include <array>

#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/shop/MagicShop.h"
#include "data/shop/VipDataManager.h"
#include "foundation/Util.h"
#include "net/NetworkManager.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

const PopupRow<PopupVipMagicShopWindow> kRow{PopupType::VipMagicShop};

constexpr TextId kTitle{710000115};
constexpr TextId kNoRefreshesLeft{7625};
constexpr TextId kAskRefresh{7648};
constexpr TextId kVipLevelRose{710000062};

// Five columns of two, as addEmptyPlaces() moves on by one column after every second place.
constexpr int kPlaces = 10;
constexpr float kColumn = 168;

// A slot whose opens is None becomes a plain picture; the others become buttons that open the
// popup named.
struct TopSlot {
    float x;
    ResourceType type;
    const char* background;
    const char* pressed;
    PopupType opens;
};
// The order here is also the order in which m_amounts and m_vecTopButtons are filled, so code that
// reads those by index depends on it.
constexpr std::array kTopSlots{
    TopSlot{168, ResourceType::Gold, "ui_nonpack/common_header_rsc_bg_160px.png",
            "ui_nonpack/common_header_rsc_bg_160px_tap.png", PopupType::StoreGold},
    TopSlot{253, ResourceType::Diamond, "ui_nonpack/common_header_rsc_bg_132px.png",
            "ui_nonpack/common_header_rsc_bg_132px_tap.png", PopupType::StoreDiamonds},
    TopSlot{327, ResourceType::FriendPoint, "ui_nonpack/common_header_rsc_bg_132px.png",
            "ui_nonpack/common_header_rsc_bg_132px_tap.png", PopupType::None},
    TopSlot{397, ResourceType::HonorPoint, "ui_nonpack/common_header_rsc_bg_132px.png",
            "ui_nonpack/common_header_rsc_bg_132px_tap.png", PopupType::None},
};

const PopupMagicShopWindow::Look kVipLook{
    .shopType = MagicShopType::Vip,
    .roof = "vipshop_popup_roof.png",
    .roofSide = "vipshop_popup_roof_side.png",
    .sideAt = {481, 124},
    .flippedSideAt = {-7, 124},
    .title = kTitle,
    .infoDelay = 0.2f,
    .listWidth = 435,
    .listX = 66,
};

VipDataManager& vip() {
    return *VipDataManager::sharedVipDataManager();
}

}  // namespace

PopupVipMagicShopWindow::PopupVipMagicShopWindow() : PopupMagicShopWindow(kVipLook) {}

int PopupVipMagicShopWindow::getRefreshLimit() const {
    // The table's base count plus the bonus of the player's VIP level: a base of 3 and a bonus of
    // 2 would allow 5.
    return TemplateManager::sharedTemplateManager()->globals().m_vipMagicShopRefreshCount +
           vip().getBenefitVipMagicShopRefreshCount();
}

void PopupVipMagicShopWindow::initNotes() {
    m_remainTime =
        kit::label(m_background, "", {.at = {19, 29}, .size = 9, .color = palette::kTaupe, .anchor = anchor::kLeft});
}

void PopupVipMagicShopWindow::initTopBar() {
    for (const TopSlot& slot : kTopSlots) {
        // The cast gives both branches one type; without it the button pointer and the picture
        // pointer would not fit in a single conditional expression.
        Node* plate =
            slot.opens != PopupType::None
                ? static_cast<Node*>(kit::button(m_background, {.image = slot.background, .overlay = slot.pressed},
                                                 {slot.x, 297}, [opens = slot.opens] { kit::open(opens); }))
                : kit::image(m_background, slot.background, {slot.x, 297});
        const Size size = plate->getContentSize();
        kit::image(plate, ResourceManager::getSmallResourceIconName(slot.type), {11, 11});
        if (slot.opens != PopupType::None) {
            kit::image(plate, "ui_nonpack/common_header_rsc_btn.png", {size.width - 8, size.height / 2});
        }
        // The friend point amount sits 8 further right than the middle of its plate; the other
        // three are centred.
        const float labelX = size.width / 2 + (slot.type == ResourceType::FriendPoint ? 8 : 0);
        m_amounts.push_back(kit::label(
            plate, "", {.at = {labelX, size.height / 2}, .size = 9, .color = Util::getBuyTypeColor(slot.type)}));
        m_vecTopButtons.push_back(plate);
    }
    // Called last, once all four amount labels, made empty above, are in place.
    refreshResource();
}

void PopupVipMagicShopWindow::addEmptyPlaces(Node* container, int count) {
    float x = 0;
    // Starts at 0 even though the first count places are taken, because x has to pass their
    // columns. With 7 goods the first empty place is i = 7, the second in the fourth column, at x
    // = 3 * 168 = 504. With 10 or more nothing is added.
    for (int i = 0; i < kPlaces; ++i) {
        if (i >= count) {
            kit::image(container, "vipshop_list_bg_default.png", {.at = placeAt(i, x), .anchor = anchor::kBottomLeft});
        }
        if (i % 2 == 1) x += kColumn;
    }
}

// Unlike the magic shop, a dialogue over this one does not stop it from taking note of the touch.
void PopupVipMagicShopWindow::onTouchesBegan(const Touches& touches) {
    PopupBaseWindow::onTouchesBegan(touches);
    if (touches.empty()) return;
    m_ptTouchBegan = touches.front().location;
    // A touch that starts outside the list's frame turns the goods off, so those scrolled out of
    // sight beyond the frame do not react to it.
    if (!m_rectList.contains(m_ptTouchBegan)) setItemsEnabled(false);
}

void PopupVipMagicShopWindow::onRefreshButton() {
    kit::playClick();
    // With no refreshes left the player is told so and the question is not asked.
    if (shop().getRefreshRemainCount() == 0) return kit::showMessage(kNoRefreshesLeft);
    kit::ask(PopupType::AskMagicShopRefresh, kAskRefresh);
}

void PopupVipMagicShopWindow::onRefreshConfirmed() {
    // The price is checked after the player has agreed, with the price valid at that moment, and
    // nothing is sent if the diamonds fall short.
    if (!ResourceManager::getInstance()->IsEnough(ResourceType::Diamond, shop().getRefreshPrice(), true)) return;
    NetworkManager::sharedNetworkManager()->requestRefreshMagicShop(MagicShopType::Vip);
}

void PopupVipMagicShopWindow::onListReceived() {
    buildList();
    if (!vip().isVipLevelUp()) return;
    // Cleared before the message, so one rise in level is announced once, however often lists
    // arrive afterwards.
    vip().setVipLevelUp(false);
    kit::showMessage(kVipLevelRose);
}

void PopupVipMagicShopWindow::updateRemainTime() {
    // The label is made in initNotes(); until then there is nothing to update.
    if (!m_remainTime) return;
    const double left = shop().getRefreshTime() - GameDataManager::sharedGameDataManager()->getServerTime();
    // Once the time has passed the shop is told and the label keeps its last text; at exactly 0
    // the time is still written.
    if (left < 0) {
        shop().onRefreshDue();
    } else {
        m_remainTime->setText(remainTimeText(left));
    }
}
