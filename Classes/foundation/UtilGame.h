// Questions that many parts of the game ask: where the front lines are, how the battle lines are drawn, what a tier
// looks like, which numen is which. The player's ("human") side stands at the left, the enemy ("undead") at the right.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "templates/TemplateFwd.h"

class CharacterBase;
class GameUILayer;

namespace engine {
class Node;
}

namespace UtilGame {

// The battlefield. Without a war machine its place is 0; without a portal, the right end of the stage.

float getHumanTankPosX();
engine::Vec2 getHumanTankPos();
/// The war machine's front edge.
float getHumanTankAttackX();
engine::Vec2 getUndeadPortalPos();
/// The portal's front edge.
float getUndeadPortalAttackX();

/// Each side's front line.
float getFirstHumanTargetX(bool ignoreFlying, bool addHalfWidth);
float getFirstUndeadTargetX(bool ignoreFlying, bool addHalfWidth, bool useCamera);
/// The x that a unit walks toward.
float getFirstTargetPosX(const CharacterBase* character, bool noTowers);
/// How far along x the nearest target of a side is.
float getDistanceFirstTarget(bool enemySide, engine::Vec2 position);
/// Where an automatically aimed skill lands.
float getSkillAutoTargetPosX(const SkillTemplate* skill, bool casterIsHuman, bool useSecondOffset);
/// A random x between the two sides' bases, and one in the enemy's 60% of that span.
float getRandomX();
float getRandomHalfX();

const TankTemplate* getTankTemplate();
/// Of top skill 0 or 1.
int getTankSkillUseValue(int index);
const SkillTemplate* getHumanTankTopSkillTemplate1();
const SkillTemplate* getHumanTankTopSkillTemplate2();

/// Null outside a battle.
GameUILayer* getGameUILayer();
engine::Node* getGroundLayer();
bool isUsedNumen();

// The four battle lines; line 0 is the farthest.

int getDrawOrderUnit(int line);
int getDrawOrderUnitEffect(int line);
float getLineHeightByDrawOrder(int order);
float getLineHeightByLineIndex(int line);
int getLineIndexByDrawOrder(int order);

// Stages

bool isStagePortal(int stageId);
bool isStageCastle(int stageId);
int getWorldBossCharacterID();

// Units

/// How far through its level a unit is, from 0 to 1.
float getUnitExpPercentage(const CharacterTemplate* unit, int level, int exp);
engine::Color3 getTierColor(int tier);
std::string getTierStarSpriteName(int tier);
std::string getTierUnitBGSpriteName(int tier);
std::string getTranscendenceStarIconSpriteName(int level);
std::string getTranscendenceStarIconSpriteName(std::string_view name);
int convertBuffTypeToItemOptionType(int buffType);
void playSpawnUnitSound(const CharacterTemplate* unit);

// The numina. An unknown kind converts to 0 and has no icon.

int convertNumenTypeToBossType(int numenType);
int convertBossTypeToNumenType(int bossType);
std::string getNumenIconNameByNumenType(int numenType);
std::string getNumenIconNameByBossType(int bossType);

/// Of the numen selected for battle; 0 or null when there is none.
int getNumenTypeAtGame();
const NumenTemplate* getNumenTemplateAtGame();
int getNumenTemplateIDAtGame();
int getNumenNeedSummonItemCount();
int getSelectedNumenCharacterTemplateIDAtStageInfo();
/// How many summon items the player owns.
int getNumenSummonItemCount();

// Loading textures ahead of a battle, so that nothing stalls in it.

void doPreloadingMissile(int missileId);
void doPreloadingSkill(int skillId);
void doPreloadingCharacter(int characterId);
void doPreloadingHumanCharacters();

}  // namespace UtilGame
