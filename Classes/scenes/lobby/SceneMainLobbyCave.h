// The cave, which is the lobby until the village opens.
#pragma once

#include "ui/SceneBase.h"

class SceneMainLobbyCave : public SceneBase {
public:
    void releaseTeam();
    void initTeam();
    void refreshLevel();
    void refreshExp();
};
