// How the last arena season ended for the player: rank, points, matches and best streak, and what each of the three
// kinds of reward brought. It shows once: closing it forgets the season's rewards.
#pragma once

#include "ui/PopupBaseWindow.h"

class PopupRewardReceiveArenaWindow : public PopupBaseWindow {
public:
    void initWindow() override;
    void onKeyReleased(engine::KeyCode key) override;

    /// Sums what the granted rewards of that class give of their first item; the last of them names the item.
    static void getResourceInfo(int rewardClass, int& itemId, int& count);
    static void makeRewardItem(engine::Node* parent, engine::Vec2 position, int itemId, int count);

private:
    void onOk();
};
