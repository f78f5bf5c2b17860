#include "engine/widgets/Slider.h"

#include <algorithm>

#include "engine/scene/Sprite.h"

namespace engine {
namespace {

constexpr Color3 kHeldThumb{200, 200, 200};

}  // namespace

Slider* Slider::create(std::string_view track, std::string_view bar, std::string_view thumb) {
    Sprite* trackPicture = Sprite::create(track);
    Sprite* barPicture = Sprite::create(bar);
    Sprite* thumbPicture = Sprite::create(thumb);
    if (!trackPicture || !barPicture || !thumbPicture) return nullptr;
    return make<Slider>(*trackPicture, *barPicture, *thumbPicture);
}

Slider::Slider(Sprite& track, Sprite& bar, Sprite& thumb)
    : m_bar(&bar), m_thumb(&thumb), m_wholeBar(bar.getTextureRect()) {
    setContentSize({track.getContentWidth(), std::max(track.getContentHeight(), thumb.getContentHeight())});
    for (Sprite* picture : {&track, &bar, &thumb}) getSkin()->addChild(picture)->setPosition(getContentCenter());
    bar.setAnchorPoint(anchor::kLeft);
    bar.setPositionX((getContentWidth() - m_wholeBar.width) / 2);
    showValue(0);
}

void Slider::setRange(float minimum, float maximum) {
    m_minimum = minimum;
    m_maximum = std::max(minimum, maximum);
    setAllowedRange(m_minimum, m_maximum);
}

void Slider::setAllowedRange(float minimum, float maximum) {
    m_lowestAllowed = std::clamp(minimum, m_minimum, m_maximum);
    m_highestAllowed = std::clamp(maximum, m_lowestAllowed, m_maximum);
    showValue(m_value);
}

void Slider::setValue(float value) {
    showValue(value);
    const KeepAlive held(this);
    m_valueHandler.call(this);
}

void Slider::showValue(float value) {
    m_value = std::clamp(value, m_lowestAllowed, m_highestAllowed);
    const float fraction = m_maximum > m_minimum ? (m_value - m_minimum) / (m_maximum - m_minimum) : 0;
    m_thumb->setPositionX(fraction * getContentWidth());

    Rect filled = m_wholeBar;
    filled.width = std::clamp(m_thumb->getPositionX() - m_bar->getPositionX(), 0.0f, m_wholeBar.width);
    m_bar->setTextureRect(filled);
}

// At either end, half of the thumb hangs over the track.
bool Slider::takesTouchAt(Vec2 worldPoint) const {
    const bool onThumb = m_thumb->containsWorldPoint(worldPoint);
    return Widget::takesTouchAt(onThumb ? convertToWorldSpace(getContentCenter()) : worldPoint);
}

void Slider::onTouch(TouchEventType event, const Touch& touch) {
    if (event != TouchEventType::Began && event != TouchEventType::Moved) return;
    setValue(std::lerp(m_minimum, m_maximum, convertToNodeSpace(touch.location).x / getContentWidth()));
}

void Slider::onStateChanged() {
    m_thumb->setColor(isHighlighted() ? kHeldThumb : kWhite);
}

}  // namespace engine
