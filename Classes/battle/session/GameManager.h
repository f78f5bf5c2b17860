// The state of the running battle, and what the launch decided about the screen.
#pragma once

#include <string>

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

    void setDevicePushToken(const std::string& token);
    void setGameState(GameState state);
    GameState getGameState() const { return m_gameState; }
    void setWin(bool win) { m_win = win; }
    bool isWin() const { return m_win; }

    // Each of these screens plays its intro on the first visit after a login.
    void setFirstMainLobbyCave(bool first) { m_firstVisits.cave = first; }
    bool isFirstMainLobbyCave() const { return m_firstVisits.cave; }
    void setFirstMainLobbyVillage(bool first) { m_firstVisits.village = first; }
    bool isFirstMainLobbyVillage() const { return m_firstVisits.village; }
    void setFirstMultiCommandCenter(bool first) { m_firstVisits.commandCenter = first; }
    bool isFirstMultiCommandCenter() const { return m_firstVisits.commandCenter; }
    void resetFirstVisits() { m_firstVisits = {}; }

    /// Whether this version has the developer console.
    bool isCheatVersion() const { return m_cheatVersion; }
    /// Queues the console commands of a text, which are separated by semicolons.
    void setCheatText(const std::string& text);

private:
    struct FirstVisits {
        bool cave = true;
        bool village = true;
        bool commandCenter = true;
    };

    FirstVisits m_firstVisits;
    bool m_win = false;
    bool m_hd = false;
    engine::Size m_designSize;
    bool m_drawCollisionBox = false;
    bool m_review = false;
    GameState m_gameState = GameState::Reset;
    bool m_cheatVersion = false;
};
