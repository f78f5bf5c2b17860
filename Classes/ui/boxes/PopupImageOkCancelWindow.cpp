/*
 * Asks for confirmation before a resource is bought, the guild raid count is reset or a selection
 * ticket is used. The popup type decides twice: initWindow lays the box out by it, and _onOK picks
 * the request by it. Purchases and the raid reset leave the box open until refreshPopup hears of
 * their success, while the ticket boxes close as soon as their request is sent. The ticket boxes
 * read the player's choice from CookieManager, so it has to be stored there before the box opens.
 */
#include "ui/boxes/PopupImageOkCancelWindow.h"

#include <algorithm>
#include <optional>

#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/shop/ShopItemDataManager.h"
#include "data/shop/VipDataManager.h"
#include "engine/core/Log.h"
#include "foundation/CookieManager.h"
#include "foundation/SoundManager.h"
#include "foundation/Text.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/ShopTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/TemplateType.h"
#include "templates/rewards/SeriesTemplate.h"
#include "ui/PopupTable.h"
#include "ui/SceneManager.h"
#include "ui/boxes/MessageBox.h"
#include "ui/kit/Image.h"
#include "ui/kit/InventoryRoom.h"

using namespace engine;

namespace {

// A type added here also needs its branch in initWindow and in _onOK, or the box comes up as a
// bare background.
const PopupRow<PopupImageOkCancelWindow> kRow{
    PopupType::BuyBattlePoints,     PopupType::BuyHearts,          PopupType::BuyArenaPoints,
    PopupType::ResetGuildRaidCount, PopupType::UseSelectionSingle, PopupType::UseSelectionSet,
};

constexpr TextId kOfferHearts{334};
constexpr TextId kOfferBattlePoints{337};
constexpr TextId kHearts{508};
constexpr TextId kBattlePoints{516};
constexpr TextId kLeftToday{7642};
constexpr TextId kUse{51036};
constexpr TextId kOfferRaidReset{52665};
constexpr TextId kReset{52666};
constexpr TextId kReceived{720000028};
constexpr TextId kResetsIn{720000046};
constexpr TextId kOutOfArenaPoints{720000047};
constexpr TextId kOfferArenaPoints{720000048};
constexpr TextId kArenaPointsSoldOut{720000049};
constexpr TextId kArenaBuysLeftToday{720000050};
constexpr TextId kArenaPoints{720000063};
constexpr TextId kChoiceIsFinal{720000367};
constexpr TextId kAskUseTicket{720000368};

constexpr float kMiddle = 137;
constexpr Size kDescriptionBox{180, 60};
// Server times are counted in milliseconds here, while the daily reset time is given in hours.
constexpr double kMillisecondsPerHour = 3'600'000;

const TemplateManager& templates() {
    return *TemplateManager::sharedTemplateManager();
}

ResourceManager& resources() {
    return *ResourceManager::getInstance();
}

ShopItemDataManager& shop() {
    return *ShopItemDataManager::sharedShopItemDataManager();
}

NetworkManager& network() {
    return *NetworkManager::sharedNetworkManager();
}

TemplateType categoryOf(int templateId) {
    return TemplateType{TemplateManager::getCategoryByTemplateID(templateId)};
}

/// The shop's entry for a resource, which names the currency and is what a purchase asks for.
const ShopTemplate* findCatalogueEntry(ResourceType resource) {
    // Goes from the resource to its item and from the item to the shop's data; a gap at either
    // step gives null.
    const ItemTemplate* item = resources().GetResourceTemplate(resource);
    const ShopItemData* entry = item ? shop().findShopDataByItemId(item->id) : nullptr;
    return entry ? entry->shopTemplate : nullptr;
}

/// OK and Cancel keep to the box's own switch, not to the popup's, and click once they may act.
kit::Button* ownSwitch(kit::Button* button) {
    button->setGuarded(false);
    button->setSound(SoundId::None);
    return button;
}

}  // namespace

/// One of the three resources that can be bought a few times a day.
struct PopupImageOkCancelWindow::Recharge {
    // No value means that the popup isn't a recharge at all. A value with a null row means that it
    // is one, but its shop row wasn't found, so callers have to test both.
    static std::optional<Recharge> of(PopupType type) {
        const GlobalTemplate& globals = templates().globals();
        const auto row = [](int shopId) { return templates().findShopTemplate(shopId); };
        switch (type) {
            case PopupType::BuyHearts: return {{ResourceType::Heart, kHearts, row(globals.m_buyResourceCost1)}};
            case PopupType::BuyBattlePoints:
                return {{ResourceType::BattlePoint, kBattlePoints, row(globals.m_buyResourceCost2)}};
            case PopupType::BuyArenaPoints:
                return {{ResourceType::ArenaPoint, kArenaPoints, row(globals.m_buyResourceCost3)}};
            default: return std::nullopt;
        }
    }

    ResourceType resource;
    TextId name;
    const ShopTemplate* row;
};

void PopupImageOkCancelWindow::initWindow() {
    PopupBaseWindow::initWindow();
    // Everything the init methods below add hangs on this background, so it has to exist before
    // them.
    m_background = kit::image(this, MessageBox::kBackground);

    if (const auto recharge = Recharge::of(m_type)) initRecharge(*recharge);
    if (m_type == PopupType::ResetGuildRaidCount) initRaidReset();
    if (m_type == PopupType::UseSelectionSingle) initMemberSelection();
    if (m_type == PopupType::UseSelectionSet) initSeriesSelection();
    // Sent for all six types. The counts and prices drawn above are those held before this
    // request.
    network().requestRechargeShopInfo();
}

// Two shop rows work together: the one named by the globals gives picture, amount, daily limit and
// price, and the catalogue entry gives the currency and the id to buy. If either is missing, the
// box offers only Cancel.
void PopupImageOkCancelWindow::initRecharge(const Recharge& recharge) {
    const ShopTemplate* entry = findCatalogueEntry(recharge.resource);
    if (!recharge.row || !entry) {
        logMissing("no shop row sells resource {}", static_cast<int>(recharge.resource));
        return __AddCancelButton();
    }
    const ShopTemplate& row = *recharge.row;
    const bool arena = recharge.resource == ResourceType::ArenaPoint;
    // The day's count and the allowance are both kept by the class of the shop row, not by its id.
    const int left = shop().getTodayRemainBuyCountOfAP(row.class_);
    const bool soldOut = left <= 0;

    addPicture(kit::uiFile(row.icon), arena ? 192 : 212, arena ? 1 : 0.85f);
    addDailyCount(arena ? kArenaBuysLeftToday : kLeftToday, left,
                  VipDataManager::sharedVipDataManager()->getBenefitActingPowerBuyCount(row.class_));
    addGoods(ResourceManager::getSmallResourceIconName(recharge.resource), UtilString::getNumberString(row.count));
    switch (recharge.resource) {
        case ResourceType::Heart: addDescription(kOfferHearts, kDescriptionBox); break;
        case ResourceType::BattlePoint: addDescription(kOfferBattlePoints, {120, 60}); break;
        // Only arena points get here, since Recharge::of yields no other resource besides the two
        // above.
        default: {
            // Only the two-line form is laid out in the box.
            const std::string offer = formatText(soldOut ? kArenaPointsSoldOut : kOfferArenaPoints);
            // A player who still has points isn't told that they have run out, so the offer stands
            // alone.
            if (resources().GetResource(ResourceType::ArenaPoint) > 0) {
                addDescription(offer, {});
            } else {
                addDescription(formatText(kOutOfArenaPoints) + "\n" + offer, kDescriptionBox);
            }
        }
    }

    // Sold-out arena points leave nothing to ask, so a single OK in the middle closes the box just
    // as Cancel would. Hearts and battle points keep their buy button, dimmed, even when sold out.
    if (arena && soldOut) {
        ownSwitch(kit::button(m_background, kit::kConfirmButton.captioned(15, palette::kBrown), MessageBox::kOk,
                              {kMiddle, 51}, [this] { _onClose(); }));
        return;
    }
    // Greyed out it still asks, and the server says why not.
    kit::Button* buy = addBuyButton(entry->buy_type, shop().getActingPowerPrice(&row), MessageBox::kPurchase);
    if (soldOut) buy->setColor(palette::kDimmed);
    __AddCancelButton();
}

// The reset is paid in diamonds at the price from the globals. _onOK reads the same price again,
// so the two places have to agree on currency and field.
void PopupImageOkCancelWindow::initRaidReset() {
    const GlobalTemplate& globals = templates().globals();
    const int left = GameDataManager::sharedGameDataManager()->GetGuildRaidReChargeCount();
    const int price = globals.m_guildRaidRechargeCost;

    addPicture("ui_nonpack/guildraid_ticketicon_b.png", 190, 1);
    addDailyCount(kLeftToday, left, globals.m_guildRaidRechargeCount);
    addGoods("ui_nonpack/common_icon_rsc_guildraidticket.png", std::to_string(globals.m_guildRaidPlayCount));
    addDescription(kOfferRaidReset, kDescriptionBox);

    kit::Button* buy = addBuyButton(ResourceType::Diamond, price, kReset);
    // Only the colour changes: a tap on the dimmed button still goes through _onOK.
    if (left <= 0) buy->setColor(palette::kDimmed);
    __AddCancelButton();
}

void PopupImageOkCancelWindow::addPicture(std::string_view file, float y, float scale) {
    // The store's cards are larger than the room between the day's count and the resource bar, which the picture
    // would cover, and run off the top of the screen. Only a picture that does not fit is made smaller, and it comes
    // down as far as it has to.
    constexpr float kLowestEdge = 156;   // The top of the day's count.
    constexpr float kHighestEdge = 244;  // The foot of the resource bar, while the box stands in the middle.
    Sprite* picture = kit::image(m_background, file, {kMiddle, y});
    // At least 1, so that a picture without height doesn't lead to a division by zero below.
    const float height = std::max(picture->getContentHeight(), 1.0f);
    // The room is 244 - 156 = 88 high. A picture of 200 at scale 1 is cut to 88 and so drawn at
    // 0.44; one of 100 at 0.85 stays at 85.
    const float shown = std::min(scale * height, kHighestEdge - kLowestEdge);
    picture->setScale(shown / height);
    // The limit of 88 above also keeps the lower bound from passing the upper one, which
    // std::clamp requires. A picture shown 85 high may have its centre between 198.5 and 201.5, so
    // one asked for at 212 comes down to 201.5.
    picture->setPositionY(std::clamp(y, kLowestEdge + shown / 2, kHighestEdge - shown / 2));
}

void PopupImageOkCancelWindow::addDailyCount(TextId format, int left, int allowance) {
    kit::image(m_background, "ui_nonpack/common_texttag_bg.png", {kMiddle, 149})->setScaleX(1.8f);
    kit::label(m_background, formatText(format, left, allowance),
               {.at = {kMiddle, 149}, .size = 10, .color = left > 0 ? palette::kWhite : palette::kRed});
    // Starts empty and is filled by update. The label's existence is also what turns the countdown
    // on, so the ticket boxes, which don't call this method, have none.
    m_resetTimeLabel = kit::label(m_background, "", {.at = {kMiddle, 81}, .size = 8, .color = palette::kBrown});
}

void PopupImageOkCancelWindow::addGoods(std::string_view icon, const std::string& amount) {
    // Without an icon the amount is left out too.
    if (icon.empty()) return;
    kit::lineUp(
        {kit::image(m_background, icon), kit::label(m_background, amount, {.size = 15, .color = palette::kDarkBrown})},
        {kMiddle, 131}, anchor::kCenter);
}

void PopupImageOkCancelWindow::addDescription(const kit::Text& text, Size box) {
    kit::label(m_background, text, {.at = {kMiddle, 104}, .size = 12, .color = palette::kBrown, .box = box});
}

// Places the button and registers its price and caption in m_costLabels. The price given here is
// only for show: _onOK works out for itself what to check before it sends the request.
kit::Button* PopupImageOkCancelWindow::addBuyButton(ResourceType currency, int price, TextId caption) {
    const std::string image = ResourceManager::getBuyButtonImageName(currency);
    kit::Button* buy = ownSwitch(
        kit::button(m_background, {.image = image, .overlay = kit::kWideButtonTap}, {183, 51}, [this] { _onOK(); }));
    kit::image(buy, ResourceManager::getSmallResourceIconName(currency), {20, 20});
    for (Label* label : {
             kit::label(buy, UtilString::getNumberString(price), {.at = {30, 20}, .size = 15, .anchor = anchor::kLeft}),
             kit::label(buy, caption, {.at = {120, 20}, .size = 15, .anchor = anchor::kRight}),
         }) {
        // Both labels are entered with the same currency and price, so refreshResource treats them
        // alike.
        m_costLabels.push_back({currency, price, label, palette::kBlack});
    }
    // Brings the new labels up to date at once, without waiting for the next change of resources.
    refreshResource();
    return buy;
}

// The chosen member may be a unit or an item, so the id is looked up among the characters first
// and then among the items. If neither knows it, the box has no picture and an empty name, but
// still asks its question.
void PopupImageOkCancelWindow::initMemberSelection() {
    const int memberId = CookieManager::sharedCookieManager()->getSeriesInfo().memberTemplateId;
    auto* widgets = TeamUIManager::sharedTeamUIManager();
    Node* icon = nullptr;
    std::string name;
    if (const CharacterTemplate* unit = templates().findCharacterTemplate(memberId)) {
        icon = widgets->getUnitIconSprite(memberId);
        name = formatText(unit->text1_id);
    } else if (const ItemTemplate* item = templates().findItemTemplate(memberId)) {
        icon = widgets->getEquipItemSpriteInven(memberId);
        name = formatText(item->text1_id);
    }
    if (icon) m_background->addChild(icon)->setPosition(kMiddle, 168);
    addSelectionQuestion(name);
}

void PopupImageOkCancelWindow::initSeriesSelection() {
    const int seriesId = CookieManager::sharedCookieManager()->getSeriesInfo().seriesId;
    const SeriesTemplate* series = templates().findSeriesTemplate(seriesId);
    // An unknown series likewise leaves out the picture and the name, but not the buttons.
    // useTicketOnSeries then finds no series either and sends nothing.
    if (series) kit::image(m_background, kit::uiFile(series->title_icon), {kMiddle, 168});
    addSelectionQuestion(series ? formatText(series->text02_id) : "");
}

// Completes both ticket boxes, buttons included, so their init methods have to add only the
// picture before it.
void PopupImageOkCancelWindow::addSelectionQuestion(const kit::Text& name) {
    kit::label(m_background, name, {.at = {kMiddle, 133}, .size = 13, .color = palette::kDarkBrown});
    kit::label(m_background, kChoiceIsFinal, {.at = {kMiddle, 101}, .size = 11, .color = palette::kBrown});
    kit::label(m_background, kAskUseTicket, {.at = {kMiddle, 88}, .size = 13, .color = palette::kBrown});
    ownSwitch(kit::button(m_background, kit::kConfirmButton, kUse, {206, 51}, [this] { _onOK(); }));
    __AddCancelButton();
}

// Looks everything up again instead of keeping it from initWindow, so a price that has changed
// while the box was open is the one checked. If the player can't afford it, no request goes out
// and the box stays open.
void PopupImageOkCancelWindow::_onOK() {
    if (!m_buttonsEnabled) return;
    kit::playClick();
    if (const auto recharge = Recharge::of(m_type)) {
        const ShopTemplate* entry = findCatalogueEntry(recharge->resource);
        // The lookups can fail here as they can in initRecharge, and then the tap does nothing
        // beyond its click.
        if (!recharge->row || !entry) return;
        const int price = shop().getActingPowerPrice(recharge->row);
        if (resources().IsEnough(entry->buy_type, price, true)) network().requestBuyResouce(entry->id);
    } else if (m_type == PopupType::ResetGuildRaidCount) {
        const int price = templates().globals().m_guildRaidRechargeCost;
        if (resources().IsEnough(ResourceType::Diamond, price, true)) network().requestGuildRaidResetCount();
    } else if (m_type == PopupType::UseSelectionSingle) {
        useTicketOnMember();
    } else if (m_type == PopupType::UseSelectionSet) {
        useTicketOnSeries();
    }
}

void PopupImageOkCancelWindow::useTicketOnMember() {
    const C_SeriesSelectInfo choice = CookieManager::sharedCookieManager()->getSeriesInfo();
    // Only a character needs a free place among the units. Without one the box stays open and the
    // ticket isn't used.
    if (categoryOf(choice.memberTemplateId) == TemplateType::Character && !kit::checkRoomForUnits(1)) return;
    network().requestUseSingleSelectionItem(choice.ticketId, choice.seriesId, choice.memberTemplateId);
    // Closes without waiting for an answer, unlike the purchases, so the same box can't send the
    // ticket twice.
    setDeleted(true);
}

void PopupImageOkCancelWindow::useTicketOnSeries() {
    const C_SeriesSelectInfo choice = CookieManager::sharedCookieManager()->getSeriesInfo();
    const SeriesTemplate* series = templates().findSeriesTemplate(choice.seriesId);
    if (!series) return;

    // Only the first `count` ids belong to the series. A negative count is raised to 0, because
    // std::views::take requires one that isn't negative; a count beyond the end just takes all the
    // ids.
    const auto members = series->template_ids | std::views::take(std::max(series->count, 0));
    // Each id is turned into its category before it is compared. Two characters and one item give
    // 2 units and 1 item, which asks for room for 2 units and 0 items. Ids of other categories
    // count towards neither.
    const auto units = static_cast<int>(std::ranges::count(members, TemplateType::Character, categoryOf));
    const auto items = static_cast<int>(std::ranges::count(members, TemplateType::Item, categoryOf));
    // One of the items can have the place of the ticket itself.
    if (!kit::checkRoomForUnits(units) || !kit::checkRoomForItems(items - 1)) return;
    network().requestUseSetSelectionItem(choice.ticketId, choice.seriesId);
    setDeleted(true);
}

void PopupImageOkCancelWindow::__AddCancelButton() {
    ownSwitch(kit::button(m_background, kit::kPlainButton, MessageBox::kCancel, {68, 51}, [this] { _onClose(); }));
}

// Cancel and the lone OK of the sold-out arena box both end here. The broadcast tells the other
// listeners that the question was turned down; _onOK doesn't send it.
void PopupImageOkCancelWindow::_onClose() {
    if (!m_buttonsEnabled) return;
    kit::playClick();
    broadcastRefresh(RefreshCode::QuestionCancelled);
    setDeleted(true);
}

void PopupImageOkCancelWindow::refreshPopup(RefreshCode code, RefreshData*) {
    // The type isn't checked, so this news closes whichever of the six boxes is open. A purchase
    // is sorted out by refreshBuyResource instead.
    if (code == RefreshCode::GuildRaidCountReset) setDeleted(true);
    if (code == RefreshCode::ResourceBought) refreshBuyResource();
}

// The news of a purchase is taken to be about this box's own resource: name and amount come from
// the popup type, not from the refresh data. The raid and ticket boxes have no recharge and so
// ignore it.
void PopupImageOkCancelWindow::refreshBuyResource() {
    const auto recharge = Recharge::of(m_type);
    if (!recharge || !recharge->row) return;
    SceneManager::sharedSceneManager()->showSystemMessage(
        formatText(kReceived, formatText(recharge->name), recharge->row->count));
    SoundManager::getInstance()->playEffect(SoundId::BuyResource);
    setDeleted(true);
}

void PopupImageOkCancelWindow::refreshResource() {
    for (const RefreshLabelSet& cost : m_costLabels) cost.refresh();
}

void PopupImageOkCancelWindow::update(float dt) {
    PopupBaseWindow::update(dt);
    // Runs on each update, so the countdown keeps moving and its end is noticed without a timer of
    // its own.
    if (m_resetTimeLabel) updateResetRemainTimeOfAP();
}

// Shows the time left until the reset. Once that is past, the reset time is moved on by the daily
// number of hours, and the label keeps its old text until the next update. A setting of 24 would
// move it to 24 * 3,600,000 = 86,400,000 milliseconds from now.
void PopupImageOkCancelWindow::updateResetRemainTimeOfAP() {
    const double now = GameDataManager::sharedGameDataManager()->getServerTime();
    const double left = shop().getPriceResetTimeOfAP() - now;
    if (left >= 0) {
        m_resetTimeLabel->setText(formatText(kResetsIn) + " " + UtilString::getRestTime(left));
        return;
    }
    // A guess, which keeps this from asking again before the server has answered.
    shop().setPriceResetTimeOfAP(now + templates().globals().m_dailyResetTime * kMillisecondsPerHour);
    // Asks for fresh recharge data, since the counts held so far belong to the period that has
    // just ended.
    network().requestRechargeShopInfo();
}
