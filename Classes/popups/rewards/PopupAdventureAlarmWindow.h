// What leads to the adventure's goal board: the introduction shown once when the adventure begins, or a guide who
// slides in with a word on the step that has just been completed.
#pragma once

#include "ui/PopupBaseWindow.h"

namespace engine {
class Sprite;
}
class RigAniNode;

class PopupAdventureAlarmWindow : public PopupBaseWindow {
public:
    PopupAdventureAlarmWindow();
    ~PopupAdventureAlarmWindow() override;

    void initWindow() override;
    void disableWindow() override;
    void enableWindow() override;
    void update(float dt) override;

private:
    void initIntroduction();
    void initBalloon();
    void onAdventureAlramMoveEnd();
    void onGo();

    bool m_introduction = false;
    engine::Node* m_layer = nullptr;
    RigAniNode* m_guide = nullptr;
    RigAniNode* m_finger = nullptr;
};
