#include "battle/heroes/HeroActions.h"

#include <array>

#include "battle/actions/ActionBase.h"
#include "battle/heroes/ActionATtackSurt.h"
#include "battle/heroes/ActionAttackElune.h"
#include "battle/heroes/ActionAttackFreyja.h"
#include "battle/heroes/ActionAttackFreyr.h"
#include "battle/heroes/ActionAttackGarmr.h"
#include "battle/heroes/ActionAttackHeimdallr.h"
#include "battle/heroes/ActionAttackNidhogg.h"
#include "battle/heroes/ActionAttackThor.h"
#include "battle/heroes/ActionAttackTroll.h"
#include "battle/heroes/ActionAttackTyr.h"
#include "battle/heroes/ActionAttackYmir.h"
#include "templates/CharacterTemplate.h"

// No kind moves or drops in a way of its own yet, so all of them move and drop in the usual way.

namespace {

template <class Action>
std::unique_ptr<ActionBase> makeAction() {
    return std::make_unique<Action>();
}

/// A kind and the action that it has; the first kind that a row is decides.
struct KindAction {
    bool (CharacterKind::*is)() const;
    std::unique_ptr<ActionBase> (*make)();
};

// The heroes' attacks, in the order in which their kinds are asked.
constexpr std::array kHeroAttacks{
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
    KindAction{&CharacterKind::isYmir, &makeAction<ActionAttackYmir>},
};

std::unique_ptr<ActionBase> firstOf(const auto& table, const CharacterTemplate& row) {
    for (const KindAction& entry : table) {
        if ((row.*entry.is)()) return entry.make();
    }
    return nullptr;
}

}  // namespace

namespace heroActions {

std::unique_ptr<ActionBase> createMove(const CharacterTemplate&) {
    return nullptr;
}

std::unique_ptr<ActionBase> createDrop(const CharacterTemplate&) {
    return nullptr;
}

std::unique_ptr<ActionBase> createAttack(const CharacterTemplate& row) {
    return firstOf(kHeroAttacks, row);
}

void dieEagle(ActionBase*) {}

void hideEagle(ActionBase*) {}

}  // namespace heroActions
