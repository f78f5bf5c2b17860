/*
 * Moves whole files between disk and memory as raw bytes and lists folders; a file that cannot be
 * opened or written ends in a Mistake with its path.
 */
#include "baker/source/Files.h"

#include <unistd.h>

#include <fstream>

#include "baker/source/Problems.h"

namespace baker {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw Mistake("cannot read {}", path.string());
    std::string bytes(fs::file_size(path), '\0');
    file.read(bytes.data(), std::ssize(bytes));
    return bytes;
}

void writeFile(const fs::path& path, std::string_view bytes) {
    // A bare file name has an empty parent path, hence absolute().
    fs::create_directories(fs::absolute(path).parent_path());
    // The thread id keeps two threads that write the same path out of each other's temporary file.
    const fs::path temporary = fmt::format("{}.{}.tmp", path.string(), gettid());
    std::ofstream file(temporary, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the buffer, so that a full disk shows in the stream before the rename
    // replaces the old file.
    file.close();
    if (!file) throw Mistake("cannot write {}", path.string());
    fs::rename(temporary, path);
}

std::vector<fs::path> listFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directory iteration has no fixed order.
    std::ranges::sort(files);
    return files;
}

}  // namespace baker
