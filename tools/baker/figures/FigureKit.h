// Everything in content/figures: the wardrobe, the body plans and the landscapes. See docs/figures.md.
#pragma once

#include "baker/figures/Wardrobe.h"
#include "baker/source/Entry.h"

namespace baker {

class FigureKit {
public:
    FigureKit(const std::filesystem::path& content, Problems& problems);

    const Wardrobe& wardrobe() const { return m_wardrobe; }

    // These throw a Mistake for an unknown name.
    const Entry& plan(const std::string& name) const;
    const Entry& landscape(const std::string& name) const;
    const Skeleton& sitter(const std::string& name) const;

    // The finished skeletons, which can then sit for portraits. They must outlive the kit's use.
    void setSitters(const std::vector<Skeleton>& skeletons);

private:
    Wardrobe m_wardrobe;
    std::map<std::string, Entry> m_plans;
    std::map<std::string, Entry> m_landscapes;
    std::map<std::string, const Skeleton*> m_sitters;
};

}  // namespace baker
