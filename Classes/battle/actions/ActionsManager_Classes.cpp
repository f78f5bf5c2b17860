// Which class of action each kind of unit has for each type.
#include "battle/actions/ActionAttack.h"
#include "battle/actions/ActionAttackBeastEagle.h"
#include "battle/actions/ActionAttackDefense.h"
#include "battle/actions/ActionAttackMagic.h"
#include "battle/actions/ActionBlackHole.h"
#include "battle/actions/ActionCatapult.h"
#include "battle/actions/ActionDamage.h"
#include "battle/actions/ActionDie.h"
#include "battle/actions/ActionDieBoss.h"
#include "battle/actions/ActionDrop.h"
#include "battle/actions/ActionFever.h"
#include "battle/actions/ActionGroggy.h"
#include "battle/actions/ActionLevitation.h"
#include "battle/actions/ActionMove.h"
#include "battle/actions/ActionPrivew.h"
#include "battle/actions/ActionStand.h"
#include "battle/actions/ActionStandBoss.h"
#include "battle/actions/ActionTotem.h"
#include "battle/actions/ActionTransform.h"
#include "battle/actions/ActionTutorialWarlord.h"
#include "battle/actions/ActionsManager.h"
#include "battle/heroes/HeroActions.h"
#include "battle/units/CharacterBase.h"
#include "data/stage/StageManager.h"

using std::make_unique;

namespace {

using ActionPtr = std::unique_ptr<ActionBase>;

// Takes the special action that heroActions may supply for a row, or builds the usual class when
// it supplied null.
template <class Usual>
ActionPtr orUsual(ActionPtr variant) {
    return variant ? std::move(variant) : make_unique<Usual>();
}

// The first match wins, so the order matters: a beast eagle that is also of the defense type still
// gets the eagle's attack.
ActionPtr createUnitAttack(const CharacterBase& unit) {
    if (unit.row().isBeastEagle()) return make_unique<ActionAttackBeastEagle>();
    if (unit.isDefenseType()) return make_unique<ActionAttackDefense>();
    if (unit.row().isWizard() || unit.row().isWitch()) return make_unique<ActionAttackMagic>();
    return make_unique<ActionAttack>();
}

// Decides whether a boss gets ActionDieBoss or the plain ActionDie. It is asked once, while the
// actions are being created, so the team, row and stage mode must be settled by then.
bool deathEndsBattle(const CharacterBase& boss) {
    const auto* stage = StageManager::getInstance();
    if (boss.isHumanTeam() || boss.row().isGullinbursti() || stage->isStageModeTypeDieAllMonsters()) return false;
    // On a single stage only the boss mode passes. Such a stage that is no arena then answers true
    // below, while an arena needs a stage boss as well.
    if (stage->isStageTypeSingle() && !stage->isStageModeTypeBoss()) return false;
    return !stage->isStageModeTypeArena() || stage->hasStageBoss();
}

}  // namespace

// A type that is not added here has no action to find, so playAction() answers null for it and the
// unit carries on as before. That is how Totem and Catapult stay limited to the rows tested at the
// end.
void ActionsManager::createUnitActions() {
    const CharacterTemplate& row = m_owner->row();
    addAction(make_unique<ActionStand>());
    addAction(orUsual<ActionMove>(heroActions::createMove(row)));
    addAction(orUsual<ActionDrop>(heroActions::createDrop(row)));
    addAction(createUnitAttack(*m_owner));
    addAction(make_unique<ActionPrivew>());
    addAction(make_unique<ActionDamage>());
    addAction(make_unique<ActionDie>());
    addAction(make_unique<ActionFever>());
    addAction(make_unique<ActionGroggy>());
    addAction(make_unique<ActionLevitation>());
    addAction(make_unique<ActionTransform>());
    addAction(make_unique<ActionBlackHole>());
    if (row.isEinherjarWarrior() || row.isEinherjarBerserkerWarrior()) addAction(make_unique<ActionTotem>());
    if (row.isEinherjarBerserkerGolem()) addAction(make_unique<ActionCatapult>());
}

// Bosses are given no Drop, Fever, Levitation, Transform or BlackHole, so those requests do not
// interrupt them.
void ActionsManager::createBossActions() {
    const CharacterTemplate& row = m_owner->row();
    // The cast gives both branches a common type, which unique pointers to two different derived
    // classes lack.
    addAction(row.isJormungand() || row.isHel() ? ActionPtr(make_unique<ActionStandBoss>())
                                                : make_unique<ActionStand>());
    addAction(orUsual<ActionMove>(heroActions::createMove(row)));
    addAction(orUsual<ActionAttack>(heroActions::createAttack(row)));
    addAction(make_unique<ActionPrivew>());
    addAction(make_unique<ActionDamage>());
    addAction(make_unique<ActionGroggy>());
    addAction(deathEndsBattle(*m_owner) ? ActionPtr(make_unique<ActionDieBoss>()) : make_unique<ActionDie>());
}

// Not part of the set built by init(), but it needs init() to have run, since addAction() hands
// m_owner to the new action.
void ActionsManager::createTutorialWarlordAction() {
    addAction(make_unique<ActionTutorialWarlord>());
}

// The time is handed over after playAction() has already run the action's enter(). A refused stun,
// as for a dying unit, gives null, and the cast of null stays null, so no time is set.
void ActionsManager::stun(float seconds) {
    if (auto* groggy = dynamic_cast<ActionGroggy*>(playAction(ActionType::Groggy, 0, false))) {
        groggy->setGroggyTime(seconds);
    }
}

// Looks at the current action alone: no action, or one of another class, casts to null and counts
// as no guard.
bool ActionsManager::isGuardUp() const {
    const auto* defense = dynamic_cast<const ActionAttackDefense*>(m_nowAction);
    return defense && defense->isDefending();
}

void ActionsManager::dieEagle() {
    heroActions::dieEagle(m_nowAction);
}

void ActionsManager::hideEagle() {
    heroActions::hideEagle(m_nowAction);
}
