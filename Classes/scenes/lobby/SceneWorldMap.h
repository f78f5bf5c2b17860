// The world map, where a campaign stage is chosen.
#pragma once

#include "ui/SceneBase.h"

class SceneWorldMap : public SceneBase {
public:
    void refreshMain();
};
