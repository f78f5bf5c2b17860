// A node with a skeleton of its own, on which it plays one animation at a time: effects, towers, the guide finger.
// Its owner calls `update` every frame, and removes it once `isEndAni` if it is meant to go.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "rig/RigNode.h"

class RigAnimation;
class RigSkeletonData;

class RigAniNode : public RigNode {
public:
    /// An empty node; `init` must follow.
    static RigAniNode* create();
    /// `create` and `init` in one. Null when there is no data.
    static RigAniNode* create(RigSkeletonData* data, std::string_view animation, bool loop, float lifetime = 0,
                              bool endFade = false);

    RigAniNode();
    ~RigAniNode() override;

    /// A looping animation ends after `lifetime` seconds (0: never), fading out first if `endFade` is set. Does nothing
    /// without data.
    void init(RigSkeletonData* data, std::string_view animation, bool loop, float lifetime = 0, bool endFade = false);
    /// Frees the skeleton; the node then neither updates nor draws.
    void releaseNode() override;

    /// Starts another animation. What that one does not key stays as the last one left it.
    void playAni(std::string_view name, bool loop);
    /// Goes back to time 0 and poses the skeleton there.
    void restart();
    void update(float dt) override;

    /// Empty, and 0, without an animation.
    const std::string& getAniName() const;
    float getDuration() const;
    float getAniTime() const { return m_time; }
    void setAniTime(float seconds) { m_time = seconds; }
    float getPreAniTime() const { return m_previousTime; }
    bool isEndAni() const { return m_ended; }
    /// Whether the latest update passed this moment of the animation. Never for 0.
    bool isCheckImpackTime(float seconds) const;

    /// Tints the skeleton; the node keeps no colour of its own.
    void setColor(engine::Color3 color) override;
    void startFadeIn(float duration);
    void startFadeOut(float duration);

private:
    enum class Fade { None, In, Out };

    using RigNode::initNode;
    using RigNode::setRigSkeleton;

    void selectAnimation(std::string_view name, bool loop);
    void rewind();
    void advanceTime(float dt);
    void updateLifetime(float dt);
    void startFade(Fade fade, float duration, float opacity);
    void updateFade(float dt);
    void setFadeOpacity(float opacity);

    std::unique_ptr<RigSkeleton> m_ownSkeleton;
    const RigAnimation* m_animation = nullptr;
    float m_time = 0;
    float m_previousTime = 0;
    float m_lifetime = 0;
    bool m_loop = false;
    bool m_ended = false;
    float m_endFadeTime = 0;  // Seconds before the end of its life in which a node fades out.

    Fade m_fade = Fade::None;
    float m_fadeDuration = 0;
    float m_fadeTimeLeft = 0;
    float m_fadeOpacity = engine::kOpaque;
};
