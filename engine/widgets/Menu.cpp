#include "engine/widgets/Menu.h"

#include "engine/core/Director.h"
#include "engine/input/Listeners.h"

namespace engine {

Menu::Menu() : m_listener(listen<TouchListener>()) {
    setPosition(winSize().center());
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);

    m_listener->swallows = true;
    m_listener->onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    m_listener->onMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    m_listener->onEnded = [this](const Touch& touch) { onTouchEnded(touch); };
    m_listener->onCancelled = [this](const Touch& touch) { onTouchCancelled(touch); };
}

Menu::Menu(MenuItem* item) : Menu() {
    addChild(item);
}

Menu::Menu(const std::vector<MenuItem*>& items) : Menu() {
    for (MenuItem* item : items) addChild(item);
}

void Menu::setContentsRect(const Rect& worldRect) {
    m_contentsRect = worldRect;
    m_contentsRectEnabled = true;
}

void Menu::setSwallowsTouches(bool swallows) {
    m_listener->swallows = swallows;
}

void Menu::setPassesTouchesOn(bool passesOn) {
    m_listener->passesOn = passesOn;
}

std::vector<MenuItem*> Menu::getItems() const {
    std::vector<MenuItem*> items;
    for (Node* child : getChildren()) {
        if (auto* item = dynamic_cast<MenuItem*>(child)) items.push_back(item);
    }
    return items;
}

void Menu::alignItemsVertically(float padding) {
    alignItems({0, -1}, padding);
}

void Menu::alignItemsHorizontally(float padding) {
    alignItems({1, 0}, padding);
}

void Menu::alignItems(Vec2 direction, float padding) {
    const auto lengthOf = [&](const Node* item) {
        return std::abs(item->getBoundingBox().size().at(anchor::kTopRight).dot(direction));
    };
    float total = -padding;
    for (const MenuItem* item : getItems()) total += lengthOf(item) + padding;

    float start = -total / 2;
    for (MenuItem* item : getItems()) {
        item->setPosition(direction * (start + lengthOf(item) / 2));
        start += lengthOf(item) + padding;
    }
}

bool Menu::admitsTouchAt(Vec2 worldPoint) const {
    return m_enabled && m_listener->isListening() && (!m_contentsRectEnabled || m_contentsRect.contains(worldPoint));
}

MenuItem* Menu::findItemAt(Vec2 worldPoint) const {
    MenuItem* foremost = nullptr;
    for (MenuItem* item : getItems()) {
        if (item->takesTouchAt(worldPoint)) foremost = item;
    }
    return foremost;
}

void Menu::press(MenuItem* item) {
    if (item == m_pressedItem) return;
    if (m_pressedItem) m_pressedItem->setPressed(false);
    m_pressedItem = item;
    if (item) item->setPressed(true);
}

void Menu::letGo() {
    m_tracking = false;
    press(nullptr);
}

bool Menu::onTouchBegan(const Touch& touch) {
    if (m_tracking) return false;
    press(findItemAt(touch.location));
    m_tracking = m_pressedItem != nullptr;
    return m_tracking;
}

void Menu::onTouchMoved(const Touch& touch) {
    if (m_tracking) press(findItemAt(touch.location));
}

void Menu::onTouchEnded(const Touch& touch) {
    const RefPtr<MenuItem> item = m_pressedItem;
    letGo();
    // The item may have been disabled, hidden or taken away while it was held.
    if (item && item->takesTouchAt(touch.location)) item->activate();
}

void Menu::onTouchCancelled(const Touch&) {
    letGo();
}

void Menu::onExit() {
    letGo();
}

}  // namespace engine
