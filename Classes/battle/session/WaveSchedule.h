// The rows of a wave file, and how far through them a battle has come.
#pragma once

#include <functional>
#include <source_location>
#include <vector>

#include "templates/battle/WaveTemplate.h"

class WaveSchedule {
public:
    /// Appends the rows of "template/wave<id>". A file that does not parse adds none, and is logged as the caller's.
    void load(int waveId, std::source_location caller = std::source_location::current());
    void clear() { m_rows.clear(); }
    void rewind();

    /// Lets time pass and hands each row that has come due to `spawn`. That row is no longer `upcoming` by then.
    void advance(float dt, const std::function<void(const WaveTemplate&)>& spawn);
    /// Null after the last row.
    const WaveTemplate* upcoming() const { return m_next < m_rows.size() ? &m_rows[m_next] : nullptr; }
    int spawnedCount() const { return static_cast<int>(m_next); }
    const std::vector<WaveTemplate>& rows() const { return m_rows; }

private:
    std::vector<WaveTemplate> m_rows;
    std::size_t m_next = 0;
    float m_elapsed = 0;
};
