#include "engine/core/Application.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/audio/Audio.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 3> kLinkSchemes{"https://", "http://", "market://"};

struct UrlOpener {
    std::function<bool(std::string_view)> open;
};

bool isWebOrStoreLink(std::string_view url) {
    const auto begins = [url](std::string_view scheme) {
        return url.size() > scheme.size() && SDL_strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
    };
    const auto isControl = [](unsigned char byte) { return std::iscntrl(byte) != 0; };
    return std::ranges::any_of(kLinkSchemes, begins) && std::ranges::none_of(url, isControl);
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

bool openUrl(std::string_view url) {
    if (!isWebOrStoreLink(url)) {
        logError("[openUrl] not a web or store link: {}", url);
        return false;
    }
    if (const auto& open = immortal<UrlOpener>().open) return open(url);
    if (SDL_OpenURL(std::string(url).c_str()) == 0) return true;
    logError("[openUrl] {}", SDL_GetError());
    return false;
}

void setUrlOpener(std::function<bool(std::string_view url)> opener) {
    immortal<UrlOpener>().open = std::move(opener);
}

}  // namespace engine
