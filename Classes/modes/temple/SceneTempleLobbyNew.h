// The temple's floors.
#pragma once

#include "ui/SceneBase.h"

class SceneTempleLobbyNew : public SceneBase {
public:
    void startGame();
};
