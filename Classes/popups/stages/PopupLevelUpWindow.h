// Celebrates the player's new level, with what it brings and what it unlocks.
#pragma once

#include <vector>

#include "ui/PopupBaseWindow.h"

namespace kit {
class Button;
}

class PopupLevelUpWindow : public PopupBaseWindow {
public:
    void initWindow() override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;
    void onKeyReleased(engine::KeyCode key) override;

private:
    void initBackground();
    void initRewardResource();
    void initInfoUI();
    void onClose();

    int m_level = 0;
    engine::Node* m_frame = nullptr;
    std::vector<kit::Button*> m_resources;  // Tagged with the item that the tooltip describes.
};
