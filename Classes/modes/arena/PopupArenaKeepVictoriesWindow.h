// After a lost arena battle with a win streak running: keep the streak for diamonds, or let it go. Either way the
// battle's result is sent with the choice.
#pragma once

#include "ui/PopupBaseWindow.h"

class PopupArenaKeepVictoriesWindow : public PopupBaseWindow {
public:
    void initWindow() override;
    /// The battle waits for the answer, so the back key does not close this.
    void onKeyReleased(engine::KeyCode key) override;

    /// The diamonds that keeping a streak of that length costs.
    static int keepCost(int streak);

private:
    void onKeep();
    void onGiveUp();
};
