// The hot-time events that run now (popup 183), each with its icon; three kinds also say what they give and count down
// to their end.
#pragma once

#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "ui/PopupBaseWindow.h"

struct EventTypeTemplate;

class PopupHotTimeWindow : public PopupBaseWindow {
public:
    void update(float dt) override;
    void initWindow() override;
    void disableWindow() override;
    void enableWindow() override;
    void refreshPopup(RefreshCode, RefreshData*) override {}

    int getRowCount() const { return m_rows; }
    engine::ScrollView* getList() const { return m_list; }

private:
    struct Timer {
        double endTime;
        engine::Label* label;
    };

    void buildList();
    void addRow(engine::Node* container, const EventTypeTemplate& row, float top);

    bool m_bHotTimeEnabled = true;
    std::vector<Timer> m_vecHotTimeTimers;
    engine::Sprite* m_background = nullptr;
    engine::ScrollView* m_list = nullptr;
    int m_rows = 0;
};
