// Repeat battle, which replays a cleared campaign stage until one of the player's stop options ends the series.
#pragma once

class ContinueBattleManager {
public:
    static ContinueBattleManager* sharedContinueBattleManager();

    void init() {}

    // The switch on the stage information popup
    void setToggleContinueBattleButton() { m_buttonEnabled = !m_buttonEnabled; }
    void setEnableContinueBattleButton(bool enabled) { m_buttonEnabled = enabled; }
    bool isEnableContinueBattleButton() const { return m_buttonEnabled; }

    // The running series
    void setPlayContinueBattle(bool playing) { m_playing = playing; }
    bool isPlayContinueBattle() const { return m_playing; }
    void endContinueBattle() { m_buttonEnabled = m_playing = false; }
    void setSingleResult(bool won) { m_won = won; }
    bool isWinSingleResult() const { return m_won; }

    /// The current stage has all its stars, and the player's level allows repeating.
    bool isPossibleContinueBattleStage() const;
    /// True when the next battle may start; otherwise shows what has stopped the series.
    bool checkOption() const;

private:
    bool m_buttonEnabled = false;
    bool m_playing = false;
    bool m_won = false;
};
