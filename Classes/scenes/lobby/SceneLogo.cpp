/*
 * Empties the texture cache and the stored profile pictures, then blinks a light over a logo
 * picture and goes on to the title. The clearing runs before the two logo pictures are loaded, as
 * it would otherwise throw them out again. No update method is involved: the action on the light
 * ends in a call that changes the scene.
 */
#include "scenes/lobby/SceneLogo.h"

#include <filesystem>

#include "data/player/GameDataManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "ui/SceneTable.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

const SceneRow<SceneLogo> kRow{SceneType::Logo};

constexpr float kLogoSeconds = 3;
constexpr int kBlinks = 3;

// The light blinks over the base.
constexpr std::string_view kBase = "title/ci_qrn_02.png";
constexpr std::string_view kLight = "title/ci_qrn_01.png";

void clearCaches() {
    const auto* player = GameDataManager::sharedGameDataManager();
    const double start = player->getServerTime();
    log("prfile direct remove start = {:.2f}", start);

    TextureCache::get().removeAll();
    // With an error code, remove_all reports a failure here instead of throwing. A folder that
    // does not exist counts as success.
    std::error_code failure;
    std::filesystem::remove_all(files::writablePath() + "profile/", failure);
    if (failure) logError("the profile pictures cannot be removed: {}", failure.message());

    const double end = player->getServerTime();
    log("prfile direct remove end = {:.2f}", end);
    log("prfile direct remove use Time = {:.2f}", end - start);
}

}  // namespace

void SceneLogo::initScene() {
    SceneBase::initScene();
    clearCaches();
    TextureCache::get().load(kBase);
    TextureCache::get().load(kLight);
    logoqrn();
}

void SceneLogo::releaseScene() {
    SceneBase::releaseScene();
    removeAndClear(m_pLogoNode);
}

void SceneLogo::logoqrn() {
    removeAndClear(m_pLogoNode);
    m_pLogoNode = kit::group(this);
    m_pLogoNode->addChild(make<LayerColor>(Color4(kBlack)));
    kit::image(m_pLogoNode, kBase, m_winSize.center());
    auto* light = kit::image(m_pLogoNode, kLight, {.at = m_winSize.center(), .z = 1});
    // Three blinks in three seconds make one a second, and the call comes after the last.
    light->runAction(
        act::sequence(act::blink(kLogoSeconds, kBlinks), act::call([this] { onChangeLogo_Marrowdell(); })));
}

void SceneLogo::onEnd() {
    kit::goTo(SceneType::Title);
}
