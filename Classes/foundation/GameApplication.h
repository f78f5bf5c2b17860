// The application object: it launches the game, and pauses and resumes it as it leaves and regains the screen.
#pragma once

#include "engine/core/Application.h"

class GameApplication : public engine::Application {
public:
    GameApplication();
    ~GameApplication() override;

    engine::ContextAttributes getContextAttributes() const override;
    /// Opens a view of its own unless the host has given the director one.
    bool onLaunch() override;

protected:
    void onEnterBackground() override;
    void onEnterForeground() override;

private:
    void setResolution();
    void setPaths();
    void runScene();
    /// Milliseconds since the game last went to the background.
    double measureAbsence();

    /// When the game last went to the background, in wall-clock milliseconds; 0 until it first does.
    static inline double s_backgroundTime = 0;
    bool m_pausedByBackground = false;
};
