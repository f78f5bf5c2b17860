/*
 * Puts a looping hand on a layer and holds it weakly, so that one destroyed with its layer is not
 * used again.
 */
#include "ui/guidance/GuideFinger.h"

#include "ui/kit/Skeleton.h"

using namespace engine;

void GuideFinger::show(Node* layer, Vec2 position, int z) {
    if (!layer) return;
    // Comes after the layer check, so a call without a layer keeps the old finger.
    remove();
    m_rig = kit::skeleton(layer, "sysguide", {.animation = "touch", .loop = true, .at = position, .z = z});
}

void GuideFinger::remove() {
    removeAndClear(m_rig);
}

void GuideFinger::update(float dt) {
    if (m_rig) m_rig->update(dt);
}

void GuideFinger::setVisible(bool visible) {
    if (m_rig) m_rig->setVisible(visible);
}
