#include "battle/units/CharacterManager.h"

#include "battle/Battlefield.h"
#include "battle/machine/HumanTank.h"
#include "battle/machine/UndeadPortal.h"
#include "battle/session/GameManager.h"
#include "battle/session/MultiGameManager.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/UnitRules.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/modes/ArenaManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Director.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "foundation/Timers.h"
#include "foundation/Util.h"
#include "foundation/UtilGame.h"
#include "templates/SkillTemplate.h"
#include "templates/TemplateManager.h"

using namespace engine;

namespace {

constexpr int kWorldBossZ = 54;
constexpr int kUndeadFlyerZ = 55;
constexpr int kHelZ = 56;
constexpr int kBossZ = 65;
constexpr int kSiegeLaneCount = 2;
constexpr float kLaneSpacing = 5;
constexpr float kSnowfallHeight = 320;
constexpr float kTrollSetback = 50;
constexpr float kWorldBossInset = 177;

const CharacterTemplate* findRow(int templateId) {
    return templateId > 0 ? TemplateManager::sharedTemplateManager()->findCharacterTemplate(templateId) : nullptr;
}

/// The same, for a caller whose id comes from a table and so must be good.
const CharacterTemplate* requireRow(int templateId) {
    const CharacterTemplate* row = findRow(templateId);
    check(row || templateId <= 0, "캐릭터 템플릿 없으면 절대 안된다.!!");
    return row;
}

int takeLane(int& counter) {
    const int lanes = MultiGameManager::sharedInstance()->isMultiMode() ? kSiegeLaneCount : battlefield::kLaneCount;
    return std::exchange(counter, counter + 1 >= lanes ? 0 : counter + 1);
}

CharacterInitData initDataOf(const UnitSpawn& spawn, Vec2 position, int lane) {
    return {.inGame = spawn.inGame,
            .templateId = spawn.templateId,
            .m_level = spawn.level,
            .m_strengthenLevel = spawn.record ? spawn.record->m_strengthenLevel : 0,
            .humanTeam = spawn.humanTeam,
            .position = position,
            .lineIndex = lane,
            .record = spawn.record,
            .alternativeSkin = spawn.alternativeSkin};
}

/// By insertion: the lists are nearly in order already, and a library's sort may place units that are equal within the
/// tolerance differently on another device.
void sortFrontFirst(CharacterList& units, bool (*before)(const CharacterBase*, const CharacterBase*)) {
    for (std::size_t next = 1; next < units.size(); ++next) {
        for (std::size_t i = next; i > 0 && before(units[i], units[i - 1]); --i) std::swap(units[i], units[i - 1]);
    }
}

/// Takes out the units that ask for this move. The dying do not change sides.
CharacterList takeMovers(CharacterList& units, ChangeListType type) {
    CharacterList movers;
    for (CharacterBase* unit : units) {
        // Changing sides would raise it with Stand: the dying finish dying on the side where they fell.
        const ChangeListType change = unit->getChangeListType();
        const bool turning = change == ChangeListType::JoinHumans || change == ChangeListType::JoinUndead;
        if (turning && unit->getNowActionType() == ActionType::Die) unit->setChangeListType(ChangeListType::None);
        if (unit->getChangeListType() == type) movers.push_back(unit);
    }
    for (CharacterBase* unit : movers) std::erase(units, unit);
    return movers;
}

void changeSide(CharacterBase& unit, bool humanTeam) {
    unitRules::loseTeamHP(!humanTeam, unit.getHP());
    unitRules::joinTeamHP(humanTeam, unit.getHP());
    unit.setSuper(false);
    unit.setFaceRight(humanTeam);
    unit.setHumanTeam(humanTeam);
    unit.releaseRusalkaWave();
    unit.addBuff(unit.getChangeListValue());
    if (!unitRules::isGuardingOrTotem(unit, true)) unit.playAction(ActionType::Stand);
}

void admit(const CharacterList& movers, CharacterList& units) {
    for (CharacterBase* unit : movers) {
        units.push_back(unit);
        if (unit->getChangeListType() == ChangeListType::JoinUndead) changeSide(*unit, false);
        if (unit->getChangeListType() == ChangeListType::JoinHumans) changeSide(*unit, true);
        unit->setChangeListType(ChangeListType::None);
    }
}

}  // namespace

CharacterManager* CharacterManager::sharedCharacterManager() {
    return &immortal<CharacterManager>();
}

float CharacterManager::getLineHeight(int lane) {
    const int behind = lane >= 0 && lane < battlefield::kLaneCount ? battlefield::kNearestLane - lane : 0;
    return battlefield::kGroundY + kLaneSpacing * static_cast<float>(behind);
}

TankKind CharacterManager::getHumanTankType() const {
    return m_tank ? m_tank->getType() : TankKind::None;
}

CharacterBase* CharacterManager::create(const CharacterInitData& data, int drawOrder) {
    const RefPtr<CharacterBase> unit = makeRef<CharacterBase>();
    CharacterInitData numbered = data;
    numbered.uniqueIndex = generateUniqueIndex();
    m_held.push_back(unit);
    unit->initCharacter(numbered);
    unit->setZOrder(drawOrder);
    if (m_layer) m_layer->addChild(unit);
    return unit;
}

CharacterList& CharacterManager::listFor(const CharacterBase& unit) {
    if (unit.row().isFlyType()) return unit.isHumanTeam() ? m_flyingHumans : m_flyingUndead;
    return unit.isHumanTeam() ? m_humans : m_undead;
}

Vec2 CharacterManager::getStartPosition(const CharacterTemplate& row, bool humanTeam, int lane) const {
    const float y = getLineHeight(lane);
    if (humanTeam) return {m_tank ? m_tank->getPositionX() : 0, y};
    if (m_castle && !row.isCatapult()) return {m_castle->getPositionX(), y};
    return {StageManager::getInstance()->getScrollWidth() + static_cast<float>(row.width_half_front), y};
}

CharacterBase* CharacterManager::createCharacter(const UnitSpawn& spawn) {
    const CharacterTemplate* row = requireRow(spawn.templateId);
    if (!row) return nullptr;
    const int lane = takeLane(m_nextLane);
    CharacterBase* unit = create(initDataOf(spawn, getStartPosition(*row, spawn.humanTeam, lane), lane),
                                 UtilGame::getDrawOrderUnit(lane));
    (spawn.reserve ? m_reserved : row->isNpc() ? m_npcs : listFor(*unit)).push_back(unit);
    return unit;
}

CharacterBase* CharacterManager::createUndead(int templateId, int level, UnitRecord record, bool alternativeSkin,
                                              bool reserve) {
    const CharacterTemplate* row = requireRow(templateId);
    if (!row) return nullptr;
    const Vec2 position = getStartPosition(*row, false, m_nextUndeadLane);
    const int lane = row->isFlyType() ? 0 : takeLane(m_nextUndeadLane);
    return createCharacterAtLine({templateId, level, false, std::move(record), alternativeSkin, reserve},
                                 {position, lane, row->isFlyType() ? kUndeadFlyerZ : UtilGame::getDrawOrderUnit(lane)});
}

CharacterBase* CharacterManager::createSelectedHuman(int slot, bool special) {
    const auto* arena = ArenaManager::sharedInstance();
    const UnitRecord record = arena->isArenaMode()
                                  ? UnitRecord(arena->getMyUnit(slot))
                                  : UnitRecord(ItemDataManager::sharedItemDataManager()->getSelectedUnitItemData(slot));
    if (!record) return nullptr;
    UnitSpawn spawn{.templateId = record->m_templateId, .level = record->m_level, .record = record};
    if (!special) return createCharacter(spawn);

    const CharacterTemplate* row = findRow(spawn.templateId);
    if (!row) return nullptr;
    if (row->isSnowSeries()) {
        const SkillTemplate* skill = unitRules::findSkill(row->skill_appearance);
        if (!skill) return nullptr;
        if (Util::isBelow(UtilGame::getDistanceFirstTarget(true, UtilGame::getHumanTankPos()), skill->distance)) {
            CharacterBase* spore = createCharacter({.templateId = skill->summon_wave_id});
            const float x =
                UtilGame::getSkillAutoTargetPosX(skill, true, StageManager::getInstance()->isStageModeTypeBoss());
            if (spore) spore->setPosition(std::max(x, UtilGame::getHumanTankPosX()), kSnowfallHeight);
            return spore;
        }
    } else if (row->isEinherjarSeries() && GameManager::sharedGameManager()->isEinherjarBerserkerMode()) {
        const auto* berserker = TemplateManager::sharedTemplateManager()->findCharacterTemplatebyinfo(
            static_cast<int>(HeroSeries::EinherjarBerserker), row->class_, row->tier);
        if (!berserker) return nullptr;
        spawn.templateId = berserker->id;
    }
    return createCharacter(spawn);
}

CharacterBase* CharacterManager::createCharacterAtLine(const UnitSpawn& spawn, const UnitPlacement& placement) {
    const CharacterTemplate* row = findRow(spawn.templateId);
    if (!row) return nullptr;
    CharacterBase* unit = create(initDataOf(spawn, placement.position, placement.lane), placement.drawOrder);
    CharacterList& onArrival = !spawn.humanTeam ? listFor(*unit) : row->isNpc() ? m_npcs : m_humans;
    (spawn.reserve ? m_reserved : onArrival).push_back(unit);
    return unit;
}

CharacterBase* CharacterManager::createHuman(int templateId, int level, int strengthenLevel,
                                             const UnitPlacement& placement) {
    if (!findRow(templateId)) return nullptr;
    CharacterInitData data = initDataOf({templateId, level}, placement.position, placement.lane);
    data.m_strengthenLevel = strengthenLevel;
    CharacterBase* unit = create(data, placement.drawOrder);
    return listFor(*unit).emplace_back(unit);
}

CharacterBase* CharacterManager::createNumen(int templateId, int level, Vec2 position, bool humanTeam) {
    if (!findRow(templateId)) return nullptr;
    m_numen = create(initDataOf({templateId, level, humanTeam}, position, battlefield::kNearestLane), kBossZ);
    return (humanTeam ? m_humans : m_undead).emplace_back(m_numen);
}

CharacterBase* CharacterManager::createUndeadBoss(int templateId, int level) {
    const CharacterTemplate* row = findRow(templateId);
    if (!row) return nullptr;
    const float fieldEnd = StageManager::getInstance()->getScrollWidth();
    Vec2 position{fieldEnd + static_cast<float>(row->width), row->isHel() ? getLineHeight(0) : battlefield::kGroundY};
    if (row->isTroll()) position.x += kTrollSetback;
    if (row->isWorldBossType()) position.x = fieldEnd - kWorldBossInset;

    const int drawOrder = row->isHel() ? kHelZ : row->isWorldBossType() ? kWorldBossZ : kBossZ;
    m_boss =
        create(initDataOf({templateId, std::max(level, 1), false}, position, battlefield::kNearestLane), drawOrder);
    return m_undead.emplace_back(m_boss);
}

CharacterBase* CharacterManager::createUnitNode(int templateId, int level, int strengthenLevel, bool humanTeam,
                                                UnitRecord record, bool inGame, bool alternativeSkin) {
    if (!findRow(templateId)) return nullptr;
    auto* unit = make<CharacterBase>();
    unit->initCharacter({.inGame = inGame,
                         .templateId = templateId,
                         .m_level = level,
                         .m_strengthenLevel = strengthenLevel,
                         .humanTeam = humanTeam,
                         .record = std::move(record),
                         .alternativeSkin = alternativeSkin});
    unit->playAction(ActionType::Stand);
    return unit;
}

bool CharacterManager::compareHumanPos(const CharacterBase* a, const CharacterBase* b) {
    return Util::isOver(a->getPositionX(), b->getPositionX());
}

bool CharacterManager::compareUndeadPos(const CharacterBase* a, const CharacterBase* b) {
    return Util::isUnder(a->getPositionX(), b->getPositionX());
}

void CharacterManager::sortHumanCharacters() {
    sortFrontFirst(m_humans, &compareHumanPos);
}

void CharacterManager::sortHumanFlyCharacters() {
    sortFrontFirst(m_flyingHumans, &compareHumanPos);
}

void CharacterManager::sortUndeadCharacters() {
    sortFrontFirst(m_undead, &compareUndeadPos);
}

void CharacterManager::sortUndeadFlyCharacters() {
    sortFrontFirst(m_flyingUndead, &compareUndeadPos);
}

void CharacterManager::updateCharacters(float dt) {
    for (CharacterList* units : {&m_humans, &m_flyingHumans, &m_undead, &m_flyingUndead}) {
        // By index, so that a unit made without the reserve flag meanwhile does no harm.
        for (std::size_t i = 0; i < units->size(); ++i) (*units)[i]->update(dt);
    }
}

void CharacterManager::updateNpcCharacter(float dt) {
    for (std::size_t i = 0; i < m_npcs.size(); ++i) m_npcs[i]->update(dt);
}

void CharacterManager::update(float dt) {
    sortHumanCharacters();
    sortHumanFlyCharacters();
    sortUndeadCharacters();
    sortUndeadFlyCharacters();
    updateCharacters(dt);
    updateNpcCharacter(dt);
    updateDeletedCharacters();
    updateChangeList();
    updateReservedCharacters(dt);
    updateSpawnReserve(dt);
}

void CharacterManager::updateDeletedCharacters() {
    for (CharacterList* units : {&m_humans, &m_flyingHumans, &m_undead, &m_flyingUndead}) {
        CharacterList deleted;
        std::ranges::copy_if(*units, std::back_inserter(deleted), &CharacterBase::isDelete);
        std::erase_if(*units, std::mem_fn(&CharacterBase::isDelete));
        releaseAll(deleted);
    }
}

void CharacterManager::updateChangeList() {
    const CharacterList traitors = takeMovers(m_humans, ChangeListType::JoinUndead);
    const CharacterList converts = takeMovers(m_undead, ChangeListType::JoinHumans);
    const CharacterList rising = takeMovers(m_undead, ChangeListType::TakeOff);
    const CharacterList landing = takeMovers(m_flyingUndead, ChangeListType::Land);
    admit(traitors, m_undead);
    admit(landing, m_undead);
    admit(converts, m_humans);
    admit(rising, m_flyingUndead);
}

void CharacterManager::updateReservedCharacters(float dt) {
    for (CharacterBase* unit : std::exchange(m_reserved, {})) {
        listFor(*unit).push_back(unit);
        if (unit->isHumanTeam()) unit->update(dt);
        if (unitRules::isTeamStage()) unitRules::joinTeamHP(unit->isHumanTeam(), unit->getHPMax());
    }
}

void CharacterManager::updateSpawnReserve(float dt) {
    for (std::size_t i = 0; i < m_spawnReserves.size();) {
        if (!timers::countDown(m_spawnReserves[i].delay, dt)) {
            ++i;
            continue;
        }
        const SpawnReserveData spawn = std::move(m_spawnReserves[i]);
        m_spawnReserves.erase(m_spawnReserves.begin() + static_cast<std::ptrdiff_t>(i));
        CharacterBase* unit =
            createCharacter({spawn.templateId, spawn.level, spawn.humanTeam, spawn.record, spawn.alternativeSkin});
        if (!unit) continue;
        if (spawn.atScreenEdge) {
            const float half = unit->getWidthHalfFront();
            unit->setPositionX(spawn.humanTeam ? -half : Director::get().getWinSize().width + half);
        } else if (spawn.x) {
            unit->setPositionX(*spawn.x);
        }
        unit->refreshSpriteScopeEffectPos();
    }
}

void CharacterManager::releaseCharacter(CharacterBase* unit) {
    if (unit == m_numen) m_numen = nullptr;
    if (unit == m_boss) m_boss = nullptr;
    unit->setDelete(true);
    unit->releaseCharacter();
    unit->removeFromParent();
    std::erase_if(m_held, [unit](const CharacterBase* held) { return held == unit; });
}

void CharacterManager::releaseAll(CharacterList& units) {
    for (CharacterBase* unit : std::exchange(units, {})) releaseCharacter(unit);
}

void CharacterManager::delAllHumanCharacters() {
    releaseAll(m_humans);
}

void CharacterManager::delAllHumanFlyCharacters() {
    releaseAll(m_flyingHumans);
}

void CharacterManager::delAllUndeadCharacters() {
    releaseAll(m_undead);
}

void CharacterManager::delAllUndeadFlyCharacters() {
    releaseAll(m_flyingUndead);
}

void CharacterManager::delAllNpcCharacters() {
    releaseAll(m_npcs);
}

void CharacterManager::delAll() {
    for (CharacterList* units : {&m_humans, &m_flyingHumans, &m_undead, &m_flyingUndead, &m_npcs, &m_reserved}) {
        releaseAll(*units);
    }
    clearSpawnReserve();
    m_numen = nullptr;
    m_boss = nullptr;
}

void CharacterManager::reset() {
    delAll();
    m_nextLane = 0;
    m_nextUndeadLane = 0;
    m_lastUniqueIndex = 0;
    m_tank = nullptr;
    m_castle = nullptr;
}
