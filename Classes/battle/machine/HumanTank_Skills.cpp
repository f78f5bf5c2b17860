// The war machine's active skill and its two top skills: cooldowns, effects, volleys, and their use in auto battle.
#include "battle/effects/BattleEffects.h"
#include "battle/hud/GameUILayer.h"
#include "battle/machine/HumanTank.h"
#include "battle/machine/TankSkillKinds.h"
#include "battle/session/GameEventManager.h"
#include "battle/session/GameManager.h"
#include "battle/session/MultiGameManager.h"
#include "battle/session/SceneGame.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerManager.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/player/GameDataManager.h"
#include "data/social/GuildDataManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "foundation/Timers.h"
#include "foundation/UtilGame.h"
#include "templates/GlobalTemplate.h"
#include "templates/MissileTemplate.h"
#include "templates/TemplateManager.h"

using namespace engine;
using battlefield::kGroundY;

namespace {

constexpr float kFarLaneY = 80;
constexpr int kFarLaneZ = 50;
/// The blessing hands its drop of light its width in widths of this.
constexpr float kDropArtWidth = 128;
constexpr int kSummonLane = 4;
constexpr int kSummonZ = 63;
constexpr int kWarriorClass = 1;

constexpr int kIceBoltMissileType = 10;
constexpr int kTideMissileClass = 96;
constexpr float kTideStopDistance = 90;  // From the castle.

// For this last part of the delay before an automatic use, the skill's button is shown as
// selected.
constexpr float kAutoHighlightTime = 0.2f;

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

CharacterManager& units() {
    return *CharacterManager::sharedCharacterManager();
}

float screenHeight() {
    return Director::get().getWinSize().height;
}

// One name gives both files: griffon_buff leads to rig/griffon_buff.skel and
// effect/griffon_buff.plist. The animation is always "attack".
RigEffect skillEffect(std::string_view name, Vec2 at, int z) {
    return {.skeleton = fmt::format("rig/{}.skel", name),
            .sheet = fmt::format("effect/{}.plist", name),
            .animation = "attack",
            .at = at,
            .z = z};
}

void playAcrossScreen(std::string_view name) {
    constexpr int kColumns = 5;
    constexpr float kColumnWidth = 121.5f;
    auto* effects = BattleEffects::current();
    if (!effects) return;
    for (int column = 0; column < kColumns; ++column) {
        // Half a column is added to centre each effect in its column: x runs 60.75, 182.25 and on
        // to 546.75.
        const float x = kColumnWidth * (static_cast<float>(column) + 0.5f);
        effects->playRigEffectAtScreenEffect(skillEffect(name, {x, screenHeight()}, 0));
    }
}

void playEnergyGlow() {
    RigEffect glow = skillEffect("orc_mana", {32, 108}, 99);
    // The animation loops, so it is the lifetime that ends it, whatever the length of the buff
    // itself.
    glow.loop = true;
    glow.lifetime = 2.6f;
    if (auto* effects = BattleEffects::current()) effects->playRigEffectAtUI(glow);
}

// The scope reaches to both sides of x: a scope of 200 at 700 blesses the units from 500 to 900.
// The units get their buff even when there is no effects layer to show the drop.
void blessArea(const SkillTemplate& skill, float x) {
    const auto scope = static_cast<float>(skill.getScope(1));
    if (auto* effects = BattleEffects::current()) {
        effects->playEffectTankSleipnirDrop({x, kFarLaneY}, scope / kDropArtWidth, kFarLaneZ);
    }
    units().addBuffHumanCharactersInScope(x - scope, x + scope, skill.buff1, 0);
}

void buildTower(const SkillTemplate& skill, int level, float x) {
    // For a skill of this type missile_id holds the id of a tower template. The tower's level is
    // that of the skill slot, while its duration is read for level 1.
    const TowerInitData data{.templateId = skill.missile_id, .level = level, .position = {x, kFarLaneY}};
    TowerBase* tower = TowerManager::sharedTowerManager()->createTower(data, kFarLaneZ);
    if (!tower) return;
    tower->setHumanTeam(true);
    tower->setDuration(skill.getDuration(1));
}

void summonUnit(const SkillTemplate& skill, float x) {
    const UnitPlacement place{{x, UtilGame::getLineHeightByDrawOrder(kSummonZ)}, kSummonLane, kSummonZ};
    // Here summon_wave_id is the id of a character template; summonRusalkaWarriors uses the same
    // field as the id of a wave.
    CharacterBase* unit = units().createCharacterAtLine({.templateId = skill.summon_wave_id, .reserve = true}, place);
    if (unit) unit->playAction(ActionType::Stand, ActionArgument::kSpawn, true);
}

// In multiplayer and in guild raids the warrior comes from the record kept for the battle,
// otherwise from the unit item the player has selected. The result may be empty, and the caller
// checks it.
UnitRecord playersWarrior() {
    const auto* siege = MultiGameManager::sharedInstance();
    if (siege->isMultiMode() || GuildDataManager::sharedGuildDataManager()->isGuildRaidMode()) {
        return siege->getRusalkaWarrior();
    }
    return ItemDataManager::sharedItemDataManager()->getSelectedUnitItemData(kWarriorClass);
}

/// Two of the player's own Rusalka warrior, or else the skill's wave.
void summonRusalkaWarriors(const SkillTemplate& skill, int level) {
    const UnitRecord warrior = playersWarrior();
    const CharacterTemplate* row = warrior ? tables().findCharacterTemplate(warrior->m_templateId) : nullptr;
    // The wave steps in when there is no record, when its template is not found, or when the
    // selected unit is not a Rusalka warrior.
    if (!row || !row->isRusalkaWarrior()) {
        GameEventManager::getInstance()->addWave({.waveId = skill.summon_wave_id, .humanTeam = true, .level = level});
        return;
    }
    // The second warrior follows the first by 0.3 seconds. Both keep the level and the record of
    // the player's own item.
    for (const float delay : {0.f, 0.3f}) {
        units().addSpawnReserve({.delay = delay, .templateId = row->id, .level = warrior->m_level, .record = warrior});
    }
}

void highlightButton(GameUILayer& hud, int slot) {
    if (slot == TankSkill::kActive) {
        hud.selectedTankActiveSkillBtn();
    } else {
        // Top skill buttons are numbered by their distance from kActive, so the order of the slots
        // in TankSkill must stay in step with the HUD's numbers.
        hud.selectedTankTopSkillBtn(slot - TankSkill::kActive);
    }
}

// Does what a tap would do. The active skill goes out as an input event of the scene, while a top
// skill is handed to the HUD to carry out.
void pressButton(SceneGame& scene, GameUILayer& hud, int slot) {
    if (slot == TankSkill::kActive) {
        hud.unselectedTankActiveSkillBtn();
        hud.disableTankActiveSkillBtn();
        scene.addInputEventData(InputEventType::TankActiveSkill);
        return;
    }
    const int button = slot - TankSkill::kActive;
    hud.unselectedTankTopSkillBtn(button);
    hud.disableTankTopSkillBtn(button);
    hud.doTankTopSkill(button);
}

}  // namespace

int HumanTank::getSkillLevel(int slot) const {
    // A slot out of range counts as level 0, which isEnableSkill in turn reads as not enabled.
    return isSlot(slot) ? m_slots[slot].level : 0;
}

std::string HumanTank::getSkillIconName(int slot) const {
    return rowOrBlank(getSkillTemplate(slot)).icon;
}

bool HumanTank::isEnableSkill(int slot) const {
    return getSkillLevel(slot) > 0;
}

bool HumanTank::isCooltimeSkill(int slot) const {
    return isSlot(slot) && timers::isRunning(m_slots[slot].cooldown);
}

float HumanTank::getTopSkillCooltimePercentage(int slot) const {
    // A share from 0 to 1 of the cooldown still to come, not a percentage: 3 seconds left of 12
    // give 0.25. The check in front also guards the index.
    return isCooltimeSkill(slot) ? m_slots[slot].cooldown / m_slots[slot].cooldownTotal : 0;
}

void HumanTank::onActiveSkill() {
    SkillSlot& active = m_slots[TankSkill::kActive];
    if (!active.skill) return;
    // The cooldown starts with the use, so it already runs while a volley is being fired.
    active.cooldown = active.cooldownTotal;

    if (shootTypeOf(*active.skill) == ShootType::Volley) {
        startVolley(TankSkill::kActive);
        // A cannon volley under way is dropped, so that the two do not fire over each other. The
        // cannon then waits for the resume delay that startVolley has set.
        m_slots[TankSkill::kCannon].volley = {};
        // Only the beginning is played here. TankFigure goes on to the loop by itself, and
        // updateVolley plays the end when the volley is over.
        if (isEinherjar()) playBothAni(TankAniType::Shoot2Begin, true);
    } else {
        shootActiveMissile();
        playBothAni(TankAniType::Shoot, true);
    }
}

// Needs an active skill in its slot; onActiveSkill has checked that before it shoots or starts a
// volley.
void HumanTank::shootActiveMissile() {
    const MissileTemplate* missile = tables().findMissileTemplate(m_slots[TankSkill::kActive].skill->missile_id);
    if (!missile) return;
    // refreshDotLine stores no shot velocity for the Einherjar, so its missile gets its own here
    // and flies level.
    const Vec2 velocity = isEinherjar() ? Vec2{missile->getVelocity(m_tankLevel), 0} : m_shotVelocity;
    createMissile(missile, getPosition() + m_muzzleOffset, velocity,
                  GameManager::sharedGameManager()->getCannonAngle());
}

void HumanTank::onTopSkill1(float x) {
    doTopSkill(TankSkill::kTop1, x);
}

void HumanTank::onTopSkill2(float x) {
    doTopSkill(TankSkill::kTop2, x);
}

void HumanTank::doTopSkill(int slot, float x) {
    SkillSlot& top = m_slots[slot];
    if (!top.skill) return;
    const bool usedUp = StageManager::getInstance()->isStageTankSkillTypeCount() &&
                        GameManager::sharedGameManager()->getCurTankSkillUseValue(slot - TankSkill::kTop1) < 1;
    // When the stage limits the uses and none is left, no cooldown is started. Nothing then runs
    // out in updateCooldowns, and so no new automatic use is prepared.
    top.cooldown = usedUp ? 0 : top.cooldownTotal;

    switch (static_cast<TankSkillType>(top.skill->type)) {
        case TankSkillType::Missile: castMissiles(slot, x); break;
        case TankSkillType::Buff: castBuff(*top.skill, x); break;
        case TankSkillType::Tower: buildTower(*top.skill, top.level, x); break;
        case TankSkillType::Summon:
            // The Rusalka's warriors enter by a spawn reserve or a wave, so x plays no part for
            // them.
            if (isRusalka()) {
                summonRusalkaWarriors(*top.skill, top.level);
            } else {
                summonUnit(*top.skill, x);
            }
            break;
    }
}

void HumanTank::castMissiles(int slot, float x) {
    const SkillTemplate& skill = *m_slots[slot].skill;
    switch (shootTypeOf(skill)) {
        case ShootType::Volley:
        case ShootType::Row:
            // A volley from the machine ignores the chosen x and starts from where the machine
            // stands.
            startVolley(slot, tankSkillClassOf(skill) == TankSkillClass::VolleyFromMachine ? getPositionX() : x);
            break;
        case ShootType::AtOnce:
            if (tankSkillClassOf(skill) == TankSkillClass::StrikeEveryEnemy) strikeEveryEnemy(skill);
            break;
        // Any other shoot type sends a single missile to x at ground level.
        default: createMissile(tables().findMissileTemplate(skill.missile_id), {x, kGroundY});
    }
}

void HumanTank::strikeEveryEnemy(const SkillTemplate& skill) {
    const MissileTemplate* missile = tables().findMissileTemplate(skill.missile_id);
    int left = skill.missile_count;
    // Walks a copy of the list, because createMissile also moves the new missile a first step, and
    // the manager's own list may change under the loop.
    for (const CharacterBase* enemy : CharacterList(units().getUndeadCharacters())) {
        if (left <= 0) return;
        if (!enemy->canAttackable()) continue;
        createMissile(missile, {enemy->getPositionX(), kGroundY});
        --left;
    }
    // However many are left over, just one goes to the castle: a count of 5 against 3 attackable
    // enemies makes 4 missiles, and against 5 enemies the castle gets none.
    if (left > 0) createMissile(missile, {UtilGame::getUndeadPortalPos().x, kGroundY});
}

void HumanTank::castBuff(const SkillTemplate& skill, float x) {
    GameUILayer* hud = UtilGame::getGameUILayer();
    switch (tankSkillClassOf(skill)) {
        case TankSkillClass::BlessArea: blessArea(skill, x); break;
        case TankSkillClass::BerserkerCry:
            playAcrossScreen("berserker_buff");
            units().addBuffAllHumanCharacters(skill.buff1, skill.buff2);
            break;
        case TankSkillClass::GriffonCry:
            playAcrossScreen("griffon_buff");
            units().addBuffAllHumanCharacters(skill.buff1, skill.buff2);
            break;
        case TankSkillClass::OrcCurse:
            playAcrossScreen("orc_buff");
            units().addBuffAllUndeadCharacters(skill.buff1, skill.buff2);
            break;
        case TankSkillClass::EnergyUp:
            startBuff(TankBuffKind::EnergyUp, skill.getDuration(1), static_cast<float>(skill.buff_rate));
            playEnergyGlow();
            break;
        case TankSkillClass::UnitCooltimeFast:
            if (const BuffTemplate* buff = tables().findBuffTemplate(skill.buff1)) {
                // The table holds a percentage and the buff wants a share: a value of 30 becomes
                // 0.3.
                const auto share = static_cast<float>(buff->getValue(1, 0) * 0.01);
                startBuff(TankBuffKind::UnitCooltimeFast, buff->getDuration(1), share);
                if (hud) hud->OnSkillFastCooltime();
            }
            break;
        case TankSkillClass::FillBerserkerGauge:
            // The gauge is filled before the HUD is told to redraw it, so that it shows the new
            // value.
            GameManager::sharedGameManager()->fullEinherjarBerserkerCount();
            if (hud) hud->UpdateEinherjarGage();
            break;
        default: break;
    }
}

void HumanTank::updateCooldowns(float dt) {
    // The cannon's slot is left out because m_shotTimer keeps its time.
    for (int i = TankSkill::kActive; i < TankSkill::kCount; ++i) {
        SkillSlot& slot = m_slots[i];
        if (timers::runsOut(slot.cooldown, dt)) {
            // The end of a cooldown starts the short wait after which updateAutoSkill uses the
            // skill in auto battle.
            slot.autoUseDelay = static_cast<float>(tables().globals().m_tankImpactTime);
        }
    }
}

// Needs a skill in the slot. Five missiles at 0.2 seconds each make a volley of 1 second, with the
// first shot after 0.2 seconds and not at once.
void HumanTank::startVolley(int slot, float targetX) {
    const SkillTemplate& skill = *m_slots[slot].skill;
    m_slots[slot].volley = {.timeLeft = static_cast<float>(skill.missile_count) * skill.missile_per_time,
                            .untilNextShot = skill.missile_per_time,
                            .targetX = targetX};
    // Only volleys of the cannon and the active skill hold the cannon back; it goes on firing
    // during a top skill.
    if (slot <= TankSkill::kActive) m_cannonResumeDelay = skill.missile_delay_time;
}

// Returns false only when a shot was due and its missile has no row; an idle slot counts as
// success.
bool HumanTank::updateVolley(int slot, float dt) {
    Volley& volley = m_slots[slot].volley;
    if (!timers::isRunning(volley.timeLeft)) return true;

    // Shots come before the countdown, because the last one falls due just as the volley ends and
    // would be lost if the volley were cleared first.
    if (timers::runsOut(volley.untilNextShot, dt)) {
        // Counted before the shot is made, so the first shot already sees 1. shootVolley and
        // nextVolleyX rely on that.
        ++volley.shots;
        volley.untilNextShot = m_slots[slot].skill->missile_per_time;
        if (!shootVolley(slot)) return false;
    }
    if (timers::countDown(volley.timeLeft, dt)) {
        volley = {};
        if (isEinherjar() && slot == TankSkill::kActive) playBothAni(TankAniType::Shoot2End, true);
    }
    return true;
}

bool HumanTank::shootVolley(int slot) {
    if (slot >= TankSkill::kTop1) {
        const MissileTemplate* missile = tables().findMissileTemplate(m_slots[slot].skill->missile_id);
        if (!missile) return false;
        // Ice bolts of the first top skill start 10 above the upper edge of the screen and fall;
        // all other top skill volleys start at the ground.
        const bool fromTheSky = slot == TankSkill::kTop1 && missile->type == kIceBoltMissileType;
        createMissile(missile, {nextVolleyX(slot, *missile), fromTheSky ? screenHeight() + 10 : kGroundY});
        return true;
    }

    if (slot == TankSkill::kCannon) {
        // One missile for each shot of the volley; the count of the skill has already gone into
        // the volley's length.
        shootMissile(1);
    } else {
        shootActiveMissile();
    }
    // The Orc recoils once for a whole volley, and the Einherjar has a loop of its own.
    const bool holdsStill =
        (m_kind == TankKind::Orc && m_slots[slot].volley.shots > 1) || (isEinherjar() && slot == TankSkill::kActive);
    if (!holdsStill) playBothAni(TankAniType::Shoot, true);
    return true;
}

float HumanTank::nextVolleyX(int slot, const MissileTemplate& missile) {
    const SkillTemplate& skill = *m_slots[slot].skill;
    Volley& volley = m_slots[slot].volley;
    const int scope = skill.getScope(m_slots[slot].level);
    const int earlierShots = volley.shots - 1;

    if (slot == TankSkill::kTop2 && isRusalka()) {
        // Only the tide has a place of its own on the Rusalka's second top skill.
        if (missile.class_ != kTideMissileClass) return 0;
        // Each wave starts further on: from a target of 300 with an add value of 80 they come at
        // 300, 380 and 460.
        const float x = volley.targetX + static_cast<float>(earlierShots * skill.missile_add_value);
        const float castleX = UtilGame::getUndeadPortalAttackX();
        log("[x : {:f}, portalAttackX : {:f}]", x, castleX);
        // Ends the volley once a wave is this close to the castle. The x is still returned, so the
        // present wave is the last one made.
        if (Util::isAbove(x + kTideStopDistance, castleX)) volley.timeLeft = 0;
        return x;
    }
    if (slot == TankSkill::kTop2 && missile.isAudhumlaBomb()) {
        // The bombs walk back toward smaller x, one scope at a time: with a target of 800 and a
        // scope of 60 they fall at 800, 740 and 680.
        return volley.targetX - static_cast<float>(earlierShots * scope);
    }
    // Scatters the shots around the target, up to half a scope to each side. With a scope of 100
    // and a target of 800, a random 30 gives 820.
    return volley.targetX - (static_cast<float>(Util::getRandom(scope)) - static_cast<float>(scope) * 0.5f);
}

// Stops every volley and the cannon's pause, but leaves cooldowns and the shot timer as they are.
void HumanTank::resetMissileRapid() {
    for (SkillSlot& slot : m_slots) slot.volley = {};
    m_cannonResumeDelay = 0;
}

// Works only when the player has turned auto battle on and the stage allows it. It also steers the
// cannon, so neither happens otherwise.
void HumanTank::updateAutoSkill(float dt) {
    const bool autoBattle = GameDataManager::sharedGameDataManager()->isAutoBattle() &&
                            StageManager::getInstance()->isStageUsableAutoBattle();
    if (!autoBattle || isDie()) return;

    GameUILayer* hud = m_gameScene ? m_gameScene->getGameUILayer() : nullptr;
    for (int slot = TankSkill::kActive; slot < TankSkill::kCount; ++slot) {
        float& delay = m_slots[slot].autoUseDelay;
        // A skill is used only if it has a level, is not cooling down, and its wait is still
        // running. A wait that has run out is not started again until updateCooldowns sets it.
        if (!isEnableSkill(slot) || isCooltimeSkill(slot) || !timers::isRunning(delay)) continue;
        const bool due = timers::runsOut(delay, dt);
        if (!hud) continue;
        // The highlight comes before the press, since pressButton takes it off again.
        if (Util::isBelow(delay, kAutoHighlightTime)) highlightButton(*hud, slot);
        if (due) pressButton(*m_gameScene, *hud, slot);
    }
    updateAutoCannonControl(dt);
}
