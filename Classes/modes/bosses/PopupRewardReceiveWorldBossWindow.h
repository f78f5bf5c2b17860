// How last week's world boss ended for the player: score, rank and share, fights, and what the ranking and the fights
// brought. It shows once: closing it forgets the week's rewards.
#pragma once

#include "ui/PopupBaseWindow.h"

namespace engine {
class Sprite;
}

class PopupRewardReceiveWorldBossWindow : public PopupBaseWindow {
public:
    void initWindow() override;
    void enableWindow() override;
    void disableWindow() override;
    void onKeyReleased(engine::KeyCode key) override;

    /// Sums what the received rewards of that class give of their first item; the last of them names the item.
    static void getResourceInfo(int rewardClass, int& itemId, int& count);
    static void makeRewardItem(engine::Sprite* parent, engine::Vec2 position, int itemId, int count);
    /// The rank and, in brackets, the share of ranked players above it, as the popup shows them.
    static std::pair<std::string, std::string> rankLine(int rank, int totalPlayers);

private:
    void onOk();

    engine::Node* m_okMenu = nullptr;
};
