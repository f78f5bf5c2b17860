/*
 * Reads wave rows and releases them one by one as battle time passes, using an index and an
 * elapsed time that rewind sets back together.
 */
#include "battle/session/WaveSchedule.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "foundation/Util.h"
#include "templates/TemplateReader.h"

namespace {
constexpr int kMostRowsPerStep = 101;
}

void WaveSchedule::load(int waveId, std::source_location caller) {
    TemplateDocument document;
    const bool read =
        TemplateReader::sharedTemplateReader()->readDocument(fmt::format("template/wave{}", waveId), document);
    if (!engine::check(read, "wave template 읽기 실패!", caller)) return;
    for (WaveTemplate& row : document.records<WaveTemplate>()) m_rows.push_back(std::move(row));
}

void WaveSchedule::rewind() {
    m_next = 0;
    m_elapsed = 0;
}

void WaveSchedule::advance(float dt, const std::function<void(const WaveTemplate&)>& spawn) {
    m_elapsed += dt;
    // Rows leave in list order, so a late row holds back those behind it: at 5 s, rows timed 2, 8
    // and 4 yield only the first. At most 101 spawn per call; further due rows wait for the next.
    for (int spawned = 0; spawned < kMostRowsPerStep; ++spawned) {
        const WaveTemplate* row = upcoming();
        if (!row || !Util::isAbove(m_elapsed, row->time)) return;
        // Steps on before the callback, which relies on upcoming being the following row.
        ++m_next;
        spawn(*row);
    }
}
