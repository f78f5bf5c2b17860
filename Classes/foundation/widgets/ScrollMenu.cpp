/*
 * Builds a menu from a list of items and decides at the end of a touch whether it was a tap or a
 * drag.
 */
#include "foundation/widgets/ScrollMenu.h"

using namespace engine;

ScrollMenu* ScrollMenu::createWithArray(const std::vector<MenuItem*>& items) {
    return make<ScrollMenu>(items);
}

ScrollMenu::ScrollMenu(const std::vector<MenuItem*>& items) {
    setSwallowsTouches(false);
    // Each item lies in front of those listed before it.
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (items[index]) addChild(items[index], static_cast<int>(index));
    }
}

void ScrollMenu::onTouchEnded(const Touch& touch) {
    constexpr float kLongestTap = 15;
    const Vec2 drag = touch.location - touch.startLocation;
    // Each axis is tested alone and only start against end, so a move of (14, 14) still fires the
    // item.
    if (std::abs(drag.x) > kLongestTap || std::abs(drag.y) > kLongestTap) {
        Menu::onTouchCancelled(touch);
    } else {
        Menu::onTouchEnded(touch);
    }
}
