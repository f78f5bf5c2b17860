// A control that listens to touches by itself: the base of buttons, check boxes, sliders, edit boxes and layouts.
// Enabled (it takes touches), bright (it looks usable) and highlighted (it is held down) are separate states.
#pragma once

#include "engine/input/Events.h"
#include "engine/widgets/Control.h"

namespace engine {

class TouchListener;

/// A touch ends when it is lifted inside the widget; lifted anywhere else it is cancelled.
enum class TouchEventType { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

class Widget : public Control {
public:
    using TouchHandler = std::function<void(Widget* sender, TouchEventType)>;

    void setTouchHandler(TouchHandler handler) { m_touchHandler = std::move(handler); }
    /// For those who care about the ended event only. Runs after the touch handler.
    void setClickHandler(Handler<Widget> handler) { m_clickHandler = std::move(handler); }

    void setEnabled(bool enabled) override;
    void setBright(bool bright);
    bool isBright() const { return m_bright; }
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }

    /// On by default: a touch that begins on the widget reaches nothing else.
    void setSwallowsTouches(bool swallows);
    /// Lets the all-at-once listeners hear the touches that this widget swallows.
    void setPassesTouchesOn(bool passesOn);
    /// Offers the touches that this widget swallows to the controls behind that never swallow, such as a scroll view.
    void setSharesTouchesWithViews(bool shares);

    bool takesTouchAt(Vec2 worldPoint) const override;
    void visit(Renderer& renderer) override;

protected:
    Widget();

    /// The parent of the widget's own pictures. It lies behind the children, and takes the widget's colour and opacity
    /// whether or not they cascade.
    Node* getSkin() const { return m_skin; }
    bool isListening() const;

    /// Enabled, bright or highlighted has changed.
    virtual void onStateChanged() {}
    /// Runs before the handlers do.
    virtual void onTouch(TouchEventType, const Touch&) {}
    virtual Color3 getSkinShade() const { return kWhite; }
    void onExit() override;

private:
    bool beginTouch(const Touch& touch);
    void moveTouch(const Touch& touch);
    void endTouch(const Touch& touch, bool inside);
    void report(TouchEventType event, const Touch& touch);

    RefPtr<TouchListener> m_listener;
    Node* m_skin;
    TouchHandler m_touchHandler;
    Handler<Widget> m_clickHandler;
    bool m_bright = true;
    bool m_highlighted = false;
    bool m_tracking = false;
};

}  // namespace engine
