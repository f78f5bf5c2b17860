#include "engine/widgets/Layout.h"

namespace engine {

Layout::Layout(Size size, Node* background) {
    setAnchorPoint(anchor::kBottomLeft);
    setEnabled(false);
    setContentSize(size);
    setBackground(background);
}

void Layout::setBackground(Node* background) {
    removeAndClear(m_background);
    if (!background) return;
    m_background = getSkin()->addChild(background, -1);
    background->setAnchorPoint(anchor::kBottomLeft);
    background->setContentSize(getContentSize());
}

void Layout::setContentSize(Size size) {
    Widget::setContentSize(size);
    if (m_background) m_background->setContentSize(size);
}

}  // namespace engine
