// Tells the player that the day's sieges are used up, and how long until they come back.
#pragma once

#include "ui/PopupBaseWindow.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class PopupMultiBattleStartWarning : public PopupBaseWindow {
public:
    void initWindow() override;

private:
    void onClose();

    engine::Sprite* m_background = nullptr;
    engine::Node* m_okButton = nullptr;
    engine::Label* m_restTime = nullptr;
};
