// Rows of the screen and popup tables that a test puts in over the game's own, for as long as the test lasts: the
// next test of the process finds the game's rows again.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "ui/PopupTable.h"
#include "ui/SceneTable.h"

class StandIns {
public:
    StandIns() = default;
    StandIns(const StandIns&) = delete;
    StandIns& operator=(const StandIns&) = delete;
    ~StandIns() { clear(); }

    template <class Screen>
    void screens(std::initializer_list<SceneType> types) {
        for (const SceneType type : types) m_rows.push_back(std::make_shared<SceneRow<Screen>>(type));
    }
    template <class Popup>
    void popups(std::initializer_list<PopupType> types) {
        m_rows.push_back(std::make_shared<PopupRow<Popup>>(types));
    }
    template <class Row, class... Arguments>
    void add(Arguments&&... arguments) {
        m_rows.push_back(std::make_shared<Row>(std::forward<Arguments>(arguments)...));
    }

    /// The game's rows come back in the reverse order, so that a row put in twice ends as it began.
    void clear() {
        while (!m_rows.empty()) m_rows.pop_back();
    }

private:
    std::vector<std::shared_ptr<void>> m_rows;
};
