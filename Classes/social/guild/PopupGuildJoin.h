// The question before asking to join a guild (popup 150): the guild's emblem and name, and whether it takes anyone at
// once or asks its master first. The same request serves both; the server's answer tells which happened.
#pragma once

#include "ui/PopupBaseWindow.h"

namespace engine {
class Sprite;
}

class PopupGuildJoin : public PopupBaseWindow {
public:
    ~PopupGuildJoin() override;

    void initWindow() override;
    void removeAll();

private:
    void initBG();
    void initButtons();
    void initGuildEmblem();
    void initText();
    void onCancel();
    void onJoin();

    engine::Sprite* m_panel = nullptr;
};
