/*
 * Shows a timed warning over the HUD: a guide slides in, a balloon with text pops up once it has
 * landed, and everything slides away again. The constructor builds the parts and queues the whole
 * run as one action sequence, which calls the private handlers at the right moments, so nothing
 * needs calling after show.
 */
#include "battle/session/TimeCaution.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Skeleton.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr TextId kHurry{720000395};
constexpr int kZ = 100;
constexpr Vec2 kAway{0, 50};
constexpr float kSlideTime = 0.3f;
constexpr float kStayTime = 2;

}  // namespace

TimeCaution* TimeCaution::show(Node* hud) {
    return hud->addChild(make<TimeCaution>(), kZ);
}

TimeCaution::TimeCaution() {
    const float middle = winSize().width / 2;
    m_guide = kit::skeleton(this, "guide_hurry", {.animation = "loop", .loop = true, .at = {middle - 58, 238}, .z = 1});
    // Starts the guide transparent, so that onCautionFadeIn has something to fade in from.
    if (m_guide) m_guide->setOpacity(0);
    m_balloon = kit::image(this, "ui_nonpack/common_notice_textbaloon.png", {.at = {middle + 31, 227}, .z = 2});
    m_text = kit::label(this, kHurry, {.at = {middle + 31, 235}, .size = 18, .color = {103, 63, 52}, .z = 3});
    m_balloon->setVisible(false);
    m_text->setVisible(false);

    setPosition(kAway);
    // The guide lands after 0.3 s, the text stays for 2 s, and the fade-out then runs during the
    // 0.3 s move back, about 2.6 s in all.
    runAction(sequence(call([this] { onCautionFadeIn(); }), moveTo(kSlideTime, {}), call([this] { onCautionText(); }),
                       after(kStayTime, [this] { onCautionFadeOut(); }), moveTo(kSlideTime, kAway),
                       call([] { log("[SceneGame::onCautionEnd]"); })));
}

void TimeCaution::update(float dt) {
    if (m_guide) m_guide->update(dt);
}

void TimeCaution::onCautionFadeIn() {
    if (m_guide) m_guide->runAction(fadeIn(kSlideTime));
}

void TimeCaution::onCautionText() {
    for (Node* part : {m_balloon, m_text}) {
        part->setVisible(true);
        // Starts each part small and transparent; it overshoots to 1.05 at 0.15 s and settles at
        // full size by 0.2 s.
        part->setOpacity(0);
        part->setScale(0.5f);
        part->runAction(spawn(sequence(scaleTo(0.15f, 1.05f), scaleTo(0.05f, 1)), fadeIn(0.1f)));
    }
}

void TimeCaution::onCautionFadeOut() {
    for (Node* part : getChildren()) part->runAction(fadeOut(kSlideTime));
}
