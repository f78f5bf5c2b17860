// Taking hits, healing and dying.
#include "battle/Battlefield.h"
#include "battle/effects/BattleEffects.h"
#include "battle/missiles/MissileBase.h"
#include "battle/session/GameEventManager.h"
#include "battle/session/GameManager.h"
#include "battle/session/SceneGame.h"
#include "battle/units/CharacterManager.h"
#include "battle/units/CharacterParts.h"
#include "battle/units/UnitRules.h"
#include "data/modes/ArenaManager.h"
#include "data/modes/BigBossManager.h"
#include "data/modes/DayBossDataManager.h"
#include "data/modes/WorldBossManager.h"
#include "data/player/GameDataManager.h"
#include "data/social/GuildDataManager.h"
#include "data/stage/StageManager.h"
#include "foundation/Util.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"

using namespace engine;

namespace {

// Turns blows from units, missiles, towers and buffs into lost HP, and lost HP into death. Each
// kind of blow has its own entry point, which checks that the battle runs and the unit can be hit,
// works out the damage and ends in minusHP(). That method keeps the unit's HP, the team's bar and
// the damage counted against bosses in step, calls die() at zero and sets off stage events. Bosses
// that last over many battles take their HP from the data of their mode instead of the unit's own
// calculation.
constexpr int kBlastZ = 58;  // Plus the lane.
constexpr float kSpecterBlastDrop = 8;
constexpr float kLaterHitShift = 3;

// The numbers come from class_ in the buff's row, which getAddBuffDamage() casts to this type, so
// they must not be renumbered. StageEventType depends on the type of a stage event in the same
// way.
enum class ExtraDamageOf { MaxHP = 1, HP = 2, LostHP = 3 };
enum class StageEventType { Wave = 1, GlobalSkill = 2, BossSkill = 3 };

bool isPlaying() {
    return GameManager::sharedGameManager()->isPlaying();
}

Vec2 centreOf(const CharacterBase& unit) {
    return unit.getPosition() + Vec2{0, unit.getHeight() * 0.5f};
}

float faceX(const CharacterBase& unit) {
    return unit.getPositionX() + battlefield::forward(unit.isFaceRight()) * unit.getWidthHalfFront();
}

// The blow lands at half the attacker's height, but no higher than the victim's head: an attacker
// of 200 against a victim of 60 hits at 60, not 100. Height is measured from the attacker's
// ground, or from the victim's when a gargoyle strikes.
Vec2 hitPoint(const CharacterBase& victim, const CharacterBase& attacker, int hitIndex) {
    const float ground = (attacker.row().isGargoyle() ? victim : attacker).getPositionY();
    Vec2 point{faceX(victim), ground + std::min(victim.getHeight(), attacker.getHeight() * 0.5f)};
    // Hits after the first are moved 3 back into the body and 3 up, so that they do not cover the
    // first. The shift is the same for each of them and does not add up.
    if (hitIndex >= 1) point += Vec2{-battlefield::forward(victim.isFaceRight()), 1} * kLaterHitShift;
    return point;
}

// Flat shots strike the victim's front at their own height, the three in the middle group strike
// its centre whatever the missile's position, and the rest burst where they are.
Vec2 hitPoint(const CharacterBase& victim, const MissileBase& missile) {
    switch (missile.getType()) {
        case MissileType::TankArrow:
        case MissileType::Straight: return {faceX(victim), missile.getPositionY()};
        case MissileType::GargoylePoison:
        case MissileType::DropThunder:
        case MissileType::UndeadCastleWheel: return centreOf(victim);
        default: return missile.getPosition();
    }
}

/// The HP of a boss that is worn down over many battles.
struct LastingHP {
    double max = 0;
    double current = 0;
    // Recorded by minusHP() as the accrued damage when the boss dies.
    double atStart = 0;
};

// Empty when no such mode is running or its boss has no data; callers then keep the HP they have.
std::optional<LastingHP> findLastingHP() {
    const auto* stage = StageManager::getInstance();
    auto* guilds = GuildDataManager::sharedGuildDataManager();
    if (stage->isStageTypeBigBoss()) {
        if (const auto* boss = BigBossManager::getInstance()->getSelectedBigBossData()) {
            return LastingHP{boss->m_maxHp, boss->m_curHp, boss->m_startHp};
        }
    } else if (stage->isStageTypeDayBoss()) {
        if (const auto* boss = DayBossDataManager::getInstance()->getSelectedBossData()) {
            // This mode supplies no separate current HP, so the HP at the start serves for both.
            return LastingHP{double(boss->getMaxHp()), double(boss->getStartHp()), double(boss->getStartHp())};
        }
    } else if (guilds->isGuildRaidMode() && guilds->getMyGuildData()) {
        if (const auto* boss = guilds->getMyGuildData()->getRaidBoss(guilds->GetAttackRaidBossIndex())) {
            return LastingHP{double(boss->m_maxHp), double(boss->m_curHp), double(boss->m_startHp)};
        }
    }
    return std::nullopt;
}

/// The world boss's gauge shows how much of its week is left, counted in whole hours.
double getWorldBossShare() {
    // With 3 days and 12.5 hours left, days is 3 and hours is 12, so 84 hours give 0.5. The clamp
    // keeps the gauge at a tenth once 16 hours or fewer remain, since 16 hours would be only 9.5
    // percent.
    constexpr int kDay = 86400;
    constexpr int kHour = 3600;
    constexpr double kPercentPerHour = 0.5952381;  // 100 / 168
    const double seconds = WorldBossManager::getInstance()->getRewardResetEnd_RemainTime() / 1000;
    const int days = static_cast<int>(seconds / kDay);
    const int hours = static_cast<int>((seconds - days * kDay) / kHour);
    return std::clamp((days * 24 + hours) * kPercentPerHour * 0.01, 0.1, 1.0);
}

void explode(CharacterBase& unit) {
    // Set before the blast goes out. The blast may kill a unit that explodes in turn and hits this
    // one, and die() does not explode a unit already marked for deletion.
    unit.setDelete(true);
    if (auto* effects = BattleEffects::current()) {
        if (unit.row().isSpecter()) {
            effects->playEffectBlastSkel(centreOf(unit) - Vec2{0, kSpecterBlastDrop}, 1, unit.getLineIndex() + kBlastZ);
        } else {
            effects->playStoneCannonSkyEffect(centreOf(unit));
        }
    }
    auto* units = CharacterManager::sharedCharacterManager();
    const SkillTemplate* skill = unitRules::findSkill(unit.row().skill_passive);
    if (unit.isHumanTeam()) {
        units->checkDamageUndeadCharactersBySkill(skill, &unit);
    } else {
        units->checkDamageHumanCharactersBySkill(skill, &unit);
    }
}

void checkLowHPPassive(CharacterBase& unit) {
    const Buff* passive = unit.findBuffSameType(buffs::kCheckHP);
    // The passive's value is in percent, while getHPPercentage() gives a fraction, hence the 100:
    // with a value of 30, a unit at 0.25 of its HP qualifies. A dead unit gets nothing.
    if (!passive || unit.isDie() || !Util::isBelow(unit.getHPPercentage() * 100, passive->getValue())) return;
    unit.delBuff(buffs::kCheckHP);
    unit.addBuff(passive->getConditionValue(0));
    unit.addBuff(passive->getConditionValue(1));
}

}  // namespace

// Later steps override earlier ones: the calculated HP, then the lasting HP of a big boss, then
// the share of a world boss. The gauge is built last so that it starts from the final numbers. The
// arena totals count the calculated HP.
void CharacterBase::initHP() {
    if (row().isNpc()) return;
    m_hp = m_hpMax = std::max(calculateHP(), 0.0);
    if (battlefield::isBattleScene()) {
        auto* arena = ArenaManager::sharedInstance();
        const int hp = static_cast<int>(m_hpMax);
        m_humanTeam ? arena->addTotalHPMe2(hp) : arena->addTotalHPEnemy2(hp);
    }
    if (const auto lasting = isBigBoss() ? findLastingHP() : std::nullopt) {
        m_hpMax = lasting->max;
        m_hp = std::min(lasting->current, m_hpMax);
    }
    if (isWorldBoss()) m_hp = static_cast<float>(m_hpMax) * getWorldBossShare();
    if (m_inGame) gauge().build();
}

// A fraction from 0 to 1, not a percentage. Without a maximum it is 0, which avoids dividing by
// zero.
float CharacterBase::getHPPercentage() const {
    return m_hpMax > 0 ? static_cast<float>(m_hp / m_hpMax) : 0;
}

// HP plays no part here; the Die action or the delete mark decides. An orc warrior that still has
// its rebirth passive does not count as dead while its Die action plays.
bool CharacterBase::isDie() const {
    if (getNowActionType() != ActionType::Die) return m_delete;
    return m_delete || !(row().isOrcWarrior() && m_parts->buffs.hasPassiveRebirth());
}

// Switches for the whole battle come first. A falling unit can be hit only if it is a spider or a
// spore, and a unit in its Die action cannot be hit even if it is about to rise again.
bool CharacterBase::canDamage() const {
    const auto* game = GameManager::sharedGameManager();
    if (!game->isDamage() || (m_humanTeam && game->isSuper())) return false;
    const ActionType action = getNowActionType();
    if (action == ActionType::Drop) return row().isSpider() || row().isSpore() || row().isSnowSpore();
    return action != ActionType::Die;
}

bool CharacterBase::canAttackable() const {
    return !isDie() && !hasPassiveHide();
}

// The two sources act at different points: admitHit() turns a blow away for the buff, while
// m_super is tested in minusHP(), so the blow still shows its effect and number but takes no HP.
bool CharacterBase::isSuper() const {
    return m_super || m_parts->buffs.hasBuffSuper();
}

float CharacterBase::calculateFinalDamage(const DamageData& hit) const {
    float attack = hit.attackPower;
    if (row().isBossType()) attack *= hit.bossAddDamageRate;
    if (row().isHumanType()) attack *= hit.humanUnitAddDamageRate;

    const GlobalTemplate& globals = TemplateManager::sharedTemplateManager()->globals();
    float damage = (attack - calculateDefensivePower()) * calculateDamageReductionRatio();
    // With an attack of 100, a defence of 40 and a ratio of 1, the damage is 60. It stands, and
    // can be critical, if it exceeds m_damageRate1 times 100.
    if (Util::isOver(damage, globals.m_damageRate1 * attack)) {
        damage *= hit.criticalDamageRate;
    } else {
        // A blow that defence nearly or wholly absorbs still does something. With m_damageRate2 at
        // 0.1 and m_damageRate3 at 0.2, an attack of 100 does 10 plus a roll of getRandom(10),
        // however high the defence.
        const float least = globals.m_damageRate2 * attack;
        damage = least + static_cast<float>(Util::getRandom(static_cast<int>(globals.m_damageRate3 * attack - least)));
    }
    // Both extras are added last, so neither defence nor the critical rate changes them.
    return damage + hit.addDamage + getAddBuffDamage();
}

// With a value of 5 and 500 of 2000 HP left, the three kinds add 100, 25 and 75. Another class_
// adds nothing.
float CharacterBase::getAddBuffDamage() const {
    const Buff* buff = findBuffOnlyType(buffs::kExtraDamageType);
    if (!buff) return 0;
    const float share = buff->getValue() * 0.01f;
    switch (static_cast<ExtraDamageOf>(buff->row().class_)) {
        case ExtraDamageOf::MaxHP: return static_cast<float>(m_hpMax * share);
        case ExtraDamageOf::HP: return static_cast<float>(m_hp * share);
        case ExtraDamageOf::LostHP: return static_cast<float>((m_hpMax - m_hp) * share);
    }
    return 0;
}

bool CharacterBase::checkEvasionPassive() {
    const Buff* evasion = findBuffSameType(buffs::kEvasion);
    return evasion && Util::getRandom(100) < static_cast<int>(evasion->getValue());
}

// Call it once for each blow and only when the blow is otherwise certain, because it rolls evasion
// and strengthens the beast defender's ward. Evaded blows do not feed the ward.
bool CharacterBase::admitHit() {
    if (m_parts->buffs.hasBuffSuper() || checkEvasionPassive()) return false;
    if (Buff* ward = m_parts->buffs.findPassiveBeastDefender()) ward->addFinalValue();
    return true;
}

// Returns true only if the blow landed. Hiding ends before evasion is rolled, so even an evaded
// blow uncovers the unit.
bool CharacterBase::damageByCharacter(const DamageData& hit, CharacterBase* attacker, int hitIndex, HitKind kind,
                                      bool knockbackDeath) {
    if (!isPlaying() || !attacker || !canDamage()) return false;
    delBuff(buffs::kHide);
    if (!admitHit()) return false;

    const float damage = calculateFinalDamage(hit);
    // Reflection comes before the HP is taken, because minusDamage() may kill this unit and end
    // its buffs. A killing blow is thus reflected too.
    checkDamageReflection(damage, *attacker);
    if (row().isRusalkaDefender() && isAttackAction() && m_parts->actions->isGuardUp()) {
        playAction(ActionType::Attack, ActionArgument::kAirSkill, true);  // Its last slot is its riposte.
    }
    const Vec2 point = hitPoint(*this, *attacker, hitIndex);
    attacker->bloodsucking(damage);
    minusDamage(damage, kind, knockbackDeath, point, attacker->row().isHumanType());
    rollCounterOptions();
    return true;
}

void CharacterBase::damageByMissile(const DamageData& hit, const MissileBase* missile, HitKind kind,
                                    bool knockbackDeath) {
    if (!isPlaying() || !missile || !canDamage() || !admitHit()) return;
    minusDamage(calculateFinalDamage(hit), kind, knockbackDeath, hitPoint(*this, *missile), missile->isHumanType());
    delBuff(buffs::kHide);
    rollCounterOptions();
}

void CharacterBase::damageByTower(float damage, const TowerBase* tower, HitKind kind, bool knockbackDeath,
                                  bool showNumber) {
    if (!isPlaying() || !tower || !canDamage()) return;
    delBuff(buffs::kHide);
    if (!admitHit()) return;

    // Only the power is given; the other fields of DamageData keep their defaults.
    const float taken = calculateFinalDamage({.attackPower = damage});
    minusDamage(taken, kind, knockbackDeath, centreOf(*this), false);
    if (showNumber) playDamageNumber(static_cast<int>(taken), HitKind::None);
    rollCounterOptions();
}

// Skips evasion, the ward and reflection. Reflected damage arrives here, so two units that both
// reflect cannot pass damage back and forth forever. Without a buff the damage counts but shows no
// number.
void CharacterBase::damageByBuff(float damage, const Buff* buff) {
    if (!isPlaying() || !canDamage() || m_parts->buffs.hasBuffSuper()) return;
    const float taken = calculateFinalDamageByBuff(damage);
    minusHP(taken, false, false);
    if (buff) texts().playBuffDamageNumber(static_cast<int>(taken), *buff);
    rollCounterOptions();
}

// This also runs after a blow that killed the unit; addBuff() then refuses the buff because
// isDie() holds.
void CharacterBase::rollCounterOptions() {
    rollOptionBuff(optionChance::kShieldWhenHit, BuffType::Super);
    rollOptionBuff(optionChance::kHealWhenHit, BuffType::Heal);
}

// The two passives read getValue() differently. For thorns it is a factor: 0.2 turns a blow of 150
// into 30. For the counter it is a chance in percent, and its damage is the fixed getValueEnd(),
// whatever the blow was.
void CharacterBase::checkDamageReflection(float damage, CharacterBase& attacker) {
    if (const Buff* thorns = findBuffSameType(buffs::kDamageReflection); thorns && !attacker.isDie()) {
        attacker.damageByBuff(damage * thorns->getValue(), thorns);
    }
    const Buff* counter = findBuffSameType(buffs::kReflectionStunDamage);
    if (!counter || static_cast<int>(counter->getValue()) < Util::getRandom(100)) return;
    attacker.addBuff(counter->getConditionValue(0));
    attacker.damageByBuff(static_cast<float>(counter->getValueEnd()), counter);
    if (auto* effects = BattleEffects::current()) effects->playSparkEffect({faceX(*this), centreOf(*this).y}, 1);
}

void CharacterBase::bloodsucking(float damage) {
    const Buff* thirst = findBuffSameType(buffs::kLifeSteal);
    if (!thirst) return;
    // Based on the full blow, not on the HP the victim had left, and cut to whole points: 155 at
    // 0.1 heals 15.
    const int healed = static_cast<int>(damage * thirst->getValue());
    addHP(healed);
    if (auto* effects = BattleEffects::current()) effects->playHealNumber(getPosition() + Vec2{0, getHeight()}, healed);
}

void CharacterBase::minusDamage(float damage, HitKind kind, bool knockbackDeath, Vec2 effectPosition,
                                bool attackerHumanType) {
    // HP goes first so that isDie() below is up to date and a unit killed by this blow does not
    // shake.
    minusHP(damage, knockbackDeath, false);
    startHitBrightColor();
    if (!isDie() && isDefending()) startShake();
    if (auto* effects = BattleEffects::current()) {
        playDamageNumber(static_cast<int>(damage), kind);
        effects->playAttackEffect(effectPosition, attackerHumanType, kind, 1, static_cast<float>(Util::getRandom(360)));
    }
}

// The entry points above all lose HP through here. previous is taken before the change, because
// both the team's bar and the stage events compare before with after.
void CharacterBase::minusHP(double amount, bool knockbackDeath, bool ignoreSuper) {
    if (m_super && !ignoreSuper) return;
    auto* player = GameDataManager::sharedGameDataManager();
    const double previous = m_hp;
    // A reduction of more than everything must not heal.
    amount = std::max(std::min(amount, m_hp), 0.0);
    // A world boss keeps its HP in battle; what it suffers goes only into the accrued damage and
    // the team's bar.
    if (!isWorldBoss()) m_hp -= amount;
    if (isBigBoss() || isWorldBoss()) player->addBossAccrueDamage(amount);
    // The team's bar counts whole points. It loses those that the unit loses, so that it is empty when all are dead,
    // however small the blows were.
    unitRules::loseTeamHP(m_humanTeam, isWorldBoss() ? amount : std::floor(previous) - std::floor(m_hp));

    if (m_hp <= 0) {
        m_hp = 0;
        if (const auto lasting = isBigBoss() ? findLastingHP() : std::nullopt) {
            // Replaces the running sum, so a killed boss counts for exactly the HP it started
            // with.
            player->setBossAccrueDamage(lasting->atStart);
        }
        die(knockbackDeath);
    }
    checkLowHPPassive(*this);

    // Only bosses of the undead side go on from here: their HP shows on the portal, and only they
    // trigger stage events.
    if (!row().isBossType() || m_humanTeam) return refreshHPBar();
    if (auto* scene = SceneGame::current()) {
        scene->refreshUndeadPortalHP();
        checkEvent(static_cast<int>(previous));
    }
}

// An event fires on the blow that carries HP across its share of the maximum. At 1000 HP and 0.5,
// a blow from 520 to 480 fires it and one from 480 to 450 does not. One large blow can cross
// several thresholds and fires each of them. HP healed back above a threshold can cross it again.
void CharacterBase::checkEvent(int previousHP) {
    const StageTemplate* stage = StageManager::getInstance()->getStageTemplate();
    if (!stage) return;
    for (const StageTemplate::Event& event : stage->events) {
        const double threshold = m_hpMax * event.value;
        if (!Util::isOver(static_cast<double>(previousHP), threshold) || !Util::isBelow(m_hp, threshold)) continue;
        switch (static_cast<StageEventType>(event.type)) {
            case StageEventType::Wave: GameEventManager::getInstance()->addWave({.waveId = event.id}); break;
            case StageEventType::GlobalSkill:
                GameEventManager::getInstance()->addGlobalSkill(event.id, static_cast<float>(event.pos_x));
                break;
            case StageEventType::BossSkill:
                if (isDie()) break;  // The killing blow may cross a threshold too.
                if (ActionBase* action = getNowAction()) action->setEventSkillID(event.id);
                if (!isAttackAction()) playAction(ActionType::Attack);
                break;
        }
    }
}

// The cap comes before the team's bar is credited: at 950 of 1000 HP, a heal of 80 gives both the
// unit and the bar 50.
void CharacterBase::addHP(double amount) {
    amount = std::min(amount, m_hpMax - m_hp);
    m_hp = std::min(m_hp + amount, m_hpMax);
    unitRules::regainTeamHP(m_humanTeam, amount);
    refreshHPBar();
}

void CharacterBase::die(bool knockbackDeath) {
    // The blast comes before the Die action and can lead back into this method through its
    // victims. The nested call then carries the death through, and the test below stops this one.
    if (hasPassiveExplosion() && !m_delete && getNowActionType() != ActionType::Die) explode(*this);
    // Nothing dies twice, or it would pay its reward twice. A victim of the blast may just have struck it dead.
    if (getNowActionType() == ActionType::Die) return;
    // Struck down by a curse or by the end of the battle, rather than by blows.
    if (!isWorldBoss()) unitRules::leaveTeamHP(*this);

    hideHPBar();
    hideIcons();
    setVisible(true);
    releaseAniRigSet();
    endHitBrightColor();
    playAction(ActionType::Die, knockbackDeath ? ActionArgument::kKnockbackBig : 0, true);
    // The buffs end only if Die has really begun; if playAction() leaves the unit in another
    // action, they stay.
    if (getNowActionType() == ActionType::Die) m_parts->buffs.endAtDeath();
    releaseAllEffect();
}
