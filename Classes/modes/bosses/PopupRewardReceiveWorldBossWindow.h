// How last week's world boss ended for the player: score, rank and share, fights, and what the ranking and the fights
// brought. It shows once: closing it forgets the week's rewards.
#pragma once

#include "modes/PopupSeasonRewardWindow.h"

class PopupRewardReceiveWorldBossWindow : public PopupSeasonRewardWindow {
public:
    void initWindow() override;

    /// Sums what the received rewards of that class give of their first item; the last of them names the item.
    static void getResourceInfo(int rewardClass, int& itemId, int& count);

private:
    SeasonRewards& getSeasonRewards() const override;
};
