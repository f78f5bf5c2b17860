// The daily and progress rewards behind one row of tabs: attendance, level-up rewards, the village tree, the jeweller
// and the rich king. The states live in IntegratedRewardDataManager; this popup draws them, sends the claims and
// redraws when the replies come in.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/PopupBaseWindow.h"

namespace engine {
class Label;
class NineSlice;
class ScrollView;
class Sprite;
}  // namespace engine
namespace kit {
class Button;
}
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
    void addLevelUpCard(int index, int level, int state);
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
    void initJeweller(engine::Node* layer);
    void refreshJeweller();
    void openJewelBoxes();
    void updateDiamond(float dt);

    // The rich king
    void initRichKing(engine::Node* layer);
    void layOutRichKing();
    void aimRichKing();
    void updateRichKing(float dt);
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
};
