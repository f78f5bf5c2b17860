/*
 * Builds the day's bosses from the templates, then fills in damage, respawn and counts from the
 * server's list reply. The templates decide which bosses exist; the reply only updates them. Map
 * and day names are read from the first boss alone, so an empty list gives 0 or empty text.
 */
#include "data/modes/DayBossDataManager.h"

#include "data/player/GameDataManager.h"
#include "engine/core/Log.h"
#include "foundation/Text.h"
#include "foundation/UtilJson.h"
#include "templates/TemplateManager.h"
#include "templates/modes/DayBossTemplate.h"

DayBossDataManager* DayBossDataManager::getInstance() {
    static DayBossDataManager instance;
    return &instance;
}

// Replaces the bosses only: the selected index, the reward and the next day's time are kept.
void DayBossDataManager::init(int day) {
    removeAll();
    engine::log("[DayBossDataManager::init] day : {}", day);
    // Day 0 falls back to day 1. Another day without matching rows leaves the list empty.
    m_day = engine::check(day != 0, "day boss warning!!!") ? day : 1;
    for (const auto& [id, row] : TemplateManager::sharedTemplateManager()->getDayBossTemplates()) {
        if (row->type == m_day) m_bosses.emplace_back().setTemplateData(row);
    }
}

void DayBossDataManager::responseDayBossList(const Json::Value& reply) {
    using namespace UtilJson;
    const Json::Value& data = member(reply, "data");
    // A reply without data leaves the present bosses untouched, because this return comes before
    // the reset.
    if (data.isNull()) return;
    // Has to come before the loop, which looks up the bosses created here by the template id that
    // setTemplateData() gave them.
    reset(getIntValue(data, "current_week"));
    m_nextDayTime = getDoubleValue(data, "next_day_time");
    for (const Json::Value& entry : asArray(data, "day_boss_list")) {
        const int bossId = getIntValue(entry, "boss_id");
        DayBossData* boss = getDayBossDataById(bossId);
        // An entry for a boss that is not among this day's templates is skipped.
        if (!boss) continue;
        boss->setData(getIntValue(entry, "boss_type"), bossId, getDoubleValue(entry, "damage"),
                      getDoubleValue(entry, "respawn_time"),
                      GameDataManager::sharedGameDataManager()->getServerCurTime());
        boss->setRespawnCount(getIntValue(entry, "respawn_count"));
    }
}

DayBossData* DayBossDataManager::getDayBossDataById(int templateId) {
    return elementWith(m_bosses, &DayBossData::getBossTemplateId, templateId);
}

// The state depends on the clock and the player's maximum stage, so the count can change without a
// new reply.
int DayBossDataManager::getDayBossDataOpenCount() const {
    return static_cast<int>(std::ranges::count(m_bosses, DayBossState::Available, &DayBossData::getState));
}

// Not held at zero: it turns negative once the next day has begun, and is negative as well while
// no time has been set.
double DayBossDataManager::getRemainTime() const {
    return m_nextDayTime - GameDataManager::sharedGameDataManager()->getServerTime();
}

const DayBossTemplate* DayBossDataManager::firstTemplate() const {
    return m_bosses.empty() ? nullptr : m_bosses.front().getTemplate();
}

int DayBossDataManager::getMapId() const {
    return firstTemplate() ? firstTemplate()->map_id : 0;
}

std::string DayBossDataManager::getMapName() const {
    return firstTemplate() ? formatText(firstTemplate()->text1_id) : "";
}

std::string DayBossDataManager::getDayName() const {
    return firstTemplate() ? formatText(firstTemplate()->text2_id) : "";
}

// Leaves the item half alone, as setRewardItem() does with the resource half, so old values last
// until resetRewardData().
void DayBossDataManager::setRewardResource(int type, int amount) {
    m_reward.m_resourceType = type;
    m_reward.m_resourceAmount = amount;
}

void DayBossDataManager::setRewardItem(int itemId, int count) {
    m_reward.m_itemId = itemId;
    m_reward.m_itemCount = count;
}
