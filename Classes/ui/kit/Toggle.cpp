/*
 * Makes a button whose normal image is a plain node holding both pictures. The state is not stored
 * apart: whichever picture is visible is the state, so showing and switching cannot disagree.
 */
#include "ui/kit/Toggle.h"

#include "ui/kit/Image.h"

using namespace engine;

namespace kit {

Toggle::Toggle(Node* off, Node* on, ToggleHandler onSwitched, std::string_view overlay)
    : Button(make<Node>(), nullptr), m_off(off), m_on(on) {
    Node* face = getNormalImage();
    face->setContentSize(off->getContentSize());
    // The holder draws nothing itself, so a tint or fade set on it has to be passed down to the
    // pictures.
    face->setCascadeColorEnabled(true);
    face->setCascadeOpacityEnabled(true);
    setContentSize(face->getContentSize());
    for (Node* picture : {off, on}) {
        picture->setAnchorPoint(anchor::kCenter);
        face->addChild(picture)->setPosition(face->getContentCenter());
    }
    if (!overlay.empty()) {
        m_overlay = kit::overlay(face, overlay, 1);
        if (m_overlay) m_overlay->setVisible(false);
    }
    setOn(false);
    setTapHandler([this, onSwitched = std::move(onSwitched)] {
        setOn(!isOn());
        onSwitched.call(this);
    });
}

void Toggle::onTouch(TouchEventType event, const Touch& touch) {
    // The base handles the event first, so that the highlight read below is the one after this
    // event.
    Button::onTouch(event, touch);
    if (m_overlay) m_overlay->setVisible(isHighlighted());
}

void Toggle::setOn(bool on) {
    m_off->setVisible(!on);
    m_on->setVisible(on);
}

}  // namespace kit
