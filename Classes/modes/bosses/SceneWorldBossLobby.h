// The world boss and its rankings.
#pragma once

#include "ui/SceneBase.h"

class SceneWorldBossLobby : public SceneBase {
public:
    void refreshLayer();
    void responseStart(int plays);
    void enableStartMenu();
};
