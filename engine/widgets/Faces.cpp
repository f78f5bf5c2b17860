#include "engine/widgets/Faces.h"

#include <algorithm>

namespace engine {

void Faces::set(Face face, Node* node) {
    const RefPtr<Node> former = std::exchange(m_nodes[static_cast<size_t>(face)], node);
    if (former && !contains(former)) former->removeFromParent();
    show(m_shown);
}

void Faces::show(Face face) {
    m_shown = face;
    const Node* shown = get(face) ? get(face) : get(Face::Normal);
    for (Node* node : m_nodes) {
        if (node) node->setVisible(node == shown);
    }
}

bool Faces::contains(const Node* node) const {
    return std::ranges::find(m_nodes, node, &RefPtr<Node>::get) != m_nodes.end();
}

}  // namespace engine
