// Every login starts the chat's polling. The chat family's own builder replaces this one.
#include "net/NetworkManager.h"
#include "net/protocol/Request.h"

[[gnu::weak]] void NetworkManager::requestChatList() {
    sendRequest(Command::ChatRead);
}
