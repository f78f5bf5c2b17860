/*
 * Plays one animation on a skeleton that the node owns. Each update moves the fade, the
 * animation's clock and, for a looping animation, the remaining lifetime, and then poses the
 * skeleton and works out its world transforms. The clock keeps the previous and the current time,
 * which the pose and the check for a passed moment both read. Two fades, one started on request
 * and one at the end of a life, write the same opacity.
 */
#include "rig/RigAniNode.h"

#include "engine/core/Log.h"
#include "foundation/Timers.h"
#include "foundation/Util.h"
#include "rig/RigSkeleton.h"
#include "rig/data/RigSkeletonData.h"

using namespace engine;

namespace {
constexpr float kFullOpacity = kOpaque;

// In its last moments a node loses some opacity with every update, and more with the time that the update took and
// the length of those moments.
constexpr float kEndFadeTime = 0.5f;
constexpr float kEndFadePerUpdate = 20;
constexpr float kEndFadeRate = 1000;
}  // namespace

RigAniNode* RigAniNode::create() {
    return make<RigAniNode>();
}

RigAniNode* RigAniNode::create(RigSkeletonData* data, std::string_view animation, bool loop, float lifetime,
                               bool endFade) {
    if (!data) return nullptr;
    RigAniNode* node = create();
    node->init(data, animation, loop, lifetime, endFade);
    return node;
}

RigAniNode::RigAniNode() = default;
RigAniNode::~RigAniNode() = default;

void RigAniNode::init(RigSkeletonData* data, std::string_view animation, bool loop, float lifetime, bool endFade) {
    if (!data) return;
    m_ownSkeleton = std::make_unique<RigSkeleton>(data);
    setRigSkeleton(m_ownSkeleton.get());
    selectAnimation(animation, loop);
    m_lifetime = lifetime;
    m_endFadeTime = endFade ? kEndFadeTime : 0;
    m_fade = Fade::None;
    setFadeOpacity(kFullOpacity);
}

void RigAniNode::releaseNode() {
    RigNode::releaseNode();
    // With no animation `update` returns at once, so it cannot reach the freed skeleton; the base
    // has already dropped its pointer.
    m_animation = nullptr;
    m_ownSkeleton.reset();
}

void RigAniNode::playAni(std::string_view name, bool loop) {
    if (!m_ownSkeleton) return;
    selectAnimation(name, loop);
    rewind();
}

void RigAniNode::restart() {
    rewind();
    update(0);
}

void RigAniNode::selectAnimation(std::string_view name, bool loop) {
    m_animation = m_ownSkeleton->getData().findAnimation(name);
    m_loop = loop;
    if (!m_animation && !name.empty()) logMissing("Animation not found: {}", name);
}

void RigAniNode::rewind() {
    m_time = 0;
    m_previousTime = 0;
    m_ended = false;
}

void RigAniNode::update(float dt) {
    // Without an animation neither the fades nor the lifetime advance.
    if (!m_animation) return;
    updateFade(dt);
    advanceTime(dt);
    if (m_loop) updateLifetime(dt);
    m_animation->apply(*m_ownSkeleton, m_previousTime, m_time, false);
    m_ownSkeleton->updateWorldTransform();
}

// With a duration of 1, a time of 0.9 and a step of 0.2, a loop goes to 0.1 and counts from 0,
// while a single run stops at 1 and ends. Further updates then leave both of its times at 1.
void RigAniNode::advanceTime(float dt) {
    m_previousTime = m_time;
    m_time += dt;
    const float duration = m_animation->getDuration();
    if (m_time < duration) return;

    if (m_loop) {
        m_previousTime = 0;
        m_time -= duration;
    } else {
        m_time = duration;
        m_ended = true;
    }
}

void RigAniNode::updateLifetime(float dt) {
    // A life of 0 never counts down. One that runs out is set to 0 and so ends once, while the
    // animation itself loops on.
    if (!Util::isOver(m_lifetime, 0.f)) return;

    m_lifetime -= dt;
    // The update that ends a life still fades when a little of it is left.
    if (m_endFadeTime > 0 && m_lifetime > 0 && Util::isUnder(m_lifetime, m_endFadeTime)) {
        // A step of 0.02 takes 20 + 0.02 * 0.5 * 1000 = 30, so full opacity is gone in nine
        // updates.
        const float opacity = m_fadeOpacity - (kEndFadePerUpdate + dt * m_endFadeTime * kEndFadeRate);
        setFadeOpacity(Util::isBelow(opacity, 0.f) ? 0 : opacity);
    }
    if (Util::isBelow(m_lifetime, 0.f)) {
        m_lifetime = 0;
        m_ended = true;
    }
}

const std::string& RigAniNode::getAniName() const {
    static const std::string kNone;
    return m_animation ? m_animation->getName() : kNone;
}

float RigAniNode::getDuration() const {
    return m_animation ? m_animation->getDuration() : 0;
}

bool RigAniNode::isCheckImpackTime(float seconds) const {
    return Util::isOver(seconds, 0.f) && timers::passed(seconds, m_previousTime, m_time);
}

void RigAniNode::setColor(Color3 color) {
    constexpr float kFull = kOpaque;
    if (m_ownSkeleton) m_ownSkeleton->setColor(color.r / kFull, color.g / kFull, color.b / kFull, 1);
}

void RigAniNode::startFadeIn(float duration) {
    startFade(Fade::In, duration, 0);
}

void RigAniNode::startFadeOut(float duration) {
    startFade(Fade::Out, duration, kFullOpacity);
}

void RigAniNode::startFade(Fade fade, float duration, float opacity) {
    m_fade = fade;
    m_fadeDuration = duration;
    m_fadeTimeLeft = duration;
    // Set at once, so that a draw before the next update already shows the fade's first value.
    setFadeOpacity(opacity);
}

void RigAniNode::updateFade(float dt) {
    if (m_fade == Fade::None) return;

    const bool fadesIn = m_fade == Fade::In;
    timers::countDownToZero(m_fadeTimeLeft, dt);
    // With no time left the fade is complete, which also spares a fade of no time a division by zero.
    const float shownTime = fadesIn ? m_fadeDuration - m_fadeTimeLeft : m_fadeTimeLeft;
    // After 0.2 of 0.5 seconds, a fade in shows 0.2 / 0.5 * 255 = 102 and a fade out 0.3 / 0.5 *
    // 255 = 153.
    float opacity = m_fadeTimeLeft == 0 ? (fadesIn ? kFullOpacity : 0) : shownTime / m_fadeDuration * kFullOpacity;
    const bool isOver = fadesIn ? Util::isAbove(opacity, kFullOpacity) : Util::isBelow(opacity, 0.f);
    if (isOver) {
        opacity = fadesIn ? kFullOpacity : 0;
        m_fade = Fade::None;
    }
    setFadeOpacity(opacity);
    log("[RigAniNode::updateFade] {}, m_opacity : {}", fadesIn ? "RigFadeTypeFadeIn" : "RigFadeTypeFadeOut",
        getOpacity());
}

void RigAniNode::setFadeOpacity(float opacity) {
    // The float keeps the fraction that the cast drops, so the end fade subtracts from the exact
    // value.
    m_fadeOpacity = opacity;
    setOpacity(static_cast<int>(opacity));
}
