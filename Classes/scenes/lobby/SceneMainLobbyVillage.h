// The village, the main lobby.
#pragma once

#include "ui/SceneBase.h"

class SceneMainLobbyVillage : public SceneBase {
public:
    void enableBonusResourceBtn();
    void setEnableTree(bool enabled);
};
