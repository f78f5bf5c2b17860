// The settings of the player's own guild (popup 98): its introduction, its emblem and whether anyone may join, sent
// together as one change after a confirmation; from here too the guild is renamed or disbanded.
#pragma once

#include <string>

#include "social/guild/GuildEmblemChooser.h"
#include "social/guild/GuildFreeJoinToggle.h"
#include "ui/PopupBaseWindow.h"

class VHEditBox;
namespace engine {
class Label;
class MenuItem;
class Sprite;
}  // namespace engine
namespace kit {
class Button;
}

/// The same rule as `compareEmblemOrder`.
bool compareEmblemOrder1(const EmblemTemplate* first, const EmblemTemplate* second);

class PopupGuildManageWindow : public PopupBaseWindow {
public:
    PopupGuildManageWindow();

    void initWindow() override;
    void refreshPopup(RefreshCode code, RefreshData* data) override;
    void disableWindow() override;
    void enableWindow() override;

    const EmblemTemplate* getEmblemTemplate(int kind, int index) const {
        return m_emblems.getEmblemTemplate(kind, index);
    }
    void refreshBigEmblem(int kind) { m_emblems.refreshBigEmblem(kind); }
    void refreshFreeJoin(bool on) { m_freeJoinSwitch.refresh(on); }
    void initEditBox(const std::string& introduction);
    void initEmblemScroll(int kind, int currentId) { m_emblems.initEmblemScroll(kind, currentId); }
    void refreshGuildName();

private:
    void initAreas(const std::string& name);
    void initRenameButton();
    void initButtons();

    void onClose();
    void onChangeGuildName();
    void onModify();
    void onDestroy();
    void onFreeJoin();
    void onEmblemBg(engine::MenuItem* item);
    void onEmblemMark(engine::MenuItem* item);
    void _onGuildIntroReturn();

    engine::Size m_windowSize;
    engine::Node* m_layer = nullptr;
    engine::Sprite* m_panel = nullptr;
    VHEditBox* m_introBox = nullptr;
    kit::Button* m_freeJoinToggle = nullptr;
    kit::Button* m_renameButton = nullptr;
    engine::Label* m_guildName = nullptr;
    GuildFreeJoinToggle m_freeJoinSwitch;
    GuildEmblemChooser m_emblems;
    bool m_freeJoin = false;
};
