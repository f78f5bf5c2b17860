// A layer that turns touches into presses of the menu items among its children. A new menu stands at the window's
// centre until it is moved. Opacity and colour cascade.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/widgets/MenuItem.h"

namespace engine {

class TouchListener;

class Menu : public Layer {
public:
    Menu();
    explicit Menu(MenuItem* item);
    /// Null items are passed over.
    explicit Menu(const std::vector<MenuItem*>& items);

    /// A disabled menu takes no touches; its items keep their look.
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    /// From now on a touch outside this world rectangle selects no item.
    void setContentsRect(const Rect& worldRect);
    Rect getContentsRect() const { return m_contentsRect; }
    void setContentsRectEnabled(bool enabled) { m_contentsRectEnabled = enabled; }

    /// On by default: a touch that begins on an item reaches nothing else.
    void setSwallowsTouches(bool swallows);
    /// Lets the all-at-once listeners hear the touches that this menu swallows.
    void setPassesTouchesOn(bool passesOn);

    /// Line the items up about the menu's origin, the first at the top or on the left.
    void alignItemsVertically(float padding = kDefaultPadding);
    void alignItemsHorizontally(float padding = kDefaultPadding);

    std::vector<MenuItem*> getItems() const;
    /// The item under the finger, if any.
    MenuItem* getPressedItem() const { return m_pressedItem; }

    /// Whether the menu's own state lets its items take a touch there.
    bool admitsTouchAt(Vec2 worldPoint) const;

protected:
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);
    void onExit() override;

private:
    static constexpr float kDefaultPadding = 5;

    MenuItem* findItemAt(Vec2 worldPoint) const;
    void press(MenuItem* item);
    void letGo();
    void alignItems(Vec2 direction, float padding);

    RefPtr<TouchListener> m_listener;
    RefPtr<MenuItem> m_pressedItem;
    Rect m_contentsRect;
    bool m_contentsRectEnabled = false;
    bool m_enabled = true;
    bool m_tracking = false;
};

}  // namespace engine
