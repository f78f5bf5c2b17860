/*
 * Runs a store with three tabs whose contents are thrown away and built again at each refresh,
 * while the top buttons, the counters and the VIP button stay. Choosing a tab marks it at once;
 * gold is drawn straight away, the others only when the server's reply reaches refreshPopup(), and
 * diamonds wait for the events too. So m_tab is the tab wanted and m_shownTab the one whose
 * contents stand, and the two can differ while a reply is due. A tapped card leaves its shop row
 * id with PopupManager, where the notices after a purchase find it again.
 */
#include "shop/PopupResourceWindow.h"

#include <ctime>
#include <optional>

#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/rewards/EventManager.h"
#include "data/shop/PackageManager.h"
#include "data/shop/ShopItemDataManager.h"
#include "data/shop/VipDataManager.h"
#include "data/social/ServerInfoDataManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/Settings.h"
#include "foundation/CookieManager.h"
#include "foundation/SoundManager.h"
#include "foundation/Text.h"
#include "foundation/Util.h"
#include "foundation/UtilString.h"
#include "foundation/vocabulary/SoundId.h"
#include "net/NetworkManager.h"
#include "net/commands/ReplyNotifications.h"
#include "net/platform/PlatformManager.h"
#include "net/platform/PurchaseManager.h"
#include "shop/PopupBuyResourceWindow.h"
#include "shop/ShopLook.h"
#include "templates/ConstantTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/ShopTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Gauge.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"
#include "ui/kit/Skeleton.h"

using namespace engine;

namespace {

// The three types open the same window on different tabs. initWindow() subtracts StoreEnergy from
// the type to get the tab number, so the types must be consecutive and in the order of the tabs.
const PopupRow<PopupResourceWindow> kRow{PopupType::StoreEnergy, PopupType::StoreGold, PopupType::StoreDiamonds};

constexpr TextId kActingPowerTab{7639};
constexpr TextId kGoldTab{510};
constexpr TextId kDiamondTab{509};
constexpr TextId kEvent{566};
constexpr TextId kVipBenefits{710000029};
constexpr TextId kBuysToday{7642};
constexpr TextId kPriceReset{7622};
constexpr TextId kSoldOutToday{7623};
constexpr TextId kBonus{720000729};
constexpr TextId kFirstBuy{720000730};
constexpr TextId kGoldTotal{720000731};
constexpr TextId kDiamondTotal{720000732};
constexpr TextId kInAll{720000733};
constexpr TextId kWithdrawal{7659};
constexpr TextId kWithdrawalNote{7661};
constexpr TextId kGuestWarning{5080};
constexpr TextId kBought{720000027};
constexpr TextId kGoldBought{720000131};
constexpr TextId kDiamondsBought{720000132};

constexpr Color3 kPressedTint{125, 125, 125};
constexpr Color3 kResetColor = palette::kTaupe;
constexpr double kHourMs = 3'600'000;
constexpr double kUtcPlus9 = 32'400;   // Seconds; the guest notice's day starts at midnight there.
constexpr int kShownActingPowers = 2;  // Arena tickets are sold elsewhere.
// Two rows of three; the width of a row is fixed in addGridCell().
constexpr int kGridCells = 6;

struct Counter {
    ResourceType type;
    float x;
    const char* background;
    float labelX;
};
constexpr std::array kCounters{
    Counter{ResourceType::Heart, -152, "ui_nonpack/common_header_rsc_bg_132px.png", 43},
    Counter{ResourceType::BattlePoint, -82, "ui_nonpack/common_header_rsc_bg_132px.png", 43},
    Counter{ResourceType::Gold, -12, "ui_nonpack/common_header_rsc_bg_160px.png", 49},
    Counter{ResourceType::Diamond, 73, "ui_nonpack/common_header_rsc_bg_132px.png", 43},
};

struct TabLook {
    float x;
    const char* picture;
    TextId caption;
};
// The place in this table is the tab's number: initTopLayer() compares it with kDiamonds and hands
// it to setTopMenuTapIndex(), so the order must follow the tab constants.
constexpr std::array kTabs{
    TabLook{-100, "ui_nonpack/resourceshop_tabimg_ap.png", kActingPowerTab},
    TabLook{2, "ui_nonpack/resourceshop_tabimg_gold.png", kGoldTab},
    TabLook{104, "ui_nonpack/resourceshop_tabimg_dia.png", kDiamondTab},
};

ShopItemDataManager& shop() {
    return *ShopItemDataManager::sharedShopItemDataManager();
}

VipDataManager& vip() {
    return *VipDataManager::sharedVipDataManager();
}

EventManager& events() {
    return *EventManager::sharedEventManager();
}

const GlobalTemplate& globals() {
    return TemplateManager::sharedTemplateManager()->globals();
}

double serverTime() {
    return GameDataManager::sharedGameDataManager()->getServerTime();
}

std::string amount(int number) {
    return UtilString::getNumberString(number);
}

// Passes a missing item on as a missing row, so that callers need one check for both.
const ShopTemplate* rowOf(const ShopItemData* item) {
    return item ? item->shopTemplate : nullptr;
}

/// The day of a server time, at UTC+9.
int calendarDay(double milliseconds) {
    // gmtime_r splits a time by UTC, so adding nine hours first gives the day at UTC+9 whatever
    // the device's own zone. For example 54,000,000 ms, 15:00 UTC on the first day of the epoch,
    // becomes 86,400 seconds and already counts as the second day.
    const auto seconds = static_cast<std::time_t>(milliseconds / 1000 + kUtcPlus9);
    std::tm date{};
    gmtime_r(&seconds, &date);
    // Year, month and day get decimal places of their own, so two times give the same number only
    // on the same day. tm_year counts from 1900 and tm_mon from 0, hence the additions.
    return (date.tm_year + 1900) * 10000 + (date.tm_mon + 1) * 100 + date.tm_mday;
}

/// A picture, and the same darkened for the button pressed and disabled.
kit::Button* pictureButton(Node* parent, const std::string& picture, Vec2 at, kit::Button::TapHandler onTap) {
    // Makes a new sprite at each call, because the pressed and the disabled face each need one of
    // their own.
    const auto darkened = [&picture] {
        Sprite* sprite = kit::sprite(picture);
        sprite->setColor(kPressedTint);
        return sprite;
    };
    kit::Button* button = kit::faceButton(parent, kit::sprite(picture), darkened(), at, std::move(onTap));
    // setMenusEnabled() looks for this image to decide which buttons to darken.
    button->setDisabledImage(darkened());
    return button;
}

}  // namespace

PopupResourceWindow::PopupResourceWindow() {
    setActionType(OpenAction::Drop);
}

void PopupResourceWindow::initWindow() {
    PopupBaseWindow::initWindow();
    m_winSize = winSize();
    m_frame = kit::image(this, "ui_nonpack/resourceshop_bg.png", {0, -25});
    initTopLayer();
    initBottomLayer();
    // With the VIP system closed m_vipButton stays null, and the methods that touch the button
    // check for that.
    if (globals().m_vipOpen != 0) {
        initVipButton();
        refreshVipButton();
    }
    // Comes after the frame and the top layer are built: the gold tab is drawn within this call,
    // and marking a tab needs the buttons.
    setTopMenuTapIndex(static_cast<int>(m_type) - static_cast<int>(PopupType::StoreEnergy));
    // The diamonds' tab is drawn again once the events are known; refused, it is drawn from those that the game holds.
    onRefusal(this, Command::EventInfo, [this] { refreshContents(); });
    // A tab whose information is refused is not drawn: the tab whose contents stand is marked again, and before any is
    // drawn none is, so that every tab takes a tap that asks once more.
    onRefusal(this, Command::ShopRechargeShopInfo, [this] {
        m_tab = m_shownTab;
        markTab(m_tab);
    });

    auto* packages = PackageManager::sharedPackageManager();
    // The count is raised before it is read, so the check below runs when this entry is the first
    // one counted and not on later ones.
    packages->addEnterCountRechargeShop();
    // Asked for a frame later: the popup manager takes no new popup while it is building this one.
    if (packages->getEnterCountRechargeShop() == 1) scheduleOnce(0, [packages] { packages->checkAutoOutput(); });
}

void PopupResourceWindow::initTopLayer() {
    m_topLayer = kit::group(this);
    auto* close = kit::button(m_topLayer, kit::kCloseButton, {205, 130}, [this] { onClose(); });
    // The close button must stay the first entry, since markTab() finds the button of tab n at
    // place n + 1.
    m_topButtons.push_back(close);
    for (int tab = 0; tab < static_cast<int>(kTabs.size()); ++tab) {
        const TabLook& look = kTabs[tab];
        Sprite* pressed = kit::sprite("ui_nonpack/header_title_shop_tap.png");
        pressed->setColor(kPressedTint);
        auto* button = kit::faceButton(m_topLayer, kit::sprite("ui_nonpack/header_title_shop_bg.png"), pressed,
                                       {look.x, 125}, [this, tab] { setTopMenuTapIndex(tab); });
        // The chosen tab shows the pressed picture, untinted, and takes no taps.
        m_tabSelected.push_back(kit::overlay(button, "ui_nonpack/header_title_shop_tap.png"));
        const Vec2 middle = button->getContentSize().center();
        kit::image(button, look.picture, {middle.x, middle.y + 8});
        kit::label(button, look.caption,
                   {.at = {middle.x, middle.y - 8}, .size = 14, .color = palette::kGold, .fit = 90});
        m_topButtons.push_back(button);
        if (tab == kDiamonds) {
            m_eventFlag = kit::image(button, "ui_nonpack/header_title_shop_eventflag.png", {64, 18});
            // Hidden only until the next update(), which sets it by the state of the bonus event
            // in each frame.
            m_eventFlag->setVisible(false);
            auto* caption = kit::label(m_eventFlag, kEvent, {.at = {28, 8}, .size = 7, .color = palette::kBrown});
            caption->setRotation(-36);
        }
    }
}

void PopupResourceWindow::initBottomLayer() {
    auto* bottom = kit::group(this);
    for (const Counter& counter : kCounters) {
        auto* background =
            kit::image(bottom, counter.background, {.at = {counter.x, -142}, .anchor = anchor::kBottomLeft});
        kit::image(background, ResourceManager::getSmallResourceIconName(counter.type),
                   {.at = {3, 1.5f}, .anchor = anchor::kBottomLeft});
        // The labels are stored in the order of kCounters, by which refreshResource() finds the
        // resource that belongs to each.
        m_counters.push_back(kit::label(
            background, "", {.at = {counter.labelX, 11}, .size = 11, .color = Util::getBuyTypeColor(counter.type)}));
    }
    refreshResource();
}

void PopupResourceWindow::initVipButton() {
    Node* normal = kit::sprite("ui_nonpack/resourceshop_btn_vipinfo_normal.png");
    Node* pressed = kit::sprite("ui_nonpack/resourceshop_btn_vipinfo_normal.png");
    kit::overlay(pressed, "ui_nonpack/resourceshop_btn_vipinfo_tap.png");
    Node* menu = kit::group(m_frame);
    menu->setName("vipmenu");
    m_vipButton = kit::faceButton(menu, normal, pressed, {392, 36}, [] { kit::open(PopupType::VipInfo); });
    m_vipButton->setName("vipmenuitemsprite");
    kit::label(m_vipButton, kVipBenefits, {.at = {76, 13}, .size = 8, .color = palette::kGold, .fit = 70});
    m_vipGauge = kit::gauge(m_vipButton, "ui_nonpack/vipinfo_vipgauge_s_bg.png",
                            "ui_nonpack/vipinfo_vipgauge_s_bar.png", {76, 24});
    m_vipLabel = kit::label(m_vipGauge, "", {.at = m_vipGauge->getContentSize().center(), .size = 7, .z = 2});
}

void PopupResourceWindow::refreshVipButton() {
    if (!m_vipButton) return;
    // This runs again whenever the VIP state changes. The icon is replaced, because level 0 is one
    // picture and the others are two, so the old one must go first or they would pile up; the
    // gauge and its label only take new values.
    if (m_vipIcon) m_vipIcon->removeFromParent();
    const int level = vip().getVipLevel();
    if (level == 0) {
        m_vipIcon = kit::image(m_vipButton, "ui_nonpack/vipinfo_vipicon_s_zero.png", {22, 20});
    } else {
        m_vipIcon = kit::image(m_vipButton, "ui_nonpack/vipinfo_vipicon_s_bg.png", {22, 20});
        // The level is padded to two digits: level 3 loads the picture ending in 03.
        kit::overlay(m_vipIcon, fmt::sprintf("ui_nonpack/vipinfo_vipicon_s_%02d.png", level));
    }
    m_vipGauge->setRatio(vip().getVipGagePercent());
    m_vipLabel->setText(
        formatPattern("%s/%s", amount(vip().getDiamondBuyCount()), amount(vip().getNeedNextVipLevelDiamond())));
}

// Numbers outside the tabs are ignored. Gold needs no reply and is drawn at once; for the other
// tabs the old contents stay until the reply comes, and a refusal puts m_tab back to m_shownTab.
void PopupResourceWindow::setTopMenuTapIndex(int tab) {
    if (tab < kActingPower || tab > kDiamonds) return;
    m_tab = tab;
    markTab(tab);
    if (tab == kGold) return refreshContents();
    NetworkManager::sharedNetworkManager()->requestRechargeShopInfo();
}

void PopupResourceWindow::markTab(int tab) {
    // The marked tab is disabled, so tapping it again sends no request. A number that fits no tab
    // leaves all of them enabled and unmarked.
    for (int index = 0; index < static_cast<int>(m_tabSelected.size()); ++index) {
        m_topButtons[index + 1]->setEnabled(index != tab);
        m_tabSelected[index]->setVisible(index == tab);
    }
}

void PopupResourceWindow::refreshPopup(RefreshCode code, RefreshData*) {
    switch (code) {
        case RefreshCode::RechargeShopInfo:
            // The diamond cards show event bonuses too, so this reply only starts the second
            // request, and the reply to that one draws the tab.
            if (m_tab == kDiamonds) return events().requestEventInfo();
            return refreshContents();
        // Draws whichever tab is chosen by now, which need not be the one that asked for the
        // events.
        case RefreshCode::EventInfo: return refreshContents();
        case RefreshCode::VipChangedForPopups: return refreshVipButton();
        case RefreshCode::ResourceBought: return showBuyNotice();
        case RefreshCode::DiamondsBought: return showDiamondNotice();
        default: break;
    }
}

void PopupResourceWindow::refreshResource() {
    ResourceManager* resources = ResourceManager::getInstance();
    // The loop runs over the labels, so a call before they are built changes nothing.
    for (int index = 0; index < static_cast<int>(m_counters.size()); ++index) {
        const ResourceType type = kCounters[index].type;
        m_counters[index]->setText(resources->GetResourceToString(type, false));
        // The size set here replaces the one that the label was made with, so the size given in
        // initBottomLayer() does not last.
        m_counters[index]->setFontSize(resources->IsNeedMaxUI(type) ? 9 : 10);
    }
}

void PopupResourceWindow::setMenusEnabled(bool enabled) {
    for (kit::Button* button : m_topButtons) button->setEnabled(enabled);
    for (kit::Button* button : m_contentButtons) {
        button->setEnabled(enabled);
        // The acting-power cards show their darkened face while the store is disabled.
        if (button->getDisabledImage()) button->setBright(enabled);
    }
    if (m_vipButton) m_vipButton->setEnabled(enabled);
    // The loop above enabled the chosen tab along with the rest; marking it again takes its taps
    // away.
    if (enabled) markTab(m_tab);
}

void PopupResourceWindow::disableWindow() {
    PopupBaseWindow::disableWindow();
    setMenusEnabled(false);
}

void PopupResourceWindow::enableWindow() {
    // A store that is sliding away must not take taps again, even if a reply or another popup asks
    // to enable it meanwhile.
    if (m_closing) return;
    // A purchase at the platform's store is still under way; it enables the store when it ends.
    if (PurchaseManager::sharedPurchaseManager()->getPurchaseProcType() != PurchaseProcType::Idle) return;
    PopupBaseWindow::enableWindow();
    setMenusEnabled(true);
}

void PopupResourceWindow::update(float dt) {
    PopupBaseWindow::update(dt);
    if (m_tab == kActingPower) updatePriceReset();
    if (m_tab == kDiamonds) updateRechargeEvent(dt);
    // Independent of the chosen tab: the flag sits on the diamond tab's button, which is visible
    // from all three.
    if (m_eventFlag) m_eventFlag->setVisible(!events().isEndEvent(EventType::BonusDiamond));
}

// Contents

void PopupResourceWindow::refreshContents() {
    // The old tab's widgets go with their group, so the button list and the two pointers into it
    // are cleared below before anything can reach them.
    if (m_contents) m_contents->removeFromParent();
    // The ribbon hangs on the frame and not on m_contents, so it would outlive the diamond tab, or
    // be doubled when that is drawn again, if it were not removed by name.
    if (Node* ribbon = m_frame->getChildByName("event_recharge_dia_ribbon")) ribbon->removeFromParent();
    m_contentButtons.clear();
    m_priceReset = nullptr;
    m_diamondEffect = nullptr;
    m_contents = kit::group(this, {0, -m_winSize.height / 2});
    // From here a refused request returns to this tab.
    m_shownTab = m_tab;
    switch (m_tab) {
        case kActingPower: initActingPowerTab(); break;
        case kGold: initGoldTab(); break;
        case kDiamonds: initDiamondTab(); break;
        default: break;
    }
    // The window may have been disabled while the reply was on its way. The new buttons start
    // enabled, so they have to be brought in line with it.
    if (!isEnable()) setMenusEnabled(false);
}

void PopupResourceWindow::initActingPowerTab() {
    m_priceReset =
        kit::label(m_contents, "", {.at = {182, 232}, .size = 8, .color = kResetColor, .anchor = anchor::kRight});
    // Fills the label now instead of leaving it blank until the next frame.
    updatePriceReset();
    // Measured from the middle: two complete cards stand at -94 and at -94 + 188 = 94, evenly to
    // both sides.
    float x = -94;
    for (int index = 0; index < kShownActingPowers; ++index) {
        const ShopTemplate* row = rowOf(shop().getResource(kActingPower, index));
        if (!row) continue;
        auto* button =
            pictureButton(m_contents, kit::uiFile(row->icon), {x, 139}, [this, index] { onActingPower(index); });
        m_contentButtons.push_back(button);

        auto* plate = kit::image(button, "ui_nonpack/resourceshop_item_text_bg.png", {90, 140});
        const Vec2 middle = plate->getContentSize().center();
        kit::image(plate, ResourceManager::getSmallResourceIconName(row->gain_type), {middle.x - 10, middle.y});
        kit::label(plate, amount(row->count),
                   {.at = {middle.x + 10, middle.y}, .size = 14, .color = Util::getBuyTypeColor(row->gain_type)});
        // The shop's list counts from 0, but these two lookups count from 1, so the card at index
        // 0 asks for number 1. onActingPower() has to add the same 1.
        const int allowance = vip().getBenefitActingPowerBuyCount(index + 1);
        const int left = shop().getTodayRemainBuyCountOfAP(index + 1);
        kit::label(button, formatText(kBuysToday, left, allowance),
                   {.at = {90, 124}, .size = 9, .color = left > 0 ? palette::kWhite : palette::kRed});

        auto* tag = kit::image(m_contents, "ui_nonpack/resourceshop_tag_bg.png", {x, 57});
        kit::image(tag, ResourceManager::getSmallResourceIconName(row->buy_type), {24, 10});
        if (!TemplateManager::sharedTemplateManager()->findConstantTemplate(row->buy_value_cid)) continue;
        kit::label(tag, amount(shop().getActingPowerPrice(row)),
                   {.at = {70, 10}, .size = 12, .color = Util::getBuyTypeColor(row->buy_type)});
        x += 188;
    }
}

void PopupResourceWindow::updatePriceReset() {
    // update() goes by m_tab, which may already name this tab while another tab's contents still
    // stand; the label is null then.
    if (!m_priceReset) return;
    const double left = shop().getPriceResetTimeOfAP() - serverTime();
    if (left < 0) {
        // The next reset is moved ahead before the request goes out. This method runs in each
        // frame, and with the old time still in place it would send a request in every one until
        // the reply came. The setting counts hours: a value of 24 gives 24 * 3,600,000 =
        // 86,400,000 ms, one day.
        shop().setPriceResetTimeOfAP(serverTime() + globals().m_dailyResetTime * kHourMs);
        NetworkManager::sharedNetworkManager()->requestRechargeShopInfo();
        return;
    }
    m_priceReset->setText(formatPattern("%s %s", formatText(kPriceReset), UtilString::getRestTime(left, false)));
}

// Returns a group that is shifted as a whole, so callers place their plates by the coordinates of
// the first cell whatever the index.
Node* PopupResourceWindow::addGridCell(const ShopTemplate& row, int index, bool withExtra) {
    // Three cells to a row. Index 4 is column 1, row 1, so its group is shifted by {134, -96} and
    // its button, at {-134, 200} within the group, lands at {0, 104}.
    const Vec2 offset{134.0f * static_cast<float>(index % 3), -96.0f * static_cast<float>(index / 3)};
    Node* cell = kit::group(m_contents, offset);

    const auto face = [&](bool pressed) {
        Sprite* area = kit::sprite("ui_nonpack/resourceshop_buttonarea.png");
        const Vec2 middle = area->getContentSize().center();
        // With extras to show, the icon moves 24 to the left to make room for their plate, which
        // the caller lays over the cell's right side.
        auto* icon = kit::image(area, kit::uiFile(row.icon), {middle.x - (withExtra ? 24.0f : 0.0f), middle.y});
        if (pressed) icon->setColor(kPressedTint);
        return area;
    };
    auto* button = kit::faceButton(cell, face(false), face(true), {-134, 200},
                                   [this, index] { m_tab == kGold ? onGold(index) : onDiamond(index); });
    m_contentButtons.push_back(button);
    return cell;
}

void PopupResourceWindow::initGoldTab() {
    kit::image(m_contents, "ui_nonpack/resourceshop_bg_shelf.png", {0, 155});
    for (int index = 0; index < kGridCells; ++index) {
        // A missing row leaves its place on the shelf empty, because the place comes from the
        // index and not from a count of the cells drawn.
        const ShopTemplate* row = rowOf(shop().getResource(kGold, index));
        if (!row) continue;
        Node* cell = addGridCell(*row, index, row->count_2 >= 1);
        const Color3 gainColor = Util::getBuyTypeColor(row->gain_type);

        auto* name = kit::image(cell, "ui_nonpack/resourceshop_itemname_gold_bg.png", {-104, 221});
        kit::image(name, ResourceManager::getSmallResourceIconName(row->gain_type), {32, 27});
        kit::label(name, amount(row->count), {.at = {32, 13}, .size = 11, .color = gainColor, .fit = 60});
        if (row->count_2 > 0) {
            auto* option = kit::image(cell, "ui_nonpack/resourceshop_itemoption_gold_bg.png", {-104, 192});
            kit::label(option, kBonus, {.at = {32, 26}, .size = 8});
            kit::label(option, "+" + amount(row->count_2), {.at = {32, 14}, .size = 8, .color = gainColor, .fit = 58});
        }
        auto* total = kit::image(cell, "ui_nonpack/resourceshop_item_text_bg.png", {-134, 166});
        // Here count does not include the extra gold: a count of 1000 with a count_2 of 100 reads
        // 1100 in all. A count_2 of 0 or less adds nothing and gets no plate.
        const int sum = row->count + (row->count_2 >= 1 ? row->count_2 : 0);
        kit::label(total, formatText(kGoldTotal, amount(sum)),
                   {.at = {40, 8}, .size = 8, .color = gainColor, .anchor = anchor::kRight});
        kit::label(total, kInAll, {.at = {42, 8}, .size = 8, .anchor = anchor::kLeft});

        auto* tag = kit::image(cell, "ui_nonpack/resourceshop_tag_bg.png", {-134, 152});
        kit::image(tag, ResourceManager::getSmallResourceIconName(row->buy_type), {24, 10});
        kit::label(tag, amount(static_cast<int>(row->buy_value)),
                   {.at = {70, 10}, .size = 12, .color = Util::getBuyTypeColor(row->buy_type)});
    }
}

void PopupResourceWindow::initDiamondTab() {
    kit::image(m_contents, "ui_nonpack/resourceshop_bg_shelf.png", {0, 155});
    std::optional<Vec2> lastCell;
    for (int index = 0; index < kGridCells; ++index) {
        // onDiamond() must use this same lookup, or a tap could buy another row than the one that
        // the card shows.
        const ShopTemplate* row = rowOf(shop().getFirstBuyBenefitResource(kDiamonds, index));
        if (!row) continue;
        const shop_look::DiamondExtras extras = shop_look::diamondExtras(*row);
        struct Extra {
            TextId caption;
            int value;
            Color3 color;
        };
        // Collected before the cell is made, since addGridCell() has to know whether there are
        // any. There can be three: the row's own bonus, the first purchase and the event.
        std::vector<Extra> lines;
        if (row->bonus >= 1) lines.push_back({kBonus, row->bonus, palette::kWhite});
        if (extras.firstBuyOpen) lines.push_back({kFirstBuy, row->count_2, palette::kWhite});
        if (extras.eventBonus >= 1) lines.push_back({kEvent, extras.eventBonus, palette::kGold});

        Node* cell = addGridCell(*row, index, !lines.empty());
        lastCell = cell->getPosition();
        const Color3 gainColor = Util::getBuyTypeColor(row->gain_type);

        auto* name = kit::image(cell, "ui_nonpack/resourceshop_itemname_bg.png", {-104, 221});
        kit::image(name, ResourceManager::getSmallResourceIconName(row->gain_type), {32, 27});
        // For diamonds count already includes the bonus, so it is taken off here and shown on its
        // own line: a count of 550 with a bonus of 50 reads 500 and +50.
        kit::label(name, amount(row->count - row->bonus), {.at = {32, 13}, .size = 11, .fit = 60});
        if (!lines.empty()) {
            auto* option = kit::image(cell, "ui_nonpack/resourceshop_itemoption_bg.png", {-104, 192});
            // Three lines stand at 30, 20 and 10.
            float y = 30;
            for (const Extra& line : lines) {
                kit::label(option, line.caption,
                           {.at = {39, y}, .size = 7, .color = line.color, .anchor = anchor::kRight});
                kit::label(option, "+" + amount(line.value),
                           {.at = {41, y}, .size = 7, .color = gainColor, .anchor = anchor::kLeft});
                y -= 10;
            }
        }
        auto* total = kit::image(cell, "ui_nonpack/resourceshop_item_text_bg.png", {-134, 166});
        // The total comes from diamondExtras(), while showDiamondNotice() adds up its own; a
        // change in what counts must reach both, or card and notice will disagree.
        kit::label(total, formatText(kDiamondTotal, amount(extras.total)),
                   {.at = {40, 8}, .size = 8, .color = gainColor, .anchor = anchor::kRight});
        kit::label(total, kInAll, {.at = {42, 8}, .size = 8, .anchor = anchor::kLeft});

        auto* tag = kit::image(cell, "ui_nonpack/resourceshop_tag_bg.png", {-134, 152});
        kit::label(tag, ResourceManager::getPriceString(PriceKind{row->google_price_type}, row->google_price),
                   {.at = {62, 10}, .size = 12, .color = Util::getBuyTypeColor(row->buy_type)});
    }
    if (lastCell) {
        // Placed on the last cell actually drawn, 28 to the left of its button's middle. For index
        // 5 the cell is at {268, -96}, which puts the effect at {268 - 162, 200 - 96} = {106,
        // 104}. With no cells there is no effect, and the pointer stays null.
        m_diamondEffect =
            kit::skeleton(m_contents, "jewelbox_store",
                          {.animation = "light", .loop = true, .at = *lastCell + Vec2{-134 - 28, 200}, .z = 2});
    }
    if (!events().isEndEvent(EventType::BonusDiamond)) {
        const Vec2 middle = m_frame->getContentSize().center();
        auto* ribbon = kit::image(m_frame, "ui_nonpack/resourceshop_event_ribbon.png", {middle.x, middle.y + 114});
        // refreshContents() finds the ribbon by this name to remove it, so both places must use
        // the same one.
        ribbon->setName("event_recharge_dia_ribbon");
        kit::label(ribbon, events().getEventDesc(EventType::BonusDiamond),
                   {.at = ribbon->getContentSize().center(), .size = 9, .color = palette::kBrown, .fit = 200});
    }

    auto* policy = kit::button(m_contents, kit::kMediumButton.captioned(10, palette::kGold), kWithdrawal, {-200, 8},
                               [this] { onWithdrawalPolicy(); });
    policy->setScale(0.8f);
    // Listed with the cards so that disabling the store reaches this button too.
    m_contentButtons.push_back(policy);
    const std::string note = formatText(kWithdrawalNote);
    // Only a note with exactly one line break is drawn, with a space in place of the break, so
    // that it fits on one line beside the button. With no break, or with two or more, no label is
    // made.
    if (const auto cut = note.find('\n'); cut != std::string::npos && note.find('\n', cut + 1) == std::string::npos) {
        kit::label(m_contents, formatPattern("%s %s", note.substr(0, cut), note.substr(cut + 1)),
                   {.at = {-164, 8}, .size = 7, .color = palette::kGrey, .anchor = anchor::kLeft});
    }

    if (globals().m_vipOpen == 1 && vip().isShowVipLevelUpEffect()) disableWindow();
    showGuestNoticeOncePerDay();
}

// The diamond tab is drawn again at each refresh, so the notice needs a mark that it has been
// shown today. The last login time kept for the last connected server serves as that mark.
void PopupResourceWindow::showGuestNoticeOncePerDay() {
    if (!PlatformManager::getInstance()->isOnlyGuestUser()) return;
    ServerInfoDataManager* servers = ServerInfoDataManager::sharedServerInfoDataManager();
    const ServerInfoData* server = servers->getServerInfoData(servers->getLastConnectServerIndex());
    // A login time of 0 counts as no mark. Both times are turned into days at UTC+9, so the notice
    // may come again after midnight there, even if only minutes have passed.
    if (server && server->m_lastLoginTime > 0 && calendarDay(server->m_lastLoginTime) == calendarDay(serverTime())) {
        return;
    }
    // Without server data there is nothing to mark, and the notice opens each time that the tab is
    // drawn.
    if (server) servers->setLastLoginTime();
    kit::open(PopupType::PlatformLogin);
}

void PopupResourceWindow::updateRechargeEvent(float dt) {
    if (m_diamondEffect) m_diamondEffect->update(dt);
    const double end = events().getEventEndTime(EventType::BonusDiamond);
    // An end time of 0 is taken as no event to end. Once the end has passed, the event is dropped
    // from those held and the list is asked for again; the reply redraws the tab, and with it the
    // ribbon and the bonus lines.
    if (end != 0 && end < serverTime()) {
        events().clearBonusRechargeDiamondEvent();
        events().requestEventInfo();
    }
}

// Buttons

void PopupResourceWindow::onClose() {
    // A second tap while the store slides away would start the movement again.
    if (m_closing) return;
    // While it slides away the store takes no taps, or a card tapped then would open its purchase over nothing.
    m_closing = true;
    // The base version is called, not this class's own, so setMenusEnabled() does not run and the
    // acting-power cards keep their bright faces during the slide.
    PopupBaseWindow::disableWindow();
    const Vec2 middle{m_winSize.width / 2, m_winSize.height};
    // The store first goes to 162 below this point in 0.15 seconds, then to 350 above it in 0.2.
    // Only the last step marks it deleted, and the VIP check follows that mark, as it does in
    // onKeyReleased().
    runAction(act::sequence(act::moveTo(0.15f, {middle.x, middle.y - 162}),
                            act::easeOut(act::moveTo(0.2f, {middle.x, middle.y + 350}), 3), act::call([this] {
                                setDeleted(true);
                                vip().checkVipLevelUp();
                            })));
}

void PopupResourceWindow::onKeyReleased(KeyCode key) {
    // The base class decides whether the key closes the store. Comparing the state before and
    // after shows whether this key did it, so a store that was already deleted does not check the
    // VIP level a second time.
    const bool open = !isDeleted();
    PopupBaseWindow::onKeyReleased(key);
    // Closed by the back key, the store too settles a VIP level reached meanwhile, or a shop that the new level
    // improves would never hear of it.
    if (open && isDeleted()) vip().checkVipLevelUp();
}

void PopupResourceWindow::onActingPower(int index) {
    const ShopTemplate* row = rowOf(shop().getResource(kActingPower, index));
    if (!row) return;
    // A card with no purchases left today still takes taps, and answers them with this message
    // instead of opening the purchase.
    if (shop().getTodayRemainBuyCountOfAP(index + 1) <= 0) return kit::showMessage(kSoldOutToday);
    // Stored before the popup opens; showBuyNotice() reads the id again once the purchase is
    // reported, and clears it.
    PopupManager::sharedPopupManager()->setBuyItemShopID(row->id);
    kit::open(PopupType::BuyResource);
}

void PopupResourceWindow::onGold(int index) {
    const ShopTemplate* row = rowOf(shop().getResource(kGold, index));
    if (!row) return;
    PopupManager::sharedPopupManager()->setBuyItemShopID(row->id);
    kit::open(PopupType::BuyResource);
}

void PopupResourceWindow::onDiamond(int index) {
    const ShopTemplate* row = rowOf(shop().getFirstBuyBenefitResource(kDiamonds, index));
    if (!row) return;
    PopupManager::sharedPopupManager()->setBuyItemShopID(row->id);
    // A guest gets a warning to answer and the method ends there, with the row id already stored;
    // the purchase is not requested from here.
    if (PlatformManager::getInstance()->isOnlyGuestUser()) return kit::ask(PopupType::AskBuyDiamonds, kGuestWarning);
    // Keeps the state of the first-purchase offer as it was before buying. showDiamondNotice()
    // reads this copy, because the purchase itself can use the offer up.
    CookieManager::sharedCookieManager()->setFirstBuyDiamondState(row->id, shop().getFirstBuyDiamondState(row->id));
    PurchaseManager::sharedPurchaseManager()->requestInappPurchaseReady(row->id);
}

void PopupResourceWindow::onWithdrawalPolicy() {
    // The address comes from the settings, and one that does not pass as a web or store link opens
    // nothing.
    const std::string address = settings::get("purchase_policy_url");
    if (isWebOrStoreLink(address)) openUrl(address);
}

void PopupResourceWindow::showBuyNotice() {
    PopupManager* popups = PopupManager::sharedPopupManager();
    const ShopTemplate* row = TemplateManager::sharedTemplateManager()->findShopTemplate(popups->getBuyItemShopID());
    // Without a row there is nothing to tell: no message and no sound, but the id is still
    // cleared.
    if (!row) return popups->setBuyItemShopID(0);
    // Stays empty for a row of any other class; then the sound plays without a message.
    std::string message;
    if (row->class_ == shop_class::kHeart || row->class_ == shop_class::kBattlePoint) {
        message = formatText(kBought, formatText(row->text1_id));
    } else if (row->class_ == shop_class::kGold) {
        // The same sum as the total on the gold card, so the notice agrees with what the player
        // saw there.
        message = formatText(kGoldBought, amount(row->count + (row->count_2 > 0 ? row->count_2 : 0)));
    }
    if (!message.empty()) SceneManager::sharedSceneManager()->showSystemMessage(message, 0);
    popups->setBuyItemShopID(0);
    SoundManager::getInstance()->playEffect(SoundId::BuyResource);
}

void PopupResourceWindow::showDiamondNotice() {
    const ShopTemplate* row = TemplateManager::sharedTemplateManager()->findShopTemplate(
        PopupManager::sharedPopupManager()->getBuyItemShopID());
    // Unlike the notice for the other resources, this one leaves without touching the id when the
    // row is missing or is not for diamonds.
    if (!row || row->class_ != shop_class::kDiamond) return;
    CookieManager* cookies = CookieManager::sharedCookieManager();
    // The row's own bonus is already part of count, so only the first-purchase and event extras
    // are added. A count of 550 with 500 for the first purchase and 100 from the event makes 1150.
    int diamonds = row->count;
    // A saved state of true means that the first-purchase extra no longer applied when the card
    // was tapped.
    if (!cookies->isFirstBuyDiamondState(row->id)) diamonds += row->count_2;
    // Whether the event runs is judged now, at the notice, and not at the moment of the tap.
    if (!events().isEndEvent(EventType::BonusDiamond)) diamonds += events().getCountBonusRechargeDiamond(row->id);
    SceneManager::sharedSceneManager()->showSystemMessage(formatText(kDiamondsBought, amount(diamonds)), 1);
    // Cleared only after the sum above has read it, so that the saved state does not carry over to
    // the next purchase.
    cookies->resetFirstBuyDiamondState();
    SoundManager::getInstance()->playEffect(SoundId::BuyResource);
}
