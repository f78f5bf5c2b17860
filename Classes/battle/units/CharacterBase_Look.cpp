// A unit's animation, its tint and its shake, and the way to the parts that show the rest.
#include "battle/effects/BattleEffects.h"
#include "battle/units/CharacterManager.h"
#include "battle/units/CharacterParts.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "foundation/Timers.h"
#include "foundation/Util.h"
#include "foundation/UtilGame.h"
#include "rig/RigAniNode.h"
#include "rig/data/RigAnimation.h"
#include "rig/data/RigSkeletonData.h"
#include "templates/AniTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"

using namespace engine;

namespace {
constexpr float kFranticAniSpeed = 1.5f;
}  // namespace

void CharacterBase::playAni(AniType type, int aniId, bool resetTime, bool force) {
    if (type == m_ani.type && !force) return;
    const auto* templates = TemplateManager::sharedTemplateManager();
    if (type < AniType::Skill) aniId = getAniId(type);
    const AniTemplate* ani = templates->findAniTemplate(aniId);
    if (aniId == 0 || !check(ani, "애니 템플릿이 없으면 절대 안된다.!!!")) {
        type = AniType::Stand;
        ani = templates->findAniTemplate(getAniId(type));
    }
    m_ani.previousType = std::exchange(m_ani.type, type);
    m_ani.row = ani;
    m_ani.playing = nullptr;
    if (ani && m_parts->skeleton) {
        m_ani.playing = m_parts->skeleton->getData().findAnimation(ani->ani_name);
        check(m_ani.playing, "애니메이션이 없으면 절대 안된다.!!!");
    }

    if (resetTime) m_ani.time = m_ani.previousTime = 0;
    if (resetTime && ani && type == AniType::Victory) {
        m_ani.time = static_cast<float>(Util::getRandom(static_cast<int>(ani->duration * 100))) * 0.01f;
    }
    m_ani.ended = false;
    refreshHPBar();

    const bool moving = type == AniType::Move || type == AniType::Move2;
    setAniSpeed(moving ? calculateAniSpeed() : type >= AniType::Skill ? calculateAttackAniSpeed() : 1);
    if (auto* effects = ani && row().isNidHogg() ? BattleEffects::current() : nullptr) {
        effects->playAniNidhoggBack(ani->ani_name, ani->loop);
    }
}

void CharacterBase::updateAni(float dt) {
    if (!m_ani.playing) return;
    const float duration = m_ani.playing->getDuration();
    m_ani.previousTime = m_ani.time;
    m_ani.time += dt * m_ani.speed;
    if (Util::isAbove(m_ani.time, duration)) {
        if (m_ani.row->loop) {
            m_ani.time -= duration;
            m_ani.previousTime = 0;
        } else {
            m_ani.time = duration;
            m_ani.ended = true;
        }
    }
    m_ani.playing->apply(*m_parts->skeleton, m_ani.previousTime, m_ani.time, m_ani.row->loop);
    m_parts->skeleton->updateWorldTransform();
}

void CharacterBase::changeCharacterAni(int index) {
    const int id = index == 0 ? row().cha_ani_id : row().cha_ani2_id;
    const auto* set = TemplateManager::sharedTemplateManager()->findCharacterAniTemplate(id);
    if (!set) return;
    m_ani.set = set;
    m_ani.setIndex = index;
    const ActionType action = getNowActionType();
    if (action == ActionType::Stand || action == ActionType::Move) {
        playAction(ActionType::Stand, ActionArgument::kSpawn, true);
    }
}

Vec2 CharacterBase::getRigBoneLocalPos(std::string_view name) const {
    return m_parts->skeleton ? m_parts->skeleton->getBonePos(name) : Vec2{};
}

void CharacterBase::InitAniRigSet(std::string_view skeletonFile, int aniTemplateId) {
    releaseAniRigSet();
    AniRigSet& set = m_parts->extraRig;
    set.InitAniTemplate(aniTemplateId);
    set.InitSkeleteonData(skeletonFile);
    set.InitRig();
    RigAniNode* node = set.getNode();
    if (!node) return;
    node->setPosition(getPosition());
    node->setFlippedX(m_humanTeam);
    node->setSkin(getSkinName());
    if (Node* layer = CharacterManager::sharedCharacterManager()->getCharacterLayer()) {
        layer->addChild(node, UtilGame::getDrawOrderUnit(m_lineIndex));
    }
}

void CharacterBase::UpdateAniRigSet(float dt) {
    RigAniNode* node = m_parts->extraRig.getNode();
    if (!node) return;
    node->update(dt);
    if (node->isEndAni()) releaseAniRigSet();
}

void CharacterBase::releaseAniRigSet() {
    if (RigAniNode* node = m_parts->extraRig.getNode()) node->removeFromParent();
    m_parts->extraRig.reset();
}

void CharacterBase::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    if (m_parts->skeleton) m_parts->skeleton->setOpacity(opacity);
}

int CharacterBase::getOpacity() const {
    return m_parts->skeleton ? m_parts->skeleton->getOpacity() : kOpaque;
}

void CharacterBase::setColor(Color3 color, bool force) {
    if (!m_parts->skeleton || (!force && (isDie() || m_parts->buffs.hasColorForced()))) return;
    m_parts->skeleton->setColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, 1);
    Node::setColor(color);
}

void CharacterBase::startHitBrightColor() {
    if (Util::isOver(m_parts->flashTime, 0.0f)) return;
    m_parts->flashTime = TemplateManager::sharedTemplateManager()->globals().m_hitBrightTime;
    setColor(kHitTint);
}

void CharacterBase::updateHitBrightColor(float dt) {
    if (m_parts->flashTime > 0 && timers::countDown(m_parts->flashTime, dt)) endHitBrightColor();
}

void CharacterBase::endHitBrightColor() {
    m_parts->flashTime = 0;
    setColorOrigin(false);
}

void CharacterBase::startShake() {
    m_parts->shake.start(*this, 1);
}

void CharacterBase::updateShake(float dt) {
    m_parts->shake.update(*this, dt);
}

void CharacterBase::endShake() {
    m_parts->shake.end(*this);
}

void CharacterBase::refreshSpriteScopeEffectPos() {
    for (Sprite* circle : {getSpriteScopeEffect(), getSpriteScopeEffect2()}) {
        if (circle) circle->setPosition(getPosition());
    }
}

int CharacterBase::getAniId(AniType type) const {
    return m_ani.set ? m_ani.set->getAniId(type) : 0;
}

int CharacterBase::getNowAniID() const {
    return m_ani.row ? m_ani.row->id : 0;
}

void CharacterBase::setAniSpeed(float speed) {
    m_ani.speed = hasPassiveFrantic() ? kFranticAniSpeed : speed;
}

bool CharacterBase::isGroggy() const {
    return m_ani.type >= AniType::GroggyStart && m_ani.type <= AniType::GroggyEnd;
}

bool CharacterBase::hasStandAni() const {
    return getAniId(AniType::Stand) > 0;
}

bool CharacterBase::hasVictoryAni() const {
    return getAniId(AniType::Victory) > 0;
}

bool CharacterBase::hasStandupAni() const {
    return getAniId(AniType::Standup) > 0;
}

bool CharacterBase::hasKnockbackAni() const {
    return getAniId(AniType::KnockbackBig) > 0 || getAniId(AniType::KnockbackSmall) > 0;
}

RigBone* CharacterBase::findRigBone(std::string_view name) const {
    return m_parts->skeleton ? m_parts->skeleton->findBone(name) : nullptr;
}

Vec2 CharacterBase::getRigBoneWorldPos(std::string_view name) const {
    return getPosition() + getRigBoneLocalPos(name);
}

float CharacterBase::getRigBoneWorldRotation(std::string_view name) const {
    return m_parts->skeleton ? getRotation() + m_parts->skeleton->getBoneRotation(name) : 0;
}

void CharacterBase::setRigVisible(bool visible) {
    if (m_parts->rigNode) m_parts->rigNode->setVisible(visible);
}

bool CharacterBase::IsEndAniRigSet() const {
    return m_parts->extraRig.getNode() == nullptr;
}

AniRigSet* CharacterBase::getAniRigSet() {
    return &m_parts->extraRig;
}

void CharacterBase::setColorOrigin(bool force) {
    if (!m_parts->buffs.setBuffColor()) setColor(kWhite, force);
}

void CharacterBase::setBlended(bool additive) {
    if (m_parts->skeleton) m_parts->skeleton->setBlended(additive);
}

UnitEffects& CharacterBase::effects() const {
    return m_parts->effects;
}

UnitGauge& CharacterBase::gauge() const {
    return m_parts->gauge;
}

UnitTexts& CharacterBase::texts() const {
    return m_parts->texts;
}

void CharacterBase::showHPBar() {
    gauge().show();
}

void CharacterBase::hideHPBar() {
    gauge().hide();
}

void CharacterBase::refreshHPBar() {
    gauge().refresh();
}

void CharacterBase::createGuildIcon(int iconId) {
    gauge().createGuildIcon(iconId);
}

void CharacterBase::hideIcons() {
    gauge().hideIcons();
}

void CharacterBase::playDamageNumber(int amount, HitKind kind) {
    texts().playDamageNumber(amount, kind);
}

void CharacterBase::showSpeechBubble(int type, float duration, TextId text, std::string_view imageName) {
    texts().showSpeechBubble(type, duration, text, imageName);
}

void CharacterBase::clearDamageNumber() {
    texts().clearDamageNumber();
}

void CharacterBase::hideSpeechBubble() {
    texts().hideSpeechBubble();
}

void CharacterBase::removeSpeechBubble() {
    texts().removeSpeechBubble();
}

void CharacterBase::createSpriteScopeEffect() {
    effects().createAura();
}

void CharacterBase::releaseSpriteScopeEffect() {
    effects().releaseAura();
}

void CharacterBase::showSpriteScopeEffect() {
    effects().setAuraVisible(true);
}

void CharacterBase::hideSpriteScopeEffect() {
    effects().setAuraVisible(false);
}

void CharacterBase::setScopeEffectScale(float scale) {
    if (Sprite* circle = getSpriteScopeEffect()) circle->setScale(scale);
}

Sprite* CharacterBase::getSpriteScopeEffect() const {
    return effects().getAuraCircle(0);
}

Sprite* CharacterBase::getSpriteScopeEffect2() const {
    return effects().getAuraCircle(1);
}

void CharacterBase::createStunEffect() {
    effects().create(UnitEffect::Stun);
}

void CharacterBase::releaseStunEffect() {
    effects().release(UnitEffect::Stun);
}

void CharacterBase::playWizardBuffEffect(int type) {
    effects().playWizardBuffEffect(type);
}

void CharacterBase::ShowEinherjarWarlordEffect() {
    effects().setVisible(UnitEffect::EinherjarWarlordOrb, true);
}

void CharacterBase::HideEinherjarWarlordEffect() {
    effects().setVisible(UnitEffect::EinherjarWarlordOrb, false);
}

void CharacterBase::createEinherjarWizardEffect() {
    effects().create(UnitEffect::WizardPush);
}

void CharacterBase::createBeastWarlordEffect() {
    effects().create(UnitEffect::BeastWarlordOrb);
}

void CharacterBase::createEinherjarWarlordEffect() {
    effects().create(UnitEffect::EinherjarWarlordOrb);
    HideEinherjarWarlordEffect();
}

void CharacterBase::createBuffDotFireEffect() {
    effects().create(UnitEffect::Fire);
}

void CharacterBase::createBuffDotThunderEffect() {
    effects().create(UnitEffect::Thunder);
}

void CharacterBase::createBuffBeastDefenderEffect() {
    effects().create(UnitEffect::DefenderShield);
}

void CharacterBase::setScaleAtBuffBeastDefenderEffect(float scale) {
    effects().setScale(UnitEffect::DefenderShield, scale);
}

void CharacterBase::createPassiveProtect() {
    effects().create(UnitEffect::Passive);
}

void CharacterBase::createRusalkaWave() {
    effects().createRusalkaWave();
}

void CharacterBase::playEndAniRusalkaWave() {
    effects().playEndAniRusalkaWave();
}

void CharacterBase::releaseRusalkaWave() {
    effects().releaseRusalkaWave();
}

bool CharacterBase::isCreatedRusalkaWave() const {
    return effects().has(UnitEffect::Wave);
}

void CharacterBase::playAniPassiveRigNode(std::string_view animation, bool loop) {
    effects().playAniPassiveRigNode(animation, loop);
}

void CharacterBase::showPassiveRigNode() {
    effects().setVisible(UnitEffect::Passive, true);
}

void CharacterBase::hidePassiveRigNode() {
    effects().setVisible(UnitEffect::Passive, false);
}

void CharacterBase::releasePassiveRigNode() {
    effects().release(UnitEffect::Passive);
}

void CharacterBase::releaseAllEffect() {
    effects().releaseAll();
}
