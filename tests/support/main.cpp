#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Director.h"
#include "engine/core/Files.h"

int main(int argc, char** argv) {
    // No test needs a display or a sound card.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::InitGoogleMock(&argc, argv);

    // Each process has an empty writable folder of its own.
    std::string folder = std::filesystem::temp_directory_path() / "vornhale-test-XXXXXX";
    if (!mkdtemp(folder.data())) return EXIT_FAILURE;
    engine::files::setWritablePath(folder);

    const int result = RUN_ALL_TESTS();
    engine::Director::get().shutDown();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return result;
}
