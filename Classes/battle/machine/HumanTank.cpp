/*
 * Runs the war machine's body: its set-up from the tank template, HP and shield, energy, driving
 * and hit effects. `initHumanTank` must come first, since it finds the template and builds the
 * figure and the aim that the rest works on. Each `update` then moves the animation and the
 * driving on, and only in a running battle goes on to energy, shake, skills and cannon. Damage
 * enters through `doDamage` and ends in `fall`, which hides the machine; `reset` refills it and
 * shows it again.
 */
#include "battle/machine/HumanTank.h"

#include <algorithm>

#include "battle/effects/BattleEffects.h"
#include "battle/machine/TankAim.h"
#include "battle/machine/TankFigure.h"
#include "battle/session/GameManager.h"
#include "battle/session/MultiGameManager.h"
#include "battle/session/SceneGame.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/player/GameDataManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Log.h"
#include "foundation/Text.h"
#include "foundation/Timers.h"
#include "templates/SkillTemplate.h"
#include "templates/TankTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/SceneManager.h"

using namespace engine;

namespace {

constexpr Vec2 kStartPosition{130, 60};
constexpr float kSiegeGroundRise = 20;

GameManager& game() {
    return *GameManager::sharedGameManager();
}

bool inTutorial() {
    return GameDataManager::sharedGameDataManager()->isTutorial();
}

bool inSiege() {
    return MultiGameManager::sharedInstance()->isMultiMode();
}

bool inVillage() {
    return SceneManager::sharedSceneManager()->getCurrentSceneType() == SceneType::MainLobbyVillage;
}

// The multi-mode speed serves every drive, the one outside a siege included.
float drivingSpeed() {
    return TemplateManager::sharedTemplateManager()->getMultiTankSpeed();
}

}  // namespace

HumanTank* HumanTank::create() {
    return make<HumanTank>();
}

// `setGameScene` has to come earlier, because `m_inBattle` is settled here from the scene and
// `withAim`. The steps build on each other: `initSkills` reads the template, `refreshTankInfo`
// reads the slot levels, and the shot velocity comes from the cannon skill that `initSkills`
// found.
void HumanTank::initHumanTank(Node* layer, const TankInitData& data, bool withAim) {
    const auto* templates = TemplateManager::sharedTemplateManager();
    m_kind = data.kind;
    m_tankLevel = data.m_level;
    m_template = templates->findTankTemplate(templates->getTankID(static_cast<int>(m_kind)));
    check(m_template, "탱크 템플릿 없으면 절대 안된다.!!");
    initSkills(data);
    refreshTankInfo();

    m_muzzleOffset = {kBarrelLength, 0};
    m_shotVelocity = {getMissileVelocity(), 0};
    m_baseHeight = data.position.y;
    setPosition(data.position);

    m_aim = addChild(make<TankAim>());
    m_figure = addChild(make<TankFigure>(m_kind, inTutorial() || inSiege() || inVillage()));
    // The Einherjar fires flat and draws no arc, so a scope mark of its own would lie at the field's corner unplaced.
    if (withAim && !isEinherjar()) {
        m_aim->initScope(layer);
        m_aim->initDotLine();
        refreshDotLine(0);
    }
    m_inBattle = withAim || m_gameScene;
    // A machine that is only on show leaves the shared game manager's rotation speed alone.
    if (m_inBattle) game().setCannonRotationSpeed(row().rotation_speed);
}

void HumanTank::initSkills(const TankInitData& data) {
    const auto* templates = TemplateManager::sharedTemplateManager();
    for (int i = 0; i < TankSkill::kCount; ++i) {
        SkillSlot& slot = m_slots[i];
        // The cannon has no level of its own but follows the machine's; its entry in `skillLevels`
        // is ignored.
        slot.level = i == TankSkill::kCannon ? data.m_level : data.skillLevels[i];
        // The levels of a skill have consecutive ids, and the tank row names the first. With a
        // first id of 500, level 3 finds row 502.
        slot.skill = templates->findSkillTemplate(row().skills[i] + slot.level - 1);
    }
    // Comes after the loop, because `getMissileID` reads the cannon's slot.
    m_cannonMissile = templates->findMissileTemplate(getMissileID());
}

void HumanTank::refreshTankInfo() {
    for (int i = 0; i < TankSkill::kCount; ++i) {
        SkillSlot& slot = m_slots[i];
        // Skills begin on a full cooldown, so none is ready when the battle opens.
        slot.cooldown = slot.cooldownTotal = static_cast<float>(row().getSkillCooltime(i, slot.level));
    }
    // This timer counts upwards, so starting it at the total makes the cannon ready at once,
    // unlike the skills.
    m_shotTimer = m_slots[TankSkill::kCannon].cooldownTotal;
    m_shield = m_shieldMax = static_cast<float>(row().getShield(m_tankLevel));
    m_hp = m_hpMax = row().getHP(m_tankLevel);

    const auto* stage = StageManager::getInstance();
    const float chargePercent = stage->getStageEnergyChargeValue();
    m_energyMax = getEnergy();
    m_energyRegeneration = getEnergyRegeneration();
    // A positive percentage takes precedence over the stage's fixed amount: with a maximum of 200,
    // 25 percent gives 50. The maximum is read afresh above, which drops anything set through
    // `setEnergyMax`.
    m_energyCur = chargePercent > 0 ? m_energyMax * chargePercent / 100 : stage->getStageEnergyValue();
}

void HumanTank::reset() {
    resetMissileRapid();
    m_buff = {};
    m_updateEnergy = true;
    // A shake left running would end by putting the machine back at the resting place of the old
    // round.
    m_shake.cancel();
    // The height is 60, or 80 in a siege. The position given to `initHumanTank` plays no part in a
    // restart.
    m_baseHeight = kStartPosition.y + (inSiege() ? kSiegeGroundRise : 0);
    setPosition(kStartPosition.x, m_baseHeight);
    game().setCannonAngle(0);
    rotateCannon(0);
    playBothAni(TankAniType::Stand, false);
    setColor({});
    refreshTankInfo();
    // Must follow `refreshTankInfo`, which refills the shield that this draws.
    refreshShieldSprite();
    showTank(true);
}

void HumanTank::releaseHumanTank() {
    // `m_figure` doubles as the sign that the machine is set up. Many methods test it, since they
    // can be called before set-up or after this release.
    if (!m_figure) return;
    m_aim->releaseScope();
    m_figure->releaseSpriteFrame();
    removeAndClear(m_figure);
}

void HumanTank::update(float dt) {
    // Hiding the figure stops everything below, driving and cooldowns included. `fall` hides it,
    // so a fallen machine stands still until `reset`.
    if (!m_figure || !m_figure->isVisible()) return;
    const bool fighting = m_inBattle && game().isPlaying();
    updateColor(dt);
    if (isDie()) {
        if (fighting) game().gameOver(false);
        return;
    }

    // When the figure reports true, the count towards the next shot starts again from zero.
    if (m_figure->updateAni(dt)) m_shotTimer = 0;
    updateMove(dt);
    // The flash, the animation and the driving go on outside a fight; all that follows waits for
    // one.
    if (!fighting) return;

    updateEnergy(dt);
    updateImpact(dt);
    m_shake.update(*this, dt);
    updateAutoSkill(dt);
    updateAutoCannonControl(dt);
}

const TankTemplate& HumanTank::row() const {
    return rowOrBlank(m_template);
}

int HumanTank::getTankID() const {
    return row().id;
}

int HumanTank::getTier() const {
    return row().tier;
}

std::string HumanTank::getName() const {
    return m_template ? formatText(m_template->text1_id) : std::string();
}

RigAniNode* HumanTank::getTankSkeleton() const {
    return m_figure ? m_figure->getBodySkeleton() : nullptr;
}

bool HumanTank::hasSkin() const {
    return m_figure && m_figure->hasSkin();
}

float HumanTank::getWidth() const {
    return isShield() ? row().shield_width : row().width;
}

float HumanTank::getWidthHalfFront() const {
    return isShield() ? row().shield_width_half_front : row().width_half_front;
}

float HumanTank::getWidthHalfBack() const {
    return getWidth() - getWidthHalfFront();
}

float HumanTank::getHeight() const {
    return row().height;
}

float HumanTank::getFrontX() const {
    return getPositionX() + getWidthHalfFront();
}

Rect HumanTank::getRect() const {
    const Rect local = getRectLocal();
    return {getPosition() + local.origin(), local.size()};
}

// The origin lies at the feet, between the back and front halves. A width of 100 with a front half
// of 60 gives a rectangle from -40 to 60.
Rect HumanTank::getRectLocal() const {
    return {-getWidthHalfBack(), 0, getWidth(), getHeight()};
}

float HumanTank::getHPPercentage() const {
    return m_hpMax > 0 ? static_cast<float>(m_hp / m_hpMax) : 0;
}

bool HumanTank::isDie() const {
    return Util::isBelow(m_hp, 0.0);
}

bool HumanTank::isShield() const {
    return Util::isOver(m_shield, 0.f);
}

void HumanTank::doDamage(float damage, HitKind kind, Vec2 hitPoint) {
    if (m_super || !game().isDamage() || game().isSuper() || isDie()) return;

    // The shield absorbs nothing: it wears away beside the HP, and keeps the enemy further off while it lasts.
    if (isShield()) {
        m_shield = std::max(m_shield - damage, 0.f);
        refreshShieldSprite();
    }
    // HP loses the full damage even under a shield: a hit of 100 on a shield of 60 and 500 HP
    // leaves 0 and 400.
    minusHP(damage);

    if (m_gameScene) m_gameScene->refreshHumanTankHP();
    if (auto* effects = BattleEffects::current()) effects->playAttackEffect(hitPoint, false, kind);
    playCrashEffect(0);
    startColor();
}

// Takes HP directly, without the invincibility checks and the shield wear of `doDamage`, but only
// while the game is playing.
void HumanTank::minusHP(double amount) {
    if (!game().isPlaying()) return;
    m_hp -= amount;
    if (isDie()) fall();
}

void HumanTank::fall() {
    // Removes the overshoot of the last blow, so the HP display that `doDamage` refreshes next
    // never gets a negative value.
    m_hp = 0;
    showTank(false);
    if (auto* effects = BattleEffects::current()) {
        effects->playTowerBreakEffect(getPosition(), battlefield::kSmallEffectZ);
    }

    auto* units = CharacterManager::sharedCharacterManager();
    // The tutorial does not end in defeat here: its sequence moves on instead, and `gameOver` is
    // not called.
    if (inTutorial()) {
        units->playAllDieAction(false);
        if (m_gameScene) m_gameScene->processTutorialSequence();
        return;
    }
    game().gameOver(false);
    units->playAllVictoryAni(false);
    units->playAllDieAction(false);
}

void HumanTank::addHP(double amount) {
    if (!game().isPlaying()) return;
    m_hp = std::min(m_hp + amount, m_hpMax);
    if (m_gameScene) m_gameScene->refreshHumanTankHP();
}

void HumanTank::refreshShieldSprite() {
    // The shield test also guards the division, as a machine without a shield has a maximum of 0.
    if (m_figure) m_figure->refreshShieldSprite(isShield() ? m_shield / m_shieldMax : 0);
}

void HumanTank::playCrashEffect(int kind) {
    auto* effects = BattleEffects::current();
    if (!effects) return;
    const int x = Util::getRandom(90) - 45;
    const float y = m_baseHeight + static_cast<float>(Util::getRandom(100));
    // The kind is the cloud's, not the machine's: kinds 2 and 4 are the large clouds.
    const bool large = kind == 2 || kind == 4;
    effects->playCrashEffect(getPosition() + Vec2{x, y}, large ? 1.5f : 1, battlefield::kLargeEffectZ);
}

// Runs after the shield has worn down, so the hit that breaks the shield already tints the body.
void HumanTank::startColor() {
    if (!m_figure) return;
    m_flashTime = kHitFeedbackTime;
    if (isShield()) {
        m_figure->tintShield(kHitTint);
    } else {
        m_figure->tintSkeletons(kHitTint);
    }
}

void HumanTank::updateColor(float dt) {
    if (!timers::runsOut(m_flashTime, dt)) return;
    // Clears both tints whichever was set, since the shield may have gone during the flash.
    m_figure->tintSkeletons({});
    m_figure->tintShield({});
}

void HumanTank::addEnergyCur(double amount) {
    m_energyCur = std::min(m_energyCur + amount, m_energyMax);
}

void HumanTank::minusEnergyCur(int amount) {
    // While the game's full-energy state is on, spending costs nothing. Otherwise the energy stops
    // at 0 and does not report a shortfall.
    if (!game().isEnergyFull()) m_energyCur = std::max(m_energyCur - amount, 0.0);
}

bool HumanTank::isFullEnergy() const {
    return Util::isAbove(m_energyCur, m_energyMax);
}

double HumanTank::getEnergy() const {
    return row().getEnergy(m_tankLevel);
}

double HumanTank::getEnergyRegeneration() const {
    return row().getEnergyRegeneration(m_tankLevel);
}

void HumanTank::updateEnergy(float dt) {
    // The buff's time also runs down in this method, so it stands still whenever regeneration is
    // off.
    if (!m_updateEnergy || inTutorial()) return;
    double gain = m_energyRegeneration * dt;
    // Either kind of buff scales the gain, so faster cooldowns may cost energy.
    if (timers::isRunning(m_buff.timeLeft)) gain *= m_buff.value;
    // Counted down after the gain is scaled, so the step in which the buff ends still gets its
    // whole effect.
    if (timers::runsOut(m_buff.timeLeft, dt)) m_buff.kind = TankBuffKind::None;
    addEnergyCur(gain);
}

void HumanTank::updateMove(float dt) {
    if (inSiege()) {
        moveFront(dt);
        return;
    }
    if (!Util::isUnder(getPositionX(), m_moveDestX)) return;

    // The last step is not cut to the destination. From 198 towards 200, a step of 6 ends at 204,
    // whereas `moveFront` would stop at exactly 200.
    driveTo(getPositionX() + drivingSpeed() * dt);
    playUnlessShooting(TankAniType::MoveFront);
    if (Util::isAbove(getPositionX(), m_moveDestX)) {
        playTankAni(TankAniType::Stand);
        if (m_gameScene) m_gameScene->processTutorialSequence();
    }
    refreshDotLine(game().getCannonAngle());
}

void HumanTank::moveFront(float dt) {
    if (game().isGameOver()) return;
    if (Util::isAbove(getPositionX(), m_moveDestX)) {
        if (isMoving()) playUnlessShooting(TankAniType::Stand);
        return;
    }

    const float x = getPositionX() + drivingSpeed() * dt;
    if (Util::isAbove(x, m_moveDestX)) {
        driveTo(m_moveDestX);
        playUnlessShooting(TankAniType::Stand);
        return;
    }
    playUnlessShooting(TankAniType::MoveFront);
    if (isBlockedAt(x)) {
        playTankAni(TankAniType::Stand);
    } else {
        driveTo(x);
    }
}

// Every drive must go through here, so that the landing mark and the shake's resting place move
// along. Without the latter, a machine hit at 130 that drives on by 5 would jump back to 130 when
// the shake ends.
void HumanTank::driveTo(float x) {
    const float dx = x - getPositionX();
    setPositionX(x);
    m_aim->addScopePos(dx);
    m_shake.moveRestBy(dx);
}

// Keeps a shot's animation from being cut off by driving. It uses `m_figure` unchecked, relying on
// `update` having tested it.
void HumanTank::playUnlessShooting(TankAniType type) {
    const bool shooting =
        m_figure->getBodyType() == TankAniType::Shoot || m_figure->getCannonType() == TankAniType::Shoot;
    if (!shooting) playTankAni(type);
}

// Measures from the front edge, so a shield with a wider front stops the machine earlier. At x 300
// with a front half of 60 and an offset of 20 the reach is 380: an attackable enemy whose front is
// at 375 blocks it, one at 390 does not.
bool HumanTank::isBlockedAt(float x) const {
    const float reach = x + getWidthHalfFront() + TemplateManager::sharedTemplateManager()->getMultiTankStopOffset();
    const CharacterList& enemies = CharacterManager::sharedCharacterManager()->getUndeadCharacters();
    return std::ranges::any_of(enemies, [reach](const CharacterBase* enemy) {
        return enemy->canAttackable() && Util::isAbove(reach, enemy->getFrontX());
    });
}

// Judged by the body's animation, not by its position: a machine that drives on while its shooting
// animation plays does not count as moving.
bool HumanTank::isMoving() const {
    return getTankAniType() == TankAniType::MoveFront;
}

void HumanTank::playTankAni(TankAniType type, bool force) {
    if (m_figure) m_figure->playBody(type, force);
}

void HumanTank::playCannonAni(TankAniType type, bool force) {
    if (m_figure) m_figure->playCannon(type, force);
}

TankAniType HumanTank::getTankAniType() const {
    return m_figure ? m_figure->getBodyType() : TankAniType::None;
}

void HumanTank::showTank(bool visible) {
    if (!m_figure) return;
    // The shield goes with the body, so that a fallen machine leaves none hanging over the field.
    m_figure->setVisible(visible);
    m_aim->setVisible(visible);
}

void HumanTank::setFlippedX(bool flipped) {
    if (m_figure) m_figure->setFlippedX(flipped);
}

void HumanTank::setColor(Color3 color) {
    if (m_figure) m_figure->setColor(color);
}

// The shake only advances during a fight, as `update` returns before it otherwise.
void HumanTank::startShake(float strength) {
    m_shake.start(*this, strength);
}
