/*
 * Resolves names to paths, and reads, replaces and deletes files. A lookup tries the search paths
 * in order, then the package root, and remembers what it found. The folders and the remembered
 * paths are shared by all threads and reached through LockedPlaces, whose mutex is not recursive:
 * a function must let go of it before calling another that locks. New lookup folders, writes and
 * removals clear the remembered paths, as each can change which file a name finds.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

// Appending an empty name adds the closing separator: with /home/me as the working directory, "."
// becomes "/home/me/./" and then "/home/me/".
std::string asFolder(const fs::path& folder) {
    std::error_code ignored;
    return (fs::absolute(folder, ignored) / "").lexically_normal();
}

std::string packageBesideExecutable() {
    std::error_code ignored;
    return asFolder(fs::read_symlink("/proc/self/exe", ignored).parent_path() / "package");
}

struct Places {
    std::mutex mutex;
    std::string packageRoot = packageBesideExecutable();
    std::string writablePath = asFolder(".");
    std::vector<std::string> searchPaths;
    // Holds hits only, so a file that appears after a failed lookup is still found.
    std::map<std::string, std::string, std::less<>> found;
};

/// The places, locked for as long as this lives.
struct LockedPlaces {
    // Stands before the lock because members are initialized in order of declaration, and the lock
    // needs the mutex.
    Places& places = immortal<Places>();
    std::lock_guard<std::mutex> lock{places.mutex};

    Places* operator->() const { return &places; }
};

bool isFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::string search(const Places& places, std::string_view name) {
    const fs::path root = places.packageRoot;
    for (const std::string& folder : places.searchPaths) {
        // Joining an absolute folder replaces the root, so search paths outside the package work
        // too.
        if (const fs::path path = root / folder / name; isFile(path)) return path.lexically_normal();
    }
    return isFile(root / name) ? (root / name).lexically_normal().string() : std::string();
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        // write() may take only a part: after 4 of 10 bytes, the next round starts at the fifth
        // with 6 left.
        bytes.remove_prefix(written);
    }
    return true;
}

// A rename is only as durable as the folder that records it.
constexpr std::size_t kTemporarySuffix = 7;  // The dot and the six letters or digits that write() adds.

// In "save.json.a1B2c3", 16 characters long, the dot is at index 9 and the target is "save.json".
// A bare ".a1B2c3" is turned down, as no target name would be left. `target` is set only when the
// answer is true.
bool isTemporaryOf(const std::string& name, std::string& target) {
    if (name.size() <= kTemporarySuffix || name[name.size() - kTemporarySuffix] != '.') return false;
    const std::string_view suffix = std::string_view(name).substr(name.size() - kTemporarySuffix + 1);
    if (!std::ranges::all_of(suffix, [](unsigned char c) { return std::isalnum(c) != 0; })) return false;
    target = name.substr(0, name.size() - kTemporarySuffix);
    return true;
}

void syncFolder(const fs::path& folder) {
    const int file = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0) return;
    ::fsync(file);
    ::close(file);
}

}  // namespace

std::string packageRoot() {
    return LockedPlaces()->packageRoot;
}

void setPackageRoot(std::string_view folder) {
    // The lock ends with this statement, so the next call can take it. Clearing first would let
    // another thread remember a path under the old root in between.
    LockedPlaces()->packageRoot = asFolder(folder);
    clearLookupCache();
}

std::string writablePath() {
    return LockedPlaces()->writablePath;
}

void setWritablePath(std::string_view folder) {
    LockedPlaces()->writablePath = asFolder(folder);
}

std::vector<std::string> searchPaths() {
    return LockedPlaces()->searchPaths;
}

void setSearchPaths(std::vector<std::string> folders) {
    LockedPlaces()->searchPaths = std::move(folders);
    clearLookupCache();
}

std::string fullPath(std::string_view name) {
    if (name.empty() || name.starts_with('/')) return std::string(name);
    const LockedPlaces locked;
    if (const auto known = locked->found.find(name); known != locked->found.end()) return known->second;
    std::string path = search(locked.places, name);
    if (!path.empty()) locked->found.emplace(name, path);
    return path;
}

bool exists(std::string_view name) {
    // fullPath answers absolute names unchecked, and a remembered file may have gone since.
    return isFile(fullPath(name));
}

void clearLookupCache() {
    LockedPlaces()->found.clear();
}

std::string read(std::string_view name) {
    const std::string path = fullPath(name);
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return {};
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    file.read(bytes.data(), std::ssize(bytes));
    // Fewer bytes arrive when the file cannot be opened or has shrunk since its size was taken.
    bytes.resize(file.gcount());
    return bytes;
}

void logUnreadable(std::string_view kind, std::string_view name) {
    logMissing("{} {}: {}", kind, exists(name) ? "is damaged" : "not found", name);
}

bool write(std::string_view path, std::string_view bytes) {
    const fs::path target = path;
    createFolders(target.parent_path().string());
    // The temporary lies beside the target because rename() cannot cross file systems. mkostemp
    // writes the name it chose over the X's in this very string.
    std::string temporary = target.string() + ".XXXXXX";
    const int file = ::mkostemp(temporary.data(), O_CLOEXEC);
    // The bytes must be on disk before the rename, or a crash could leave the target's name on
    // incomplete contents.
    const bool filled = file >= 0 && writeAll(file, bytes) && ::fsync(file) == 0;
    const bool closed = file >= 0 && ::close(file) == 0;
    if (!filled || !closed || ::rename(temporary.c_str(), target.c_str()) != 0) {
        logError("[files::write] {}: {}", path, std::strerror(errno));
        if (file >= 0) ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(target.parent_path());
    // The new file may now come before one that was found in a later folder.
    clearLookupCache();
    return true;
}

int removeStaleTemporaries(std::string_view folder) {
    int removed = 0;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(folder), error)) {
        std::string target;
        if (!entry.is_regular_file(error) || !isTemporaryOf(entry.path().filename().string(), target)) continue;
        // A file of the package could have such a name too; a temporary has the file that it was to replace beside it.
        if (!isFile(entry.path().parent_path() / target)) continue;
        if (fs::remove(entry.path(), error)) {
            log("[files] removed {}, left by a write that never finished", entry.path().filename().string());
            ++removed;
        }
    }
    if (removed > 0) clearLookupCache();
    return removed;
}

bool remove(std::string_view path) {
    std::error_code error;
    // A file that was not there is no error, so the answer is true then as well.
    fs::remove(path, error);
    clearLookupCache();
    return !error;
}

bool createFolders(std::string_view path) {
    std::error_code ignored;
    fs::create_directories(path, ignored);
    // create_directories answers false for a folder that already exists, so the disk is asked
    // instead.
    return fs::is_directory(path, ignored);
}

}  // namespace engine::files
