// Raises one owned hero to the next tier. The player fills up to five slots with heroes (or unit cards) of the tier
// that the hero's promotion row asks for, pays gold and confirms; the server hands back the promoted hero, and the
// screen plays the show of its new form, presents it on a card and leads back to the inventory.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/items/ItemDataFwd.h"
#include "scenes/units/growth/LobbyLife.h"
#include "scenes/units/growth/UnitUpgradeEffect.h"
#include "ui/SceneBase.h"

class CharacterBase;
struct PromotionTemplate;

namespace engine {
class Label;
class NineSlice;
class ScrollView;
class Sprite;
}  // namespace engine

namespace kit {
class Button;
class Toggle;
}  // namespace kit

class ScenePromotion : public SceneBase {
public:
    static constexpr int kSlotCount = 5;

    struct MaterialSlot {
        int listIndex = -1;
        int unitClass = 0;  // 0 while the slot is empty.
        std::string uniqueId;
        int requiredTier = 0;
        bool open = false;

        bool isFilled() const { return unitClass != 0; }
        /// Takes the material out; the slot keeps its tier and stays open or shut.
        void empty() { *this = {.requiredTier = requiredTier, .open = open}; }
    };

    void initScene() override;
    void releaseScene() override;
    void enableScene() override;
    void disableScene() override;
    void update(float dt) override;
    void refreshScene(RefreshCode code, RefreshData* data) override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesMoved(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;

    /// True when a goes first: lower tier, cards before units, lower level, enchant level, class and template.
    static bool comparePromotionMaterialList(const ItemData* a, const ItemData* b);

    const std::array<MaterialSlot, kSlotCount>& getSlots() const { return m_slots; }
    const std::vector<ItemDataUnitPtr>& getMaterialList() const { return m_materials; }

private:
    // Building
    void initBackground();
    void initUnitPanel();
    void initSelectedMaterialData();
    void initSlotButtons();
    void initNextTierPanel();
    void initMaterialDataList();
    void initScrollViewMenu();
    void InitInformationContainerLayer(engine::Node* panel);
    void addShortageHint(engine::Node* panel);
    void initPromotionButton();
    void refreshScrollView();
    void rebuild();

    // Choosing
    void onBack();
    void onSelectedMaterialButton(int slot);
    void onSelectedMaterialToggle(kit::Toggle* toggle);
    void onPromotionButton();
    void usePartyMaterial();
    void requestUnequip();
    void takeUnequippedMaterial();
    void sendPromotion();
    // Unequipping driven by the named notifications, under the network-in-use guard. The screen does not register for
    // them; the refresh codes of the unequip reply are the road in use.
    void requestOffAllEquipItem();
    void responseOffAllEquipItem();

    bool allOpenSlotsFilled() const;
    MaterialSlot* firstOpenEmptySlot();
    MaterialSlot* slotHolding(const std::string& uniqueId);
    void putIntoSlot(MaterialSlot& slot, int listIndex, const ItemDataUnit& material);
    std::optional<int> listIndexOf(const std::string& uniqueId) const;
    kit::Toggle* toggleAt(int listIndex) const;
    bool isInArena(const ItemDataUnit& material) const;
    /// The card that a material stands for, or null for a unit of its own.
    static ItemDataItemPtr unitCardOf(const ItemData& material);
    static bool isUnitCard(const ItemData& material) { return unitCardOf(material) != nullptr; }
    int promotionCost() const;

    // The show (ScenePromotion_Effect.cpp)
    void startPromotionEffect();
    void initSpawnUnitInfoLayer();
    void showOkButton();
    void onEnchantOk();

    // Touches on the list
    int materialIndexAt(engine::Vec2 point) const;
    void showArenaTooltip(float y);
    void stopInventoryTimers();

    ItemDataUnitPtr m_mainUnit;
    std::string m_mainUnitId;
    const PromotionTemplate* m_promotion = nullptr;
    std::array<MaterialSlot, kSlotCount> m_slots{};
    std::vector<ItemDataUnitPtr> m_materials;  // Unit cards stand in it as records of their heroes.
    std::vector<kit::Toggle*> m_toggles;       // By list index.
    int m_usableCount = 0;
    engine::Vec2 m_listOffset{-100, -100};

    struct Pending {
        int listIndex = -1;
        int unitClass = 0;
        std::string uniqueId;
    };
    Pending m_pendingUnequip;
    Pending m_pendingParty;
    LobbyLife m_lobbyLife;

    engine::Node* m_unitPanel = nullptr;
    CharacterBase* m_unitNode = nullptr;
    engine::Node* m_slotLayer = nullptr;
    engine::Node* m_nextTierPanel = nullptr;
    engine::Node* m_listPanel = nullptr;
    engine::ScrollView* m_scrollView = nullptr;
    kit::Button* m_backButton = nullptr;
    kit::Button* m_promotionButton = nullptr;
    engine::NineSlice* m_tooltip = nullptr;

    UnitUpgradeEffect m_effect;
    engine::Node* m_resultCard = nullptr;
    engine::Node* m_okMenu = nullptr;
    bool m_leavingShow = false;
};
