// The heads-up display of a battle: all that the player sees and touches over the field, and the holder of the pause
// panel and the result screens. It runs no rules of its own. `UtilGame::getGameUILayer` finds it.
#pragma once

#include <string>

#include "battle/BattleFwd.h"
#include "battle/machine/CannonState.h"
#include "battle/results/ResultType.h"
#include "data/stage/ResultData.h"
#include "engine/scene/Node.h"
#include "foundation/vocabulary/StageType.h"
#include "foundation/vocabulary/TextId.h"

class GameUIResultLayer;
struct SelectedBigBossData;

class GameUILayer : public engine::Node {
public:
    // Life
    void initLayer(SceneGame* scene);
    void setHumanTank(HumanTank* tank) { m_tank = tank; }
    void startGamePlay();
    void update(float dt) override;
    void releaseLayer();
    /// Its own share of a restart in place.
    void reset();
    // These two close the result screen and restart the scene.
    void restartGame();
    void restartQuest(StageModeType mode);

    // Input
    void enableLayer();
    void disableLayer();
    bool isEnabledLayer() const { return m_enabled; }
    void touchBegin(engine::Vec2 point);
    void touchEnd(engine::Vec2 point);
    /// Leaves a replay.
    void onMultiRetreat();

    // The pause. It is only reserved here, and the scene carries it out between two steps.
    /// What the pause button does.
    void onPause();
    /// The back key under the pause panel: closes its options, or else resumes.
    void onPauseBackKey();
    void setReservedPause(bool reserved) { m_reservedPause = reserved; }
    bool isReservedPause() const { return m_reservedPause; }
    void setReservedResume(bool reserved) { m_reservedResume = reserved; }
    bool isReservedResume() const { return m_reservedResume; }
    void runPause();
    void runResume();
    void enablePauseLayer();
    void disablePauseLayer();

    // Presentations
    void runShowLayer();
    void runHideLayer();
    void runActionGameStart();
    void playDoubleKO();
    void showBlackLayer(bool shown);

    // Displays
    void refreshTopMyHP();
    void refreshTopEnemyHP();
    void playTopMyHPLightEffect();
    void playTopEnemyHPLightEffect();
    void playActionTopMyHP();
    void refreshGold();
    void refreshDiamond();
    void refreshResource();
    void refreshBottomEnergy();
    void ShowChatButton(bool shown);
    void hideHumanIndicator();
    void hideUndeadIndicator();
    void resetUnitGuide();
    double getBossAccrueDamage() const;
    void UpdateEinherjarGage();
    /// Moves the berserker gauge for a card that was played.
    void processEinherjar(const std::string& unitId);

    // The war machine's controls. Top buttons 1 and 2 are its top skills, and 3 calls the numen.
    CannonState getCannonState() const { return m_cannonState; }
    void setCannonState(CannonState state) { m_cannonState = state; }
    void setReservedCannonState(CannonState state, bool force);
    void refreshTankSkill();
    void selectedTankActiveSkillBtn();
    void unselectedTankActiveSkillBtn();
    void disableTankActiveSkillBtn();
    void selectedTankTopSkillBtn(int button);
    void unselectedTankTopSkillBtn(int button);
    void disableTankTopSkillBtn(int button);
    /// Pays, aims and queues the input.
    void doTankTopSkill(int button);
    bool isUsedNumen() const { return m_usedNumen; }

    // The other controls
    /// Plays the card of that unit.
    void useMultiUnit(const std::string& unitId);
    void OnSkillFastCooltime();
    void enableChargeEnergyMenu(bool enabled);
    void runActionHideChargeEnergy();
    void enableAutoBattleMenu(bool enabled);
    void enableFastBattleMenu(bool enabled);
    void RefreshAutoBattleList();

    // Results
    void requestSingleResult();
    ResultData& getResultData() { return m_resultData; }
    void createSingleResult();
    void createTempleResult();
    void createQuestResult();
    void createMultiResult();
    void createArenaResult();
    void createWorldBossResult();
    void createBigBossResult();
    void createDayBossResult();
    void createGuildRaidResult();
    void createResultLayer(ResultType type);
    /// Null while there is none.
    GameUIResultLayer* getResultLayer() const { return m_resultLayer; }
    /// The next step closes the experience screen and opens what follows it.
    void setDeleteExpLayer(bool close) { m_deleteExpLayer = close; }
    // These lead to the mode that a stage has just opened.
    void onMultiUnlockStage();
    void onWarfareUnlockStage();

    // The panel of a chapter boss that has appeared
    void initBossAppearanceLayer(SelectedBigBossData* boss);
    void removeBossAppearanceLayer();
    void enableAppearanceLayer();
    void disableAppearanceLayer();
    void refreshPartyMenu();

    // Repeating the battle
    void onContinueBattle();
    void endContinueBattle();
    void setEnableContinueBattleButton(bool enabled);
    void setChapterBossCountdown(bool forBoss);
    void startCountdown();
    void stopCountdown();

    // The tutorial builds the HUD piece by piece.
    void initTopHP();
    void initPauseMenu();
    void initCannonFrame();
    void initTankTopSkill();
    void initBottomEnergy();
    void initBottomUnitButtons();
    void initChargeEnergy();
    void InitEinherjarUI();
    void appearBtnAdviceOnce();
    void setVisibleBottomEnergy(bool visible);
    void runShowLeftLayer();
    void runShowTopLayer();
    void runShowBottomLayer();
    void runShowIngameButtonLayer();
    void runActionGameStartText();
    void playDLine();
    /// False while the panels are sliding in.
    void setEndShowUI(bool ended) { m_endShowUI = ended; }
    bool isEndShowUI() const { return m_endShowUI; }

    // The tutorial's lessons
    void initTutorialUnitButton(TextId message);
    void initTutorialTankSkill(TextId message);
    void initTutorialNumenSkill(TextId message);
    void hideTutorialUnitButton();
    void hideTutorialTankSkill();
    void hideTutorialNumenSkill();
    /// The deck slot whose button the lesson waits for; 0 is none.
    void setTutorialUnitType(int slot);
    bool isTutorialUseUnitButton() const;
    bool isTutorialUseAllUnitButton() const;

private:
    HumanTank* m_tank = nullptr;
    bool m_enabled = true;
    bool m_reservedPause = false;
    bool m_reservedResume = false;
    bool m_endShowUI = true;

    CannonState m_cannonState = CannonState::Stop;
    bool m_usedNumen = false;

    ResultData m_resultData;
    GameUIResultLayer* m_resultLayer = nullptr;
    bool m_deleteExpLayer = false;
};
