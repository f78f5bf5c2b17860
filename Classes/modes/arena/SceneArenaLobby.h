// The arena's entrance: the ranking of all players or of friends, the player's own record, the time until the rewards
// are handed out, and the search for an opponent.
#pragma once

#include <json/forwards.h>

#include <memory>
#include <vector>

#include "modes/arena/ArenaRankingData.h"
#include "ui/SceneBase.h"

// A declaration is enough for the pointer below, but it obliges the destructor to be defined where
// Background is complete.
class Background;
struct AdventureTemplate;

namespace engine {
class Label;
}
namespace kit {
class ScrollList;
class TabRow;
}  // namespace kit

class SceneArenaLobby : public SceneBase {
public:
    // The values double as tab indices: they follow the order in which the tabs are added, and a
    // chosen tab is cast straight to this type.
    enum ListType { kListAll = 0, kListFriends = 1 };

    SceneArenaLobby();
    ~SceneArenaLobby() override;

    void update(float dt) override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;
    void onKeyReleased(engine::KeyCode key) override;
    void initScene() override;
    void releaseScene() override;
    void enableScene() override;
    void disableScene() override;
    void updateBadge() override;

    // For the arena's replies
    void ResponseRankingData(const Json::Value& data);
    // Passes the opponent on to ArenaManager; the scene itself keeps nothing of it.
    void setEnemyInfo(const Json::Value& data);
    static void showNotFoundMatchUser();

    /// The beginner's step whose guide finger leads through the arena, or null.
    static const AdventureTemplate* guideStep();

    /// A default row past the end.
    ArenaRankingData getListRankingData(int index) const;
    // Holds default values until the first reply that carries the player's own entry.
    const ArenaRankingData& getMyRankingData() const { return m_myRanking; }
    int getListType() const { return m_listType; }

private:
    void releaseListRankingData() { m_rankings.clear(); }
    void setListRankingData(const Json::Value& list);

    void initBGLayer();
    void initBackground();
    void initMainLayer();
    void initResourceUI();
    void InitStartMenu();
    void initArenaDeckBtn();
    void initRankingListLayer();
    void makeContainer();
    void initMyInfoLayer();

    void refreshLayer();
    void refreshMainLayer();
    void refreshRankingListLayer();
    void refreshMyInfoLayer();
    void removeRankingListLayer();
    void removeMyInfoLayer();
    void addRankingRow(engine::Node* cell, int index);
    double rewardTimeLeft() const;
    std::string rewardTimeText() const;
    void showGuideFinger();

    void onBack();
    void onRanking(ListType type);
    void onRanking_All() { onRanking(kListAll); }
    void onRanking_Friend() { onRanking(kListFriends); }
    void onUserList(int index);
    void onRewardInfo();
    void onArenaDeckSetting();
    void onStart();

    ArenaRankingData m_myRanking;
    int m_totalUsers = 0;
    int m_winCount = 0;
    int m_bestRelayWins = 0;
    int m_curRelayWins = 0;
    int m_playCount = 0;
    // Rows in the order of the reply. Cells and their tap handlers refer to them by index, so the
    // list must be rebuilt whenever this changes.
    std::vector<ArenaRankingData> m_rankings;

    // Where the last touch began, kept for placing the player popup.
    engine::Vec2 m_lastTouch;
    // The list shown or requested; a refused tab change puts the tab row back to it.
    int m_listType = kListAll;

    // The node pointers from here on do not own: the scene tree does. One whose node is removed
    // must be set to null.
    kit::TabRow* m_tabs = nullptr;
    engine::Node* m_header = nullptr;
    engine::Label* m_myRankLabel = nullptr;

    engine::Node* m_rankingLayer = nullptr;
    // A child of m_rankingLayer, so it is replaced with each refresh.
    kit::ScrollList* m_rankingList = nullptr;

    engine::Node* m_infoLayer = nullptr;
    engine::Label* m_rewardTimeLabel = nullptr;
    // Stays true once the request is sent, because update runs in each frame.
    bool m_rewardTimeAsked = false;

    // The one member here that owns its object; releaseScene empties it.
    std::unique_ptr<Background> m_background;
    engine::Layer* m_backgroundRoot = nullptr;
    std::array<engine::Layer*, 4> m_backgroundLayers{};
};
