/*
 * Slides two advice buttons in from the right and out again, and opens the advice book. Both work
 * out their positions from m_place, the resting spot. The small button's balloon is driven from
 * outside: isBalloonDue() counts idle time in the caller's variable, and runTextBalloon() plays
 * the animation. The wide button needs only appear(), which records the advice as used and sets a
 * timer that calls hide(true).
 */
#include "ui/guidance/AdviceButtons.h"

#include "data/player/GameDataManager.h"
#include "engine/actions/Actions.h"
#include "foundation/CookieManager.h"
#include "foundation/Util.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/screens/AdviceTemplate.h"
#include "templates/screens/ScreenDefinitionTemplate.h"
#include "ui/PopupManager.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

constexpr kit::ButtonLook kAlwaysLook{.image = "ui_nonpack/b_help_normal.png", .pressed = "ui_nonpack/b_help_tap.png"};
constexpr kit::ButtonLook kOnceLook{.image = "ui_nonpack/b_help_l_normal.png",
                                    .pressed = "ui_nonpack/b_help_l_tap.png"};
constexpr kit::ButtonLook kDismissLook{.image = "ui_nonpack/b_samll_close_normal.png",
                                       .pressed = "ui_nonpack/b_samll_close_tap.png"};

// Offsets from the resting place, with positive x to the right. A small button that rests at x 400
// waits at 430, slides in to 398 and then settles at 400.
constexpr Vec2 kAlwaysOutOfSight{30, 0};
constexpr Vec2 kAlwaysOvershoot{-2, 0};
constexpr Vec2 kOnceOutOfSight{130, 0};
constexpr Vec2 kOvershoot{-1, 0};
// Seconds for each of the balloon's three phases (in, stay, out), so it lasts 2.1 seconds in all.
constexpr float kBalloonStep = 0.7f;

const GlobalTemplate& globals() {
    return TemplateManager::sharedTemplateManager()->globals();
}

}  // namespace

AdviceAlwaysButton::AdviceAlwaysButton(const ScreenDefinitionTemplate& row, Vec2 place, TapHandler onTap)
    : Button(kAlwaysLook, std::move(onTap)), m_place(place) {
    setGuarded(false);
    setSound(SoundId::None);
    hide();
    // Without a text no balloon is made: the pointer stays null, and runTextBalloon() returns
    // early.
    if (row.always_advice_text != TextId{}) addBalloon(row.always_advice_text);
}

void AdviceAlwaysButton::addBalloon(TextId text) {
    Label* label =
        kit::label(nullptr, text, {.at = {8, 16}, .size = 9, .color = palette::kBrown, .anchor = anchor::kLeft});
    // The text starts 8 from the left, so the extra 22 leaves 14 on the right: a text 60 wide gets
    // a balloon 82 wide.
    m_adviceBalloonBg =
        kit::nineSlice(this, "ui_nonpack/b_help_textballoon_bg.png", {label->getContentWidth() + 22, 32},
                       {.at = {10, getContentHeight() / 2}, .anchor = anchor::kRight});
    m_adviceBalloonBg->addChild(label);
    // Lets the fades in runTextBalloon() reach the label as well as the background.
    m_adviceBalloonBg->setCascadeOpacityEnabled(true);
    m_adviceBalloonBg->setVisible(false);
}

bool AdviceAlwaysButton::isBalloonDue(const ScreenDefinitionTemplate* row, float& idleTime, float dt) {
    // Returns before the time is added, so idleTime stands still on a screen that has no balloon
    // to show.
    if (!row || !row->always_advice_check || row->always_advice_text == TextId{}) return false;
    idleTime += dt;
    if (!Util::isAbove(idleTime, globals().m_balloonInterval)) return false;
    idleTime = 0;
    return true;
}

void AdviceAlwaysButton::appear(bool animated) {
    stopAllActions();
    setVisible(true);
    if (!animated) return setPosition(m_place);
    runAction(act::sequence(act::moveTo(0.8f, m_place + kAlwaysOvershoot), act::moveTo(0.2f, m_place)));
}

void AdviceAlwaysButton::hide() {
    stopAllActions();
    setPosition(m_place + kAlwaysOutOfSight);
    setVisible(false);
}

void AdviceAlwaysButton::setPlace(Vec2 place) {
    m_place = place;
    // A hidden button moves too, so that its next slide starts 30 to the right of the new place.
    if (!isVisible()) return setPosition(m_place + kAlwaysOutOfSight);
    // A slide still under way aims at the old place, and would carry the button back there.
    stopAllActions();
    setPosition(m_place);
}

void AdviceAlwaysButton::runTextBalloon() {
    if (!isVisible() || !m_adviceBalloonBg) return;
    using namespace act;
    const float y = getContentHeight() / 2;
    m_adviceBalloonBg->setVisible(true);
    m_adviceBalloonBg->setOpacity(0);
    // Moves 6 to the left while fading in, then back to x 10, where the next run begins.
    // Afterwards the balloon is still visible to the engine, but at opacity zero.
    m_adviceBalloonBg->runAction(sequence(spawn(moveTo(kBalloonStep, {4, y}), fadeIn(kBalloonStep)),
                                          delay(kBalloonStep),
                                          spawn(moveTo(kBalloonStep, {10, y}), fadeOut(kBalloonStep))));
}

AdviceOnceButton::AdviceOnceButton(const ScreenDefinitionTemplate& row, Vec2 place, TapHandler onTap,
                                   TapHandler onClose)
    : AdviceOnceButton(row, place, place + kOnceOutOfSight, std::move(onTap), std::move(onClose)) {}

AdviceOnceButton::AdviceOnceButton(const ScreenDefinitionTemplate& row, Vec2 place, Vec2 leaveTo, TapHandler onTap,
                                   TapHandler onClose)
    : Button(kOnceLook, std::move(onTap)), m_rowId(row.id), m_place(place), m_leaveTo(leaveTo) {
    kit::label(this, row.once_advice_text,
               {.at = {47, 16}, .size = 9, .color = palette::kGold, .anchor = anchor::kLeft, .fit = 52});
    // The word "empty" in the data also means that there is no picture.
    if (!row.once_advice_img.empty() && row.once_advice_img != "empty") {
        kit::image(this, kit::uiFile(row.once_advice_img), {25, 16});
    }
    kit::Button* dismiss = kit::button(this, kDismissLook, {108, 16}, std::move(onClose));
    for (kit::Button* button : {static_cast<kit::Button*>(this), dismiss}) {
        button->setGuarded(false);
        button->setSound(SoundId::None);
    }
    hide(false);
}

void AdviceOnceButton::appear() {
    setVisible(true);
    runAction(act::sequence(act::moveTo(0.8f, m_place + kOvershoot), act::moveTo(0.1f, m_place)));
    // The advice is used up as soon as it shows, so one that is dismissed or ignored counts as
    // well.
    GameDataManager::sharedGameDataManager()->pushUsedAdvice(m_rowId);
    // If the button is already invisible when this fires, hide(true) only stops its actions.
    scheduleOnce("leave", globals().m_adviceButtonTime, [this] { hide(true); });
}

void AdviceOnceButton::hide(bool animated) {
    stopAllActions();
    if (!animated) {
        setPosition(m_place + kOnceOutOfSight);
        setVisible(false);
    } else if (isVisible()) {
        // The button stays visible until the slide ends, and isAtRest() is false meanwhile because
        // an action is running.
        runAction(act::sequence(act::moveTo(0.2f, m_place + kOvershoot), act::moveTo(0.8f, m_leaveTo), act::hide()));
    }
}

void openAdviceBook(int adviceId, bool animate) {
    // An id without a page leaves the stored advice info as it was, and the book opens all the
    // same.
    if (const AdviceTemplate* page = TemplateManager::sharedTemplateManager()->findAdviceTemplate(adviceId)) {
        CookieManager::sharedCookieManager()->setAdviceInfo(page->type, page->class_, page->kind);
    }
    PopupManager::sharedPopupManager()->showPopup(PopupType::Advice, animate);
}
