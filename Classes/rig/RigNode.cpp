/*
 * Passes look, queries and drawing on to a borrowed skeleton, if there is one.
 */
#include "rig/RigNode.h"

#include "rig/RigSkeleton.h"

using namespace engine;

RigNode* RigNode::create() {
    return make<RigNode>();
}

void RigNode::setSkin(std::string_view name) {
    if (m_skeleton && m_skeleton->setSkin(name)) m_skeleton->setToBindPose();
}

void RigNode::setFlippedX(bool flipped) {
    if (m_skeleton) m_skeleton->setFlippedX(flipped);
}

void RigNode::setOpacity(int opacity) {
    // The node keeps the value too, but a skeleton attached later does not receive it until the
    // next call.
    Node::setOpacity(opacity);
    if (m_skeleton) m_skeleton->setOpacity(opacity);
}

void RigNode::setBlendFunc(BlendFunc blend) {
    if (m_skeleton) m_skeleton->setBlendFunc(blend);
}

Vec2 RigNode::getBonePos(std::string_view name) const {
    return m_skeleton ? m_skeleton->getBonePos(name) : Vec2{};
}

void RigNode::draw(Renderer& renderer) {
    if (m_skeleton) m_skeleton->draw(renderer);
}
