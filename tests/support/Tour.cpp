#include "support/Tour.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Director.h"
#include "engine/core/Files.h"
#include "engine/render/Image.h"
#include "support/Sight.h"

namespace {

// A first picture in case the journey hurries on, as a loading screen does, a better one once it has opened, the best
// if it stays, and a last one once a battle's opening banners have gone.
constexpr float kFirstFrame = 0.01f;
constexpr float kOpenedAfter = 0.4f;
constexpr float kSettledAfter = 2;
constexpr float kStillAfter = 6;

void save(const std::string& path) {
    engine::Director::get().capture().save(path + ".png");
    engine::files::write(path + ".txt", fmt::format("{}", fmt::join(sight::textsCutOff(), "\n")));
}

}  // namespace

void tour::observe(const std::string& subject, float seconds) {
    static const char* const folder = std::getenv("VORNHALE_TOUR");
    static std::string watched;
    static float standing = 0;
    if (!folder) return;
    if (std::exchange(watched, subject) != subject || subject.empty()) standing = 0;

    const float before = std::exchange(standing, standing + seconds);
    const auto passes = [&](float moment) { return before < moment && standing >= moment; };
    const std::string path = fmt::format("{}/{}", folder, subject);
    if (passes(kFirstFrame) && !std::filesystem::exists(path + ".png")) save(path);
    for (const auto& [moment, marker] :
         {std::pair{kOpenedAfter, ".opened"}, std::pair{kSettledAfter, ".settled"}, std::pair{kStillAfter, ".still"}}) {
        if (passes(moment) && !std::filesystem::exists(path + marker)) {
            engine::files::write(path + marker, "");
            save(path);
        }
    }
}
