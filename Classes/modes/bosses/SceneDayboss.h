// The bosses of the day.
#pragma once

#include "ui/SceneBase.h"

struct StageTemplate;

class SceneDayboss : public SceneBase {
public:
    void responseDayBossStart(const StageTemplate* stage, int stageNumber);
};
