// The lobbies' button for the platform's game services, which unfolds into its achievements and its leaderboards.
#pragma once

#include "engine/scene/Node.h"

class PlatformMenu : public engine::Node {
public:
    PlatformMenu();

private:
    void onPlatformMenu();
    void __RefreshPlatformMenu();

    engine::Node* m_achievementButton;
    engine::Node* m_leaderboardButton;
    bool m_platformMenuOpen = false;
};
