// The screen that ends a battle: the outcome, the rewards, and the ways on. The HUD holds and steps it. It takes no
// taps until its bottom buttons are there, nor while the roulette turns or a popup lies over it.
#pragma once

#include <optional>
#include <vector>

#include "battle/BattleFwd.h"
#include "battle/results/ResultType.h"
#include "data/stage/ResultData.h"
#include "engine/scene/Node.h"
#include "foundation/vocabulary/TextId.h"
#include "ui/kit/TapGate.h"

class ResultHeader;
class RewardRoulette;
struct MatchRecord;
struct StageTemplate;
namespace kit {
class Button;
}

class GameUIResultLayer : public engine::Node, public kit::TapGate {
public:
    /// A button that cannot be used now, short of its price or of plays, stands dimmed to this.
    static constexpr int kDimmedOpacity = 50;

    void initLayer(SceneGame* scene, GameUILayer* hud, ResultType type);
    void updateLayer(float dt);
    ResultType getResultType() const { return m_resultType; }
    /// Asks the HUD to remove it.
    void setDelete(bool remove) { m_delete = remove; }
    bool isDelete() const { return m_delete; }

    void enableLayer();
    void disableLayer();
    /// Deaf under any popup, even when a late step has switched the menus on again beneath it.
    bool acceptsTaps() const override;
    void refreshResource();
    /// Only a roulette's boxes have tooltips, and only while the screen takes taps.
    bool isShowTooltipResult() const;
    void onTouchBegan(engine::Vec2 point);
    /// The end of a touch.
    void onTouch(engine::Vec2 point);

    // For the back key
    bool isEnabledBottomRestartButton() const;
    bool isEnabledBottomLeaveButton() const { return m_leave && acceptsTaps(); }
    void onRetry();
    void onLeave();

    // The roulette's share of the reply to a draw
    void setResponsePlusReward(bool arrived);
    /// All the remaining prizes have been asked for at once.
    bool isGetAllState() const;
    void responseGetAllReward();
    /// The draw has been refused.
    void enableBottomMenuExceptRewardMenu();

    void endContinueBattle();
    void retrySingleForContinueBattle();

private:
    using Reward = ResultData::Reward;
    static bool isWon();

    /// One button alone stands in the middle.
    enum class Slot { Left = -1, Middle = 0, Right = 1 };
    /// What may come between a campaign stage's result and the place that the player asked for.
    enum class Detour { Village, Siege, RescueDialogue, Guide, Encounter, Boss };

    struct RetryCost {
        ResourceType resource;
        int amount;
    };

    // The frame
    void initTopMenu();
    void initTopButtons();
    void refreshTopButtons();
    void initUnlockTags();
    void initStageText();
    void initPlayTime();
    void initBattleResultBG(bool win);
    void initBrightBG();
    void endActionResultInfoBg();
    void initResultInfoBG();
    float getInfoDelay() const;
    /// With `lift` the node rises into place.
    void runActionResultBG(engine::Node* node, bool lift) const;
    /// Waits for the kind's delay; with `lift` the node comes down into place.
    void runActionResultInfoBG(engine::Node* node, bool lift);
    void checkEnableLayer();
    /// Whether a touch may hide the opponent's card menu.
    bool isEnableTouch() const;
    const ResultData& result() const;
    bool is(std::initializer_list<ResultType> types) const;

    // The screen of each kind of battle
    void buildScreen();
    void initSingleResult();
    void initTempleResult();
    void initQuestResult();
    void initBigBossResult();
    void initDayBossResult();
    void initGuildRaidResult();
    void initBossResult();
    void initChapterBossBattleInfo();
    void initDayBossBattleInfo();
    void initGuildRaidBattleInfo();
    void initArenaResult();
    void initArenaRelayWinMark();
    void initArenaRecord();
    void initWorldBossResult();
    void initWorldBossRecord();
    void initMultiResult();
    void initMultiRecord(bool win);
    void initFriendlyMatchResult();
    void initFriendlySiegeMatchResult();
    void initBareResult(bool win, float buttonDelay);
    void initRecord(TextId caption, const MatchRecord& record);
    void initMatchUserInfo(int level, const std::string& name, const std::string& userId);
    void onMatchUserInfo(const std::string& name, const std::string& userId);

    // Rewards
    void initReward();
    void singleReward();
    void arenaReward();
    void worldBossReward();
    void chapterBossReward();
    void multiReward();
    void dayBossReward();
    void showRewards(const Reward& first, const std::optional<Reward>& second, bool animate);
    void showRefund(TextId caption, const Reward& refund);
    engine::Node* addRewardIcon(const Reward& reward, float x, bool animate);
    void addRewardCaption(TextId text, float x, bool animate);
    void addRewardBand();
    void runActionRewardIcon(engine::Node* node, bool animate) const;
    void initClearReward();
    void addStar(int star, int held);
    void initRandomReward();
    void onRouletteBusy(int price);
    void onRouletteIdle();

    // The bottom buttons
    void initBottomButtonsAfter(float seconds);
    void initBottomButtons();
    void initSingleBottomButtons();
    void initTempleBottomButtons();
    void initArenaBottomButtons();
    void initWorldBossBottomButtons();
    void initMultiBottomButtons();
    void initLeaveButton(Slot slot);
    void initNextButton(Slot slot);
    void initPrevButton(Slot slot);
    void initRetryButton(Slot slot);
    kit::Button* addBottomButton(std::string_view frame, bool flipped, TextId caption, Slot slot,
                                 std::function<void()> onTap);
    void setStateBottomButton(kit::Button* button, Slot slot, bool visible) const;
    void checkContinueBattle();
    void arrangeForRepeat(bool repeating);
    static void onAdventureAlram();

    // The ways on
    bool isMultiUnlockStage() const;
    bool isWarfareUnlockStage() const;
    bool isCheckEndChapter() const;
    void retry();
    void leave();
    void onNext();
    void onPrev();
    void onWorldMap();
    void onMainLobby();
    void onNextSingle();
    void onPrevSingle();
    void onWorldMapSingle();
    void onRetrySingle();
    void onRetryQuest();
    void onRetryDayBoss();
    void onRetryChapterBoss();
    void onRetryWorldBoss();
    bool payBossRetry(const StageTemplate* stage);
    /// Takes the first of them that is due, and says whether one was.
    bool takeDetour(std::initializer_list<Detour> detours);
    bool take(Detour detour);
    /// The village has opened: the units march off to it.
    bool doMultiUnlockStage();
    /// The siege has opened: the units march off to its command center.
    bool doWarfareUnlockStage();
    void marchOff(void (GameUILayer::*arrive)());
    bool excuteTutorial();
    bool excuteGuide();

    SceneGame* m_scene = nullptr;
    GameUILayer* m_hud = nullptr;
    ResultType m_resultType = ResultType::None;
    float m_middle = 0;

    ResultHeader* m_header = nullptr;
    engine::Node* m_topButtons = nullptr;
    engine::Node* m_plateLayer = nullptr;
    engine::Node* m_titlePlate = nullptr;
    engine::Node* m_rewardBand = nullptr;
    engine::Node* m_infoBoard = nullptr;
    RewardRoulette* m_roulette = nullptr;
    kit::Button* m_retry = nullptr;
    kit::Button* m_leave = nullptr;
    kit::Button* m_next = nullptr;
    kit::Button* m_previous = nullptr;
    engine::Node* m_retryCaption = nullptr;
    std::optional<RetryCost> m_retryCost;

    bool m_delete = false;
    bool m_enable = false;
    bool m_menusEnabled = false;
    bool m_hasBottomButtons = false;
    bool m_unlockRewardAction = true;  // A star's lock is falling off, for which the rest waits.
    bool m_guideShown = false;
    int m_pendingDialogue = 0;
};
