#include "engine/widgets/MenuItem.h"

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"

namespace engine {
namespace {

constexpr float kPressedLabelScale = 1.1f;
constexpr int kDisabledLabelOpacity = 128;

MenuItemSprite* createItem(Sprite* (*load)(std::string_view), std::string_view normal, std::string_view pressed,
                           MenuHandler handler) {
    Sprite* picture = load(normal);
    if (!picture) return nullptr;
    return make<MenuItemSprite>(picture, pressed.empty() ? nullptr : load(pressed), std::move(handler));
}

}  // namespace

MenuItem::MenuItem(MenuHandler handler) : m_handler(std::move(handler)) {
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

void MenuItem::activate() {
    if (!isEnabled()) return;
    const KeepAlive held(this);
    m_handler.call(this);
}

void MenuItem::setPressed(bool pressed) {
    m_pressed = pressed;
    refreshFace();
}

void MenuItem::setEnabled(bool enabled) {
    if (enabled == isEnabled()) return;
    Control::setEnabled(enabled);
    refreshFace();
}

bool MenuItem::takesTouchAt(Vec2 worldPoint) const {
    const auto* menu = dynamic_cast<const Menu*>(getParent());
    return menu && menu->admitsTouchAt(worldPoint) && Control::takesTouchAt(worldPoint);
}

void MenuItem::refreshFace() {
    showFace(!isEnabled() ? Face::Disabled : m_pressed ? Face::Pressed : Face::Normal);
}

MenuItemSprite* MenuItemSprite::create(std::string_view normal, std::string_view pressed, MenuHandler handler) {
    return createItem(Sprite::create, normal, pressed, std::move(handler));
}

MenuItemSprite* MenuItemSprite::createWithFrameNames(std::string_view normal, std::string_view pressed,
                                                     MenuHandler handler) {
    return createItem(Sprite::createWithFrameName, normal, pressed, std::move(handler));
}

MenuItemSprite::MenuItemSprite(Node* normal, Node* pressed, MenuHandler handler) : MenuItem(std::move(handler)) {
    setNormalImage(normal);
    setPressedImage(pressed);
}

void MenuItemSprite::setFace(Face face, Node* node) {
    m_faces.set(face, node);
    if (!node) return;
    if (face == Face::Normal) setContentSize(node->getContentSize());
    if (node->getParent() == this) return;
    node->setAnchorPoint(anchor::kBottomLeft);
    addChild(node);

    // Captions that were added before this face stay in front of it.
    for (const RefPtr<Node> child : getChildren()) {
        if (child->getZOrder() != node->getZOrder() || m_faces.contains(child)) continue;
        removeChild(child, false);
        addChild(child);
    }
}

MenuItemLabel::MenuItemLabel(Label* label, MenuHandler handler) : MenuItem(std::move(handler)), m_label(label) {
    addChild(label);
    fitLabel();
}

void MenuItemLabel::setText(std::string_view text) {
    if (m_label) m_label->setText(text);
    fitLabel();
}

void MenuItemLabel::fitLabel() {
    if (!m_label) return;
    setContentSize(m_label->getContentSize());
    m_label->setAnchorPoint(anchor::kCenter);
    m_label->setPosition(getContentCenter());
}

void MenuItemLabel::showFace(Face face) {
    if (!m_label) return;
    m_label->setScale(face == Face::Pressed ? kPressedLabelScale : 1);
    m_label->setOpacity(face == Face::Disabled ? kDisabledLabelOpacity : kOpaque);
}

MenuItemToggle::MenuItemToggle(const std::vector<MenuItem*>& items, MenuHandler handler)
    : MenuItem(std::move(handler)) {
    for (MenuItem* item : items) {
        if (item) m_items.emplace_back(addChild(item));
    }
    setSelectedIndex(0);
}

MenuItemToggle::MenuItemToggle(MenuItem* off, MenuItem* on, MenuHandler handler)
    : MenuItemToggle(std::vector{off, on}, std::move(handler)) {}

MenuItem* MenuItemToggle::getItem(int index) const {
    return index >= 0 && index < std::ssize(m_items) ? m_items[index].get() : nullptr;
}

void MenuItemToggle::setSelectedIndex(int index) {
    MenuItem* selected = getItem(index);
    if (!selected) return;
    m_selectedIndex = index;
    for (MenuItem* item : m_items) item->setVisible(item == selected);
    setContentSize(selected->getContentSize());
    selected->setPosition(selected->getAnchorPointInPoints());
}

void MenuItemToggle::activate() {
    if (isEnabled() && !m_items.empty()) setSelectedIndex((m_selectedIndex + 1) % static_cast<int>(m_items.size()));
    MenuItem::activate();
}

void MenuItemToggle::showFace(Face face) {
    for (MenuItem* item : m_items) {
        item->setEnabled(face != Face::Disabled);
        item->setPressed(face == Face::Pressed);
    }
}

}  // namespace engine
