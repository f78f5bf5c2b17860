// The forge: four tabs of tiers, a grid of the tier's recipes in a column for each equipment slot, and the chosen
// recipe with its materials, price and make button. Making plays the forge, which sends the request once the hammer
// has fallen.
#pragma once

#include <array>

#include "engine/core/Geometry.h"
#include "ui/SceneBase.h"

class RigAniNode;
struct ManufactureTemplate;

namespace engine {
class Node;
class ScrollView;
class Sprite;
}  // namespace engine
namespace kit {
class Button;
}

class SceneForge : public SceneBase {
public:
    static constexpr int kTabs = 4;
    static constexpr int kFirstTier = 3;

    SceneForge();
    ~SceneForge() override;

    void update(float dt) override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;
    void onKeyReleased(engine::KeyCode key) override;
    void initScene() override;
    void releaseScene() override;
    void enableScene() override;
    void disableScene() override;
    void refreshScene(RefreshCode code, RefreshData* data) override;

    /// Where the list starts when a tab is entered: at its top, or further down by the rows by which the noted recipe's
    /// number among the tier's recipes, taken modulo the lines, exceeds three, never past the list's end. A tier
    /// without lines has no list to scroll.
    static float calculateEntryOffset(int notedIndex, int lines, float viewHeight, float contentHeight);

private:
    void onTapTier(int tab);
    void onItem(kit::Button* button);
    void onMakeItem(int recipeId);
    void onDetailInfo(int itemId);
    void onMaterialInven();
    void onBack();

    void initLayer();
    void initBG();
    void initBackButton();
    void initTitle();
    void initTopResource();
    void initTopMenu();
    void initItemPartsIcon();
    void initBottomTap();
    void initBadge();
    void initScrollView();
    void refreshBottomTap(int tab);
    void resetPrevItemInfo();
    void refreshItemList();
    void setManufactureItemList();
    void refreshBadge();
    void refreshItemInfo();
    void refreshItemLayer();
    void refreshItemSelectedRing(kit::Button* button);
    static void setActiveClassMark(engine::Node* icon, bool active);
    engine::NineSlice* createBadgePossibleManufacture(engine::Node* parent, engine::Vec2 at);
    void addBadgeCount(int tab);
    void resetBadge();

    void createManufactureItemEffect();
    void updateManufactureEffect(float dt);
    void offManufactureItemEffect();
    void releaseManufactureItemEffect();
    bool isEndManufactureItemEffect() const;
    void showUnlockNPCDialogue();

    void releaseScrollView();
    void releaseValue();
    void releaseLayer();
    void releaseItemInfo();

    engine::Node* m_pTabLayer = nullptr;
    engine::Node* m_pListLayer = nullptr;
    engine::Node* m_pItemInfoLayer = nullptr;
    kit::Button* m_backButton = nullptr;
    std::array<kit::Button*, kTabs> m_tabButtons{};
    int m_nTab = 0;

    engine::ScrollView* m_scrollView = nullptr;
    engine::Rect m_listRect;
    engine::Vec2 m_savedListOffset;
    bool m_hasSavedListOffset = false;

    int m_nSelectedRecipeId = 0;
    int m_nSelectedItemId = 0;
    engine::Node* m_selectedRing = nullptr;
    bool m_bAutoSelect = true;

    std::array<int, kTabs> m_tabBadgeCount{};
    std::array<engine::NineSlice*, kTabs> m_tabBadges{};

    RigAniNode* m_pForgeEffect = nullptr;
    int m_effectRecipeId = 0;
    engine::Vec2 m_touchBeganPos;
};
