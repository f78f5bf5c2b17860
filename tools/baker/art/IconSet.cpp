/*
 * Keeps the "icons" object of a JSON collection and hands out the SVG body of one icon by name.
 * The constructor throws if the file does not parse. A lookup that fails throws too, listing
 * installed names that contain a part of the name asked for.
 */
#include "baker/art/IconSet.h"

#include <json/reader.h>

#include "baker/source/Files.h"
#include "baker/source/Problems.h"
#include "baker/source/Text.h"

namespace baker {
namespace {

constexpr size_t kMostSuggestions = 8;

}  // namespace

IconSet::IconSet(const std::filesystem::path& file) {
    Json::Value collection;
    if (!Json::Reader().parse(readFile(file), collection, false)) throw Mistake("cannot parse {}", file.string());
    m_icons = std::move(collection["icons"]);
}

std::string IconSet::shapes(const std::string& name) const {
    if (m_icons.isMember(name)) return replaceAll(m_icons[name]["body"].asString(), R"(fill="currentColor")", "");

    std::vector<std::string> similar;
    for (const std::string& word : split(name, "-")) {
        for (const std::string& candidate : names()) {
            // The limit spans all the words, so matches for an early word can use up the list
            // before later ones are tried.
            if (candidate.find(word) != candidate.npos && similar.size() < kMostSuggestions)
                similar.push_back(candidate);
        }
    }
    throw Mistake("there is no icon \"{}\" (similar: {})", name, fmt::join(similar, " "));
}

}  // namespace baker
