/*
 * Carries a unit from its last hit to its removal or rebirth. enter() first tries the deaths
 * peculiar to certain kinds; otherwise it picks an animation and a slide speed, rolls for rebirth
 * and pays out the rewards. update() then slides the body until it lands, fades it where its kind
 * allows, and calls finish() once the animation has ended. A pending rebirth, held in m_rebirth,
 * suppresses rewards and fading and makes finish() revive the unit instead of running its end
 * events.
 */
#include "battle/actions/ActionDie.h"

#include "battle/actions/ActionRules.h"
#include "battle/machine/HumanTank.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerManager.h"
#include "battle/units/Buff.h"
#include "battle/units/DropItemManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Log.h"
#include "foundation/SoundManager.h"
#include "foundation/UtilGame.h"
#include "templates/ItemTemplate.h"
#include "templates/rewards/RewardItemTemplate.h"

using namespace actions;
using namespace engine;

namespace {

constexpr float kDropshipFadeDelay = 0.15f;
constexpr float kBombY = 70;
constexpr float kGasY = 55;
constexpr float kGasSpread = 25;
constexpr float kPoisonTowerSeconds = 5;
constexpr int kGoldItemClass = 1;
constexpr std::string_view kNoSound = "empty";

/// These drop out of the sky as they die.
bool fallsDead(const CharacterTemplate& row) {
    return row.isGargoyle() || row.isProtectGod();
}

/// The id of the entry that a draw out of 10,000 falls on; 0 for none.
int rollRewardItem(const RewardItemTemplate& reward) {
    const int draw = Util::getRandom(10000);
    int sum = 0;
    for (const auto& entry : reward.items) {
        // Rates are percentages, turned into parts of 10,000. With rates 5 and 20 the weights are
        // 500 and 2000: a draw of 500 gives the first entry, 501 the second, and 2501 none. A rate
        // too small to make a whole part is skipped, or a draw of 0 would pick it.
        const int weight = static_cast<int>(entry.rate * 100);
        if (weight <= 0) continue;
        sum += weight;
        if (sum >= draw) return entry.id;
    }
    return 0;
}

void playBomb(Vec2 at) {
    if (auto* effects = BattleEffects::current()) effects->playStoneCannonSkyEffect(at);
}

}  // namespace

void ActionDie::enter(int) {
    if (!m_owner) return;
    // State left from an earlier death has to go: with m_finished still set, update() would not
    // call finish() again.
    resetRebirth();
    m_speed = 0;
    m_fading = false;
    m_finished = false;
    if (dieSpecially()) return;

    // The slide runs against the facing, so turning the unit round also reverses the direction in
    // which it is thrown.
    if (m_owner->hasPoisonStackFull()) m_owner->setFaceRight(!m_owner->isFaceRight());
    const AniType own = getDieAniType();
    const AniType animation = own == AniType::None ? AniType::KnockbackSmall : own;
    m_owner->playAni(animation, 0, true, own == AniType::None);
    m_speed = calculateSpeed(animation);

    // The roll must precede dieBeginEvent(), which pays nothing while a rebirth is pending.
    rollRebirth();
    dieBeginEvent();
    if (m_owner->row().isThor() && isTutorial()) {
        if (HumanTank* tank = units().getHumanTank()) tank->setSuper(false);
    }
}

// True makes enter() stop, so no death animation, rebirth roll or common begin event follows.
// Bombers and wraiths therefore call dieBeginEvent() themselves, while the spider and the spores
// end without reward or energy. False lets the ordinary death go on, even after a side effect such
// as the beast archer's summoning.
bool ActionDie::dieSpecially() {
    const auto& row = m_owner->row();
    if (row.isBomberNormal() || row.isBomberEvil()) {
        playBomb(m_owner->getPosition() + Vec2{-13, 20});
        m_owner->setDelete(true);
        dieBeginEvent();
        return true;
    }
    if (row.isWraithBlood() || row.isWraithDark()) {
        releasePoisonCloud();
        m_owner->setDelete(true);
        dieBeginEvent();
        return true;
    }
    // Only a spider killed during its Spawn animation bursts like this; later it dies the ordinary
    // way.
    if (row.isSpiderNormal() && m_owner->getNowAniType() == AniType::Spawn && isBattleScene()) {
        if (auto* effects = BattleEffects::current()) {
            effects->playEffectSpiderEffBomb(m_owner->getPosition(), 1, battlefield::kSmallEffectZ);
        }
        m_owner->setDelete(true);
        return true;
    }
    if (row.isSpore()) {
        burstSpore();
        return true;
    }
    if (row.isSnowSpore()) {
        burstSnowSpore();
        return true;
    }

    if (row.isBeastArcher()) m_owner->dieSummonCharacter();
    if (row.isDragonGolem() && m_owner->hasBuff(buffs::kDieTransform)) {
        // The buff is spent even if the battle is no longer running. In that case, or when
        // playAction() returns null, the golem dies normally.
        m_owner->delBuff(buffs::kDieTransform);
        if (game().isPlaying()) return m_owner->playAction(ActionType::Transform) != nullptr;
    }
    return false;
}

void ActionDie::releasePoisonCloud() {
    if (auto* effects = BattleEffects::current()) {
        effects->playPoisonGasEffect(m_owner->getPosition(), groundEffectOrder(*m_owner));
    }
    const int buffId = m_owner->getAuraBuffID(1);
    if (buffId <= 0) return;
    const float x = m_owner->getPositionX();
    // The scope is a full width centred on the unit: 120 at x 300 covers 240 to 360. The gas is
    // shown even when there is no buff to hand out.
    const float radius = m_owner->getAuraScope() / 2;
    units().addBuffHumanCharactersInScope(x - radius, x + radius, buffId, 0);
}

void ActionDie::burstSpore() {
    m_owner->setDelete(true);
    auto* effects = BattleEffects::current();
    if (!effects) return;

    const auto& row = m_owner->row();
    // One call serves every kind: the plant explosion is the default, and a matching check below
    // swaps in another member function.
    auto explosion = &BattleEffects::playEffectPlantExplosion;
    if (row.isSporeSpiderFire()) explosion = &BattleEffects::playEffectMusBombExplosion;
    if (row.isSporeScorpionFire()) explosion = &BattleEffects::playEffectNiflBombExplosion;
    if (row.isSporeVana()) explosion = &BattleEffects::playEffectVanaBombExplosion;
    (effects->*explosion)(m_owner->getPosition() + Vec2{0, m_owner->getHeight() / 2}, 1, battlefield::kSmallEffectZ);
}

void ActionDie::burstSnowSpore() {
    m_owner->setDelete(true);
    const Vec2 position = m_owner->getPosition();
    const Vec2 center = position + Vec2{0, m_owner->getHeight() / 2};
    playEffect("snow_crystal_bomb", "bomb1", center);
    playEffect("snow_crystal_bomb", "bomb2", center + Vec2{-30, -30});
    playEffect("snow_crystal_bomb", "bomb3", center + Vec2{40, -40});

    m_skill = tables().findSkillTemplate(m_owner->getSkillID(0));
    // The crystals have already burst by now; without a skill only the damage is left out.
    if (!m_skill) return;
    if (m_owner->isHumanTeam()) {
        checkDamageByUndeadCharacter(position, 0, m_skill->m_attackCount);
    } else {
        checkDamageByHumanCharacter(position, 0, m_skill->m_attackCount);
    }
}

// None means the kind has no preference, and enter() falls back to the small knockback. The test
// for a missing knockback animation has to stay ahead of the branches that return one.
AniType ActionDie::getDieAniType() const {
    const auto& row = m_owner->row();
    if (row.isSpecterGold() || !m_owner->hasKnockbackAni()) return AniType::Die;
    if (row.isGargoyle()) return row.isGargoyleDark() ? AniType::KnockbackBig : AniType::Die;
    if (row.isEinherjarWarlord() || row.isEinherjarBerserkerWarlord() || row.isRusalkaWarlord() || row.isOrcGolem()) {
        return AniType::KnockbackBig;
    }
    if (row.isWarlord() || row.isDeathKnight() || row.isProtectGod()) return AniType::Die;
    if (row.isJjong()) return Util::getRandom(2) == 0 ? AniType::KnockbackSmall : AniType::Die;
    return AniType::None;
}

float ActionDie::calculateSpeed(AniType animation) const {
    const auto& row = m_owner->row();
    if (row.isSpecterGold() || row.isJjong()) return 0;
    const bool thrown = animation == AniType::KnockbackBig || animation == AniType::KnockbackSmall;
    const float factor = animation == AniType::KnockbackBig ? kBigKnockbackFactor : 1;
    // Human kinds slide only when thrown, except totem warriors, which slide with any animation.
    if (row.isHumanType()) return thrown || isTotemWarrior(*m_owner) ? m_owner->getKnockbackSpeed() * factor : 0;

    const float speed = thrown ? rollKnockbackSpeed(*m_owner) * factor : 0;
    // Units that fall from the sky get a rolled speed even with the Die animation, and the big
    // knockback factor does not apply to them.
    return fallsDead(row) ? rollKnockbackSpeed(*m_owner) : speed;
}

void ActionDie::rollRebirth() {
    const Buff* passive = m_owner->findBuffSameType(buffs::kRebirth);
    if (!passive || isTutorial() || !game().isPlaying()) return;
    if (!rollAtMost(static_cast<int>(passive->getValue()))) return;
    // Both buff ids are copied now because revive() deletes the passive buff before it adds them.
    m_rebirth = {.pending = true, .buff1 = passive->getConditionValue(0), .buff2 = passive->getConditionValue(1)};
}

void ActionDie::dieBeginEvent() {
    // A unit about to come back yields no item, energy, missile or sound for this death.
    if (m_rebirth.pending) return;
    const auto& row = m_owner->row();
    gainRewardItem();
    if (HumanTank* tank = units().getHumanTank(); tank && !m_owner->isHumanTeam())
        tank->addEnergyCur(m_owner->getEnergyGain());
    if (row.isOrcGolem()) firePassiveMissile(true);
    if (row.isHumanType() && !row.sound_die.empty() && row.sound_die != kNoSound) {
        SoundManager::getInstance()->playEffect(row.sound_die);
    }
}

void ActionDie::gainRewardItem() {
    if (!rollAtMost(m_owner->getRewardItemRate())) return;
    const RewardItemTemplate* reward = tables().findRewardItemTemplate(m_owner->getRewardItemID());
    if (!reward) return;
    const int itemId = rollRewardItem(*reward);
    const ItemTemplate* item = itemId > 0 ? tables().findItemTemplate(itemId) : nullptr;
    if (!item || !item->isDropItem()) return;

    // Gold is credited at once, and not at all in quest stages; other items become drop objects on
    // the field.
    if (item->class_ != kGoldItemClass) {
        DropItemManager::sharedDropItemManager()->createDropItem(m_owner, item);
    } else if (!StageManager::getInstance()->isStageTypeQuest()) {
        game().addGainGold(item->count);
        if (auto* effects = BattleEffects::current()) {
            effects->playGoldEffect(m_owner->getPosition(), groundEffectOrder(*m_owner));
        }
    }
}

void ActionDie::firePassiveMissile(bool reserved) {
    m_skill = tables().findSkillTemplate(m_owner->getSkillPassiveID(0));
    if (m_skill) createMissile(m_skill->missile_id, m_owner->getPosition(), 0, reserved);
}

void ActionDie::update(float dt) {
    // Special deaths may already have marked the unit for deletion in enter(), and nothing more
    // should happen to it.
    if (!m_owner || m_owner->isDelete()) return;
    ActionBase::update(dt);
    const auto& row = m_owner->row();
    if (row.isSpecterGold() && passedFirstImpact(*m_owner)) firePassiveMissile(false);

    const float landing = landingTime(*m_owner);
    if (Util::isUnder(m_owner->getAniTime(), landing)) {
        // A dropship drifts toward smaller x whichever way it faces; other units slide backwards.
        moveX(*m_owner, (row.isDropship() ? -1 : -facing(*m_owner)) * dt * m_speed);
    }
    // Once begun, the fade continues without the condition being tested again.
    m_fading = m_fading || isTimeToFade(landing);
    if (m_fading) fade(dt);
    // The animation stays ended over many frames of fading, so m_finished keeps waves, lava and
    // revival from happening more than once.
    if (m_owner->isEndAni() && !m_finished) finish();
}

bool ActionDie::isTimeToFade(float landingTime) const {
    const auto& row = m_owner->row();
    const bool neverFades =
        row.isCatapult() || row.isThor() || row.isGargoyleDark() || row.isJjong() || row.isCannibalPlant();
    // Fading ends in deletion, so it must not start on a unit that is to be revived. The kinds
    // listed above are removed by finish() or dieEndEvent() instead.
    if (neverFades || m_rebirth.pending) return false;
    // With a landing at 0.6 the dropship starts to fade after 0.75, without waiting for its
    // animation to end.
    if (row.isDropship()) return Util::isOver(m_owner->getAniTime(), landingTime + kDropshipFadeDelay);
    // Without an impact the landing is the animation's end, which its time never passes.
    if (fallsDead(row)) return Util::isOver(m_owner->getAniTime(), landingTime) || m_owner->isEndAni();
    return m_owner->isEndAni();
}

void ActionDie::fade(float dt) {
    // fadeOut() is called every frame, and the removal and ghost wait until it returns true.
    if (!fadeOut(*m_owner, dt)) return;
    m_owner->setDelete(true);
    if (!m_owner->row().isHumanType()) return;
    SoundManager::getInstance()->playEffect(SoundId::HumanDieGhost);
    playGhostEffect(m_owner->getPosition());
}

void ActionDie::finish() {
    m_finished = true;
    if (m_rebirth.pending) {
        revive();
        return;
    }

    const auto& row = m_owner->row();
    if (row.isUndeadType()) {
        // Only x is moved during the fall, so the end event of a falling unit is placed at ground
        // height explicitly.
        dieEndEvent({m_owner->getPositionX(), fallsDead(row) ? battlefield::kGroundY : m_owner->getPositionY()});
    }
    if (row.isThor()) m_owner->setDelete(true);
    if (m_owner->hasPoisonStackFull()) createLava();
}

// Each branch but the last leads to immediate removal. Gold skeletons and wraiths are removed even
// when the roll for a wave fails.
void ActionDie::dieEndEvent(Vec2 position) {
    const auto& row = m_owner->row();
    if (row.isBomberDark()) {
        leavePoisonTower(position.x);
    } else if (row.isBomberBlood()) {
        playBomb({position.x, kBombY});
        summonWave(position);
    } else if (row.isSkeletonGold() || row.isWraithGold()) {
        playWarpEffect(position);
        if (rollChance(m_owner->getSummonWaveRate())) summonWave(position);
    } else if (!row.isGargoyleDark() && !row.isCatapult() && !row.isJjong() && !row.isCannibalPlant()) {
        return;  // It stays until it has faded.
    }
    m_owner->setDelete(true);
}

void ActionDie::leavePoisonTower(float x) {
    const TowerTemplate* row = tables().findTowerTemplate(tables().getTowerPoisonID());
    if (!row || !isBattleScene()) return;
    const int drawOrder = TowerManager::getSingleDrawOrder(row);
    if (auto* effects = BattleEffects::current()) {
        // Two clouds flank the tower, one draw order above it: for x 300 they sit at 275 and 325.
        effects->playPoisonGasEffect({x - kGasSpread, kGasY}, drawOrder + 1);
        effects->playPoisonGasEffect({x + kGasSpread, kGasY}, drawOrder + 1);
    }
    TowerBase* tower = TowerManager::sharedTowerManager()->createTower(
        {.templateId = row->id, .humanTeam = false, .position = {x, kBombY}}, drawOrder);
    if (tower) tower->setDuration(kPoisonTowerSeconds);
}

void ActionDie::summonWave(Vec2 position) {
    if (m_owner->getSummonWaveID() > 0) summonWaveAt(*m_owner, m_owner->getSummonWaveID(), position);
}

void ActionDie::revive() {
    // Taking the ids and clearing m_rebirth in one step means the pending flag cannot carry over
    // into the next death.
    const Rebirth rebirth = std::exchange(m_rebirth, {});
    m_owner->delBuff(buffs::kRebirth);
    m_owner->setHP(m_owner->getHPMax());
    unitRules::regainTeamHP(m_owner->isHumanTeam(), m_owner->getHPMax());
    standWith(*m_owner, AniType::Standup);
    if (m_owner->row().isOrcWarrior()) m_owner->setBlended(true);
    m_owner->addBuff(rebirth.buff1);
    m_owner->addBuff(rebirth.buff2);
}

void ActionDie::createLava() {
    engine::log("[ActionDie::update] poison stack full create lava!!!!!");
    if (game().isGameOver()) return;
    // The lava fights for the side opposing the dead unit, and its template id comes from the
    // poison stack.
    CharacterBase* lava = spawnBeside(
        *m_owner, {.templateId = m_owner->getPoisonStackConditonVaule(), .humanTeam = !m_owner->isHumanTeam()},
        m_owner->getPosition());
    if (lava) lava->playAction(ActionType::Stand, ActionArgument::kSpawn, true);
}
