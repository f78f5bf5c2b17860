// A skeleton at one moment of an animation, worked out as the game would, for portraits and contact sheets.
#pragma once

#include <string>
#include <vector>

#include "baker/skeletons/Skeleton.h"

namespace baker {

// Points into the skeleton, which must be valid and outlive it.
class Pose {
public:
    // An empty animation name gives the rest pose.
    Pose(const Skeleton& skeleton, const std::string& skin, const std::string& animation = "", double time = 0);

    // These answer in a drawing's space, y down, with the skeleton's origin at (0, 0).
    Point bonePosition(const std::string& bone) const;
    Box bounds() const;

    // What lies within the window. Additive slots are drawn like the others.
    Drawing draw(Box window) const;

private:
    struct Placement {
        Point position{0};
        double rotation = 0;
        Point scale{1};

        Point apply(Point local) const;
    };

    struct Shown {
        const Part* part;
        Placement bone;
        Color color;

        // A point given in fractions of the part's picture.
        Point at(double across, double down) const;
    };

    const Skeleton& m_skeleton;
    std::vector<Placement> m_bones;
    std::vector<Shown> m_shown;
};

}  // namespace baker
