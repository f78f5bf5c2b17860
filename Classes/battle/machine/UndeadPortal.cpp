/*
 * Keeps the HP of the stage's enemy building and turns each loss of it into pictures, events and,
 * in the end, victory. Both damage entries lead to `doDamage`, which tints the building and passes
 * a capped amount to `minusHP`; that either starts the events whose thresholds were crossed or
 * calls `fall`. `fall` ends the game and sets up the break, which `update` then plays out step by
 * step. `initUndeadPortal` comes before the rest, since it reads the stage and builds the look and
 * the weapon.
 */
#include "battle/machine/UndeadPortal.h"

#include <algorithm>

#include "battle/effects/BattleEffects.h"
#include "battle/machine/CastleLook.h"
#include "battle/machine/CastleWeapon.h"
#include "battle/missiles/MissileBase.h"
#include "battle/session/GameEventManager.h"
#include "battle/session/GameManager.h"
#include "battle/session/SceneGame.h"
#include "battle/units/CharacterManager.h"
#include "data/player/GameDataManager.h"
#include "data/stage/StageManager.h"
#include "engine/scene/Layer.h"
#include "foundation/SoundManager.h"
#include "foundation/Timers.h"
#include "foundation/UtilGame.h"
#include "rig/RigAniNode.h"
#include "rig/SkeletonDataResourceManager.h"

using namespace engine;

namespace {

constexpr float kTankDamageDivisor = 100;
constexpr int kCastleCrashCount = 10;
constexpr int kPortalCrashCount = 5;
constexpr int kPortalCrashWidth = 90;
constexpr int kCastleCrashWidth = 180;
constexpr int kPortalBombZ = 82;
constexpr int kBreakEffectZ = 100;
constexpr std::array kBreakEffectPlaces{Vec2{-30, -10}, Vec2{50, -40}};

// Measured from the node's position: the front lies `halfFront` to the left and the back `width -
// halfFront` to the right. For {122, 205} that is 122 left and 83 right. Entries that give two
// numbers keep the height of 400.
struct Body {
    float halfFront;
    float width;
    float height = 400;
};

Body bodyOf(int castleType) {
    if (UtilGame::isStagePortal(castleType)) return {62, 124, 200};
    switch (CastleType{castleType}) {
        case CastleType::Midgard:
        case CastleType::Alfheim:
        case CastleType::Niflheim: return {115, 200};
        case CastleType::Svartalfheim: return {76, 161};
        case CastleType::Nidavellir: return {97, 182};
        case CastleType::Jotunheim: return {63, 148};
        case CastleType::Muspellheim: return {100, 185};
        case CastleType::Vanaheim: return {112, 180};
        case CastleType::Asgard: return {122, 205};
    }
    return {62, 185};
}

}  // namespace

// Starts with a look that has no layer, so `m_look` can be used without a null check even before
// `initUndeadPortal`.
UndeadPortal::UndeadPortal() : m_look(std::make_unique<CastleLook>(nullptr, 0)) {}
// Defined here, where `CastleLook` and `CastleWeapon` are complete types; `unique_ptr` can't
// delete a type that is only declared.
UndeadPortal::~UndeadPortal() = default;

void UndeadPortal::initUndeadPortal(SceneGame* scene) {
    const auto* stage = StageManager::getInstance();
    m_gameScene = scene;
    m_stageTemplate = stage->getStageTemplate();
    m_castleType = stage->getStageCastleType();
    m_hp = m_maxHP = stage->getStageCastleHP();

    Node* layer = scene ? scene->getGroundLayer() : CharacterManager::sharedCharacterManager()->getCharacterLayer();
    m_look = std::make_unique<CastleLook>(layer, m_castleType);
    // The weapon is handed the look, so the look has to be made first.
    if (m_stageTemplate) m_weapon = CastleWeapon::create(*this, *m_look, *m_stageTemplate);
    refreshSprite();
}

void UndeadPortal::update(float dt) {
    if (isDie()) updateBreak(dt);
    // `runsOut` answers true in a single step, so the tint comes off once. A new hit sets the
    // timer afresh and so prolongs the tint.
    if (timers::runsOut(m_colorTimer, dt)) m_look->setColor({});
    m_shake.update(*this, dt);
    if (m_weapon && !m_isIdle) m_weapon->update(dt);
}

void UndeadPortal::reset() {
    const auto* stage = StageManager::getInstance();
    m_hp = m_maxHP;
    m_stageTemplate = stage->getStageTemplate();
    m_castleType = stage->getStageCastleType();
    // The stage may now have a portal where a castle stood. A weapon is kept for a castle alone,
    // and is then reset rather than built anew.
    if (!isCastle()) m_weapon.reset();
    if (m_weapon) m_weapon->reset();
    refreshSprite();
    releaseBreakEffect();
}

void UndeadPortal::releaseUndeadPortal() {
    m_look->releaseSpriteFrames();
}

bool UndeadPortal::isCastle() const {
    return UtilGame::isStageCastle(m_castleType);
}

bool UndeadPortal::isCastle1() const {
    return CastleType{m_castleType} == CastleType::Midgard;
}

float UndeadPortal::getWidth() const {
    return bodyOf(m_castleType).width;
}

float UndeadPortal::getWidthHalfFront() const {
    return bodyOf(m_castleType).halfFront;
}

float UndeadPortal::getHeight() const {
    return bodyOf(m_castleType).height;
}

float UndeadPortal::getFrontX() const {
    return getPositionX() - getWidthHalfFront();
}

Rect UndeadPortal::getRect() const {
    return {getFrontX(), getPositionY(), getWidth(), getHeight()};
}

Rect UndeadPortal::getRectLocal() const {
    return {-getWidthHalfFront(), 0, getWidth(), getHeight()};
}

float UndeadPortal::getHPPercentage() const {
    // Without a maximum the share is 0, which avoids a division by zero.
    return Util::isOver(m_maxHP, 0.f) ? m_hp / m_maxHP : 0;
}

bool UndeadPortal::isDie() const {
    return Util::isBelow(m_hp, 0.f);
}

void UndeadPortal::damageByCharacter(const CharacterBase* attacker, float damage, HitKind kind, Vec2 hitPoint) {
    if (attacker) doDamage(damage, kind, hitPoint);
}

void UndeadPortal::damageByMissile(const MissileBase* missile, float damage, HitKind kind, Vec2 hitPoint) {
    if (!missile) return;
    const bool byTank = missile->getOwnerType() == MissileOwnerType::HumanTank;
    // A hit of 250 by the war machine becomes 2.5, of which `doDamage` takes 2 HP after its cast
    // to a whole number.
    doDamage(byTank ? damage / kTankDamageDivisor : damage, kind, hitPoint);
}

void UndeadPortal::startShake() {
    m_shake.start(*this, 1);
}

void UndeadPortal::doDamage(float damage, HitKind kind, Vec2 hitPoint) {
    if (GameDataManager::sharedGameDataManager()->isTutorial()) return;
    // A fallen building turns further hits away here, so `fall` runs once until `reset` restores
    // the HP.
    if (!GameManager::sharedGameManager()->isDamage() || isDie()) return;

    m_colorTimer = kHitFeedbackTime;
    m_look->setColor(kHitTint);
    const auto cap = static_cast<float>(rowOrBlank(m_stageTemplate).max_damage);
    // One hit can't take more than the stage's cap, and the cast drops the fraction: with a cap of
    // 300, a hit of 450.8 takes 300 and one of 12.9 takes 12.
    minusHP(static_cast<int>(std::min(damage, cap)));

    if (m_gameScene) m_gameScene->refreshUndeadPortalHP();
    if (auto* effects = BattleEffects::current()) effects->playAttackEffect(hitPoint, true, kind);
    refreshSprite();
    playCrashEffect(0);
}

void UndeadPortal::minusHP(int amount) {
    if (GameDataManager::sharedGameDataManager()->isTutorial()) return;
    if (!GameManager::sharedGameManager()->isPlaying()) return;
    const float previousHP = m_hp;
    m_hp -= static_cast<float>(amount);
    // A fatal hit goes to `fall` alone, so events whose thresholds it also crosses don't start.
    if (isDie()) {
        fall();
    } else {
        startEvents(previousHP);
    }
}

void UndeadPortal::startEvents(float previousHP) {
    auto* events = GameEventManager::getInstance();
    for (const StageTemplate::Event& event : rowOrBlank(m_stageTemplate).events) {
        const CastleEventType type{event.type};
        const float threshold = m_maxHP * event.value;
        // With a maximum of 10000 and a value of 0.5 the threshold is 5000: a drop from 5200 to
        // 4900 starts the event, and the next hit doesn't, because the HP before it was already
        // lower. One large hit can start several events.
        const bool crossed = Util::isOver(previousHP, threshold) && Util::isBelow(m_hp, threshold);
        if (type == CastleEventType::None || !crossed) continue;

        if (m_weapon) m_weapon->onEvent(type, event.id);
        if (type == CastleEventType::Wave) events->addWave({.waveId = event.id});
        if (type == CastleEventType::GlobalSkill) {
            events->addGlobalSkill(event.id, static_cast<float>(event.pos_x), CastleWeapon::kGrade);
        }
    }
}

void UndeadPortal::fall() {
    // Damage beyond the last HP is dropped, so neither the HP nor its percentage is left negative.
    m_hp = 0;
    refreshSprite();
    if (isCastle()) {
        playCastleBreakEffect();
    } else {
        playPortalBreakEffect();
    }

    auto* units = CharacterManager::sharedCharacterManager();
    GameManager::sharedGameManager()->gameOver(true);
    units->playAllVictoryAni(true);
    units->playAllDieAction(true);
}

void UndeadPortal::refreshSprite() {
    m_look->showBroken(isDie());
    if (!isDie() || !isCastle()) return;
    // A castle throws its ten crashes in one go, those with index 2 and 4 being large. A portal's
    // are spread over later steps by `updateBreak`.
    for (int i = 0; i < kCastleCrashCount; ++i) playCrashEffect(i);
}

// A width of 90 reaches from 45 left of the position to about 45 right, and one of 180 to about
// 135 right. The height runs from 60 to about 200 above it.
Vec2 UndeadPortal::drawCrashPoint(int width) const {
    const int x = Util::getRandom(width) - 45;
    const int y = Util::getRandom(140) + 60;
    return getPosition() + Vec2{x, y};
}

void UndeadPortal::playCrashEffect(int index) const {
    auto* effects = BattleEffects::current();
    if (!effects) return;
    const bool large = index == 2 || index == 4;
    effects->playCrashEffect(
        drawCrashPoint(UtilGame::isStagePortal(m_castleType) ? kPortalCrashWidth : kCastleCrashWidth), large ? 1.5f : 1,
        battlefield::kLargeEffectZ);
}

void UndeadPortal::playCastleBreakEffect() {
    auto* skeletons = SkeletonDataResourceManager::sharedInstance();
    RigSkeletonData* data = skeletons->createSkeletonData("rig/destroy_001.skel", "effect/destroy_001.plist");
    // Both blasts are made from the same skeleton data. One that can't be created leaves its slot
    // null, which `updateBreak` skips.
    for (std::size_t i = 0; i < m_breakEffects.size(); ++i) {
        m_breakEffects[i] = addChild(RigAniNode::create(data, "destruction", false), kBreakEffectZ);
        if (m_breakEffects[i]) m_breakEffects[i]->setPosition(kBreakEffectPlaces[i]);
    }
    SoundManager::getInstance()->playEffect(SoundId::DestroyBigTower);
}

void UndeadPortal::playPortalBreakEffect() {
    m_portalCrashCount = kPortalCrashCount;
    if (auto* effects = BattleEffects::current()) {
        effects->playRigEffect({.skeleton = "rig/undead_portal_bomb.skel",
                                .sheet = "effect/undead_portal_bomb.plist",
                                .animation = "bomb",
                                .at = getPosition(),
                                .z = kPortalBombZ});
    }
}

void UndeadPortal::updateBreak(float dt) {
    // Taken by reference, so that clearing a finished blast empties the slot in the array itself.
    for (RigAniNode*& blast : m_breakEffects) {
        if (!blast) continue;
        blast->update(dt);
        if (blast->isEndAni()) removeAndClear(blast);
    }

    if (m_portalCrashCount == 0) return;
    // Counts steps, not seconds: five crashes take five updates, whatever `dt` is.
    --m_portalCrashCount;
    onPlayPortalBreakEffect();
}

void UndeadPortal::onPlayPortalBreakEffect() const {
    auto* effects = BattleEffects::current();
    if (!effects) return;
    // Whatever the castle's type: this series follows only a break that is not a castle's.
    const Vec2 point = drawCrashPoint(kPortalCrashWidth);
    const float scale = 1 + static_cast<float>(Util::getRandom(500)) * 0.001f;
    effects->playCrashEffect(point, scale, battlefield::kLargeEffectZ);
}

// After `reset` the HP is full and `updateBreak` no longer runs, so a blast left in place would
// stay on screen, frozen.
void UndeadPortal::releaseBreakEffect() {
    for (RigAniNode*& blast : m_breakEffects) removeAndClear(blast);
    m_portalCrashCount = 0;
}
