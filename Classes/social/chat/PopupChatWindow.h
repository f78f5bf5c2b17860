// The chat: the all-server chat in its numbered halls and the guild's own, the lines that the chat model holds, and
// the box in which the player writes. Touching another player's name opens the box of actions on them.
#pragma once

#include <string>
#include <vector>

#include "data/social/ChatMessage.h"
#include "data/social/ChatSet.h"
#include "ui/PopupBaseWindow.h"

namespace engine {
class Label;
class Layer;
class ScrollView;
class Sprite;
}  // namespace engine
namespace kit {
class Button;
}
struct ChatTemplate;
class VHEditBox;

class PopupChatWindow : public PopupBaseWindow {
public:
    enum class EChannelUIState { Channel = 0, GuildName = 1, Editing = 2 };

    /// One row of a wrapped text.
    struct MultiLineSet {
        std::string text;
        float x = 0;
    };

    PopupChatWindow();
    ~PopupChatWindow() override;

    void update(float dt) override;
    void initWindow() override;
    void disableWindow() override;
    void enableWindow() override;
    void onEndAction() override;
    void refreshPopup(RefreshCode code, RefreshData* data) override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;

    /// The server has put the player into another hall, or the popup shows the one it has.
    void SetChannel(int channel);

    EChatType getSelectedTab() const { return m_tab; }

private:
    void __InitMainWindow();
    void __InitTitle();
    void __InitChatList();
    void __SelectType(int tab);
    void __OnChannelUIState(EChannelUIState state);
    void __RefreshList();

    void _onClose();
    void _onOpenChannelUI();
    void _onCloseChannelUI();
    void _onChageChannel();
    void _onChatReturn();
    void _onPopup(int index);
    void _onViewItemInfo(int thingId);

    // One line of the list; false when the record makes none.
    bool __CreateMessage(ChatMessage& message, const ChatSet& set, int index);
    void __CreateTalkMessage(ChatMessage& message, const ChatSet& set, const ChatTemplate& style, int index);
    void __CreateGMMessage(ChatMessage& message, const ChatSet& set, const ChatTemplate& style);
    bool __CreateAcquireMessage(ChatMessage& message, const ChatSet& set, const ChatTemplate& style, int index);
    void __CreateUserLoginMessage(ChatMessage& message, const ChatSet& set, const ChatTemplate& style, int index);
    void __CreateSystemMessage(ChatMessage& message, const ChatSet& set, const ChatTemplate& style);
    /// The icon and the sender's name; answers where the next part starts.
    float __CreateHeader(ChatMessage& message, const ChatSet& set, const ChatTemplate& style, engine::Color3 nameColor,
                         int index);
    engine::Node* __CreateNickname(const std::string& name, engine::Color3 color);
    engine::Node* __CreateImageNickname(const std::string& name, const std::string& image, engine::Color3 color);
    /// The link to a hero's, an item's or a war machine's information; null for a thing without a row.
    kit::Button* __CreateInfoButton(ChatMessage& message, int thingId, float x);
    /// Adds a text that wraps at the list's right edge; answers the right edge of its last row.
    float __AddText(ChatMessage& message, float x, const std::string& text, engine::Color3 color);
    void __SplitText(float x, const std::string& text);

    bool isInBattle() const;

    engine::Sprite* m_mainWindow = nullptr;
    engine::Sprite* m_titleBar = nullptr;
    VHEditBox* m_editBox = nullptr;
    VHEditBox* m_channelBox = nullptr;
    engine::Layer* m_listLayer = nullptr;
    engine::ScrollView* m_scrollView = nullptr;
    kit::Button* m_allTab = nullptr;
    kit::Button* m_guildTab = nullptr;
    bool m_listReady = false;
    EChatType m_tab = EChatType::All;
    EChannelUIState m_channelState = EChannelUIState::Channel;
    /// The hall's field was left without its return key, and the change waits to be given up.
    bool m_channelLeft = false;
    engine::Vec2 m_touch{};
    engine::Vec2 m_keptOffset{};
    std::vector<MultiLineSet> m_lines;
};
