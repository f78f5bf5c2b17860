/*
 * Saves a picture and a list of cut-off texts for the subject in front, at set moments of its
 * standing time, into the folder that an environment variable names; without that variable
 * `observe` does nothing. Separately, `noteGameRows` keeps the makers of the screen and popup
 * tables, and the two predicates compare today's makers with them, so it has to run before a test
 * replaces a row.
 */
#include "support/Tour.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "engine/core/Director.h"
#include "engine/core/Files.h"
#include "engine/render/Image.h"
#include "support/Journey.h"
#include "support/Sight.h"
#include "ui/PopupTable.h"
#include "ui/SceneTable.h"

namespace {

// A first picture in case the journey hurries on, as a loading screen does, a better one once it has opened, the best
// if it stays, and a last one once a battle's opening banners have gone.
constexpr float kFirstFrame = 0.01f;
constexpr float kOpenedAfter = 0.4f;
constexpr float kSettledAfter = 2;
constexpr float kStillAfter = 6;

// Above every type that the game or a test gives a number.
constexpr int kSceneTypes = 64;
constexpr int kPopupTypes = 512;

struct GameRows {
    bool noted = false;
    std::map<SceneType, SceneTable::Maker> scenes;
    std::map<PopupType, PopupTable::Maker> popups;
};

GameRows& gameRows() {
    static GameRows rows;
    return rows;
}

template <class Type, class Maker>
Maker gameRowOf(const std::map<Type, Maker>& rows, Type type) {
    const auto row = rows.find(type);
    return row != rows.end() ? row->second : nullptr;
}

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
    // True for the one frame that carries the time over the moment: from 0.39 to 0.41 s the 0.4
    // mark passes, and the next frame, which starts at 0.41, no longer does.
    const auto passes = [&](float moment) { return before < moment && standing >= moment; };
    const std::string path = fmt::format("{}/{}", folder, subject);
    if (passes(kFirstFrame) && !std::filesystem::exists(path + ".png")) save(path);
    for (const auto& [moment, marker] :
         {std::pair{kOpenedAfter, ".opened"}, std::pair{kSettledAfter, ".settled"}, std::pair{kStillAfter, ".still"}}) {
        // Each later moment overwrites the picture, and its empty marker file keeps a second visit
        // to the same subject from taking it again.
        if (passes(moment) && !std::filesystem::exists(path + marker)) {
            engine::files::write(path + marker, "");
            save(path);
        }
    }
}

void tour::noteGameRows() {
    GameRows& rows = gameRows();
    for (int number = 0; number < kSceneTypes; ++number) {
        const SceneType type{number};
        // The harness makes it, not the game.
        if (type == kBlankScene) continue;
        if (const SceneTable::Maker maker = SceneTable::rowOf(type)) rows.scenes[type] = maker;
    }
    for (int number = 0; number < kPopupTypes; ++number) {
        if (const PopupTable::Maker maker = PopupTable::rowOf(PopupType{number}))
            rows.popups[PopupType{number}] = maker;
    }
    rows.noted = true;
}

bool tour::isGameScreen(SceneType builtFor) {
    const GameRows& rows = gameRows();
    const SceneTable::Maker maker = SceneTable::rowOf(builtFor);
    return !rows.noted || (maker && maker == gameRowOf(rows.scenes, builtFor));
}

bool tour::isGamePopup(PopupType type) {
    const GameRows& rows = gameRows();
    // A type with no row then and none now compares null with null and counts as the game's own,
    // whereas `isGameScreen` demands a maker.
    return !rows.noted || PopupTable::rowOf(type) == gameRowOf(rows.popups, type);
}
