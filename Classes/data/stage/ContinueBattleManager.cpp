/*
 * Decides whether the current stage may be repeated and, between two battles, whether the series
 * goes on. checkOption first lets pending popups interrupt, then walks through the stop options
 * and shows the message of the first that applies. It reads the result stored by setSingleResult,
 * which therefore has to be set before it is called. It leaves the playing flag alone, so ending
 * the series is up to the caller.
 */
#include "data/stage/ContinueBattleManager.h"

#include "data/player/GameDataManager.h"
#include "data/stage/StageManager.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "net/NetworkManager.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"

namespace {

constexpr TextId kStoppedByDefeat{720000710};
constexpr TextId kStoppedByFullItemInventory{720000711};
constexpr TextId kStoppedByFullHeroInventory{720000712};

/// Shows the first thing that the last battle has left waiting; false when there is none.
bool showPendingPopup() {
    CookieManager* cookies = CookieManager::sharedCookieManager();
    PopupManager* popups = PopupManager::sharedPopupManager();
    // One thing is handled per call, in the order level-up, collection, reserved popup; the others
    // wait for a later call. The level-up and collection marks are only read here, not cleared.
    if (cookies->isLevelUp()) {
        popups->showPopup(PopupType::LevelUp);
        return true;
    }
    if (cookies->HasCompleteTankCollection()) {
        // No popup is opened on this path. The request for the reward goes out, and the answer is
        // still true, so the series pauses.
        NetworkManager::sharedNetworkManager()->requestCollectionRewardUnitSet(cookies->GetCompleteTankCollection());
        return true;
    }
    if (cookies->IsReservedPopup()) {
        // The type is read before the reset, which gives up the reservation so that the next call
        // does not find it again.
        const PopupType reserved = cookies->getReservePopupType();
        cookies->resetReservePopup();
        popups->addPrePopupType(reserved);
        return true;
    }
    return false;
}

}  // namespace

ContinueBattleManager* ContinueBattleManager::sharedContinueBattleManager() {
    static ContinueBattleManager instance;
    return &instance;
}

bool ContinueBattleManager::isPossibleContinueBattleStage() const {
    const GameDataManager* player = GameDataManager::sharedGameDataManager();
    // Asks the player data for the stars, not StageManager::getStarCount, which was taken before
    // the battle and would miss a star just won.
    return player->getStar(StageManager::getInstance()->getStage()) >= GameDataManager::kMaxStars &&
           player->getLevel() >= TemplateManager::sharedTemplateManager()->globals().m_continueBattleOpenLevel;
}

bool ContinueBattleManager::checkOption() const {
    using enum ContinueBattleOption;
    const GameDataManager* player = GameDataManager::sharedGameDataManager();
    // With AutoPopupClose on, showPendingPopup is not even called, so whatever is pending stays
    // pending and the series runs on.
    if (!player->getContinueBattleOption(AutoPopupClose) && showPendingPopup()) return false;

    const struct {
        ContinueBattleOption option;
        bool applies;
        TextId message;
    } stops[] = {
        {StopOnDefeat, !m_won, kStoppedByDefeat},
        {StopOnFullItemInven, player->getItemInvenSlotState(1) != InvenSlotState::Fits, kStoppedByFullItemInventory},
        {StopOnFullHeroInven, player->getUnitInvenSlotState(1) != InvenSlotState::Fits, kStoppedByFullHeroInventory},
    };
    // The order of the table is the priority. After a defeat with a full item inventory, only the
    // defeat is reported if both options are on; with StopOnDefeat off, the inventory message
    // appears instead.
    for (const auto& stop : stops) {
        if (!stop.applies || !player->getContinueBattleOption(stop.option)) continue;
        PopupManager::sharedPopupManager()->showOkPopup(PopupType::Message, formatText(stop.message));
        return false;
    }
    return true;
}
