// The battle screen. It turns frame time into fixed steps and, in each, calls the managers in a fixed order, on which
// replays rest. It owns the layers, the camera, the war machine, the castle, the cage, the effects and the HUD.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleFwd.h"
#include "data/siege/InputEventData.h"
#include "foundation/FloatSpring.h"
#include "foundation/vocabulary/SoundId.h"
#include "templates/TemplateFwd.h"
#include "ui/SceneBase.h"

class Background;
class BattleEffects;
class Cage;
class TutorialDirector;

namespace engine {
class Action;
class ScrollView;
}  // namespace engine

class SceneGame : public SceneBase {
public:
    /// Null unless the battle is the current screen.
    static SceneGame* current();

    SceneGame();
    ~SceneGame() override;

    void initScene() override;
    void releaseScene() override;
    void enableScene() override;
    void disableScene() override;
    void update(float dt) override;
    void refreshScene(RefreshCode code, RefreshData* data) override;
    void refreshResource() override;
    void changeScene(SceneType type);

    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesMoved(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;
    void onTouchesCancelled(const engine::Touches& touches) override;
    void onKeyReleased(engine::KeyCode key) override;

    // Its parts. All but the effects may be null.
    BattleEffects& effects();
    engine::Layer* getGroundLayer() const { return m_groundLayer; }
    GameUILayer* getGameUILayer() const { return m_hud; }
    HumanTank* getHumanTank() const { return m_tank; }
    UndeadPortal* getUndeadPortal() const { return m_castle; }
    Cage* getCage() const { return m_cage; }
    Background* getBackground() const { return m_background.get(); }

    // Passed on to the HUD
    void refreshHumanTankHP();
    void refreshUndeadPortalHP();
    void resetUnitGuide();

    void enableMenuBuffIcon();
    void disableMenuBuffIcon();
    void playBGM();
    void onPlayBGM();
    /// The warning that time is running out.
    void createCaution();
    void releaseCaution();
    void updateCaution(float dt);

    // The camera. Its offset runs from 0 at the left end down to minus the width that is out of sight.
    void enableScrollView();
    void disableScrollView();
    bool isEnableScrollView() const;
    float getScrollViewOffsetX() const;
    /// Travels there, with dragging off meanwhile.
    void setScrollViewOffsetX(float x);
    /// The battlefield x in the middle of the screen.
    float getScrollViewScreenCenterX() const;
    void setScrollViewScale(float scale);
    void setScrollViewScaleMin();
    /// The spring alone steers the camera; there is nothing else to undo.
    void resetAutoBattle() {}
    /// Where following the front starts from, as a distance from the left end.
    void setAutoBattleSpring(float position);
    /// Stops following the front for a while.
    void setAutoScrollDelayTime();
    void doBossScrollMove();

    // Inputs. Whatever the player does that changes a siege goes through here, to be run and recorded by the next step.
    void addInputEventData(InputEventType type, int intValue = 0, float floatValue = 0,
                           const std::string& stringValue = {});
    bool hasInputEventData(InputEventType type) const;

    // The end
    /// For GameManager, which decides it.
    void gameOver();
    void requestResult();
    /// Plays the same battle again in place, from the ready phase.
    void restart();
    void reset();
    /// As `reset`, but the arena's waves and the damage numbers stay as they are.
    void restartQuest();

    // Replies
    void responseBigBossStart(int stageId);
    void responseBigBossEnd(bool win, double curHp);
    void responseDayBossStart();
    void responseDayBossEnd(bool win, double damage, double respawnTime, double serverTime);
    void responseWorldBossStart(int playCount);
    void responseWorldBossEnd();
    void responseQuestRestart(const StageTemplate* row);

    // Dialogue
    void hideDialogue() override;
    void onDialogueBtn1() override;
    void onDialogueBtn2() override;
    void setNPCDIalogue(bool showing) { m_npcDialogue = showing; }

    // The tutorial
    /// Runs its steps until one has to wait. Whatever a step waits for calls this again.
    void processTutorialSequence();
    /// Hands the camera back to following the front.
    void processTutorialAutoScroll();
    /// 0 when no step is waiting.
    int getTutorialCurSequenceID() const;
    int getTutorialUnitID(int slot) const;
    bool isTutorialUnitLock(int slot) const;
    void enableTutorialSkipBtn();
    void onTutorialSkip();
    void stopTutorialDialogueSoundEffect();
    /// For the end of a scripted node's actions: a child of the scene, or one of the ground layer. Null does nothing.
    void onTutorialRemoveNode(engine::Node* node);
    void onRemoveNode(engine::Node* node);

private:
    friend class TutorialDirector;

    /// Leaves for the screen that a dialogue's guide points to.
    void selectedScene(int guideTypeId, int guideId);

    // Setting up. A tutorial takes these steps in its own order.
    void initLayer();
    void initScrollView();
    void initScrollWidth();
    void insertBackGroundLayer(int key, engine::Layer* layer) { m_backgroundLayers[key] = layer; }
    static void shareGroundLayer(engine::Layer* ground);
    void initRandomSeed();
    void initBackground();
    void initScrollViewPos();
    void initTank();
    void initHumanTank();
    void initUndeadPortal();
    void initCage();
    void initBoss();
    void initTower();
    void initTierFlag();
    void initGameUI();
    void doPreloadingCommon();
    void initTutorial();
    void releaseTutorial();

    void releaseBattlefield();

    // The ready phase
    void initReadyState();
    void runReadyAction();
    void onGameStart();
    void onGameStartTemp();

    // One step: the live or the recorded inputs, then the game or the tutorial.
    void runStep(float dt);
    /// Pauses or resumes where the HUD has asked for it, and answers whether it paused.
    bool carryOutPause();
    void updateInputDatas(float dt);
    void updateReplay(float dt);
    void updateGame(float dt);
    void updateTutorial(float dt);
    void updateReady(float dt);
    void updatePlay(float dt);
    void updateGameOver(float dt);
    void checkEnd();
    /// Moves the camera to the node that it follows, and the background against it.
    void updateCameraFollow(float dt);
    void updateAutoScroll(float dt);
    void updateShake(float dt);
    void updateRigEffectNodes(float dt);

    // The camera
    /// The part of the field's width that is out of sight.
    float getHiddenWidth() const;
    void placeCamera(float offsetX);
    /// Has the camera follow a new node, which starts where the camera is and runs `move`.
    void leadCamera(const engine::Action& move);
    void rushCamera(float offsetX, std::function<void()> afterwards);
    void onEndScroll();
    /// Shows a replay's field from its left end.
    void onStartReplay(float dt);

    // The end, and the restart in place
    void playStageEnding(bool win);
    void playSiegeEnding(bool win);
    void onMultiEndScroll();
    void onMultiEndMeteor1();
    void onMultiEndMeteor2();
    void onMultiEndMeteor3();
    void onMultiEndMeteor4();
    void dropFinaleMeteor(int number);
    void onMultiEndGroundBomb();
    void onEndGameOver();
    void onArenaResult();
    int getBossDamage() const;
    /// `whole` also restarts the arena's waves and clears the damage numbers.
    void clearBattlefield(bool whole);
    void rebuildBattlefield();

    /// Does nothing without a HUD.
    void tellHud(void (GameUILayer::*operation)());

    engine::Layer* m_gameLayer = nullptr;
    engine::Layer* m_groundLayer = nullptr;
    engine::Layer* m_uiLayer = nullptr;
    engine::ScrollView* m_scrollView = nullptr;
    engine::Node* m_cameraFollowNode = nullptr;  // While there is one, its x is the camera's offset.
    FloatSpring m_autoScrollSpring;
    float m_autoScrollDelay = 0;
    float m_readyTime = 0;  // Of a siege, which counts it in steps.

    std::map<int, engine::Layer*> m_backgroundLayers;
    std::unique_ptr<Background> m_background;
    std::unique_ptr<BattleEffects> m_effects;
    engine::Node* m_caution = nullptr;

    GameUILayer* m_hud = nullptr;
    HumanTank* m_tank = nullptr;
    UndeadPortal* m_castle = nullptr;
    Cage* m_cage = nullptr;

    std::vector<InputEventData> m_inputs;
    bool m_stageClearDialogue = false;  // The result request waits for the dialogue to close.
    bool m_npcDialogue = false;
    // Played again when a guide's request is refused and the battle stays; kept from the first of the taps that wait.
    std::optional<MusicId> m_musicBeforeGuide;
    bool m_tutorialScrollLock = true;
    engine::WeakPtr<TutorialDirector> m_tutorial;  // Null in a battle without a script.
};
