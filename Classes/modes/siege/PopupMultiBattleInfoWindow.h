// The player's siege standing and recent sieges, each of which can be watched again, and the rankings of all players
// and of friends. A touch on another player's row opens the menu for that player.
#pragma once

#include <string>

#include "engine/input/Events.h"
#include "ui/PopupBaseWindow.h"

struct MultiBattleInfoData;
struct MultiBattleRankingData;
namespace engine {
class Label;
class ScrollView;
class Sprite;
}  // namespace engine
namespace kit {
class Button;
class TabRow;
}  // namespace kit

class PopupMultiBattleInfoWindow : public PopupBaseWindow {
public:
    enum class Tab { MyInfo = 0, Ranking = 1 };
    enum class RankingType { All = 0, Friends = 1 };

    static constexpr float kRowHeight = 44;

    PopupMultiBattleInfoWindow();

    static std::string getResultIconFileName(bool attacked, bool won);

    void initWindow() override;
    void update(float dt) override;
    void refreshPopup(RefreshCode code, RefreshData* data) override;
    void enableWindow() override;
    void disableWindow() override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesMoved(const engine::Touches&) override {}
    void onTouchesEnded(const engine::Touches& touches) override;

    /// Makes the last replay button built usable again, or not.
    void replayMenuEnable(bool enabled);

    Tab getTab() const { return m_tab; }
    RankingType getRankingType() const { return m_rankingType; }
    engine::ScrollView* getScrollView() const { return m_scrollView; }

private:
    // The frame and the first tab
    void initLayer();
    void initTap();
    void refreshTap(Tab tab);
    void onMyInfoTap();
    void onClose();
    void refreshMainLayer();
    void initMyInfo();
    void initMyInfoRates(engine::Node* panel);
    void initSeasonCountdown(engine::Node* panel);
    void makeContainerInfo();
    void addExplanation();
    void addHistoryRow(int index, const MultiBattleInfoData& battle, float top);
    void onSelectedInfo(int index);
    void onReplay(kit::Button* sender);
    void onTierHelp();
    void hideCommunity();

    // The rankings tab
    void onRankingInfoTap();
    void initRankingInfo();
    void initRankingTap();
    void refreshRankingTap();
    void onTapRankingType(int type);
    void refreshRanking();
    void makeContainerRanking();
    void addRankingRow(int index, const MultiBattleRankingData& row, float top);
    const MultiBattleRankingData* currentRankingRow(int index) const;

    /// A fresh vertical list on the content.
    void makeList(engine::Rect frame);

    engine::Size m_windowSize{};
    engine::Node* m_mainLayer = nullptr;
    engine::Sprite* m_background = nullptr;
    engine::Node* m_contentLayer = nullptr;
    kit::TabRow* m_tabs = nullptr;
    Tab m_tab = Tab::MyInfo;
    /// The tab whose content is in sight: the record stays while the rankings are on their way, or refused.
    Tab m_shownTab = Tab::MyInfo;
    RankingType m_rankingType = RankingType::All;
    engine::Node* m_headerMenu = nullptr;
    kit::Button* m_replayButton = nullptr;
    kit::Button* m_pressedReplay = nullptr;
    engine::Node* m_tierHelp = nullptr;
    engine::Label* m_seasonCountdown = nullptr;
    engine::ScrollView* m_scrollView = nullptr;
    engine::Node* m_container = nullptr;
    engine::Node* m_rowsMenu = nullptr;
    kit::TabRow* m_rankingTabs = nullptr;
    bool m_touchHandled = false;
    bool m_touchEnabled = true;
    engine::Vec2 m_touchBegan{};
};
