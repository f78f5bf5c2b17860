// The button at the screen's edge that lights up when a side's foremost unit has passed it, and takes the camera there.
#pragma once

#include "battle/BattleFwd.h"
#include "ui/kit/Button.h"

class OffscreenIndicator : public kit::Button {
public:
    OffscreenIndicator(SceneGame& scene, bool humanTeam);

    void refresh();

private:
    const CharacterBase* findTarget() const;
    void goToTarget();

    SceneGame& m_scene;
    bool m_humanTeam;
};
