/*
 * Routes changes of team HP to ArenaManager and answers small questions about stages, skills,
 * buffs and units. The gauge functions get the manager from gaugeOf and do nothing when it returns
 * null, so callers need not test the mode first. HP arrives as a double and is cut to whole points
 * for the gauges.
 */
#include "battle/units/UnitRules.h"

#include <cmath>

#include "battle/units/CharacterBase.h"
#include "data/modes/ArenaManager.h"
#include "data/stage/StageManager.h"
#include "foundation/Util.h"
#include "templates/TemplateManager.h"

namespace unitRules {
namespace {

/// Null where that team has no gauge. A stage's boss takes the place of the enemy's.
ArenaManager* gaugeOf(bool humanTeam) {
    auto* arena = ArenaManager::sharedInstance();
    if (!arena->isArenaMode() && !isTeamStage()) return nullptr;
    // With a stage boss only the enemy side gets null; the human team keeps its gauge.
    return humanTeam || !StageManager::getInstance()->hasStageBoss() ? arena : nullptr;
}

}  // namespace

bool isTeamStage() {
    const auto* stage = StageManager::getInstance();
    return stage->isStageModeTypeArena() || stage->isStageModeTypeDieAllMonsters();
}

const SkillTemplate* findSkill(int id) {
    // Zero and negative ids mean no skill and are never looked up.
    return id > 0 ? TemplateManager::sharedTemplateManager()->findSkillTemplate(id) : nullptr;
}

const BuffTemplate* findBuff(int id) {
    return id > 0 ? TemplateManager::sharedTemplateManager()->findBuffTemplate(id) : nullptr;
}

void loseTeamHP(bool humanTeam, double hp) {
    auto* arena = gaugeOf(humanTeam);
    if (!arena) return;
    humanTeam ? arena->minusCurHPMe(static_cast<int>(hp)) : arena->minusCurHPEnemy(static_cast<int>(hp));
}

void regainTeamHP(bool humanTeam, double hp) {
    auto* arena = gaugeOf(humanTeam);
    if (!arena) return;
    humanTeam ? arena->addCurHPMe(static_cast<int>(hp)) : arena->addCurHPEnemy(static_cast<int>(hp));
}

void joinTeamHP(bool humanTeam, double hp) {
    auto* arena = gaugeOf(humanTeam);
    if (!arena) return;
    humanTeam ? arena->addTotalHPMe(static_cast<int>(hp)) : arena->addTotalHPEnemy(static_cast<int>(hp));
    // Total and current HP grow by the same whole number: 250.7 adds 250 to each.
    regainTeamHP(humanTeam, hp);
}

void leaveTeamHP(const CharacterBase& unit) {
    // A unit at zero or below takes nothing more off; one with 80.9 HP takes 80.
    if (unit.getHP() > 0) loseTeamHP(unit.isHumanTeam(), std::floor(unit.getHP()));
}

void leaveField(CharacterBase& unit) {
    unit.setDelete(true);
    leaveTeamHP(unit);
}

bool isGuardingOrTotem(const CharacterBase& unit, bool berserkersToo) {
    const CharacterTemplate& row = unit.row();
    // For a beast defender the attack action alone decides, and berserkersToo has no effect.
    if (row.isBeastDefender()) return unit.isAttackAction();
    const bool hasTotem = row.isEinherjarWarrior() || (berserkersToo && row.isEinherjarBerserkerWarrior());
    return hasTotem && unit.IsUseTotemSkill();
}

}  // namespace unitRules
