/*
 * Brings the package folder in line with a plan by comparing, for each output path, the digest
 * kept in the manifest with one worked out from the job. update takes the seal away, writes a
 * manifest that marks stale outputs, runs the stale jobs in parallel and then records the digests
 * of those that succeeded. Worker threads write only to their own StaleJob, while the manifest and
 * the problems are touched by the calling thread. As update removes the seal, seal has to come
 * after it.
 */
#include "baker/output/Package.h"

#include "baker/output/Parallel.h"
#include "baker/source/Digest.h"
#include "baker/source/Files.h"
#include "baker/source/Text.h"

namespace baker {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kManifestName = ".manifest";
constexpr std::string_view kSealName = ".seal";
// Stands in the manifest where a digest would, so that the output counts as stale at the next
// update.
constexpr std::string_view kUnfinished = "unfinished";

// Points into the plan's job list, which must not change while update runs. The failure is set by
// the worker that ran the job and read after all workers have ended.
struct StaleJob {
    const Job* job;
    std::string digest;
    std::optional<std::string> failure;
};

}  // namespace

Package::Package(fs::path root, fs::path code) : m_root(std::move(root)), m_code(std::move(code)) {}

std::vector<std::string> Package::update(const Plan& plan, Problems& problems) {
    // Goes first, so that a bake that stops halfway cannot pass for a whole package.
    fs::remove(m_root / kSealName);
    const Manifest before = readManifest();
    Manifest manifest;
    std::vector<StaleJob> stale;
    for (const Job& job : plan.jobs()) {
        const std::string wanted = digestOf(job);
        // One missing or outdated output makes the whole job stale, since a job makes all its
        // outputs together. A job without outputs counts as current and does not run.
        const bool current = std::ranges::all_of(job.outputs, [&](const std::string& path) {
            return before.contains(path) && before.at(path) == wanted && fs::exists(m_root / path);
        });
        for (const std::string& path : job.outputs) manifest[path] = current ? wanted : kUnfinished;
        if (!current) stale.push_back({&job, wanted});
    }
    // Both tests are needed: when a job has merely left the plan nothing is stale, yet its old
    // files must still go.
    if (stale.empty() && manifest == before) return {};

    for (const std::string& path : before | std::views::keys) {
        if (!manifest.contains(path)) fs::remove(m_root / path);
    }
    // Written first, so that an interrupted bake leaves no new file under an old digest.
    writeManifest(manifest);

    inParallel(stale.size(), [&](size_t index) {
        try {
            run(*stale[index].job);
        } catch (const std::exception& error) {
            stale[index].failure = error.what();
        }
    });

    std::vector<std::string> written;
    for (const StaleJob& done : stale) {
        if (done.failure) {
            problems.add(done.job->origin, *done.failure);
            // The outputs keep their unfinished mark, so a failed job is tried again next time.
            continue;
        }
        for (const std::string& path : done.job->outputs) {
            manifest[path] = done.digest;
            written.push_back(path);
        }
    }
    writeManifest(manifest);
    return written;
}

void Package::seal(const std::string& sources) const {
    writeFile(m_root / kSealName, sources);
}

bool Package::isSealed(const std::string& sources) const {
    if (!fs::exists(m_root / kSealName) || readFile(m_root / kSealName) != sources) return false;
    // Looks only for the presence of each file, not at its bytes.
    return std::ranges::all_of(readManifest(), [&](const auto& file) { return fs::exists(m_root / file.first); });
}

Package::Manifest Package::readManifest() const {
    Manifest manifest;
    if (!fs::exists(m_root / kManifestName)) return manifest;
    for (const std::string& line : split(readFile(m_root / kManifestName), "\n")) {
        if (const auto fields = split(line, "\t"); fields.size() == 2) manifest[fields[0]] = fields[1];
    }
    return manifest;
}

void Package::writeManifest(const Manifest& manifest) const {
    std::string text;
    for (const auto& [path, sum] : manifest) text += fmt::format("{}\t{}\n", path, sum);
    writeFile(m_root / kManifestName, text);
}

std::string Package::digestOf(const Job& job) {
    // Each code folder is read once in the life of the Package; later jobs that name it reuse the
    // stored digest.
    const auto [code, isNew] = m_codeDigests.try_emplace(job.codeFolder);
    if (isNew && !job.codeFolder.empty()) code->second = digestOfFolder(m_code / job.codeFolder);
    // The output paths count too, so renaming an output makes its job stale even with equal
    // inputs.
    return digest(fmt::format("{} {} {}", code->second, digest(job.inputs), fmt::join(job.outputs, " ")));
}

void Package::run(const Job& job) const {
    const std::vector<std::string> files = job.make();
    // at() throws if the job made fewer files than it has outputs, which update reports as that
    // job's failure.
    for (size_t i = 0; i < job.outputs.size(); ++i) writeFile(m_root / job.outputs[i], files.at(i));
}

}  // namespace baker
