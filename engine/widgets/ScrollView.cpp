#include "engine/widgets/ScrollView.h"

#include <algorithm>

#include "engine/input/Listeners.h"
#include "engine/widgets/Notify.h"

namespace engine {
namespace {

// A press that wanders less than this is still a tap.
constexpr float kDragSlop = 4;
// The share of the finger's movement that the container follows beyond an end.
constexpr float kOverscrollGive = 0.6f;
// A flick's speed is measured over this last stretch, so a finger that rests before it lifts throws nothing.
constexpr float kFlickSeconds = 0.08f;
constexpr float kTopSpeed = 3000;

// Friction is the share of the speed that is left after a frame, and the stop speeds are points in a frame.
constexpr float kFramesPerSecond = 60;
constexpr float kFriction = 0.95f;
constexpr float kOverscrollFriction = 0.55f;
constexpr float kStopSpeed = 1;
constexpr float kPickerStopSpeed = 2;

constexpr float kSettleSeconds = 0.25f;
constexpr float kWheelStep = 40;

// Where a drag of `step` takes a coordinate whose limits are `low` and `high`.
float stretch(float position, float step, float low, float high) {
    const float within = std::clamp(position, low, high);
    const float free = within + (position - within) / kOverscrollGive + step;
    const float limited = std::clamp(free, low, high);
    return limited + (free - limited) * kOverscrollGive;
}

}  // namespace

ScrollView::ScrollView(Size viewSize, Node* container) {
    setViewSize(viewSize);
    setClippingEnabled(true);
    setContainer(container);
    scheduleUpdate();

    auto* touches = listen<TouchListener>();
    touches->onBegan = [this](const Touch& touch) { return beginTouch(touch); };
    touches->onMoved = [this](const Touch& touch) { drag(touch); };
    touches->onEnded = [this](const Touch& touch) { endTouch(touch); };
    touches->onCancelled = [this](const Touch&) { dropTouch(); };
    listen<WheelListener>()->onTurned = [this](Vec2 location, Vec2 notches) { return turnWheel(location, notches); };
}

void ScrollView::setContainer(Node* container) {
    if (!container) {
        container = make<Node>();
        container->setContentSize(getViewSize());
    }
    if (container == m_container) return;
    removeAndClear(m_container);
    container->setAnchorPoint(anchor::kBottomLeft);
    m_container = addProtectedChild(container);
}

Vec2 ScrollView::getMinOffset() const {
    const Size content = getContainerSize() * getZoomScale();
    return {std::min(getViewSize().width - content.width, 0.0f), getViewSize().height - content.height};
}

Vec2 ScrollView::getMaxOffset() const {
    return {0, std::max(getMinOffset().y, 0.0f)};
}

Vec2 ScrollView::alongAxes(Vec2 vector) const {
    const Vec2 lowest = getMinOffset();
    const bool both = m_direction == Direction::Both;
    const bool sideways = both ? lowest.x < 0 : m_direction == Direction::Horizontal;
    const bool upright = !sideways || (both && lowest.y < 0);
    return {sideways ? vector.x : 0, upright ? vector.y : 0};
}

Vec2 ScrollView::clampOffset(Vec2 offset) const {
    const Vec2 low = getMinOffset();
    const Vec2 high = getMaxOffset();
    const Vec2 clamped{std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y)};
    return alongAxes(clamped) + (offset - alongAxes(offset));
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (animated) {
        startTrip(offset, kSettleSeconds, Pace::Slowing);
        return;
    }
    if (offset != getContentOffset() && !isDragging()) m_motion = Motion::None;
    moveTo(offset);
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    startTrip(offset, seconds, Pace::Even);
}

void ScrollView::scrollToTop() {
    setContentOffset({getContentOffset().x, getMinOffset().y});
}

void ScrollView::moveTo(Vec2 offset) {
    if (!m_bounceable) offset = clampOffset(offset);
    if (offset == getContentOffset()) return;
    holdUntilFrameEnd(this);
    m_container->setPosition(offset);
    onScrolled();
    notify(scrollViewDidScroll);
}

void ScrollView::setZoomLimits(float minimum, float maximum) {
    m_minimumZoom = minimum;
    m_maximumZoom = std::max(minimum, maximum);
    setZoomScale(getZoomScale());
}

void ScrollView::setZoomScale(float scale) {
    const float before = getZoomScale();
    scale = std::clamp(scale, m_minimumZoom, m_maximumZoom);
    if (scale == before) return;
    const KeepAlive held(this);
    m_container->setScale(scale);
    const Vec2 middle = getContentCenter();
    setContentOffset(clampOffset(middle + (getContentOffset() - middle) * (scale / before)));
    notify(scrollViewDidZoom);
}

void ScrollView::setTouchEnabled(bool enabled) {
    m_touchEnabled = enabled;
    if (!enabled) dropTouch();
}

void ScrollView::onExit() {
    if (isDragging()) m_motion = Motion::None;
}

bool ScrollView::takesTouchAt(Vec2 worldPoint) const {
    if (!m_touchEnabled || isDragging()) return false;
    return containsWorldPoint(worldPoint) && (!m_touchRect || m_touchRect->contains(worldPoint));
}

bool ScrollView::beginTouch(const Touch& touch) {
    if (!takesTouchAt(touch.location)) return false;
    m_interruptedMotion = std::exchange(m_motion, Motion::Held);
    m_samples = {{getContentOffset()}};
    return true;
}

void ScrollView::drag(const Touch& touch) {
    if (!isDragging()) return;
    const Vec2 from = isTouchMoved() ? touch.previousLocation : touch.startLocation;
    const Vec2 step = alongAxes(convertToNodeSpace(touch.location) - convertToNodeSpace(from));
    if (!isTouchMoved() && step.length() < kDragSlop) return;
    m_motion = Motion::Dragged;

    const Vec2 offset = getContentOffset();
    const Vec2 low = getMinOffset();
    const Vec2 high = getMaxOffset();
    moveTo({step.x == 0 ? offset.x : stretch(offset.x, step.x, low.x, high.x),
            step.y == 0 ? offset.y : stretch(offset.y, step.y, low.y, high.y)});
}

void ScrollView::endTouch(const Touch& touch) {
    if (isTouchMoved()) {
        m_velocity = getDragVelocity();
        m_motion = Motion::Gliding;
    } else if (isDragging()) {
        dropTouch();
        if (m_interruptedMotion != Motion::Gliding) onTapped(touch.location);
    }
}

// A view that was moving before or under the finger glides on without speed, which settles it in the next frame.
void ScrollView::dropTouch() {
    if (!isDragging()) return;
    m_velocity = {};
    m_motion = isTouchMoved() || m_interruptedMotion != Motion::None ? Motion::Gliding : Motion::None;
}

bool ScrollView::turnWheel(Vec2 location, Vec2 notches) {
    if (!takesTouchAt(location)) return false;
    // Most mice have one wheel, which has to serve the sideways views too.
    const bool upright = alongAxes({0, 1}).y != 0;
    const Vec2 turn = alongAxes({upright ? -notches.x : notches.y - notches.x, -notches.y});
    const Vec2 from = m_motion == Motion::Travelling ? m_trip.to : getContentOffset();
    settleNear(from + turn * (isPicker() ? m_pickerItemHeight : kWheelStep));
    return true;
}

void ScrollView::update(float dt) {
    if (dt <= 0) return;
    switch (m_motion) {
        case Motion::None: break;
        case Motion::Held:
        case Motion::Dragged: sampleDrag(dt); break;
        case Motion::Gliding: glide(dt); break;
        case Motion::Travelling: travel(dt); break;
    }
}

void ScrollView::sampleDrag(float dt) {
    m_samples.push_back({getContentOffset()});
    for (Sample& sample : m_samples) sample.age += dt;
    while (m_samples.size() > 1 && m_samples[1].age >= kFlickSeconds) m_samples.pop_front();
}

Vec2 ScrollView::getDragVelocity() const {
    const Sample& oldest = m_samples.front();
    if (oldest.age == 0) return {};
    const Vec2 velocity = alongAxes(getContentOffset() - oldest.offset) / oldest.age;
    return velocity.normalized() * std::min(velocity.length(), kTopSpeed);
}

void ScrollView::glide(float dt) {
    const float frames = dt * kFramesPerSecond;
    const Vec2 next = getContentOffset() + m_velocity * dt;
    const Vec2 within = clampOffset(next);
    m_velocity.x *= std::pow(next.x == within.x ? kFriction : kOverscrollFriction, frames);
    m_velocity.y *= std::pow(next.y == within.y ? kFriction : kOverscrollFriction, frames);
    moveTo(next);

    const bool slow = m_velocity.length() / kFramesPerSecond <= (isPicker() ? kPickerStopSpeed : kStopSpeed);
    if (slow && m_motion == Motion::Gliding) settleNear(getContentOffset());
}

void ScrollView::settleNear(Vec2 offset) {
    Vec2 rest = clampOffset(offset);
    if (!isPicker()) {
        startTrip(rest, kSettleSeconds, Pace::Slowing);
        return;
    }
    const float distance = std::abs(rest.y);
    const bool pastHalf = std::fmod(distance, m_pickerItemHeight) > m_pickerItemHeight / 2;
    const int index = static_cast<int>(distance / m_pickerItemHeight) + (pastHalf ? 1 : 0);
    rest.y = -m_pickerItemHeight * static_cast<float>(index);
    startTrip(clampOffset(rest), kSettleSeconds, Pace::Slowing);
    notify(scrollViewDidPicker, index);
}

void ScrollView::startTrip(Vec2 to, float seconds, Pace pace) {
    m_trip = {.from = getContentOffset(), .to = to, .seconds = seconds, .pace = pace};
    m_motion = to == m_trip.from ? Motion::None : Motion::Travelling;
}

void ScrollView::travel(float dt) {
    m_trip.elapsed += dt;
    if (m_trip.elapsed >= m_trip.seconds) {
        m_motion = Motion::None;
        moveTo(m_trip.to);
        return;
    }
    const float time = m_trip.elapsed / m_trip.seconds;
    const float way = m_trip.pace == Pace::Even ? time : 1 - std::pow(1 - time, 3.0f);
    moveTo(m_trip.from + (m_trip.to - m_trip.from) * way);
}

}  // namespace engine
