// What shows while a stage is being repeated: the button that stops the run, and the countdown to its next battle.
#pragma once

#include <functional>

#include "ui/kit/Button.h"

class ContinueBattleButton : public engine::Node {
public:
    explicit ContinueBattleButton(kit::Button::TapHandler onTap);

    void setEnabled(bool enabled) { m_button->setEnabled(enabled); }
    void setDimmed(bool dimmed);

private:
    kit::Button* m_button;
    engine::Label* m_caption;
};

class ContinueBattleCountdown : public engine::Node {
public:
    /// It starts hidden.
    ContinueBattleCountdown();

    /// Counts five seconds down, and closes every popup just before the end.
    void start(std::function<void()> onEnd);
    void stop();

private:
    void showNumber(int seconds);

    engine::Node* m_disc;
    engine::Label* m_number;
};
