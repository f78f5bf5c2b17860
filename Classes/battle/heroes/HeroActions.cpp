/*
 * Picks the special actions of a character from its template row and creates them. Tables pair a
 * question about the row's kind with a function that makes an action, and a single search walks a
 * table until a question is answered with yes. Moves are split by boss type and by scene, while
 * drops and attacks each use one table. A null result means that the tables hold nothing for that
 * row. Two further helpers pass death and hiding on to an eagle's move action.
 */
#include "battle/heroes/HeroActions.h"

#include <array>

#include "battle/actions/ActionBase.h"
#include "battle/heroes/ActionATtackSurt.h"
#include "battle/heroes/ActionAttackElune.h"
#include "battle/heroes/ActionAttackFreyja.h"
#include "battle/heroes/ActionAttackFreyr.h"
#include "battle/heroes/ActionAttackGarmr.h"
#include "battle/heroes/ActionAttackHeimdallr.h"
#include "battle/heroes/ActionAttackHel.h"
#include "battle/heroes/ActionAttackHrungnir.h"
#include "battle/heroes/ActionAttackJormungand.h"
#include "battle/heroes/ActionAttackNidhogg.h"
#include "battle/heroes/ActionAttackThor.h"
#include "battle/heroes/ActionAttackTroll.h"
#include "battle/heroes/ActionAttackTyr.h"
#include "battle/heroes/ActionAttackYmir.h"
#include "battle/heroes/movement/ActionDropSpider.h"
#include "battle/heroes/movement/ActionDropSpore.h"
#include "battle/heroes/movement/ActionMoveBeastEagle.h"
#include "battle/heroes/movement/ActionMoveBomber.h"
#include "battle/heroes/movement/ActionMoveBuilder.h"
#include "battle/heroes/movement/ActionMoveCatapult.h"
#include "battle/heroes/movement/ActionMoveDropship.h"
#include "battle/heroes/movement/ActionMoveFireSpiderSmall.h"
#include "battle/heroes/movement/ActionMoveGargoyle.h"
#include "battle/heroes/movement/ActionMoveJormungand.h"
#include "battle/heroes/movement/ActionMoveNpc.h"
#include "battle/heroes/movement/ActionMoveProtectGod.h"
#include "battle/heroes/movement/ActionMoveTutorialNpc.h"
#include "battle/heroes/movement/ActionMoveVillage.h"
#include "templates/CharacterTemplate.h"
#include "ui/SceneManager.h"

namespace {

// Gives every action class the same plain function type, so that its address can stand in a
// constexpr table. The class must derive from ActionBase and be constructible without arguments.
template <class Action>
std::unique_ptr<ActionBase> makeAction() {
    return std::make_unique<Action>();
}

/// A kind and the action that it has; the first kind that a row is decides.
struct KindAction {
    // A pointer to a member of CharacterKind, called on a CharacterTemplate; this works only while
    // the template derives from that class.
    bool (CharacterKind::*is)() const;
    std::unique_ptr<ActionBase> (*make)();
};

// The heroes' attacks, in the order in which their kinds are asked.
constexpr std::array kHeroAttacks{
    KindAction{&CharacterKind::isJormungand, &makeAction<ActionAttackJormungand>},
    KindAction{&CharacterKind::isHel, &makeAction<ActionAttackHel>},
    KindAction{&CharacterKind::isTroll, &makeAction<ActionAttackTroll>},
    KindAction{&CharacterKind::isNidHogg, &makeAction<ActionAttackNidhogg>},
    KindAction{&CharacterKind::isThor, &makeAction<ActionAttackThor>},
    KindAction{&CharacterKind::isFreyja, &makeAction<ActionAttackFreyja>},
    KindAction{&CharacterKind::isHeimdallr, &makeAction<ActionAttackHeimdallr>},
    KindAction{&CharacterKind::isElune, &makeAction<ActionAttackElune>},
    KindAction{&CharacterKind::isTyr, &makeAction<ActionAttackTyr>},
    KindAction{&CharacterKind::isFreyr, &makeAction<ActionAttackFreyr>},
    KindAction{&CharacterKind::isSurt, &makeAction<ActionATtackSurt>},
    KindAction{&CharacterKind::isGarmr, &makeAction<ActionAttackGarmr>},
    KindAction{&CharacterKind::isHrungnir, &makeAction<ActionAttackHrungnir>},
    KindAction{&CharacterKind::isYmir, &makeAction<ActionAttackYmir>},
};

// The ways of moving of all but the bosses. Villagers other than the builder and the guides only idle.
constexpr std::array kUnitMoves{
    KindAction{&CharacterKind::isBomber, &makeAction<ActionMoveBomber>},
    KindAction{&CharacterKind::isFireSpiderSmall, &makeAction<ActionMoveFireSpiderSmall>},
    KindAction{&CharacterKind::isNpcBuilder, &makeAction<ActionMoveBuilder>},
    KindAction{&CharacterKind::isNpcTutorial, &makeAction<ActionMoveTutorialNpc>},
    KindAction{&CharacterKind::isNpc, &makeAction<ActionMoveNpc>},
    KindAction{&CharacterKind::isProtectGod, &makeAction<ActionMoveProtectGod>},
    KindAction{&CharacterKind::isDropship, &makeAction<ActionMoveDropship>},
    KindAction{&CharacterKind::isGargoyle, &makeAction<ActionMoveGargoyle>},
    KindAction{&CharacterKind::isCatapult, &makeAction<ActionMoveCatapult>},
    KindAction{&CharacterKind::isBeastEagle, &makeAction<ActionMoveBeastEagle>},
};

// A boss that is not listed here has no special move outside the village.
constexpr std::array kBossMoves{
    KindAction{&CharacterKind::isJormungand, &makeAction<ActionMoveJormungand>},
};

// Separate from the moves, so one kind may have both: a small fire spider has its own way of
// moving above and shares the spiders' drop here.
constexpr std::array kDrops{
    KindAction{&CharacterKind::isSpiderSmall, &makeAction<ActionDropSpider>},
    KindAction{&CharacterKind::isSpiderNormal, &makeAction<ActionDropSpider>},
    KindAction{&CharacterKind::isFireSpiderSmall, &makeAction<ActionDropSpider>},
    KindAction{&CharacterKind::isFireSpiderNormal, &makeAction<ActionDropSpider>},
    KindAction{&CharacterKind::isSpore, &makeAction<ActionDropSpore>},
    KindAction{&CharacterKind::isSnowSpore, &makeAction<ActionDropSpore>},
};

// The table is a template parameter because arrays of different lengths are different types. Order
// decides when several kinds fit: a row that is both isNpcBuilder and isNpc gets the builder's
// action, as that entry comes first. A broad kind must therefore stay below the narrower ones it
// covers, or they would never be reached.
std::unique_ptr<ActionBase> firstOf(const auto& table, const CharacterTemplate& row) {
    for (const KindAction& entry : table) {
        if ((row.*entry.is)()) return entry.make();
    }
    // Callers have to expect null, which is the normal answer for a row without a special action.
    return nullptr;
}

// Asked at the moment a move is created; an action already made does not change when the scene
// does.
bool inVillage() {
    return SceneManager::sharedSceneManager()->getCurrentSceneType() == SceneType::MainLobbyVillage;
}

}  // namespace

namespace heroActions {

// A row that is not a boss is settled by the first table and never reaches the village check. A
// boss in the village gets the wandering move whatever its kind, even one that has a move of its
// own elsewhere.
std::unique_ptr<ActionBase> createMove(const CharacterTemplate& row) {
    if (!row.isBossType()) return firstOf(kUnitMoves, row);
    // The heroes shown in the village wander about it.
    if (inVillage()) return makeAction<ActionMoveVillage>();
    return firstOf(kBossMoves, row);
}

std::unique_ptr<ActionBase> createDrop(const CharacterTemplate& row) {
    return firstOf(kDrops, row);
}

// Does not ask for the boss type: only the kinds in the table count, and a row that fits none of
// them yields null.
std::unique_ptr<ActionBase> createAttack(const CharacterTemplate& row) {
    return firstOf(kHeroAttacks, row);
}

// The cast yields null for an action of another type and for a null pointer, and then nothing
// happens, so callers need not know which move a character has. The action stays with its owner.
void dieEagle(ActionBase* action) {
    if (auto* eagle = dynamic_cast<ActionMoveBeastEagle*>(action)) eagle->die();
}

// Ignores other actions and null in the same way.
void hideEagle(ActionBase* action) {
    if (auto* eagle = dynamic_cast<ActionMoveBeastEagle*>(action)) eagle->hide();
}

}  // namespace heroActions
