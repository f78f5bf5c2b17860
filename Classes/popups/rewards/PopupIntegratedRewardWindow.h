// The daily and progress rewards behind one row of tabs: attendance, level-up rewards, the village tree, the jeweller
// and the rich king. The states live in IntegratedRewardDataManager; this popup draws them, sends the claims and
// redraws when the replies come in.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/vocabulary/TextId.h"
#include "ui/PopupBaseWindow.h"

namespace engine {
class Label;
class NineSlice;
class ScrollView;
class Sprite;
}  // namespace engine
namespace kit {
class Button;
struct Text;
}  // namespace kit
class RigAniNode;

class PopupIntegratedRewardWindow : public PopupBaseWindow {
public:
    static constexpr int kTabCount = 5;

    ~PopupIntegratedRewardWindow() override;

    void initWindow() override;
    void update(float dt) override;
    void disableWindow() override;
    void enableWindow() override;
    void refreshPopup(RefreshCode code, RefreshData* data) override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;
    void onKeyReleased(engine::KeyCode key) override;
    /// Nothing is tapped while a claim is on its way.
    bool acceptsTaps() const override;

    int getCurrentTab() const { return m_tab; }

private:
    enum class Look { Plain = 1, Received = 2, Focused = 3 };

    // The frame
    void initFrame();
    /// A request of this popup was refused: whatever waits for it stops waiting.
    /// Whether the n items of a claim fit the inventory; where they do not, the player is told why.
    bool IsEnoughSlot(int n) const;
    /// A tab's title with its one-line note beside it.
    engine::Label* addTitle(engine::Node* layer, const kit::Text& title, TextId note,
                            engine::Label** noteLabel = nullptr) const;
    /// From invisible, in and out for as long as the node lives.
    static void blinkForever(engine::Node* node);
    void markTabs();
    void showTab(int tab);
    void onTab(int tab);
    void onArrow(int step);
    void onClose();
    void updateBadges();
    /// An item in its slot that shows its tooltip while held; listed where the tooltips look for it.
    kit::Button* createRewardItemMenu(engine::Node* parent, int templateId, int count, float scale, Look look,
                                      std::vector<kit::Button*>* tooltips);
    void createReceiveEffect(engine::Node* node);
    engine::Node* buildLayer(int tab);

    // Attendance
    void initAttendance(engine::Node* layer);
    void drawAttendanceDays();
    void drawAttendanceDay(engine::Node* board, int index, int attendedDays);
    int attendanceRewardAt(engine::Vec2 worldPoint) const;

    // Level-up rewards
    void initLevelUp(engine::Node* layer);
    void buildLevelUpList();
    void addLevelUpCard(int index, int state);
    void onLevelUpReward(kit::Button* button);
    /// The claim or the list after it was refused: the cards go back to what the manager holds.
    void onLevelUpRefused();
    void updateReceiveEffects(float dt);

    // The village tree
    void initLayerTree(engine::Node* layer);
    void initTimeTable(engine::Node* layer);
    void placeTreeHand();
    void initTreeReward();
    void refreshTree();
    void updateTree(float dt);
    void onTreeReward(kit::Button* button);

    // The jeweller
    void initLayerDiamond(engine::Node* layer);
    void refreshDiamond();
    void setDiamondRewardCount(bool visible);
    void runDiamondBoxOpen();
    void updateDiamond(float dt);
    void onDiamondReward();
    void onDiamondRefused();

    // The rich king
    void initLayerRichKing(engine::Node* layer);
    void refreshRichKing();
    void refreshRichKingRemain(int playsLeft);
    void onRichKingReward();
    void runMillStoneStart();
    void shakeMillStone(float reach);
    void setRichKingRewardItem();
    void setRichKingSelectedItem();
    void setRichKingSelectedItemEffect();
    void updateRichKing(float dt);
    void placeRichKingSlots(float angle);
    /// A play that the server refused: the wheel stops empty-handed.
    void onRichKingRefused();
    int richKingSlotAt(engine::Vec2 worldPoint) const;

    engine::Size m_winSize;
    int m_tab = 1;
    engine::Node* m_mainLayer = nullptr;
    engine::Node* m_tabMenu = nullptr;
    std::array<engine::Node*, kTabCount> m_tabLayers{};
    std::array<engine::NineSlice*, kTabCount> m_badges{};
    std::vector<engine::RefPtr<RigAniNode>> m_receiveEffects;

    // Attendance
    engine::Label* m_attendanceTitle = nullptr;
    engine::Label* m_attendanceNote = nullptr;
    engine::Sprite* m_attendanceBoard = nullptr;

    // Level-up rewards
    engine::ScrollView* m_levelUpView = nullptr;
    engine::Node* m_levelUpContainer = nullptr;
    std::vector<kit::Button*> m_levelUpTooltips;
    engine::Vec2 m_levelUpOffset{1, 1};  // (1, 1) until the player has claimed from the list.
    int m_justClaimedLevel = 0;

    // The village tree
    engine::Sprite* m_treeDial = nullptr;
    engine::Sprite* m_treeHand = nullptr;
    engine::Node* m_treeRows = nullptr;
    std::vector<kit::Button*> m_treeTooltips;
    int m_lastTreeState = 0;
    float m_treeClock = 0;

    // The jeweller
    engine::Node* m_diamondLayer = nullptr;
    engine::Label* m_diamondSeries = nullptr;
    kit::Button* m_diamondButton = nullptr;
    engine::Label* m_diamondInfo = nullptr;
    std::vector<RigAniNode*> m_diamondBoxes;
    std::vector<engine::Label*> m_diamondAmounts;
    bool m_diamondShown = false;

    // The rich king
    enum class Wheel { Idle = 0, Spinning = 1, Slowing = 2, Showing = 3 };
    engine::Node* m_richKingLayer = nullptr;
    engine::Sprite* m_millBack = nullptr;
    engine::Sprite* m_millFront = nullptr;
    kit::Button* m_richKingButton = nullptr;
    engine::Label* m_richKingCentre = nullptr;
    engine::Label* m_richKingRemain = nullptr;
    std::array<engine::Node*, 5> m_richKingSlots{};
    int m_richKingState = 0;
    double m_richKingRemainTime = 0;
    bool m_richKingPlaying = false;
    Wheel m_wheelPhase = Wheel::Idle;
    float m_wheelAngle = 0;
    float m_wheelSpeed = 0;
    float m_wheelStop = 0;
    float m_wheelTravelled = 0;
    int m_wheelTarget = -1;
};
