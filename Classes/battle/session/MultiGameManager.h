// The state of a battle against another player, live or replayed.
#pragma once

class MultiGameManager {
public:
    static MultiGameManager* sharedInstance();

    bool isMultiMode() const;
    bool isReplayMode() const;

    /// A battle is prepared, but not entered.
    void setStandby(bool standby);
};
