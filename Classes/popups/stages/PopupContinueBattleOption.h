// The last question before a repeat battle: what each round costs, and what is to stop the run.
#pragma once

#include <vector>

#include "ui/PopupBaseWindow.h"

struct StageTemplate;

class PopupContinueBattleOption : public PopupBaseWindow {
public:
    void initWindow() override;
    void refreshResource() override;

private:
    void initStartButton(engine::Node* frame, const StageTemplate& stage);
    void onStart();

    std::vector<engine::Node*> m_startLabels;
};
