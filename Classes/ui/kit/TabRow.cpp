/*
 * Shows the selection through the buttons' enabled state: the selected tab is disabled, and its
 * disabled picture is the selected look. A tap and a call from code both go through the same
 * selection step, and the tap then runs the handler.
 */
#include "ui/kit/TabRow.h"

#include "ui/kit/Image.h"

using namespace engine;

namespace kit {

Button* TabRow::addTab(const TabLook& look, const Text& caption, Vec2 at) {
    const ButtonLook unselected{
        .image = look.image, .overlay = look.overlay, .pressed = look.pressed, .captionSize = look.captionSize};
    // The index is captured before the tab is stored, while the count still equals its position:
    // the third tab captures 2.
    Button* tab = button(this, unselected, caption, at, [this, index = getTabCount()] {
        select(index);
        if (m_onChosen) m_onChosen(index);
    });
    tab->setDisabledImage(sprite(look.selected));
    m_tabs.push_back({tab, look.captionColor, look.selectedColor});
    // Applied again after each addition, so that the new tab gets its state and colour, even if
    // its index was selected before it existed.
    select(m_selected);
    return tab;
}

void TabRow::select(int index) {
    m_selected = index;
    for (int i = 0; i < getTabCount(); ++i) {
        const Tab& tab = m_tabs[i];
        const bool selected = i == index;
        tab.button->setEnabled(!selected);
        tab.button->setBright(!selected);
        tab.button->getCaption()->setColor(selected ? tab.selectedColor : tab.captionColor);
    }
}

TabRow* tabRow(Node* parent, const TabLook& look, const std::vector<Text>& captions, Vec2 first, Vec2 step,
               TabRow::Handler onChosen) {
    TabRow* row = parent->addChild(make<TabRow>(std::move(onChosen)));
    for (Vec2 at = first; const Text& caption : captions) {
        row->addTab(look, caption, at);
        at += step;
    }
    return row;
}

}  // namespace kit
