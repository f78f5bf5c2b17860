#include "engine/widgets/Widget.h"

#include "engine/input/Listeners.h"
#include "engine/widgets/Notify.h"

namespace engine {

Widget::Widget() : m_listener(listen<TouchListener>()), m_skin(addProtectedChild(make<Node>())) {
    m_skin->setCascadeOpacityEnabled(true);
    m_skin->setCascadeColorEnabled(true);

    m_listener->swallows = true;
    m_listener->onBegan = [this](const Touch& touch) { return beginTouch(touch); };
    m_listener->onMoved = [this](const Touch& touch) { moveTouch(touch); };
    m_listener->onEnded = [this](const Touch& touch) { endTouch(touch, takesTouchAt(touch.location)); };
    m_listener->onCancelled = [this](const Touch& touch) { endTouch(touch, false); };
}

void Widget::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    setHighlighted(m_highlighted && enabled);
}

void Widget::setBright(bool bright) {
    m_bright = bright;
    onStateChanged();
}

void Widget::setHighlighted(bool highlighted) {
    m_highlighted = highlighted;
    onStateChanged();
}

void Widget::setSwallowsTouches(bool swallows) {
    m_listener->swallows = swallows;
}

void Widget::setPassesTouchesOn(bool passesOn) {
    m_listener->passesOn = passesOn;
}

void Widget::setSharesTouchesWithViews(bool shares) {
    m_listener->sharesWithViewsBehind = shares;
}

bool Widget::isListening() const {
    return m_listener->isListening();
}

bool Widget::takesTouchAt(Vec2 worldPoint) const {
    return isListening() && Control::takesTouchAt(worldPoint);
}

void Widget::visit(Renderer& renderer) {
    m_skin->setOpacity(isCascadeOpacityEnabled() ? kOpaque : getDisplayedOpacity());
    m_skin->setColor(getSkinShade() * (isCascadeColorEnabled() ? kWhite : getDisplayedColor()));
    Control::visit(renderer);
}

void Widget::onExit() {
    if (std::exchange(m_tracking, false)) setHighlighted(false);
}

bool Widget::beginTouch(const Touch& touch) {
    if (m_tracking || !takesTouchAt(touch.location)) return false;
    m_tracking = true;
    setHighlighted(true);
    report(TouchEventType::Began, touch);
    return true;
}

void Widget::moveTouch(const Touch& touch) {
    if (!m_tracking || !isEnabled()) return;
    setHighlighted(takesTouchAt(touch.location));
    report(TouchEventType::Moved, touch);
}

void Widget::endTouch(const Touch& touch, bool inside) {
    if (!std::exchange(m_tracking, false)) return;
    setHighlighted(false);
    report(inside ? TouchEventType::Ended : TouchEventType::Cancelled, touch);
}

void Widget::report(TouchEventType event, const Touch& touch) {
    const KeepAlive held(this);
    onTouch(event, touch);
    notify(m_touchHandler, this, event);
    if (event == TouchEventType::Ended) m_clickHandler.call(this);
}

}  // namespace engine
