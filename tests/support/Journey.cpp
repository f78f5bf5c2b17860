/*
 * Runs the whole game in the test's process against a local server of its own. Backstage owns that
 * server: it records each request, can hold back the replies to one command, and changes accounts
 * through the service's edit. Journey starts the game, with a seeded login or a bare launch, and
 * returns a Player to act with; at the end it weighs the log against the expected lines. The
 * requests and the holding of replies have separate mutexes, and an earlier run has to come before
 * the server exists.
 */
#include "support/Journey.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <set>

#include "battle/session/GameManager.h"
#include "data/player/GameDataManager.h"
#include "data/rewards/AdventureDataManager.h"
#include "data/social/ServerInfoDataManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Files.h"
#include "engine/net/NetworkActivity.h"
#include "foundation/GameApplication.h"
#include "host/desktop/DesktopBridge.h"
#include "host/desktop/LocalServices.h"
#include "net/NetworkManager.h"
#include "support/Tables.h"
#include "ui/PopupManager.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"
#include "ui/SceneTable.h"

using namespace engine;

namespace {

constexpr double kStartTime = 1'799'809'200'000;  // A Wednesday noon, by the server's calendar.
constexpr const char* kGuestPlatform = "GS";
constexpr std::size_t kLogLinesShown = 30;

// A screen with nothing of its own that still passes its frames to the popup manager. logIn puts
// it in the logo's place.
class SceneBlank : public SceneBase {
public:
    void update(float dt) override {
        SceneBase::update(dt);
        PopupManager::sharedPopupManager()->update(dt);
    }
};

const SceneRow<SceneBlank> kBlankRow{kBlankScene};

std::string platformIdOf(const Seed& seed) {
    // addAccount links this id to the account and logIn sends it, so both have to derive it from
    // the name in the same way.
    return "device-of-" + seed.name;
}

/// Tests run side by side on the same ports, so each takes the loopback address that its process id spells.
std::string ownAddress() {
    const int id = getpid();
    // Process id 70,000 gives 2, 17 and 112 for the last three parts. Adding 1 keeps the second
    // part from being 0, so the usual loopback address is not taken.
    return fmt::format("127.{}.{}.{}", 1 + (id >> 16), (id >> 8) & 255, id & 255);
}

bool contains(const std::string& line, const std::string& words) {
    return line.find(words) != line.npos;
}

void applySeed(const Seed& seed, server::World& world, server::Account& account) {
    account.level = seed.level;
    // The least experience of that level, so that the two agree.
    account.exp = server::found(world.tables().findBy("user_level", "type", seed.level))["min_exp"].asInt();
    account.maxStage = account.currentStage = seed.stage;
    // A seed at stage 30 has one star on each of stages 1 to 29 and none on 30 itself; stage 1
    // gives no stars.
    for (int stage = 1; stage < seed.stage; ++stage) account.stars[stage] = 1;
    server::Wallet(world, account).refill();
    // Set after the refill, so a stated amount wins over it. Zero counts as stated; an amount left
    // out keeps what the refill gave.
    if (seed.gold) account.resources[server::Resource::Gold] = *seed.gold;
    if (seed.diamonds) account.resources[server::Resource::Diamond] = *seed.diamonds;
    for (const int templateId : seed.things) server::Inventory(world, account).grant(templateId);
    // Last, so that it finds the finished account and can change anything set above.
    if (seed.more) seed.more(world, account);
}

/// The journeys offer the packages that they make themselves, and none of those that come with the game.
std::unique_ptr<server::LocalServer> startOwnServer() {
    engine::files::createFolders(engine::files::writablePath() + "server/patches");
    return desktop::startLocalServer({.address = ownAddress()});
}

}  // namespace

Backstage::Backstage() : m_server(startOwnServer()) {
    // The server reads the same hand-driven clock as the game, so the frames a test steps move
    // both.
    service().setClock([] { return static_cast<server::Millis>(clock::nowMilliseconds()); });
    service().seed(1);
    service().observe([this](const Json::Value& request) {
        // A request without a whole number as its command is still recorded, under -1.
        const int command = request["cmd"].isInt() ? request["cmd"].asInt() : -1;
        {
            // This lock ends before the wait below, so a test can read and await requests while a
            // reply is held.
            const std::lock_guard lock(m_mutex);
            m_requests.push_back(request);
            ++m_counts[command];
        }
        m_arrived.notify_all();
        std::unique_lock hold(m_holdMutex);
        // Blocking here is what holds a reply back. When nothing is held, the empty optional
        // differs from every command and nobody waits.
        m_released.wait(hold, [&] { return m_held != command; });
    });
}

Backstage::~Backstage() {
    // A request still waiting in the observer must get out before the mutexes and the condition it
    // waits on are destroyed.
    releaseReplies();
}

void Backstage::holdReplies(Command command) {
    const std::lock_guard hold(m_holdMutex);
    // One command is held at a time; a second call replaces the first.
    m_held = static_cast<int>(command);
}

void Backstage::releaseReplies() {
    {
        const std::lock_guard hold(m_holdMutex);
        m_held.reset();
    }
    m_released.notify_all();
}

void Backstage::addAccount(const Seed& seed) {
    service().edit([&](server::World& world) {
        server::Account* account = world.findAccountByName(seed.name);
        // An account that already has this name keeps its progress, and the seed is not applied
        // again.
        if (!account) {
            account = &world.createAccount();
            world.rename(*account, seed.name);
            world.link(*account, {kGuestPlatform, platformIdOf(seed)});
            applySeed(seed, world, *account);
        }
        // The first account added is the player's, which edit and account work on; later ones are
        // other people in the same world.
        if (m_playerUuid.empty()) m_playerUuid = account->uuid;
    });
}

void Backstage::edit(const std::function<void(server::World&, server::Account&)>& change) {
    // When no account was added, as after a bare launch, the player is whoever the game itself is
    // logged in as.
    const std::string uuid = m_playerUuid.empty() ? NetworkManager::sharedNetworkManager()->getUUID() : m_playerUuid;
    service().edit([&](server::World& world) {
        server::Account* account = world.findAccount(uuid);
        if (!account) throw JourneyStopped("the player has no account");
        change(world, *account);
    });
}

server::Account Backstage::account() {
    server::Account copy;
    // Copied out, so the caller holds a snapshot that later requests do not change.
    edit([&](server::World&, server::Account& account) { copy = account; });
    return copy;
}

void Backstage::answerWith(Command command, const std::string& dataJson) {
    // The data is pasted in as it stands, so it must be valid JSON, and the doubled braces come
    // out as single ones. The reply bears its own number, which replyNumber derives from the
    // command.
    arrange(command, {.text = fmt::format(R"({{"cmd":{},"error":0,"curtime":{:.0f},"data":{}}})", replyNumber(command),
                                          clock::nowMilliseconds(), dataJson)});
}

std::vector<Json::Value> Backstage::requests(Command command) const {
    const std::lock_guard lock(m_mutex);
    std::vector<Json::Value> matching;
    for (const Json::Value& request : m_requests) {
        if (request["cmd"] == static_cast<int>(command)) matching.push_back(request);
    }
    return matching;
}

std::size_t Backstage::countRequests(Command command) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_counts.find(static_cast<int>(command));
    return found == m_counts.end() ? 0 : found->second;
}

void Backstage::awaitRequest(Command command, std::size_t after) const {
    constexpr auto kPatience = std::chrono::seconds(120);
    std::unique_lock lock(m_mutex);
    // With 2 requests counted before an action, this holds from the third on. It is also checked
    // before the first wait, so a request that came in between is not missed. No frame runs while
    // this blocks, so the request must already be on its way.
    const auto found = [&] {
        const auto count = m_counts.find(static_cast<int>(command));
        return count != m_counts.end() && count->second > after;
    };
    if (!m_arrived.wait_for(lock, kPatience, found)) {
        throw JourneyStopped(fmt::format("request {} did not reach the server", static_cast<int>(command)));
    }
}

std::vector<Json::Value> Backstage::requestsSince(std::size_t first) const {
    const std::lock_guard lock(m_mutex);
    // `first` counts requests of all commands together; at or past the end there is nothing to
    // answer.
    if (first >= m_requests.size()) return {};
    return {m_requests.begin() + static_cast<std::ptrdiff_t>(first), m_requests.end()};
}

Journey::Journey() {
    clock::setByHand(kStartTime);
    Size frame;
    const char* size = std::getenv("VORNHALE_FRAME");
    // A value such as "1280x720" reopens the view at that size, with the usual design size and
    // content scale. Unless both numbers can be read, the screen of the base fixture stays.
    if (size && std::sscanf(size, "%fx%f", &frame.width, &frame.height) == 2) useScreen({.frame = frame});
}

Journey::~Journey() {
    // The screens go while the managers that they call on the way out are still there.
    Director::get().runScene(nullptr);
    releaseFrameHolds();
    // What the console switched on is the process's, and the next journey starts without it.
    GameManager& game = *GameManager::sharedGameManager();
    if (game.isSuper()) game.toggleSuper();
    game.setSuperMe(false);
    game.setEnergyFull(false);
    game.setEnableCheat(false);
    game.setCheatInput(false);
}

Backstage& Journey::server() {
    // Made at the first call, which lets earlierRun tell whether anything has started yet.
    return m_server ? *m_server : m_server.emplace();
}

void Journey::startGame() {
    // Called for its effect: the server has to be up before the game launches.
    server();
    // The settings that a launch reads from its file start where a new process has them, not where the last game of
    // this one left them: an absent file is made of what is in memory. Nor is there a list of servers yet, whose
    // addresses were those of the last game's server.
    GameDataManager::sharedGameDataManager()->resetClientData();
    ServerInfoDataManager::sharedServerInfoDataManager()->removeDatas();
    setJavaBridge(std::make_unique<desktop::DesktopBridge>());
    m_application = std::make_unique<GameApplication>();
    if (!m_application->onLaunch()) throw JourneyStopped("the game does not launch");
}

Player Journey::launch() {
    startGame();
    return {};
}

Player Journey::logIn(const Seed& seed) {
    server().addAccount(seed);
    // Replaced before the launch, so that the steps below do the logging in.
    m_standIns.screens<SceneBlank>({SceneType::Logo});
    startGame();
    loadPackagedTables();
    // Asked of the service directly, without the network, and stored before the login is
    // requested.
    const Json::Value servers = server::parseJson(*server().service().answer(R"({"cmd":700})").text);
    ServerInfoDataManager::sharedServerInfoDataManager()->responseServerInfoData(servers["data"]);

    const std::string id = platformIdOf(seed);
    NetworkManager::sharedNetworkManager()->requestLogin(id, id, "", kGuestPlatform, id, "", 0);
    while (isNetworkBusy() && waitForNetwork()) Director::get().advance(0);
    if (AdventureData* step = AdventureDataManager::sharedAdventureDataManager()->getCurAdventureData()) {
        // Marks the step as announced only when the seed says so and its reward is waiting; a mark
        // already there stays.
        step->m_alarmShown |= seed.adventureAnnounced && step->isRewardWaiting();
    }
    // The login has asked for the lobby; the later request wins.
    const Player player;
    player.goTo(seed.scene);
    return player;
}

// Plays a game in a forked child, so that its files stay behind but nothing of its memory does, as
// after a real exit.
void Journey::earlierRun(const std::function<void()>& run) {
    if (m_server) throw JourneyStopped("an earlier run must come before anything else");
    const std::string clockFile = files::writablePath() + "clock-at-exit";
    stopEngineThreads();
    // Text still in the buffers would be copied into the child and written twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        try {
            run();
        } catch (const std::exception& stopped) {
            // The exception must not leave the child's branch, or the child would go on through
            // the rest of the test run as a second copy of it.
            ADD_FAILURE() << stopped.what();
        }
        // The child never returns to the test framework, so it checks its own log here.
        TearDown();
        // The child's clock is lost with its memory, so the time is handed over in a file.
        files::write(clockFile, fmt::format("{:.0f}", clock::nowMilliseconds()));
        // _exit writes out no buffers, so this must come before it. It also skips the destructors
        // and exit handlers that belong to the parent's run.
        std::fflush(nullptr);
        _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = 0;
    // The status is 0 only after a normal exit with success; a failed check or a crash gives
    // another value.
    if (waitpid(child, &status, 0) != child || status != 0) throw JourneyStopped("the earlier run failed");
    // The child wrote files that this process's lookups do not know of yet.
    files::clearLookupCache();
    // The next game starts a minute after the last one ended, so time does not run backwards
    // between them.
    clock::setByHand(std::stod(files::read(clockFile)) + server::kMinute);
}

void Journey::checkLog() {
    const auto excused = [](const std::vector<std::string>& excuses, const std::string& line) {
        return std::ranges::any_of(excuses, [&](const std::string& words) { return contains(line, words); });
    };
    const auto log = takeLog();
    // A set, so a complaint logged on every frame is reported once.
    std::set<std::string> complaints;
    for (const auto& [level, line] : log) {
        if (excused(m_expected, line)) continue;
        if (level == LogLevel::Missing) complaints.insert("missing: " + line);
        if (level == LogLevel::Assertion) complaints.insert(line);
    }
    // Each expected text must also have come at least once, in a line of any level. The list is
    // emptied only now, since the loop above needs it.
    for (const std::string& words : std::exchange(m_expected, {})) {
        const bool came = std::ranges::any_of(log, [&](const auto& entry) { return contains(entry.second, words); });
        if (!came) complaints.insert("never logged: " + words);
    }
    if (!complaints.empty()) ADD_FAILURE() << fmt::format("{}", fmt::join(complaints, "\n"));

    if (!HasFailure()) return;
    fmt::print("The end of the log:\n");
    // A log of 100 lines starts at 70 and one of 12 at 0; the inner minimum keeps the unsigned
    // subtraction from wrapping.
    for (std::size_t i = log.size() - std::min(log.size(), kLogLinesShown); i < log.size(); ++i) {
        fmt::print("  {:.200}\n", log[i].second);
    }
}

void Journey::TearDown() {
    checkLog();
    // Without an application no game was started here, so there is no screen worth saving.
    if (!HasFailure() || !m_application) return;
    std::string name = fmt::format("failed-{}", testing::UnitTest::GetInstance()->current_test_info()->name());
    // The names of parameterized tests contain slashes, which would be read as folders in the
    // path.
    std::ranges::replace(name, '/', '-');
    saveScreenshot(name);
    fmt::print("On the screen: {}\nSaved as screenshots/{}.png\n", Player().describeScreen(), name);
}
