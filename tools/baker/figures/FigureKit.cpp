/*
 * Reads the plans and landscapes into maps by key when the kit is made, and answers lookups with
 * references into them. Sitters arrive later through setSitters, so asking for one before that
 * throws.
 */
#include "baker/figures/FigureKit.h"

namespace baker {
namespace {

std::map<std::string, Entry> readNamed(const std::filesystem::path& content, const std::string& folder,
                                       Problems& problems) {
    std::map<std::string, Entry> entries;
    Entry::forEachIn(content, folder, problems, [&](const Entry& entry) {
        // On a duplicate key emplace keeps the first entry, whose origin then goes into the
        // message.
        const auto [first, added] = entries.emplace(entry.key(), entry);
        if (!added) throw Mistake("it is already made by {}", first->second.origin().place());
    });
    return entries;
}

template <typename Value>
const Value& named(const std::map<std::string, Value>& values, const std::string& name, std::string_view kind) {
    const auto found = values.find(name);
    if (found == values.end()) throw Mistake("there is no {} \"{}\"", kind, name);
    return found->second;
}

}  // namespace

FigureKit::FigureKit(const std::filesystem::path& content, Problems& problems)
    : m_wardrobe(content, problems),
      m_plans(readNamed(content, "figures/plans", problems)),
      m_landscapes(readNamed(content, "figures/landscapes", problems)) {}

const Entry& FigureKit::plan(const std::string& name) const {
    return named(m_plans, name, "plan");
}

const Entry& FigureKit::landscape(const std::string& name) const {
    return named(m_landscapes, name, "landscape");
}

const Skeleton& FigureKit::sitter(const std::string& name) const {
    return *named(m_sitters, name, "skeleton");
}

void FigureKit::setSitters(const std::vector<Skeleton>& skeletons) {
    // Stores addresses, so the vector must not grow or be moved while sitters are in use. A later
    // skeleton of the same name replaces the earlier one.
    for (const Skeleton& skeleton : skeletons) m_sitters[skeleton.name] = &skeleton;
}

}  // namespace baker
