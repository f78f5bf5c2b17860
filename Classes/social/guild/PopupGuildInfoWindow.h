// The page of one guild as any player sees it (popup 99): its emblem, name, members, ranks, points, introduction and
// buffs, with its member list. A player without a guild may ask to join from here; touching a member opens the
// community box, touching a buff its tooltip.
#pragma once

#include <string>

#include "engine/input/Events.h"
#include "ui/PopupBaseWindow.h"

class GuildInfoTableLayer;
struct BuffData;
namespace engine {
class Sprite;
}
namespace kit {
class Button;
}

/// The member selected in the table, −1 for none.
extern int g_SelectedIndex;
/// The highlight of the selected member's row, null for none. Both are cleared whenever the table goes.
extern engine::Sprite* g_pGuildInfoSelected;

class PopupGuildInfoWindow : public PopupBaseWindow {
public:
    PopupGuildInfoWindow();

    void initWindow() override;
    /// Builds the page anew from the guild id parked in the cookies, or closes without one.
    void refreshLayer();
    void refreshPopup(RefreshCode code, RefreshData* data) override;
    void enableWindow() override;
    void disableWindow() override;

    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesMoved(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;

private:
    void initLayer();
    void resetMainLayer();
    void initGuildInfo();
    void initEmblem(engine::Node* info, const struct GuildData& guild);
    void initBuffs(engine::Node* info, const struct GuildData& guild);
    void initJoinButton(const struct GuildData& guild);
    void initMembers();
    /// The guild's entry for the buff icon under a point of the page, if any.
    bool __GetTouchedBuffData(engine::Vec2 point, BuffData& buff) const;

    void onClose();
    void onJoinRequest();

    engine::Size m_windowSize;
    engine::Node* m_layer = nullptr;
    engine::Sprite* m_panel = nullptr;
    kit::Button* m_closeButton = nullptr;
    kit::Button* m_joinButton = nullptr;
    engine::Node* m_pageLayer = nullptr;
    GuildInfoTableLayer* m_tableLayer = nullptr;
    std::string m_guildId;
    bool m_touchMoved = false;
    bool m_pageBuilt = false;
};
