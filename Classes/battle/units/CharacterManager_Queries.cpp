// Who stands where, and what is done to many units at once.
#include "battle/actions/ActionBase.h"
#include "battle/machine/HumanTank.h"
#include "battle/machine/UndeadPortal.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "battle/units/UnitRules.h"
#include "engine/core/Log.h"
#include "foundation/Util.h"
#include "templates/SkillTemplate.h"

namespace {

using Unit = CharacterBase;

// Skill class that playAllRusalkaSkillAppearance refuses to interrupt; a unit attacking with any
// other class of skill may be switched over.
constexpr int kAppearanceSkillClass = 1;

// Answers the first match in list order, which need not be the nearest unit, or null when nothing
// matches.
template <class Test>
Unit* findFirst(const CharacterList& units, Test test) {
    const auto found = std::ranges::find_if(units, test);
    return found == units.end() ? nullptr : *found;
}

// The result is a list of its own, so callers can act on the units even if that changes the
// manager's list meanwhile.
template <class Test>
CharacterList findAll(const CharacterList& units, Test test) {
    CharacterList found;
    std::ranges::copy_if(units, std::back_inserter(found), test);
    return found;
}

// Tests the unit's position, not its front, and turns down units that cannot be attacked. The
// bounds are captured by value, so the returned test stays valid after this call ends.
auto standsIn(float from, float to, bool skipWizards = false) {
    return [=](const Unit* unit) {
        return Util::isInMinMax(unit->getPositionX(), from, to) && unit->canAttackable() &&
               !(skipWizards && unit->row().isWizard());
    };
}

// Like standsIn, but measured at the unit's front edge, so a unit whose position is still outside
// the range can already count.
auto frontIn(float from, float to) {
    return [=](const Unit* unit) { return Util::isInMinMax(unit->getFrontX(), from, to) && unit->canAttackable(); };
}

// Either point is enough. For a range of 100 to 200, a unit at 90 with its front at 110 counts,
// and so does one at 190 with its front at 210.
auto reachesInto(float from, float to) {
    return [=](const Unit* unit) { return frontIn(from, to)(unit) || standsIn(from, to)(unit); };
}

// Compares the index alone, so a unit that is dying but still listed is found too.
auto hasIndex(int uniqueIndex) {
    return [=](const Unit* unit) { return unit->getUniqueIndex() == uniqueIndex; };
}

// Several units can share a template id, which is why the setForce methods pair this with findAll.
auto hasId(int templateId) {
    return [=](const Unit* unit) { return unit->getID() == templateId; };
}

bool isRusalka(const Unit* unit) {
    return unit->row().isRusalkaSeries();
}

bool isStandingOrWalking(const Unit* unit) {
    return unit->getNowActionType() == ActionType::Stand || unit->getNowActionType() == ActionType::Move;
}

void addBuffs(const CharacterList& units, int buff1, int buff2) {
    for (Unit* unit : units) {
        if (!unit->canAttackable()) continue;
        unit->addBuff(buff1);
        unit->addBuff(buff2);
    }
}

// The scope is the full width, centred on the source: with the source at 500 and a scope of 200,
// units from 400 to 600 are reached. The source itself and bosses get nothing, and standsIn drops
// units that cannot be attacked.
void addAura(const CharacterList& units, const Unit* source, int buff1, int buff2, float scope) {
    const auto inReach = standsIn(source->getPositionX() - scope / 2, source->getPositionX() + scope / 2);
    for (Unit* unit : units) {
        if (unit == source || unit->row().isBossType() || !inReach(unit)) continue;
        unit->addBuff(buff1);
        unit->addBuff(buff2);
    }
}

/// Stage directions do not raise the dying.
void forceAction(const CharacterList& units, ActionType type) {
    for (Unit* unit : units) {
        if (unit->getNowActionType() != ActionType::Die) unit->playAction(type, 0, true);
    }
}

// Takes the first list by value and appends to that copy, so member lists passed in stay as they
// are and callers loop over a snapshot.
CharacterList joined(CharacterList first, const CharacterList& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

// NPCs are left out. Human units come before undead ones and walkers before flyers within each
// team, an order that findCharacterByID inherits.
CharacterList CharacterManager::getFighters() const {
    return joined(joined(m_humans, m_flyingHumans), joined(m_undead, m_flyingUndead));
}

// The unit is skipped by address because its own rectangle would otherwise count as a collision.
// Flying humans are not looked at.
bool CharacterManager::isCollisionOtherHumanCharacters(const CharacterBase* unit) const {
    return std::ranges::any_of(
        m_humans, [unit](const Unit* other) { return other != unit && other->getRect().intersects(unit->getRect()); });
}

// Without a match the answer is a default vector, which does not say that nobody was there.
// isFlyUndeadCharacterInScope applies the same test and tells the two cases apart.
engine::Vec2 CharacterManager::getUndeadFlyTargetPos(float from, float to) const {
    const Unit* flyer = findFirst(m_flyingUndead, frontIn(from, to));
    return flyer ? flyer->getPosition() : engine::Vec2{};
}

// The buff's value serves as a divisor of each unit's maximum HP: a value of 10 gives a unit with
// 505 HP at most 50 back, as the fraction is cut off.
void CharacterManager::healAllRusalka(bool humanTeam, int buffId) {
    const BuffTemplate* buff = unitRules::findBuff(buffId);
    const int divisor = buff ? static_cast<int>(buff->getValue(1, 0)) : 0;
    // Stops a missing buff, or a value such as 0.5 that truncates to 0, from leading to a division
    // by zero.
    if (divisor < 1) return;
    for (Unit* unit : findAll(getCharacters(humanTeam), isRusalka)) {
        if (unit->canAttackable()) unit->addHP(static_cast<int>(unit->getHPMax()) / divisor);
    }
}

void CharacterManager::playAllRusalkaSkillAppearance(bool humanTeam) {
    for (Unit* unit : findAll(getCharacters(humanTeam), isRusalka)) {
        // The current action is asked for its skill only during an attack; otherwise the skill
        // stays null and the unit must be standing or walking to qualify.
        const SkillTemplate* skill = unit->isAttackAction() ? unit->getNowAction()->getSkillTemplate() : nullptr;
        const bool free = isStandingOrWalking(unit) || (skill && skill->class_ != kAppearanceSkillClass);
        if (free && unit->canAttackable()) unit->playAction(ActionType::Attack, ActionArgument::kAppearance, true);
    }
}

// Asks isDie instead of canAttackable, so a living unit that cannot be attacked at the moment
// still loses its hiding buff. Flyers are not covered.
void CharacterManager::detectionHideUndeadCharacters(float from, float to) {
    for (Unit* unit : m_undead) {
        if (!unit->isDie() && Util::isInMinMax(unit->getFrontX(), from, to)) unit->delBuff(buffs::kHide);
    }
}

void CharacterManager::playAllVictoryAni(bool humansWon) {
    engine::log("[CharacterManager::playAllVictoryAni]");
    // Loops over a copy, so the list may change while buffs are removed and actions start.
    for (Unit* unit : CharacterList(getCharacters(humansWon))) {
        // Bosses do not celebrate unless they are of the boss god type.
        if (unit->isDie() || (unit->row().isBossType() && !unit->row().isBossGodType())) continue;
        unit->delAllBuff();
        // A Rusalka with a wave lets go of it and is put into the victory stand whatever it was
        // doing. Other units have to be standing or walking, or be an orc golem in mid-attack.
        if (isRusalka(unit) && unit->isCreatedRusalkaWave()) {
            unit->releaseRusalkaWave();
            unit->playAction(ActionType::Stand, ActionArgument::kVictory, true);
        }
        if (isStandingOrWalking(unit) || (unit->row().isOrcGolem() && unit->isAttackAction())) {
            unit->playAction(ActionType::Stand, ActionArgument::kVictory);
        }
    }
}

// Kills the losing team, walkers and flyers alike. Undead walkers still in their Drop action are
// passed over, while human walkers are taken without that test. The joined copy keeps the loop
// valid if die changes the manager's lists.
void CharacterManager::playAllDieAction(bool humansWon) {
    const auto hasLanded = [](const Unit* unit) { return unit->getNowActionType() != ActionType::Drop; };
    const CharacterList walkers = humansWon ? findAll(m_undead, hasLanded) : m_humans;
    for (Unit* unit : joined(walkers, getFlyCharacters(!humansWon))) {
        if (!unit->isDie()) unit->die(false);
    }
}

// Switches on each NPC's force-stand setting, whereas playAllStandActionHumanCharacters plays a
// Stand action through forceAction.
void CharacterManager::playAllStandActionNpcCharacters() {
    for (Unit* npc : m_npcs) npc->setForceStand(true);
}

void CharacterManager::resetProtectGod() {
    for (Unit* unit : m_flyingUndead) {
        if (unit->row().isProtectGod()) unit->resetProtectGodPos();
    }
}

CharacterBase* CharacterManager::getFirstUndeadCharacter() const {
    return findFirst(m_undead, &Unit::canAttackable);
}

CharacterBase* CharacterManager::getFirstUndeadFlyCharacter() const {
    return findFirst(m_flyingUndead, &Unit::canAttackable);
}

// Accepts any walker that is not dead, including one that getFirstUndeadCharacter would pass over
// because it cannot be attacked.
CharacterBase* CharacterManager::getFirstUndeadCharacterUseCamera() const {
    return findFirst(m_undead, std::not_fn(&Unit::isDie));
}

CharacterBase* CharacterManager::findHumanFlyCharacterByUniqueIndex(int uniqueIndex) const {
    return findFirst(m_flyingHumans, hasIndex(uniqueIndex));
}

CharacterBase* CharacterManager::findUndeadFlyCharacterByUniqueIndex(int uniqueIndex) const {
    return findFirst(m_flyingUndead, hasIndex(uniqueIndex));
}

// NPCs are searched last, so a fighter wins when both carry the same template id.
CharacterBase* CharacterManager::findCharacterByID(int templateId) const {
    return findFirst(joined(getFighters(), m_npcs), hasId(templateId));
}

// Flying humans do not count, and an empty list answers true.
bool CharacterManager::isHumanCharactersAllDie() const {
    return std::ranges::all_of(m_humans, &Unit::isDie);
}

// Unlike the human check, this needs the flyers dead as well. With both lists empty it answers
// true.
bool CharacterManager::isUndeadCharactersAllDie() const {
    return std::ranges::all_of(m_undead, &Unit::isDie) && std::ranges::all_of(m_flyingUndead, &Unit::isDie);
}

// Counts each listed Rusalka without asking whether it is alive; giveRusalkaEnergy bases its
// amount on this number.
int CharacterManager::getRusalkaCount(bool humanTeam) const {
    return static_cast<int>(std::ranges::count_if(getCharacters(humanTeam), isRusalka));
}

// The upper bound applies to the characters alone; the tank is compared with the lower one.
bool CharacterManager::isInScopeHumanTarget(float from, float to) const {
    return isInScopeHumanTank(from) || isInScopeHumanCharacter(from, to);
}

// Does not ask whether the tank is dead, which IsHumanTankInScope does.
bool CharacterManager::isInScopeHumanTank(float x) const {
    return m_tank && Util::isAbove(m_tank->getPositionX(), x);
}

// The isInScope queries for characters measure the unit's position, while the ones ending in
// CharacterInScope measure its front, so the two families can disagree about the same unit.
bool CharacterManager::isInScopeHumanCharacter(float from, float to, bool skipWizards) const {
    return std::ranges::any_of(m_humans, standsIn(from, to, skipWizards));
}

bool CharacterManager::isInScopeHumanFlyCharacter(float from, float to) const {
    return std::ranges::any_of(m_flyingHumans, standsIn(from, to));
}

bool CharacterManager::isInScopeUndeadCharacter(float from, float to, bool skipWizards) const {
    return std::ranges::any_of(m_undead, standsIn(from, to, skipWizards));
}

bool CharacterManager::isHumanCharacterInScope(float from, float to) const {
    return std::ranges::any_of(m_humans, frontIn(from, to));
}

bool CharacterManager::isFlyHumanCharacterInScope(float from, float to) const {
    return std::ranges::any_of(m_flyingHumans, frontIn(from, to));
}

bool CharacterManager::isUndeadCharacterInScope(float from, float to) const {
    return std::ranges::any_of(m_undead, frontIn(from, to));
}

bool CharacterManager::isFlyUndeadCharacterInScope(float from, float to) const {
    return std::ranges::any_of(m_flyingUndead, frontIn(from, to));
}

bool CharacterManager::IsHumanTankInScope(float from, float to) const {
    return m_tank && !m_tank->isDie() && Util::isInMinMax(m_tank->getFrontX(), from, to);
}

// The comparison runs the other way from isInScopeHumanTank: here x is tested against the castle's
// front, there the tank's position is tested against x.
bool CharacterManager::IsUndeadCastleInScope(float x) const {
    return m_castle && !m_castle->isDie() && Util::isAbove(x, m_castle->getFrontX());
}

// Wider than isHumanCharacterInScope, as a unit's position or its front may lie in the range. This
// list can therefore hold units when that query answers false.
CharacterList CharacterManager::getHumanCharactersInScope(float from, float to) const {
    return findAll(m_humans, reachesInto(from, to));
}

void CharacterManager::addAuraBuffHumanCharacters(const CharacterBase* source, int buff1, int buff2, float scope) {
    addAura(m_humans, source, buff1, buff2, scope);
}

// Who is in range is settled before the first buff is given, so a buff that moves a unit cannot
// change the selection.
void CharacterManager::addBuffHumanCharactersInScope(float from, float to, int buff1, int buff2) {
    addBuffs(findAll(m_humans, standsIn(from, to)), buff1, buff2);
}

// Reaches walkers and flyers, with no test for the dead or for units that cannot be attacked.
void CharacterManager::setSuperHumanCharacters(bool invincible) {
    for (Unit* unit : joined(m_humans, m_flyingHumans)) unit->setSuper(invincible);
}

void CharacterManager::setForceStandHumanCharacters(bool stand) {
    for (Unit* unit : joined(m_humans, m_flyingHumans)) unit->setForceStand(stand);
}

CharacterList CharacterManager::getUndeadCharactersInScope(float from, float to) const {
    return findAll(m_undead, reachesInto(from, to));
}

void CharacterManager::addAuraBuffUndeadCharacters(const CharacterBase* source, int buff1, int buff2, float scope) {
    addAura(m_undead, source, buff1, buff2, scope);
}

void CharacterManager::addBuffUndeadCharactersInScope(float from, float to, int buff1, int buff2) {
    addBuffs(findAll(m_undead, standsIn(from, to)), buff1, buff2);
}

void CharacterManager::setSuperUndeadCharacters(bool invincible) {
    for (Unit* unit : joined(m_undead, m_flyingUndead)) unit->setSuper(invincible);
}

void CharacterManager::setForceStandUndeadCharacters(bool stand) {
    for (Unit* unit : joined(m_undead, m_flyingUndead)) unit->setForceStand(stand);
}

// Walking humans only; the undead counterpart below includes its flyers.
void CharacterManager::addBuffAllHumanCharacters(int buff1, int buff2) {
    addBuffs(m_humans, buff1, buff2);
}

void CharacterManager::addBuffAllUndeadCharacters(int buff1, int buff2) {
    addBuffs(joined(m_undead, m_flyingUndead), buff1, buff2);
}

void CharacterManager::addBuffAllRusalka(bool humanTeam, int buff1, int buff2) {
    addBuffs(findAll(getCharacters(humanTeam), isRusalka), buff1, buff2);
}

void CharacterManager::delBuffAllHumanCharacters() {
    for (Unit* unit : findAll(m_humans, &Unit::canAttackable)) unit->delAllBuff();
}

void CharacterManager::hideHPBarAllCharacters() {
    for (Unit* unit : getFighters()) unit->hideHPBar();
}

void CharacterManager::clearDamageNumbers() {
    for (Unit* unit : getFighters()) unit->clearDamageNumber();
}

// findAll hands over a separate list, so the loop holds even if die takes units out of the
// manager's lists.
void CharacterManager::setForceDieCharacters(int templateId) {
    for (Unit* unit : findAll(getFighters(), hasId(templateId))) unit->die(false);
}

// Goes through forceAction, so units already in their Die action are not pulled out of it.
void CharacterManager::setForceKnockbackCharacters(int templateId) {
    forceAction(findAll(getFighters(), hasId(templateId)), ActionType::Damage);
}

// Plays an animation directly instead of starting an action, and does not leave out the dying as
// forceAction does.
void CharacterManager::setForceAniCharacters(int templateId, int aniId) {
    for (Unit* unit : findAll(getFighters(), hasId(templateId))) unit->playAni(AniType::Skill, aniId, true, true);
}

void CharacterManager::setForceFeverAniCharacters(int templateId) {
    for (Unit* unit : findAll(getFighters(), hasId(templateId))) unit->playAni(AniType::Fever, 0, true, true);
}

void CharacterManager::playAllMoveActionHumanCharacters() {
    forceAction(m_humans, ActionType::Move);
}

void CharacterManager::playAllStandActionHumanCharacters() {
    forceAction(m_humans, ActionType::Stand);
}

void CharacterManager::playAllMoveActionNpcCharacters() {
    forceAction(m_npcs, ActionType::Move);
}
