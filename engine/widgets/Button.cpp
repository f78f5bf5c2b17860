/*
 * Keeps its pictures as children of the widget's skin and shows the one that fits the state.
 * Setting a normal picture resizes the button, and each resize moves the skin to the new centre,
 * so the pictures stay centred in the touch area.
 */
#include "engine/widgets/Button.h"

#include "engine/scene/Sprite.h"

namespace engine {
namespace {

constexpr Color3 kDimmed{135, 135, 135};

Button* createButton(Sprite* (*load)(std::string_view), std::string_view normal, std::string_view pressed,
                     std::string_view disabled) {
    const auto loadIfNamed = [&](std::string_view name) { return name.empty() ? nullptr : load(name); };
    // Loaded first because it alone is required; when it fails, the other two are not loaded.
    Sprite* picture = load(normal);
    return picture ? make<Button>(picture, loadIfNamed(pressed), loadIfNamed(disabled)) : nullptr;
}

}  // namespace

Button* Button::create(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    return createButton(Sprite::create, normal, pressed, disabled);
}

Button* Button::createWithFrameNames(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    return createButton(Sprite::createWithFrameName, normal, pressed, disabled);
}

Button::Button(Node* normal, Node* pressed, Node* disabled) {
    setNormalImage(normal);
    setPressedImage(pressed);
    setDisabledImage(disabled);
}

void Button::setFace(Face face, Node* node) {
    m_faces.set(face, node);
    if (!node) return;
    if (face == Face::Normal) setContentSize(node->getContentSize());
    node->setPlacedByCorner(false);
    node->setAnchorPoint(anchor::kCenter);
    // A node already in the skin, such as one used for two faces, is not added again.
    if (node->getParent() != getSkin()) getSkin()->addChild(node);
}

void Button::setContentSize(Size size) {
    Widget::setContentSize(size);
    getSkin()->setPosition(size.center());
}

void Button::onStateChanged() {
    // Not being bright outweighs being highlighted.
    m_faces.show(!isBright() ? Face::Disabled : isHighlighted() ? Face::Pressed : Face::Normal);
}

Color3 Button::getSkinShade() const {
    // A disabled picture is shown in its own colours; dimming only stands in for a missing one.
    return isBright() || getDisabledImage() ? kWhite : kDimmed;
}

}  // namespace engine
