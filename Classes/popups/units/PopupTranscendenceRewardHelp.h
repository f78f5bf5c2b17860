// The five rewards that a hero's steps of transcendence bring: those it has earned, the next one, and the rest.
#pragma once

#include <vector>

#include "data/items/ItemDataFwd.h"
#include "ui/PopupBaseWindow.h"

namespace kit {
class Button;
}

class PopupTranscendenceRewardHelp : public PopupBaseWindow {
public:
    void initWindow() override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;
    void onKeyReleased(engine::KeyCode key) override;

private:
    void initTitle();
    void initBg();
    void initCloseBtn();
    void makeIcon();
    void makeRewards();
    void onClose();

    bool m_enabled = false;
    engine::Node* m_background = nullptr;
    ItemDataUnitPtr m_unit;
    std::vector<kit::Button*> m_rewards;  // Tagged with the reward's template id, for its tooltip.
};
