// What each weekday's boss may drop: its picture, its name, its day and the item, from Monday to Sunday.
#pragma once

#include "ui/PopupBaseWindow.h"

struct DayBossTemplate;

class PopupDayBossRewardInfoWindow : public PopupBaseWindow {
public:
    ~PopupDayBossRewardInfoWindow() override;

    void initWindow() override;
    void disableWindow() override {}
    void enableWindow() override {}

    /// The first row of that weekday in id order, or null.
    static const DayBossTemplate* getDayBossTemplateByDay(int day);

private:
    void removeAll();

    engine::Node* m_background = nullptr;
};
