// The war machine's three skills that level, side by side, each with its current and next level and what the next
// costs.
#pragma once

#include <array>
#include <vector>

#include "ui/PopupBaseWindow.h"

namespace engine {
class Sprite;
}
#include "ui/RefreshLabelSet.h"

class ResourceCounter;
struct TankTemplate;

namespace kit {
class Button;
}

class PopupTeamTankSkillUpgradeWindow : public PopupBaseWindow {
public:
    PopupTeamTankSkillUpgradeWindow();

    void initWindow() override;
    void disableWindow() override;
    void enableWindow() override;
    void refreshPopup(RefreshCode code, RefreshData* data) override;
    void refreshResource() override;

    /// The slot, 1 to 3, whose level-up button was tapped last.
    int getSeletectSkillIndex() const { return m_selectedSlot; }
    void requestSkillLevelUp();

private:
    static constexpr int kSlots = 3;
    enum class Bottom { None = 0, Cost = 1, Requirement = 2, Mastered = 3 };

    void __InitMainLayer();
    void __InitResourceUI();
    void __InitSkillLayer();
    void __Refresh();
    void __RefreshBottomUI(int slot, Bottom state, int value);
    void onSkillLevelUp(int slot);
    void onClose();

    engine::Sprite* m_background = nullptr;
    std::array<engine::Sprite*, kSlots> m_panels{};
    std::array<kit::Button*, kSlots> m_levelUpButtons{};
    ResourceCounter* m_gold = nullptr;
    ResourceCounter* m_diamonds = nullptr;
    int m_selectedSlot = 1;
    std::vector<RefreshLabelSet> m_costs;
    bool m_enabled = true;
};
