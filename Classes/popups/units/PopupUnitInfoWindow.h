// Describes a kind of hero rather than an owned one: figure, tier, name, class, description, five skills with their
// tooltips, and the stats at a level and enchant level that the player picks with two sliders. The arrows step to the
// same kind of hero of the neighbouring class, and a mastered hero's reward is claimed here. The opener parks the
// template id as the third number of `CookieManager`'s item info.
#pragma once

#include <array>
#include <memory>

#include "ui/PopupBaseWindow.h"

class ItemDataUnit;
class UnitFigure;
struct CharacterTemplate;
namespace engine {
class Label;
class Slider;
class Sprite;
}  // namespace engine

class PopupUnitInfoWindow : public PopupBaseWindow {
public:
    PopupUnitInfoWindow();
    ~PopupUnitInfoWindow() override;

    void update(float dt) override;
    void initWindow() override;
    void disableWindow() override;
    void enableWindow() override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesMoved(const engine::Touches&) override {}
    void onTouchesEnded(const engine::Touches& touches) override;
    void refreshPopup(RefreshCode code, RefreshData* data) override;

    /// Shows the unit that is parked in the item info, from level 1 and enchant level 0.
    void RefreshInfo();

private:
    static constexpr int kSkillSlots = 5;
    static constexpr int kDetailLines = 13;

    void __InitMainWindow();
    void __InitUnitLayer();
    void __InitStatLayer();
    void __InitInfoLayer();
    void __InitDetailStatLayer();
    void __RefreshUnitLayer();
    void __RefreshInfoLayer();
    void __RefreshStatLayer();

    void _onChangeValue(engine::Slider* slider);
    void _onClose();
    void _onMovePrev() { step(-1); }
    void _onMoveNext() { step(1); }
    void step(int direction);
    void _onDebate();
    void _onReward();
    void _onDetailStat();
    void _onCloseDetailStat();
    void setSlidersUsable(bool usable);

    bool m_detailShown = false;
    const CharacterTemplate* m_template = nullptr;
    std::unique_ptr<ItemDataUnit> m_preview;
    int m_level = 1;
    int m_enchantLevel = 0;

    engine::Sprite* m_background = nullptr;
    engine::Node* m_unitLayer = nullptr;
    engine::Node* m_stars = nullptr;
    engine::Label* m_name = nullptr;
    UnitFigure* m_figure = nullptr;
    engine::Sprite* m_light = nullptr;
    engine::Sprite* m_masterMark = nullptr;
    engine::Sprite* m_classIcon = nullptr;
    engine::Label* m_className = nullptr;
    engine::Node* m_rewardMenu = nullptr;
    engine::Slider* m_levelSlider = nullptr;
    engine::Slider* m_enchantSlider = nullptr;
    engine::Label* m_levelValue = nullptr;
    engine::Label* m_enchantValue = nullptr;
    engine::Label* m_levelLimit = nullptr;
    engine::Label* m_enchantLimit = nullptr;
    engine::Label* m_description = nullptr;
    std::array<engine::Label*, 3> m_statLabels{};
    engine::Sprite* m_detailPanel = nullptr;
    std::array<engine::Label*, kDetailLines> m_detailValues{};
    std::array<engine::Sprite*, kSkillSlots> m_skillIcons{};
};
