// The guild popup, on four tabs: the player's guild (or, without one, the guilds to join), the benefits of each guild
// level, the guild ranking and the guild search. Its lists are guild tables; the replies of the guild commands redraw
// it, and a touched member opens the community box with the guild's actions.
#pragma once

#include <string>

#include "ui/PopupBaseWindow.h"

class GuildTableLayer;
class VHEditBox;
struct GuildData;
struct GuildMemberData;

namespace engine {
class Label;
class NineSlice;
class Sprite;
}  // namespace engine

namespace kit {
class Button;
class TabRow;
}  // namespace kit

class PopupGuildWindow : public PopupBaseWindow {
public:
    enum Tab { kMyGuild = 0, kBenefits = 1, kRanking = 2, kSearch = 3 };
    enum SubTab { kMembers = 0, kJoinRequests = 1 };

    PopupGuildWindow();
    ~PopupGuildWindow() override;

    void initWindow() override;
    void update(float dt) override;
    void disableWindow() override;
    void enableWindow() override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesMoved(const engine::Touches&) override {}
    void onTouchesEnded(const engine::Touches& touches) override;
    void refreshPopup(RefreshCode code, RefreshData* data) override;

    /// Builds the selected tab's content again from the guild state.
    void refreshInfoGuild();
    /// Builds the whole window again.
    void refreshLayer();
    void refreshSubTap(int subTab);
    void refreshSearchGuild();
    void enableGuildSearchMenu();
    void disableGuildSearchMenu();
    /// The world map hands on the end of its own touches while the window is open.
    void onTouchEnded(const engine::Touch& touch);
    static void removeTooltip();

    int getSelectedTab() const { return m_selectedTab; }
    int getSelectedRankingTab() const { return m_selectedRankingTab; }
    GuildTableLayer* getTable() const { return m_table; }

    // The tabs' builders and buttons
    void initGuildBenefit();
    void initGuildRanking();
    void initGuildSearch();
    void refreshRankingTap(int tab);
    void onTapRankingTotal();
    void onTapRankingWeekly();
    void onGuildSearch();
    /// The benefits tab's buff item of that level's column under a point of the background, or null.
    engine::Node* __GetTouchedBenefitItem(int level, engine::Vec2 point) const;

private:
    void initLayer();
    void initTap();
    void refreshTap(int tab);
    void removeTable();
    /// The ranking that a ranking tab asks for begins at its first page.
    void restartRanking();
    void placeTable(GuildTableLayer* table, engine::Vec2 at);
    /// Lets only the rows of a member or request table take touches: they sit at the top of the list's area.
    void limitTouches(float area);

    void initInfoNotGuild();
    void initInfoHasGuild();
    void initGuildPanel(const GuildData& guild);
    void initBuffIcons(engine::Node* panel, const GuildData& guild);
    void initMasterMenu();
    void initRaidButton();
    void refreshNewsCount();
    void updateFingerRig();
    void __GetTouchedBuffData(engine::Vec2 point, engine::Vec2 location);
    void touchBenefitItem(engine::Vec2 point, engine::Vec2 location);
    void openCommunityBox(const engine::Touch& touch);

    void onGuildInfoTap();
    void onGuildBenefitTap();
    void onGuildRankingTap();
    void onGuildSearchTap();
    void onGuildCreate();
    void onGuildManaged();
    void onGuildBuffManaged();
    void onGuildLeave();
    void onGuildMember();
    void onGuildJoinRequest();
    void onGuildRaid();
    void onClose();

    engine::Size m_winSize;
    engine::Node* m_root = nullptr;
    engine::Sprite* m_background = nullptr;
    kit::TabRow* m_tabs = nullptr;
    int m_selectedTab = kMyGuild;
    kit::TabRow* m_subTabs = nullptr;
    int m_selectedSubTab = kMembers;
    kit::TabRow* m_rankingTabs = nullptr;
    int m_selectedRankingTab = 0;
    kit::Button* m_searchButton = nullptr;
    engine::Node* m_content = nullptr;
    engine::Node* m_benefitMenu = nullptr;
    engine::NineSlice* m_raidBadge = nullptr;
    engine::NineSlice* m_joinBadge = nullptr;
    GuildTableLayer* m_table = nullptr;
    VHEditBox* m_nameBox = nullptr;
    engine::Label* m_guildName = nullptr;
    // The list reply brings each ranking page in a new table, which takes the page over from the one before.
    int m_rankingPage = 1;
};
