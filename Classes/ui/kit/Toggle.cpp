#include "ui/kit/Toggle.h"

using namespace engine;

namespace kit {

Toggle::Toggle(Node* off, Node* on, ToggleHandler onSwitched) : Button(make<Node>(), nullptr), m_off(off), m_on(on) {
    Node* face = getNormalImage();
    face->setContentSize(off->getContentSize());
    face->setCascadeColorEnabled(true);
    face->setCascadeOpacityEnabled(true);
    setContentSize(face->getContentSize());
    for (Node* picture : {off, on}) {
        picture->setAnchorPoint(anchor::kCenter);
        face->addChild(picture)->setPosition(face->getContentCenter());
    }
    setOn(false);
    setTapHandler([this, onSwitched = std::move(onSwitched)] {
        setOn(!isOn());
        onSwitched.call(this);
    });
}

void Toggle::setOn(bool on) {
    m_off->setVisible(!on);
    m_on->setVisible(on);
}

}  // namespace kit
