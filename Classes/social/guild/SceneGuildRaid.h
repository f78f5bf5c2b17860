// The guild raid lobby: the guild's five boss slots on the left, the chosen boss on its battlefield on the right with
// its shared HP, rewards and the battle log of who dealt it most, the start of a raid through the deck, the master's
// respawn of a beaten boss and the recharge of the day's plays. All raid state is the guild manager's.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "ui/SceneBase.h"

class Background;
class UnitFigure;
struct RaidBossInfo;

namespace engine {
class Label;
class Layer;
class Sprite;
}  // namespace engine
namespace kit {
class Button;
class ScrollList;
}  // namespace kit

class SceneGuildRaid : public SceneBase {
public:
    static constexpr int kSlotCount = 5;

    SceneGuildRaid();
    ~SceneGuildRaid() override;

    void initScene() override;
    void releaseScene() override;
    void enableScene() override;
    void disableScene() override;
    void update(float dt) override;
    void refreshScene(RefreshCode code, RefreshData* data) override;
    void refreshResource() override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;
    void onKeyReleased(engine::KeyCode key) override;

    bool isListRequested() const { return m_listRequested; }
    bool isLogShown() const { return m_logShown; }
    int getSelectedSlot() const { return m_selected; }
    /// The chosen slot's boss as it stands in the lobby, if it does.
    const UnitFigure* getBossFigure() const { return m_figure; }
    /// A button's touch is still to end, and that end is not for the boss.
    bool isButtonTouched() const { return m_buttonTouched; }

private:
    struct SlotNodes {
        engine::Sprite* grade = nullptr;
        kit::Button* locked = nullptr;
        kit::Button* normal = nullptr;
        engine::Node* info = nullptr;
    };

    void __InitMainLayer();
    void __InitBackLayer();
    void __InitResourceLayer();
    void __InitRankLayer();
    void __InitBossItemInfoLayer(int slot, engine::Node* layer);
    void __InitBossLayer();
    void __InitLogLayer();
    void __InitBlackLyaer();
    void showGuideFinger();

    void __RefreshRankLayer();
    void __RefreshBossInfoItem(int slot, engine::Node* layer);
    void __SelectBoss();
    void __RefreshBackground(int mapId, int stageId);
    void __RefreshBossLayer(const RaidBossInfo& boss);
    void __RefreshBattleLog();
    void __CreateBattleLogItem(engine::Node* cell, int index);
    void __ShowBattleLog();
    void hideBattleLog();
    /// Whether a boss list that was refused is to be asked for again now: once nothing covers the lobby and the
    /// retry's time has come.
    bool mayRetryList() const;
    void __CreatePlayCountTooltip();
    void __RunActionHideTooltip();
    void onFadeOutTooltip();
    void refreshPlayButtons(bool touchNoPlaysLabel);
    void refreshPlaysLabel();
    void updateTooltip(float dt);

    void _onBack();
    void _onSelect(int slot);
    void _onStart();
    void _onResponseRaidStart(int deckNumber);
    void _onRespawn(int slot);
    void _onRecharge();
    void _onLog();
    void _onPopup(int index);
    void _onReward(int templateId);
    void _onGold();
    void _onDiamond();

    RaidBossInfo* selectedBoss();

    int m_selected = 1;
    bool m_listRequested = true;
    std::optional<double> m_listRetryAt;  // Server time; set while the last boss list was refused.
    bool m_logShown = false;
    bool m_buttonTouched = false;
    float m_tooltipTime = 0;

    engine::Node* m_mainLayer = nullptr;
    engine::Node* m_backLayer = nullptr;
    std::unique_ptr<Background> m_battlefield;
    engine::Sprite* m_dim = nullptr;
    engine::Node* m_backMenu = nullptr;
    engine::Node* m_goldMenu = nullptr;
    engine::Node* m_diamondMenu = nullptr;
    engine::Node* m_startMenu = nullptr;
    engine::Node* m_rechargeMenu = nullptr;
    engine::Label* m_countdown = nullptr;
    engine::Label* m_noPlays = nullptr;
    kit::Button* m_start = nullptr;
    kit::Button* m_recharge = nullptr;

    kit::Button* m_playsButton = nullptr;
    engine::Label* m_playsLabel = nullptr;
    engine::Label* m_goldLabel = nullptr;
    engine::Label* m_diamondLabel = nullptr;
    engine::Node* m_tooltip = nullptr;

    engine::Node* m_rankLayer = nullptr;
    engine::Label* m_listTitle = nullptr;
    std::array<SlotNodes, kSlotCount> m_slots{};
    std::array<engine::Node*, 4> m_rewardCaptions{};  // The two captions, the plus mark, and spare.
    std::array<engine::Node*, 3> m_rewardPlaces{};    // Guild points, then the mail's two items.
    std::array<kit::Button*, 3> m_rewardButtons{};

    engine::Node* m_bossLayer = nullptr;
    engine::Label* m_bossName = nullptr;
    engine::Sprite* m_hpFill = nullptr;
    engine::Label* m_hpText = nullptr;
    engine::Label* m_defeatedText = nullptr;
    engine::Label* m_bossCountdown = nullptr;
    kit::Button* m_logButton = nullptr;
    engine::Sprite* m_logHighlight = nullptr;
    UnitFigure* m_figure = nullptr;

    engine::Sprite* m_logPanel = nullptr;
    kit::ScrollList* m_logList = nullptr;
    engine::Label* m_emptyLog = nullptr;
};
