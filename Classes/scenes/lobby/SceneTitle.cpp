/*
 * Builds the title screen and steers the start of a session up to the end of the resource update.
 * The logo's slide ends in onEndTitle, which sends a stored account straight to the patch check
 * and anyone else to the terms. The patch check itself only starts the HTTP client; after that,
 * outside callers move the scene along through initAssetBundleManager, setProgress and
 * assetBundleDownLoadEnd. m_bPatching holds enableScene off during the update, and an open
 * nickname panel takes enabling and disabling in the scene's place.
 */
#include "scenes/lobby/SceneTitle.h"

#include <fmt/format.h>

#include "battle/session/GameManager.h"
#include "data/stage/StageManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ParticleSystem.h"
#include "foundation/SoundManager.h"
#include "foundation/Text.h"
#include "net/NetworkManager.h"
#include "net/commands/ReplyNotifications.h"
#include "net/patch/AssetBundleManager.h"
#include "net/patch/ResourceUpdateLayer.h"
#include "net/patch/VHHttpClient.h"
#include "net/platform/PlatformManager.h"
#include "net/platform/PurchaseManager.h"
#include "net/platform/PushManager.h"
#include "scenes/lobby/title/NicknamePanel.h"
#include "scenes/lobby/title/TitleProgressBar.h"
#include "social/OtherUserCommunityManager.h"
#include "ui/PopupManager.h"
#include "ui/SceneTable.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

const SceneRow<SceneTitle> kRow{SceneType::Title};

constexpr TextId kVersionCaption{327};
constexpr TextId kFooter{100008};
constexpr TextId kDownloading{100011};

struct PlatformIcon {
    PlatformType platform;
    std::string_view image;
    Vec2 at;
};

// In the order of the scene's icon members.
constexpr std::array kPlatformIcons{
    PlatformIcon{PlatformType::GooglePlay, "title/intro_login_google_active.png", {22, 25}},
    PlatformIcon{PlatformType::Facebook, "title/intro_login_facebook_active.png", {46, 25}},
    PlatformIcon{PlatformType::Naver, "title/intro_login_naver_active.png", {70, 25}},
};

// A non-empty UUID counts as an account. The answer decides both the argument of the Google login
// and whether onEndTitle asks for the terms.
bool hasStoredAccount() {
    return !NetworkManager::sharedNetworkManager()->getUUID().empty();
}

}  // namespace

void SceneTitle::initScene() {
    PushManager::getInstance()->adbrixRetention("openTitle");
    PurchaseManager::sharedPurchaseManager()->abandonPurchase();
    PopupManager::sharedPopupManager()->setCheckedNoticeInfo(false);
    PopupManager::sharedPopupManager()->setCheckedAdbrixPopup(false);
    SceneBase::initScene();
    initCheatBox({m_winSize.width - 20, m_winSize.height - 100});

    m_pDimLayer = addChild(make<LayerColor>(Color4(kBlack, 200)), 100);
    m_pDimLayer->setVisible(false);
    initBackground();
    initTitleLogo();
    if (auto* embers = addChild(ParticleSystem::create("particle/particle_title.plist"), 2)) {
        embers->setPosition(m_winSize.width / 2, -22);
    }
    SoundManager::getInstance()->playBgm(MusicId::IntroEarly);

    StageManager::getInstance()->resetStage();
    auto* community = OtherUserCommunityManager::sharedOtherUserCommunityManager();
    community->setGoVisitState(false);
    community->initValue();
    initPlatform();
    initPlatformIcon();
    // A first list that was refused leaves at least the server button, which asks for the list again.
    onRefusal(this, Command::ServerInfo, [this] {
        if (!m_pServerMenu) createServerInfoMenu();
    });
    // A newcomer's panel has closed at the login, and the title waits dimmed for the game it enters: refused, the
    // start sign takes taps again.
    onRefusal(this, Command::EnterGameInfo, [this] {
        if (m_pNicknameLayer) return;
        m_pDimLayer->setVisible(false);
        enableScene();
    });
}

void SceneTitle::initBackground() {
    m_pBackground = kit::image(this, "title/title_bg_loading.png", {.at = m_winSize.center(), .z = 1});
    // The captions are children of the background, so the screen's edges are worked out in its
    // coordinates. With a background 640 wide on a screen 480 wide, middle is 320, left is 80 and
    // right is 560.
    const float middle = m_pBackground->getContentWidth() / 2;
    const float left = middle - m_winSize.width / 2;
    const float right = middle + m_winSize.width / 2;

    kit::image(m_pBackground, "title/intro_ci_qrn.png", {left + 33, m_winSize.height - 18});
    kit::image(m_pBackground, "title/intro_ci_marrowdell.png", {right - 26, m_winSize.height - 18});
    kit::label(m_pBackground, kFooter, {.at = {middle, 18}, .size = 9});
    const std::string version = GameManager::sharedGameManager()->getDeviceClientVersion();
    kit::label(m_pBackground, fmt::format("{}  {}", formatText(kVersionCaption), version),
               {.at = {right - 13, 18}, .size = 7, .anchor = anchor::kRight})
        ->setOpacity(127);
}

void SceneTitle::initTitleLogo() {
    const float x = m_winSize.width / 2 + 12;
    auto* logo = kit::image(this, "title/title_bi.png", {.at = {x, m_winSize.height + 154}, .z = 5});
    // The logo drops straight down from above the top edge, and onEndTitle runs about 1.2 seconds
    // after the start: 0.5 of waiting and 0.7 of moving. Nothing of the login or the update begins
    // before that.
    logo->runAction(act::sequence(act::delay(0.5f), act::moveTo(0.7f, {x, m_winSize.height / 2 + 55}),
                                  act::call([this] { onEndTitle(); })));
}

void SceneTitle::initPlatform() {
    auto* platforms = PlatformManager::getInstance();
    platforms->loadPlatformInfo();
    platforms->initPlatformInfo();
    platforms->login_googleplus(!hasStoredAccount());
}

// Gives the addresses of the members, so that initPlatformIcon can fill them through the array.
// Entry i must belong to the same platform as kPlatformIcons[i], since both loops use one index
// for the two.
std::array<engine::Node**, 3> SceneTitle::platformIcons() {
    return {&m_pGoogleIcon, &m_pFacebookIcon, &m_pNaverIcon};
}

void SceneTitle::initPlatformIcon() {
    const auto icons = platformIcons();
    for (std::size_t i = 0; i < kPlatformIcons.size(); ++i) {
        *icons[i] = kit::image(this, kPlatformIcons[i].image, {.at = kPlatformIcons[i].at, .z = 5});
    }
    refreshPlatformIcon(0);
}

void SceneTitle::refreshPlatformIcon(float delay) {
    scheduleOnce(delay, [this] { onRefreshPlatformIcon(); });
}

void SceneTitle::onRefreshPlatformIcon() {
    const auto icons = platformIcons();
    // Each icon is used without a null check, so initPlatformIcon must have made all three before
    // this runs.
    for (std::size_t i = 0; i < kPlatformIcons.size(); ++i) {
        (*icons[i])->setVisible(PlatformManager::getInstance()->isLogined_platform(kPlatformIcons[i].platform));
    }
}

void SceneTitle::releaseScene() {
    log("[SceneTitle::releaseScene]");
    SceneBase::releaseScene();
    m_tableLoader.waitForQuitLoadTemplateAsync();
    removeAllChildren();
    // Comes after the children are removed, since the textures they hold would still count as
    // used.
    TextureCache::get().removeUnused();
    log("[SceneTitle::releaseScene] end");
}

void SceneTitle::enableScene() {
    // During the update a call from elsewhere, such as the refusal handler in initScene, cannot
    // give the input back.
    if (m_bPatching) return;
    if (m_pNicknameLayer) return m_pNicknameLayer->setEnabled(true);
    SceneBase::enableScene();
}

void SceneTitle::disableScene() {
    if (m_pNicknameLayer) return m_pNicknameLayer->setEnabled(false);
    SceneBase::disableScene();
}

void SceneTitle::update(float dt) {
    SceneBase::update(dt);
    PopupManager::sharedPopupManager()->update(dt);
    m_tableLoader.updateLoadTemplateAsync();
    if (m_pNicknameLayer) m_pNicknameLayer->checkStringLenth();
}

void SceneTitle::onKeyReleased(KeyCode key) {
    log("[SceneTitle::onKeyReleased] keyCode : {}", static_cast<int>(key));
    // Back is ignored only when the scene is disabled and an update is running as well. A scene
    // disabled for another reason still offers the exit.
    if (key == KeyCode::Back && (isEnable() || !m_bPatching)) kit::open(PopupType::Exit);
}

void SceneTitle::onEndTitle() {
    log("[SceneTitle::onEndTitle]");
    if (hasStoredAccount()) {
        checkResourcePatch();
    } else {
        showTerms();
    }
}

// Only asks for the terms. This path does not go on to checkResourcePatch by itself, so another
// caller has to start it.
void SceneTitle::showTerms() {
    log("[SceneTitle::showTerms]");
    PopupManager::sharedPopupManager()->requestTerms();
}

void SceneTitle::checkResourcePatch() {
    log("SceneTitle::checkResourcePatch");
    processAssetBundle();
}

void SceneTitle::processAssetBundle() {
    log("[SceneTitle::processAssetBundle]");
    VHHttpClient::getInstance()->init();
}

void SceneTitle::initAssetBundleManager() {
    log("[SceneTitle::initAssetBundleManater]");
    disableScene();
    AssetBundleManager::getInstance()->init(GameManager::sharedGameManager()->isHD());
    m_bPatching = true;
    createResourceProgressBar();
}

void SceneTitle::createResourceUpdateLayer() {
    removeAndClear(m_pResourceUpdateLayer);
    // Depth 21 keeps the layer just under the download bar, which createResourceProgressBar adds
    // at 22.
    m_pResourceUpdateLayer = addChild(make<ResourceUpdateLayer>(), 21);
}

// m_progressBar holds one bar at a time: making a new one removes the old, so a repeated call does
// not stack them.
void SceneTitle::createProgressBar(float y, int z) {
    removeAndClear(m_progressBar);
    m_progressBar = addChild(make<TitleProgressBar>(), z);
    m_progressBar->setPosition(m_winSize.width / 2, y);
}

void SceneTitle::createResourceProgressBar() {
    log("SceneTitle::createResourceProgressBar()");
    createProgressBar(11, 22);
    setProgressString(fmt::format("{} {}", formatText(kDownloading), ""));
}

// For percent 40, current 2 and total 5 the bar is filled to 0.4 and the text ends in "(40%)
// (2/5)". Only the text raises a negative percent to 0; the bar and the update layer get the value
// as it came.
void SceneTitle::setProgress(int percent, int current, int total) {
    if (m_progressBar) {
        m_progressBar->setVisible(true);
        m_progressBar->setFraction(static_cast<float>(percent) / 100);
    }
    setProgressString(fmt::format("{} ({}%) ({}/{})", formatText(kDownloading), std::max(percent, 0), current, total));
    if (m_pResourceUpdateLayer) m_pResourceUpdateLayer->setPercent(percent);
}

void SceneTitle::setProgressString(const std::string& text) {
    // Without a bar the text is dropped, not kept for the next one.
    if (m_progressBar) m_progressBar->setText(text);
}

void SceneTitle::assetBundleDownLoadEnd() {
    if (m_pResourceUpdateLayer) {
        m_pResourceUpdateLayer->endResourceUpdate();
        // Has to come before the enableScene call below, which returns at once while the flag is
        // set.
        m_bPatching = false;
    }
    loadData();
    VHHttpClient::getInstance()->saveFileGroupID();
    enableScene();
}
