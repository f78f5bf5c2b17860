// The world boss's entrance: the week's ranking of all players or of friends, the player's score, rank and fights, the
// time until the week's rewards are settled, the plays left today, and the fight. All state is the world boss
// manager's.
#pragma once

#include "ui/SceneBase.h"

namespace engine {
class Label;
}
namespace kit {
class Button;
class ScrollList;
class TabRow;
}  // namespace kit
struct StageTemplate;

class SceneWorldBossLobby : public SceneBase {
public:
    enum ListType { kListAll = 0, kListFriends = 1 };

    SceneWorldBossLobby();
    ~SceneWorldBossLobby() override;

    void update(float dt) override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;
    void onKeyReleased(engine::KeyCode key) override;
    void initScene() override;
    void releaseScene() override;
    void enableScene() override;
    void disableScene() override;
    void updateBadge() override;

    // For the world boss's replies
    void refreshLayer();
    /// The stage of this week's boss; null when the boss that the list named has none.
    static const StageTemplate* bossStage();
    /// Begins the fight, once the boss's stage is known.
    void responseStart(int playCount);
    void enableStartMenu();
    void disableStartMenu();
    void responseRewardReceive(bool received);

    int getListType() const { return m_listType; }
    bool isStartEnabled() const;

    /// "-" for no rank or no score, else the place with separators ("1,001st").
    static std::string rankText(int rank, long long score);

private:
    void initMainLayer();
    void initResourceUI();
    void initBottomLayer();
    void initRankingListLayer();
    void makeContainer();
    void initMyInfoLayer();
    void addRankingRow(engine::Node* cell, int index);

    void refreshMainLayer();
    void refreshRankingListLayer();
    void refreshMyInfoLayer();
    void removeRankingListLayer();
    void removeMyInfoLayer();
    void refreshPlaysLeft();
    std::string rewardTimeText() const;
    void showGuideFinger();

    void onBack();
    void onRanking(ListType type);
    void onRanking_All() { onRanking(kListAll); }
    void onRanking_Friend() { onRanking(kListFriends); }
    void onInfo();
    void onRewardInfo();
    void onStart();
    void onUserList(int index);

    int m_listType = kListAll;
    engine::Vec2 m_lastTouch;

    engine::Node* m_mainMenu = nullptr;
    kit::TabRow* m_tabs = nullptr;
    engine::Label* m_myRankLabel = nullptr;

    engine::Node* m_rankingLayer = nullptr;
    kit::ScrollList* m_rankingList = nullptr;

    engine::Node* m_infoLayer = nullptr;
    engine::Label* m_scoreLabel = nullptr;
    engine::Label* m_rankLabel = nullptr;
    engine::Label* m_weeklyLabel = nullptr;
    engine::Label* m_rewardTimeLabel = nullptr;
    engine::Node* m_rewardInfoMenu = nullptr;

    kit::Button* m_start = nullptr;
    engine::Label* m_playsLeft = nullptr;
};
