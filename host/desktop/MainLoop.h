// Turns the window's events into the engine's, and runs frames until the game ends. The mouse is the finger, Escape the
// back key, and minimising the window the trip to the background.
#pragma once

union SDL_Event;

namespace engine {
class Application;
}

namespace desktop {

class MainLoop {
public:
    explicit MainLoop(engine::Application& application) : m_application(application) {}

    /// Returns when the director has ended or the window was closed.
    void run();
    void handle(const SDL_Event& event);

private:
    void handleWindowEvent(int kind);
    void setInBackground(bool inBackground);

    engine::Application& m_application;
    bool m_inBackground = false;
};

}  // namespace desktop
