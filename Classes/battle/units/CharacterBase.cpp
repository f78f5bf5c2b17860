/*
 * Sets up one unit, steps it and takes it down, handing much of the work to the objects in Parts.
 * initCharacter fills the unit from its row and makes the actions and the skeleton that update
 * then drives. A step brings the buffs up to date and goes on to animation, actions, shake, push
 * and skill timers unless a buff holds the unit. After releaseCharacter the actions are gone, and
 * the action getters answer null or None. A beast archer's eagle is a second unit, tied to its
 * owner by plain pointers both ways.
 */
#include "battle/units/CharacterBase.h"

#include "battle/Battlefield.h"
#include "battle/session/GameManager.h"
#include "battle/towers/TowerBase.h"
#include "battle/units/CharacterManager.h"
#include "battle/units/CharacterParts.h"
#include "battle/units/FirstAction.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Log.h"
#include "foundation/Timers.h"
#include "foundation/Util.h"
#include "rig/CharacterResourceManager.h"
#include "templates/TemplateManager.h"

using namespace engine;

namespace {
constexpr int kSkeletonZ = 5;
constexpr int kCompanionZ = 6;
// Speed lost per second: a push that starts at 200 stops after 0.4 seconds, if its time has not
// run out before.
constexpr float kPushBraking = 500;
constexpr float kWaveLift = 30;
constexpr float kSkyWallHeight = 700;  // A berserker defender stops missiles at any height.
}  // namespace

CharacterBase::CharacterBase() : m_parts(std::make_unique<Parts>(*this)) {}

CharacterBase::~CharacterBase() {
    // The rig node is a child, which the base class lets go only after Parts and the skeleton in
    // it are destroyed, so it is released while the skeleton still exists.
    if (m_parts->rigNode) m_parts->rigNode->releaseNode();
    if (m_summonCharacter) m_summonCharacter->setParentCharacter(nullptr);
    releaseAniRigSet();
    releaseSpriteScopeEffect();
}

void CharacterBase::initCharacter(const CharacterInitData& data) {
    const auto* templates = TemplateManager::sharedTemplateManager();
    m_template = templates->findCharacterTemplate(data.templateId);
    // Without a row the setup stops here, leaving no actions and no skeleton. row() then answers
    // with a blank one, and the methods below test for the missing parts.
    if (!check(m_template, "캐릭터 템플릿이 없으면 절대 안된다.!!")) return;
    m_ani.set = templates->findCharacterAniTemplate(row().cha_ani_id);
    check(m_ani.set, "캐릭터 에니 템플릿이 없으면 절대 안된다.!!");

    m_inGame = data.inGame;
    m_uniqueIndex = data.uniqueIndex;
    m_level = data.m_level;
    m_strengthenLevel = data.m_strengthenLevel;
    m_humanTeam = data.humanTeam;
    m_record = data.record;
    m_lineIndex = data.lineIndex;
    m_alternativeSkin = data.alternativeSkin;
    // Needs the record, the row and the side set above, and must come before initHP, as hit points
    // include the equipment.
    initItemOptionValue();

    setPosition(data.position);
    if (m_inGame && !row().isProtectGod() && row().start_y > 0) setPositionY(static_cast<float>(row().start_y));
    // Taken after start_y has been applied, because resetProtectGodPos brings the unit back to
    // this point.
    m_protectGodCenter = getPosition();

    m_parts->actions = std::make_unique<ActionsManager>();
    m_parts->actions->init(this);
    initHP();
    if (isBigBoss() || isWorldBoss()) GameDataManager::sharedGameDataManager()->setBossAccrueDamage(0);
    if (m_inGame) createSpriteScopeEffect();
    initSkeleton();

    if (m_inGame) {
        if (row().isBeastWarlord()) createBeastWarlordEffect();
        if (row().isEinherjarBerserkerWarlord()) createEinherjarWarlordEffect();
        m_parts->passives.addInnateBuffs();
    }
    startAction();
    updateAni(0);  // A skeleton shows nothing until it is posed, and the unit may be frozen before its first step.
    m_parts->skillTimers.initSkillTime(row());
    initSummonUnit();
    if (m_inGame) rollOptionBuff(optionChance::kOnSpawn, BuffType::EnterBenefitChance);
    if (m_humanTeam && GameManager::sharedGameManager()->isSuperMe()) setSuper(true);
}

void CharacterBase::initItemOptionValue() {
    if (m_record) {
        m_parts->options.calculateItemOption(row(), *m_record.get(), m_humanTeam);
    } else {
        m_parts->options = UnitOptions();
    }
}

void CharacterBase::initSkeleton() {
    const std::string& art = m_alternativeSkin ? row().u_resource_name : row().resource_name;
    RigSkeletonData* data = CharacterResourceManager::getInstance()->findSkeletonData(art);
    if (!check(data, "pSkeletonData is nullptr")) return;

    m_parts->skeleton = std::make_unique<RigSkeleton>(data);
    m_parts->skeleton->setSkin(m_alternativeSkin ? row().u_skin_name : row().skin_name);
    m_parts->skeleton->setToBindPose();
    // Does nothing without a skeleton, so it has to follow the creation above.
    setFaceRight(m_humanTeam);
    m_parts->rigNode = addChild(RigNode::create(), kSkeletonZ);
    m_parts->rigNode->initNode(m_parts->skeleton.get());
}

void CharacterBase::startAction() {
    playFirstAction(*this);
}

void CharacterBase::update(float dt) {
    texts().updateDamageNumber(dt);
    if (m_summonCharacter) m_summonCharacter->update(dt);
    if (m_inGame) {
        updateAura();
        m_parts->passives.updatePassive();
    }
    refreshSpriteScopeEffectPos();
    effects().update(dt);
    updateHitBrightColor(dt);

    // Buffs are stepped before the test for a hold. If the test came first, a freeze would never
    // run out; this way the unit moves again in the very step in which it ends.
    m_parts->buffs.update(dt);
    const BuffManager& held = m_parts->buffs;
    if (held.hasFreeze() || held.hasFetter() || held.hasWaterBall()) return;

    updateAni(dt);
    if (!m_inCage && m_parts->actions) m_parts->actions->update(dt);
    updateShake(dt);
    updatePush(dt);
    if (GameManager::sharedGameManager()->isPlaying()) m_parts->skillTimers.updateSkillTime(dt);
    texts().updateSpeechBubble(dt);
    m_parts->passives.updatePassiveSkill(dt);
}

void CharacterBase::updateAura() {
    if (row().aura_buff_id1 <= 0 || isDie() || m_inCage) return;
    auto* units = CharacterManager::sharedCharacterManager();
    if (m_humanTeam) {
        units->addAuraBuffHumanCharacters(this, row().aura_buff_id1, row().aura_buff_id2, getAuraScope());
    } else {
        units->addAuraBuffUndeadCharacters(this, row().aura_buff_id1, row().aura_buff_id2, getAuraScope());
    }
}

void CharacterBase::releaseCharacter() {
    // The actions go first, so from here on playAction does nothing and returns null.
    m_parts->actions.reset();
    if (m_parts->rigNode) m_parts->rigNode->releaseNode();
    removeAndClear(m_parts->rigNode);
    releaseAniRigSet();
    releaseAllEffect();
}

ActionBase* CharacterBase::playAction(ActionType type, int argument, bool force) {
    return m_parts->actions ? m_parts->actions->playAction(type, argument, force) : nullptr;
}

ActionsManager* CharacterBase::getActionsManager() const {
    return m_parts->actions.get();
}

ActionBase* CharacterBase::findAction(ActionType type) const {
    return m_parts->actions ? m_parts->actions->findAction(type) : nullptr;
}

ActionBase* CharacterBase::getNowAction() const {
    return m_parts->actions ? m_parts->actions->getNowAction() : nullptr;
}

ActionType CharacterBase::getNowActionType() const {
    return m_parts->actions ? m_parts->actions->getNowActionType() : ActionType::None;
}

ActionType CharacterBase::getPreActionType() const {
    return m_parts->actions ? m_parts->actions->getPreActionType() : ActionType::None;
}

void CharacterBase::setForceStand(bool stand) {
    m_forceStand = stand;
    // A dying unit keeps its action and only the flag changes. Clearing the flag starts no new
    // action either.
    if (stand && getNowActionType() != ActionType::Die) playAction(ActionType::Stand, 0, true);
}

void CharacterBase::setTargetTower(TowerBase* tower) {
    m_parts->targetTower = tower;
}

TowerBase* CharacterBase::getTargetTower() const {
    auto* tower = static_cast<TowerBase*>(m_parts->targetTower.get());
    return tower && !tower->isDelete() ? tower : nullptr;
}

void CharacterBase::resetProtectGodPos() {
    setPosition(m_protectGodCenter);
    setFaceRight(false);
}

float CharacterBase::getHeight() const {
    const bool ridesWave = isCreatedRusalkaWave() && !row().isRusalkaGolem() && !row().isRusalkaWarlord();
    return static_cast<float>(row().height) + (ridesWave ? kWaveLift : 0);
}

Rect CharacterBase::getRect() const {
    // The side decides which way is front, not the facing. With width 60 and front half 20, a
    // human at x 100 covers 60 to 120 and an enemy 80 to 140.
    const float left = getPositionX() - (m_humanTeam ? getWidthHalfBack() : getWidthHalfFront());
    return {left, getPositionY(), getWidth(), row().isEinherjarBerserkerDefender() ? kSkyWallHeight : getHeight()};
}

Rect CharacterBase::getRectLocal() const {
    return {-(row().isEinherjarBerserkerDefender() ? getWidthHalfBack() : getWidthHalfFront()), 0, getWidth(),
            getHeight()};
}

bool CharacterBase::isFaceRight() const {
    // The art looks left unless flipped, and a unit without a skeleton counts as facing left.
    return m_parts->skeleton && m_parts->skeleton->isFlipX();
}

void CharacterBase::setFaceRight(bool right) {
    if (m_parts->skeleton) m_parts->skeleton->setFlippedX(right);
}

void CharacterBase::startPush(float time, float speed) {
    m_parts->pushTime = time;
    m_parts->pushSpeed = speed;
}

void CharacterBase::endPush() {
    startPush(0, 0);
}

void CharacterBase::updatePush(float dt) {
    if (!Util::isOver(m_parts->pushTime, 0.0f)) return;
    if (timers::countDown(m_parts->pushTime, dt)) return endPush();
    m_parts->pushSpeed -= dt * kPushBraking;
    // Speed is braked before the move, so the push ends at zero and cannot turn into a pull.
    if (Util::isUnder(m_parts->pushSpeed, 0.0f)) return endPush();
    // The minus sign drives the unit backward, against the way it faces.
    setPositionX(getPositionX() - battlefield::forward(isFaceRight()) * dt * m_parts->pushSpeed);
}

void CharacterBase::initSummonUnit() {
    if (!row().isBeastArcher()) return;
    // The eagle shares its owner's level, side, equipment record and skin choice. It is stepped
    // from the owner's update, ahead of the test for a hold, so it keeps flying while the owner is
    // frozen.
    m_summonCharacter = CharacterManager::sharedCharacterManager()->createUnitNode(
        getSummonWaveID(), m_level, m_strengthenLevel, m_humanTeam, m_record, m_inGame, m_alternativeSkin);
    if (!m_summonCharacter) return;
    m_summonCharacter->playAction(ActionType::Move);
    m_summonCharacter->setParentCharacter(this);
    addChild(m_summonCharacter, kCompanionZ);
}

Vec2 CharacterBase::getParentPos() const {
    // The eagle is a child node, so its own position is relative to the owner; this gives the
    // owner's, or zero without one.
    return m_parentCharacter ? m_parentCharacter->getPosition() : Vec2{};
}

void CharacterBase::resetSummonUnit() {
    // Drops this unit's two links alone; the other unit keeps its own pointer.
    m_parentCharacter = nullptr;
    m_summonCharacter = nullptr;
}

void CharacterBase::dieSummonCharacter() {
    // Goes to the eagle's own actions, whereas hideSummonCharacter goes through those of this
    // unit.
    if (m_summonCharacter && m_summonCharacter->m_parts->actions) m_summonCharacter->m_parts->actions->dieEagle();
}

void CharacterBase::hideSummonCharacter() {
    if (m_parts->actions) m_parts->actions->hideEagle();
}
