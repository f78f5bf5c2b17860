#include <gmock/gmock.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/Files.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Settings.h"
#include "engine/java/JavaBridge.h"
#include "engine/net/HttpClient.h"
#include "server/core/Secrets.h"
#include "support/EngineTest.h"
#include "support/Managers.h"
#include "support/Tour.h"
#include "templates/TemplateManager.h"

namespace {

/// Each test has an empty writable folder of its own, inside the process's, and finds the packaged files where the
/// process found them, even when many run in one process: a second game on the files, the server store or the package
/// root that the first left would not start clean. So too with what a host hands the game: the settings, the Java side
/// and the certificate that the web client trusts go back to what the process started with, and the game's managers and
/// the engine's caches start empty again.
class FreshFolders : public testing::EmptyTestEventListener {
public:
    explicit FreshFolders(std::string parent)
        : m_parent(std::move(parent)),
          m_packageRoot(engine::files::packageRoot()),
          m_searchPaths(engine::files::searchPaths()),
          m_settings(engine::settings::all()),
          m_design(engine::Director::get().getWinSize()),
          m_contentScale(engine::Director::get().getContentScale()),
          m_animationInterval(engine::Director::get().getAnimationInterval()),
          m_effectsVolume(engine::audio::getEffectsVolume()),
          m_musicVolume(engine::audio::getMusicVolume()) {
        for (const char* name : kEnvironment) {
            const char* value = std::getenv(name);
            m_environment.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }

    void OnTestStart(const testing::TestInfo&) override {
        m_folder = m_parent + "/test-XXXXXX";
        if (!mkdtemp(m_folder.data())) {
            m_folder.clear();
            engine::files::setWritablePath(m_parent);
        } else {
            engine::files::setWritablePath(m_folder);
        }
        engine::files::clearLookupCache();
    }

    void OnTestEnd(const testing::TestInfo&) override {
        engine::files::setWritablePath(m_parent);
        engine::files::setPackageRoot(m_packageRoot);
        engine::files::setSearchPaths(m_searchPaths);
        engine::files::clearLookupCache();
        engine::settings::replaceAll(m_settings);
        engine::setJavaBridge(nullptr);
        engine::setUrlOpener({});
        engine::audio::setPlayObserver({});
        // A reply, a picture or a sound that a test asked for does not arrive in the next one.
        EngineTest::stopEngineThreads();
        putBackSound();
        putBackEnvironment();
        renewManagers();
        releaseTables();
        EngineTest::keepLoadedLibraries();
        engine::Director& director = engine::Director::get();
        director.shutDown();
        director.setDesignResolution(m_design);
        director.setContentScale(m_contentScale);
        director.setAnimationInterval(m_animationInterval);
        director.setGameSpeed(1);
        director.resume();
        director.startAnimation();
        engine::Scheduler::get().setTimeScale(1);
        // Made before the first test, the web client would start its thread before a test forks.
        engine::HttpClient::get().setTrustedCertificateFile({});
        engine::HttpClient::get().setOneAtATime(false);
        server::setSecretSeed(std::nullopt);
        if (m_folder.empty()) return;
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

private:
    /// What picks the devices and the display; some tests choose others.
    static constexpr std::array kEnvironment{"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_VIDEODRIVER", "DISPLAY",
                                             "WAYLAND_DISPLAY"};

    void putBackEnvironment() const {
        for (const auto& [name, value] : m_environment) {
            const char* now = std::getenv(name);
            if (value && (!now || *value != now)) setenv(name, value->c_str(), 1);
            if (!value && now) unsetenv(name);
        }
    }

    /// The mixer's levels and pauses outlive its device.
    void putBackSound() const {
        engine::audio::setEffectsVolume(m_effectsVolume);
        engine::audio::setMusicVolume(m_musicVolume);
        engine::audio::resumeAllEffects();
        engine::audio::resumeMusic();
        engine::audio::setSuspended(false);
    }

    // As the game lets them go when it ends, and those that it keeps until the process ends with them: each test finds
    // only the rows that it loads.
    static void releaseTables() {
        TemplateManager& tables = *TemplateManager::sharedTemplateManager();
        tables.release();
        tables.releaseTextTemplate();
        tables.releaseTextErrorTemplate();
        tables.releaseGlobalTemplate();
        tables.releaseGlobalData();
        tables.releaseInfoGraphicTemplate();
        tables.releaseChatTemplates();
        tables.releaseWarfareTemplates();
        tables.releaseWorldmapChapterTemplate();
        tables.releaseEventTypeTemplate();
    }

    std::string m_parent;
    std::string m_packageRoot;
    std::vector<std::string> m_searchPaths;
    engine::settings::Values m_settings;
    engine::Size m_design;
    float m_contentScale;
    double m_animationInterval;
    float m_effectsVolume;
    float m_musicVolume;
    std::vector<std::pair<const char*, std::optional<std::string>>> m_environment;
    std::string m_folder;
};

}  // namespace

int main(int argc, char** argv) {
    // No test needs a display or a sound card.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::InitGoogleMock(&argc, argv);

    // Each process has an empty writable folder of its own.
    std::string folder = std::filesystem::temp_directory_path() / "vornhale-test-XXXXXX";
    if (!mkdtemp(folder.data())) return EXIT_FAILURE;
    engine::files::setWritablePath(folder);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshFolders(folder));
    tour::noteGameRows();

    const int result = RUN_ALL_TESTS();
    EngineTest::keepLoadedLibraries();
    engine::Director::get().shutDown();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return result;
}
