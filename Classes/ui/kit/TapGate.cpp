/*
 * Searches a node's ancestors for gates, starting at its parent, so a node that is itself a gate
 * is not asked.
 */
#include "ui/kit/TapGate.h"

#include "engine/scene/Node.h"

namespace kit {

bool ownerAcceptsTaps(const engine::Node& node) {
    for (const engine::Node* above = node.getParent(); above; above = above->getParent()) {
        if (const auto* gate = dynamic_cast<const TapGate*>(above)) return gate->acceptsTaps();
    }
    return true;
}

bool ownerIsLeaving(const engine::Node& node) {
    for (const engine::Node* above = node.getParent(); above; above = above->getParent()) {
        // A gate that is staying does not end the walk, since one further up may be leaving.
        if (const auto* gate = dynamic_cast<const TapGate*>(above); gate && gate->isLeaving()) return true;
    }
    return false;
}

}  // namespace kit
