#include <gmock/gmock.h>

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Files.h"

namespace {

// The graphics driver's libraries leave when the window closes, and a leak that they leave behind could then not be
// told from one of ours. Kept to the end, they are named in the report, where a suppression can match them.
void keepLoadedLibraries() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* names) {
            if (library->dlpi_name && *library->dlpi_name) {
                static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
            }
            return 0;
        },
        &names);
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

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
    keepLoadedLibraries();
    engine::Director::get().shutDown();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return result;
}
