/*
 * Builds a scrolling list with a row for each running event and rewrites the countdowns every
 * frame. initWindow lays out the frame, and buildList then fills the list from the event
 * templates, asking the EventManager which types have ended. addRow leaves a timer behind for each
 * row that counts down, and update compares these with the server time. As soon as one runs out,
 * the whole list is built again, so rows and timers are replaced together.
 */
#include "shop/PopupHotTimeWindow.h"

#include <ctime>

#include "data/player/GameDataManager.h"
#include "data/rewards/EventManager.h"
#include "engine/core/Files.h"
#include "foundation/Text.h"
#include "foundation/Util.h"
#include "templates/TemplateManager.h"
#include "templates/rewards/EventTypeTemplate.h"
#include "ui/PopupTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

const PopupRow<PopupHotTimeWindow> kRow{PopupType::HotTime};

constexpr TextId kTitle{720000725};
constexpr TextId kOk{610};
constexpr TextId kLeft{52654};
constexpr TextId kUntil{720000740};

constexpr float kRowHeight = 50;
constexpr Size kView{304, 156};
constexpr int kFirstType = 1;
constexpr int kLastType = 5;
constexpr double kUtcPlus9 = 32'400;  // Seconds.

EventManager& events() {
    return *EventManager::sharedEventManager();
}

/// Only these kinds describe themselves and count down.
bool isDescribed(int type) {
    return type == 3 || type == 4 || type == 5;
}

// The id finds the template, but it is the row's type that the event manager is asked about. The
// result is null for a missing row, one that is not hot_visible, or one whose type has ended.
const EventTypeTemplate* runningRow(int id) {
    const EventTypeTemplate* row = TemplateManager::sharedTemplateManager()->findEventTypeTemplate(id);
    if (!row || !row->hot_visible || events().isEndEvent(EventType{row->type})) return nullptr;
    return row;
}

/// "(until 3/2, 14:00)" of an end at 14:00 on 2 March, in UTC+9.
std::string endOf(double endMs) {
    // The nine hours are added before the split, so gmtime_r, which works in UTC, yields the UTC+9
    // clock: an end at 20:00 UTC on 1 March reads as 5:00 on 2 March. tm_mon counts from 0, hence
    // the + 1 below.
    const auto seconds = static_cast<std::time_t>(endMs / 1000 + kUtcPlus9);
    std::tm date{};
    gmtime_r(&seconds, &date);
    return formatText(kUntil, date.tm_mon + 1, date.tm_mday, date.tm_hour);
}

}  // namespace

void PopupHotTimeWindow::initWindow() {
    PopupBaseWindow::initWindow();
    m_background = kit::image(this, "ui_nonpack/common_new_systempopup_bg.png");
    kit::image(m_background, "ui_nonpack/common_rewardpopup_title.png", {170, 240});
    kit::label(m_background, kTitle, {.at = {170, 251}, .size = 22, .color = palette::kGold});
    kit::image(m_background, "ui_nonpack/common_systempopup_paper.png", {170, 132});
    auto* ok = kit::button(m_background, kit::kMediumButton.captioned(14, palette::kGold), kOk, {170, 28}, [this] {
        if (m_bHotTimeEnabled) setDeleted(true);
    });
    ok->setSound(SoundId::None);
    ok->setZOrder(1);

    m_list = m_background->addChild(make<ScrollView>(kView));
    m_list->setDirection(ScrollView::Direction::Vertical);
    m_list->setPosition({18, 55});
    buildList();
}

void PopupHotTimeWindow::buildList() {
    Node* container = m_list->getContainer();
    container->removeAllChildren();
    // The timers hold plain pointers to labels inside the container, so they have to go whenever
    // its children go.
    m_vecHotTimeTimers.clear();

    const float height = static_cast<float>(events().getHottimeEventCount()) * kRowHeight;
    // Rows hang from their top edge and are placed downwards: with two events the height is 100
    // and the tops are 100 and 50.
    float top = height;
    m_rows = 0;
    for (int id = kFirstType; id <= kLastType; ++id) {
        const EventTypeTemplate* row = runningRow(id);
        if (!row) continue;
        addRow(container, *row, top);
        top -= kRowHeight;
        ++m_rows;
    }
    m_list->setContainerSize({kView.width, height});
    // Lines the top of the content up with the top of the view: five rows are 250 high, which
    // gives 156 - 250 = -94.
    m_list->setContentOffset({0, kView.height - height}, false);
}

void PopupHotTimeWindow::addRow(Node* container, const EventTypeTemplate& row, float top) {
    auto* plate = kit::image(container, "ui_nonpack/common_popup_list_100px_bg.png",
                             {.at = {0, top}, .anchor = anchor::kTopLeft});
    const std::string icon = kit::uiFile(row.icon_name);
    // A row without a usable icon file still gets its plate, only without a picture.
    if (!row.icon_name.empty() && row.icon_name != "empty" && files::exists(icon)) kit::image(plate, icon, {24, 25});
    if (!isDescribed(row.type)) return;

    const EventType type{row.type};
    kit::label(plate, events().getHotTimeEventTitle(type),
               {.at = {48, 38}, .size = 12, .color = palette::kDarkBrown, .anchor = anchor::kLeft});
    kit::label(plate, events().getHotTimeEventDesc(type),
               {.at = {48, 24}, .size = 9, .color = palette::kBrown, .anchor = anchor::kLeft});
    // Left empty here, because the next update writes the text.
    auto* time = kit::label(plate, "", {.at = {48, 11}, .size = 7, .color = palette::kBrown, .anchor = anchor::kLeft});
    m_vecHotTimeTimers.push_back({events().getEventEndTime(type), time});
}

void PopupHotTimeWindow::update(float dt) {
    PopupBaseWindow::update(dt);
    const double now = GameDataManager::sharedGameDataManager()->getServerTime();
    for (const Timer& timer : m_vecHotTimeTimers) {
        const double left = timer.endTime - now;
        // buildList clears the vector that this loop walks, so the method has to return at once;
        // the new timers get their text in the next frame.
        if (left <= 0) return buildList();
        timer.label->setText(formatPattern("%s%s", formatText(kLeft, Util::getTimeString(left)), endOf(timer.endTime)));
    }
}

void PopupHotTimeWindow::disableWindow() {
    PopupBaseWindow::disableWindow();
    m_bHotTimeEnabled = false;
}

void PopupHotTimeWindow::enableWindow() {
    PopupBaseWindow::enableWindow();
    m_bHotTimeEnabled = true;
}
