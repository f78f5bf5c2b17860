/*
 * Lets the player choose what a selection ticket is exchanged for. `__InitUiType` finds the ticket
 * and its offer, on which all later steps depend; then the frame, the scrolling list of series and
 * the cover are built. The offer works in one of two modes, by `picksWholeSeries()`: a check box
 * takes a whole series, or a tapped icon takes one member. Taps gather in `m_choice`, confirming
 * copies it to `CookieManager` and opens a second popup, and `__OnSelectComplate` reads it back to
 * send the request. The popup closes itself when told that the ticket was used.
 */
#include "ui/dialogs/PopupSelectionWindow.h"

#include <fmt/format.h>

#include <span>

#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "foundation/CookieManager.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/TemplateType.h"
#include "templates/rewards/SeriesItemTemplate.h"
#include "templates/rewards/SeriesTemplate.h"
#include "ui/PopupTable.h"
#include "ui/kit/Image.h"
#include "ui/kit/Marks.h"
#include "ui/kit/Prompts.h"
#include "ui/kit/ScrollList.h"

using namespace engine;

namespace {

const PopupRow<PopupSelectionWindow> kRow{PopupType::Selection};

constexpr TextId kInformation{6851};
constexpr TextId kPickMemberFirst{720000346};
constexpr TextId kPickSeriesFirst{720000347};
constexpr TextId kChoose{720000366};
constexpr TextId kDebate{720000374};
constexpr TextId kOwned{720000396};

// In the frame's coordinates. The list is placed by it, and `onTouchesBegan` measures touches from
// its origin.
constexpr Rect kView{18, 58, 438, 214};
constexpr int kMembersPerLine = 7;
constexpr float kLineHeight = 60;
constexpr float kFootMargin = 40;
// Tags by which `markBox` finds the highlight in a series panel and `markIcon` the check mark in
// an icon.
constexpr int kHighlightTag = 1000;
constexpr int kCheckMarkTag = 1001;
/// Heroes and items alike have their stars this far apart here.
constexpr float kStarStep = 7;
/// A button that has nothing to act on yet.
constexpr Color3 kIdle{75, 75, 75};

TemplateManager& templates() {
    return *TemplateManager::sharedTemplateManager();
}

ItemDataManager& owned() {
    return *ItemDataManager::sharedItemDataManager();
}

bool isUnit(int templateId) {
    return templateTypeOf(templateId) == TemplateType::Character;
}

// The count comes from a template row and is clamped to the ids there are: 10 asked of 8 gives 8,
// and a negative count gives none.
std::span<const int> firstOf(std::span<const int> ids, int count) {
    return ids.first(std::clamp<int>(count, 0, static_cast<int>(ids.size())));
}

// Seven members need one line of 60, eight need two, so 120. There is no third line.
float heightOf(const SeriesTemplate& series) {
    return series.count > kMembersPerLine ? 2 * kLineHeight : kLineHeight;
}

using OnTap = kit::Button::TapHandler;

// Both answer null for an id without its row. A chosen icon shows its frame lit, under the picture.
kit::Button* __MakeUnitIcon(Node* list, int templateId, Vec2 at, const OnTap& onTap) {
    const CharacterTemplate* unit = templates().findCharacterTemplate(templateId);
    if (!unit) return nullptr;
    const std::string frame = UtilGame::getTierUnitBGSpriteName(unit->tier);
    // The normal and the lit frame are two sprites because each serves as a separate button image.
    // Portrait, stars and master mark hang on the button itself and so are shared by both states.
    Sprite* chosen = kit::sprite(frame);
    kit::overlay(chosen, "ui_nonpack/b_unit_tap.png");

    kit::Button* icon = kit::faceButton(list, kit::sprite(frame), nullptr, at, onTap);
    icon->setDisabledImage(chosen);
    kit::overlay(icon, UtilString::getUnitIconFilename(unit->resource_name));
    kit::tierStars(icon, unit->tier, {.at = {icon->getContentWidth() / 2, 50}}, kStarStep);
    kit::masterMark(icon, templateId);
    return icon;
}

kit::Button* __MakeItemIcon(Node* list, int templateId, Vec2 at, const OnTap& onTap) {
    const ItemTemplate* item = templates().findItemTemplate(templateId);
    if (!item) return nullptr;
    // Builds a new sprite on each call, as the normal and the chosen picture each need their own.
    const auto frame = [item](bool chosen) {
        Sprite* made = kit::sprite(item->isEquipItem() ? "ui_nonpack/item_bg_tier.png" : "ui_nonpack/item_slot_bg.png");
        made->setColor(TeamUIManager::getTierColor(item->tier));
        if (chosen) kit::overlay(made, "ui_nonpack/item_slot_tap.png");
        return made;
    };

    kit::Button* icon = kit::faceButton(list, frame(false), nullptr, at, onTap);
    icon->setDisabledImage(frame(true));
    kit::overlay(icon, kit::uiFile(item->icon));
    // Equipment also carries a small badge for the hero class that its option names.
    if (item->isEquipItem()) {
        const std::string heroClass = TeamUIManager::getStrFileNameUnit(item->option_class);
        kit::image(icon, fmt::format("ui_nonpack/item_bullet_{}_inactive.png", heroClass), {10, 10});
    }
    kit::itemStars(icon, *item, {.at = {icon->getContentWidth() / 2, 37}}, kStarStep);
    return icon;
}

/// A chosen button shows its disabled picture and takes no more taps.
void setChosen(kit::Button* button, bool chosen) {
    button->setEnabled(!chosen);
    button->setBright(!chosen);
}

void markIcon(kit::Button* icon, bool picked) {
    // Null is normal here: on the first pick there is no earlier icon to release.
    if (!icon) return;
    setChosen(icon, picked);
    // Icons have a check mark only when a single member is picked, so in whole-series mode this
    // finds none.
    if (Node* check = icon->getChildByTag(kCheckMarkTag)) check->setVisible(picked);
}

void markBox(kit::Button* box, bool ticked) {
    if (!box) return;
    setChosen(box, ticked);
    // The highlight is a sibling of the box, not its child, so it is reached through the panel
    // they share.
    box->getParent()->getChildByTag(kHighlightTag)->setVisible(ticked);
}

}  // namespace

void PopupSelectionWindow::initWindow() {
    PopupBaseWindow::initWindow();
    // Nothing is built without an offer, since the methods below use `m_ticket` and `m_offer`
    // without testing them.
    if (!__InitUiType()) return setDeleted(true);
    Node* frame = __InitMainLayer();
    // The cover is added after the list so that it is drawn over it.
    __InitContentsLayer(frame);
    __InitCoverLayer(frame);
}

bool PopupSelectionWindow::__InitUiType() {
    // The selected id leads to the owned item, its template and then the offer. A gap at any step
    // passes null along, so the one check on `m_offer` covers them all.
    m_choice.ticketId = TeamUIManager::sharedTeamUIManager()->GetMainUniqueId();
    const ItemDataPtr ticket = owned().getItemData(m_choice.ticketId);
    m_ticket = ticket ? templates().findItemTemplate(ticket->m_templateId) : nullptr;
    m_offer = m_ticket ? templates().findSeriesItemTemplate(m_ticket->series_item_id) : nullptr;
    if (!check(m_offer, "the item is no selection ticket")) return false;
    if (m_offer->countsWornEquipment()) __MakeUnitEquipItemList();
    return true;
}

void PopupSelectionWindow::__InitCoverLayer(Node* frame) {
    kit::image(frame, "ui_nonpack/choice_mask_bg.png", {237, 44});
}

void PopupSelectionWindow::__MakeUnitEquipItemList() {
    // Gathers the template ids of what the heroes wear. `isOwned` only asks whether an id is
    // present, so the number of copies does not matter.
    for (const ItemDataUnitPtr& hero : owned().getHeroItemDataList()) {
        for (const ItemDataItem& item : hero->m_items) m_wornItems.insert(item.m_templateId);
    }
}

Node* PopupSelectionWindow::__InitMainLayer() {
    Node* frame = kit::image(this, "ui_nonpack/choice_bg.png");
    m_frameSize = frame->getContentSize();
    kit::label(frame, m_ticket->text1_id,
               {.at = {29, 298}, .size = 24, .color = palette::kGold, .anchor = anchor::kLeft});
    kit::button(frame, kit::kCloseButton, {452, 298}, [this] { setDeleted(true); });
    m_debateButton = kit::button(frame, kit::kPlainButton.captioned(14), kDebate, {152, 36}, [this] { _onDebate(); });
    // Debate stays hidden and information disabled until an icon is picked, because both handlers
    // use `m_pickedIcon` without a test.
    m_debateButton->setVisible(false);
    m_infoButton = kit::button(frame, kit::kPlainButton, kInformation, {62, 36}, [this] { _onShowInfo(); });
    m_infoButton->setColor(kIdle);
    m_infoButton->setEnabled(false);
    m_confirmButton =
        kit::button(frame, kit::kWideConfirmButton.captioned(17), kChoose, {387, 36}, [this] { _onSelectConfirm(); });
    // Confirm is only tinted, not disabled: a tap without a choice is answered with a message that
    // says what to pick.
    m_confirmButton->setColor(kIdle);
    return frame;
}

void PopupSelectionWindow::__InitContentsLayer(Node* frame) {
    TemplateList<SeriesTemplate> offered;
    // Must add up to what the loop below takes away. With series of 5 and 9 members the height is
    // 40 + 60 + 120 = 220; the panels then stand at y = 160 and y = 40, which leaves the foot
    // margin free.
    float height = kFootMargin;
    for (const int seriesId : firstOf(m_offer->series_ids, m_offer->count)) {
        // An id without a series row is left out of both the list and the height.
        if (const SeriesTemplate* series = templates().findSeriesTemplate(seriesId)) {
            offered.push_back(series);
            height += heightOf(*series);
        }
    }

    // The series differ in height, so they share one tall cell.
    kit::list(frame, kView, {.cell = {kView.width, height}})->fill(1, [&](Node* cell, int) {
        float y = height;
        for (const SeriesTemplate* series : offered) {
            // Lowered before placing, because a panel is anchored at its bottom edge.
            y -= heightOf(*series);
            __MakeList(cell, *series)->setPosition(241, y);
        }
    });
}

Node* PopupSelectionWindow::__MakeList(Node* parent, const SeriesTemplate& series) {
    // Two units less than the reserved height, which leaves a gap between neighbouring panels.
    Node* list =
        kit::nineSlice(parent, "ui_nonpack/normal_bg.png", {386, heightOf(series) - 2}, {.anchor = anchor::kBottom});
    if (m_offer->picksWholeSeries()) addCheckBox(list, series.id);
    kit::label(list, series.text01_id,
               {.at = {-9, list->getContentHeight() / 2},
                .size = 10,
                .color = palette::kBrown,
                .anchor = anchor::kRight,
                .fit = 39});

    // Seven icons 50 apart end at x = 328, clear of the check box at 369. Without a box they
    // spread out to 358.
    const float step = m_offer->picksWholeSeries() ? 50 : 55;
    // The first line starts at y = 28 in a one-line panel and at 28 + 120 - 60 = 88 in a two-line
    // one, where the second line then takes 28.
    Vec2 at{28, 28 + heightOf(series) - kLineHeight};
    int placed = 0;
    for (const int templateId : firstOf(series.template_ids, series.count)) {
        addMember(list, series.id, templateId, at);
        // An id that yields no icon still uses up its place, so the others do not move up.
        at = ++placed == kMembersPerLine ? Vec2{28, 28} : at + Vec2{step, 0};
    }
    return list;
}

void PopupSelectionWindow::addCheckBox(Node* list, int seriesId) {
    const Size size = list->getContentSize();
    // Ten units larger than the panel in both directions and hidden until the box is ticked.
    Node* highlight =
        kit::nineSlice(list, "ui_nonpack/tab_bg.png", {size.width + 10, size.height + 10}, {.at = size.center()});
    highlight->setTag(kHighlightTag);
    highlight->setVisible(false);

    kit::button(list, {.image = "ui_nonpack/common_checkbox_unchecked.png"}, {369, size.height / 2},
                [this, seriesId](kit::Button* box) { _onChecked(box, seriesId); })
        ->setDisabledImage(kit::sprite("ui_nonpack/common_checkbox_checked.png"));
}

void PopupSelectionWindow::addMember(Node* list, int seriesId, int templateId, Vec2 at) {
    // Captures by value, as the tap comes long after these arguments are gone.
    const OnTap onTap = [=, this](kit::Button* tapped) { _onPickItem(tapped, seriesId, templateId); };
    kit::Button* icon = nullptr;
    switch (templateTypeOf(templateId)) {
        case TemplateType::Character: icon = __MakeUnitIcon(list, templateId, at, onTap); break;
        case TemplateType::Item: icon = __MakeItemIcon(list, templateId, at, onTap); break;
        default: return;
    }
    if (!icon) return;
    // The tag carries the template id, which `_onShowInfo` and `_onDebate` read back from the
    // picked icon.
    icon->setTag(templateId);

    if (!m_offer->picksWholeSeries()) {
        Node* checkMark = kit::overlay(icon, "ui_nonpack/common_check_yellow.png");
        checkMark->setTag(kCheckMarkTag);
        checkMark->setVisible(false);
    }
    if (isOwned(templateId)) {
        Node* tag = kit::image(icon, "ui_nonpack/common_texttag_bg.png", {icon->getContentWidth() / 2, 8});
        kit::label(tag, kOwned, {.at = tag->getContentCenter(), .size = 8});
    }
}

bool PopupSelectionWindow::isOwned(int templateId) const {
    // Looks among the owned data first, then among worn items; that set stays empty unless the
    // offer counts them.
    return owned().getItemDataByTemplateID(templateId) || m_wornItems.contains(templateId);
}

void PopupSelectionWindow::_onPickItem(kit::Button* icon, int seriesId, int templateId) {
    // The earlier icon is released before the new one is marked, so at most one is lit.
    // `std::exchange` stores the new icon and hands over the old in one step.
    markIcon(std::exchange(m_pickedIcon, icon), false);
    markIcon(icon, true);
    m_infoButton->setUsable(true);
    m_debateButton->setVisible(isUnit(templateId));
    // With whole series on offer, a picked icon only steers the information and debate buttons.
    // The choice itself is made by `_onChecked`.
    if (m_offer->picksWholeSeries()) return;

    m_choice.seriesId = seriesId;
    m_choice.memberTemplateId = templateId;
    m_confirmButton->setColor(palette::kWhite);
}

void PopupSelectionWindow::_onChecked(kit::Button* box, int seriesId) {
    markBox(std::exchange(m_tickedBox, box), false);
    markBox(box, true);
    m_choice.seriesId = seriesId;
    m_confirmButton->setColor(palette::kWhite);
}

void PopupSelectionWindow::_onShowInfo() {
    const int templateId = m_pickedIcon->getTag();
    CookieManager::sharedCookieManager()->setItemInfo("", 0, 0, templateId);
    kit::open(isUnit(templateId) ? PopupType::UnitInfo : PopupType::ItemInfo);
}

void PopupSelectionWindow::_onDebate() {
    CookieManager::sharedCookieManager()->setDebateUnitId(m_pickedIcon->getTag());
    kit::open(PopupType::Debate);
}

void PopupSelectionWindow::_onSelectConfirm() {
    const bool wholeSeries = m_offer->picksWholeSeries();
    // A series id of 0 means that nothing is chosen yet. In whole-series mode picking an icon
    // leaves it at 0, so the player is still asked for a series.
    if (m_choice.seriesId == 0) return kit::showMessage(wholeSeries ? kPickSeriesFirst : kPickMemberFirst);
    // Stored before the next popup opens, so that the choice is there to read from the start.
    CookieManager::sharedCookieManager()->setSeriesInfo(m_choice);
    kit::open(wholeSeries ? PopupType::UseSelectionSet : PopupType::UseSelectionSingle);
}

// Takes the choice from the cookie, not from `m_choice`, and sends the request that fits the
// offer's mode. The member id is sent only for a single pick.
void PopupSelectionWindow::__OnSelectComplate() const {
    const C_SeriesSelectInfo choice = CookieManager::sharedCookieManager()->getSeriesInfo();
    NetworkManager* network = NetworkManager::sharedNetworkManager();
    if (m_offer->picksWholeSeries()) {
        network->requestUseSetSelectionItem(choice.ticketId, choice.seriesId);
    } else {
        network->requestUseSingleSelectionItem(choice.ticketId, choice.seriesId, choice.memberTemplateId);
    }
}

// A touch that begins outside the list cannot press an icon in it: the list takes no touch where it shows nothing.
void PopupSelectionWindow::onTouchesBegan(const Touches& touches) {
    PopupBaseWindow::onTouchesBegan(touches);
    const Vec2 touch = touches.front().location;
    const Vec2 start = kView.origin();
    const Vec2 fromStart = touch - start;
    // Converts a screen position to one inside the list, for a frame centred on the screen. With a
    // screen of 800 x 480 and a frame of 480 x 320 the frame's corner is at (160, 80), so a touch
    // at (300, 200) gives (122, 62). The result is only logged.
    const Vec2 local = touch - (winSize().center() - m_frameSize.center()) - start;
    log("Touch : {:f} / {:f}", touch.x, touch.y);
    log("Start : {:f} / {:f}", start.x, start.y);
    log("touch pos - start Pos : {:f} / {:f}", fromStart.x, fromStart.y);
    log("localPos : {:f} / {:f}", local.x, local.y);
}

void PopupSelectionWindow::refreshPopup(RefreshCode code, RefreshData*) {
    // Other refresh codes leave the popup open, so the choice survives them.
    if (code == RefreshCode::SelectionItemUsed) setDeleted(true);
}

void PopupSelectionWindow::onKeyReleased(KeyCode key) {
    // Back is ignored while the popup takes no taps, and it closes without sending anything.
    if (key != KeyCode::Back || !acceptsTaps()) return;
    kit::playClick();
    setDeleted(true);
}
