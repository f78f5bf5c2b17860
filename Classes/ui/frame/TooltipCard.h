// The two cards that explain a unit, war machine, item, buff or skill while its icon is pressed. Both start hidden,
// and show on the side of the screen that the finger leaves free.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/scene/NineSlice.h"

struct BuffData;

namespace engine {
class Label;
}

inline constexpr std::string_view kTooltipImage = "ui_nonpack/tooltip_bg.png";

/// Of a fixed size, for one thing.
class TooltipCard : public engine::NineSlice {
public:
    TooltipCard();

    void show(int templateId, engine::Vec2 touch);
    /// With the time that the buff has left.
    void show(const BuffData& buff, engine::Vec2 touch);

private:
    engine::Node* m_icon;
    engine::Label* m_name;
    engine::Label* m_description;
    engine::Label* m_time;
    engine::Label* m_owned;
};

/// As tall as the descriptions of its one or two things. Only the first has an icon.
class DynamicTooltipCard : public engine::NineSlice {
public:
    DynamicTooltipCard();

    void show(std::span<const int> templateIds, engine::Vec2 touch);

private:
    struct Row {
        engine::Node* icon;
        engine::Label* name;
        engine::Label* type;
        engine::Label* description;
    };

    std::array<Row, 2> m_rows{};
};
