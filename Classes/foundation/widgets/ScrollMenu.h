// The menu for scroll views and lists. It lets its touches through to the view beneath, and a press that turns into a
// drag does not fire its item.
#pragma once

#include <concepts>
#include <vector>

#include "engine/widgets/Menu.h"

class ScrollMenu : public engine::Menu {
public:
    static ScrollMenu* create(std::convertible_to<engine::MenuItem*> auto... items) {
        return createWithArray({items...});
    }
    static ScrollMenu* createWithArray(const std::vector<engine::MenuItem*>& items);

    explicit ScrollMenu(const std::vector<engine::MenuItem*>& items = {});

protected:
    void onTouchEnded(const engine::Touch& touch) override;
};
