// Announces a war machine that the player has just gained, with its collection, and leads to the war-machine screen.
#pragma once

#include "foundation/CookieRecords.h"
#include "ui/PopupBaseWindow.h"

namespace engine {
class Sprite;
}

class HumanTank;

class PopupTankAcquireWindow : public PopupBaseWindow {
public:
    void update(float dt) override;
    void initWindow() override;
    void disableWindow() override {}
    void enableWindow() override {}
    void onKeyReleased(engine::KeyCode key) override;

private:
    void initTitle();
    void __AddImage();
    void __AddInfo();
    void __AddButtons();
    void _onClose();
    void _onDetailInfo();
    void resumeEventsAndChat();

    C_BuyResultInfo m_record;
    engine::Sprite* m_background = nullptr;
    HumanTank* m_tank = nullptr;
};
