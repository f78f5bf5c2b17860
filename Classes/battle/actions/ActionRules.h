// The small questions and gestures that many actions have in common. For their source files only.
#pragma once

#include <string_view>

#include "battle/Battlefield.h"
#include "battle/Target.h"
#include "battle/actions/SkillKinds.h"
#include "battle/effects/BattleEffects.h"
#include "battle/session/GameManager.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "battle/units/UnitRules.h"
#include "foundation/Timers.h"
#include "foundation/Util.h"
#include "templates/AniTemplate.h"
#include "templates/TemplateManager.h"

namespace actions {

/// A strike lands this far beyond the range at which its target was chosen.
inline constexpr float kStrikeSlack = 5;
inline constexpr float kBigKnockbackFactor = 1.5f;
inline constexpr float kGravity = 2000;
inline constexpr std::string_view kMissingSkill = "스킬 템플릿 없으면 절대 안된다.!!";
inline constexpr BuffKey kDefensivePowerUp{BuffType::Buff, 22};

inline GameManager& game() {
    return *GameManager::sharedGameManager();
}
inline CharacterManager& units() {
    return *CharacterManager::sharedCharacterManager();
}
inline const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}
/// A copy, since a hit may make towers.
TowerList towers();
bool isTutorial();
using battlefield::isBattleScene;
float scrollWidth();

/// Whether a draw out of 100 is at most the rate. Always draws.
inline bool rollAtMost(int rate) {
    return Util::getRandom(100) <= rate;
}
/// Whether a blow of the skill at that level is critical, by the skill alone. Always draws.
bool rollSkillCritical(const SkillTemplate& skill, int level);
/// The same, but a rate of 0 neither draws nor passes.
inline bool rollChance(int rate) {
    return rate > 0 && rollAtMost(rate);
}
using timers::countDown;
using timers::isRunning;
using timers::runsOut;

/// The sign of the way to the other side's base.
inline float ahead(const CharacterBase& unit) {
    return battlefield::forward(unit.isHumanTeam());
}
/// The sign of the way in which the unit looks.
inline float facing(const CharacterBase& unit) {
    return unit.isFaceRight() ? 1.0f : -1.0f;
}
/// The point at an offset from the unit, whose x counts the way it looks.
inline engine::Vec2 inFrontOf(const CharacterBase& unit, engine::Vec2 offset) {
    return unit.getPosition() + engine::Vec2{facing(unit) * offset.x, offset.y};
}
/// The point that far from the unit toward the other side's base.
inline engine::Vec2 aheadOf(const CharacterBase& unit, float distance) {
    return unit.getPosition() + engine::Vec2{ahead(unit) * distance, 0};
}
inline void moveX(CharacterBase& unit, float distance) {
    unit.setPositionX(unit.getPositionX() + distance);
}
/// Where a step at the unit's speed takes it, the way in which it looks.
inline float stepAheadX(const CharacterBase& unit, float dt) {
    return unit.getPositionX() + facing(unit) * unit.calculateSpeed() * dt;
}
/// How far beyond either end of the field a flyer or a machine goes before it has left.
inline constexpr float kOffFieldMargin = 50;
/// Whether x lies further than the margin beyond the end of the field to which the unit looks.
inline bool isPastFieldEnd(const CharacterBase& unit, float x, float margin) {
    return unit.isFaceRight() ? Util::isAbove(x, scrollWidth() + margin) : Util::isBelow(x, -margin);
}
/// A unit of a battle that is no longer being played goes to Stand. Answers whether it did.
bool standOutOfPlay(CharacterBase& unit);
/// The edge of a flyer that an attacker of the other side meets first.
float nearEdgeOfFlyer(const CharacterBase& flyer, bool attackerIsHuman);
Target airTowerTarget(const TowerBase& tower);
/// Whether x has come to the front of the other side's base.
bool reachesEnemyBase(const CharacterBase& unit, float x);

bool hasWon(const CharacterBase& unit);
/// Strikes the victory pose, if the unit has one.
void cheer(CharacterBase& unit);
/// Goes to Stand, beginning with this animation.
inline void standWith(CharacterBase& unit, AniType animation) {
    unit.playAction(ActionType::Stand, static_cast<int>(animation));
}
/// Brings back the spirit arrow that hovers over a berserker archer.
void raisePassiveRig(CharacterBase& unit);
bool isGoldSpirit(const CharacterBase& unit);
bool isTotemWarrior(const CharacterBase& unit);
bool isEinherjarBowman(const CharacterBase& unit);

/// Whether an animation that went from one time to another passed this impact. Never for 0.
inline bool isImpactBetween(float impact, float previousTime, float time) {
    return Util::isOver(impact, 0.0f) && timers::passed(impact, previousTime, time);
}
/// The indexes of the impacts that an animation passed between two times.
std::vector<int> passedImpacts(const AniTemplate* animation, float previousTime, float time);
/// Those that the unit's animation passed in the latest step.
std::vector<int> passedImpacts(const CharacterBase& unit);
bool passedFirstImpact(const CharacterBase& unit);
/// When a thrown body comes to rest: its animation's first impact, or else its end.
float landingTime(const CharacterBase& unit);
/// Between half and all of the unit's knock-back speed. Draws once.
float rollKnockbackSpeed(const CharacterBase& unit);
/// One step of a corpse's fading. Answers whether it is gone.
bool fadeOut(CharacterBase& unit, float dt);

/// A tower with the unit's side, level and strengthen level.
TowerBase* buildTower(const CharacterBase& unit, int templateId, engine::Vec2 position, int drawOrder);
/// A unit on this one's lane, which joins its list once all have been stepped.
CharacterBase* spawnBeside(const CharacterBase& unit, UnitSpawn spawn, engine::Vec2 position);
/// Starts a wave of the unit's side around a point.
void summonWaveAt(const CharacterBase& unit, int waveId, engine::Vec2 position);
/// Plays the skeleton "rig/<name>.skel" with the sheet of the same name.
void playEffect(std::string_view name, std::string_view animation, engine::Vec2 at, int z = battlefield::kSmallEffectZ,
                bool flipped = false);
void playWarpEffect(engine::Vec2 at);
/// The draw order of gas, gold and rocks on the unit's lane.
int groundEffectOrder(const CharacterBase& unit);

}  // namespace actions
