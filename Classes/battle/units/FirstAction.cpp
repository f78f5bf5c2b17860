/*
 * Picks the action with which a unit begins. playFirstAction separates units outside the game,
 * bosses and ordinary fighters, and startFighter then tests the template's kinds in a fixed order
 * where the first match wins. Rusalka and Einherjar have their own steps, since they also touch
 * other units, the tank or the effects. Those gifts are handed out anew on each call, so a unit
 * should pass through here once per entry.
 */
#include "battle/units/FirstAction.h"

#include "battle/effects/BattleEffects.h"
#include "battle/machine/HumanTank.h"
#include "battle/session/GameManager.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "battle/units/UnitRules.h"
#include "data/modes/ArenaManager.h"
#include "data/stage/StageManager.h"
#include "foundation/Util.h"
#include "foundation/UtilGame.h"
#include "templates/SkillTemplate.h"

namespace {

constexpr float kDropLightY = 80;

void appear(CharacterBase& unit) {
    unit.playAction(ActionType::Attack, ActionArgument::kAppearance);
}

/// Whether the enemy is near enough for an entrance from the sky. Matches between teams allow none.
bool canAppearAtFront(const CharacterBase& unit) {
    const auto* stage = StageManager::getInstance();
    if (ArenaManager::sharedInstance()->isArenaMode() || stage->isStageTypeTemple() || stage->isStageModeTypeArena()) {
        return false;
    }
    // The reach of the appearance skill sets the limit, so a unit without such a skill never
    // qualifies.
    const SkillTemplate* skill = unitRules::findSkill(unit.getSkillAppearanceID());
    return skill &&
           Util::isBelow(UtilGame::getDistanceFirstTarget(unit.isHumanTeam(), unit.getPosition()), skill->distance);
}

// The team stage test comes first, so a human Gullinbursti walks on there and stands elsewhere.
// The remaining human bosses open with their appearance skill, and undead bosses stand.
void startBoss(CharacterBase& boss) {
    if (boss.isHumanTeam() && unitRules::isTeamStage()) {
        boss.playAction(ActionType::Move);
    } else if (!boss.isHumanTeam() || boss.row().isGullinbursti()) {
        boss.playAction(ActionType::Stand);
    } else {
        appear(boss);
    }
}

// Energy grows with the number of Rusalka plus one. With 2 counted, condition_value1 at 2 and
// condition_value2 at 5, 3 * 5 / 2 gives 7, capped by condition_value3. The check on
// condition_value1 rules out a division by zero.
void giveRusalkaEnergy(bool humanTeam, const BuffTemplate* buff) {
    const auto* units = CharacterManager::sharedCharacterManager();
    HumanTank* tank = units->getHumanTank();
    if (!tank || !buff || buff->condition_value1 < 1) return;
    const int energy = (units->getRusalkaCount(humanTeam) + 1) * buff->condition_value2 / buff->condition_value1;
    tank->addEnergyCur(std::min(buff->condition_value3, energy));
}

/// Each class of Rusalka brings a gift for those already on the field.
void startRusalka(CharacterBase& unit) {
    // Comes before the skill lookup, so the unit has its action even when the lookup finds nothing
    // and the gifts are skipped.
    appear(unit);
    auto* units = CharacterManager::sharedCharacterManager();
    const CharacterTemplate& row = unit.row();
    const bool team = unit.isHumanTeam();
    if (row.isWarlord()) units->playAllRusalkaSkillAppearance(team);

    const SkillTemplate* skill = unitRules::findSkill(row.skill_appearance);
    if (!skill) return;
    if (row.isRogue()) units->addBuffAllRusalka(team, skill->buff1, 0);
    if (row.isArcher()) unit.addBuff(skill->buff1);
    // The meaning of buff1 depends on the class: here its value divides maximum HP, for a wizard
    // its condition values set the tank's energy, and for the others it is added as a buff.
    if (row.isDefender()) units->healAllRusalka(team, skill->buff1);
    if (row.isWizard()) giveRusalkaEnergy(team, unitRules::findBuff(skill->buff1));
    if (row.isGolem()) units->addBuffAllRusalka(team, skill->buff1, skill->buff2);
}

void startEinherjar(CharacterBase& unit) {
    if (!canAppearAtFront(unit)) {
        // A berserker archer that walks on starts its passive skill here, before it moves; one
        // that appears from the sky does not take this step.
        if (unit.row().isEinherjarBerserkerArcher()) unit.startPassiveSkill();
        unit.playAction(ActionType::Move);
        return;
    }
    appear(unit);
    if (auto* effects = BattleEffects::current()) {
        effects->playRigEffect({.skeleton = "rig/ein_droplight.skel",
                                .sheet = "effect/ein_droplight.plist",
                                .animation = "drop",
                                .at = {unit.getPositionX(), kDropLightY}});
    }
}

void startFighter(CharacterBase& unit) {
    const CharacterTemplate& row = unit.row();
    if (row.isPlantFix() || row.isFirePlantFix() || row.isCannibalPlantFix()) {
        unit.playAction(ActionType::Stand);
    } else if (row.isSpore() || row.isSnowSpore()) {
        unit.playAction(ActionType::Drop);
    } else if (row.isBeastGolem() || row.isDragonDefender()) {
        appear(unit);
        unit.setSuper(true);
    } else if (row.isRusalkaSeries()) {
        // The distance is part of the condition, so a dragon warrior or warlord too far from its
        // target falls through to the plain walk at the end.
        startRusalka(unit);
    } else if ((row.isDragonWarrior() || row.isDragonWarlord()) && canAppearAtFront(unit)) {
        appear(unit);
    } else if (row.isEinherjarBerserkerSeries() || row.isEinherjarWarlord()) {
        startEinherjar(unit);
    } else {
        unit.playAction(ActionType::Move);
    }
}

}  // namespace

void playFirstAction(CharacterBase& unit) {
    const auto* game = GameManager::sharedGameManager();
    if (!unit.isInGame()) {
        unit.playAction(ActionType::Stand);
    } else if (unit.row().isBossType()) {
        startBoss(unit);
    } else if (!game->isGameOver()) {
        // Once the game is over, an undead fighter arriving after a win dies at once, and other
        // fighters are given no action here. Bosses were dealt with earlier and start regardless.
        startFighter(unit);
    } else if (!unit.isHumanTeam() && game->isWin()) {
        unit.die(false);
    }
}
