// Small rules that the unit, its buffs and its manager share.
#pragma once

#include "battle/BattleFwd.h"
#include "templates/TemplateFwd.h"

namespace unitRules {

/// Whether the stage is won by outlasting the other team.
bool isTeamStage();

// Each is null for a missing row.
const SkillTemplate* findSkill(int id);
const BuffTemplate* findBuff(int id);

// The two teams' HP gauges of the arena and of team stages. Elsewhere these do nothing.
void loseTeamHP(bool humanTeam, double hp);
void regainTeamHP(bool humanTeam, double hp);
/// A newcomer's HP, which lengthens the gauge too.
void joinTeamHP(bool humanTeam, double hp);
/// A unit that leaves the field alive, by bursting or by flying off, takes its whole points with it, as if slain.
void leaveTeamHP(const CharacterBase& unit);
/// Flags a living unit for deletion, and takes it off its team's gauge.
void leaveField(CharacterBase& unit);

/// A beast defender's guard and an Einherjar warrior's totem go on through whatever would make the unit stand.
bool isGuardingOrTotem(const CharacterBase& unit, bool berserkersToo);

}  // namespace unitRules
