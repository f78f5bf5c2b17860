// The game as a player meets it, with the journeys' fixture: the launch up to the logo's first frame, a tap on the
// stage popup's Start up to the battle's ready state, the draw calls of a battle's frame with its scenery and HUD, and
// the memory that rounds of lobby, inventory, battle and result leave. Each run is a process of its own, forked before
// this one has opened a view, so that every launch is a first one and no round inherits another's memory.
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
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/player/GameDataManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Files.h"
#include "engine/input/Input.h"
#include "engine/net/NetworkActivity.h"
#include "engine/render/Renderer.h"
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

/// The fighting units of both sides.
std::vector<const CharacterBase*> fightingUnits() {
    std::vector<const CharacterBase*> fighting;
    for (const bool humans : {true, false}) {
        for (const CharacterBase* unit : CharacterManager::sharedCharacterManager()->getCharacters(humans)) {
            fighting.push_back(unit);
        }
    }
    return fighting;
}

/// The fighting units whose feet stand within the screen.
int unitsInSight() {
    const engine::Size screen = engine::Director::get().getWinSize();
    int inSight = 0;
    for (const CharacterBase* unit : fightingUnits()) {
        const engine::Vec2 feet = unit->convertToWorldSpace({});
        inSight += feet.x >= 0 && feet.x <= screen.width && feet.y >= 0 && feet.y <= screen.height ? 1 : 0;
    }
    return inSight;
}

/// The share of the pixels that differ between two frames.
double changedShare(const engine::Image& before, const engine::Image& after) {
    if (before.pixels().size() != after.pixels().size() || before.pixels().empty()) return 0;
    std::size_t changed = 0;
    for (std::size_t i = 0; i < before.pixels().size(); ++i) {
        changed += before.pixels()[i] == after.pixels()[i] ? 0 : 1;
    }
    return static_cast<double>(changed) / static_cast<double>(before.pixels().size());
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

// A campaign battle as the player sees it, its scenery, castle and HUD included, a second after 60 more units have
// met in the middle of the screen. The time is that of building one frame's draw calls, without waiting for the
// pixels. Its counters show that the units are drawn, not merely counted: the calls and quads that they add to the
// frame of the battle without them, how many stand in sight, and the share of the frame that they change. The drawing
// thread's processor time, which the machine's load moves less than the clock, comes beside it.
void BattleFrame(benchmark::State& state) {
    for (auto _ : state) {
        const auto figures = inChild([] {
            constexpr int kUnits = 60;
            constexpr int kDraws = 200;
            // Swordsmen and bowmen against skeletons and banshees.
            constexpr std::array kHumans{110101011, 110102011};
            constexpr std::array kUndead{110203101, 110202101};
            Run run;
            const Player player = run.logIn({.stage = kStage, .scene = SceneType::MainLobby});
            player.passAnnouncements();
            enterBattle(run, player);
            frame(false);
            engine::Director& director = engine::Director::get();
            engine::Renderer& renderer = engine::Renderer::get();
            director.draw();
            const engine::Renderer::Stats bare = renderer.getStats();
            const double bareUnits = static_cast<double>(fightingUnits().size());
            const engine::Image bareFrame = director.capture();

            engine::Node* ground = UtilGame::getGroundLayer();
            if (!ground) throw JourneyStopped("the battle has no ground");
            const engine::Size screen = director.getWinSize();
            const float middle = ground->convertToNodeSpace({screen.width / 2, screen.height / 2}).x;
            for (int i = 0; i < kUnits; ++i) {
                const bool human = i % 2 == 0;
                const auto& kinds = human ? kHumans : kUndead;
                // Across the screen, each side on its own half.
                const float rank = static_cast<float>(i / 2) * 8 + 20;
                CharacterBase* unit = CharacterManager::sharedCharacterManager()->createCharacter(
                    {.templateId = kinds[(i / 2) % kinds.size()], .level = 1, .humanTeam = human});
                if (!unit) throw JourneyStopped("a unit has no row");
                unit->setPositionX(human ? middle - rank : middle + rank);
            }
            for (int i = 0; i < 60; ++i) frame(false);

            double seconds = 0;
            double threadTime = 0;
            engine::Renderer::Stats stats;
            for (int i = 0; i < kDraws; ++i) {
                const auto start = Clock::now();
                const double threadStart = threadSeconds();
                director.draw();
                threadTime += threadSeconds() - threadStart;
                seconds += secondsSince(start);
                stats = renderer.getStats();
                // Outside the time, so that no frame waits for the pixels of the one before.
                glFinish();
            }
            const engine::Image fullFrame = director.capture();
            const double units = static_cast<double>(fightingUnits().size());
            return std::vector{seconds / kDraws,
                               units,
                               units - bareUnits,
                               static_cast<double>(unitsInSight()),
                               static_cast<double>(stats.drawCalls),
                               static_cast<double>(bare.drawCalls),
                               static_cast<double>(stats.vertices - bare.vertices) / 4,
                               changedShare(bareFrame, fullFrame),
                               threadTime / kDraws};
        });
        if (!figures || figures->size() != 9) return state.SkipWithError("the battle does not draw");
        state.SetIterationTime((*figures)[0]);
        const double added = (*figures)[2];
        state.counters["units"] = (*figures)[1];
        state.counters["added"] = added;
        state.counters["in sight"] = (*figures)[3];
        state.counters["draw calls"] = (*figures)[4];
        state.counters["without them"] = (*figures)[5];
        state.counters["calls a unit"] = added > 0 ? ((*figures)[4] - (*figures)[5]) / added : 0;
        state.counters["quads a unit"] = added > 0 ? (*figures)[6] / added : 0;
        state.counters["changed"] = (*figures)[7];
        state.counters["main thread ms"] = (*figures)[8] * 1000;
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
