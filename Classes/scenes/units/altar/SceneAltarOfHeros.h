// The altar of heroes: the pieces of one tier in a grid with their counts, tabs by tier, a toggle for owned pieces
// only, and a panel for the chosen piece's hero, its combining and the temple floors where its pieces are won. The
// screen parks its tab, toggle, choice and scrolling for the next visit.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "ui/SceneBase.h"

class CharacterBase;
class RigAniNode;
struct CharacterCombineTemplate;

namespace engine {
class Label;
class Node;
class ScrollView;
class Sprite;
}  // namespace engine
namespace kit {
class Button;
}  // namespace kit

/// One piece kind of the grid.
struct PieceInfo {
    bool m_enough = false;
    int m_itemCount = 0;
    const CharacterCombineTemplate* m_row = nullptr;
};

class SceneAltarOfHeros : public SceneBase {
public:
    /// Why the grid is built again.
    enum class eRefreshType { Enter = 0, TierTab = 1, Possession = 2, Combined = 3 };
    enum class PanelMode { None = 0, Details = 1, Sources = 2 };

    SceneAltarOfHeros();
    ~SceneAltarOfHeros() override;

    void initScene() override;
    void releaseScene() override;
    void enableScene() override;
    void disableScene() override;
    void refreshScene(RefreshCode code, RefreshData* data) override;
    void update(float dt) override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onKeyReleased(engine::KeyCode key) override;

    /// True when a comes before b in the owned-only grid.
    static bool compareItem(const PieceInfo* a, const PieceInfo* b);
    /// The grid's vertical offset, for a container of that height with the selected item on that row (or none).
    static float calculateScrollOffset(float containerHeight, std::optional<int> selectedRow,
                                       std::optional<float> saved, bool& savedUsed);

private:
    static constexpr int kTabCount = 6;  // Indexed by tab; there is no tab 1.

    // The grid
    void initLayer();
    void initLayerTop();
    void initResourceUI();
    void initLayerHeroPiece();
    void initLayerBottom();
    void initTierTab();
    void initPossessionToggle();
    void getCurPieceList(const std::vector<const CharacterCombineTemplate*>& rows);
    void releaseCurPieceList();
    void refreshHeroPieceList(eRefreshType reason);
    kit::Button* createHeroPieceItem(PieceInfo* entry);
    void refreshHeroPiece(kit::Button* item);
    float calculateScrollOffset(eRefreshType reason);
    void refreshTierTab(int tab);
    void refreshPossession(bool on);
    void refreshBadge();
    void onBack();
    void onSelectTier(int tab);
    void onPossession();
    void onHeroPiece(kit::Button* item);
    void parkState();
    PieceInfo* entryOf(const kit::Button* item) const;
    PieceInfo* selectedEntry() const;

    // The panel
    void initLayerInfo();
    void initLayerHeroPieceInfo();
    void initLayerStageInfo();
    void refreshLayerInfo();
    void refreshHeroPieceInfo();
    void refreshStageInfoList();
    void createStageInfoItem(int stageId, float y);
    void onCombine();
    void onUnitDetail();
    void onGainStageInfo();
    void onMoveToTemple(int stageId);
    void createCombineEffect();
    void updatePanel(float dt);
    void touchPreview(engine::Vec2 point);

    engine::Node* m_mainLayer = nullptr;
    engine::Node* m_topLayer = nullptr;
    kit::Button* m_backButton = nullptr;
    engine::Node* m_bottomLayer = nullptr;
    std::array<kit::Button*, kTabCount> m_tabs{};
    std::array<engine::NineSlice*, kTabCount> m_tabBadges{};
    engine::Size m_windowSize;

    kit::Button* m_possessionToggle = nullptr;
    engine::Sprite* m_possessionKnob = nullptr;
    engine::Label* m_possessionLabel = nullptr;

    engine::Node* m_pieceLayer = nullptr;
    engine::Node* m_emptyLayer = nullptr;
    engine::ScrollView* m_pieceView = nullptr;
    std::vector<kit::Button*> m_pieceItems;
    engine::Vec2 m_savedGridOffset;

    engine::Node* m_panel = nullptr;
    engine::Node* m_detailsLayer = nullptr;
    CharacterBase* m_preview = nullptr;
    engine::Node* m_sourcesLayer = nullptr;
    engine::ScrollView* m_stageView = nullptr;
    engine::Vec2 m_savedStageOffset;
    RigAniNode* m_combineEffect = nullptr;

    int m_tierTab = 0;
    bool m_ownedOnly = false;
    std::vector<std::unique_ptr<PieceInfo>> m_entries;
    kit::Button* m_selected = nullptr;
    int m_preSelection = -1;
    PanelMode m_panelMode = PanelMode::None;
    int m_combinedUnit = 0;
    engine::Vec2 m_touchBegan;
};
