/*
 * Connects the game manager to the console: a new text starts its first command at once, and each
 * refreshCheat runs one more.
 */
#include "battle/session/GameManager.h"
#include "battle/tutorial/DeveloperConsole.h"

void GameManager::setCheatText(const std::string& text) {
    DeveloperConsole::getInstance()->queue(text);
    refreshCheat();
}

void GameManager::refreshCheat() {
    DeveloperConsole* console = DeveloperConsole::getInstance();
    // Read before runNext empties the queue, so the flag is still set while the last command runs.
    setCheatInput(console->hasQueued());
    console->runNext();
}

void GameManager::cheat(const std::string& command) {
    DeveloperConsole::cheat(command);
}
