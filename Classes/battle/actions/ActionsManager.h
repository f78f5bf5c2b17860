// A unit's state machine: one action of each type, chosen by the unit's kind, of which one is current.
#pragma once

#include <map>
#include <memory>

#include "battle/actions/ActionBase.h"

class ActionsManager {
public:
    ~ActionsManager() { destroyActions(); }

    void init(CharacterBase* owner);
    void update(float dt);
    /// Leaves the current action and enters this one at once. Null when there is none or, unless forced, it refuses.
    ActionBase* playAction(ActionType type, int argument, bool force);

    ActionBase* findAction(ActionType type) const;
    ActionBase* getNowAction() const { return m_nowAction; }
    ActionBase* getPreAction() const { return m_preAction; }
    ActionType getNowActionType() const { return m_nowAction ? m_nowAction->getType() : ActionType::None; }
    ActionType getPreActionType() const { return m_preAction ? m_preAction->getType() : ActionType::None; }

    /// Stores the action under its type, in the place of any other that is not running.
    void addAction(std::unique_ptr<ActionBase> action);
    void createTutorialWarlordAction();
    void destroyActions();

    // What the unit asks of one class of action
    void stun(float seconds);
    bool isGuardUp() const;
    void dieEagle();
    void hideEagle();

private:
    void createActions();
    void createUnitActions();
    void createBossActions();

    CharacterBase* m_owner = nullptr;
    std::map<ActionType, std::unique_ptr<ActionBase>> m_actions;
    ActionBase* m_nowAction = nullptr;
    ActionBase* m_preAction = nullptr;
};
