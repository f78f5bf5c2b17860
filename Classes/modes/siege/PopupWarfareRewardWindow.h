// At the start of a siege season: the tier, grade, points and rank that the player reached in the last one, and the
// honour that was mailed for it. It shows the record once.
#pragma once

#include "ui/PopupBaseWindow.h"

struct MyMultiBattleInfoData;
namespace engine {
class Sprite;
}

class PopupWarfareRewardWindow : public PopupBaseWindow {
public:
    void initWindow() override;
    void onKeyReleased(engine::KeyCode key) override;

private:
    void _onOk();
    void __initMainWIndow();
    void __initResultLayer(const MyMultiBattleInfoData& season);

    engine::Sprite* m_background = nullptr;
};
