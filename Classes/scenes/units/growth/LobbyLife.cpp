/*
 * Holds and releases the music, the chat and the events as one group; resume clears the flag
 * first, so a second resume in a row touches none of them.
 */
#include "scenes/units/growth/LobbyLife.h"

#include "data/social/ChatManager.h"
#include "foundation/SoundManager.h"
#include "ui/SceneManager.h"

void LobbyLife::pause() {
    m_paused = true;
    SoundManager::getInstance()->pauseBgm();
    ChatManager::sharedChatManager()->PauseChat();
    SceneManager::sharedSceneManager()->PauseEvent();
}

void LobbyLife::resume() {
    if (!m_paused) return;
    m_paused = false;
    SoundManager::getInstance()->resumeBgm();
    ChatManager::sharedChatManager()->ResumeChat();
    SceneManager::sharedSceneManager()->ResumeEvent();
}
