// One battle unit of any kind and either side, or such a unit shown as a figure on another screen. There are no
// subclasses: what a unit is, its row answers (`unit->row().isArcher()`), and what it does lies in its actions and
// buffs.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "battle/BattleFwd.h"
#include "battle/BlankRow.h"
#include "battle/DamageData.h"
#include "battle/actions/ActionType.h"
#include "battle/units/BuffCasterData.h"
#include "battle/units/BuffKey.h"
#include "battle/units/CharacterInitData.h"
#include "data/items/ItemOptionType.h"
#include "engine/scene/Node.h"
#include "templates/CharacterAniTemplate.h"
#include "templates/CharacterTemplate.h"
#include "templates/TemplateFwd.h"

class ActionsManager;
class AniRigSet;
class Buff;
class BuffManager;
class RigAnimation;
class RigBone;
class UnitEffects;
class UnitGauge;
class UnitTexts;

/// A move to another of the manager's lists, which it carries out after all units have been stepped.
enum class ChangeListType { None = 0, JoinUndead = 1, JoinHumans = 4, Land = 5, TakeOff = 6 };

class CharacterBase : public engine::Node {
public:
    CharacterBase();
    ~CharacterBase() override;

    // Life
    void initCharacter(const CharacterInitData& data);
    /// Chooses and plays the first action.
    void startAction();
    void update(float dt) override;
    void releaseCharacter();
    /// Asks the manager to remove the unit. It counts as dead from now on.
    void setDelete(bool remove) { m_delete = remove; }
    bool isDelete() const { return m_delete; }

    // What it is
    const CharacterTemplate& row() const { return rowOrBlank(m_template); }
    const CharacterTemplate* getCharacterTemplate() const { return m_template; }
    int getID() const { return row().id; }
    UnitType getType() const { return row().unitType(); }
    int getClass() const { return row().class_; }
    int getDetailType() const { return getClass(); }
    int getKind() const { return row().kind; }
    int getGrade() const { return row().grade; }
    int getTier() const { return row().tier; }
    bool isBigBoss() const { return row().isBigBossType(); }
    bool isWorldBoss() const { return row().isWorldBossType(); }
    bool isHumanBigUnit() const { return row().isGolem() || row().isWarlord() || row().isDefender(); }
    bool isDefenseType() const { return row().isDefender() || row().isGuardian(); }
    bool canAttackAir() const { return row().att_enable_air; }
    TextId getText1ID() const { return row().text1_id; }
    /// The set that a spore or a summoned figure comes from.
    int getSetIndex() const { return row().set_id; }
    const std::string& getSkinName() const { return row().skin_name; }

    // What its death brings the other side
    int getGoldGain() const { return row().gold_gain; }
    float getEnergyGain() const { return row().energy_gain; }
    int getFeverGain() const { return row().fever_gain; }
    int getRewardItemID() const { return row().reward_item; }
    int getRewardItemRate() const { return row().reward_item_rate; }

    int getLevel() const { return m_level; }
    void setLevel(int level) { m_level = level; }
    int getStrengthenLevel() const { return m_strengthenLevel; }
    void setStrengthenLevel(int level) { m_strengthenLevel = level; }
    const UnitRecord& getItemDataUnit() const { return m_record; }
    void setItemDataUnit(UnitRecord record) { m_record = std::move(record); }
    bool isInGame() const { return m_inGame; }
    /// Whether it wears its row's alternative skeleton and skin.
    bool isUndeadians() const { return m_alternativeSkin; }

    // Where it belongs
    int getUniqueIndex() const { return m_uniqueIndex; }
    void setUniqueIndex(int index) { m_uniqueIndex = index; }
    bool isHumanTeam() const { return m_humanTeam; }
    void setHumanTeam(bool humanTeam) { m_humanTeam = humanTeam; }
    int getLineIndex() const { return m_lineIndex; }
    void setLineIndex(int lane) { m_lineIndex = lane; }
    /// A unit that changes sides receives `buffId` on arrival.
    void setChangeListType(ChangeListType type, int buffId = 0) { m_listChange = {type, buffId}; }
    ChangeListType getChangeListType() const { return m_listChange.type; }
    int getChangeListValue() const { return m_listChange.buffId; }
    void setIsInCage(bool caged) { m_inCage = caged; }
    bool isInCage() const { return m_inCage; }

    // Actions
    /// The action that was entered; null when the unit has no such action or it refuses.
    ActionBase* playAction(ActionType type, int argument = 0, bool force = false);
    ActionsManager* getActionsManager() const;
    ActionBase* findAction(ActionType type) const;
    ActionBase* getNowAction() const;
    ActionType getNowActionType() const;
    ActionType getPreActionType() const;
    bool isAttackAction() const { return getNowActionType() == ActionType::Attack; }
    bool isDamage() const { return getNowActionType() == ActionType::Damage; }
    void setForceStand(bool stand);
    bool isForceStand() const { return m_forceStand; }

    // What one action leaves for another
    void setTargetTower(TowerBase* tower);
    /// Null once that tower has been removed.
    TowerBase* getTargetTower() const;
    void setDropDestX(float x) { m_dropDestX = x; }
    float getDropDestX() const { return m_dropDestX; }
    void setUseTotemSkill(bool used) { m_useTotemSkill = used; }
    bool IsUseTotemSkill() const { return m_useTotemSkill; }
    void setIsReservedFrantic(bool reserved) { m_reservedFrantic = reserved; }
    bool isReservedFrantic() const { return m_reservedFrantic; }
    /// Set once the unit has walked fully onto the field, which it then cannot be pushed off.
    void setPushOutSide(bool entered) { m_pushOutSide = entered; }
    bool isPushOutSide() const { return m_pushOutSide; }
    void setProtectGodIdle(bool idle) { m_protectGodIdle = idle; }
    bool isProtectGodIdle() const { return m_protectGodIdle; }
    engine::Vec2 getProtectGodCenterPos() const { return m_protectGodCenter; }
    void resetProtectGodPos();

    // Skills. Slots count from 0, and one outside the row holds no skill.
    int getSkillID(int slot) const;
    int getEnableSkillLevel(int slot) const;
    bool isEnabledSkill(int slot) const;
    int calculateActiveSkillRate(int slot) const;
    int getSkillAppearanceID() const { return row().skill_appearance; }
    int getSummonWaveID() const { return row().summon_wave_id; }
    int getSummonWaveRate() const { return row().summon_wave_rate; }
    // `index` is 0 or 1.
    int getSkillPassiveID(int index) const;
    float getSkillPassivePerTime(int index) const;
    int getSkillPassiveSummonWaveID(int index) const;
    int getAuraBuffID(int index) const;
    void startPassiveSkill();
    /// Whether there is a next skill and a target in range for it.
    bool HasNextSkill(int nextSkillId) const;
    /// Whether a timed skill has come due and waits for the next attack.
    bool isReservedSkillTime() const;
    int popReservedSkillTimeSkillIndex();
    void resetSkillTime();
    /// The timers hold nothing that needs giving back; they go with the unit.
    void releaseSkillTime() {}

    // Stats: `get` is the row's value, `calculate` includes equipment and buffs.
    float getSpeed() const { return static_cast<float>(row().m_speed); }
    float getAttackRange() const { return static_cast<float>(row().m_attackRange); }
    float getAttackRange2() const { return static_cast<float>(row().m_attackRange2); }
    float getAttackRangeMin() const { return static_cast<float>(row().m_attackRangeMin); }
    float getKnockbackSpeed() const { return row().knockbag_speed; }
    float getGroggyTime() const { return row().groggy_time; }
    float getAttackDelay() const;
    float getAuraScope() const;
    float calculateAuraScope() const { return getAuraScope(); }
    float getAttackPowerMin() const;
    float getAttackPowerMax() const;
    float getCritical() const;
    float getCriticalRate() const;
    float calculateSpeed() const;
    float calculateAniSpeed() const;
    float calculateAttackAniSpeed() const;
    float calculateAttackRange() const;
    float calculateFinalAttackDelay() const;
    float calculateDefensivePower() const;
    float calculateDamageReductionRatio() const;
    double calculateHP() const;

    float getItemOptionValue(ItemOptionType type, ItemOptionValueType kind) const;
    int getOptionBuffId(ItemOptionType type) const;
    /// Equips an enemy of a wave with the items of a collection.
    void initItemOPtionValueWave(int collectionId);

    float getBuffAttackPowerRate() const;
    float getBuffDamageRate() const;
    float getBuffSkillRate() const;
    float getBuffAddAttackDelayRate() const;
    float getBuffCriticalDamageRate() const;
    float getBuffAddCriticalRate() const;
    float getBuffBossAddDamageRate() const;
    float getBuffHumanUnitAddDamageRate() const;

    // Stats as screens and the play log show them
    int getUIHpMax() const;
    float getUIDefensivePower() const;
    float getUIAttackPower() const;
    float getUIAttackPowerMin() const;
    float getUIAttackPowerMax() const;
    float getUIAttackDelay() const;
    float getUIAttackRange() const;
    float getUIAttackAniSpeed() const;
    float getUICriticalRate() const;
    float getUICriticalDamageRatio() const;
    float getUIBossAddDamageRatio() const;
    float getUIHumanUnitAddDamageRatio() const;
    float getUIDamageReductionRatio() const;
    float getUIDebuffDurationReductionRatio() const;
    float getUISpeed() const;
    float getUICoolTime() const;
    // The same without equipment
    float getUIAttackPowerValue() const;
    float getUIAttackPowerMinValue() const;
    float getUIAttackPowerMaxValue() const;
    float getUICriticalRateValue() const;
    // The equipment's share
    int getUIItemOptionHpMax() const;
    float getUIItemOptionAttackPower() const;
    float getUIItemOptionCriticalRate() const;
    float getUIItemOptionSpeed() const;
    float getUIItemOptionCoolTime() const;

    // Hit points. A hit that kills with `knockbackDeath` throws the body back.
    double getHP() const { return m_hp; }
    void setHP(double hp) { m_hp = hp; }
    double getHPMax() const { return m_hpMax; }
    void setHPMax(double hp) { m_hpMax = hp; }
    /// From 0 to 1.
    float getHPPercentage() const;
    /// Whether the hit was taken. `hitIndex` counts the impacts of the attacker's animation.
    bool damageByCharacter(const DamageData& hit, CharacterBase* attacker, int hitIndex, HitKind kind,
                           bool knockbackDeath);
    void damageByMissile(const DamageData& hit, const MissileBase* missile, HitKind kind, bool knockbackDeath);
    void damageByTower(float damage, const TowerBase* tower, HitKind kind, bool knockbackDeath, bool showNumber);
    void damageByBuff(float damage, const Buff* buff);
    float calculateFinalDamage(const DamageData& hit) const;
    /// What the unit's own buff of type 7 adds to every hit on it, as a share of its HP.
    float getAddBuffDamage() const;
    /// What a buff's damage of `damage` takes off after the unit's reductions.
    float calculateFinalDamageByBuff(float damage) const;
    void minusDamage(float damage, HitKind kind, bool knockbackDeath, engine::Vec2 effectPosition,
                     bool attackerHumanType);
    void minusHP(double amount, bool knockbackDeath, bool ignoreSuper);
    void addHP(double amount);
    void die(bool knockbackDeath);
    bool isDie() const;
    bool canDamage() const;
    /// Neither dead nor hidden, so it may be targeted.
    bool canAttackable() const;
    void setSuper(bool invincible) { m_super = invincible; }
    /// Invincible by that flag or by a buff.
    bool isSuper() const;

    // Buffs
    /// Queues a buff unless the unit refuses or resists it. Id 0 is none.
    void addBuff(int buffId, BuffCasterData caster = {}, bool skipResist = false);
    void delBuff(BuffKey key);
    void delAllBuff();
    void delAllDebuff();
    Buff* findBuffSameType(BuffKey key) const;
    Buff* findBuffOnlyType(BuffType type) const;
    Buff* findBuffAttackAniSpeedUpPerAttack() const;
    bool hasBuff(BuffKey key) const { return findBuffSameType(key) != nullptr; }
    bool hasPassiveFrantic() const { return hasBuff(buffs::kFrantic); }
    bool hasPassiveExplosion() const { return hasBuff(buffs::kExplosion); }
    bool hasPassiveRushGoldCyclops() const { return hasBuff(buffs::kRushGoldCyclops); }
    bool hasPassiveHideDelete() const { return hasBuff(buffs::kHideDelete); }
    bool hasPassiveDefense() const { return hasBuff(buffs::kDefense); }
    bool hasPassiveAttraction() const;
    bool hasPassiveHide() const;
    bool hasPoisonStackFull() const;
    int getPoisonStackConditonVaule() const;
    bool isDefending() const;
    bool isEinherjarDefending() const;
    bool canTemptation() const;
    /// May draw from the shared generator.
    bool checkBuffResist(const BuffTemplate* buff);
    BuffManager& getBuffManager() const;
    void addFranticPassive();
    void addFeverBuff();
    void delFeverBuff();

    // Body
    float getWidth() const { return static_cast<float>(row().width); }
    float getWidthHalfFront() const { return static_cast<float>(row().width_half_front); }
    float getWidthHalfBack() const { return getWidth() - getWidthHalfFront(); }
    float getHeight() const;
    /// The edge toward the other side's base, whichever way the unit faces.
    float getFrontX() const { return getPositionX() + (m_humanTeam ? getWidthHalfFront() : -getWidthHalfFront()); }
    engine::Rect getRect() const;
    engine::Rect getRectLocal() const;
    bool isFaceRight() const;
    void setFaceRight(bool right);
    // Both of these may draw from the shared generator.
    bool canKnockback(bool byAttack, bool bySkill, int rate, bool force = false);
    bool canPush();
    void startPush(float time, float speed);
    void endPush();

    // A beast archer's eagle, which is its child node
    CharacterBase* getParentCharacter() const { return m_parentCharacter; }
    void setParentCharacter(CharacterBase* owner) { m_parentCharacter = owner; }
    CharacterBase* getSummonCharacter() const { return m_summonCharacter; }
    engine::Vec2 getParentPos() const;
    void resetSummonUnit();
    void dieSummonCharacter();
    void hideSummonCharacter();

    // Animation. `aniId` counts only for the skill types.
    void playAni(AniType type, int aniId = 0, bool resetTime = true, bool force = false);
    void updateAni(float dt);
    /// Switches to the row's first (0) or second (1) animation set.
    void changeCharacterAni(int index);
    int getChaAniIndex() const { return m_ani.setIndex; }
    /// 0 when the set has no such animation.
    int getAniId(AniType type) const;
    AniType getNowAniType() const { return m_ani.type; }
    AniType getPreAniType() const { return m_ani.previousType; }
    int getNowAniID() const;
    const AniTemplate* getAniTemplate() const { return m_ani.row; }
    float getAniTime() const { return m_ani.time; }
    void setAniTime(float seconds) { m_ani.time = seconds; }
    float getPreAniTime() const { return m_ani.previousTime; }
    float getAniSpeed() const { return m_ani.speed; }
    void setAniSpeed(float speed);
    bool isEndAni() const { return m_ani.ended; }
    bool isGroggy() const;
    bool hasStandAni() const;
    bool hasKnockbackAni() const;
    bool hasVictoryAni() const;
    bool hasStandupAni() const;

    RigBone* findRigBone(std::string_view name) const;
    engine::Vec2 getRigBoneLocalPos(std::string_view name) const;
    engine::Vec2 getRigBoneWorldPos(std::string_view name) const;
    float getRigBoneWorldRotation(std::string_view name) const;
    void setRigVisible(bool visible);

    // The second skeleton of some skills. While it shows, the unit refuses debuffs.
    void InitAniRigSet(std::string_view skeletonFile, int aniTemplateId);
    void UpdateAniRigSet(float dt);
    bool IsEndAniRigSet() const;
    AniRigSet* getAniRigSet();
    void releaseAniRigSet();

    // Look
    void setOpacity(int opacity) override;
    /// The skeleton's opacity, which a fade may have set apart from the node's.
    virtual int getOpacity() const;
    void setColor(engine::Color3 color) override { setColor(color, false); }
    /// Unless forced, it yields to death and to a buff's colour.
    void setColor(engine::Color3 color, bool force);
    void setColorOrigin(bool force);
    void setBlended(bool additive);
    void startHitBrightColor();
    void startShake();
    void showHPBar();
    void hideHPBar();
    void refreshHPBar();
    void createGuildIcon(int iconId);
    void hideIcons();

    void playDamageNumber(int amount, HitKind kind);
    void clearDamageNumber();
    void showSpeechBubble(int type, float duration, TextId text, std::string_view imageName);
    void hideSpeechBubble();
    void removeSpeechBubble();

    // The aura circles, which lie on the ground layer
    void createSpriteScopeEffect();
    void releaseSpriteScopeEffect();
    void refreshSpriteScopeEffectPos();
    void showSpriteScopeEffect();
    void hideSpriteScopeEffect();
    void setScopeEffectScale(float scale);
    engine::Sprite* getSpriteScopeEffect() const;
    engine::Sprite* getSpriteScopeEffect2() const;

    // The effects that actions switch
    void createStunEffect();
    void releaseStunEffect();
    void playWizardBuffEffect(int type);
    void ShowEinherjarWarlordEffect();
    void HideEinherjarWarlordEffect();
    void createEinherjarWizardEffect();
    void createBeastWarlordEffect();
    /// It shows only while the warlord's skill is up.
    void createEinherjarWarlordEffect();
    void createRusalkaWave();
    void playEndAniRusalkaWave();
    void releaseRusalkaWave();
    bool isCreatedRusalkaWave() const;
    void playAniPassiveRigNode(std::string_view animation, bool loop);
    void showPassiveRigNode();
    void hidePassiveRigNode();
    void releasePassiveRigNode();
    void releaseAllEffect();

    // The effects that buffs switch
    void createBuffDotFireEffect();
    void createBuffDotThunderEffect();
    void createBuffBeastDefenderEffect();
    void setScaleAtBuffBeastDefenderEffect(float scale);
    void createPassiveProtect();

    // The parts of its look that its buffs work
    UnitEffects& effects() const;
    UnitGauge& gauge() const;
    UnitTexts& texts() const;

private:
    struct Parts;

    struct ListChange {
        ChangeListType type = ChangeListType::None;
        int buffId = 0;
    };

    struct Animation {
        int setIndex = 0;
        AniType type = AniType::None;
        AniType previousType = AniType::None;
        const CharacterAniTemplate* set = nullptr;
        const AniTemplate* row = nullptr;
        const RigAnimation* playing = nullptr;
        float time = 0;
        float previousTime = 0;
        float speed = 1;
        bool ended = false;
    };

    void initItemOptionValue();
    void initSkeleton();
    void initHP();
    void initSummonUnit();
    void updateAura();
    void updatePush(float dt);
    void updateShake(float dt);
    void endShake();
    void updateHitBrightColor(float dt);
    void endHitBrightColor();

    /// Whether a hit gets past invincibility and evasion.
    bool admitHit();
    /// One draw when the unit has the evasion passive, none without; a draw below its value evades.
    bool checkEvasionPassive();
    void checkDamageReflection(float damage, CharacterBase& attacker);
    void bloodsucking(float damage);
    void checkEvent(int previousHP);
    /// Rolls the chance of an item option, and answers whether it cast the option's buff.
    bool rollOptionBuff(ItemOptionType option, BuffType unlessHeld);
    void rollCounterOptions();

    std::unique_ptr<Parts> m_parts;
    const CharacterTemplate* m_template = nullptr;
    UnitRecord m_record;
    int m_level = 1;
    int m_strengthenLevel = 0;
    bool m_inGame = true;
    bool m_alternativeSkin = false;

    int m_uniqueIndex = 0;
    bool m_humanTeam = true;
    int m_lineIndex = 0;
    ListChange m_listChange;
    bool m_inCage = false;
    bool m_delete = false;

    double m_hp = 0;
    double m_hpMax = 0;
    bool m_super = false;

    bool m_forceStand = false;
    bool m_useTotemSkill = false;
    bool m_reservedFrantic = false;
    bool m_pushOutSide = false;
    bool m_protectGodIdle = true;
    engine::Vec2 m_protectGodCenter;
    float m_dropDestX = 0;

    CharacterBase* m_parentCharacter = nullptr;
    CharacterBase* m_summonCharacter = nullptr;

    Animation m_ani;
};
