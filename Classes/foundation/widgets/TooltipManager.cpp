/*
 * Creates a tooltip by type, puts it on the current scene and plays its opening animation. The
 * animation runs as node actions, while a separate timer, counted down in update, tells the
 * tooltip when the opening is over. The tooltip is held weakly, so every use checks it first.
 */
#include "foundation/widgets/TooltipManager.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "foundation/Timers.h"
#include "foundation/Util.h"
#include "social/guild/TooltipGuildMaster.h"
#include "social/guild/TooltipGuildMember.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr int kZOrder = 114;
// Outlasts the 0.2 seconds of popUp's actions by 0.1; kSlideDownSeconds matches the sum of
// slideDown's three moves.
constexpr float kPopUpSeconds = 0.3f;
constexpr float kSlideDownSeconds = 0.45f;

TooltipBase* makeTooltip(TooltipType type) {
    switch (type) {
        case TooltipType::GuildMember: return make<TooltipGuildMember>();
        case TooltipType::GuildMaster: return make<TooltipGuildMaster>();
        default: return nullptr;
    }
}

void popUp(Node& tooltip) {
    tooltip.setScale(0);
    tooltip.runAction(sequence(scaleTo(0.15f, 1.1f), scaleTo(0.05f, 1)));
}

// Drops from 400 above the top edge to 152 below it, then bounces up by 10 and settles. It
// replaces the position that the caller gave.
void slideDown(Node& tooltip) {
    const Vec2 top = winSize().at(anchor::kTop);
    const Vec2 rest = top - Vec2{0, 152};
    tooltip.setPosition(top + Vec2{0, 400});
    tooltip.runAction(sequence(easeOut(moveTo(0.3f, rest), 3), moveTo(0.1f, rest + Vec2{0, 10}), moveTo(0.05f, rest)));
}

}  // namespace

TooltipManager* TooltipManager::sharedTooltipManager() {
    static TooltipManager instance;
    return &instance;
}

void TooltipManager::showTooltip(TooltipType type, const std::string& text, Vec2 position, bool animate) {
    // createTooltip merely overwrites the pointer, so the old tooltip has to leave the scene
    // first. It goes even if the new type turns out to be unknown.
    removeTooltip();
    createTooltip(type, text, position, animate);
}

TooltipBase* TooltipManager::createTooltip(TooltipType type, const std::string& text, Vec2 position, bool animate) {
    TooltipBase* tooltip = makeTooltip(type);
    if (!tooltip) return nullptr;
    m_tooltip = tooltip;
    tooltip->setType(type);
    initTooltip(*tooltip, text, position, animate);
    return tooltip;
}

void TooltipManager::initTooltip(TooltipBase& tooltip, const std::string& text, Vec2 position, bool animate) {
    if (Node* scene = SceneManager::sharedSceneManager()->getCurrentScene()) scene->addChild(&tooltip, kZOrder);
    tooltip.initTooltip();
    tooltip.setPosition(position);
    tooltip.setText(text);

    if (!animate) {
        m_actionTimer = 0;
    } else if (tooltip.getActionType() == TooltipAction::PopUp) {
        popUp(tooltip);
        m_actionTimer = kPopUpSeconds;
    } else if (tooltip.getActionType() == TooltipAction::SlideDown) {
        slideDown(tooltip);
        m_actionTimer = kSlideDownSeconds;
    }
}

void TooltipManager::removeTooltip() {
    removeAndClear(m_tooltip);
}

void TooltipManager::update(float dt) {
    if (m_tooltip) m_tooltip->update(dt);
    // Checked again because the tooltip's own update may have flagged or removed it.
    if (m_tooltip && m_tooltip->isDeleted()) removeTooltip();

    if (!Util::isOver(m_actionTimer, 0.f)) return;
    if (timers::countDown(m_actionTimer, dt)) {
        // Cleared before the callback, so that a tooltip opened from within it keeps the timer it
        // has just started.
        m_actionTimer = 0;
        onEndAction();
    }
}

void TooltipManager::onEndAction() {
    if (m_tooltip) m_tooltip->onEndAction();
}
