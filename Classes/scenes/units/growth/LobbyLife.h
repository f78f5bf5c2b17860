// The music, the chat preview and the event banners, which wait while the server promotes or transcends a hero and
// come back afterwards, however the wait ends.
#pragma once

class LobbyLife {
public:
    void pause();
    /// Does nothing unless paused.
    void resume();
    bool isPaused() const { return m_paused; }
    /// For when something else has brought them back.
    void forget() { m_paused = false; }

private:
    bool m_paused = false;
};
