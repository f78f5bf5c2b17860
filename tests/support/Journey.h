// The fixture of the journeys: the real game, offscreen on a virtual clock, with a local server of its own.
// A journey fails by itself on anything missing and on an assertion it did not expect.
#pragma once

#include <gmock/gmock.h>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "server/Call.h"
#include "server/LocalServer.h"
#include "support/EngineTest.h"
#include "support/Player.h"
#include "support/StandIns.h"

class GameApplication;

/// A screen with nothing on it, for journeys about popups and replies.
inline constexpr SceneType kBlankScene{29};

/// The account that a journey starts with: a new player's, changed by what is given here.
struct Seed {
    std::string name = "Astrid";
    int level = 1;
    int stage = 1;  // The furthest stage; those before it have a star.
    std::optional<int> gold;
    std::optional<int> diamonds;
    std::vector<int> things;  // Template ids.
    std::function<void(server::World&, server::Account&)> more;
    SceneType scene = kBlankScene;  // Where the player stands after the login.
    /// The guide has told of the adventure step that waits for its reward, so that it does not greet the journey.
    bool adventureAnnounced = true;
};

/// The local server as a journey may look into it and set it up.
class Backstage {
public:
    Backstage();
    ~Backstage();

    server::Service& service() { return m_server->service(); }
    const server::Endpoints& endpoints() const { return m_server->endpoints(); }

    /// Makes the account, unless its name exists already. The first one is the player's.
    void addAccount(const Seed& seed);
    /// A copy of the player's account, and a way to change it.
    server::Account account();
    void edit(const std::function<void(server::World&, server::Account&)>& change);
    int amount(server::Resource resource) { return account().resources[resource]; }

    void arrange(Command command, server::Mishap mishap) { service().arrange(command, std::move(mishap)); }
    /// Answers the next request of the command with this "data", in place of its rule.
    void answerWith(Command command, const std::string& dataJson);
    /// From now on the server spoils about `percent` of a hundred of its successful replies, as drawn from `seed`:
    /// their data left out, a member of it left out or of another type. Each is logged; 0 stops it.
    void mutateReplies(int percent, unsigned seed) { service().mutateReplies(percent, seed); }
    /// The envelopes of that command received so far.
    std::vector<Json::Value> requests(Command command) const;
    /// How many envelopes of that command came so far; quick, for a long run of random inputs.
    std::size_t countRequests(Command command) const;
    /// Waits in real time, with the game's clock standing still, until more than `after` envelopes of that command
    /// have come. A request whose reply is held is not waited for by the frames, and reaches the server in its own
    /// time, which frames that pass on their own outrun on a busy machine. Stops the journey if none comes.
    void awaitRequest(Command command, std::size_t after = 0) const;
    /// The envelopes of every command, in the order received, from the `first` one on.
    std::vector<Json::Value> requestsSince(std::size_t first) const;
    /// From now until `releaseReplies`, the requests of that command arrive and are counted but their rules wait, and
    /// so their replies. Once one has come, every later request waits behind it, and nothing else of the server may
    /// be asked meanwhile.
    void holdReplies(Command command);
    void releaseReplies();

private:
    std::string m_playerUuid;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_arrived;
    std::vector<Json::Value> m_requests;
    std::map<int, std::size_t> m_counts;
    std::mutex m_holdMutex;
    std::condition_variable m_released;
    std::optional<int> m_held;
    std::unique_ptr<server::LocalServer> m_server;
};

class Journey : public EngineTest {
protected:
    Journey();
    ~Journey() override;
    void TearDown() override;

    /// Starts the game as a player does, at the logo.
    Player launch();
    /// Starts the game and logs in to the seeded account, without the logo and the title.
    Player logIn(const Seed& seed = {});
    /// Plays `run` in a process of its own, so that the next launch or login is a real restart on the same files and
    /// server data. Call it before anything else.
    void earlierRun(const std::function<void()>& run);

    Backstage& server();
    GameApplication& application() { return *m_application; }
    /// Screens and popups in place of the game's, until the journey ends.
    StandIns& standIns() { return m_standIns; }

    /// Lets a line of the log that contains `words` pass; the journey fails if none comes.
    void expectInLog(std::string words) { m_expected.push_back(std::move(words)); }
    /// Fails the journey for what the log holds. Runs by itself at the end.
    void checkLog();

private:
    void startGame();

    StandIns m_standIns;
    std::optional<Backstage> m_server;
    std::unique_ptr<GameApplication> m_application;
    std::vector<std::string> m_expected;
};
