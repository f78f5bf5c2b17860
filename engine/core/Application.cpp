/*
 * Carries the application through its changes between background and foreground, and opens links
 * after checking their scheme. The application's own hook runs before the sound changes and before
 * the notification is posted, so listeners find both done.
 */
#include "engine/core/Application.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/audio/Audio.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

struct UrlOpener {
    std::function<bool(std::string_view)> open;
};

bool isLinkOf(std::string_view scheme, std::string_view url) {
    const auto isControl = [](unsigned char byte) { return std::iscntrl(byte) != 0; };
    return url.size() > scheme.size() && SDL_strncasecmp(url.data(), scheme.data(), scheme.size()) == 0 &&
           std::ranges::none_of(url, isControl);
}

}  // namespace

void Application::enterBackground() {
    Input::get().cancelTouches();
    onEnterBackground();
    audio::setSuspended(true);
    notifications::post(kEventComeToBackground);
}

void Application::enterForeground() {
    onEnterForeground();
    audio::setSuspended(false);
    notifications::post(kEventComeToForeground);
}

bool isWebLink(std::string_view url) {
    return isLinkOf("https://", url) || isLinkOf("http://", url);
}

bool isWebOrStoreLink(std::string_view url) {
    return isWebLink(url) || isLinkOf("market://", url);
}

bool openUrl(std::string_view url) {
    if (!isWebOrStoreLink(url)) {
        logError("[openUrl] not a web or store link: {}", url);
        return false;
    }
    // A replacement opener gets only links that have passed the check above, and its answer is
    // returned as it is.
    if (const auto& open = immortal<UrlOpener>().open) return open(url);
    // The copy supplies the terminating zero that SDL needs.
    if (SDL_OpenURL(std::string(url).c_str()) == 0) return true;
    logError("[openUrl] {}", SDL_GetError());
    return false;
}

void setUrlOpener(std::function<bool(std::string_view url)> opener) {
    immortal<UrlOpener>().open = std::move(opener);
}

}  // namespace engine
