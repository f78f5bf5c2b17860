/*
 * Shows a notice and, once it is closed, runs the action that the table kActions holds for its
 * popup type. Many actions only change the scene; others tell popups or the screen, post a
 * notification, clear local data or quit. The button goes through onClose, while a key does so
 * directly only for the types that must not be closed without their action.
 */
#include "ui/boxes/PopupOkWindow.h"

#include <filesystem>

#include "data/social/ServerInfoDataManager.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/render/TextureCache.h"
#include "foundation/CookieManager.h"
#include "net/NetworkManager.h"
#include "net/patch/VHHttpClient.h"
#include "net/platform/PurchaseManager.h"
#include "scenes/lobby/SceneTitle.h"
#include "ui/boxes/BoxActions.h"

using namespace engine;
using namespace BoxActions;

namespace {

SceneManager& scenes() {
    return *SceneManager::sharedSceneManager();
}

void leaveSiegeMatching() {
    // Moves only a player who is still on the matching screen; anywhere else the notice just
    // closes.
    if (scenes().getCurrentSceneType() == SceneType::MultiFindUser) kit::goTo(SceneType::MultiCommandCenter);
}

// Spares a player already on the title a reload of that scene.
void goToTitleUnlessThere() {
    if (scenes().getCurrentSceneType() != SceneType::Title) kit::goTo(SceneType::Title);
}

void goOnAfterRestoredPurchase() {
    auto* title = scenes().getCurrentSceneAs<SceneTitle>();
    // Off the title there is nothing to go on with, and the purchase state is left as it is.
    if (!title) return;
    title->changeScene();
    auto* purchases = PurchaseManager::sharedPurchaseManager();
    // Back to the default value; the log below shows the state after this reset.
    purchases->setPurchaseProcType({});
    log("[PurchaseManager]purchaseProcType = {}", static_cast<int>(purchases->getPurchaseProcType()));
}

void logOut() {
    std::error_code failure;
    // With an error code passed in, remove_all reports failure instead of throwing, and a missing
    // folder is no failure. Logging out goes on in either case.
    std::filesystem::remove_all(files::writablePath() + "profile/", failure);
    if (failure) logError("[PopupOkWindow::onClose] cannot remove the profile pictures: {}", failure.message());
    // Pictures already loaded would otherwise stay in memory after their files are gone.
    TextureCache::get().removeAll();
    kit::goTo(SceneType::Title);
}

void forgetAccount() {
    NetworkManager::sharedNetworkManager()->forgetUUID();
    ServerInfoDataManager::sharedServerInfoDataManager()->removeDatas();
    // Comes last because it changes the scene, by which time the id and the server data are
    // already forgotten.
    logOut();
}

void giveUpLeaving() {
    CookieManager::sharedCookieManager()->setUnregError(true);
    kit::goTo(SceneType::Title);
}

// One row per type with a consequence. ErrorToTitle and SessionEnded leave a player on the title
// alone, while NetworkFailure and UpdateCheckFailed go there from any scene, the title included.
constexpr Row kActions[]{
    {PopupType::ChapterBossGone, goTo<SceneType::WorldMap>},
    {PopupType::SiegeMatchFailed, leaveSiegeMatching},
    {PopupType::ErrorToLobby, goTo<SceneType::MainLobby>},
    {PopupType::GuildRaidError, tellScreenThenPopups<RefreshCode::GuildRaidErrorClosed>},
    {PopupType::SiegeInfoError, [] { scenes().changePreScene(); }},
    {PopupType::ErrorToTitle, goToTitleUnlessThere},
    {PopupType::SessionEnded, goToTitleUnlessThere},
    {PopupType::PurchaseRestored, goOnAfterRestoredPurchase},
    {PopupType::UpdateCheckFailed, goTo<SceneType::Title>},
    {PopupType::NetworkFailure, goTo<SceneType::Title>},
    {PopupType::ErrorLoginAgain, goTo<SceneType::Title>},
    {PopupType::TermsAccepted, checkResourcePatchOnTitle},
    {PopupType::CloseItemEnchant, [] { notifications::post("CloseTeamItemEnchant"); }},
    {PopupType::RequestRecommendList, [] { notifications::post("RequestRecommendList"); }},
    {PopupType::ErrorQuit, [] { Director::get().end(); }},
    {PopupType::LoggedOut, logOut},
    {PopupType::AccountDeleted, forgetAccount},
    {PopupType::UpdateFromStore, [] { openUrl(VHHttpClient::getInstance()->getUpdateStoreURL()); }},
    {PopupType::GuildJoined, tellPopups<RefreshCode::GuildJoinAcknowledged>},
    {PopupType::MailRewardsReceived, tellPopups<RefreshCode::MailRewardsAcknowledged>},
    {PopupType::LeaveFailed, giveUpLeaving},
};

}  // namespace

void PopupOkWindow::initWindow() {
    PopupBaseWindow::initWindow();
    log("[PopupOkWindow::initWindow] m_type : {}", static_cast<int>(m_type));
    addMessage(13, 120);
    addOnlyButton([this] { onClose(); });
}

void PopupOkWindow::onKeyReleased(KeyCode key) {
    // Merely closing one of these would leave the player on a screen with no way forward.
    const bool needsItsAction = m_type == PopupType::UpdateCheckFailed || m_type == PopupType::SessionEnded ||
                                m_type == PopupType::SiegeMatchFailed;
    // For the three types above, Back does the same as the button and other keys do nothing. The
    // rest keep the base class's handling.
    if (!needsItsAction) {
        PopupBaseWindow::onKeyReleased(key);
    } else if (key == KeyCode::Back && acceptsTaps()) {
        onClose();
    }
}

void PopupOkWindow::onClose() {
    log("[PopupOkWindow::onClose] m_type : {}", static_cast<int>(m_type));
    setDeleted(true);
    // A type without a row has nothing to run, so its box simply closes.
    run(kActions, m_type);
}
