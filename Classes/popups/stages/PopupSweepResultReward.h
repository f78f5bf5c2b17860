// The rewards of a sweep: the floor's reward and pieces, then a roulette row of five prizes for each round swept. The
// server has fixed the order in which a row's prizes are won; the rows only shuffle where they lie, and a marker runs
// until the server has granted the spin. After the free spin of every row, more are bought with diamonds, and the floor
// can be swept again or recharged from here.
#pragma once

#include <array>
#include <vector>

#include "data/modes/TempleManager.h"
#include "ui/PopupBaseWindow.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine
namespace kit {
class Button;
}

class PopupSweepResultReward : public PopupBaseWindow {
public:
    static constexpr int kSlots = 5;
    static constexpr int kNotWaiting = 99999;

    PopupSweepResultReward();
    ~PopupSweepResultReward() override;

    void update(float dt) override;
    void initWindow() override;
    void disableWindow() override;
    void enableWindow() override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;
    void refreshPopup(RefreshCode code, RefreshData* data) override;
    void refreshResource() override;

    /// A row's slots, counting the marker's steps. Kept apart from the drawing so that its pace can be checked.
    struct Spin {
        std::array<int, kSlots> order{};  // The prize in each slot.
        std::array<bool, kSlots> obtained{};
        int got = 0;
        int current = 0;
        float timer = 0;  // 32-bit, as the pace depends on it.
        float extra = 0;
        bool running = false;

        int targetSlot() const;
        int firstOpenSlot() const;
        int openSlots() const;
        void start();
        /// Answers true when the row has stopped on its target. `stepped` tells whether the marker moved on.
        bool step(float dt, bool slowing, bool& stepped);
        void stop();
    };

private:
    struct Row {
        Spin spin;
        engine::Node* panel = nullptr;
        std::array<engine::Node*, kSlots> gotImages{};
        std::array<engine::Node*, kSlots> markers{};
        std::array<engine::Node*, kSlots> gotTexts{};
        kit::Button* getMore = nullptr;
        kit::Button* getAll = nullptr;
        engine::Label* getMoreCost = nullptr;
        engine::Label* getAllCost = nullptr;
        float y = 0;
    };

    void initTitle();
    void initStageRewards();
    void initRows();
    void initTopResources();
    void initDiamondButtons();
    void initEventRow();
    void buildBottomButtons(int playsLeft, bool afterRecharge);
    kit::Button* addSweepButton(int rounds, int slot, bool withTag);
    void addLeaveButton(int slot);
    void addRechargeButton(int slot);
    void firstRound();
    void startRound();
    void updateRows(float dt);
    void checkEndOfRound();
    void showObtained(Row& row, int slot);
    void onGetMore(int row);
    void onGetAll(int row);
    void onSweep(int rounds);
    void onRecharge();
    void onDrawRefused();
    void onPlusRewardGranted();
    void onRecharged();
    void updateSweepColors();
    void setMenusEnabled(bool enabled);
    void resumeMenus();

    engine::Size m_winSize;
    engine::Vec2 m_touchLocation;
    engine::Node* m_rouletteLayer = nullptr;
    engine::Node* m_stageRewardLayer = nullptr;
    engine::Node* m_topLayer = nullptr;
    engine::Node* m_bottomLayer = nullptr;
    engine::Node* m_eventLayer = nullptr;
    std::vector<kit::Button*> m_menus;
    std::vector<kit::Button*> m_prizes;
    std::array<engine::Label*, 3> m_resourceLabels{};

    SweepResultData m_result;
    int m_rounds = 0;
    std::vector<Row> m_rows;
    bool m_slowing = false;
    int m_expected = kNotWaiting;
    int m_stopped = 0;
    int m_purchaseRow = -1;
    bool m_getAllPending = false;
    bool m_bottomBuilt = false;
    bool m_running = false;
    bool m_awaitingReply = false;

    kit::Button* m_leave = nullptr;
    kit::Button* m_recharge = nullptr;
    kit::Button* m_sweepAll = nullptr;
    kit::Button* m_sweepOnce = nullptr;
    engine::Label* m_sweepAllLabel = nullptr;
    engine::Label* m_sweepOnceLabel = nullptr;
};
