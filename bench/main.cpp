// The benchmarks' entry: the game offscreen, with an empty writable folder of its own and the baked package of the
// dev tree, whose content is the same whatever the build type.

#include <cstdlib>
#include <filesystem>

#include "Benchmarks.h"
#include "engine/core/Director.h"
#include "engine/core/Files.h"

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Their time is measured in the process that each forks.
    benchmark::RegisterBenchmark("LaunchToLogo", &LaunchToLogo)
        ->UseManualTime()
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StartToReady", &StartToReady)
        ->UseManualTime()
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BattleFrame", &BattleFrame)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Rounds", &Rounds)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(1)
        ->Unit(benchmark::kMillisecond);
    for (const auto& [name, run] : {std::pair{"SpritesEngine", &SpritesEngine},
                                    {"SpritesRawGl", &SpritesRawGl},
                                    {"SpritesSdlRenderer", &SpritesSdlRenderer}}) {
        benchmark::RegisterBenchmark(name, run)->Unit(benchmark::kMillisecond);
    }
    // Enough frames of each for their medians, whatever the least time asked for.
    benchmark::RegisterBenchmark("SpritesInTurn", &SpritesInTurn)
        ->UseManualTime()
        ->Iterations(300)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BattleStep", &BattleStep)
        ->Arg(25)
        ->Arg(100)
        ->Arg(400)
        ->Iterations(2 * kStepsPerField)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LoadTables", &LoadTables)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

    std::string folder = std::filesystem::temp_directory_path() / "vornhale-bench-XXXXXX";
    if (!mkdtemp(folder.data())) return EXIT_FAILURE;
    engine::files::setWritablePath(folder);
    if (const char* package = std::getenv("VORNHALE_PACKAGE")) engine::files::setPackageRoot(package);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    engine::Director::get().shutDown();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return EXIT_SUCCESS;
}
