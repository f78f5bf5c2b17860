// The base's battle logs, defences and attacks on two tabs, with the player's trophies and a way to go and attack.
#pragma once

#include <array>

#include "ui/PopupBaseWindow.h"

class BattleLogTableLayer;
namespace engine {
class Sprite;
}
namespace kit {
class TabRow;
}

class PopupBattleLogWindow : public PopupBaseWindow {
public:
    enum Tab { Defence = 0, Attack = 1 };

    void initWindow() override;
    void enableWindow() override;
    void disableWindow() override;
    void onEndAction() override {}

    void selectTap(int tab);
    int getTab() const { return m_tab; }
    BattleLogTableLayer* getTable() const { return m_table; }

private:
    void onTapMenu(int tab);
    void onAttack();

    engine::Sprite* m_background = nullptr;
    engine::Node* m_closeMenu = nullptr;
    kit::TabRow* m_tabs = nullptr;
    engine::Node* m_attackMenu = nullptr;
    int m_tab = Defence;
    BattleLogTableLayer* m_table = nullptr;
};
