// The baked tree on disk, with a manifest of the digest that each file was made from.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "baker/output/Plan.h"

namespace baker {

class Package {
public:
    // `code` is the baker's own source folder: a change below it rebakes the jobs that name the changed subfolder.
    Package(std::filesystem::path root, std::filesystem::path code);

    // Runs the jobs that are out of date and removes what is no longer planned. Answers the paths written.
    std::vector<std::string> update(const Plan& plan, Problems& problems);

    // A seal says that the package is whole and was baked from sources of this digest, which need not be read again.
    void seal(const std::string& sources) const;
    bool isSealed(const std::string& sources) const;

private:
    using Manifest = std::map<std::string, std::string>;  // path to digest

    Manifest readManifest() const;
    void writeManifest(const Manifest& manifest) const;
    std::string digestOf(const Job& job);
    void run(const Job& job) const;

    std::filesystem::path m_root;
    std::filesystem::path m_code;
    std::map<std::string, std::string> m_codeDigests;
};

}  // namespace baker
