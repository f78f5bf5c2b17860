// One of the two defence towers of the player's siege base: its level, figures and defence-unit capacity, the way to
// its defence deck, and the upgrade to its next level with a preview of what that brings.
#pragma once

#include <array>

#include "ui/PopupBaseWindow.h"

// The class holds these types only through pointers, so declaring their names is enough here.
// engine::Node is not declared in this header and has to come in through PopupBaseWindow.h.
struct TowerTemplate;
class RigAniNode;
class TowerBase;
namespace engine {
class Label;
class Sprite;
}  // namespace engine
namespace kit {
class Button;
}

class PopupTowerInfoWindow : public PopupBaseWindow {
public:
    ~PopupTowerInfoWindow() override;

    void update(float dt) override;
    void initWindow() override;
    void disableWindow() override;
    void enableWindow() override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesMoved(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;
    void refreshPopup(RefreshCode code, RefreshData* data) override;

    // Null until m_tower has been set, so a caller has to test the result. The pointer gives read
    // access only.
    const TowerTemplate* getTowerTemplate() const { return m_tower; }
    // Reports the flag alone and does not look at m_preview, so it is no promise that the pointer
    // is set.
    bool isPreviewShown() const { return m_previewShown; }

private:
    void selectedTowerTemplate(int code);
    int deckTypeOfTower() const;
    void initMainWindow();
    void initTowerLayer();
    void initStatLayer();
    void releaseTowerLayer();
    void releaseStatLayer();
    void refreshTowerLayer();
    void refreshStatLayer();
    void refreshLayer();
    void refreshCapacity();
    void makeCommitButton();
    void upgradeStatLayer();
    void none_UpgradeStatLayer();
    void createUpgradeEffect();

    void onClose();
    void onOtherTower();
    void onDefUnitMng();
    void onUpgrade();
    void onUpgradeCommit();

    const TowerTemplate* m_tower = nullptr;
    const TowerTemplate* m_preview = nullptr;
    int m_pendingTower = 0;

    // The node pointers from here on are raw: they keep nothing alive by themselves, and they
    // start at null so that a part not yet built can be told from one that exists.
    engine::Sprite* m_background = nullptr;
    engine::Node* m_towerLayer = nullptr;
    TowerBase* m_towerNode = nullptr;
    engine::Sprite* m_deckBar = nullptr;
    float m_deckBarWidth = 0;
    engine::Label* m_deckLabel = nullptr;

    engine::Node* m_statLayer = nullptr;
    engine::Sprite* m_capacityBar = nullptr;
    float m_capacityBarWidth = 0;
    engine::Label* m_capacityLabel = nullptr;
    kit::Button* m_closeButton = nullptr;
    kit::Button* m_previousButton = nullptr;
    kit::Button* m_nextButton = nullptr;
    kit::Button* m_defenceButton = nullptr;
    kit::Button* m_upgradeButton = nullptr;

    // The empty braces set all three pointers to null; without them the elements would start with
    // indeterminate values.
    std::array<engine::Sprite*, 3> m_arrows{};
    std::array<engine::Label*, 3> m_differences{};
    kit::Button* m_commitButton = nullptr;
    // Starts true, so the window counts as enabled before enableWindow has run even once.
    bool m_enabled = true;
    bool m_previewJustOpened = false;
    bool m_previewShown = false;

    RigAniNode* m_effect = nullptr;
    engine::Sprite* m_levelUp = nullptr;
};
