// The wait while the server looks for a base to attack. It stays at least a second, then shows the opponent's base.
#pragma once

#include "ui/SceneBase.h"

namespace engine {
class Sprite;
}

class SceneMultiFindUser : public SceneBase {
public:
    SceneMultiFindUser();

    void initScene() override;
    void releaseScene() override;
    void enableScene() override;
    void disableScene() override;
    void update(float dt) override;

    /// The opponent has been stored.
    void endMatch();

private:
    engine::Sprite* m_background = nullptr;
    float m_elapsed = 0;
    bool m_matchEnded = false;
};
