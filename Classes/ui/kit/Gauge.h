// A bar that fills from the left, in the middle of its track: `kit::gauge(row, kTrack, kBar, {220, 27})->set(3, 10)`.
#pragma once

#include <string_view>

#include "engine/scene/Sprite.h"

namespace kit {

/// Anchored at its centre, and as large as its track, or its bar when the track's name is empty. It starts full.
class Gauge : public engine::Node {
public:
    Gauge(std::string_view track, std::string_view bar);

    /// Kept within 0..1.
    void setRatio(float ratio);
    float getRatio() const { return m_ratio; }
    /// Empty when the total is not above 0.
    void set(double amount, double total) { setRatio(total > 0 ? static_cast<float>(amount / total) : 0); }
    /// Moves there at an even pace.
    void runTo(float ratio, float seconds);

    engine::Sprite* getBar() const { return m_bar; }

private:
    void cutBar(float ratio);

    engine::Sprite* m_bar;
    engine::Rect m_fullRect;
    float m_ratio = 1;
};

Gauge* gauge(engine::Node* parent, std::string_view track, std::string_view bar, engine::Vec2 at);

}  // namespace kit
