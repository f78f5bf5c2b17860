/*
 * Shows a row of points and a row of ranks, each with an arrow for the change since the match. The
 * constructor lays out both rows with the old points and the new rank, then waits kCountAfter
 * seconds before it starts the per-frame update. That update steps the points towards their new
 * value, sets the exact final number, stops itself and calls onCounted.
 */
#include "battle/results/RecordPanel.h"

#include "engine/actions/Actions.h"
#include "foundation/Text.h"
#include "foundation/Timers.h"
#include "foundation/Util.h"
#include "foundation/UtilString.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"

using namespace engine;

namespace {

constexpr TextId kRankRow{8810};
constexpr TextId kPointsRow{8811};
constexpr TextId kPoints{63300};
constexpr TextId kRank{63301};

constexpr float kPointsY = 42;
constexpr float kRankY = 26;
constexpr float kCountAfter = 1.3f;
constexpr Color3 kRisen{251, 255, 98};
constexpr std::string_view kUnchanged = "ui_nonpack/common_upgrade_arrow_equal.png";

std::string pointsText(std::int64_t points) {
    return formatText(kPoints, UtilString::getNumberString(points));
}
std::string rankText(int rank) {
    return formatText(kRank, UtilString::getNumberString(rank));
}
// 0 is no place on the board.
std::string placeText(int rank) {
    return rank > 0 ? rankText(rank) : "-";
}

float arrowX(bool narrow) {
    return narrow ? 176 : 146;
}

}  // namespace

RecordPanel::RecordPanel(const MatchRecord& record, bool narrow, std::function<void()> onCounted)
    : m_record(record), m_narrow(narrow), m_onCounted(std::move(onCounted)), m_tick(record.interval) {
    // Names end and values end at fixed right edges, so numbers of different lengths stay lined up
    // beside the arrow. Only the label of the points is kept, as the rank does not count.
    const auto addRow = [&](TextId name, const std::string& value, float y) {
        kit::label(this, name,
                   {.at = {narrow ? 94.0f : 52.0f, y},
                    .size = narrow ? 11.0f : 12.0f,
                    .color = palette::kBrown,
                    .anchor = anchor::kRight});
        return kit::label(this, value,
                          {.at = {arrowX(narrow) - 8, y}, .color = palette::kDarkBrown, .anchor = anchor::kRight});
    };
    m_points = addRow(kPointsRow, pointsText(record.pointsBefore), kPointsY);
    if (record.showsChange) {
        addChange(kPointsY, record.gained ? Trend::Up : Trend::Down, pointsText(std::abs(record.change)));
    } else {
        addChange(kPointsY, Trend::Same);
    }

    addRow(kRankRow, placeText(record.rankAfter), kRankY);
    // A smaller rank is better, so going from 120 to 95 is a climb of 25. The cases with 0 must be
    // caught first: from 0 to 95 would otherwise read as a fall of 95, and from 50 to 0 as a climb
    // of 50.
    const int climbed = record.rankBefore - record.rankAfter;
    if (record.rankBefore == 0 && record.rankAfter > 0) {
        // A first place on the board: a rise, though from no rank to count it from.
        addChange(kRankY, Trend::Up);
    } else if (record.rankBefore > 0 && record.rankAfter == 0) {
        // Off the board: a fall, with no place to count it to.
        addChange(kRankY, Trend::Down);
    } else if (climbed == 0) {
        addChange(kRankY, Trend::Same);
    } else {
        addChange(kRankY, climbed > 0 ? Trend::Up : Trend::Down, rankText(std::abs(climbed)), record.fallPlate);
    }

    scheduleOnce(kCountAfter, [this] {
        m_points->runAction(act::scaleTo(0.1f, 1.1f));
        scheduleUpdate();
    });
}

// Without a text, the arrow stands alone.
void RecordPanel::addChange(float y, Trend trend, const std::string& text, bool fallPlate) {
    const Vec2 at{arrowX(m_narrow), y};
    const bool up = trend == Trend::Up;
    kit::image(this,
               trend == Trend::Same ? kUnchanged
               : up                 ? "ui_nonpack/common_upgrade_arrow.png"
                                    : "ui_nonpack/common_upgrade_arrow_down.png",
               {.at = at, .z = 2});
    if (text.empty()) return;
    // fallPlate matters only for a fall; the arrow and the red text show the fall either way.
    kit::image(this, up || !fallPlate ? "ui_nonpack/result_arrow_up_bg.png" : "ui_nonpack/result_arrow_down_bg.png",
               {m_narrow ? 203.0f : 184.0f, y});
    kit::label(this, text,
               {.at = at + Vec2{m_narrow ? 6.0f : 8.0f, 0},
                .size = m_narrow ? 10.0f : 9.0f,
                .color = up ? kRisen : palette::kRed,
                .anchor = anchor::kLeft,
                .z = 2});
}

void RecordPanel::update(float dt) {
    if (!timers::countDown(m_tick, dt)) return;
    m_tick = m_record.interval;
    m_counted += m_record.step;
    // The count keeps only the size of the change, and `gained` gives the direction. A gain of 20
    // from 1500 in steps of 13 shows 1513, and the next tick reaches 26 and ends. A change of 0 or
    // less ends on the first tick.
    if (m_counted < m_record.change)
        return m_points->setText(pointsText(m_record.pointsBefore + (m_record.gained ? m_counted : -m_counted)));

    // The last step may overshoot, so the final number is taken from the record and not from the
    // count.
    m_points->setText(pointsText(m_record.pointsAfter));
    m_points->runAction(act::scaleTo(0.1f, 1));
    // Stopped before the callback, so that it runs only once.
    unscheduleUpdate();
    m_onCounted();
}
