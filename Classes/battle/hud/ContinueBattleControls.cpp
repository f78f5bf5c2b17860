/*
 * Holds a button that can be dimmed and a countdown that runs a callback at its end. The countdown
 * queues all its numbers and its ending up front as delayed actions on its own node, so stopping
 * that node's actions calls off the callback as well.
 */
#include "battle/hud/ContinueBattleControls.h"

#include "battle/hud/HudParts.h"
#include "data/player/ResourceManager.h"
#include "ui/PopupManager.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr TextId kNextBattleIn{720000855};
constexpr TextId kRepeating{720000856};
constexpr int kCountdownSeconds = 5;
constexpr float kPopupsCloseBefore = 0.1f;

Sprite* makeFace(Color3 tint) {
    Sprite* face = kit::sprite("ui_nonpack/stageinfo_toggle_continuous_off.png");
    face->setColor(tint);
    ResourceManager::setAniContinueBattleButton(face);
    return face;
}

}  // namespace

ContinueBattleButton::ContinueBattleButton(kit::Button::TapHandler onTap) {
    setPosition(0, winSize().height);
    kit::image(this, "ui_nonpack/ingame_continuos_bg.png", {30, -20});
    // Both faces use the same image and differ in tint alone.
    m_button =
        kit::faceButton(this, makeFace(palette::kWhite), makeFace(palette::kGreyedOut), {26, -16}, std::move(onTap));
    m_caption = kit::label(this, kRepeating, {.at = {10, -33}, .size = 8, .anchor = anchor::kLeft});
}

// Only the look changes; the button is not disabled here.
void ContinueBattleButton::setDimmed(bool dimmed) {
    m_button->setColor(dimmed ? palette::kDimmed : palette::kWhite);
    m_caption->setOpacity(dimmed ? 100 : kOpaque);
}

ContinueBattleCountdown::ContinueBattleCountdown() {
    setPosition(winSize().at(anchor::kTop));
    m_disc = kit::image(this, "ui_nonpack/ingame_continuos_countdown_bg.png", {0, -36});
    m_number = kit::label(m_disc, "", {.at = m_disc->getContentCenter(), .size = 44});
    kit::label(this, kNextBattleIn, {.at = {0, -9}, .size = 9});
    setVisible(false);
}

void ContinueBattleCountdown::start(std::function<void()> onEnd) {
    // Without this, a second start would leave the first one's numbers and callback running beside
    // its own.
    stop();
    setVisible(true);
    showNumber(kCountdownSeconds);
    // After 1, 2, 3 and 4 seconds it shows 4, 3, 2 and 1. Zero is never shown, as the fifth second
    // belongs to the ending.
    for (int passed = 1; passed < kCountdownSeconds; ++passed) {
        runAction(after(passed, [this, passed] { showNumber(kCountdownSeconds - passed); }));
    }
    const auto closePopups = [] { PopupManager::sharedPopupManager()->deleteAllPopup(); };
    // Popups close at 4.9 seconds and the callback runs at 5, so it finds them already told to go.
    runAction(sequence(after(kCountdownSeconds - kPopupsCloseBefore, closePopups),
                       after(kPopupsCloseBefore, std::move(onEnd))));
}

void ContinueBattleCountdown::stop() {
    setVisible(false);
    stopAllActions();
    // The disc runs its pulse as its own action, which stopping this node's actions does not
    // cover.
    m_disc->stopAllActions();
}

void ContinueBattleCountdown::showNumber(int seconds) {
    m_number->setText(std::to_string(seconds));
    m_disc->runAction(sequence(scaleTo(0.02f, 1.5f), scaleTo(0.33f, 1.05f), scaleTo(0.67f, 1)));
}
