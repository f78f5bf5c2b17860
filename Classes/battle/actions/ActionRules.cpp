/*
 * Answers common questions about the game and its units, and carries out small gestures for the
 * actions. The functions keep no state of their own: they read the unit and the shared managers at
 * each call. Those that build towers or start waves pass on the unit's side, so that the result
 * fights for its maker.
 */
#include "battle/actions/ActionRules.h"

#include <fmt/format.h>

#include "battle/session/GameEventManager.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerManager.h"
#include "data/player/GameDataManager.h"
#include "data/stage/StageManager.h"
#include "foundation/UtilGame.h"
#include "templates/SkillTemplate.h"

using namespace engine;

namespace actions {

TowerList towers() {
    return TowerManager::sharedTowerManager()->getTowers();
}

bool isTutorial() {
    return GameDataManager::sharedGameDataManager()->isTutorial();
}

float scrollWidth() {
    return StageManager::getInstance()->getScrollWidth();
}

float nearEdgeOfFlyer(const CharacterBase& flyer, bool attackerIsHuman) {
    const float half = flyer.isFaceRight() ? flyer.getWidthHalfBack() : flyer.getWidthHalfFront();
    return flyer.getPositionX() - battlefield::forward(attackerIsHuman) * half;
}

// The aim is normally the tower's position. The fire insect is aimed at in the middle of its
// rectangle, and the lotus gas keeps its x but takes the middle height.
Target airTowerTarget(const TowerBase& tower) {
    Vec2 aim = tower.getPosition();
    if (tower.row().isGimmickFireInsect()) aim = tower.getRect().center();
    if (tower.row().isGimmickLotusCharmedGas()) aim.y = tower.getRect().midY();
    return {TargetType::Tower, tower.getUniqueIndex(), aim};
}

bool reachesEnemyBase(const CharacterBase& unit, float x) {
    return unit.isHumanTeam() ? Util::isAbove(x, UtilGame::getUndeadPortalAttackX())
                              : Util::isBelow(x, UtilGame::getHumanTankAttackX());
}

bool rollSkillCritical(const SkillTemplate& skill, int level) {
    // The rate loses its fraction, so 12.9 counts as 12. A draw equal to the rate fails here,
    // whereas rollAtMost lets it pass.
    const int rate = static_cast<int>(skill.getCriticalRate(level));
    return Util::getRandom(100) < rate;
}

// True means that the unit has already been sent to Stand, so the caller should do no more with
// its own action.
bool standOutOfPlay(CharacterBase& unit) {
    if (game().isPlaying()) return false;
    unit.playAction(ActionType::Stand);
    return true;
}

bool hasWon(const CharacterBase& unit) {
    // isWin speaks for the human side, so a lost game counts as won for the other team. Before
    // game over nobody has won.
    return game().isGameOver() && game().isWin() == unit.isHumanTeam();
}

void cheer(CharacterBase& unit) {
    // The second test keeps the pose from starting over when this is called in every step, as
    // ActionStand does.
    if (unit.hasVictoryAni() && unit.getNowAniType() != AniType::Victory) unit.playAni(AniType::Victory);
}

void raisePassiveRig(CharacterBase& unit) {
    unit.showPassiveRigNode();
    unit.playAniPassiveRigNode("start", false);
}

bool isGoldSpirit(const CharacterBase& unit) {
    return unit.row().isSpiritGold() || unit.row().isSpiritGoldBig();
}

bool isTotemWarrior(const CharacterBase& unit) {
    return unit.row().isEinherjarWarrior() || unit.row().isEinherjarBerserkerWarrior();
}

bool isEinherjarBowman(const CharacterBase& unit) {
    return unit.row().isEinherjarArcher() || unit.row().isEinherjarBerserkerArcher();
}

// One long step can pass several impacts, hence a list. With impacts at 0.2, 0.5 and 0.9, a step
// from 0.4 to 1.0 gives the indexes 1 and 2, in rising order.
std::vector<int> passedImpacts(const AniTemplate* animation, float previousTime, float time) {
    const std::vector<float>& times = rowOrBlank(animation).m_impactTimes;
    std::vector<int> passed;
    for (int index = 0; index < std::ssize(times); ++index) {
        if (isImpactBetween(times[index], previousTime, time)) passed.push_back(index);
    }
    return passed;
}

std::vector<int> passedImpacts(const CharacterBase& unit) {
    return passedImpacts(unit.getAniTemplate(), unit.getPreAniTime(), unit.getAniTime());
}

bool passedFirstImpact(const CharacterBase& unit) {
    const std::vector<int> passed = passedImpacts(unit);
    // The indexes rise, so the first impact can only be at the front.
    return !passed.empty() && passed.front() == 0;
}

float landingTime(const CharacterBase& unit) {
    const AniTemplate& animation = rowOrBlank(unit.getAniTemplate());
    return animation.m_impactTimes.empty() ? animation.duration : animation.m_impactTimes.front();
}

float rollKnockbackSpeed(const CharacterBase& unit) {
    // The half is cut to a whole number: a speed of 301 gives 150 plus a draw from getRandom(150).
    const int half = static_cast<int>(unit.getKnockbackSpeed() * 0.5f);
    return static_cast<float>(half + Util::getRandom(half));
}

bool fadeOut(CharacterBase& unit, float dt) {
    constexpr float kFadeSpeed = 500;
    const int opacity = static_cast<int>(static_cast<float>(unit.getOpacity()) - dt * kFadeSpeed);
    unit.setOpacity(std::max(opacity, 0));
    // The value before clamping decides. An opacity of 4 lowered by 10 gives -6, which is stored
    // as 0 and answers true; landing exactly on 0 takes one more step.
    return opacity < 0;
}

TowerBase* buildTower(const CharacterBase& unit, int templateId, Vec2 position, int drawOrder) {
    // An id of 0 or less means no tower, and the caller gets null.
    if (templateId <= 0) return nullptr;
    return TowerManager::sharedTowerManager()->createTower({.templateId = templateId,
                                                            .humanTeam = unit.isHumanTeam(),
                                                            .level = unit.getLevel(),
                                                            .strengthenLevel = unit.getStrengthenLevel(),
                                                            .position = position},
                                                           drawOrder);
}

CharacterBase* spawnBeside(const CharacterBase& unit, UnitSpawn spawn, Vec2 position) {
    const int lane = unit.getLineIndex();
    // The spawn was passed by value, so the caller's own copy keeps its flag.
    spawn.reserve = true;
    return units().createCharacterAtLine(spawn, {position, lane, UtilGame::getDrawOrderUnit(lane)});
}

void summonWaveAt(const CharacterBase& unit, int waveId, Vec2 position) {
    GameEventManager::getInstance()->addWave({.waveId = waveId,
                                              .placement = WavePlacement::ScatteredBehind,
                                              .humanTeam = unit.isHumanTeam(),
                                              .position = position});
}

void playEffect(std::string_view name, std::string_view animation, Vec2 at, int z, bool flipped) {
    auto* effects = BattleEffects::current();
    if (!effects) return;
    // The name serves for both files: "ru_bomb_001_01" becomes "rig/ru_bomb_001_01.skel" and
    // "effect/ru_bomb_001_01.plist". Without a current BattleEffects nothing is played.
    effects->playRigEffect({.skeleton = fmt::format("rig/{}.skel", name),
                            .sheet = fmt::format("effect/{}.plist", name),
                            .animation = std::string(animation),
                            .at = at,
                            .z = z,
                            .flipped = flipped});
}

void playWarpEffect(Vec2 at) {
    playEffect("witch_warp_001_01", "attack", at);
}

int groundEffectOrder(const CharacterBase& unit) {
    constexpr int kFarthestLaneOrder = 58;
    // Lane 0 gives 58 and lane 2 gives 60, so effects on different lanes get different orders.
    return kFarthestLaneOrder + unit.getLineIndex();
}

}  // namespace actions
