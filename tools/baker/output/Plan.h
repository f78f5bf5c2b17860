// Everything the package is to hold, as jobs that have not run yet. Planning is cheap and happens on every bake; a job
// runs only when the digest of its inputs differs from the last bake's.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "baker/source/Problems.h"

namespace baker {

struct Job {
    Origin origin;
    std::vector<std::string> outputs;                // paths in the package, such as "hd/title/logo.png"
    std::string inputs;                              // everything that the outputs depend on, but for code
    std::string codeFolder;                          // the folder of the baker whose code `make` runs, if any
    std::function<std::vector<std::string>()> make;  // the bytes of each output; called on any thread
};

class Plan {
public:
    // Throws a Mistake if an output is planned already.
    void add(Job job);
    void addFile(const Origin& origin, const std::string& path, std::string bytes);

    // Whether the game would find this name through its search paths.
    bool provides(const std::string& name) const;

    const std::vector<Job>& jobs() const { return m_jobs; }

private:
    std::vector<Job> m_jobs;
    std::map<std::string, Origin> m_outputs;
};

}  // namespace baker
