// Feeds the package unpacker any bytes as a downloaded archive. Whatever it makes of them, every file must land inside
// the folder as a plain file, and an archive that is refused must leave the folder as it was.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/net/PackageArchive.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kKeptText = "kept";

[[noreturn]] void broken(std::string_view what, const fs::path& where) {
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(what.size()), what.data(), where.c_str());
    std::abort();
}

void write(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The unpacker syncs every file it writes; in memory that costs nothing.
fs::path workFolder() {
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    return base / ("vornhale-package-fuzz-" + std::to_string(getpid()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const fs::path root = [] {
        engine::setLogSink([](engine::LogLevel, std::string_view) {});
        return workFolder();
    }();
    // As the downloader has it: the archive lies in the folder that it unpacks into.
    const fs::path folder = root / "folder";
    const fs::path archive = folder / "download.zip";
    fs::remove_all(root);
    fs::create_directories(folder);
    write(archive, {reinterpret_cast<const char*>(bytes), size});
    write(folder / "kept.txt", kKeptText);

    const bool installed = engine::unpackArchive(archive, folder);

    for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
        if (entry.path() != folder) broken("written beside the folder", entry.path());
    }
    std::set<fs::path> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_symlink()) broken("a link", entry.path());
        if (!entry.is_directory()) found.insert(entry.path().lexically_relative(folder));
    }
    if (!installed) {
        if (found != std::set<fs::path>{"download.zip", "kept.txt"}) broken("a refused archive left files", folder);
        if (read(folder / "kept.txt") != kKeptText) broken("a refused archive changed a file", folder / "kept.txt");
    }
    fs::remove_all(root);
    return 0;
}
