// The two buttons at the window's right edge that lead to the advice book. Each is made out of sight, to the right of
// the place that it is given. Whether a tap counts is up to their handlers.
#pragma once

#include "ui/kit/Button.h"

struct ScreenDefinitionTemplate;

/// The small help button, from which a balloon slides out now and then.
class AdviceAlwaysButton : public kit::Button {
public:
    AdviceAlwaysButton(const ScreenDefinitionTemplate& row, engine::Vec2 place, TapHandler onTap);

    /// Adds `dt` to the time since the last touch, and answers whether the balloon is due; that starts it afresh.
    static bool isBalloonDue(const ScreenDefinitionTemplate* row, float& idleTime, float dt);

    void appear(bool animated = false);
    void hide();
    void runTextBalloon();
    /// Where it stands when shown; a shown button goes there at once.
    void setPlace(engine::Vec2 place);

private:
    void addBalloon(TextId text);

    engine::Vec2 m_place;
    engine::Node* m_adviceBalloonBg = nullptr;
};

/// The wide button that offers its advice once, and can be waved away.
class AdviceOnceButton : public kit::Button {
public:
    AdviceOnceButton(const ScreenDefinitionTemplate& row, engine::Vec2 place, TapHandler onTap, TapHandler onClose);
    /// One that slides off to `leaveTo` when it leaves by itself, rather than to where it waits.
    AdviceOnceButton(const ScreenDefinitionTemplate& row, engine::Vec2 place, engine::Vec2 leaveTo, TapHandler onTap,
                     TapHandler onClose);

    /// Slides in, uses the advice up, and leaves by itself after a while.
    void appear();
    void hide(bool animated);
    bool isAtRest() const { return isVisible() && getRunningActionCount() == 0; }

private:
    int m_rowId;
    engine::Vec2 m_place;
    engine::Vec2 m_leaveTo;
};

/// Opens the advice book, at that advice's page if it has one.
void openAdviceBook(int adviceId, bool animate = true);
