// The period at the end of a season in which a ranked mode is closed while its rewards are settled.
#pragma once

class RewardResetWindow {
public:
    void insertRewardResetTime(double start, double end);
    void resetRewardResetTime() { insertRewardResetTime(0, 0); }
    /// Looks at the clock, and answers whether the mode is closed now.
    bool updateRewardResetTime();
    /// What the last update found.
    bool isRewardResetTime() const { return m_inWindow; }
    double getRewardResetStartTime() const { return m_start; }
    double getRewardResetEndTime() const { return m_end; }
    /// Negative once the window has passed.
    double getRewardResetEnd_RemainTime() const;

private:
    double m_start = 0;
    double m_end = 0;
    bool m_inWindow = false;
};
