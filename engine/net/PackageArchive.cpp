#include "engine/net/PackageArchive.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Inside the target folder, so that files reach their place by renaming.
constexpr std::string_view kWorkFolder = ".unpacking";
constexpr size_t kChunkSize = 64 * 1024;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

void require(bool condition, std::string_view complaint, const fs::path& subject) {
    if (!condition) throw std::runtime_error(fmt::format("{}: {}", complaint, subject.string()));
}

bool staysInside(const fs::path& name) {
    if (name.empty() || name.has_root_path() || name.string().find('\\') != std::string::npos) return false;
    return std::ranges::none_of(name, [](const fs::path& part) { return part == ".." || part == kWorkFolder; });
}

/// A link would lead this or a later entry outside the folder.
bool isLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return true;
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// Every entry becomes a plain file, whatever it claims to be, so no link can lead a later one astray.
void extractEntry(zip_t* archive, const zip_stat_t& entry, const fs::path& target) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> source(zip_fopen_index(archive, entry.index, 0),
                                                                    zip_fclose);
    require(source != nullptr, "unreadable entry", entry.name);
    fs::create_directories(target.parent_path());
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(target.c_str(), "wb"), std::fclose);
    require(file != nullptr, "cannot create", target);

    std::vector<char> chunk(kChunkSize);
    zip_uint64_t written = 0;
    // The checksum is verified by the read that meets the end.
    while (const zip_int64_t count = zip_fread(source.get(), chunk.data(), chunk.size())) {
        require(count > 0 && written + count <= entry.size, "damaged entry", entry.name);
        require(std::fwrite(chunk.data(), count, 1, file.get()) == 1, "cannot write", target);
        written += count;
    }
    require(written == entry.size, "entry cut short", entry.name);
    require(std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0, "cannot write", target);
}

std::set<fs::path> extractAll(const fs::path& path, const fs::path& folder, const std::stop_token& stop) {
    // The consistency check compares each entry's own header with the directory, where a damaged name would go unseen.
    const Archive archive(zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr), zip_discard);
    require(archive != nullptr, "not a whole zip archive", path);

    std::set<fs::path> files;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        require(!stop.stop_requested(), "stopped", path);
        zip_stat_t entry;
        require(zip_stat_index(archive.get(), index, 0, &entry) == 0, "damaged directory", path);
        require(staysInside(entry.name), "path outside the folder", entry.name);
        require(!isLink(archive.get(), index), "a link", entry.name);
        const fs::path name = fs::path(entry.name).lexically_normal();
        if (!name.has_filename()) continue;
        extractEntry(archive.get(), entry, folder / name);
        files.insert(name);
    }
    return files;
}

// Files put in place, which are taken back, last first, unless they are kept. A file that is replaced stays in its
// place throughout: the new one is renamed over it, and a second name of the old one is kept aside to take it back.
// A kill at any moment thus leaves every file whole, as the old or the new package has it.
class Moves {
public:
    ~Moves() {
        std::error_code ignored;
        for (auto move = m_done.rbegin(); move != m_done.rend(); ++move) {
            if (move->old.empty()) {
                fs::rename(move->to, move->from, ignored);
            } else {
                fs::rename(move->old, move->to, ignored);
            }
        }
    }

    /// Puts `from` in place as `to`, keeping the file that was there as `old`.
    void make(const fs::path& from, const fs::path& to, const fs::path& old) {
        const bool replacing = fs::exists(to);
        if (replacing) {
            fs::create_directories(old.parent_path());
            fs::create_hard_link(to, old);
        }
        fs::create_directories(to.parent_path());
        fs::rename(from, to);
        m_done.push_back({from, to, replacing ? old : fs::path()});
    }

    void keep() { m_done.clear(); }

private:
    struct Move {
        fs::path from;
        fs::path to;
        fs::path old;  // Empty when nothing was there.
    };
    std::vector<Move> m_done;
};

void install(const fs::path& archive, const fs::path& folder, const std::stop_token& stop) {
    const fs::path fresh = folder / kWorkFolder / "fresh";
    const fs::path replaced = folder / kWorkFolder / "replaced";
    fs::remove_all(folder / kWorkFolder);

    Moves moves;
    for (const fs::path& name : extractAll(archive, fresh, stop)) {
        require(!fs::is_directory(folder / name), "a folder is in the way", name);
        moves.make(fresh / name, folder / name, replaced / name);
    }
    moves.keep();
}

}  // namespace

bool unpackArchive(const fs::path& archive, const fs::path& folder, std::stop_token stop) {
    bool installed = true;
    try {
        install(archive, folder, stop);
    } catch (const std::runtime_error& error) {
        if (!stop.stop_requested()) logError("[unpackArchive] {}", error.what());
        installed = false;
    }
    std::error_code ignored;
    fs::remove_all(folder / kWorkFolder, ignored);
    return installed;
}

}  // namespace engine
