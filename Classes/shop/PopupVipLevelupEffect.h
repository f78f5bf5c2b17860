// Celebrates a new VIP level: a burst of light grows and fades, the level's badge fades in with the reward sound, and
// then the close button and a button to the VIP browser, with the player's progress, become usable.
#pragma once

#include <vector>

#include "engine/scene/Sprite.h"
#include "ui/PopupBaseWindow.h"

namespace kit {
class Button;
}

class PopupVipLevelupEffect : public PopupBaseWindow {
public:
    ~PopupVipLevelupEffect() override;

    void initWindow() override;

private:
    void initBurst();
    void initLevel(int level);
    void initCloseButton();
    void initVipButton(int level);
    void startEffect();
    void showLevel();
    void showButtons();
    void enableButtons();

    engine::Size m_halfSize;
    engine::Sprite* m_burst = nullptr;
    std::vector<engine::Node*> m_levelNodes;
    std::vector<engine::Node*> m_buttonNodes;
    kit::Button* m_closeButton = nullptr;
    kit::Button* m_vipButton = nullptr;
};
