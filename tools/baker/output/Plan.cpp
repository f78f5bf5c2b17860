/*
 * Collects jobs and keeps output paths unique among them; m_outputs remembers which origin claimed
 * a path, so that a clash can name it.
 */
#include "baker/output/Plan.h"

namespace baker {

void Plan::add(Job job) {
    for (const std::string& path : job.outputs) {
        // Any two dots in a row are refused, even within a name such as "a..b".
        if (path.find("..") != path.npos) throw Mistake("{} lies outside the package", path);
        const auto [first, added] = m_outputs.emplace(path, job.origin);
        if (!added) throw Mistake("{} is already made by {}", path, first->second.place());
    }
    m_jobs.push_back(std::move(job));
}

void Plan::addFile(const Origin& origin, const std::string& path, std::string bytes) {
    add({.origin = origin, .outputs = {path}, .inputs = bytes, .make = [bytes] { return std::vector{bytes}; }});
}

bool Plan::provides(const std::string& name) const {
    // A file that exists only under another folder, such as "sd/", does not count.
    return m_outputs.contains("hd/" + name) || m_outputs.contains("common/" + name);
}

}  // namespace baker
