// The village tree's tab: a dial of the day's hours, the fruits of its windows and the blessing for having picked them
// all.
#include <fmt/format.h>

#include <cmath>

#include "data/player/GameDataManager.h"
#include "data/rewards/IntegratedRewardDataManager.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "foundation/Calendar.h"
#include "foundation/Text.h"
#include "foundation/Util.h"
#include "net/NetworkManager.h"
#include "popups/rewards/PopupIntegratedRewardWindow.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/TowerTemplate.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

constexpr TextId kTitle{720000321};
constexpr TextId kNote{720000360};
// The base itself shows nowhere: kinds 1 to 3 give 720000352 to 720000354, right below the
// blessing's own tag.
constexpr TextId kFirstWindowTag{720000351};  // Plus the kind.
constexpr TextId kBlessingTag{720000355};
// Kinds 1 to 3 give 720000331 to 720000333. The base is also the id of kMissed, so a kind of 0
// would print that text as a name.
constexpr TextId kFirstFruitName{720000330};  // Plus the kind.
constexpr TextId kBlessingName{720000334};
constexpr TextId kPick{720000328};
constexpr TextId kPicked{720000329};
constexpr TextId kMissed{720000330};

/// Stands for whatever an unpicked fruit holds.
constexpr int kUnknownFruit = 162001099;

constexpr Color3 kDialText{229, 207, 159};
constexpr int kFaintOpacity = 77;
constexpr Color3 kUnripe{100, 100, 100};
// Rows of this tier have hours and a marker on the dial; a row of any other tier is drawn as the
// blessing.
constexpr int kTimedTier = 1;
// One turn of the dial is a whole day: 360 / 24 = 15 degrees an hour, and 15 / 60 = 0.25 a minute.
constexpr float kDegreesPerHour = 15;
constexpr float kDegreesPerMinute = 0.25f;
constexpr float kHandSeconds = 60;
// The two values of getIdunTreeState that name no window; the others are compared with a row's
// kind.
constexpr int kNoWindow = 0;
constexpr int kWindowsOver = 4;

IntegratedRewardDataManager& rewards() {
    return *IntegratedRewardDataManager::sharedIntegratedRewardDataManager();
}

/// From the dial's centre: `radius` upwards, turned clockwise.
Vec2 onDial(float radius, float degrees) {
    // The angle starts at the top, not at the right, so sine gives x and cosine gives y: 90
    // degrees (6 o'clock in the morning) lands at {radius, 0}.
    const float radians = degrees * static_cast<float>(M_PI) / 180;
    return {radius * std::sin(radians), radius * std::cos(radians)};
}

// Midnight stays 0 and noon stays 12; 18 becomes 6 and 24 becomes 12.
int twelveHour(int hour) {
    return hour <= 12 ? hour : hour - 12;
}

}  // namespace

void PopupIntegratedRewardWindow::initLayerTree(Node* layer) {
    // Only the claim button picks a fruit; looking at the tab asks what the tree holds.
    if (rewards().getIdunTreeRewardState().empty()) NetworkManager::sharedNetworkManager()->requestIdunTreeRewardInfo();
    addTitle(layer, kTitle, kNote);
    // Read before the dial is built, since initTimeTable shows the marker whose kind equals this
    // state.
    m_lastTreeState = rewards().getIdunTreeState();
    initTimeTable(layer);
    // The rows get a group of their own, so that initTreeReward can empty and refill it without
    // touching the dial. It has to exist before that first call.
    m_treeRows = kit::group(layer);
    initTreeReward();
}

void PopupIntegratedRewardWindow::initTimeTable(Node* layer) {
    m_treeDial = kit::image(layer, "ui_nonpack/iduntree_timetable.png", {m_winSize.width / 2 - 118, 172});
    const Vec2 centre = m_treeDial->getContentCenter();
    const auto hourLabel = [&](int hour, bool faint) {
        Label* label = kit::label(m_treeDial, std::to_string(twelveHour(hour)),
                                  {.at = centre + onDial(110, kDegreesPerHour * hour), .size = 8, .color = kDialText});
        if (faint) label->setOpacity(kFaintOpacity);
    };
    // Faint marks at the quarters of the day, which read 0, 6, 12 and 6; the hours of the windows
    // are added at full opacity.
    for (const int hour : {0, 6, 12, 18}) hourLabel(hour, true);

    for (const TowerTemplate* row : rewards().getIdunTreeData()) {
        if (row->tier != kTimedTier) continue;
        hourLabel(row->reward_start_time, false);
        hourLabel(row->reward_last_time, false);
        // The middle of the window: from 12 to 14 o'clock gives 15 * 26 / 2 = 195 degrees. It is a
        // plain mean, so the end must be counted after the start.
        const float angle = kDegreesPerHour * static_cast<float>(row->reward_start_time + row->reward_last_time) / 2;
        auto* marker = kit::image(m_treeDial, "ui_nonpack/iduntree_timetable_apple_selected.png",
                                  {.at = centre + onDial(59, angle), .z = 1});
        marker->setRotation(angle);
        // updateTree finds the marker again by this name, so both formats must stay the same.
        marker->setName(fmt::format("timeeffect{}", row->kind));
        marker->setVisible(row->kind == m_lastTreeState);
        blinkForever(marker);
    }

    m_treeHand = kit::image(m_treeDial, "ui_nonpack/iduntree_time_cursor.png", {.z = 2});
    // The endless turn changes the hand's rotation, while placeTreeHand sets its position, so
    // neither disturbs the other.
    m_treeHand->runAction(act::repeatForever(act::rotateBy(60, 5400)));
    placeTreeHand();
}

void PopupIntegratedRewardWindow::placeTreeHand() {
    // Server time comes in milliseconds; the fraction of a second is dropped before Calendar gets
    // milliseconds again. At 14:30 the hand stands at (14 * 60 + 30) * 0.25 = 217.5 degrees.
    const double seconds = std::floor(GameDataManager::sharedGameDataManager()->getServerTime() / 1000);
    const Calendar now(Calendar::Kind::Date, seconds * 1000);
    const float angle = static_cast<float>(now.hour * 60 + now.minute) * kDegreesPerMinute;
    m_treeHand->setPosition(m_treeDial->getContentCenter() + onDial(100, angle));
}

// Builds the rows anew from the table and the records held now, so it can run again after any
// change. The tooltip list is emptied along with the rows, because createRewardItemMenu is handed
// it again for the new ones.
void PopupIntegratedRewardWindow::initTreeReward() {
    m_treeRows->removeAllChildren();
    m_treeTooltips.clear();
    const auto& rows = rewards().getIdunTreeData();
    for (int k = 0; k < static_cast<int>(rows.size()); ++k) {
        const TowerTemplate& row = *rows[k];
        const IdunTreeRewardData* record = rewards().getIdunTreeRewardState(row.kind);
        // Without a record the row is left out, but k still counts it, so the others keep their
        // heights: 250, 198, 146 and so on.
        if (!record) continue;
        const bool timed = row.tier == kTimedTier;
        const IdunTreeState state = record->m_state;
        const bool ready = state == IdunTreeState::Available;
        Node* line = kit::group(m_treeRows, {m_winSize.width / 2 + 26, 250.0f - 52 * k});

        auto* fruit = kit::image(
            line, timed ? "ui_nonpack/iduntree_apple_normal.png" : "ui_nonpack/iduntree_completeapple_normal.png");
        if (ready) {
            kit::overlay(fruit, "ui_nonpack/iduntree_apple_selected.png");
        } else {
            // Whatever cannot be picked at this moment is darkened, a fruit already picked
            // included.
            fruit->setColor(kUnripe);
        }

        const Color3 tone = ready ? palette::kGold : palette::kGrey;
        auto* plate = kit::image(line, "ui_nonpack/common_texttag_bg.png", {0, -22});
        const std::string tag = timed ? formatText(TextId{static_cast<int>(kFirstWindowTag) + row.kind},
                                                   twelveHour(row.reward_start_time), twelveHour(row.reward_last_time))
                                      : formatText(kBlessingTag);
        kit::label(plate, tag,
                   {.at = plate->getContentCenter(), .size = 8, .color = tone, .fit = plate->getContentWidth() - 2});
        kit::label(line, timed ? TextId{static_cast<int>(kFirstFruitName) + row.kind} : kBlessingName,
                   {.at = {26, 17}, .size = 10, .color = tone, .anchor = anchor::kLeft});

        Look look = Look::Plain;
        // A picked fruit shares the focused look with a ready one and is told apart by the mark at
        // the right; the look named Received goes to a missed one.
        if (state == IdunTreeState::Available || state == IdunTreeState::Received) look = Look::Focused;
        if (state == IdunTreeState::Missed) look = Look::Received;
        const bool picked = state == IdunTreeState::Received;
        // The extra fruit is shown for what it was only after picking, and only if the record
        // names an item; until then the placeholder stands in the third place.
        const int extra = picked && record->m_rewardItemId > 0 ? record->m_rewardItemId : kUnknownFruit;
        const std::array<std::pair<int, int>, 3> gifts{{{row.reward_item01_id, row.reward_item01_count},
                                                        {row.reward_item02_id, row.reward_item02_count},
                                                        {extra, 1}}};
        float x = 42;
        for (const auto& [templateId, count] : gifts) {
            if (templateId > 0) {
                createRewardItemMenu(line, templateId, count, 0.7f, look, &m_treeTooltips)->setPosition({x, -6});
            }
            // Moves on for an empty gift too, so the columns stay at 42, 74 and 106 and the extra
            // fruit is always in the last.
            x += 32;
        }

        const Vec2 right{164, -6};
        if (ready) {
            auto* pick = kit::button(line, kit::kConfirmButton.captioned(14), kPick, right, {});
            pick->setTag(row.id);
            pick->setTapHandler([this, pick] { onTreeReward(pick); });
        } else if (picked || (state == IdunTreeState::Missed && timed)) {
            auto* mark = kit::image(line, "ui_nonpack/common_texttag_bg.png", {.at = right, .scale = 1.5f});
            // The label inherits the plate's scale of 1.5; dividing by it keeps the text at an
            // apparent 14.
            kit::label(
                mark, picked ? kPicked : kMissed,
                {.at = mark->getContentCenter(), .size = 14 / 1.5f, .color = picked ? palette::kGold : palette::kGrey});
        }
    }
}

void PopupIntegratedRewardWindow::refreshTree() {
    initTreeReward();
}

void PopupIntegratedRewardWindow::updateTree(float dt) {
    m_treeClock += dt;
    if (Util::isAbove(m_treeClock, kHandSeconds)) {
        // The position is worked out from the server's time and not from the clock, so the excess
        // dropped by the reset to 0 does not add up to an error.
        placeTreeHand();
        m_treeClock = 0;
    }

    const int state = rewards().getIdunTreeState();
    if (state == m_lastTreeState) return;
    if (state == kNoWindow || state == kWindowsOver) {
        for (int kind = 1; kind <= 3; ++kind) {
            // Markers exist just for timed rows in the table, hence the null check for each kind.
            if (Node* marker = m_treeDial->getChildByName(fmt::format("timeeffect{}", kind))) marker->setVisible(false);
        }
    } else if (Node* marker = m_treeDial->getChildByName(fmt::format("timeeffect{}", state))) {
        marker->setVisible(true);
    }
    // Stored before the request, so that one change of state sends one request and not one per
    // frame.
    m_lastTreeState = state;
    NetworkManager::sharedNetworkManager()->requestIdunTreeRewardInfo();
}

// Needs one free slot, then raises the shared busy flag ahead of the request. The request names no
// fruit, so the tapped button is not consulted.
void PopupIntegratedRewardWindow::onTreeReward(kit::Button*) {
    if (!IsEnoughSlot(1)) return;
    TeamUIManager::sharedTeamUIManager()->setNetworkUse(true);
    NetworkManager::sharedNetworkManager()->requestIdunTreeReward();
}
