// A window onto a larger container, which the player drags, flicks or turns the wheel over. The content offset is the
// container's position, so the view's height minus the container's shows the top. Children added to the view go into
// the container. It clips their drawing but not their touches, and never swallows a touch itself.
#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "engine/scene/Layer.h"

namespace engine {

class ScrollView : public Layer {
public:
    /// With `Both`, it moves only along the axes on which the container is larger than the view.
    enum class Direction { Horizontal, Vertical, Both };

    /// The offset has changed, whoever changed it.
    std::function<void()> scrollViewDidScroll;
    std::function<void()> scrollViewDidZoom;
    /// In picker mode: the view has come to rest and is snapping to this item.
    std::function<void(int index)> scrollViewDidPicker;

    /// Without a container it makes an empty one of the view's size.
    explicit ScrollView(Size viewSize, Node* container = nullptr);

    void setViewSize(Size size) { setContentSize(size); }
    Size getViewSize() const { return getContentSize(); }

    void setContainer(Node* container);
    Node* getContainer() const { return m_container; }
    /// The limits of the offset always follow from the container's present size; there is nothing to update.
    void setContainerSize(Size size) { m_container->setContentSize(size); }
    Size getContainerSize() const { return m_container->getContentSize(); }

    void setDirection(Direction direction) { m_direction = direction; }
    Direction getDirection() const { return m_direction; }
    /// On by default. Without it the offset never leaves its limits, not from code either.
    void setBounceable(bool bounceable) { m_bounceable = bounceable; }
    bool isBounceable() const { return m_bounceable; }

    Vec2 getContentOffset() const { return m_container->getPosition(); }
    /// A jump to another place ends a glide or a timed move.
    void setContentOffset(Vec2 offset, bool animated = false);
    /// Moves there at an even pace.
    void setContentOffsetInDuration(Vec2 offset, float seconds);
    void scrollToTop();
    /// The top and right end, and the bottom and left end. A container smaller than the view stays at the top left.
    Vec2 getMinOffset() const;
    Vec2 getMaxOffset() const;
    /// The nearest offset within those limits, along the axes that scroll.
    Vec2 clampOffset(Vec2 offset) const;

    /// Switching it off drops a running drag.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    /// From now on a touch that begins outside this world rectangle is refused.
    void setTouchRect(const Rect& worldRect) { m_touchRect = worldRect; }
    /// A finger is down on the view.
    bool isDragging() const { return m_motion == Motion::Held || m_motion == Motion::Dragged; }
    /// That finger has moved it.
    bool isTouchMoved() const { return m_motion == Motion::Dragged; }
    /// No finger is on it and it is going nowhere.
    bool isAtRest() const { return m_motion == Motion::None; }

    /// Both limits are 1 at first.
    void setZoomLimits(float minimum, float maximum);
    /// Scales the container about the middle of the view, within the limits.
    void setZoomScale(float scale);
    float getZoomScale() const { return m_container->getScale(); }

    /// Has the vertical offset come to rest on a whole number of items. A height of 0 switches that off.
    void setPickerMode(float itemHeight) { m_pickerItemHeight = itemHeight; }

    void update(float dt) override;

protected:
    /// Whether a drag or a turn of the wheel may begin there.
    virtual bool takesTouchAt(Vec2 worldPoint) const;
    /// Runs before `scrollViewDidScroll`.
    virtual void onScrolled() {}
    /// A finger was lifted that had not moved the view.
    virtual void onTapped(Vec2 /*worldPoint*/) {}
    void insertChild(Node* child) override { m_container->addChild(child); }
    void onExit() override;

private:
    // It would be unclear whose size is meant: say `setViewSize` or `setContainerSize`.
    using Node::setContentSize;

    enum class Motion { None, Held, Dragged, Gliding, Travelling };
    enum class Pace { Even, Slowing };

    struct Trip {
        Vec2 from;
        Vec2 to;
        float seconds = 0;
        float elapsed = 0;
        Pace pace = Pace::Even;
    };

    struct Sample {
        Vec2 offset;
        float age = 0;
    };

    bool beginTouch(const Touch& touch);
    void drag(const Touch& touch);
    void endTouch(const Touch& touch);
    void dropTouch();
    bool turnWheel(Vec2 location, Vec2 notches);

    Vec2 alongAxes(Vec2 vector) const;
    void moveTo(Vec2 offset);
    void sampleDrag(float dt);
    Vec2 getDragVelocity() const;
    void glide(float dt);
    void settleNear(Vec2 offset);
    void startTrip(Vec2 to, float seconds, Pace pace);
    void travel(float dt);
    bool isPicker() const { return m_pickerItemHeight > 0; }

    Node* m_container = nullptr;
    Direction m_direction = Direction::Both;
    Motion m_motion = Motion::None;
    Motion m_interruptedMotion = Motion::None;  // What the finger put an end to.
    Trip m_trip;
    Vec2 m_velocity;
    std::deque<Sample> m_samples;  // Where the drag was in the last few frames, oldest first.
    std::optional<Rect> m_touchRect;
    float m_minimumZoom = 1;
    float m_maximumZoom = 1;
    float m_pickerItemHeight = 0;
    bool m_bounceable = true;
    bool m_touchEnabled = true;
};

}  // namespace engine
