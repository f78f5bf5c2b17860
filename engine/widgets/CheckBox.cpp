#include "engine/widgets/CheckBox.h"

#include "engine/widgets/Notify.h"

namespace engine {

CheckBox::CheckBox(Node* background, Node* pressedBackground, Node* mark)
    : Button(background, pressedBackground), m_mark(getSkin()->addChild(mark, 1)) {
    setSelected(false);
}

void CheckBox::setSelected(bool selected) {
    m_selected = selected;
    if (m_mark) m_mark->setVisible(selected);
}

void CheckBox::onTouch(TouchEventType event, const Touch&) {
    if (event != TouchEventType::Ended) return;
    setSelected(!m_selected);
    notify(m_changeHandler, this, m_selected ? EventType::Selected : EventType::Unselected);
}

}  // namespace engine
