// A thumb on a track, which the player drags to choose a value. The bar fills the track up to the thumb.
#pragma once

#include <string_view>

#include "engine/widgets/Widget.h"

namespace engine {

class Sprite;

class Slider : public Widget {
public:
    /// From image files; null when one is missing.
    static Slider* create(std::string_view track, std::string_view bar, std::string_view thumb);

    Slider(Sprite& track, Sprite& bar, Sprite& thumb);

    /// Hears of every setting of the value, from code too, and also when it stays the same.
    void setValueHandler(Handler<Slider> handler) { m_valueHandler = std::move(handler); }

    /// The values at the two ends of the track, 0 and 1 at first. All of them are allowed again.
    void setRange(float minimum, float maximum);
    float getMinimumValue() const { return m_minimum; }
    float getMaximumValue() const { return m_maximum; }
    /// Keeps the value within a part of the range.
    void setAllowedRange(float minimum, float maximum);

    void setValue(float value);
    float getValue() const { return m_value; }

    bool takesTouchAt(Vec2 worldPoint) const override;

protected:
    void onTouch(TouchEventType event, const Touch& touch) override;
    void onStateChanged() override;

private:
    void showValue(float value);

    Sprite* m_bar;
    Sprite* m_thumb;
    Rect m_wholeBar;
    Handler<Slider> m_valueHandler;
    float m_minimum = 0;
    float m_maximum = 1;
    float m_lowestAllowed = 0;
    float m_highestAllowed = 1;
    float m_value = 0;
};

}  // namespace engine
