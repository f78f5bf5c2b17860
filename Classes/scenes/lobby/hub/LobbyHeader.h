// The player's corner of the lobbies and the world map: level, experience, name and VIP badge. Holding the level
// button shows them larger. Its origin is at the foot of the screen, under the level button.
#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Label;
class NineSlice;
}  // namespace engine
namespace kit {
class Button;
class Gauge;
}  // namespace kit

/// Where the header's tooltip and VIP badge stand, which differs from screen to screen.
struct LobbyHeaderPlacement {
    float tooltipX = 310;  // From the held level button's centre.
    float vipY = 306;
};

class LobbyHeader : public engine::Node {
public:
    using Placement = LobbyHeaderPlacement;

    /// `withSiege` adds the siege tier and standing.
    explicit LobbyHeader(bool withSiege, Placement placement = {});

    void refreshLevel();
    void refreshExp();
    void refreshName();
    void initVipInfo();
    /// Switches the level button and the VIP badge, so that a screen under a popup shows no tooltip.
    void setEnableLevelTooltip(bool enabled);

private:
    void initWarfareTierInfo();
    void initLevelInfo(bool withSiege);
    void initLevelTooltipInfo(engine::Node* held, bool withSiege);
    void initNameInfo();
    void removeVipInfo();
    void onVipIcon();

    kit::Button* m_levelButton = nullptr;
    engine::Label* m_level = nullptr;
    kit::Gauge* m_exp = nullptr;
    engine::Label* m_name = nullptr;
    kit::Button* m_vipBadge = nullptr;
    Placement m_placement;
    bool m_enabled = true;

    engine::Node* m_tooltip = nullptr;
    engine::Label* m_tooltipLevel = nullptr;
    kit::Gauge* m_tooltipExp = nullptr;
    engine::Label* m_tooltipPercent = nullptr;
    engine::Label* m_tooltipName = nullptr;
    engine::Node* m_tooltipVipBadge = nullptr;
};
