// The unit inventory: one owned unit at a time with its stats, skills, equipment and party place, and the modes that
// grow it (level-up with experience items, item enchant) beside the item inventory. The frame switches one of five
// left and one of seven right layers; the unit side, the item side and selling each live in files of their own.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/items/ItemDataFwd.h"
#include "engine/core/Geometry.h"
#include "ui/SceneBase.h"

class CharacterBase;
class RigAniNode;

namespace engine {
class Label;
class Layer;
class NineSlice;
class ScrollView;
class Sprite;
}  // namespace engine

namespace kit {
class Button;
}

class SceneInventory : public SceneBase {
public:
    // Left layer kinds.
    static constexpr int kLeftUnit = 0;
    static constexpr int kLeftEquipItem = 1;
    static constexpr int kLeftItemDiff = 2;
    static constexpr int kLeftLevelUp = 3;
    static constexpr int kLeftEnchant = 4;
    static constexpr int kLeftNone = 5;
    // Right layer kinds.
    static constexpr int kRightUnit = 0;
    static constexpr int kRightInven = 1;
    static constexpr int kRightStat = 2;
    static constexpr int kRightItem = 3;
    static constexpr int kRightLevelUp = 4;
    static constexpr int kRightEnchant = 5;
    static constexpr int kRightEquipment = 6;
    static constexpr int kRightNone = 7;

    static constexpr int kLeftLayerCount = 5;
    static constexpr int kRightLayerCount = 7;
    static constexpr int kClassTabCount = 9;
    static constexpr int kPartyTab = 0;
    static constexpr int kAllUnitsTab = 8;
    static constexpr int kPartySize = 7;
    static constexpr int kActionButtonCount = 7;
    static constexpr int kEquipSlotCount = 6;

    // Children that several files find again.
    static constexpr int kGoldIconTag = 101;
    static constexpr int kGoldLabelTag = 102;
    static constexpr int kSlotHighlightTag = 490;  // Plus the slot number.
    static constexpr int kSkillHighlightTag = 602;

    // The children of an item slot of the shared list.
    static constexpr int kSlotTierTag = 1300;
    static constexpr int kSlotIconTag = 1301;
    static constexpr int kSlotBulletTag = 1302;
    static constexpr int kSlotArrowTag = 1303;
    static constexpr int kSlotStarsTag = 1304;
    static constexpr int kSlotCountTag = 1305;
    static constexpr int kSlotEnchantTag = 1306;
    static constexpr int kSlotCheckTag = 1307;
    static constexpr int kSlotDimTag = 1308;
    static constexpr int kSlotNewTag = 1309;

    // The item list's visible band, in its own coordinates.
    static constexpr float kListWidth = 175;
    static constexpr float kListHeight = 133;
    static constexpr float kSlotStep = 43;

    using SlotHandler = std::function<void(kit::Button*)>;

    SceneInventory();
    ~SceneInventory() override;

    void update(float dt) override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;
    void onKeyReleased(engine::KeyCode key) override;
    void initScene() override;
    void releaseScene() override;
    void enableScene() override;
    void disableScene() override;
    void refreshResource() override;
    void refreshScene(RefreshCode code, RefreshData* data) override;
    void updateBadge() override;

    // What the journeys and the developer console look at.
    int getSelectedClass() const { return m_nSelectedClass; }
    int getLeftLayer() const { return m_nLeftLayer; }
    int getRightLayer() const { return m_nRightLayer; }
    bool isExpAnimation() const { return m_bExpAnimation; }
    /// Null while no unit is shown.
    const ItemDataUnit* getDisplayedUnit() const { return m_pDisplayedUnit.get(); }

    static bool compareUnitListByClass(const ItemDataUnitPtr& a, const ItemDataUnitPtr& b);
    static bool compareUnitListByTier(const ItemDataUnitPtr& a, const ItemDataUnitPtr& b);
    static bool compareItemInventory(const ItemDataItemPtr& a, const ItemDataItemPtr& b);
    static bool compareItemInEnchantItem(const ItemDataItemPtr& a, const ItemDataItemPtr& b);
    /// The main option's value at the item's enchant level. `unscaled` tells of an enchanted item whose scaling row
    /// is missing, which counts unscaled.
    static double getItemMainValue(const ItemDataItem& item, bool* unscaled = nullptr);

    // The item side's children, by tag
    static constexpr int kInvenBackgroundTag = 800;
    static constexpr int kInvenCapacityTag = 802;
    static constexpr int kInvenExpandIconTag = 803;
    static constexpr int kInvenCountTag = 804;
    static constexpr int kInvenMaxTag = 805;
    static constexpr int kEquipmentButtonTag = 806;
    static constexpr int kSellStartTag = 807;
    static constexpr int kSellCancelTag = 808;
    static constexpr int kSellChosenTag = 809;
    static constexpr int kPanelTag = 1000;
    static constexpr int kPanelNameTag = 1001;
    static constexpr int kPanelIconTag = 1002;
    static constexpr int kPanelKindTag = 1003;
    static constexpr int kPanelMaxEnchantTag = 1004;
    static constexpr int kPanelOptionNameTag = 1005;
    static constexpr int kPanelOptionValueTag = 1006;
    static constexpr int kPanelOptionBonusTag = 1007;
    static constexpr int kPanelOptionListTag = 1008;
    static constexpr int kPanelOptionLayerTag = 1009;
    static constexpr int kPanelDescriptionTag = 1010;
    static constexpr int kPanelGoldIconTag = 1011;
    static constexpr int kPanelPriceTag = 1012;
    static constexpr int kDetailCaptionTag = 1014;
    static constexpr int kEquipSellMenuTag = 470;
    static constexpr int kEquipEnchantMenuTag = 471;
    static constexpr int kEquipMaxMenuTag = 472;
    static constexpr int kEquipOffMenuTag = 479;
    static constexpr int kEnchantPanelTag = 1100;
    static constexpr int kEnchantDescriptionTag = 1101;
    static constexpr int kEnchantOuterCircleTag = 1102;
    static constexpr int kEnchantInnerCircleTag = 1103;
    static constexpr int kEnchantNameTag = 1104;
    static constexpr int kEnchantTargetTag = 1105;
    static constexpr int kEnchantFirstMaterialTag = 1107;
    static constexpr int kEnchantCurrentLevelTag = 1113;
    static constexpr int kEnchantNextLevelTag = 1114;
    static constexpr int kEnchantRateTag = 1115;
    static constexpr int kEnchantBonusTag = 1116;
    static constexpr int kEnchantButtonTag = 1117;
    static constexpr int kEnchantGoldIconTag = 1118;
    static constexpr int kEnchantCostTag = 1119;
    static constexpr int kEnchantCaptionTag = 1120;
    static constexpr int kEnchantMaxCaptionTag = 1121;
    static constexpr int kEnchantListBackgroundTag = 1200;
    static constexpr int kEquipmentBackgroundTag = 1400;
    static constexpr int kEquipmentTitleTag = 1401;
    static constexpr int kEquipmentCountTag = 1402;
    static constexpr int kEquipmentCloseTag = 1403;
    static constexpr int kEquipmentAutoTag = 1404;

    // The buttons of an item's detail, by tag.
    static constexpr int kSellButton = 0;
    static constexpr int kEnchantButton = 1;
    static constexpr int kMaxEnchantButton = 2;
    static constexpr int kQuestButton = 3;
    static constexpr int kOpenButton = 4;
    static constexpr int kOpenAllButton = 5;
    static constexpr int kSpawnButton = 6;
    static constexpr int kSpawnAllButton = 7;
    static constexpr int kExpButton = 8;
    static constexpr int kEquipButton = 9;
    static constexpr int kSelectionButton = 10;
    static constexpr int kBuffButton = 11;
    static constexpr int kDetailButtonCount = 12;

    // Item classes that the detail tells apart: of a box, and of an item of type 10.
    static constexpr int kSpawnItemClass = 2;
    static constexpr int kExpItemClass = 4;
    static constexpr int kQuestItemClass = 5;
    static constexpr int kSelectionItemClass = 6;

    static constexpr float kOptionListWidth = 212;
    static constexpr float kOptionListHeight = 58;
    static constexpr int kOptionLineHeight = 13;
    static constexpr float kTabHeadroom = 16;

    /// For each slot 1 to 6 the piece of `list` whose main value beats the worn one and every piece before it.
    static std::vector<std::pair<int, std::string>> chooseAutoEquipment(const ItemDataUnit& unit,
                                                                        const std::vector<ItemDataItemPtr>& list);

private:
    // The frame
    void __InitBackground();
    void __initResourceUI();
    void __SelectMenu(int menu);
    void __RefreshLeftLayers(int kind);
    void __RefreshRightLayers(int kind);
    void __InitLeftLayers(int kind);
    void __InitRightLayers(int kind);
    void __PlaceResourceCounters(float shift);
    void __HideGoldCost();
    void __SetLayersListening(bool listening);
    /// A reply may have replaced every owned record since the last look: finds them again by unique id.
    void __FindRecordsAgain();
    void __LeaveMode();
    /// Wraps a handler, so that it sees the records of the latest reply.
    std::function<void()> on(void (SceneInventory::*handler)());
    SlotHandler onSlot(void (SceneInventory::*handler)(kit::Button*));
    void _onSelectMenu(int menu);
    void _onBack();
    void _onDebate();
    void _onShowItemInfo(float);
    void __OnBackKey();
    void __ReloadList();
    void __ResetSelection();
    void __ClaimTankCollection();
    void __ScrollStripTo(int position);
    void __TouchSkillIcons(engine::Vec2 worldPoint);
    void __TouchItemList(engine::Vec2 worldPoint, bool materialList);

    // Unit list, class tabs and selection
    void __LoadUnitList(int tab);
    int __TabToOpen(int remembered);
    void __InitClassTab();
    void __SelectClass(int tab);
    void _onSelectClass(int tab);
    void __initUnitButtonLayer();
    kit::Button* __MakeUnitButton(int position);
    void __FillUnitButton(kit::Button* button, const ItemDataUnit& unit);
    void __FillUnitButtonFlags(kit::Button* button, const ItemDataUnit& unit);
    int __RefreshUnitButtonList();
    void __RefreshUnitButtonListState();
    void __RefreshUnitCount();
    void __SelectUnit(int position);
    void _onSelectUnit(kit::Button* button);
    std::string __PreferredUnitId() const;
    static void __SetButtonSelected(kit::Button* button, bool selected);
    /// The selected unit's button looks selected again, and the add-slot button normal.
    void __RestoreAddSlotLook();

    // Unit detail and stats
    void __InitUnitLayer();
    void __InitLeftUnitLayer();
    void __InitRightUnitLayer();
    void __initRightStatLayer();
    void __RefreshLeftUnitLayer();
    void __RefreshRightUnitLayer();
    void __RefreshRightStatLayer();
    void __PlaceUnitDisplay(float scale, float starsAbove, float nameBelow);
    void _onRightStat();
    void _onCloseRightStat();
    void _onDetailUnitInfo();

    // Party panel
    void __InitMyPartyLayer();
    kit::Button* __MakeMyPartyUnit(int position);
    int __RefreshMyPartyUnit();
    void __RefreshMyPartyUnitState();
    void __RefreshPartyState();
    bool __IsTeamUnit(const ItemDataUnit* unit) const;
    static bool __isMultiBattleDeckUsing(const std::string& uniqueId);
    void __onPartyEdit();
    void __SetPartyPanelListening(bool listening);

    // Level-up with experience items
    void __InitLeftLevelUpUnitLayer();
    void __InitRightLevelUpUnitLayer();
    void __RefreshLeftLevelUpUnitLayer();
    void __RefreshRightLevelUpUnitLayer();
    void __RefreshLevelUpExpGage();
    void __RefreshLevelUpSelectState();
    void __RefreshLevelUpCounter();
    void __RefreshLevelUpCost(bool withOpacity);
    bool __HasExpItem() const;
    bool __IsMaxExp() const;
    bool __IsUsableExpItem(const ItemDataItem& item) const;
    int __LevelUpGain() const;
    int __LevelUpCost() const;
    void _onLevelUpAction();
    void _onItemExp();
    void _onSelectExpSlot(kit::Button* slot);
    void _onLevelup();
    void _onCloseLevelUpUnit();
    void __StartExpAnimation();
    void __UpdateExpAnimation(float dt);
    /// `early` for a touch, the back key or the close button: the gauge jumps to the end.
    void __FinishExpAnimation(bool early);
    void __UpdateLevelUpGuide(int cost);

    // Action buttons
    void __InitButtonLayer();
    void __RefreshActionButtonState();
    bool __HasSourceUnitForEnchantUnit(const ItemDataUnit* unit) const;
    bool __HasSourceUnitForPromotionUnit(const ItemDataUnit* unit) const;
    bool __HasSourceUnitForTranscendenceUnit(const ItemDataUnit* unit) const;
    void __RemoveActionGuides();
    void _onEnchantUnitpAction();
    void _onTranscendenceEnchantUnitAction();
    void _onPromotionAction();
    void _onTranscendenceAction();
    void _onTeam();
    void __LeaveForGrowth(SceneType scene);

    // The shared item list: its slot pool and the filling of one slot
    void __InitInvenLayer();
    void __UpdateItemSlot(int index, const SlotHandler& callback);
    /// The slots that the grid has laid out: its rows times four, never past the pool.
    int __LaidOutSlotCount() const;
    engine::Node* __ItemSlot(int index) const;
    /// Lays the list out as a grid of the inventory's rows, each slot calling `callback`.
    void __LayOutItemGrid(const SlotHandler& callback);
    void __ScrollItemList();
    void _onItemSlotDefaultAction();

    // The item side: grid and detail, equipment, comparison, enchant, boxes and selling
    void __InitEquipSlotLayer();
    void __InitLeftEquipItemLayer();
    void __InitLeftItemDiffLayer();
    void __InitLeftEnchantItemLayer();
    void __InitRightInvenLayer();
    void __InitRightItemLayer();
    void __InitRightEnchantItemLayer();
    void __InitRightEquipmentLayer();
    void __RefreshEquipSlotLayer();
    void __RefreshLeftEquipItemLayer();
    void __RefreshLeftItemDiffLayer();
    void __RefreshLeftEnchantItemLayer();
    void __RefreshRightInvenLayer();
    void __RefreshRightItemLayer();
    void __RefreshRightEnchantItemLayer();
    void __RefreshRightEquipmentLayer();
    void __RefreshEnchantItemCost();
    void __OnUnitInvenCapacity();
    void _onEquipOffAll();
    void __ResponseEnchantItem(RefreshData* data);
    void __RequestSelectedSellItem();
    void __RequestSellItem();
    void __RequestSellEquiedItem();
    void __ResponseSell(int gold);

    // Item grid and detail
    void _onInvenSlot(kit::Button* slot);
    void _onInvenSlotExpention();
    void __ShowSellButtons(engine::Node* background, bool selling);
    /// The displayed unit's slot for an item that it could wear, empty or not; null for any other item.
    ItemDataItemPtr __WornInSlotOf(const ItemDataItem& item) const;
    /// `headroom` leaves the top of the panel to a tab.
    engine::Sprite* __MakeItemPanel(engine::Node* layer, std::string_view picture, engine::Vec2 at, float headroom);
    /// The panel rules that the detail, the worn item and the comparison share.
    void __FillItemPanel(engine::Node* panel, const ItemDataItem& item, bool alwaysShowEnchant);
    // Dresses a holder as the standard icon of an item: its picture and a copy of its parts, with or without the
    // tier and NEW marks.
    static void __CopyItemIcon(engine::Sprite* holder, int templateId, bool hideMarks);
    void __SetItemOptionLayer(engine::Node* layer, const ItemDataItem* item);
    bool __IsDetailButtonShown(int tag) const;
    int __DisplayedUnitTier() const;
    void _onCloseRightItem();

    // Equipment
    void _onEquipSlot(kit::Button* node);
    void _onCloseMainEquip();
    void _onEquipment();
    void _onCloseEquipment();
    void _onItemEquip();
    void _onEquipedItemOff();
    void _onEquipAuto();

    // Item enchant
    void _onItemEnchantAction();
    void _onEquipedItemEnchantAction();
    void _onItemMaxEnchant();
    void _onSelectSourceItem(kit::Button* slot);
    void __RefreshEnchantItemSelectState();
    void _onCloseEnchantItem();
    void _onEnchantItem();
    int __EnchantItemTotalCost() const;

    // Items used up
    std::vector<std::string> __ListedIdsOfTemplate(int templateId) const;
    void __UseSelectedItem(const std::vector<std::string>& spent, bool everyOne);
    void _onItemOpen();
    void _onItemOpenAll();
    void _onItemSpawn();
    void _onItemSpawnAll();
    void _onItemQuest();
    void _onItemBuff();
    void _onItemSelection();

    // Selling items
    engine::Node* __ShownListBackground() const;
    void _onSellStart();
    void __ToggleSellChoice(kit::Button* slot);
    int __SaleTotal() const;
    void _onSellCancel();
    void __ResetSelectedItems();
    void _onSelectSell();
    void _onItemSell();
    void _onEquipedItemSell();

    // Selling the displayed unit
    void _onSellUnit();
    void __RequestSellUnit();
    void __OpenSellUnit();

    // Lists of owned records, in display order
    std::vector<ItemDataUnitPtr> m_vecUnitList;
    std::vector<ItemDataItemPtr> m_vecItemList;
    std::vector<int> m_vecSelectedIndex;

    CharacterBase* m_pUnitCharacter = nullptr;
    ItemDataUnitPtr m_pDisplayedUnit;  // The owned record of `m_pUnitCharacter`.
    int m_nSelectedMenu = 0;
    int m_nSelectedClass = 0;
    int m_nSelectedUnitIndex = 0;
    int m_nLeftLayer = kLeftNone;
    int m_nRightLayer = kRightNone;
    ItemDataItemPtr m_pSelectedItem;
    ItemDataItemPtr m_pSelectedEquipSlot;  // Shares the displayed unit's record.
    ItemDataItemPtr m_pEnchantItem;        // An inventory item, or a slot of the displayed unit.
    std::vector<std::string> m_vecBadgedIds;
    bool m_bRecordsStale = false;

    engine::Layer* m_pUnitLayer = nullptr;
    engine::Layer* m_pEquipSlotLayer = nullptr;
    engine::Layer* m_pButtonLayer = nullptr;
    std::array<kit::Button*, kActionButtonCount> m_pActionButton{};
    std::array<engine::Layer*, kLeftLayerCount> m_pLeftLayer{};
    std::array<engine::Layer*, kRightLayerCount> m_pRightLayer{};

    engine::Layer* m_pMyPartyLayer = nullptr;
    std::array<kit::Button*, kPartySize> m_pPartyUnitButton{};
    kit::Button* m_pPartyEditButton = nullptr;

    engine::Node* m_pUnitButtonContainer = nullptr;
    engine::ScrollView* m_pUnitButtonScroll = nullptr;
    std::vector<kit::Button*> m_pUnitButton;
    engine::Vec2 m_ptUnitStripOffset{};

    engine::Layer* m_pInvenLayer = nullptr;
    engine::ScrollView* m_pInvenScroll = nullptr;
    engine::Node* m_pInvenContainer = nullptr;
    std::vector<kit::Button*> m_pItemSlot;
    engine::Vec2 m_ptSavedInvenOffset{-1, 0};
    int m_nLaidOutRows = 0;
    std::array<kit::Button*, kDetailButtonCount> m_pItemInfoButton{};
    int m_nEnchantRate = 0;      // The chosen materials' rates.
    double m_dEnchantPoint = 0;  // What failures have left on the target, to one decimal.
    double m_dEnchantBonus = 0;  // What a failure would add, to one decimal.

    std::array<kit::Button*, 2> m_pMenuButton{};
    std::array<engine::NineSlice*, 2> m_pMenuBadge{};
    std::array<kit::Button*, kClassTabCount> m_pClassTab{};
    std::array<engine::NineSlice*, kClassTabCount> m_pClassTabBadge{};
    engine::Label* m_pUnitCountLabel = nullptr;
    std::array<kit::Button*, kEquipSlotCount> m_pEquipSlot{};
    engine::Sprite* m_pGoldIcon = nullptr;
    engine::Label* m_pGoldLabel = nullptr;

    RigAniNode* m_pLevelUpEffect = nullptr;
    engine::Label* m_pMaxLevelLabel = nullptr;
    engine::Label* m_pMaxEnchantLabel = nullptr;

    bool m_bMultiSelect = false;
    bool m_bExpAnimation = false;
    bool m_bTouchHandled = false;
    bool m_bTouchOutsideList = false;
    std::string m_strPreselectId;
    int m_nGuideStep = 0;
};
