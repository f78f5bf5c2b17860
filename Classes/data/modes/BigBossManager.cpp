/*
 * Holds the list of chapter bosses together with two separate snapshots, one of the selected boss
 * and one of the boss that has appeared. A snapshot is tied to the list only by its uuid, so
 * removing an entry leaves the snapshot standing, and its place in the list is searched for afresh
 * on each request. A failed search travels on as -1 or null.
 */
#include "data/modes/BigBossManager.h"

#include "data/player/GameDataManager.h"
#include "templates/TemplateManager.h"
#include "templates/modes/BossStageTemplate.h"

namespace {

SelectedBigBossData makeBoss(std::string bossUuid, int bossStageId, double curHp, double maxHp, double time) {
    // The whole snapshot is replaced, so m_startHp and m_flag go back to 0 each time. With a time
    // of 5000 and a server time of 4400, m_timeAfterSync becomes 600.
    return {
        .m_bossUuid = std::move(bossUuid),
        .m_bossStageId = bossStageId,
        .m_curHp = curHp,
        .m_maxHp = maxHp,
        .m_time = time,
        .m_timeAfterSync = time - GameDataManager::sharedGameDataManager()->getServerCurTime(),
    };
}

/// Open bosses first, then the defeated, then the expired; within one state the later end first.
bool compareBossList(const std::unique_ptr<BigbossLogData>& a, const std::unique_ptr<BigbossLogData>& b) {
    // Relies on the numeric order of BigBossState. The end time is negated to turn its order
    // round: of two open bosses ending at 900 and 500, -900 is the smaller, so the first one
    // leads.
    return std::pair(a->getBigBossState(), -a->m_endTime) < std::pair(b->getBigBossState(), -b->m_endTime);
}

}  // namespace

BigBossManager* BigBossManager::getInstance() {
    static BigBossManager instance;
    return &instance;
}

// Unlike init() and resetAll(), which only empty the list, this also drops the selected boss.
void BigBossManager::release() {
    removeSelectedBigBossData();
    removeAll();
}

// Null is refused here so that sorting, counting and searching can dereference each element
// without a check. The entry goes to the end of the list; SortBossList() puts it in its place.
void BigBossManager::add(std::unique_ptr<BigbossLogData> entry) {
    if (!entry) return;
    entry->setJoinUserDamageSort();
    m_bosses.push_back(std::move(entry));
}

void BigBossManager::remove(const std::string& bossUuid) {
    remove(getBossLogData(indexOf(bossUuid)));
}

// Matches by address and destroys the entry, so the caller's pointer is dead afterwards. Null
// matches nothing, since add() lets no null in.
void BigBossManager::remove(const BigbossLogData* entry) {
    std::erase_if(m_bosses, [entry](const auto& boss) { return boss.get() == entry; });
}

void BigBossManager::SortBossList() {
    // Stable, since the scene sorts in every frame and equal entries must not swap places.
    std::ranges::stable_sort(m_bosses, compareBossList);
}

BigbossLogData* BigBossManager::getBossLogData(int index) const {
    const auto* boss = elementAt(m_bosses, index);
    return boss ? boss->get() : nullptr;
}

int BigBossManager::getBossLogOpenCount() const {
    return static_cast<int>(std::ranges::count(m_bosses, BigBossState::Open, &BigbossLogData::getBigBossState));
}

int BigBossManager::getPlayerCount(int index) const {
    const BigbossLogData* boss = getBossLogData(index);
    return boss ? boss->getJoinUserCount() : 0;
}

void BigBossManager::setSelectedBigBossData(std::string bossUuid, int bossStageId, double curHp, double maxHp,
                                            double time) {
    m_selected = makeBoss(std::move(bossUuid), bossStageId, curHp, maxHp, time);
}

void BigBossManager::setAppearanceBigBossData(std::string bossUuid, int bossStageId, double curHp, double maxHp,
                                              double time) {
    m_appeared = makeBoss(std::move(bossUuid), bossStageId, curHp, maxHp, time);
}

// Also -1 when the selected boss's entry has left the list.
int BigBossManager::getSelectedBigbossIndex() const {
    return m_selected ? indexOf(m_selected->m_bossUuid) : -1;
}

// The index holds only until the next sort or removal.
int BigBossManager::indexOf(const std::string& bossUuid) const {
    const auto boss = std::ranges::find(m_bosses, bossUuid, &BigbossLogData::m_bossUuid);
    return boss == m_bosses.end() ? -1 : static_cast<int>(boss - m_bosses.begin());
}

const StageTemplate* SelectedBigBossData::findStage() const {
    const auto* tables = TemplateManager::sharedTemplateManager();
    const BossStageTemplate* row = tables->findBossStageTemplate(m_bossStageId);
    return row ? tables->findStageTemplate(row->stage_id) : nullptr;
}
