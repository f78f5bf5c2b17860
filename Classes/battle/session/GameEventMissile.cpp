/*
 * Turns one global skill into missiles, either a single one at once or a volley timed by the
 * skill's row. initMissile() decides between them, and update() then fires one missile per
 * interval until the row's count is reached.
 */
#include "battle/session/GameEventMissile.h"

#include "battle/Battlefield.h"
#include "battle/missiles/MissileManager.h"
#include "engine/core/Log.h"
#include "foundation/Timers.h"
#include "foundation/Util.h"
#include "templates/MissileTemplate.h"
#include "templates/SkillTemplate.h"
#include "templates/TemplateManager.h"

namespace {

constexpr int kGlobalSkillType = 3;

// A skill's "missile_shoot_type"
constexpr int kMarching = 2;
constexpr int kScattered = 3;

}  // namespace

void GameEventMissile::initMissile(int skillId, float x, int grade) {
    m_grade = grade;
    m_x = x;
    // Without a skill id, as without a global skill, the event stands idle until the battle ends.
    if (skillId < 1) return;
    m_skill = TemplateManager::sharedTemplateManager()->findSkillTemplate(skillId);
    // An id without a row ends the event at once, so the manager drops it at its next step.
    m_ended = !m_skill;
    if (!m_skill || m_skill->type != kGlobalSkillType) return;

    if (m_skill->missile_shoot_type == kMarching || m_skill->missile_shoot_type == kScattered) {
        m_totalTime = static_cast<float>(m_skill->missile_count) * m_skill->missile_per_time;
        // The first missile of a volley also waits a full interval.
        m_timer = m_skill->missile_per_time;
    } else {
        createMissile(x);
        m_ended = true;
    }
}

void GameEventMissile::update(float dt) {
    if (m_ended || !timers::isRunning(m_totalTime) || !timers::isRunning(m_timer)) return;
    if (!timers::repeats(m_timer, dt, m_skill->missile_per_time)) return;

    // The place is worked out before m_fired is raised, so the first marching missile falls at the
    // given x itself.
    createMissile(nextX());
    m_ended = ++m_fired >= m_skill->missile_count;
}

// A marching volley moves left by the spread: from 900 with 50 it falls at 900, 850, 800. A
// scattered one is centred on x: a spread of 100 draws from x - 50 up to just below x + 50.
float GameEventMissile::nextX() const {
    const int spread = m_skill->missile_add_value;
    if (m_skill->missile_shoot_type == kMarching) return m_x - static_cast<float>(m_fired * spread);
    return m_x + static_cast<float>(Util::getRandom(spread)) - static_cast<float>(spread) * 0.5f;
}

void GameEventMissile::createMissile(float x) const {
    if (m_skill->missile_id < 1) return;
    const MissileTemplate* row = TemplateManager::sharedTemplateManager()->findMissileTemplate(m_skill->missile_id);
    if (!engine::check(row, "미사일 템플릿 없으면 절대 안된다.!!")) return;

    // Nobody fires this missile, so its attack power is worked out from its own row and not from a
    // unit.
    MissileOwnerData owner{
        .grade = m_grade, .humanTeam = false, .damage = {.attackPower = row->calculateFinalAttackPower(1, 0)}};
    MissileManager::sharedMissileManager()->createMissile(row, owner, {x, battlefield::kGroundY}, false,
                                                          battlefield::kMissileZ);
}
