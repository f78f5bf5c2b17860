// The small question that teaches the war machine a skill that it has not learnt yet.
#pragma once

#include "ui/PopupBaseWindow.h"

namespace engine {
class Sprite;
}

class PopupTeamSkillWindow : public PopupBaseWindow {
public:
    void initWindow() override;

private:
    void onLearn();

    engine::Sprite* m_background = nullptr;
};
