// The temple's lobby: a tab for each temple class, a list of its floors that snaps to whole floors, and the chosen
// floor with its battlefield, the two line-ups face to face, its plays left today and the pieces it can give. From here
// a floor is started, swept, recharged, and the party that fights it chosen.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "ui/SceneBase.h"

class Background;
class CharacterBase;
struct StageTemplate;

namespace engine {
class CheckBox;
class Label;
class Layer;
class LayerColor;
class NineSlice;
class Node;
class ScrollView;
class Sprite;
enum class TouchEventType;
}  // namespace engine
namespace kit {
class Button;
}

class SceneTempleLobbyNew : public SceneBase {
public:
    static engine::RefPtr<SceneTempleLobbyNew> create();

    SceneTempleLobbyNew();
    ~SceneTempleLobbyNew() override;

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

    // The floor list's view.
    void scrollViewDidScroll() {}
    void scrollViewDidZoom() {}
    void scrollViewDidPicker(engine::ScrollView* view, int index);

    /// Called by the temple's start reply, once the floor's counts are stored.
    void startGame();
    void refreshInfo();
    void refreshAllUI();
    void refreshTitle();
    void refreshStageInfo();
    void refreshUnit();
    /// Also called by the sweep's roulette after its own sweep or recharge.
    void refreshTodayPlayCount();
    void refreshStartSweepButton();
    void refreshGetReward();

    int getSelectedTemple() const { return m_selectedTemple; }
    void setSelectedTemple(int templeClass);
    void InitSelectedFloorImage();
    void showNumenGainCondition(int templeClass);

private:
    struct PreviewSlot {
        engine::Vec2 at;
        float scale = 1;
    };

    // Classes, floors and what the chosen floor shows.
    void initSelectedTemple();
    void initBG();
    void initLayer();
    void initTitle();
    void initTopUI();
    void initCloseButton();
    void initTempleSelectUI();
    void initScrollView();
    void createScrollViewContainer();
    void initStageInfo(bool animated);
    void initHelpButton();
    void initUnit();
    engine::Node* getListItem(int index);
    engine::Node* getUnitInfoLayer(int level, int tier, int count, int transcendence);
    engine::Node* getUnitInfoLayer(int level, int tier, int count);
    void addPreviewUnit(int templateId, bool humanTeam, engine::Vec2 at, float scale);
    void onSelectTemple(engine::CheckBox* tab, bool selected);
    void onSelectedTempleFloor(kit::Button* item);
    void onClose();
    void onHelp(engine::TouchEventType event);
    void updateHelpTooltip(float dt);
    void hideHelpTooltip();
    void setVisibleHelpButton(bool visible);
    void setHighlight(engine::Node* picker);
    // A reward icon answers a touch with its tooltip, not a tap, and the floor has no information button of its own.
    void onGetReward() {}
    void initInfoButton() {}
    void releaseInfoButton() {}
    void onInfo() {}

    // Playing, sweeping, recharging and the party.
    void initStartButton();
    void initSweepButtons();
    void initRechargeButton();
    void initPartySelectButton();
    void refreshStartButton();
    void refreshFullSweepInfo();
    void refreshRechargeCount();
    void refreshSweepTicket();
    void refreshPartySelectButton();
    void onStart();
    void onSweep();
    void onSweepOneTime();
    void onSweepThreeTime();
    /// Either sweep choice, once the tap is heard: `rounds` plays paid for with battle points and tickets.
    void sweepFloor(int rounds);
    void onRecharge();
    void onPartySelect(int party);
    void openSweepButtons();
    void closeSweepButtons();
    void endOpenSweepButtons();
    void endCloseSweepButtons();
    void setOpenSweepButtons(bool open) { m_sweepOpen = open; }
    bool isOpenSweepButtons() const { return m_sweepOpen; }
    void setStateSweepButtons(engine::Color3 color, bool enabled);
    void setEnableSweepButtons(bool enabled);
    void setVisibleStartSweepButton(bool visible);
    void setVisibleRechargeButton(bool visible);
    void setEnableRechargeButton(bool enabled);
    void setVisibleTodayPlayCount(bool visible);
    void setVisibleRechargeCount(bool visible);
    void setEnableGetReward(bool enabled);
    void setEnableFloor(bool enabled);
    void removeGetReward();
    void showTooltipGetReward();
    /// The daily reset watch keeps going through a refusal of either reply that it hangs on.
    void watchResetThroughRefusals();
    void updateResetPlayCount(float dt);
    void updateSweepButtonColor(float dt);
    void responseTempleRecharge();
    void responseTempleSweepResult();
    bool waitsOnItsOwn() const;
    void refreshTempleInfo();
    void setStartButtonLook();

    // What the rules of the chosen floor come to.
    const StageTemplate* floorStage() const;
    int playsLeft() const;
    bool isFloorLocked() const;
    bool isFloorCleared() const;

    engine::Size m_windowSize;
    int m_selectedTemple = 1;
    std::array<PreviewSlot, 9> m_previewSlots{};  // By unit class, and 8 for the floor's extra unit.

    std::vector<engine::CheckBox*> m_tabs;
    engine::Sprite* m_tabStrip = nullptr;

    engine::ScrollView* m_floorView = nullptr;
    engine::Node* m_floorContainer = nullptr;
    std::vector<kit::Button*> m_floorItems;  // By floor, from 0.
    engine::Node* m_highlight = nullptr;     // The picker frame of the floor last tapped.

    engine::LayerColor* m_infoLayer = nullptr;
    engine::Label* m_playsCaption = nullptr;
    engine::Label* m_playsValue = nullptr;
    engine::Widget* m_helpButton = nullptr;
    engine::NineSlice* m_helpTooltip = nullptr;
    engine::Label* m_tooltipRecharges = nullptr;
    float m_tooltipTime = 0;

    engine::Node* m_unitLayer = nullptr;
    std::vector<CharacterBase*> m_previewUnits;

    engine::Node* m_rewardLayer = nullptr;
    std::vector<kit::Button*> m_rewardItems;
    std::set<int> m_shownRewardIds;

    engine::Label* m_title = nullptr;
    engine::Sprite* m_background = nullptr;
    std::unique_ptr<Background> m_battlefield;
    std::array<engine::Layer*, 3> m_sceneryLayers{};

    kit::Button* m_closeButton = nullptr;
    kit::Button* m_startButton = nullptr;
    engine::Label* m_startCost = nullptr;
    engine::Label* m_startCaption = nullptr;
    kit::Button* m_sweepButton = nullptr;
    engine::Label* m_sweepCaption = nullptr;
    kit::Button* m_sweepOnceButton = nullptr;
    engine::Label* m_sweepOnceCaption = nullptr;
    kit::Button* m_sweepAllButton = nullptr;
    engine::Label* m_sweepAllCaption = nullptr;
    engine::Sprite* m_sweepAllPlate = nullptr;
    engine::Label* m_sweepAllPointCost = nullptr;
    engine::Label* m_sweepAllTicketCost = nullptr;
    engine::Sprite* m_ticketTag = nullptr;
    engine::Label* m_ticketCount = nullptr;
    kit::Button* m_rechargeButton = nullptr;
    engine::Label* m_rechargePrice = nullptr;
    engine::Label* m_rechargesLeft = nullptr;
    engine::Node* m_partyLayer = nullptr;
    std::array<kit::Button*, 3> m_partyButtons{};

    bool m_inputLock = false;
    bool m_sweepOpen = false;
    bool m_watchReset = false;
    /// When a refused temple information request is sent again, in milliseconds of server time.
    std::optional<double> m_infoRetryAt;
    engine::Vec2 m_touchLocation;
};
