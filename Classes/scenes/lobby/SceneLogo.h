// The logos that open the game.
#pragma once

#include "ui/SceneBase.h"

class SceneLogo : public SceneBase {
public:
    void logoqrn();
};
