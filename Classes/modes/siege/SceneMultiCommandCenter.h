// The siege base: the player's own towers and castle on a field that scrolls sideways, or a building site while
// sieges are still locked. The same screen shows a matched opponent's base before the attack (standby), and another
// player's base on a visit, from which a friendly siege can start.
#pragma once

#include <vector>

#include "battle/session/Background.h"
#include "scenes/lobby/hub/SceneHub.h"

class CharacterBase;
class TowerBase;

namespace engine {
class Label;
class ScrollView;
class Sprite;
}  // namespace engine
namespace kit {
class Button;
}

class SceneMultiCommandCenter : public SceneHub {
public:
    enum class Mode { Undecided = 0, Construction = 1, OwnBase = 2, Standby = 3 };

    SceneMultiCommandCenter();

    void initScene() override;
    void releaseScene() override;
    void enableScene() override;
    void disableScene() override;
    void update(float dt) override;
    void refreshResource() override;
    void refreshScene(RefreshCode code, RefreshData* data) override;
    void __DoSceneEnterEvent() override;
    void onBottomMultiStart() override;
    void updateBadge() override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;
    void onTouchesCancelled(const engine::Touches& touches) override;
    void onKeyReleased(engine::KeyCode key) override;

    /// Starts the siege battle on the siege stage. Also called by the reply to the siege start.
    void startMulti();

    static bool isUnlockWarfare();
    static bool canBattleStart();
    static bool isPlayFriendlySiegeMatch();

    Mode getMode() const { return m_mode; }
    bool isDataReady() const { return m_dataReady; }

private:
    SceneType ownType() const override { return SceneType::MultiCommandCenter; }
    bool isDue(EntryStep step) override;
    void perform(EntryStep step) override;

    static bool isVisit();
    static bool isStandby();

    // The field
    void initMain();
    void initScrollView();
    void initLayer();
    void initBG();
    void initBackground();
    void releaseBackground();
    void scrollViewDidScroll();
    void initTowers();
    void releaseTowers();
    void initTierFlag();
    void buildScreen();

    // The header and the controls of the own base
    void initTopMenu();
    void initMyInfo();
    void initBackButton();
    void initBottomControls();
    void createBattleInfoButton();
    void initMultiBattleGate();
    void initTierInfo();
    void releaseTierInfo();
    void updateRewardResetLabel();
    void updateFingerRig();

    // The intro scroll
    void runScrollView();
    void onRunScrollViewMove();
    void onEndScrollViewMove();
    void setHidePosLayer();
    void showAllLayers();
    void onEndShowAllLayers();

    // Handlers
    void onBack();
    void onVillage();
    void onMultiGate();
    void onMultiSign();
    void onBattleInfo();
    void onTowerTouched(TowerBase& tower);
    void tintTowers(engine::Vec2 point, bool pressed);

    // Standby, the visit and the friendly siege
    void initStandbyScreen();
    void initStandbyTowers();
    void initStandbyLeftUI();
    void initStandbyRightUI();
    void initStandbyBottomUI();
    void initMyGuildInfo();
    void initEnemyGuildInfo();
    void initVisitMain();
    void initVisitBackButton();
    void initVisiterInfo();
    void initStartFriendlySiegeMatchButton();
    void initVisitChatButton();
    void initOpponentInfoButton();
    void onStandbyGiveUp();
    void onStandbyStart();
    void _onResponseAttackStart();
    void onOpponentInfo();
    void onEndVisit();
    void onReadyFriendlySiegeMatch();
    void _onResponseFrendlyMatchStart();
    void setStandbyButtonsEnabled(bool enabled);

    Mode m_mode = Mode::Undecided;
    bool m_dataReady = false;
    bool m_introScrolled = false;
    bool m_introScrollRunning = false;
    bool m_towerTouchAllowed = true;
    int m_refresh95Count = 0;
    float m_standbyTime = 0;
    float m_fieldWidth = 0;

    Background m_background;
    bool m_backgroundBuilt = false;
    engine::ScrollView* m_scrollView = nullptr;
    engine::Layer* m_groundLayer = nullptr;
    std::vector<engine::Layer*> m_backgroundLayers;  // By draw order 22, 24, 25, 26 and 27.
    std::vector<CharacterBase*> m_builders;

    engine::Node* m_tierFlag = nullptr;
    std::vector<engine::Node*> m_tierPlates;
    kit::Button* m_backButton = nullptr;
    kit::Button* m_battleInfoButton = nullptr;
    engine::NineSlice* m_battleInfoBadge = nullptr;
    std::vector<engine::Node*> m_startDecorations;  // The icon, the cost and the caption on the start button.
    engine::Label* m_rewardResetLabel = nullptr;
    kit::Button* m_gate = nullptr;
    kit::Button* m_sign = nullptr;

    engine::Sprite* m_leftPanel = nullptr;
    engine::Sprite* m_rightPanel = nullptr;
    kit::Button* m_giveUpButton = nullptr;
    kit::Button* m_opponentInfoButton = nullptr;
    kit::Button* m_startButton = nullptr;
};
