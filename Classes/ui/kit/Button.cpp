/*
 * Turns touches into taps for the game's buttons. takesTouchAt() decides whether a touch may
 * begin, onTouch() then tells a tap from a drag of a scroll view above, and tap() plays the sound
 * and calls the handler. The free functions at the end make a button, place it and hand it to its
 * parent.
 */
#include "ui/kit/Button.h"

#include "engine/widgets/ScrollView.h"
#include "foundation/SoundManager.h"
#include "ui/kit/Image.h"
#include "ui/kit/TapGate.h"

using namespace engine;

namespace kit {
namespace {

/// A long caption shrinks to keep this far from either end, where the wide buttons have their rivets.
constexpr float kCaptionMargin = 7;
/// How far a finger may stray along either axis and still tap a button in a scroll view.
constexpr float kTapSlack = 15;

// If a look has both, the overlay goes on top of the pressed picture. The darkening is used only
// when it has neither.
Sprite* makePressedFace(const ButtonLook& look) {
    Sprite* face = sprite(look.pressed.empty() ? look.image : look.pressed);
    if (!look.overlay.empty()) {
        overlay(face, look.overlay);
    } else if (look.pressed.empty()) {
        face->setColor(palette::kPressed);
    }
    return face;
}

const ScrollView* findScrollViewAbove(const Node& node) {
    for (const Node* above = node.getParent(); above; above = above->getParent()) {
        if (const auto* view = dynamic_cast<const ScrollView*>(above)) return view;
    }
    return nullptr;
}

bool isInSight(const Node& node, Vec2 worldPoint) {
    const ScrollView* view = findScrollViewAbove(node);
    // Climbs through nested scroll views: the point must lie inside each of them, since an outer
    // view can cut off part of an inner one.
    return !view || (view->containsWorldPoint(worldPoint) && isInSight(*view, worldPoint));
}

Button* place(Node* parent, Button* button, Vec2 at) {
    button->setPosition(at);
    return parent->addChild(button);
}

}  // namespace

Button::Button(const ButtonLook& look, TapHandler onTap)
    : Button(sprite(look.image), makePressedFace(look), std::move(onTap)) {
    m_captionStyle = {.size = look.captionSize, .color = look.captionColor};
}

Button::Button(Node* normal, Node* pressed, TapHandler onTap)
    : engine::Button(normal, pressed), m_onTap(std::move(onTap)) {
    // Lets the grey of setUsable() and any fade reach the faces and the caption.
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

void Button::tap() {
    // The handler may remove this button, for instance by closing its popup, so it is kept alive
    // until the call returns.
    const KeepAlive held(this);
    if (m_sound != SoundId::None) SoundManager::getInstance()->playEffect(m_sound);
    m_onTap.call(this);
}

void Button::setCaption(const Text& text) {
    if (!m_caption) {
        m_caption = label(this, "", m_captionStyle);
        m_caption->setPosition(getContentCenter());
    }
    // A button 100 wide leaves 86 for the caption.
    setFittedText(*m_caption, text, m_captionStyle.size, getContentWidth() - 2 * kCaptionMargin);
}

void Button::setUsable(bool usable) {
    setEnabled(usable);
    setColor(usable ? palette::kWhite : palette::kGreyedOut);
}

bool Button::takesTouchAt(Vec2 worldPoint) const {
    if (!engine::Button::takesTouchAt(worldPoint) || m_dragged) return false;
    // Even a button whose handler decides, and one on a popup over the screen: a second tap while the screen fades out
    // would choose another way on, or send a request again.
    if (ownerIsLeaving(*this)) return false;
    return isInSight(*this, worldPoint) && (!m_guarded || ownerAcceptsTaps(*this));
}

void Button::onEnter() {
    // A drag cut short when the button left the scene would otherwise make takesTouchAt() refuse
    // every later touch.
    m_dragged = false;
    if (!findScrollViewAbove(*this)) return;
    // Done on entering, since the views above are not known before. A call to setKeepsTouches()
    // after this has no effect until the button enters again.
    setSwallowsTouches(m_keepsTouches);
    setSharesTouchesWithViews(m_keepsTouches);
}

void Button::onTouch(TouchEventType event, const Touch& touch) {
    const Vec2 travel = touch.location - touch.startLocation;
    // Each axis is measured by itself: a travel of (12, 12) is still a tap, while (16, 0) is a
    // drag if there is a scroll view above.
    const bool strayed = std::abs(travel.x) > kTapSlack || std::abs(travel.y) > kTapSlack;
    const bool dragged = m_dragged || (strayed && findScrollViewAbove(*this));

    // Once a touch is a drag it remains one, even if the finger returns to its start. The end of
    // the touch clears the member for the next one, while the local value still holds back the tap
    // below.
    m_dragged = dragged && event == TouchEventType::Moved;
    if (m_dragged) setHighlighted(false);
    if (event == TouchEventType::Ended && !dragged && m_onTap) tap();
}

Button* button(Node* parent, const ButtonLook& look, Vec2 at, Button::TapHandler onTap) {
    return place(parent, make<Button>(look, std::move(onTap)), at);
}

Button* button(Node* parent, const ButtonLook& look, const Text& caption, Vec2 at, Button::TapHandler onTap) {
    Button* made = button(parent, look, at, std::move(onTap));
    made->setCaption(caption);
    return made;
}

Button* faceButton(Node* parent, Node* normal, Node* pressed, Vec2 at, Button::TapHandler onTap) {
    return place(parent, make<Button>(normal, pressed, std::move(onTap)), at);
}

void playClick() {
    SoundManager::getInstance()->playEffect(SoundId::ButtonClick);
}

}  // namespace kit
