// A row of a guild list. Each kind draws one record of the guild state by its data index; a reused row is drawn
// afresh, so that it never keeps anything of the record it showed before. The row's buttons stand in its row menu.
#pragma once

#include <string>

#include "engine/widgets/TableView.h"

struct GuildData;

// The selection that the guild window and its member rows share.
extern int g_selectedIndex;              // The data index of the selected member or request; -1 for none.
extern bool g_touchScrollView;           // A member or request row was touched, and the window's touch end acts on it.
extern engine::Node* g_pSpriteSelected;  // The highlight of the selected row; not owned.
extern int g_tableSize;                  // The row count of the table whose rows were built last.
extern bool g_rankingTypeWeekly;         // The ranking table shows the weekly ranking.

class GuildScrollViewCell : public engine::TableViewCell {
public:
    virtual void create(int dataIndex) = 0;
    /// Draws another record in the row, whatever it showed before.
    virtual void refreshCell(int dataIndex, int page);
    virtual void release() {}

    /// The row's buttons take touches, or none.
    void setDisable();
    void setEnable();

    void onJoin();
    void onInfo();

protected:
    /// The record of the row's own place in the table.
    int dataIndex() const { return g_tableSize - 1 - getIndex(); }
    /// Null when the record has gone from the list.
    static GuildData* guildAt(int dataIndex);
    /// Forgets the highlight when it is this row's, before the row is drawn anew.
    void clearRow();

    void addRankMark(engine::Vec2 at, int rank);
    void addEmblem(const GuildData& guild, float x);
    void addPoints(engine::Vec2 at, int points, float size, engine::Color3 color, engine::Vec2 anchor);
    /// The information button, and for a player without a guild the join button with the mark of a request that waits.
    void addButtons(const GuildData& guild, float joinX, float infoX);
    /// Shows the join button, or the mark of the request that waits, or neither for a full guild.
    void showJoinState(const GuildData& guild);

    engine::Node* m_menu = nullptr;
    engine::Node* m_highlight = nullptr;
    engine::Node* m_joinButton = nullptr;
    engine::Node* m_joinCaption = nullptr;
    engine::Node* m_appliedLabel = nullptr;
    bool m_enabled = true;
};
