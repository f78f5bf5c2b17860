// The battle screen.
#pragma once

#include "ui/SceneBase.h"

class GameUILayer;

class SceneGame : public SceneBase {
public:
    /// Null before the HUD exists.
    GameUILayer* getGameUILayer() const;
    engine::Node* getGroundLayer() const;

    void enableTutorialSkipBtn();
    void stopTutorialDialogueSoundEffect();
};
