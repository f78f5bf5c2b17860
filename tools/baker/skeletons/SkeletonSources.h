// Reads the sources of content/skeletons.
#pragma once

#include <filesystem>
#include <vector>

#include "baker/art/Studio.h"
#include "baker/skeletons/Skeleton.h"
#include "baker/source/Entry.h"
#include "baker/source/Family.h"

namespace baker {

struct SkeletonSource {
    Entry entry;
    FamilyMember member;

    // The text or number under the key, with the family's placeholders filled in.
    std::optional<std::string> find(const std::string& key) const;
};

// Calls visit(name, text) for each member of the section. A member may be a family of its own unless the skeleton is.
void forEachLine(const std::optional<Entry>& section, const FamilyMember& member,
                 const std::function<void(const std::string&, const std::string&)>& visit);

// Lays a source's "bones", "slots", "parts", "skins" and "animations" over what the skeleton has already.
// `member` fills in the placeholders if the source is a family.
void amendSkeleton(Skeleton& skeleton, const Entry& source, const FamilyMember& member, const Studio& studio);

// Only valid skeletons are answered.
std::vector<Skeleton> readSkeletons(const std::filesystem::path& content, const Studio& studio, Problems& problems);

}  // namespace baker
