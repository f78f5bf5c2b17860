/*
 * Lets a spore sink from the air and turns its end into effects, damage and new units. Each update
 * moves it first and then checks the Vana timer, the height where it joins the ground units, and
 * the landing. Both endings, burstVana() and land(), mark the owner for deletion and settle the
 * enemy's gauge before anything grows. landingOf() picks the effect and seedling by the kind of
 * spore, and a snow spore goes on to burstSnow(), which frees a unit and strikes with the spore's
 * first skill.
 */
#include "battle/heroes/movement/ActionDropSpore.h"

#include "battle/actions/ActionRules.h"
#include "battle/actions/ActionStand.h"
#include "battle/session/MultiGameManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/modes/ArenaManager.h"
#include "data/social/GuildDataManager.h"
#include "data/stage/StageManager.h"
#include "foundation/Timers.h"
#include "foundation/UtilGame.h"

using namespace actions;
using engine::Vec2;

namespace {

constexpr float kDriftSpeed = 100;
constexpr float kLandingY = 75;
constexpr float kGroundY = 80;
constexpr float kJoinGroundY = 130;
constexpr float kSnowJoinGroundY = 120;
constexpr int kSeedlingLane = 2;
constexpr float kReleasedAttackDelay = 0.333f;

// Undead classes that grow where a spore lands.
constexpr int kPlant = 12;
constexpr int kIceScorpion = 14;
constexpr int kFireSpider = 15;
constexpr int kSporePlant = 16;
constexpr int kFirePlant = 17;
constexpr int kCannibalPlant = 40;

/// What a spore's landing shows and grows, 0 for none.
struct Landing {
    // A pointer to the effect method, so that landingOf() can choose it as data. Null plays
    // nothing.
    void (BattleEffects::*effect)(Vec2, float, int) = nullptr;
    int seedlingClass = 0;
};

// The first kind that matches wins. A spore that matches none, such as a plain snow spore, gets an
// empty Landing and so neither effect nor seedling.
Landing landingOf(const CharacterTemplate& row) {
    if (row.isSporePlantNormal()) return {&BattleEffects::playEffectPlantExplosion, kPlant};
    if (row.isSporePlantFire()) return {&BattleEffects::playEffectPlantExplosion, kFirePlant};
    if (row.isSporePlantCannibal()) return {&BattleEffects::playEffectPlantExplosion, kCannibalPlant};
    if (row.isSporeSpiderFire()) return {&BattleEffects::playEffectMusSporeBomb, kFireSpider};
    // Vana spores are kept out here because burstVana() grows their units instead.
    if (row.isSporeScorpionFire() && !row.isSporeVana()) return {&BattleEffects::playEffectNIflSporeBomb, kIceScorpion};
    return {};
}

bool drifts(const CharacterTemplate& row) {
    return row.isSporeSpiderFire() || row.isSporeScorpionFire();
}

// What grows always joins the enemy side in lane 2 at the spore's level, whatever lane the spore
// fell in. The result can be null, so test it before use.
CharacterBase* growAt(const CharacterBase& spore, int templateId, Vec2 position) {
    return units().createCharacterAtLine(
        {.templateId = templateId, .level = spore.getLevel(), .humanTeam = false, .reserve = true},
        {position, kSeedlingLane, UtilGame::getDrawOrderUnit(kSeedlingLane)});
}

void playMelt(std::string_view name, Vec2 at, int lane) {
    playEffect(name, "spawn", at, UtilGame::getDrawOrderUnitEffect(lane));
}

bool isSiege() {
    return MultiGameManager::sharedInstance()->isMultiMode();
}

}  // namespace

void ActionDropSpore::enter(int) {
    if (!m_owner) return;
    m_airborne = true;
    m_fallSpeed = m_owner->getSpeed();
    m_owner->playAni(AniType::Stand);
    // A draw of 2 sets the timer to 5. Other spores keep it at 0, which updateMove() takes as no
    // timer at all.
    if (m_owner->row().isSporeVana()) m_vanaTimer = static_cast<float>(3 + Util::getRandom(5));
}

void ActionDropSpore::update(float dt) {
    if (!m_owner) return;
    ActionBase::update(dt);
    if (!isBattleScene()) return;
    updateMove(dt);
}

void ActionDropSpore::updateMove(float dt) {
    const CharacterTemplate& row = m_owner->row();
    m_owner->setPositionY(m_owner->getPositionY() - dt * m_fallSpeed);
    if (drifts(row)) moveX(*m_owner, -kDriftSpeed * dt);

    if (Util::isOver(m_vanaTimer, 0.0f)) {
        if (timers::countDown(m_vanaTimer, dt)) burstVana();
    }

    // Read after the move, so both height checks below see where the spore is now.
    const float y = m_owner->getPositionY();
    // Joining happens once, above the landing height: a plain spore sinking from 135 to 128 passes
    // 130 and joins, but lands only at 80. m_airborne keeps the change from being repeated on
    // later updates.
    if (m_airborne && Util::isBelow(y, row.isSnowSpore() ? kSnowJoinGroundY : kJoinGroundY)) {
        m_airborne = false;
        m_owner->setChangeListType(ChangeListType::Land);
    }
    // A snow spore sinks to the line of its own lane, the others to one fixed height.
    const float ground = row.isSnowSpore() ? UtilGame::getLineHeightByLineIndex(m_owner->getLineIndex()) : kGroundY;
    if (Util::isBelow(y, ground)) land(ground);
}

void ActionDropSpore::burstVana() {
    // The owner's HP, level and position are still read after this mark, so the object has to
    // outlive the call.
    m_owner->setDelete(true);
    takeHPFromTeam();
    const Vec2 position = m_owner->getPosition();
    if (auto* effects = BattleEffects::current()) {
        effects->playEffectVanaBombExplosion(position, 1, battlefield::kSmallEffectZ);
    }
    const int templateId = tables().getCharacterUndeadID(kSporePlant, 1);
    // One falls to each side, a little lower. The draws come in this order: left x, left y, right x, right y.
    const int leftX = Util::getRandom(10);
    const int leftY = Util::getRandom(10);
    if (CharacterBase* left = growAt(*m_owner, templateId, position)) {
        // Draws of 4 and 7 put the left unit 24 to the left and 7 lower.
        left->setPosition(position - Vec2{static_cast<float>(leftX + 20), static_cast<float>(leftY)});
    }
    // Drawn even when the left unit could not be created, so this method takes the same number of
    // position draws either way.
    const int rightX = Util::getRandom(10);
    const int rightY = Util::getRandom(10);
    if (CharacterBase* right = growAt(*m_owner, templateId, position)) {
        right->setPosition(position + Vec2{static_cast<float>(rightX + 20), -static_cast<float>(rightY)});
    }
}

void ActionDropSpore::land(float ground) {
    const bool snow = m_owner->row().isSnowSpore();
    // Set before the seedling grows, because growAt() is given this position: a plain spore that
    // reached 80 leaves its plant at 75.
    m_owner->setPositionY(snow ? ground : kLandingY);
    m_owner->setDelete(true);
    takeHPFromTeam();

    playLandingEffect();
    const int seedlingClass = landingOf(m_owner->row()).seedlingClass;
    if (seedlingClass > 0) {
        const int templateId = tables().getCharacterUndeadID(seedlingClass, 1);
        // An id of 0 or less means there is no such unit, and the spore bursts without leaving
        // one.
        if (templateId > 0) growAt(*m_owner, templateId, m_owner->getPosition());
    }
    if (snow) burstSnow(ground);
}

void ActionDropSpore::playLandingEffect() {
    const Landing landing = landingOf(m_owner->row());
    auto* effects = BattleEffects::current();
    if (!landing.effect || !effects) return;
    // Measured from the ground height and not from the owner, which land() has already put at 75:
    // a spore 40 high shows its burst at 100.
    const Vec2 at{m_owner->getPositionX(), kGroundY + m_owner->getHeight() / 2};
    (effects->*landing.effect)(at, 1, battlefield::kSmallEffectZ);
}

void ActionDropSpore::burstSnow(float ground) {
    // The freed unit goes straight to standing and has its attack delay shortened, so it joins the
    // fight soon after the burst. The cast guards against another action having taken the place of
    // the stand.
    if (CharacterBase* released = releaseFrozen()) {
        released->playAction(ActionType::Stand, 0, true);
        if (auto* stand = dynamic_cast<ActionStand*>(released->getNowAction())) {
            stand->resetTime();
            stand->setAttackDelayTime(kReleasedAttackDelay);
        }
    }

    const float x = m_owner->getPositionX();
    const float centre = ground + m_owner->getHeight() / 2;
    playEffect("snow_crystal_bomb", "bomb1", {x, centre});
    playEffect("snow_crystal_bomb", "bomb2", {x - 30, centre - 30});
    playEffect("snow_crystal_bomb", "bomb3", {x + 40, centre - 40});

    m_skill = tables().findSkillTemplate(m_owner->getSkillID(0));
    // Without a skill the spore still frees its unit and shows its crystals, but harms nobody.
    if (!m_skill) return;
    const Vec2 position = m_owner->getPosition();
    // The strike goes to the side opposite the spore's own.
    if (m_owner->isHumanTeam()) {
        checkDamageByUndeadCharacter(position, 0, m_skill->m_attackCount);
    } else {
        checkDamageByHumanCharacter(position, 0, m_skill->m_attackCount);
    }
}

// Null when there is nobody to free. Otherwise the unit takes over the spore's lane, draw order
// and place here, since not every way of creating it is given them.
CharacterBase* ActionDropSpore::releaseFrozen() {
    CharacterBase* unit = m_owner->isHumanTeam() ? releaseHuman() : releaseEnemy();
    if (!unit) return nullptr;
    const int lane = m_owner->getLineIndex();
    unit->setLineIndex(lane);
    unit->setZOrder(UtilGame::getDrawOrderUnit(lane));
    unit->setPosition(m_owner->getPosition());
    return unit;
}

CharacterBase* ActionDropSpore::releaseHuman() {
    playMelt("snow_crystal_melt", m_owner->getPosition(), m_owner->getLineIndex());
    // In a siege or guild raid the unit comes from the record the spore carries; elsewhere from
    // the player's selection, where set index 103 stands for entry 3.
    if (!isSiege() && !GuildDataManager::sharedGuildDataManager()->isGuildRaidMode()) {
        return units().createSelectedHuman(m_owner->getSetIndex() - 100, false);
    }
    const UnitRecord& record = m_owner->getItemDataUnit();
    if (!record) return nullptr;
    return units().createCharacter(
        {.templateId = record->m_templateId, .level = record->m_level, .humanTeam = true, .record = record});
}

CharacterBase* ActionDropSpore::releaseEnemy() {
    playMelt("snow_crystal_melt_un", m_owner->getPosition(), m_owner->getLineIndex());
    if (isSiege()) {
        const UnitRecord& record = m_owner->getItemDataUnit();
        if (!record) return nullptr;
        return units().createCharacter({.templateId = record->m_templateId,
                                        .level = record->m_level,
                                        .humanTeam = false,
                                        .record = record,
                                        .reserve = true});
    }
    // In the arena the melting is shown but no enemy comes out.
    if (ArenaManager::sharedInstance()->isArenaMode()) return nullptr;
    const int lane = m_owner->getLineIndex();
    // Outside siege and arena the spore carries no record to use: its summon wave id serves as the
    // template, and the unit gets the spore's level.
    return units().createCharacterAtLine({.templateId = m_owner->getSummonWaveID(),
                                          .level = m_owner->getLevel(),
                                          .humanTeam = false,
                                          .alternativeSkin = m_owner->isUndeadians(),
                                          .reserve = true},
                                         {m_owner->getPosition(), lane, UtilGame::getDrawOrderUnit(lane)});
}

// An enemy spore that is gone leaves the enemy's gauge as a slain unit would; where there is a stage boss, the gauge
// is the boss's. The player's snow spore is no part of the enemy's gauge.
void ActionDropSpore::takeHPFromTeam() {
    const auto* stage = StageManager::getInstance();
    if (m_owner->isHumanTeam() || stage->hasStageBoss()) return;
    if (!stage->isStageModeTypeArena() && !stage->isStageModeTypeDieAllMonsters()) return;
    // The HP is cut to a whole number, so 37.8 takes 37 from the gauge.
    ArenaManager::sharedInstance()->minusCurHPEnemy(static_cast<int>(m_owner->getHP()));
}
