// Shows, without changing anything, how a siege opponent has manned the towers of its base: each tower's level, name,
// used cost and units in battle order, with a large tooltip for a tapped unit.
#pragma once

#include <vector>

#include "ui/PopupBaseWindow.h"

struct MultiEnemyInfo;
class ItemDataUnit;
namespace engine {
class ScrollView;
}
namespace kit {
class Button;
}

class PopupOpponentDeckWindow : public PopupBaseWindow {
public:
    ~PopupOpponentDeckWindow() override;

    void initWindow() override;
    void enableWindow() override;
    void disableWindow() override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesMoved(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;

private:
    void __InitMainLayer();
    void __InitOuter();
    void __RefreshDeck();
    kit::Button* __MakeUnitButton(const ItemDataUnit& unit);

    void _onClose();
    void _onUnitInfo(kit::Button* button);
    void _onItemInfo(int slot);

    MultiEnemyInfo* m_enemy = nullptr;
    kit::Button* m_selected = nullptr;
    engine::Node* m_tooltip = nullptr;
    bool m_keepTooltip = false;
    bool m_moved = false;
    engine::ScrollView* m_towerList = nullptr;
    std::vector<engine::ScrollView*> m_rows;
};
