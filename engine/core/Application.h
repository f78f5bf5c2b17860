// The base of the application object, which the host makes and tells about the moments of its life.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/View.h"

namespace engine {

/// Notifications posted after the application has heard of the change.
inline constexpr std::string_view kEventComeToBackground = "event_come_to_background";
inline constexpr std::string_view kEventComeToForeground = "event_come_to_foreground";

class Application {
public:
    virtual ~Application() = default;

    /// Asked before the view is made.
    virtual ContextAttributes getContextAttributes() const { return {}; }
    /// Sets the game up and runs its first scene; false ends the process.
    virtual bool onLaunch() = 0;

    /// For the host. Sound is suspended while in the background.
    void enterBackground();
    void enterForeground();

protected:
    virtual void onEnterBackground() {}
    virtual void onEnterForeground() {}
};

/// An http or https address.
bool isWebLink(std::string_view url);
bool isWebOrStoreLink(std::string_view url);

/// Opens a web or store link in the player's browser. Any other address is refused and logged.
bool openUrl(std::string_view url);

/// Puts `opener` in the browser's place; an empty one restores it.
void setUrlOpener(std::function<bool(std::string_view url)> opener);

}  // namespace engine
