// A button that shows a mark over its pictures while it is selected, and switches with every tap.
#pragma once

#include "engine/widgets/Button.h"

namespace engine {

class CheckBox : public Button {
public:
    enum class EventType { Selected, Unselected };
    using ChangeHandler = std::function<void(CheckBox* sender, EventType)>;

    CheckBox(Node* background, Node* pressedBackground, Node* mark);

    /// Hears of taps, after the box has switched, and not of `setSelected`.
    void setChangeHandler(ChangeHandler handler) { m_changeHandler = std::move(handler); }

    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    Node* getMark() const { return m_mark; }

protected:
    void onTouch(TouchEventType event, const Touch& touch) override;

private:
    Node* m_mark;
    ChangeHandler m_changeHandler;
    bool m_selected = false;
};

}  // namespace engine
