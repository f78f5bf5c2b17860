// How the last arena season ended for the player: rank, points, matches and best streak, and what each of the three
// kinds of reward brought. It shows once: closing it forgets the season's rewards.
#pragma once

#include "modes/PopupSeasonRewardWindow.h"

class PopupRewardReceiveArenaWindow : public PopupSeasonRewardWindow {
public:
    void initWindow() override;

    /// Sums what the granted rewards of that class give of their first item; the last of them names the item.
    static void getResourceInfo(int rewardClass, int& itemId, int& count);

private:
    SeasonRewards& getSeasonRewards() const override;
};
