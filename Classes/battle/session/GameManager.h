// The state of the running battle, and what the launch decided about the screen.
#pragma once

#include "engine/core/Geometry.h"

enum class GameState { Reset = 0, Ready = 1, Play = 2, Pause = 3, GameOver = 4 };

class GameManager {
public:
    static GameManager* sharedGameManager();

    /// Whether the high-definition art is in use.
    void setHD(bool hd) { m_hd = hd; }
    bool isHD() const { return m_hd; }
    void setDesignSize(engine::Size size) { m_designSize = size; }
    engine::Size getDesignSize() const { return m_designSize; }

    void setDrawCollisionBox(bool draw) { m_drawCollisionBox = draw; }
    bool isDrawCollisionBox() const { return m_drawCollisionBox; }

    /// Whether a store is reviewing this version, which hides events and packages.
    void setKestrinStatus_Review(bool review) { m_review = review; }
    bool isKestrinStatus_Review() const { return m_review; }

    GameState getGameState() const { return m_gameState; }

private:
    bool m_hd = false;
    engine::Size m_designSize;
    bool m_drawCollisionBox = false;
    bool m_review = false;
    GameState m_gameState = GameState::Reset;
};
