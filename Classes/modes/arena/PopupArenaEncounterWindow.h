// A challenge from another player after a stage: who it is and what a win brings, to accept or to turn down. While a
// stage is being repeated it turns itself down after a short countdown, unless the repeating is stopped first.
#pragma once

#include "ui/PopupBaseWindow.h"

class ContinueBattleButton;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class PopupArenaEncounterWindow : public PopupBaseWindow {
public:
    static constexpr int kCountdownStart = 5;

    PopupArenaEncounterWindow();
    ~PopupArenaEncounterWindow() override;

    void initWindow() override;
    void disableWindow() override;
    void enableWindow() override;
    void refreshPopup(RefreshCode code, RefreshData* data) override;
    /// Closing by the back key turns the challenge down, as the reject button does.
    void onKeyReleased(engine::KeyCode key) override;

private:
    void initChallenger(engine::Sprite* background);
    void initReward(engine::Sprite* background);
    void initButtons(engine::Sprite* background);

    void onAccept();
    void onReject();
    void onContinueBattle();

    void initLayerContinueBattleButton();
    void releaseLayerContinueBattleButton();
    void initContinueBattleButton();
    void endContinueBattle();
    void initLayerCountdown();
    void releaseLayerCountdown();
    void initContinueBattleCountdown();
    void startCountdown();
    void resetCountdown();
    void calculateCountdown();
    void scaleUpCountdown();
    void stopCountdown();
    void endCountdown();

    engine::Sprite* m_background = nullptr;
    engine::Node* m_toggleLayer = nullptr;
    ContinueBattleButton* m_toggle = nullptr;
    engine::Node* m_countdownLayer = nullptr;
    engine::Sprite* m_countdownBackground = nullptr;
    engine::Label* m_countdownLabel = nullptr;
    int m_countdown = kCountdownStart;
};
