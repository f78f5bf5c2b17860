// The chat preview over the lobby, hidden while a roulette or a ceremony pauses the chat and back when it ends.
#include "data/social/ChatManager.h"
#include "data/social/ChatSet.h"
#include "support/Journey.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/SceneManager.h"

namespace {

using ScreenpartsJourneyChatPause = Journey;

const Picture kPreview{"chat_preview_bg.png"};

}  // namespace

TEST_F(ScreenpartsJourneyChatPause, APausedPreviewComesBackWhileItsTimeLasts) {
    const Player player = logIn({.level = 5, .stage = 5, .scene = SceneType::MainLobbyCave});
    player.passAnnouncements();
    SceneManager& scenes = *SceneManager::sharedSceneManager();
    ChatManager& chat = *ChatManager::sharedChatManager();
    const auto previewTime = static_cast<float>(TemplateManager::sharedTemplateManager()->globals().m_chatPreviewTime);
    ASSERT_GT(previewTime, 1);

    scenes.ShowChatPreview(EChatType::All, {.m_senderName = "Bjorn", .m_style = EChatStyle::Talk, .m_text = "skal"});
    player.settle();
    ASSERT_TRUE(player.sees(kPreview));

    chat.PauseChat();
    player.settle();
    EXPECT_FALSE(player.sees(kPreview));
    chat.ResumeChat();
    player.settle();
    EXPECT_TRUE(player.sees(kPreview));
    EXPECT_TRUE(player.reads("skal"));

    // A line whose time ran out during the pause stays away.
    chat.PauseChat();
    player.wait(previewTime + 0.5f);
    chat.ResumeChat();
    player.settle();
    EXPECT_FALSE(player.sees(kPreview));
}
