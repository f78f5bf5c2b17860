// The fixture for the command families: a logged-in player with a full party of test heroes, a screen and a popup that
// note what they are told, and replies given by the test.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/decks/DeckManager.h"
#include "data/items/ItemDataManager.h"
#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "foundation/vocabulary/RefreshCode.h"
#include "net/NetworkManager.h"
#include "support/Journey.h"
#include "support/Tables.h"
#include "ui/RefreshData.h"

class CommandsJourney : public Journey {
protected:
    /// What the screen, or the popup, has heard since the last exchange began.
    struct Listener {
        std::vector<RefreshCode> codes;
        RefreshData lastData;
    };

    /// A reply of a command, spoilt one way, and what the player must still hold afterwards.
    struct SpoiltReply {
        const char* what;
        Command command;
        std::string data;
        std::function<void()> send;
        std::function<void()> kept = [] {};
        /// The refresh that the screens hear even of a refusal, so that they read again what they show.
        std::optional<RefreshCode> stillHeard = std::nullopt;
    };

    /// The party is "hero1" to "hero7", one of each class; "spare" is a second warrior.
    void SetUp() override;

    static Json::Value json(std::string_view text);
    static NetworkManager& network() { return *NetworkManager::sharedNetworkManager(); }
    static GameDataManager& model() { return *GameDataManager::sharedGameDataManager(); }
    static ItemDataManager& owned() { return *ItemDataManager::sharedItemDataManager(); }
    static DeckManager& decks() { return *DeckManager::sharedDeckManager(); }
    static int gold() { return ResourceManager::getInstance()->GetResource(ResourceType::Gold); }
    static int badge(BadgeSlot slot) { return NewObjectManager::sharedInstance()->GetBadgeInfo(slot); }
    static std::vector<std::string> idsIn(DeckType deck);
    /// The acquisition entry of a gain in gold.
    static std::string goldEntry(int gain, int total);

    /// Runs `send` and waits for the reply, which has this "data", or this error code.
    void exchange(Command command, const std::string& data, const std::function<void()>& send);
    void refuse(Command command, int code, const std::function<void()>& send);
    /// The same exchange; returns the commands refused during it, in order.
    std::vector<Command> refusalsDuring(Command command, const std::string& data, const std::function<void()>& send);
    /// Sends the reply as the unit screens do, their network-in-use flag set: it is refused once, the screens hear
    /// nothing but what is still heard, the player is told, the flag is freed and what is kept stays; then no box is
    /// left.
    void expectRefusedKeeping(const SpoiltReply& reply);
    /// Whether a box, of the network's or a popup, tells the player something.
    static bool playerIsTold();
    /// Gives the next request of a command that a handler sends by itself an empty reply.
    void expectFollowUp(Command command) { server().answerWith(command, "null"); }
    /// The "data" of the last request of that command.
    Json::Value sent(Command command);
    void openListeningPopup();
    void dismissBoxes();

    static Listener& screen();
    static Listener& popup();

    Player m_player;
};
