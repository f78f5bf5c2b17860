// One member in the list of a guild's page: rank, level, name, points and last login, the master's flag, and the
// highlight of the selected member. A recycled row is brought up to date for its new member.
#pragma once

#include "engine/widgets/TableView.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class GuildInfoScrollViewCell : public engine::TableViewCell {
public:
    static GuildInfoScrollViewCell* create(int member);

    void refreshCell(int member);
    /// Selects the member, unless it is the player.
    void onTouched(int member);
    void release() {}

private:
    void showRank(int rank);

    engine::Sprite* m_masterFlag = nullptr;
    engine::Node* m_rank = nullptr;
    engine::Sprite* m_moreMenu = nullptr;
    engine::Sprite* m_highlight = nullptr;
    engine::Label* m_level = nullptr;
    engine::Label* m_name = nullptr;
    engine::Label* m_lastLogin = nullptr;
    engine::Label* m_weeklyPoints = nullptr;
    engine::Label* m_totalPoints = nullptr;
};
