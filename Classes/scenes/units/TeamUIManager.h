// What the unit and item screens share: what one hands to the next, the network-in-use flag, and the factory of the
// icons, badges and cards that nearly every screen shows. The factory is static and its nodes come without a parent.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/items/ItemDataFwd.h"
#include "data/marks/BadgeSlot.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/widgets/Control.h"
#include "scenes/units/MaterialSets.h"

namespace engine {
class Menu;
class NineSlice;
class Node;
class ScrollView;
class Sprite;
}  // namespace engine

namespace kit {
class Button;
class Toggle;
}  // namespace kit

enum class BadgeKind { Receivable = 0, New = 1, Notification = 2, Upgradable = 3 };

/// What a reward icon stands on.
enum class EItemBackgroundType { None = 0, Slot = 1, Button = 2, GlowingButton = 3 };

enum class CoverSide { Above = 0, Below = 1, Left = 2, Right = 3 };

/// A war machine or a unit on its way to a result or skill popup.
struct TempUnitData {
    std::string uniqueId;
    int kind = 0;  // A unit's class; below 1 for a war machine.
    int enchantPoint = 0;
    int levelBefore = 1;
};

class TeamUIManager {
public:
    TeamUIManager();
    virtual ~TeamUIManager() = default;
    using TapHandler = engine::Handler<kit::Button>;
    using ToggleHandler = engine::Handler<kit::Toggle>;

    /// The kind of an absent record in `setUnitData`.
    static constexpr int kNoRecord = -1;

    // Children that callers find again. Those of a unit button are on each of its two pictures, and ui/kit/Marks.h has
    // those of the level plate.
    static constexpr int kUnitIconTag = 500;
    static constexpr int kEnchantLevelTag = 501;
    static constexpr int kLevelPlateTag = 502;
    static constexpr int kActiveClassMarkTag = 100;
    static constexpr int kInactiveClassMarkTag = 101;
    static constexpr int kBetterArrowTag = 102;
    static constexpr int kWorseArrowTag = 103;
    static constexpr int kItemIconTag = 50;

    static TeamUIManager* sharedTeamUIManager();

    // While a request of these screens is under way, they ignore taps. The flag waits for the first request sent
    // after it was set, which a screen sends at once.
    void setNetworkUse(bool inUse) {
        m_networkUse = inUse;
        m_networkUser = kNoRequest;
    }
    bool isNetworkUse() const { return m_networkUse; }
    void initNetworkUse() { setNetworkUse(false); }
    /// The request of this command number has been sent.
    void claimNetworkUse(int command) {
        if (m_networkUse && m_networkUser == kNoRequest) m_networkUser = command;
    }
    /// The request of this command number will get no reply. Only the request that the flag waits for frees it: a
    /// background command that fails meanwhile must not let a screen send a second request while the first is
    /// still out, or its effect still plays.
    void freeNetworkUse(int command) {
        if (m_networkUse && command != kNoRequest && m_networkUser == command) setNetworkUse(false);
    }

    /// The unit or item that one screen hands to the next.
    void SetMainUniqueId(std::string uniqueId) { m_mainUniqueId = std::move(uniqueId); }
    std::string GetMainUniqueId() const { return m_mainUniqueId; }
    /// Null unless that is an owned unit.
    ItemDataUnitPtr getMainUnit() const;

    /// The unit that the inventory is to select when it is next built. Reading it clears it.
    void setPromotionUnitUniqueID(std::string uniqueId) { m_promotionUnitId = std::move(uniqueId); }
    bool isPromotionUnitUniqueID() const { return !m_promotionUnitId.empty(); }
    std::string getPromotionUnitUniqueID() { return std::exchange(m_promotionUnitId, {}); }
    void initPromotionUnitUniqueID() { m_promotionUnitId.clear(); }

    // The chosen materials; null until a screen has chosen some.
    void SetUnitEnchantSet(std::unique_ptr<UnitEnchantSet> set) { m_unitEnchantSet = std::move(set); }
    UnitEnchantSet* GetUnitEnchantSet() const { return m_unitEnchantSet.get(); }
    void SetItemEnchantSet(std::unique_ptr<ItemEnchantSet> set) { m_itemEnchantSet = std::move(set); }
    ItemEnchantSet* GetItemEnchantSet() const { return m_itemEnchantSet.get(); }
    void SetUnitPromotionSet(std::unique_ptr<UnitPromotionSet> set) { m_promotionSet = std::move(set); }
    UnitPromotionSet* GetUnitPromotionSet() const { return m_promotionSet.get(); }
    void SetUnitTranscendenceSet(std::unique_ptr<UnitTranscendenceSet> set) { m_transcendenceSet = std::move(set); }
    UnitTranscendenceSet* GetUnitTranscendenceSet() const { return m_transcendenceSet.get(); }

    // Records handed to a result or skill popup
    void setUnitData(int kind1, const ItemData* record1, int kind2 = kNoRecord, const ItemData* record2 = nullptr);
    /// The owned war machine or unit, or a new unit for a unit card; null for anything else.
    ItemDataPtr getUnitDataWithIndex(int index) const;
    void setItemDataItem(ItemDataItemPtr first, ItemDataItemPtr second = {});
    ItemDataItemPtr getItemDataItem(int index) const;
    int getCurrentUnitType() const { return m_currentUnitType; }

    // Selections remembered between screens
    void selectTankTemplateID(int templateId) { m_selectedTankTemplateId = templateId; }
    int getSelectedTankTemplateID() const { return m_selectedTankTemplateId; }
    void setSelectedTeamSettingUnitCategory(int unitClass) { m_selectedUnitClass = unitClass; }
    int getSelectedTeamSettingUnitCategory() const { return m_selectedUnitClass; }
    void initSelectedTeamSettingUnitCategory() { m_selectedUnitClass = 0; }
    void setinventorySelectedMenu(int menu) { m_inventoryMenu = menu; }
    int getInventorySelectedMenu() const { return m_inventoryMenu; }
    void setProgressGuideDataID(int id) { m_progressGuideDataId = id; }
    int getProgressGuideDataID() const { return m_progressGuideDataId; }
    void initProgressGuideDataID() { m_progressGuideDataId = 0; }
    void setGuideUnitId(std::string uniqueId) { m_guideUnitId = std::move(uniqueId); }
    std::string getGuideUnitId() const { return m_guideUnitId; }

    // The gold for the next step; 0 without the record or its rows.
    static int GetTankLevelUpCost(const ItemDataTank* tank);
    static int getItemEnchantCost(const ItemDataItem* item);

    // Names and colours
    static engine::Color3 getTierColor(int tier);
    /// The hero class as it is spelt in the names of pictures.
    static std::string getStrFileNameUnit(int unitClass);
    /// "+12", "-3.25", or "+0.5%" for a rate.
    static std::string getOptionValueString(double value, int valueType);

    // Units. Each is null when the unit or its template is missing.
    /// A toggle that needs no menu. `withLabel` writes that the unit is in use; `promotedForm` shows its next tier.
    static kit::Toggle* getUnitButtonEx(ToggleHandler onTap, const ItemDataUnit* unit, bool withLabel, bool dimmed,
                                        bool withCheck, bool promotedForm);
    static kit::Toggle* getUnitButtonEnchantMaterial(ToggleHandler onTap, const ItemDataUnit* unit, bool dimmed);
    /// Frame, portrait and stars.
    static engine::Sprite* getUnitIconSprite(const ItemDataUnit* unit);
    static engine::Sprite* getUnitIconSprite(int characterId);
    /// The same with the level plate and the enchant level.
    static engine::Sprite* getUnitLevelIconSprite(const ItemDataUnit* unit);
    /// Stars centred on the node's origin. Never null.
    static engine::Node* getTierLayer(int tier);

    // Items and rewards
    /// The bare picture; null for an unknown item.
    static engine::Sprite* getEquipIconSprite(int itemId, float scale = 1);
    /// The item in its slot; the empty slot for an unknown item.
    static engine::Sprite* getEquipItemSpriteInven(int itemId);
    /// A unit, war machine or item, anchored at its centre, with children "bg" and "count". Null without its template.
    static engine::Node* getRewardItemSprite(int templateId, int count, EItemBackgroundType background, bool showCount);

    // Badges. A null badge is passed over.
    static engine::NineSlice* makeBadgeSprite(BadgeKind kind, int count);
    static void updateBadgeSpritebyCount(engine::NineSlice* badge, int count);
    static void updateBadgeSpritebyType(engine::NineSlice* badge, BadgeSlot slot);
    /// A blinking "NEW".
    static engine::NineSlice* MakeNewBadge();
    /// Slams down, stays a second and hides.
    static engine::Sprite* getLevelUpEffectSprite(int level);

    // An unseen area that takes the touches there. The kit's buttons in a scroll view need none.
    static engine::Menu* getCoverLayer(const engine::ScrollView* view, CoverSide side, float thickness, bool debug);
    static engine::Menu* getCoverLayer(float x, float y, float width, float height, bool debug);

    // Cards with a unit's equipment and stats; null when the unit or its template is missing. `onItemTap` may be
    // empty. On the large card the tapped button's tag is the slot, 1 to 6.
    static engine::Sprite* makeUnitInfoTooltipBig(const ItemDataUnit* unit, const TapHandler& onItemTap);
    static engine::Sprite* makeUnitInfoTooltipBig(const std::string& uniqueId, const TapHandler& onItemTap);
    static engine::NineSlice* makeUnitInfoTooltipSmall(const ItemDataUnit* unit, const TapHandler& onItemTap);

private:
    static constexpr int kNoRequest = 0;

    void handOver(int kind, const ItemData* record);

    std::string m_mainUniqueId;
    std::unique_ptr<UnitEnchantSet> m_unitEnchantSet;
    std::unique_ptr<ItemEnchantSet> m_itemEnchantSet;
    std::unique_ptr<UnitPromotionSet> m_promotionSet;
    std::unique_ptr<UnitTranscendenceSet> m_transcendenceSet;
    std::vector<TempUnitData> m_handedUnits;
    std::array<ItemDataItemPtr, 2> m_handedItems;
    int m_currentUnitType = 0;
    /// As the player's choices stood when the manager was first used: the war machine, then the unit of each class.
    std::array<std::string, 8> m_selectedIds;
    int m_selectedTankTemplateId = 0;
    int m_selectedUnitClass = 0;
    std::string m_teamSettingUnitId;
    /// Scroll positions by index; the first eight start at (-100, -100), which means the top.
    std::array<engine::Vec2, 9> m_scrollOffsets{};
    std::string m_promotionUnitId;
    bool m_networkUse = false;
    int m_networkUser = kNoRequest;  // The command number of the request that the flag waits for.
    int m_progressGuideDataId = 0;
    std::string m_guideUnitId;
    int m_inventoryMenu = 0;
};
