#include "engine/widgets/Control.h"

#include <algorithm>

#include "engine/core/Director.h"

namespace engine {
namespace {

bool isMiddleInSight(const Node& node) {
    const Vec2 middle = node.convertToWorldSpace(node.getContentCenter());
    for (const Node* above = node.getParent(); above; above = above->getParent()) {
        if (above->isClippingEnabled() && !above->containsWorldPoint(middle)) return false;
    }
    return node.isShown() && Rect({}, winSize()).contains(middle);
}

}  // namespace

Control::Control() {
    setAnchorPoint(anchor::kCenter);
}

bool Control::takesTouchAt(Vec2 worldPoint) const {
    return m_enabled && isShown() && containsWorldPoint(worldPoint);
}

std::vector<Control*> findVisibleControls(Node& root) {
    std::vector<Control*> controls;
    root.forEachInDrawingOrder([&](Node& node) {
        auto* control = dynamic_cast<Control*>(&node);
        if (control && isMiddleInSight(node)) controls.push_back(control);
    });
    std::ranges::reverse(controls);
    return controls;
}

}  // namespace engine
