// The player's siege base, and the defender's before an attack.
#pragma once

#include "ui/SceneBase.h"

class SceneMultiCommandCenter : public SceneBase {
public:
    void startMulti();
};
