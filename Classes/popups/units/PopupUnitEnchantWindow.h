// Raises a hero's enchant level by one, giving up to five other heroes or soul stones of its tier or below. It shows
// the hero, the materials that may be used, the five chosen, the odds that they give, the bonus left by earlier
// failures and the gold, and plays the altar before the result. The inventory opens it for `TeamUIManager`'s main unit.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/items/ItemDataFwd.h"
#include "foundation/vocabulary/DeckType.h"
#include "foundation/vocabulary/ResourceType.h"
#include "ui/PopupBaseWindow.h"

class RigAniNode;
class UnitFigure;
namespace engine {
class Label;
class NineSlice;
class ScrollView;
class Sprite;
}  // namespace engine
namespace kit {
class Button;
}

class PopupUnitEnchantWindow : public PopupBaseWindow {
public:
    static constexpr int kMostMaterials = 5;
    static constexpr int kMostButtons = 500;

    PopupUnitEnchantWindow();
    ~PopupUnitEnchantWindow() override;

    void update(float dt) override;
    void initWindow() override;
    void disableWindow() override;
    void enableWindow() override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;
    void refreshPopup(RefreshCode code, RefreshData* data) override;
    void refreshResource() override;
    void onKeyReleased(engine::KeyCode key) override;
    void onAdviceAlways() override;
    void onAdviceOnce() override;

    /// True when the first material should go before the second: lower tier, soul stones before heroes, then lower
    /// level, enchant level, class, template id and unique id.
    static bool compareEnchantMaterialList(const ItemDataUnitPtr& first, const ItemDataUnitPtr& second);

private:
    struct CostLabel {
        ResourceType resource;
        int amount;
        engine::Label* label;
        engine::Color3 normal;
    };

    void __InitMainLayer();
    void __InitMainCharacter();
    void __InitEnchantInfoLayer();
    void __InitMaterialLayer();
    void __InitMaterialButtons();
    void __InitResourceUi();
    void __InitEnchantEffect();
    void __InitArenaUnitTooltip();
    void __InitInformationUI();
    void __RefreshMainCharacter();
    void __UpdateMaterialUnitList();
    void __RefreshMaterials();
    void __RefreshSelectedIcon();
    void __RefreshEnchantInfo();
    int __GetCost() const;

    void _onSelectMaterial(int index);
    void chooseMaterial(int index);
    void __DoSelect(int index, const std::string& uniqueId);
    void __DoUnselect(int index, const std::string& uniqueId);
    void _onUnSelectUnit(int slot);
    void _onShowConfirmPopup();
    void _onClose();
    void onPartyUnitConfirmed();
    void onUnequipConfirmed();
    void onEquipmentTakenOff();
    void __OnResponseEnchant(RefreshData* data);
    void __ShowEnchantEffect();
    void __EndEnchantEffect();
    void cancelLongPress();
    void onLongPress(int index);

    ItemDataUnitPtr target() const;
    bool isItemMaterial(int index) const;
    bool standsIn(const std::string& uniqueId, DeckType first, DeckType last) const;
    bool isArenaUnit(int index) const;
    bool isSelected(int index) const { return m_selection.contains(index); }
    bool isRateFull() const;
    bool busy() const;
    void tintMaterials();
    void fillMaterialFace(engine::Node* face, const ItemDataUnit& material, bool forSlot);

    std::string m_targetId;
    UnitFigure* m_figure = nullptr;
    std::vector<ItemDataUnitPtr> m_materials;  // Soul stones stand in as hero records of their own.
    std::map<int, std::string> m_selection;    // By place in the list.
    int m_rate = 0;
    double m_unitBonus = 0;
    double m_bonus = 0;
    std::string m_pendingPartyUnit;
    int m_pendingPartyIndex = -1;
    std::string m_pendingUnequipUnit;
    bool m_result = false;
    double m_bonusBefore = 0;
    double m_bonusAfter = 0;
    bool m_effectPlaying = false;
    bool m_ignoreTaps = false;
    engine::Vec2 m_rememberedOffset{-1, -1};
    std::vector<CostLabel> m_costLabels;

    engine::Sprite* m_background = nullptr;
    engine::Node* m_characterLayer = nullptr;
    engine::Label* m_plateEnchant = nullptr;
    engine::Node* m_infoLayer = nullptr;
    engine::NineSlice* m_tooltip = nullptr;
    engine::Node* m_helpLayer = nullptr;
    engine::Sprite* m_materialFrame = nullptr;
    engine::ScrollView* m_list = nullptr;
    kit::Button* m_enchantButton = nullptr;
    std::vector<kit::Button*> m_materialButtons;
    std::array<kit::Button*, kMostMaterials> m_slots{};
    engine::Label* m_goldLabel = nullptr;
    engine::Label* m_diamondLabel = nullptr;
    RigAniNode* m_altar = nullptr;
};
