// One boss of the day: how hurt it is, and when it comes back once it is dead.
#pragma once

#include <cstdint>
#include <optional>

struct DayBossTemplate;

enum class DayBossState { Available = 1, Locked = 2, Dead = 3 };

class DayBossData {
public:
    void setTemplateData(const DayBossTemplate* row);
    const DayBossTemplate* getTemplate() const { return m_template; }
    int getBossTemplateId() const { return m_bossTemplateId; }
    int getBossType() const { return m_bossType; }

    /// From a list, start or respawn reply.
    void setData(int bossType, int bossId, double damage, double respawnTime, double serverTime);
    /// After a fight in which the player dealt `fightDamage`.
    void setData(double fightDamage, double totalDamage, double respawnTime, double serverTime);

    DayBossState getState() const;
    double getRespawnTime() const { return m_respawnTime; }
    /// Negative once the respawn time has passed.
    std::int64_t getRemainTime() const;

    int getMaxHp() const { return static_cast<int>(m_maxHp); }
    int getCurHp() const { return static_cast<int>(m_curHp); }
    int getStartHp() const { return static_cast<int>(m_startHp); }
    /// What the day's damage has left, whatever a running fight has done.
    int getCurrentHp() const;
    double getTotalDamage() const { return m_totalDamage; }
    void setCurHp(double hp) { m_curHp = hp; }
    void setStartHP(double hp) { m_startHp = hp; }
    void resetTotalDamage() { m_totalDamage = 0; }

    void setRestart(bool restart) { m_restart = restart; }
    bool isRestart() const { return m_restart; }
    void setRespawnCount(int count) { m_respawnCount = count; }
    int getRespawnCount() const { return m_respawnCount; }

private:
    std::optional<double> findFullHp() const;
    void setRespawnTime(double respawnTime, double serverTime);

    const DayBossTemplate* m_template = nullptr;
    int m_bossType = 0;
    int m_bossTemplateId = 0;
    double m_respawnTime = 0;  // 0 while it lives.
    double m_startHp = 0;
    double m_maxHp = 0;
    double m_curHp = 0;
    double m_totalDamage = 0;
    bool m_restart = false;
    int m_respawnCount = 0;
};
