// Shows one tooltip at a time over the current scene. The screen that uses tooltips calls `update` every frame.
#pragma once

#include <string>

#include "foundation/widgets/TooltipBase.h"

class TooltipManager {
public:
    static TooltipManager* sharedTooltipManager();

    /// Replaces the tooltip that is shown.
    void showTooltip(TooltipType type, const std::string& text, engine::Vec2 position, bool animate);
    /// Null for an unknown type.
    TooltipBase* createTooltip(TooltipType type, const std::string& text, engine::Vec2 position, bool animate);
    void removeTooltip();
    void update(float dt);
    void onEndAction();

    TooltipBase* getTooltip() const { return m_tooltip; }
    bool isEmpty() const { return !m_tooltip; }

private:
    void initTooltip(TooltipBase& tooltip, const std::string& text, engine::Vec2 position, bool animate);

    /// The scene holds it, so it goes when the scene does.
    engine::WeakPtr<TooltipBase> m_tooltip;
    /// Seconds until the opening animation is over.
    float m_actionTimer = 0;
};
