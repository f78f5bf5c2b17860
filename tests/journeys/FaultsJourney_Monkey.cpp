// A careless player: random taps, drags and back keys, requests that get lost on the way and trips to the background,
// from a new account, one halfway through the campaign and a rich one late in the game. Nothing may crash, and the
// back key must still lead home to the lobby afterwards. On the way, gold and diamonds change only by a reply, no
// screen stays deaf to every input for long, and a popup that stays on top for long can still be closed.
//
// VORNHALE_MONKEY_INPUTS sets the number of inputs of each run, and VORNHALE_MONKEY_SEED one seed in place of the
// fixed ones. One seed makes one run: each run prints a digest of its inputs and of the requests that the server
// received, and VORNHALE_MONKEY_TRACE names a file that takes them line by line, for comparing two runs that differ.
// VORNHALE_MONKEY_MUTATE=PERCENT has the server spoil that share of its successful replies while the monkey plays,
// drawn from the seed: the game must keep working when the data is missing or of another type.
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <utility>

#include <gtest/gtest-spi.h>

#include "battle/session/GameManager.h"
#include "battle/session/MultiGameManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "foundation/GameApplication.h"
#include "modes/siege/SceneMultiCommandCenter.h"
#include "net/NetworkManager.h"
#include "net/platform/PlatformManager.h"
#include "net/protocol/ReplyTable.h"
#include "scenes/lobby/SceneLogo.h"
#include "server/core/Secrets.h"
#include "support/Journey.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupBaseWindow.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"
#include "ui/SceneTable.h"

namespace {

using FaultsJourney = Journey;

constexpr int kShortRunInputs = 150;
constexpr std::array kFixedSeeds{11u, 46u, 4242u};
constexpr unsigned kSpoiltRunSeed = 11;
constexpr int kSpoiltRunShare = 20;
constexpr std::size_t kSpoiltLinesShown = 3;
constexpr int kHighestRequest = 4'100'000;
constexpr int kBackKeysHome = 40;
constexpr int kTriesHome = 3;
constexpr double kLongAway = 11 * 60 * 1000;  // Milliseconds.
constexpr const char* kTryAgain = "OK";
constexpr TextId kStart{1003};
constexpr TextId kClose{8909};
constexpr TextId kOk{610};
constexpr TextId kNext{7649};
constexpr TextId kShopCaption{5};
constexpr TextId kNameHeading{51067};
constexpr TextId kNameOk{81005};
constexpr TextId kSkip{1036};
constexpr TextId kBestTeam{720000057};
constexpr TextId kGiveUp{62105};
constexpr TextId kQuitBattle{1011};
constexpr TextId kSearchOpponent{63402};
constexpr TextId kArenaTeam{720000056};
constexpr TextId kAgree{5109};
constexpr std::array kToTheGoals{TextId{720000810}, TextId{720000383}};
constexpr int kLongestName = 20;
// Some 150 back keys among them, each of which leaves a screen or opens the question whether to quit.
constexpr int kDeafInputs = 1500;

constexpr int kWarrior = 110101011;
constexpr int kSiegeOpenStage = 26;  // One past the stage that opens sieges.
constexpr int kArcher = 110103011;
constexpr int kRogue = 110102011;
constexpr int kWornSword = 160401111;
constexpr int kChest = 160701001;

int fromEnvironment(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : otherwise;
}

std::vector<unsigned> seeds() {
    const int chosen = fromEnvironment("VORNHALE_MONKEY_SEED", -1);
    if (chosen >= 0) return {static_cast<unsigned>(chosen)};
    return {kFixedSeeds.begin(), kFixedSeeds.end()};
}

/// What a run plays: by default, what the environment asks for.
struct Run {
    std::vector<unsigned> seeds = ::seeds();
    int inputs = fromEnvironment("VORNHALE_MONKEY_INPUTS", kShortRunInputs);
    int spoiltShare = fromEnvironment("VORNHALE_MONKEY_MUTATE", 0);  // Percent of the successful replies.
};

using Log = std::vector<std::pair<engine::LogLevel, std::string>>;

/// Reads the log as it grows while the server spoils replies. The checks that the game logs on data it cannot read
/// are then what it should do, as they are for the spoilt replies of the fault journeys; a missing picture or text is
/// a fault, since it means a screen was built from defaults as though the server had said them. Each fault names the
/// last replies spoilt before it, to trace it by.
class SpoiltReplies {
public:
    explicit SpoiltReplies(std::function<Log()> takeLog) : m_takeLog(std::move(takeLog)) {}

    void read(int input) {
        for (const auto& [level, line] : m_takeLog()) {
            if (line.find("[server] spoilt the reply") != std::string::npos) {
                ++m_replies;
                m_last.push_back(line);
                if (m_last.size() > kSpoiltLinesShown) m_last.pop_front();
                continue;
            }
            // Before the first spoilt reply, a check is a fault as in any run.
            const bool excused = level == engine::LogLevel::Assertion && m_replies > 0;
            if (excused) ++m_checks;
            if (excused || (level != engine::LogLevel::Assertion && level != engine::LogLevel::Missing)) continue;
            if (!m_faults.insert(line).second) continue;
            ADD_FAILURE() << fmt::format("input {}: {}{}{}", input,
                                         level == engine::LogLevel::Missing ? "missing: " : "", line, lastSpoilt());
        }
    }

    /// The last replies spoilt so far, for a failure's message.
    std::string lastSpoilt() const {
        if (m_last.empty()) return "; no reply spoilt yet";
        return fmt::format("; the last replies spoilt before it:\n  {}", fmt::join(m_last, "\n  "));
    }
    int replies() const { return m_replies; }
    int checks() const { return m_checks; }

private:
    std::function<Log()> m_takeLog;
    std::deque<std::string> m_last;
    std::set<std::string> m_faults;
    int m_replies = 0;
    int m_checks = 0;
};

/// A run's steps folded into one number (64-bit FNV-1a), and written out when a trace is wanted.
class Digest {
public:
    void add(std::string_view line, std::ofstream& trace) {
        for (const char letter : line) fold(static_cast<unsigned char>(letter));
        fold('\n');
        if (trace.is_open()) trace << line << '\n';
    }
    std::uint64_t value() const { return m_value; }

private:
    void fold(unsigned char byte) { m_value = (m_value ^ byte) * 0x100000001b3u; }

    std::uint64_t m_value = 0xcbf29ce484222325u;
};

/// The command and what it carries; the envelope's request id and session key are the transport's own.
std::string describeRequest(const Json::Value& request) {
    static const Json::StreamWriterBuilder compact = [] {
        Json::StreamWriterBuilder builder;
        builder["indentation"] = "";
        return builder;
    }();
    return fmt::format("request {} {} {}", request["cmd"].asInt(), request["resend"].asBool() ? "again" : "first",
                       Json::writeString(compact, request["data"]));
}

/// For as long as it lives, what would differ from one run to the next by the timing of threads or by chance outside
/// the seed comes out the same: the requests go one at a time in the order sent, and the server's keys and ids
/// repeat. Made before the login, whose account and session keys are among them.
class Repeatable {
public:
    explicit Repeatable(unsigned seed = seeds().front()) {
        engine::HttpClient::get().setOneAtATime(true);
        server::setSecretSeed(seed);
    }
    ~Repeatable() {
        engine::HttpClient::get().setOneAtATime(false);
        server::setSecretSeed(std::nullopt);
    }
    Repeatable(const Repeatable&) = delete;
    Repeatable& operator=(const Repeatable&) = delete;
};

/// What the player holds that nothing but a reply may change: neither grows back with time.
struct Purse {
    int gold = 0;
    int diamonds = 0;
    bool operator==(const Purse&) const = default;
};

Purse purse() {
    const ResourceManager& resources = *ResourceManager::getInstance();
    return {resources.GetResource(ResourceType::Gold), resources.GetResource(ResourceType::Diamond)};
}

/// A battle pays its summons on the spot and settles with the server at its end; the logo and the title start the
/// player's data afresh before the login.
bool keepsItsPurse(SceneType scene) {
    return scene != SceneType::Game && scene != SceneType::Loading && scene != SceneType::Logo &&
           scene != SceneType::Title && scene != SceneType::Prologue;
}

/// Where the player stands, as far as an input can change it.
struct Whereabouts {
    const void* scene = nullptr;
    std::vector<PopupType> popups;
    const void* topPopup = nullptr;
    bool networkBox = false;
    std::size_t requests = 0;
    bool operator==(const Whereabouts&) const = default;
};

/// As a player who looks for the way out of the popup on top: the back key, or else its Close or OK button. The
/// adventure's introduction and its balloon take no back key: their one button leads on to the board.
void closeTopPopup(const Player& player) {
    const PopupBaseWindow* popup = PopupManager::sharedPopupManager()->GetLastestPopup();
    if (!popup) return;
    if (popup->getType() == PopupType::AdventureAlarm) {
        for (const TextId button : kToTheGoals) {
            if (player.sees(button)) player.tap(button);
        }
        return;
    }
    // Nor do the title's terms, which lead on by their "I agree".
    if (popup->getType() == PopupType::WebTerms) {
        if (player.sees(kAgree)) player.tap(kAgree);
        return;
    }
    // Read before the key, which may close the popup and free it.
    const PopupType type = popup->getType();
    player.pressBack();
    // The team editor keeps a player who leaves a place of its field empty, and says so: its Best button fills the
    // field, and then the way out is open.
    const PopupBaseWindow* above = PopupManager::sharedPopupManager()->GetLastestPopup();
    if (type == PopupType::PartyEdit && above && above != popup && above->getType() == PopupType::Message) {
        player.pressBack();
        if (PopupManager::sharedPopupManager()->GetLastestPopup() != popup) return;
        player.tap(kBestTeam);
        player.pressBack();
        return;
    }
    // Notices and some messages are deaf to the back key and close by their own button.
    if (PopupManager::sharedPopupManager()->GetLastestPopup() == popup) {
        if (player.sees(kClose)) {
            player.tap(kClose);
        } else if (player.sees(kOk)) {
            player.tap(kOk);
        }
    }
}

class Monkey {
public:
    Monkey(Backstage& server, GameApplication& application, const Player& player, unsigned seed, SpoiltReplies* spoilt)
        : m_server(server),
          m_application(application),
          m_player(player),
          m_spoilt(spoilt),
          m_random(seed),
          m_seenRequests(server.requestsSince(0).size()) {
        // The game numbers its requests from this generator, which it seeds by chance at launch.
        srand48(seed);
        if (const char* path = std::getenv("VORNHALE_MONKEY_TRACE"); path && *path) {
            m_trace.open(path, std::ios::app);
            m_trace << "seed " << seed << '\n';
        }
    }

    struct Tally {
        int taps = 0;
        int drags = 0;
        int backKeys = 0;
        int drops = 0;
        int trips = 0;
        int restarts = 0;
    };

    /// Takes in the requests that came since the last look.
    void noteRequests() {
        for (const Json::Value& request : m_server.requestsSince(m_seenRequests)) {
            m_requests.add(describeRequest(request), m_trace);
            ++m_seenRequests;
        }
    }
    std::uint64_t inputsDigest() const { return m_inputs.value(); }
    std::uint64_t requestsDigest() const { return m_requests.value(); }

    Tally play(int inputs) {
        for (int input = 0; input < inputs; ++input) {
            const std::size_t requestsBefore = m_seenRequests;
            const SceneType sceneBefore = m_player.scene();
            const Purse purseBefore = purse();
            switch (pick(0, 99) / 10) {
                case 0: drag(); break;
                case 1:
                    m_player.press(engine::KeyCode::Back);
                    ++m_tally.backKeys;
                    note("back");
                    break;
                case 2: dropARequest(); break;
                case 3:
                    if (pick(0, 3) == 0) goToTheBackground();
                    break;
                default: tap();
            }
            const int frames = pick(1, 40);
            m_player.wait(static_cast<float>(frames) * EngineTest::kFrame);
            note(fmt::format("wait {}", frames));
            noteRequests();

            // A reply can come in the first frame of the input after its request's.
            const bool quiet = m_seenRequests == requestsBefore;
            const SceneType scene = m_player.scene();
            if (quiet && m_quietBefore && scene == sceneBefore && keepsItsPurse(scene) && purse() != purseBefore) {
                ADD_FAILURE() << fmt::format("input {}: gold {} and diamonds {} became {} and {} without a request",
                                             input, purseBefore.gold, purseBefore.diamonds, purse().gold,
                                             purse().diamonds)
                              << "; on the screen: " << m_player.describeScreen() << spoiltSoFar();
            }
            m_quietBefore = quiet;
            if (m_spoilt) m_spoilt->read(input);
            checkHeard(input);
        }
        return m_tally;
    }

private:
    int pick(int least, int most) { return std::uniform_int_distribution(least, most)(m_random); }

    void note(std::string_view input) { m_inputs.add(input, m_trace); }

    std::string spoiltSoFar() const { return m_spoilt ? m_spoilt->lastSpoilt() : std::string(); }

    /// Fails once for each long stretch of inputs that changed nothing: no screen, popup, box or request; and for a
    /// popup that has stood on top so long that the way out must be sought, and none is found.
    void checkHeard(int input) {
        PopupManager& popups = *PopupManager::sharedPopupManager();
        const PopupBaseWindow* top = popups.GetLastestPopup();
        if (top != m_topPopup) {
            m_topPopup = top;
            m_topSince = input;
        } else if (top && input - m_topSince >= kDeafInputs && !m_player.seesNetworkBox()) {
            // Sought once a stretch: a network box standing at the stretch's end only puts the search off.
            const PopupType type = top->getType();
            const int since = std::exchange(m_topSince, input);
            note("way out");
            closeTopPopup(m_player);
            if (popups.GetLastestPopup() == top) {
                ADD_FAILURE() << fmt::format("popup {}, on top since input {}, cannot be closed; on the screen: ",
                                             static_cast<int>(type), since + 1)
                              << m_player.describeScreen() << spoiltSoFar();
            }
        }

        Whereabouts now{.scene = SceneManager::sharedSceneManager()->getCurrentScene(),
                        .popups = m_player.popups(),
                        .topPopup = PopupManager::sharedPopupManager()->GetLastestPopup(),
                        .networkBox = m_player.seesNetworkBox(),
                        .requests = m_seenRequests};
        if (now != m_whereabouts) {
            m_whereabouts = std::move(now);
            m_deafSince = input;
        } else if (input - m_deafSince == kDeafInputs) {
            ADD_FAILURE() << fmt::format("inputs {} to {} changed nothing; on the screen: ", m_deafSince + 1, input)
                          << m_player.describeScreen() << spoiltSoFar();
        }
    }

    engine::Vec2 somewhere() {
        const engine::Size size = engine::winSize();
        return {static_cast<float>(pick(0, static_cast<int>(size.width))),
                static_cast<float>(pick(0, static_cast<int>(size.height)))};
    }

    void tap() {
        const engine::Vec2 point = somewhere();
        const int frames = pick(1, 6);
        note(fmt::format("tap {} {} {}", point.x, point.y, frames));
        engine::Input::get().touchBegan(point);
        m_player.wait(static_cast<float>(frames) * EngineTest::kFrame);
        engine::Input::get().touchEnded(point);
        ++m_tally.taps;
    }

    void drag() {
        const engine::Vec2 from = somewhere();
        const engine::Vec2 to = somewhere();
        const int frames = pick(2, 20);
        note(fmt::format("drag {} {} {} {} {}", from.x, from.y, to.x, to.y, frames));
        engine::Input::get().touchBegan(from);
        for (int frame = 1; frame <= frames; ++frame) {
            engine::Input::get().touchMoved(from.lerp(to, static_cast<float>(frame) / frames));
            m_player.wait(EngineTest::kFrame);
        }
        engine::Input::get().touchEnded(to);
        ++m_tally.drags;
    }

    /// The next request of a command that the game has sent before loses its way, before or after the server saw it.
    void dropARequest() {
        static const std::vector<Command> handled = [] {
            std::vector<Command> commands;
            for (int request = 0; request <= kHighestRequest; request += 10) {
                if (findReplyHandler(request + 1)) commands.push_back(Command{request});
            }
            return commands;
        }();
        std::vector<Command> sent;
        for (const Command command : handled) {
            if (m_server.countRequests(command) > 0) sent.push_back(command);
        }
        if (sent.empty()) return;
        const Command command = sent[pick(0, static_cast<int>(sent.size()) - 1)];
        const bool beforeTheServer = pick(0, 1) == 0;
        // One loss at a time for each command, or they would pile up for a request that is seldom sent.
        const std::size_t sentSoFar = m_server.countRequests(command);
        const auto armed = m_armedAt.find(command);
        if (armed != m_armedAt.end() && armed->second >= sentSoFar) return;
        m_armedAt[command] = sentSoFar;
        m_server.arrange(command, {.loseRequest = beforeTheServer, .loseReply = !beforeTheServer});
        ++m_tally.drops;
        note(fmt::format("lose {} {}", static_cast<int>(command), beforeTheServer ? "request" : "reply"));
    }

    /// Mostly short; now and then long enough that the game starts afresh at the logo when it comes back.
    void goToTheBackground() {
        m_application.enterBackground();
        ++m_tally.trips;
        if (pick(0, 7) == 0) {
            note("away long");
            engine::clock::advanceByHand(kLongAway);
            ++m_tally.restarts;
        } else {
            const int quarters = pick(1, 120);
            note(fmt::format("away {}", quarters));
            m_player.wait(static_cast<float>(quarters) / 4);
        }
        m_application.enterForeground();
    }

    Backstage& m_server;
    GameApplication& m_application;
    const Player& m_player;
    SpoiltReplies* m_spoilt;
    std::mt19937 m_random;
    std::size_t m_seenRequests;
    std::ofstream m_trace;
    Digest m_inputs;
    Digest m_requests;
    bool m_quietBefore = false;
    Whereabouts m_whereabouts;
    int m_deafSince = 0;
    const PopupBaseWindow* m_topPopup = nullptr;
    int m_topSince = 0;
    Tally m_tally;
    std::map<Command, std::size_t> m_armedAt;  // How many requests of the command had come when a loss was arranged.
};

SceneMultiCommandCenter* siegeBase() {
    return SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneMultiCommandCenter>();
}

/// Back keys until the lobby stands there with nothing over it; the way home from anywhere.
bool walkHome(const Player& player) {
    for (int press = 0; press < kBackKeysHome; ++press) {
        player.settle();
        player.skipDialogues();
        // The box of a lost request stands above everything and asks whether to try again, as a player would.
        if (player.seesNetworkBox()) {
            player.tap(kTryAgain);
            continue;
        }
        const bool clear = PopupManager::sharedPopupManager()->GetLastestPopup() == nullptr;
        if (isLobby(player.scene()) && clear) return true;
        // A cancelled retry leads back to the title, from where the way home is the start button. An account that the
        // monkey deleted or left is a newcomer's, who names a chieftain and skips the prologue.
        if (player.scene() == SceneType::Title && player.sees(kNameHeading)) {
            player.tap(engine::winSize().center() + engine::Vec2{0, 81});
            for (int letter = 0; letter < kLongestName; ++letter) player.press(engine::KeyCode::Backspace);
            player.type(fmt::format("Wanderer{}", press));
            player.tap(kNameOk);
            continue;
        }
        if (player.scene() == SceneType::Title && clear && player.sees(kStart)) {
            player.tap(kStart);
            continue;
        }
        if (player.scene() == SceneType::Prologue && player.sees(kSkip)) {
            player.tap(kSkip);
            if (player.sees(kOk)) player.tap(kOk);
            continue;
        }
        // A matched siege opponent takes the back key only to ask whether to give the match up, and closing the
        // question keeps the match: the way home says yes.
        if (player.scene() == SceneType::MultiCommandCenter && player.sees(PopupType::AskSiegeGiveUp)) {
            player.tap(kOk);
            continue;
        }
        if (!clear) {
            closeTopPopup(player);
            continue;
        }
        const SceneBase* before = SceneManager::sharedSceneManager()->getCurrentScene();
        player.pressBack();
        // A presentation, such as that of summoned heroes, takes no back key and steps on by its own button.
        const bool unmoved = SceneManager::sharedSceneManager()->getCurrentScene() == before &&
                             PopupManager::sharedPopupManager()->GetLastestPopup() == nullptr &&
                             !player.seesNetworkBox();
        if (unmoved && player.sees(kNext)) {
            player.tap(kNext);
        } else if (unmoved && player.scene() == SceneType::ArenaMatching && player.sees(kGiveUp)) {
            // A matched opponent takes no back key: the way back to the arena's lobby is to give the match up.
            player.tap(kGiveUp);
            if (player.sees(PopupType::AskArenaGiveUp)) player.tap(kOk);
        } else if (unmoved && player.scene() == SceneType::Game && player.sees(kQuitBattle)) {
            // In a battle the back key only pauses it and plays it on; the way out is the pause's Give up.
            player.tap(kQuitBattle);
        } else if (unmoved && player.sees(kOk)) {
            player.tap(kOk);
        }
    }
    return false;
}

/// `takeLog` empties the journey's log, which a run with spoilt replies reads as it goes.
void runMonkey(const Player& player, Backstage& server, GameApplication& application,
               const std::function<Log()>& takeLog, const Run& run = {}) {
    // The login of the journey passed the logo by; a long trip away comes back to the real one.
    const SceneRow<SceneLogo> logo{SceneType::Logo};
    // The title logs in with the device's own account, which is the one that the journey seeded.
    PlatformManager* platforms = PlatformManager::getInstance();
    platforms->setID_platform(PlatformType::Guest, "device-of-" + GameDataManager::sharedGameDataManager()->getName());
    platforms->savePlatformInfo();
    for (const unsigned monkeySeed : run.seeds) {
        SCOPED_TRACE(fmt::format("seed {}", monkeySeed));
        std::optional<SpoiltReplies> spoilt;
        if (run.spoiltShare > 0) spoilt.emplace(takeLog);
        Monkey monkey(server, application, player, monkeySeed, spoilt ? &*spoilt : nullptr);
        server.mutateReplies(run.spoiltShare, monkeySeed);
        const Monkey::Tally tally = monkey.play(run.inputs);
        // The way home is that of a player after the trouble, with a server that answers well again: whatever the
        // spoilt replies left behind must still let the player home.
        server.mutateReplies(0, monkeySeed);
        bool home = false;
        for (int attempt = 0; attempt < kTriesHome && !home; ++attempt) home = walkHome(player);
        monkey.noteRequests();
        if (spoilt) spoilt->read(run.inputs);
        const std::string spoiltTally = spoilt ? fmt::format(", {} replies spoilt ({}%), {} checks on their data",
                                                             spoilt->replies(), run.spoiltShare, spoilt->checks())
                                               : std::string();
        fmt::print(
            "seed {}: {} inputs; {} taps, {} drags, {} back keys, {} requests lost, {} trips away ({} long){}; "
            "digest of the inputs {:016x}, of the requests {:016x}\n",
            monkeySeed, run.inputs, tally.taps, tally.drags, tally.backKeys, tally.drops, tally.trips, tally.restarts,
            spoiltTally, monkey.inputsDigest(), monkey.requestsDigest());
        EXPECT_TRUE(home) << "the back key does not lead to the lobby; on the screen: " << player.describeScreen()
                          << (spoilt ? spoilt->lastSpoilt() : std::string());
    }
}

TEST_F(FaultsJourney, AMonkeyOnANewAccountCrashesNothingAndTheLobbyCanStillBeReached) {
    const Repeatable sameEveryTime;
    const Player player = logIn({.name = "Astrid", .scene = SceneType::MainLobby});
    runMonkey(player, server(), application(), [this] { return takeLog(); });
}

TEST_F(FaultsJourney, AMonkeyHalfwayThroughTheCampaignCrashesNothingAndTheLobbyCanStillBeReached) {
    const Repeatable sameEveryTime;
    const Player player = logIn({.name = "Bjorn",
                                 .level = 20,
                                 .stage = 15,
                                 .gold = 20'000,
                                 .things = {kWarrior, kArcher, kWornSword},
                                 .scene = SceneType::MainLobby});
    runMonkey(player, server(), application(), [this] { return takeLog(); });
}

TEST_F(FaultsJourney, AMonkeyOnARichLateAccountCrashesNothingAndTheLobbyCanStillBeReached) {
    const Repeatable sameEveryTime;
    const Player player =
        logIn({.name = "Sigrid",
               .level = 40,
               .stage = 30,
               .gold = 5'000'000,
               .diamonds = 50'000,
               .things = {kWarrior, kWarrior, kArcher, kRogue, kWornSword, kWornSword, kChest, kChest},
               .scene = SceneType::MainLobby});
    runMonkey(player, server(), application(), [this] { return takeLog(); });
}

TEST_F(FaultsJourney, AMonkeyAmongSpoiltRepliesCrashesNothingAndTheLobbyCanStillBeReached) {
    const Repeatable sameEveryTime(kSpoiltRunSeed);
    const Player player = logIn({.name = "Bjorn",
                                 .level = 20,
                                 .stage = 15,
                                 .gold = 20'000,
                                 .things = {kWarrior, kArcher, kWornSword},
                                 .scene = SceneType::MainLobby});
    runMonkey(player, server(), application(), [this] { return takeLog(); },
              {.seeds = {kSpoiltRunSeed}, .inputs = kShortRunInputs, .spoiltShare = kSpoiltRunShare});
}

TEST(MonkeyAmongSpoiltReplies, ExcusesTheChecksOnSpoiltDataButNotAMissingPictureOrACheckBeforeThem) {
    using enum engine::LogLevel;
    Log log;
    SpoiltReplies spoilt([&] { return std::exchange(log, {}); });
    log = {{Assertion, "a check of its own"}};
    EXPECT_NONFATAL_FAILURE(spoilt.read(1), "input 1: a check of its own; no reply spoilt yet");

    log = {{Info, "[SceneBossHub] open"},
           {Error, R"([server] spoilt the reply to command 1020260: member "dayboss" made a text)"},
           {Error, "[responseBossLinkInfo] reply 1020261 lacks dayboss"},
           {Assertion, "not a number"}};
    spoilt.read(2);
    EXPECT_EQ(spoilt.replies(), 1);
    EXPECT_EQ(spoilt.checks(), 1);

    // Each missing name once, with the replies that led to it.
    log = {{Missing, "bossselect_dayboss_bg_00.png"}, {Missing, "bossselect_dayboss_bg_00.png"}};
    EXPECT_NONFATAL_FAILURE(spoilt.read(3),
                            "input 3: missing: bossselect_dayboss_bg_00.png; the last replies spoilt "
                            "before it:\n  [server] spoilt the reply to command 1020260: member");
}

TEST_F(FaultsJourney, TheWayHomeAgreesToTheTitlesTerms) {
    const Player player = launch();
    player.waitFor(PopupType::WebTerms);
    EXPECT_TRUE(walkHome(player)) << player.describeScreen();
}

TEST_F(FaultsJourney, TheWayHomeStepsThroughTheHeroesOfASummon) {
    const Player player = logIn({.level = 20, .stage = 15, .diamonds = 1'000, .scene = SceneType::MainLobby});
    player.passAnnouncements();
    player.tap(kShopCaption);
    player.waitFor(SceneType::Shop);
    player.passAnnouncements();
    player.tap(Picture{"shop_summon_ten.png"});
    player.waitFor(PopupType::BuySummon);
    player.tap(Picture{"b_big_256px_dia_normal.png"});
    player.waitFor(kNext);
    ASSERT_EQ(player.scene(), SceneType::Shop);
    EXPECT_TRUE(walkHome(player)) << player.describeScreen();
}

TEST_F(FaultsJourney, TheWayHomeFillsAnEmptyArenaTeamAndGivesUpTheMatch) {
    // With the warrior that every player starts with, one of each class; the arena team is still empty.
    const Player player = logIn({.level = 40,
                                 .stage = 30,
                                 .things = {110102011, 110103012, 110104011, 110105013, 110106011, 110107011},
                                 .scene = SceneType::ArenaLobby});
    player.settle();
    player.tap(kSearchOpponent);
    player.waitFor(SceneType::ArenaMatching);
    player.settle();
    player.tap(kArenaTeam);
    player.waitFor(PopupType::PartyEdit);
    EXPECT_TRUE(walkHome(player)) << player.describeScreen();
    EXPECT_EQ(server().account().sections["arena_deck"].size(), 7u);
    EXPECT_EQ(server().requests(Command::ArenaResult).size(), 1u) << "given up";
}

TEST_F(FaultsJourney, TheWayHomeGivesUpASiegeMatch) {
    const Player player = logIn({.level = 20, .stage = kSiegeOpenStage, .things = {kWarrior}});
    GameManager::sharedGameManager()->setFirstMultiCommandCenter(false);
    player.goTo(SceneType::MultiCommandCenter);
    player.waitUntil([] { return siegeBase() && siegeBase()->isDataReady(); }, "the base");
    player.wait(3);
    player.skipDialogues();
    player.tap(kSearchOpponent);
    player.waitFor(SceneType::MultiFindUser);
    player.waitFor(SceneType::MultiCommandCenter);
    player.waitUntil([] { return siegeBase() && siegeBase()->isDataReady(); }, "the opponent's base");
    player.wait(4);
    ASSERT_TRUE(MultiGameManager::sharedInstance()->isStandby());
    EXPECT_TRUE(walkHome(player)) << player.describeScreen();
    EXPECT_FALSE(MultiGameManager::sharedInstance()->isStandby());
}

TEST_F(FaultsJourney, TheWayHomeGivesUpABattle) {
    constexpr int kStage = 5;
    const Player player = logIn({.stage = kStage + 1, .things = {kArcher}});
    GameDataManager::sharedGameDataManager()->setPrologue(false);
    StageTemplate stage = *TemplateManager::sharedTemplateManager()->findStageTemplateByStage(kStage);
    StageManager::getInstance()->initStage(&stage);
    NetworkManager::sharedNetworkManager()->requestSinglePlayStart(kStage, false);
    player.waitFor(SceneType::Game);
    player.waitUntil([] { return GameManager::sharedGameManager()->isPlaying(); }, "play");
    EXPECT_TRUE(walkHome(player)) << player.describeScreen();
    EXPECT_EQ(server().requests(Command::SingleResult).size(), 1u) << "given up";
}

TEST_F(FaultsJourney, ComingBackLongAfterPausingABattleStartsAfreshAtTheLogo) {
    constexpr int kStage = 5;
    const Player player = logIn({.stage = kStage + 1, .diamonds = 100, .things = {kArcher}});
    const SceneRow<SceneLogo> logo{SceneType::Logo};
    GameDataManager::sharedGameDataManager()->setPrologue(false);
    StageTemplate stage = *TemplateManager::sharedTemplateManager()->findStageTemplateByStage(kStage);
    StageManager::getInstance()->initStage(&stage);
    NetworkManager::sharedNetworkManager()->requestSinglePlayStart(kStage, false);
    player.waitFor(SceneType::Game);
    player.waitUntil([] { return GameManager::sharedGameManager()->isPlaying(); }, "play");
    player.tap(Picture{"b_pause_normal.png"});
    ASSERT_EQ(GameManager::sharedGameManager()->getGameState(), GameState::Pause);

    application().enterBackground();
    engine::clock::advanceByHand(kLongAway);
    application().enterForeground();
    player.waitFor(SceneType::Title);
}

}  // namespace
