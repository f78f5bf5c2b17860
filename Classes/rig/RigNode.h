// Draws a skeleton that somebody else owns and animates, as units and war machines do. The owner calls `releaseNode`
// before it frees the skeleton. Without a skeleton every operation does nothing.
#pragma once

#include <string_view>

#include "engine/render/Material.h"
#include "engine/scene/Node.h"

class RigSkeleton;

class RigNode : public engine::Node {
public:
    static RigNode* create();

    void initNode(RigSkeleton* skeleton) { setRigSkeleton(skeleton); }
    void setRigSkeleton(RigSkeleton* skeleton) { m_skeleton = skeleton; }
    RigSkeleton* getRigSkeleton() const { return m_skeleton; }
    virtual void releaseNode() { m_skeleton = nullptr; }

    /// Also goes back to the setup pose. An unknown name is logged and changes nothing.
    void setSkin(std::string_view name);
    /// Shows once the skeleton has been posed again.
    void setFlippedX(bool flipped);
    void setOpacity(int opacity) override;
    /// Changes the shared data, and so every node that shows it.
    void setBlendFunc(engine::BlendFunc blend);
    /// In this node's space; zero when there is no such bone.
    engine::Vec2 getBonePos(std::string_view name) const;

protected:
    void draw(engine::Renderer& renderer) override;

private:
    RigSkeleton* m_skeleton = nullptr;
};
