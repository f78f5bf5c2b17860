// The game as a player meets it, with the journeys' fixture: the launch up to the logo's first frame, a tap on the
// stage popup's Start up to the battle's ready state, and the memory that rounds of lobby, inventory, battle and result
// leave. Each run is a process of its own, forked before this one has opened a view, so that every launch is a first
// one and no round inherits another's memory.
#include <GLES2/gl2.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "Benchmarks.h"
#include "battle/hud/GameUILayer.h"
#include "battle/results/GameUIResultLayer.h"
#include "battle/session/GameManager.h"
#include "data/player/GameDataManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Files.h"
#include "engine/input/Input.h"
#include "engine/net/NetworkActivity.h"
#include "engine/render/TextureCache.h"
#include "foundation/UtilGame.h"
#include "net/NetworkManager.h"
#include "server/model/Wallet.h"
#include "support/Journey.h"
#include "support/Tables.h"
#include "templates/TemplateManager.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr TextId kStart{8904};
constexpr int kStage = 5;  // Past the lessons.
constexpr int kRounds = 50;
constexpr float kFrame = 1.f / 60;
constexpr auto kPatience = std::chrono::seconds(60);

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// The journeys' fixture, with its steps in reach.
class Run : public Journey {
public:
    using Journey::launch;
    using Journey::logIn;
    using Journey::server;
    using Journey::takeLog;

private:
    void TestBody() override {}
};

/// Runs `measure` in a process of its own, on a writable folder of its own, and returns its figures; none if it
/// failed.
std::optional<std::vector<double>> inChild(const std::function<std::vector<double>()>& measure) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return std::nullopt;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        close(pipeEnds[0]);
        std::string folder = engine::files::writablePath() + "run-XXXXXX";
        int status = EXIT_FAILURE;
        if (mkdtemp(folder.data())) {
            engine::files::setWritablePath(folder + "/");
            try {
                const std::vector<double> figures = measure();
                const auto bytes = static_cast<ssize_t>(figures.size() * sizeof(double));
                if (write(pipeEnds[1], figures.data(), static_cast<std::size_t>(bytes)) == bytes) status = EXIT_SUCCESS;
            } catch (const std::exception& stopped) {
                fmt::print(stderr, "{}\n", stopped.what());
            }
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
        std::fflush(nullptr);
        _exit(status);
    }
    close(pipeEnds[1]);
    std::vector<double> figures;
    double figure = 0;
    while (read(pipeEnds[0], &figure, sizeof figure) == sizeof figure) figures.push_back(figure);
    close(pipeEnds[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS) {
        return std::nullopt;
    }
    return figures;
}

/// Where the frames' time went, in seconds.
struct FrameTimes {
    double replies = 0;   // Waiting for the local server.
    double textures = 0;  // Waiting for the textures that load on threads of their own.
    double updating = 0;
    double drawing = 0;
};
FrameTimes frameTimes;

/// A frame of the game's own loop, on the virtual clock: waits, as the journeys do, for the replies and the textures
/// that are loading, then updates and draws. A frame that a fade covers is not drawn when `fadesAside`.
/// Returns whether it was drawn.
bool frame(bool fadesAside) {
    const auto start = Clock::now();
    if (!engine::waitForNetwork(kPatience)) throw JourneyStopped("the network does not answer");
    const auto answered = Clock::now();
    frameTimes.replies += std::chrono::duration<double>(answered - start).count();
    const auto deadline = answered + kPatience;
    while (engine::TextureCache::get().isLoading() && engine::Director::get().isAnimating()) {
        if (Clock::now() > deadline) throw JourneyStopped("a texture does not load");
        std::this_thread::yield();
        engine::Director::get().advance(0);
    }
    const auto updating = Clock::now();
    frameTimes.textures += std::chrono::duration<double>(updating - answered).count();
    engine::clock::advanceByHand(kFrame * 1000.0);
    engine::Director::get().advance(kFrame);
    frameTimes.updating += secondsSince(updating);
    if (fadesAside && SceneBase::isFading()) return false;
    const auto drawing = Clock::now();
    engine::Director::get().draw();
    glFinish();
    frameTimes.drawing += secondsSince(drawing);
    return true;
}

SceneType currentScene() {
    return SceneManager::sharedSceneManager()->getCurrentSceneType();
}

GameManager& game() {
    return *GameManager::sharedGameManager();
}

/// The processor time of the calling thread, which the machine's load moves less than the time on the clock.
double threadSeconds() {
    timespec spent{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) / 1e9;
}

/// The resident set, in megabytes.
double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void enterBattle(Run& run, const Player& player) {
    // Hearts for every round.
    run.server().edit([](server::World& world, server::Account& account) { server::Wallet(world, account).refill(); });
    GameDataManager::sharedGameDataManager()->setPrologue(false);
    StageManager::getInstance()->initStage(templates().findStageTemplateByStage(kStage));
    NetworkManager::sharedNetworkManager()->requestSinglePlayStart(kStage, false);
    player.waitFor(SceneType::Game);
    player.waitUntil([] { return game().isPlaying(); }, "play");
}

}  // namespace

// From the game's start, its view already open, to the logo's first frame drawn.
void LaunchToLogo(benchmark::State& state) {
    double drawing = 0;
    for (auto _ : state) {
        const auto figures = inChild([] {
            Run run;
            run.server();
            const auto start = Clock::now();
            const Player player = run.launch();
            player.waitUntil([] { return currentScene() == SceneType::Logo; }, "the logo", 5);
            const auto drawn = Clock::now();
            frame(false);
            return std::vector{secondsSince(start), secondsSince(drawn)};
        });
        if (!figures || figures->size() != 2) return state.SkipWithError("the game does not reach its logo");
        state.SetIterationTime((*figures)[0]);
        drawing += (*figures)[1];
    }
    state.counters["first frame"] = benchmark::Counter(drawing * 1000, benchmark::Counter::kAvgIterations);
}

// From the tap on Start in the stage popup to the battle scene's ready state. The clock is virtual, so the fades take
// no time of their own, and the frames that a fade covers are updated but not drawn.
void StartToReady(benchmark::State& state) {
    double frames = 0;
    double drawnFrames = 0;
    FrameTimes spent;
    double mainThread = 0;
    for (auto _ : state) {
        const auto figures = inChild([] {
            Run run;
            Seed seed{.stage = kStage, .scene = SceneType::WorldMap};
            const Player player = run.logIn(seed);
            player.passAnnouncements();
            player.tap(Picture{"challenge_worldmap_marker_02.png"});
            player.waitFor(PopupType::StageInfo);
            const engine::Vec2 start = player.reach(kStart);
            // The player has seen the popup before tapping it, so its pictures are on the card and the view's
            // built-in program is made.
            frame(false);

            frameTimes = {};
            const auto tapped = Clock::now();
            const double threadStart = threadSeconds();
            int passed = 0;
            int drawn = 0;
            engine::Input::get().touchBegan(start);
            drawn += frame(true) ? 1 : 0;
            engine::Input::get().touchEnded(start);
            for (const auto deadline = tapped + kPatience;
                 currentScene() != SceneType::Game || game().getGameState() != GameState::Ready; ++passed) {
                if (Clock::now() > deadline) throw JourneyStopped("the battle does not get ready");
                drawn += frame(true) ? 1 : 0;
            }
            frame(false);  // The ready state's first frame.
            return std::vector{secondsSince(tapped),
                               static_cast<double>(passed + 2),
                               static_cast<double>(drawn + 1),
                               frameTimes.replies,
                               frameTimes.textures,
                               frameTimes.updating,
                               frameTimes.drawing,
                               threadSeconds() - threadStart};
        });
        if (!figures || figures->size() != 8) return state.SkipWithError("the battle does not get ready");
        state.SetIterationTime((*figures)[0]);
        frames += (*figures)[1];
        drawnFrames += (*figures)[2];
        spent.replies += (*figures)[3];
        spent.textures += (*figures)[4];
        spent.updating += (*figures)[5];
        spent.drawing += (*figures)[6];
        mainThread += (*figures)[7];
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["drawn"] = benchmark::Counter(drawnFrames, benchmark::Counter::kAvgIterations);
    for (const auto& [name, seconds] : {std::pair{"replies ms", spent.replies},
                                        {"textures ms", spent.textures},
                                        {"updating ms", spent.updating},
                                        {"drawing ms", spent.drawing},
                                        {"main thread ms", mainThread}}) {
        state.counters[name] = benchmark::Counter(seconds * 1000, benchmark::Counter::kAvgIterations);
    }
}

// Rounds of lobby, inventory, a won battle and its result, with the resident set after each round. The time is that
// of a round.
void Rounds(benchmark::State& state) {
    for (auto _ : state) {
        const auto figures = inChild([] {
            Run run;
            const Player player = run.logIn({.stage = kStage, .scene = SceneType::MainLobby});
            player.passAnnouncements();
            // What the fixture keeps of every request and every line of the log would grow with the rounds.
            run.server().service().observe([](const Json::Value&) {});
            std::vector<double> figures;
            const auto start = Clock::now();
            for (int round = 1; round <= kRounds; ++round) {
                player.goTo(SceneType::MainLobby);
                frame(false);
                player.goTo(SceneType::Inventory);
                frame(false);
                enterBattle(run, player);
                player.wait(2);
                frame(false);
                game().gameOver(true);
                player.settle();
                player.skipDialogues();
                player.waitUntil(
                    [] {
                        GameUILayer* hud = UtilGame::getGameUILayer();
                        return hud && hud->getResultLayer() && hud->getResultLayer()->acceptsTaps();
                    },
                    "the result's buttons");
                frame(false);
                run.takeLog();
                figures.push_back(residentMegabytes());
            }
            figures.push_back(secondsSince(start) / kRounds);
            return figures;
        });
        if (!figures || figures->size() != kRounds + 1) return state.SkipWithError("a round does not end");
        state.SetIterationTime(figures->back());
        const double second = (*figures)[1];
        const double last = (*figures)[kRounds - 1];
        state.counters["round 1 MB"] = (*figures)[0];
        state.counters["round 2 MB"] = second;
        state.counters["round 50 MB"] = last;
        state.counters["round 10 MB"] = (*figures)[9];
        // From round 10 on, past the climb of the first rounds.
        state.counters["most MB"] = *std::max_element(figures->begin() + 9, figures->end() - 1);
        state.counters["growth %"] = (last / second - 1) * 100;
    }
}
