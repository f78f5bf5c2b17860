// The base of a tooltip: a text and a few buttons shown over the scene, beside what the player touched.
#pragma once

#include <string>

#include "engine/input/Events.h"
#include "engine/scene/Node.h"

namespace engine {
class Menu;
}

enum class TooltipType { None = 0, GuildMember = 1, GuildMaster = 2 };

/// How a tooltip opens.
enum class TooltipAction { None = 0, PopUp = 1, SlideDown = 2 };

class TooltipBase : public engine::Node {
public:
    TooltipBase();

    /// Takes the window away; a subclass then builds its own.
    virtual void initTooltip();
    virtual void disableWindow();
    virtual void enableWindow();
    virtual void onTouchesBegan(const engine::Touches&) {}
    virtual void onTouchesMoved(const engine::Touches&) {}
    virtual void onTouchesEnded(const engine::Touches&) {}
    virtual void onTouchesCancelled(const engine::Touches&) {}
    /// The opening animation is over.
    virtual void onEndAction() {}
    virtual void setText(const std::string&) {}

    void setType(TooltipType type) { m_type = type; }
    TooltipType getType() const { return m_type; }
    void setActionType(TooltipAction action) { m_action = action; }
    TooltipAction getActionType() const { return m_action; }
    /// The manager removes a deleted tooltip at its next update.
    void setDeleted(bool deleted) { m_deleted = deleted; }
    bool isDeleted() const { return m_deleted; }

protected:
    engine::Menu* m_window = nullptr;

private:
    TooltipType m_type = TooltipType::None;
    TooltipAction m_action = TooltipAction::PopUp;
    bool m_deleted = false;
};
