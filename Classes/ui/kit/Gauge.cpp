/*
 * Fills a bar by cutting its texture rectangle, not by scaling it. Setting a ratio and running to
 * one both end in cutBar, the one place that stores m_ratio after construction. Both first stop
 * the action under kRunTag, so an older run can't overwrite a newer value.
 */
#include "ui/kit/Gauge.h"

#include "engine/actions/Actions.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace kit {
namespace {
constexpr int kRunTag = 1;
}

Gauge::Gauge(std::string_view track, std::string_view bar)
    : m_bar(image(this, bar, {.anchor = anchor::kLeft, .z = 1})), m_fullRect(m_bar->getTextureRect()) {
    const Node* frame = track.empty() ? m_bar : image(this, track, {.anchor = anchor::kBottomLeft});
    setContentSize(frame->getContentSize());
    setAnchorPoint(anchor::kCenter);
    setCascadeOpacityEnabled(true);
    // The bar is anchored on its left, so half its full width is taken off: 200 wide in a track of
    // 220, it starts at 110 - 100 = 10.
    m_bar->setPosition(getContentCenter() - Vec2{m_fullRect.width / 2, 0});
}

void Gauge::setRatio(float ratio) {
    stopAction(kRunTag);
    cutBar(ratio);
}

void Gauge::runTo(float ratio, float seconds) {
    stopAction(kRunTag);
    // It starts from the ratio now shown, so a run that is cut short goes on without a jump.
    runAction(act::tween(seconds, m_ratio, ratio, [this](float value) { cutBar(value); }), kRunTag);
}

void Gauge::cutBar(float ratio) {
    // The test is written so that NaN fails it too and gives an empty bar.
    m_ratio = ratio > 0 ? std::min(ratio, 1.0f) : 0;
    m_bar->setTextureRect({m_fullRect.origin(), {m_fullRect.width * m_ratio, m_fullRect.height}});
}

Gauge* gauge(Node* parent, std::string_view track, std::string_view bar, Vec2 at) {
    Gauge* made = parent->addChild(make<Gauge>(track, bar));
    made->setPosition(at);
    return made;
}

}  // namespace kit
