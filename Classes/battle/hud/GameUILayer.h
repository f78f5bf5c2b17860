// The heads-up display of a battle: all that the player sees and touches over the field, and the holder of the pause
// panel and the result screens. It runs no rules of its own. `UtilGame::getGameUILayer` finds it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/BattleFwd.h"
#include "battle/machine/CannonState.h"
#include "battle/results/ResultType.h"
#include "data/stage/ResultData.h"
#include "engine/scene/Node.h"
#include "foundation/vocabulary/StageType.h"
#include "foundation/vocabulary/TextId.h"

class BattleSwitch;
class BerserkerGauge;
class BossDamagePanel;
class CannonGauge;
class ContinueBattleButton;
class ContinueBattleCountdown;
class EnergyBar;
class GameUIBossAppearanceLayer;
class GameUIMultiBottomLayer;
class GameUIPauseLayer;
class GameUIResultExpLayer;
class GameUIResultLayer;
class GameUIRewardNumenLayer;
class HudPanel;
class ManaCharge;
class NumenButton;
class OffscreenIndicator;
class SkillButton;
class TopDisplays;
class UnitFace;
class UnitGuide;
class UnitRow;
class WorldBossRewardGold;
struct CharacterTemplate;
struct SelectedBigBossData;

class GameUILayer : public engine::Node {
public:
    // Life
    void initLayer(SceneGame* scene);
    void setHumanTank(HumanTank* tank) { m_tank = tank; }
    HumanTank* getHumanTank() const { return m_tank; }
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
    /// The result screens follow no drag; the scene still reports every one.
    void touchMove(engine::Vec2 point);
    void touchEnd(engine::Vec2 point);
    /// A cancelled touch is reported as ended instead; this hears nothing of its own.
    void touchCancel(engine::Vec2 point);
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
    /// Null while the battle is not paused.
    GameUIPauseLayer* getGameUIPauseLayer() const { return m_pauseLayer; }

    // Presentations
    void runShowLayer();
    void runHideLayer();
    /// Slides a part of the in-game button layer up and away.
    void runActionHideTopMenu(engine::Node* node);
    // A control that has had its use drifts off the panel: down, or up, as it fades. Null is ignored.
    void runActionHideBottomNode(engine::Node* node, bool fadeOnly);
    void runActionHideTopNode(engine::Node* node, bool fadeOnly);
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
    void initUndeadIndicator();
    void initHumanIndicator();
    void releaseUndeadIndicator();
    void releaseHumanIndicator();
    void showUndeadIndicator();
    void hideUndeadIndicator();
    void showHumanIndicator();
    void hideHumanIndicator();
    /// The foremost unit of that side, or null.
    const CharacterBase* getTargetUndeadIndicator() const;
    const CharacterBase* getTargetHumanIndicator() const;
    void resetUnitGuide();
    void removeDamageUI();
    double getBossAccrueDamage() const;
    void createWorldBossRewardGold();
    void releaseWorldBossRewardGold();
    void UpdateEinherjarGage();
    /// Moves the berserker gauge for a card that was played.
    void processEinherjar(const std::string& unitId);
    /// The same for any summon. A berserker empties the gauge.
    void countSummon(const CharacterTemplate* unit);
    float getEinherjarGageAniTime() const;
    /// The look of every unit button or card whose unit is an Einherjar.
    void changeGameUIButtonEinherjarBerserker(float aniTime);
    void changeGameUIButtonEinherjarNormal();

    // The war machine's controls. Top buttons 1 and 2 are its top skills, and 3 calls the numen.
    CannonState getCannonState() const { return m_cannonState; }
    void setCannonState(CannonState state) { m_cannonState = state; }
    void setReservedCannonState(CannonState state, bool force);
    void refreshTankSkill();
    /// Its button is there, and not cooling down.
    bool isEnableTankActiveSkill() const;
    void selectedTankActiveSkillBtn();
    void unselectedTankActiveSkillBtn();
    void enableTankActiveSkillBtn();
    void disableTankActiveSkillBtn();
    void setVisibleTankActiveProgress(bool visible);
    bool isVisibleTankActiveProgress() const;
    bool isEnableTankTopSkill(int button) const;
    bool isTankTopSkillCooltime(int button) const;
    void selectedTankTopSkillBtn(int button);
    void unselectedTankTopSkillBtn(int button);
    void enableTankTopSkillBtn(int button);
    void disableTankTopSkillBtn(int button);
    void setVisibleTankTopSkillProgress(int button, bool visible);
    bool isNumenSkillCooltime() const;
    /// Pays, aims and queues the input.
    void doTankTopSkill(int button);
    bool isUsedNumen() const { return m_usedNumen; }
    void enableNumenButton();

    // The other controls
    /// Plays the card of that unit.
    void useMultiUnit(const std::string& unitId);
    void OnSkillFastCooltime();
    void enableBottomUnitButtons(bool enabled);
    void enableChargeEnergyMenu(bool enabled);
    bool isChargeEnergyCooltime() const;
    void runActionHideChargeEnergy();
    void enableAutoBattleMenu(bool enabled);
    void enableFastBattleMenu(bool enabled);
    void RefreshAutoBattleList();
    /// The class that auto battle summons next; 0 is none.
    int getAutoBattleTargetUnit() const;
    void setAutoBattleTargetUnit(int slot);
    /// The player has summoned that class by hand, so auto battle need not.
    void passAutoBattleTarget(int slot);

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
    GameUIResultLayer* getGameUIResultLayer() const { return m_resultLayer; }
    void releaseResult();
    /// The experience screen after a win, which leads to the result screen.
    void onResultExp();
    void releaseResultExpLayer();
    /// Between the temple's experience screen and its result, when the reward holds a numen.
    void createRewardNumenLayer();
    void releaseRewardNumenLayer();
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
    void initContinueBattleButton();
    void initContinueBattleCountdown();
    void onContinueBattle();
    void endContinueBattle();
    void setEnableContinueBattleButton(bool enabled);
    /// The same, as a timer's callback.
    void disableContinueBattleButton(float) { setEnableContinueBattleButton(false); }
    /// Greyed while the pause panel is open.
    void pauseContinueBattleButton();
    void resumeContinueBattleButton();
    void setChapterBossCountdown(bool forBoss) { m_chapterBossCountdown = forBoss; }
    bool isChapterBossCountdown() const { return m_chapterBossCountdown; }
    void startCountdown();
    void stopCountdown();

    // The tutorial builds the HUD piece by piece.
    void initTopHP();
    void releaseTopHP();
    void initPauseMenu();
    void releasePauseMenu();
    void initCannonFrame();
    void releaseCannonFrame();
    void initTankTopSkill();
    void releaseTankTopSkill();
    void initBottomEnergy();
    /// The cells of a charging stage, and the one bar of a fixed one.
    void releaseBottomEnergy();
    void reelaseBottomEnergyFix();
    void hideBottomEnergyBar();
    void initBottomUnitButtons();
    void releaseBottomUnitButtons();
    void initChargeEnergy();
    void releaseChargeEnergy();
    void InitEinherjarUI();
    void __ReleaseEinherjarUI();
    void appearBtnAdviceOnce();
    void setVisibleBottomEnergy(bool visible);
    void runShowLeftLayer();
    void runShowTopLayer();
    void runShowBottomLayer();
    void runShowIngameButtonLayer();
    void runActionGameStartText(float delay = 0);
    void onBattleStartSound();
    /// Flashes speed lines in the corners: on a layer for as long as it lasts, else three times.
    void playDLine(engine::Node* layer = nullptr);
    void releaseTutorialMessage();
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
    void setTutorialUnitType(int slot) { m_tutorialUnitType = slot; }
    int getTutorialUnitType() const { return m_tutorialUnitType; }
    bool isTutorialUseUnitButton() const;
    bool isTutorialUseAllUnitButton() const;
    /// The swelling halo on the control that a lesson asks for: 2 the active skill, 3 and 4 the top skills, 5 the
    /// numen. Any other kind shows none.
    void createTutorialPoint(int kind);
    void releaseTutorialPoint();

private:
    // Draw orders of its own children
    static constexpr int kPanelZ = 85;
    static constexpr int kIndicatorZ = 94;
    static constexpr int kBlackZ = 95;
    static constexpr int kScreenZ = 96;
    static constexpr int kNumenRewardZ = 98;
    static constexpr int kContinueButtonZ = 100;
    static constexpr int kBossAppearanceZ = 103;
    static constexpr int kCountdownZ = 113;

    static constexpr int kNumenButton = 3;

    void initBottomControls();
    void createMultiBottomLayer();
    void releaseMultiBottomLayer();
    void updateMultiBottomLayer(float dt);
    void updateBottomEnergy(float dt);
    void refreshBottomUnitButtons();
    void updateBottomUnitButtons(float dt);
    /// Greys the charge out when the diamonds no longer pay for it.
    void refreshChargeEnergy();
    void updateChargeEnergy(float dt);
    void initMultiRetreatMenu();
    void releaseRetreatMenu();
    void initDamageUI();
    void updateDamageUI(float dt);
    void updateWorldBossRewardGold(float dt);
    void updateUndeadIndicator(float dt);
    void updateHumanIndicator(float dt);
    void onUndeadIndicator();
    void onHumanIndicator();
    bool lookAtIndicatorTarget(const CharacterBase* target);
    void updateUnitGuide(float dt);
    void onShowBottomLayer();
    /// The countdown has run out: the next battle of the run, from the result screen or the boss's panel.
    void endCountdown();
    void endCountdownForChapterBoss();
    void setEnabled(bool enabled);
    void updateUILayer(float dt);
    void releasePauseLayer();
    GameUIPauseLayer* createPauseLayer();
    /// Of the row or of the cards.
    std::vector<UnitFace*> unitFaces() const;

    // The war machine
    /// Null for a button that is not there.
    SkillButton* topSkill(int button) const;
    void initTankActiveSkill();
    void releaseTankActiveSkill();
    /// Everything starts cooling down.
    void initTankSkillCooltime();
    void initNumenButton();
    void releaseNumenButton();
    /// Greys the numen out when diamonds must pay for it and no longer do.
    void refreshNumenButton();
    void refreshTankTopSkillCount();
    void refreshCannonNeedle();
    void updateCannonControl(float dt);
    void updateCannonUp(float dt);
    void updateCannonDown(float dt);
    void updateTankSkill(float dt);
    void updateNumenSkill(float dt);
    void runActionHideNumenSkill();
    bool canPayTopSkill(int button) const;
    void onTankActiveSkill();
    void onTankTopSkill1();
    void onTankTopSkill2();
    void onNumen();
    void callNumen();

    // Auto and fast battle
    void initBattleMode();
    void releaseBattoleMode();
    void initAutoBattleMenu();
    void releaseAutoBattleMenu();
    void initFastBattleMenu();
    void releaseFastBattleMenu();
    void onAutoBattleOn();
    void onAutoBattleOff();
    void onFastBattleOn();
    void onFastBattleOff();
    void createAutoButtonTooltip();
    void createFastButtonTooltip();
    void createLockedTooltip(TextId title);
    void onFadeOutTooltip();
    void unlockAutoBattleMenu();
    void unlockFastBattleMenu();
    void unlockButtonInfo(bool autoUnlocked, bool fastUnlocked);
    void shrinkUnlockRing(engine::Node* ring);
    /// The ring that an unlock has shrunk turns on for ever.
    void _onEndButtonScaleAction(engine::Node* ring);

    // The end
    void runWinAction(ResultType onLoss);
    void runWinActionAtQuest();
    void runWinActionAtMulti();
    void onResultQuest();
    void onResultMulti();
    void playVictoryText(float fromScale, std::function<void()> next);
    void createResultExpLayer();
    void leaveResultExpLayer();
    void onEndDoubleKO();
    void onEndDoubleKOFadeInOut();
    void onStartRematch();

    // Lessons
    void createTutorialMessage(TextId text, float y);
    /// Points at a control, with a line that explains it.
    void teach(int pointKind, TextId message);
    void onTutorialSkill1();
    void onTutorialSkill2();
    void teachTopSkill(int button);
    void endTeaching();

    SceneGame* m_scene = nullptr;
    HumanTank* m_tank = nullptr;
    bool m_enabled = true;
    bool m_reservedPause = false;
    bool m_reservedResume = false;
    bool m_endShowUI = true;

    // These are there from `initLayer` on. Any other child may be null.
    engine::Node* m_blackLayer = nullptr;
    HudPanel* m_leftLayer = nullptr;
    HudPanel* m_topLayer = nullptr;
    HudPanel* m_bottomLayer = nullptr;
    HudPanel* m_buttonLayer = nullptr;
    engine::Node* m_tooltipLayer = nullptr;  // Holds the notice of a locked switch.
    UnitGuide* m_unitGuide = nullptr;

    TopDisplays* m_topDisplays = nullptr;
    engine::Node* m_retreatButton = nullptr;
    OffscreenIndicator* m_humanIndicator = nullptr;
    OffscreenIndicator* m_undeadIndicator = nullptr;
    BossDamagePanel* m_bossDamage = nullptr;
    WorldBossRewardGold* m_worldBossGold = nullptr;
    BerserkerGauge* m_berserkerGauge = nullptr;

    EnergyBar* m_energyBar = nullptr;
    UnitRow* m_unitRow = nullptr;
    ManaCharge* m_manaCharge = nullptr;
    GameUIMultiBottomLayer* m_deckBar = nullptr;

    CannonGauge* m_cannonGauge = nullptr;
    CannonState m_cannonState = CannonState::Stop;
    SkillButton* m_activeSkill = nullptr;
    std::array<SkillButton*, 2> m_topSkills{};
    NumenButton* m_numen = nullptr;
    bool m_usedNumen = false;

    engine::Node* m_pauseButton = nullptr;
    BattleSwitch* m_autoSwitch = nullptr;
    BattleSwitch* m_fastSwitch = nullptr;
    engine::Node* m_tooltip = nullptr;
    GameUIPauseLayer* m_pauseLayer = nullptr;

    ContinueBattleButton* m_continueButton = nullptr;
    ContinueBattleCountdown* m_countdown = nullptr;
    bool m_chapterBossCountdown = false;

    ResultData m_resultData;
    GameUIResultLayer* m_resultLayer = nullptr;
    GameUIResultExpLayer* m_expLayer = nullptr;
    GameUIRewardNumenLayer* m_rewardNumenLayer = nullptr;
    GameUIBossAppearanceLayer* m_bossAppearanceLayer = nullptr;
    bool m_deleteExpLayer = false;

    int m_tutorialUnitType = 0;
    engine::Node* m_tutorialMessage = nullptr;
    engine::WeakPtr<engine::Node> m_tutorialHint;
};
