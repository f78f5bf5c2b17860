// The player's points and rank after a match against others, with the points counting to their new value.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Label;
}

struct MatchRecord {
    std::int64_t pointsBefore = 0;
    std::int64_t pointsAfter = 0;
    int change = 0;      // Shown without its sign; the arrow says which way it went.
    bool gained = true;  // Or else `change` points were lost.
    bool showsChange = true;
    int rankBefore = 0;     // 0: not ranked before.
    int rankAfter = 0;      // 0: off the board after the match.
    bool fallPlate = true;  // The world boss keeps its rising plate behind a fall in rank.

    // The counter's pace; an interval of 0 is every frame.
    int step = 1;
    float interval = 0;
};

class RecordPanel : public engine::Node {
public:
    /// `narrow` leaves room for an emblem on the left.
    RecordPanel(const MatchRecord& record, bool narrow, std::function<void()> onCounted);

    void update(float dt) override;

private:
    enum class Trend { Same, Up, Down };
    void addChange(float y, Trend trend, const std::string& text = {}, bool fallPlate = true);

    MatchRecord m_record;
    bool m_narrow;
    std::function<void()> m_onCounted;
    engine::Label* m_points = nullptr;
    std::int64_t m_counted = 0;
    float m_tick = 0;
};
