// The guild's buff shop (popup 100): one row for each guild level, with the active buff that the level unlocks, and
// whether the guild can buy it yet, how long a bought one still runs, or its price. The header shows the player's
// gold and diamonds.
#pragma once

#include "ui/PopupBaseWindow.h"

class GuildBuffManageTableLayer;
class GuildBuffManageTopLayer;
namespace engine {
class Sprite;
}
namespace kit {
class Button;
}

class PopupGuildBuffManageWindow : public PopupBaseWindow {
public:
    PopupGuildBuffManageWindow();

    void initWindow() override;
    void update(float dt) override;
    void refreshResource() override;
    void enableWindow() override;
    void disableWindow() override;

    /// Builds the table anew, after a purchase has changed the guild's buffs.
    void refreshMain();
    void enableTableMenu();
    void disableTableMenu();

private:
    void initTopMenu();
    void initMainMenu();
    void removeTablelayer();
    void onClose();

    engine::Size m_windowSize;
    engine::Node* m_layer = nullptr;
    engine::Sprite* m_panel = nullptr;
    GuildBuffManageTopLayer* m_topLayer = nullptr;
    GuildBuffManageTableLayer* m_tableLayer = nullptr;
    kit::Button* m_closeButton = nullptr;
};
