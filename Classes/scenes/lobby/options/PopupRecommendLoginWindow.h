// Recommends a platform sign-in before the leaderboards and achievements, by way of the options.
#pragma once

#include "ui/PopupBaseWindow.h"

class PopupRecommendLoginWindow : public PopupBaseWindow {
public:
    void initWindow() override;

private:
    void _onOk();
    void _onCancel();
};
