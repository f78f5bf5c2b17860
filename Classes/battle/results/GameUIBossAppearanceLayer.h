// The panel of a chapter boss that a victory has brought out. The HUD holds and steps it.
#pragma once

#include "battle/BattleFwd.h"
#include "engine/scene/Node.h"

struct SelectedBigBossData;

class GameUIBossAppearanceLayer : public engine::Node {
public:
    void initLayer(SelectedBigBossData* boss);
    void updata(float dt);
    void enableMenu();
    void disableMenu();
    void refreshResource();
    void refreshPartyMenu();
    void closePopupAppeareChapterBoss();
};
