/*
 * Plans one zip archive for each version folder under the "hd" and "sd" patches.
 * planResourcePackages walks the two folder levels, and planPackage reads a version's files while
 * planning. zipOf builds the archive in memory later, when the job runs, from the copy of the
 * entries that the job holds.
 */
#include "baker/output/ResourcePackages.h"

#include <zip.h>

#include <memory>
#include <regex>

#include "baker/source/Files.h"

namespace baker {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolder = "patches";
// The same moment for every entry, so that a package changes only with its files.
constexpr time_t kEntryTime = 1735689600;

struct Entry {
    std::string name;
    std::string bytes;
};

// Writes the archive into a growing memory buffer and then reads that buffer back. Most of the
// care goes into who owns each libzip source at the moment something fails.
std::string zipOf(const std::vector<Entry>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &error) : nullptr;
    if (!archive) {
        // An archive that failed to open has not taken the buffer over, so it is still ours to
        // free.
        if (buffer) zip_source_free(buffer);
        throw Mistake("cannot make a zip archive: {}", zip_error_strerror(&error));
    }
    // Closing the archive drops its own reference to the buffer. This second one keeps the bytes
    // alive until they have been read back.
    zip_source_keep(buffer);
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> kept(buffer, zip_source_free);
    for (const Entry& entry : entries) {
        // libzip does not copy these bytes and reads them only in zip_close, so the entries must
        // stay unchanged until then.
        zip_source_t* bytes = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        const zip_int64_t index = bytes ? zip_file_add(archive, entry.name.c_str(), bytes, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0 || zip_file_set_mtime(archive, index, kEntryTime, 0) != 0) {
            // The archive owns the source once the entry is added. It is freed here only if adding
            // failed, not if setting the time did.
            if (bytes && index < 0) zip_source_free(bytes);
            // The text belongs to the archive, so it is copied before the archive is discarded.
            const std::string why = zip_strerror(archive);
            zip_discard(archive);
            throw Mistake("cannot add {}: {}", entry.name, why);
        }
    }
    if (zip_close(archive) != 0) {
        const std::string why = zip_strerror(archive);
        // A failed close leaves the archive open, so it still has to be discarded.
        zip_discard(archive);
        throw Mistake("cannot finish the zip archive: {}", why);
    }

    zip_stat_t size;
    if (zip_source_stat(buffer, &size) != 0 || zip_source_open(buffer) != 0) throw Mistake("cannot read the archive");
    std::string bytes(size.size, '\0');
    const zip_int64_t read = zip_source_read(buffer, bytes.data(), bytes.size());
    zip_source_close(buffer);
    if (read != static_cast<zip_int64_t>(bytes.size())) throw Mistake("cannot read the archive");
    return bytes;
}

void planPackage(const fs::path& content, const fs::path& folder, Plan& plan) {
    // The last number may not start with a zero: 1.1.1 and 1.0.10 match, 1.1.0 and 1.1.01 do not.
    static const std::regex kVersion(R"(\d+\.\d+\.[1-9]\d*)");
    const std::string resolution = folder.parent_path().filename();
    const std::string version = folder.filename();
    if (!std::regex_match(version, kVersion)) throw Mistake("{} is no version such as 1.1.1", version);

    std::vector<Entry> entries;
    std::string inputs;
    for (const fs::path& file : listFiles(folder)) {
        entries.push_back({file.lexically_relative(folder).generic_string(), readFile(file)});
        // The names count as inputs beside the bytes, so renaming a file changes the job's digest.
        inputs += entries.back().name + '\n' + entries.back().bytes;
    }
    if (entries.empty()) throw Mistake("the package {} holds no files", version);
    plan.add({
        .origin = {.file = folder.lexically_relative(content).generic_string(), .line = 1},
        .outputs = {fmt::format("server/{}/{}/{}.zip", kFolder, resolution, version)},
        .inputs = std::move(inputs),
        .codeFolder = "output",
        .make = [entries] { return std::vector{zipOf(entries)}; },
    });
}

}  // namespace

void planResourcePackages(const fs::path& content, Plan& plan, Problems& problems) {
    // Having no patches folder is no mistake; there is just nothing to plan.
    if (!fs::is_directory(content / kFolder)) return;
    for (const auto& resolution : fs::directory_iterator(content / kFolder)) {
        const Origin origin{.file = resolution.path().lexically_relative(content).generic_string(), .line = 1};
        const std::string name = resolution.path().filename();
        if (name != "hd" && name != "sd") {
            problems.add(origin, "packages are for \"hd\" or \"sd\" resources only");
            continue;
        }
        for (const auto& version : fs::directory_iterator(resolution.path())) {
            const Origin place{.file = version.path().lexically_relative(content).generic_string(), .line = 1};
            problems.guard(place, [&] { planPackage(content, version.path(), plan); });
        }
    }
}

}  // namespace baker
