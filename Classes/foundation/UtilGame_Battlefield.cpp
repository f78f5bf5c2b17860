/*
 * Works out where things stand on the battlefield, asking the character, tower and stage managers
 * afresh on each call. x grows from the player's base at the left toward the enemy's at the right,
 * so "foremost" means the largest x for humans and the smallest for undead. Front lines fall back
 * from units to towers to the base, and automatic skill aiming builds on them. The tank, portal,
 * boss and battle scene may each be absent, which is why their pointers are tested before use.
 */
#include <algorithm>

#include "battle/hud/GameUILayer.h"
#include "battle/machine/HumanTank.h"
#include "battle/machine/UndeadPortal.h"
#include "battle/session/MultiGameManager.h"
#include "battle/session/SceneGame.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerManager.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/stage/StageManager.h"
#include "foundation/Util.h"
#include "foundation/UtilGame.h"
#include "templates/SkillTemplate.h"
#include "templates/TankTemplate.h"
#include "ui/SceneManager.h"

using namespace engine;

namespace {

// Top skill 0 is the tank's slot 2 and top skill 1 its slot 3.
constexpr int kFirstTopSkillSlot = 2;

/// A skill's "autotarget_type".
enum class AutoTarget { OwnFront = 1, OpposingFront = 2, OpposingGroundFront = 3, Fixed = 4 };

const CharacterManager& characters() {
    return *CharacterManager::sharedCharacterManager();
}

float scrollWidth() {
    return StageManager::getInstance()->getScrollWidth();
}

/// The edge that something on the enemy's side turns to the player.
float leftEdge(const auto& enemy) {
    // The enemy faces left, so its front is its position less the half width: at 900 with a half
    // width of 40 the edge is 860.
    return enemy.getPositionX() - enemy.getWidthHalfFront();
}

/// The first tower of a side that can be attacked.
const TowerBase* firstTower(bool humanSide, bool includeAir) {
    const TowerManager& towers = *TowerManager::sharedTowerManager();
    // The count is checked first, so a side without towers is never asked for its first one.
    if (towers.getTowerCount(humanSide) <= 0) return nullptr;
    return humanSide ? towers.getFirstHumanTower(includeAir) : towers.getFirstUndeadTower(includeAir);
}

/// Where the foremost unit of a side stands, or failing that its first tower.
std::optional<float> foremostX(bool humanSide, const CharacterBase* walker, const CharacterBase* flyer,
                               bool ignoreFlying, bool addHalfWidth) {
    // A flyer that counts is compared by its center, and addHalfWidth has no effect in this
    // branch. With a flyer at 500 and a walker at 450, humans get 500 and undead get 450.
    if (flyer && !ignoreFlying) {
        const float flyerX = flyer->getPositionX();
        if (!walker) return flyerX;
        return humanSide ? Util::max(flyerX, walker->getPositionX()) : Util::min(flyerX, walker->getPositionX());
    }
    if (walker) {
        // The half width moves the point toward the opponent: right for a human walker, left for
        // an undead one.
        const float reach = addHalfWidth ? walker->getWidthHalfFront() : 0;
        return walker->getPositionX() + (humanSide ? reach : -reach);
    }
    // Reached only when no usable unit is left. Ignoring flyers also asks for a tower with
    // includeAir off.
    if (const TowerBase* tower = firstTower(humanSide, !ignoreFlying)) return tower->getPositionX();
    // Empty rather than 0, because each side puts its own end of the stage in place of a missing
    // front.
    return std::nullopt;
}

/// The enemy's front line never lies beyond this.
float undeadBaseX() {
    // The cannon stands in for the base only in multi mode and only while there is no portal;
    // otherwise the portal's edge or the end of the stage is the limit.
    if (!characters().getUndeadPortal() && MultiGameManager::sharedInstance()->isMultiMode()) {
        if (const TowerBase* cannon = TowerManager::sharedTowerManager()->getMultiCannon()) return leftEdge(*cannon);
    }
    return UtilGame::getUndeadPortalAttackX();
}

/// The x of the first opponent that the unit has not passed; 0 when there is none.
float firstOpponentAheadX(const CharacterBase& unit) {
    const bool human = unit.isHumanTeam();
    // The first match in the manager's list order wins; distances are not compared. Opponents
    // already passed, or not attackable at the moment, are skipped.
    for (const auto& opponent : human ? characters().getUndeadCharacters() : characters().getHumanCharacters()) {
        const float x = opponent->getPositionX();
        const bool ahead = human ? Util::isAbove(x, unit.getPositionX()) : Util::isBelow(x, unit.getPositionX());
        if (ahead && opponent->canAttackable()) return x;
    }
    return 0;
}

// Skill aiming uses positions without the half width, and for undead without the camera variant.
float frontLineX(bool humanSide, bool ignoreFlying) {
    return humanSide ? UtilGame::getFirstHumanTargetX(ignoreFlying, false)
                     : UtilGame::getFirstUndeadTargetX(ignoreFlying, false, false);
}

/// The front edge of the portal or else of the boss.
std::optional<float> enemyGoalX() {
    // The portal takes precedence over the boss. With neither the result is empty, so that each
    // caller picks its own fallback.
    if (const UndeadPortal* portal = characters().getUndeadPortal()) return leftEdge(*portal);
    if (const CharacterBase* boss = characters().getBossCharacter()) return leftEdge(*boss);
    return std::nullopt;
}

float randomBetween(float left, float right) {
    // The span loses its fraction before the draw: from 100.5 to 300 it is 199.5, and getRandom
    // receives 199.
    return left + static_cast<float>(Util::getRandom(static_cast<int>(right - left)));
}

const SkillTemplate* topSkill(int index) {
    const HumanTank* tank = characters().getHumanTank();
    return tank ? tank->getSkillTemplate(kFirstTopSkillSlot + index) : nullptr;
}

SceneGame* battleScene() {
    return SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneGame>();
}

}  // namespace

namespace UtilGame {

float getHumanTankPosX() {
    return getHumanTankPos().x;
}

Vec2 getHumanTankPos() {
    const HumanTank* tank = characters().getHumanTank();
    return tank ? tank->getPosition() : Vec2{};
}

float getHumanTankAttackX() {
    const HumanTank* tank = characters().getHumanTank();
    return tank ? tank->getFrontX() : 0;
}

Vec2 getUndeadPortalPos() {
    const UndeadPortal* portal = characters().getUndeadPortal();
    return portal ? portal->getPosition() : Vec2{scrollWidth(), 0};
}

float getUndeadPortalAttackX() {
    const UndeadPortal* portal = characters().getUndeadPortal();
    return portal ? leftEdge(*portal) : scrollWidth();
}

float getFirstHumanTargetX(bool ignoreFlying, bool addHalfWidth) {
    const auto x = foremostX(true, characters().getFirstHumanCharacter(), characters().getFirstHumanFlyCharacter(),
                             ignoreFlying, addHalfWidth);
    // The front never falls behind the tank's own edge: a unit at 120 with the tank's edge at 200
    // gives 200. With no unit and no tower, 0 loses to the tank's edge in the same way.
    return Util::max(x.value_or(0), getHumanTankAttackX());
}

float getFirstUndeadTargetX(bool ignoreFlying, bool addHalfWidth, bool useCamera) {
    // Only the walker depends on the camera flag; the flyer is the same in both cases.
    const CharacterBase* walker =
        useCamera ? characters().getFirstUndeadCharacterUseCamera() : characters().getFirstUndeadCharacter();
    const auto x = foremostX(false, walker, characters().getFirstUndeadFlyCharacter(), ignoreFlying, addHalfWidth);
    // Mirror of the human case: the smaller x wins, so units still behind the base do not push the
    // line back past it.
    return Util::min(x.value_or(scrollWidth()), undeadBaseX());
}

float getFirstTargetPosX(const CharacterBase* character, bool noTowers) {
    // The character must not be null. An x of 0 means that no opponent lies ahead, and with
    // noTowers set that 0 goes straight back to the caller.
    const float x = firstOpponentAheadX(*character);
    if (noTowers || !Util::isEqual(x, 0.f)) return x;

    const bool human = character->isHumanTeam();
    // Towers of the opposite side come next, air ones only if this unit can hit them, and after
    // them the opposite base.
    if (const TowerBase* tower = firstTower(!human, character->canAttackAir())) return tower->getPositionX();
    return human ? getUndeadPortalAttackX() : getHumanTankAttackX();
}

float getDistanceFirstTarget(bool enemySide, Vec2 position) {
    // A missing target counts as standing at the side's far end. On a stage 2000 wide, position
    // 1500 without any enemy target gives 500.
    const float farEnd = enemySide ? scrollWidth() : 0;
    const auto distanceTo = [&](const Node* target) {
        return std::abs((target ? target->getPositionX() : farEnd) - position.x);
    };

    if (!enemySide) {
        const float toUnit = distanceTo(characters().getFirstHumanCharacter());
        const HumanTank* tank = characters().getHumanTank();
        // The tank is compared only when it exists; a null passed to distanceTo would count as a
        // target at x 0.
        return tank ? std::min(toUnit, distanceTo(tank)) : toUnit;
    }
    const Node* base = characters().getUndeadPortal();
    // A tower is considered only in the portal's absence. If there is none either, the base
    // distance becomes the distance to the stage's right end.
    if (!base) base = firstTower(false, true);
    return std::min(distanceTo(characters().getFirstUndeadCharacter()), distanceTo(base));
}

float getSkillAutoTargetPosX(const SkillTemplate* skill, bool casterIsHuman, bool useSecondOffset) {
    if (!skill) return 0;
    const auto offset = static_cast<float>(skill->autotarget_x_pos);
    const float forward = casterIsHuman ? 1 : -1;

    // A type outside the enumeration matches no case and falls through to the final 0.
    switch (AutoTarget{skill->autotarget_type}) {
        case AutoTarget::OwnFront: return frontLineX(casterIsHuman, false) + offset;
        case AutoTarget::OpposingFront: return frontLineX(!casterIsHuman, false) + offset;
        case AutoTarget::OpposingGroundFront: {
            const float depth = useSecondOffset ? static_cast<float>(skill->autotarget_x_pos_2) : offset;
            // The depth is measured in the caster's direction, beyond the opposing ground front.
            // With the front at 600 and a depth of 50, a human caster hits 650 and an undead one
            // 550.
            return frontLineX(!casterIsHuman, true) + forward * depth;
        }
        case AutoTarget::Fixed: return forward * offset;
    }
    return 0;
}

float getRandomX() {
    return randomBetween(getHumanTankAttackX(), enemyGoalX().value_or(0));
}

float getRandomHalfX() {
    constexpr float kEnemyShare = 0.6f;
    const float right = enemyGoalX().value_or(scrollWidth());
    // With the tank's edge at 200 and the goal at 1200, the draw starts from 1200 - 1000 * 0.6 =
    // 600.
    return randomBetween(right - (right - getHumanTankAttackX()) * kEnemyShare, right);
}

const TankTemplate* getTankTemplate() {
    const HumanTank* tank = characters().getHumanTank();
    return tank ? tank->getTankTemplate() : nullptr;
}

int getTankSkillUseValue(int index) {
    const TankTemplate* tank = getTankTemplate();
    // The fields count skills from 1 and the slots from 0, so index 0 is skill 3 in slot 2. Other
    // indexes, or no tank, give 0.
    if (tank && index == 0) return tank->skill3_use_value;
    if (tank && index == 1) return tank->skill4_use_value;
    return 0;
}

const SkillTemplate* getHumanTankTopSkillTemplate1() {
    return topSkill(0);
}

const SkillTemplate* getHumanTankTopSkillTemplate2() {
    return topSkill(1);
}

GameUILayer* getGameUILayer() {
    SceneGame* battle = battleScene();
    return battle ? battle->getGameUILayer() : nullptr;
}

Node* getGroundLayer() {
    SceneGame* battle = battleScene();
    return battle ? battle->getGroundLayer() : nullptr;
}

bool isUsedNumen() {
    const GameUILayer* hud = getGameUILayer();
    // Outside a battle there is no HUD, and the answer is false.
    return hud && hud->isUsedNumen();
}

}  // namespace UtilGame
