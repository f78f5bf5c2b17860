/*
 * Layers one grey timer per picture over a plain frame and drives them together from one share,
 * hidden until its owner shows it.
 */
#include "battle/hud/CooldownDial.h"

#include "foundation/vocabulary/Palette.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

Sprite* greyPicture(std::string_view name) {
    Sprite* picture = kit::sprite(name);
    picture->setColor(palette::kGreyedOut);
    return picture;
}

}  // namespace

CooldownDial::CooldownDial(std::string_view frame, const Pictures& pictures) {
    kit::image(this, frame);
    for (std::string_view picture : pictures) {
        m_timers.push_back(addChild(make<ProgressTimer>(greyPicture(picture), 100.0f)));
    }
    setVisible(false);
}

void CooldownDial::setShare(float share) {
    for (ProgressTimer* timer : m_timers) timer->setPercentage(share * 100);
}

// Replaces the picture of the last timer, so the constructor must have been given at least one.
void CooldownDial::setFrontPicture(std::string_view picture) {
    m_timers.back()->setSprite(greyPicture(picture));
}
