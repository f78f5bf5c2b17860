// The switch of auto or of fast battle: off, on with a turning ring, or locked. Its origin is its centre.
#pragma once

#include <string>

#include "ui/kit/Button.h"

class BattleSwitch : public engine::Node {
public:
    /// `name` is the stem of its frames. A tap only runs the handler, which decides what becomes of the switch.
    BattleSwitch(std::string_view name, bool locked, kit::Button::TapHandler onTap);

    void setOn(bool on);
    bool isOn() const { return m_lit->isVisible(); }
    void setEnabled(bool enabled) { m_button->setEnabled(enabled); }
    /// The show of the victory that opens it. It takes no more taps. Answers the ring of the show, which is left to
    /// turn and shrink.
    engine::Node* playUnlock();

private:
    kit::Button* m_button;
    engine::Node* m_lit;
    engine::Node* m_lock = nullptr;
};
