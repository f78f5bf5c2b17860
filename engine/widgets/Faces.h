// The normal, pressed and disabled looks of a control, of which exactly one is visible.
#pragma once

#include <array>

#include "engine/scene/Node.h"

namespace engine {

enum class Face { Normal, Pressed, Disabled };

class Faces {
public:
    Node* get(Face face) const { return m_nodes[static_cast<size_t>(face)]; }

    /// Removes the node that had the part from its parent. Adding the new one, which may be null, is up to the caller.
    void set(Face face, Node* node);

    /// The normal face stands in for one that is absent.
    void show(Face face);

    bool contains(const Node* node) const;

private:
    std::array<RefPtr<Node>, 3> m_nodes;
    Face m_shown = Face::Normal;
};

}  // namespace engine
