/*
 * Keeps a unit's actions by type and switches between them. The map owns the actions, while
 * m_nowAction and m_preAction only point into it, so whatever replaces or clears an entry must see
 * to those pointers first. init() has to run before the rest, because creating and playing actions
 * both use m_owner.
 */
#include "battle/actions/ActionsManager.h"

#include "battle/units/CharacterBase.h"

namespace {

/// What befalls a unit from outside, and so must not raise it from its death.
bool isInflicted(ActionType type) {
    return type == ActionType::Damage || type == ActionType::Groggy || type == ActionType::Levitation ||
           type == ActionType::BlackHole;
}

}  // namespace

void ActionsManager::init(CharacterBase* owner) {
    m_owner = owner;
    createActions();
}

void ActionsManager::createActions() {
    m_owner->row().isBossType() ? createBossActions() : createUnitActions();
}

void ActionsManager::destroyActions() {
    m_nowAction = nullptr;
    m_preAction = nullptr;
    m_actions.clear();
}

void ActionsManager::addAction(std::unique_ptr<ActionBase> action) {
    std::unique_ptr<ActionBase>& slot = m_actions[action->getType()];
    if (slot && slot.get() == m_nowAction) return;
    // The assignment below destroys the old action, so the previous pointer must let go of it
    // first.
    if (slot.get() == m_preAction) m_preAction = nullptr;
    action->init(m_owner);
    slot = std::move(action);
}

ActionBase* ActionsManager::findAction(ActionType type) const {
    const auto found = m_actions.find(type);
    return found == m_actions.end() ? nullptr : found->second.get();
}

ActionBase* ActionsManager::playAction(ActionType type, int argument, bool force) {
    if (type == ActionType::Preview && getNowActionType() == ActionType::Preview) return nullptr;
    if (isInflicted(type) && getNowActionType() == ActionType::Die) return nullptr;
    ActionBase* action = findAction(type);
    // Every refusal comes before exit(), so a refused request leaves the current action running
    // undisturbed.
    if (!action || (!force && !action->canAction())) return nullptr;

    if (m_nowAction) m_nowAction->exit();
    // Recorded before enter(), so an enter() that itself plays another action leaves this one, not
    // the old one a second time.
    m_preAction = std::exchange(m_nowAction, action);
    if (type == ActionType::Attack && m_owner->isReservedSkillTime()) {
        // A reserved skill overrides the caller's argument: slot 2 gives 21 + 2 = 23.
        argument = ActionArgument::kFirstSkill + m_owner->popReservedSkillTimeSkillIndex();
    }
    action->enter(argument);
    return action;
}

void ActionsManager::update(float dt) {
    if (m_nowAction) m_nowAction->update(dt);
}
