// The form that founds a guild (popup 97): a name that the server has confirmed free, an introduction, an emblem
// chosen from two strips, whether anyone may join without approval, and the gold price. The form parks what was
// entered and asks for confirmation; the confirmation's OK sends the founding.
#pragma once

#include <array>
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

class PopupGuildCreateWindow : public PopupBaseWindow {
public:
    PopupGuildCreateWindow();

    void initWindow() override;
    void disableWindow() override;
    void enableWindow() override;
    void refreshResource() override;

    /// The name check's answer.
    void responseGuildOverlap(bool overlap);
    /// The guild is founded.
    void responseGuildCreate();

    const EmblemTemplate* getEmblemTemplate(int kind, int index) const {
        return m_emblems.getEmblemTemplate(kind, index);
    }
    void refreshBigEmblem(int kind) { m_emblems.refreshBigEmblem(kind); }
    void refreshFreeJoin(bool on);
    void initEditBox(int which);
    void initEmblemScroll(int kind) { m_emblems.initEmblemScroll(kind); }

    /// The name last reported free, which the founding must still carry.
    const std::string& getConfirmedName() const { return m_confirmedName; }
    bool isFreeJoin() const { return m_freeJoin; }

private:
    enum EditBoxKind { Name = 0, Introduction = 1 };

    void initAreas();
    void initFreeJoin();
    void initPreview();
    void initCreateButton();
    void refreshPriceColor(bool mayShowShortage);
    int price() const;

    void onClose();
    void onGuildNameOverlap();
    void onFreeJoin();
    void onEmblemBg(engine::MenuItem* item);
    void onEmblemMark(engine::MenuItem* item);
    void onOk();
    void onEditGuildCreateNameReturn();
    void _onGuildIntroReturn();

    engine::Size m_windowSize;
    engine::Node* m_layer = nullptr;
    engine::Sprite* m_panel = nullptr;
    VHEditBox* m_nameBox = nullptr;
    VHEditBox* m_introBox = nullptr;
    kit::Button* m_checkButton = nullptr;
    kit::Button* m_freeJoinToggle = nullptr;
    kit::Button* m_createButton = nullptr;
    engine::Sprite* m_goldIcon = nullptr;
    GuildFreeJoinToggle m_freeJoinSwitch;
    engine::Label* m_priceLabel = nullptr;
    engine::Label* m_priceCaption = nullptr;
    GuildEmblemChooser m_emblems;
    bool m_freeJoin = true;
    std::string m_confirmedName;
};
