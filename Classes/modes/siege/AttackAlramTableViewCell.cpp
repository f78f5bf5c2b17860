/*
 * Shows one attack from the player's data in a table cell that may be used many times. create
 * refuses an index without an attack, and refreshCell makes the child nodes once, then only
 * changes their texts.
 */
#include "modes/siege/AttackAlramTableViewCell.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/player/GameDataManager.h"
#include "engine/text/CharMapLabel.h"
#include "foundation/Calendar.h"
#include "foundation/Text.h"
#include "modes/siege/SiegeLogSheet.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"

using namespace engine;

namespace {

constexpr TextId kMinutes{8027};
constexpr TextId kHours{8028};
constexpr TextId kDays{8029};
constexpr TextId kAgo{8045};

}  // namespace

AttackAlramTableViewCell* AttackAlramTableViewCell::create(int index) {
    if (!GameDataManager::sharedGameDataManager()->getEnemyAttackAlram(index)) return nullptr;
    auto* cell = make<AttackAlramTableViewCell>();
    cell->refreshCell(index);
    return cell;
}

// Shows at most two units and drops the rest: 183,600,000 ms is 51 hours, so 2 days and 3 hours.
// Under a minute it shows 0 minutes.
std::string AttackAlramTableViewCell::getPassTime(int milliseconds) {
    const Calendar span(Calendar::Kind::Duration, milliseconds);
    if (span.day >= 1) {
        return fmt::format("{} {}{}", formatText(kDays, span.day), formatText(kHours, span.hour), formatText(kAgo));
    }
    if (span.hour >= 1) {
        return fmt::format("{} {}{}", formatText(kHours, span.hour), formatText(kMinutes, span.minute),
                           formatText(kAgo));
    }
    return formatText(kMinutes, span.minute) + formatText(kAgo);
}

void AttackAlramTableViewCell::refreshCell(int index) {
    const EnemyAttackAlramData* alarm = GameDataManager::sharedGameDataManager()->getEnemyAttackAlram(index);
    // Comes before any change, so the old content stays whole.
    if (!alarm) return;
    SiegeLogSheet::load();
    if (!m_name) m_name = kit::label(this, "", {.at = {20, 0}, .size = 12, .anchor = anchor::kBottomLeft});
    if (!m_trophyIcon)
        m_trophyIcon = kit::image(this, "cc_trophy_b.png", {.at = {180, 0}, .anchor = anchor::kBottomLeft});
    if (!m_trophy) {
        m_trophy = CharMapLabel::create("", "ui_nonpack/common_number_18pt_stroke.png", {7, 10}, '.');
        // The label may fail to be made; the cell then shows no trophies, and the next refresh
        // tries again.
        if (m_trophy) {
            m_trophy->setPosition(210, 6);
            addChild(m_trophy);
        }
    }
    if (!m_time) m_time = kit::label(this, "", {.at = {250, 0}, .size = 12, .anchor = anchor::kBottomLeft});

    m_name->setText(alarm->name);
    // The digit atlas starts at '.', and keeps its minus where '/' would be: a lost defence shows as a loss.
    std::string trophies = fmt::format("{}", alarm->trophy);
    // '-' comes just before '.', outside the atlas, so -12 is passed on as "/12".
    std::ranges::replace(trophies, '-', '/');
    if (m_trophy) m_trophy->setText(trophies);
    m_time->setText(getPassTime(alarm->elapsedTime));
}
