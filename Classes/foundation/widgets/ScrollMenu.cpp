#include "foundation/widgets/ScrollMenu.h"

using namespace engine;

ScrollMenu* ScrollMenu::createWithArray(const std::vector<MenuItem*>& items) {
    return make<ScrollMenu>(items);
}

ScrollMenu::ScrollMenu(const std::vector<MenuItem*>& items) : Menu(items) {
    setSwallowsTouches(false);
}

void ScrollMenu::onTouchEnded(const Touch& touch) {
    constexpr float kLongestTap = 15;
    const Vec2 drag = touch.location - touch.startLocation;
    if (std::abs(drag.x) > kLongestTap || std::abs(drag.y) > kLongestTap) {
        Menu::onTouchCancelled(touch);
    } else {
        Menu::onTouchEnded(touch);
    }
}
