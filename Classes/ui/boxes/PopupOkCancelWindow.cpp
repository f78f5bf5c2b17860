/*
 * Asks a question and turns OK into the action that belongs to the popup type. The actions stand
 * in the table kActions as plain functions, so whatever they need, such as an item, a guild id or
 * a filled-in form, is read from the cookie manager or another shared manager, where it must lie
 * before OK is tapped. onOk looks the type up in the table; Cancel and the keys go through
 * onClose, which reports the refusal instead. A second list decides the caption of the OK button.
 */
#include "ui/boxes/PopupOkCancelWindow.h"

#include <algorithm>
#include <array>

#include "battle/session/SceneGame.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerManager.h"
#include "data/modes/ArenaManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/shop/ShopItemDataManager.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "foundation/CookieManager.h"
#include "foundation/SoundManager.h"
#include "net/NetworkManager.h"
#include "net/platform/PurchaseManager.h"
#include "shop/PopupResourceWindow.h"
#include "templates/ShopTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/boxes/BoxActions.h"
#include "ui/kit/Image.h"

using namespace engine;
using namespace BoxActions;

namespace {

using enum PopupType;

CookieManager& cookies() {
    return *CookieManager::sharedCookieManager();
}

NetworkManager& network() {
    return *NetworkManager::sharedNetworkManager();
}

SceneManager& scenes() {
    return *SceneManager::sharedSceneManager();
}

// Shortages

PopupResourceWindow* findOpenStore() {
    // Null both when no store is open and when the popup found is of another class.
    return dynamic_cast<PopupResourceWindow*>(PopupManager::sharedPopupManager()->getPopupResourceWindow());
}

/// The store's three popup types stand for its tabs, in their order.
template <PopupType Store>
void showStore() {
    if (PopupResourceWindow* store = findOpenStore()) {
        // An open store is only switched to the right tab. The index is the distance from
        // StoreEnergy, so StoreEnergy gives 0 and a type two places after it gives 2; reordering
        // these enum values would open the wrong tab.
        store->setTopMenuTapIndex(static_cast<int>(Store) - static_cast<int>(StoreEnergy));
    } else {
        kit::open(Store);
    }
}

// The action is a template argument, so each use is a function of its own that fits into the
// table. With a store already open, OK merely closes the question.
template <void (*Action)()>
void unlessStoreIsOpen() {
    if (!PopupManager::sharedPopupManager()->getPopupResourceWindow()) Action();
}

// Purchases

void buyParkedItem() {
    network().requestItem(cookies().getItemBuyInfo().templateId, 0, "");
    // Cleared only after the request has read the template id from it.
    cookies().resetItemBuyInfo();
}

void buyDiamonds() {
    constexpr int kResourceGoods = 6;
    const int shopId = PopupManager::sharedPopupManager()->getBuyItemShopID();
    const ShopTemplate* offer = TemplateManager::sharedTemplateManager()->findShopTemplate(shopId);
    // An unknown shop id, goods of another type or an offer not sold for cash ends here without a
    // request.
    if (!offer || offer->type != kResourceGoods || offer->buy_type != ResourceType::Cash) return;

    // The first-purchase state is noted before the purchase is requested, so it is the one from
    // before this purchase.
    const bool state = ShopItemDataManager::sharedShopItemDataManager()->getFirstBuyDiamondState(shopId);
    cookies().setFirstBuyDiamondState(shopId, state);
    PurchaseManager::sharedPurchaseManager()->requestInappPurchaseReady(shopId);
}

// Guilds: the asking screen has parked what the request needs.

void joinGuild() {
    // An empty id sends nothing, but the parked id is cleared either way, so it cannot leak into a
    // later question.
    if (const std::string id = cookies().getGuild_uuid(); !id.empty()) network().requestGuildJoin(id);
    cookies().resetGuild_uuid();
}

// Hands over the parked form and clears it. The local copy is what survives the reset, so a second
// call without a new form gets only the cleared one.
C_GuildCreateInfo takeGuildForm() {
    C_GuildCreateInfo form = cookies().getGuildCreateInfo();
    cookies().resetGuildCreateInfo();
    return form;
}

void createGuild() {
    const C_GuildCreateInfo form = takeGuildForm();
    network().requestGuildCreate(form.name, form.introduction, form.backgroundEmblemId, form.markEmblemId,
                                 form.freeJoin);
}

void modifyGuild() {
    const C_GuildCreateInfo form = takeGuildForm();
    // Unlike creation, this sends no name: a changed name in the form would be ignored.
    network().requestGuildModify(form.introduction, form.backgroundEmblemId, form.markEmblemId, form.freeJoin);
}

// Sends the parked id through the given NetworkManager method, with fixed arguments added after
// it: AskGuildAccept calls requestGuildJoinRequestResult(id, true), AskGuildRefuse the same with
// false. An empty id sends nothing.
template <auto Request, auto... MoreArguments>
void sendParkedId() {
    if (const std::string id = cookies().getUniqueId(); !id.empty()) (network().*Request)(id, MoreArguments...);
    cookies().resetUniqueId();
}

// Battles and the rest

void showControlBuilding() {
    const TowerBase* control = TowerManager::sharedTowerManager()->getControl();
    if (!control) return;
    // A hall that the game data does not know of would open a window that draws nothing and no button closes.
    const BuildInfo building = GameDataManager::sharedGameDataManager()->getBuildInfo(control->getUniqueId());
    if (building.uniqueId.empty()) return;
    // Parked before the window is opened, as the call to open carries nothing but the popup type.
    cookies().setItemInfo(building.uniqueId, building.type, building.classType, building.templateId, building.level);
    kit::open(InfoLevelUp);
}

/// The game stands still while the player is asked whether to skip the tutorial.
void resumeGame() {
    Director::get().resume();
    SoundManager::getInstance()->resumeBgm();
}

void skipTutorial() {
    resumeGame();
    if (auto* battle = scenes().getCurrentSceneAs<SceneGame>()) battle->stopTutorialDialogueSoundEffect();

    auto* player = GameDataManager::sharedGameDataManager();
    // Without the option to view the prologue, skipping leads on to the lobby. With it, both
    // prologue flags are cleared and the player returns to the previous scene.
    if (!player->isOptionViewPrologue()) return kit::goTo(SceneType::MainLobbyCave);
    player->setPrologue(false);
    player->setOptionViewPrologue(false);
    scenes().changePreScene();
}

void goOnWithTutorial() {
    resumeGame();
    if (auto* battle = scenes().getCurrentSceneAs<SceneGame>()) battle->enableTutorialSkipBtn();
}

void giveUpArena() {
    auto* arena = ArenaManager::sharedInstance();
    arena->setRematch(false);
    // The flags are set before the result is requested, and arena mode is switched off only after
    // that.
    arena->setArenaGiveUp(true);
    arena->setArenaFirst(false);
    network().requestArenaResult(false, false);
    arena->setArenaMode(false);
}

// Pairs a popup type with what OK does. A type without a row, such as SellUnit, has no action here
// and is left to the end of onOk.
constexpr Row kActions[]{
    {NotEnoughGold, showStore<StoreGold>},
    {NotEnoughDiamonds, showStore<StoreDiamonds>},
    {NotEnoughHearts, showStore<StoreEnergy>},
    {NotEnoughBattlePoints, showStore<StoreEnergy>},
    {NotEnoughKeys, unlessStoreIsOpen<goTo<SceneType::WorldBossLobby>>},
    {NotEnoughArenaPoints, unlessStoreIsOpen<open<BuyArenaPoints>>},
    {AskExtendUnitInventory, open<ConfirmExtendUnitInventory>},
    {AskExtendItemInventory, open<ConfirmExtendItemInventory>},

    {AskBuyItem, buyParkedItem},
    {AskBuyDiamonds, buyDiamonds},
    {AskMagicShopRefresh, tellPopups<RefreshCode::MagicShopRefreshConfirmed>},
    {AskGuestMonthlyTicket, tellPopups<RefreshCode::GuestMonthlyTicketConfirmed>},
    {AskGuestPurchase, tellPopups<RefreshCode::GuestPurchaseConfirmed>},

    {AskGuildJoin, joinGuild},
    {AskGuildCreate, createGuild},
    {AskGuildModify, modifyGuild},
    {AskGuildLeave, [] { network().requestGuildLeave(); }},
    {AskGuildDestroy, sendParkedId<&NetworkManager::requestGuildDestroy>},
    {AskGuildBanish, sendParkedId<&NetworkManager::requestGuildExpired>},
    {AskGuildMasterChange, sendParkedId<&NetworkManager::requestGuildMasterChange>},
    {AskGuildAccept, sendParkedId<&NetworkManager::requestGuildJoinRequestResult, true>},
    {AskGuildRefuse, sendParkedId<&NetworkManager::requestGuildJoinRequestResult, false>},
    {AskFriendDelete, tellPopups<RefreshCode::FriendDeleteConfirmed>},

    {AskUnequipMaterial, tellPopupsThenScreen<RefreshCode::UnequipConfirmed>},
    {AskUnequipAll, [] { notifications::post("RequestTeamItemOffAllEquip"); }},
    {AskPartyMaterial, tellScreenThenPopups<RefreshCode::PartyMaterialConfirmed>},
    {AskSellPartyUnit, tellScreen<RefreshCode::SellPartyUnitConfirmed>},
    {AskTranscendedMaterial, tellScreen<RefreshCode::TranscendedMaterialConfirmed>},
    {AskUseBuffItem, [] { network().requestUseBuffItem(); }},

    {AskBuildingInfo, showControlBuilding},
    {AskSkipTutorial, skipTutorial},
    {AskArenaGiveUp, giveUpArena},
    {AskStopContinueBattle, tellScreenThenPopups<RefreshCode::StopContinueBattleConfirmed>},
    {AskSiegeGiveUp, tellScreen<RefreshCode::SiegeGiveUpConfirmed>},

    {AskLeaveGame, [] { network().requestUnregisterAttention(); }},
    {AskResourcePatch, checkResourcePatchOnTitle},
    {Question134, tellPopups<RefreshCode::Question134Confirmed>},
    {Question135, tellPopups<RefreshCode::Question135Confirmed>},
};

// clang-format off
constexpr std::array kAnsweredWithOk{
    NotEnoughGold, NotEnoughDiamonds, NotEnoughHearts, AskWithPrice, AskBuildingInfo, AskGuildJoin, AskGuildCreate,
    AskGuildDestroy, AskGuildLeave, AskGuildBanish, AskGuildModify, AskGuildMasterChange, AskGuildAccept,
    AskGuildRefuse, AskExtendUnitInventory, AskExtendItemInventory, AskUnequipMaterial, AskSmallPrint, Question60,
    AskBuyDiamonds, Question62, Question63, SellSelectedItems, SellUnit, SellEquippedItem, SellItem, AskUnequipAll,
    AskFriendDelete, AskLeaveGame, AskResourcePatch, AskSkipTutorial, AskMagicShopRefresh, Question135, AskArenaGiveUp,
    AskUseBuffItem, AskPartyMaterial, AskSellPartyUnit, AskStopContinueBattle, AskSiegeGiveUp, AskTranscendedMaterial,
};
// clang-format on

}  // namespace

void PopupOkCancelWindow::initWindow() {
    PopupBaseWindow::initWindow();
    addMessage(getMessageSize(), 76);
    // The caption depends on kAnsweredWithOk: AskGuildJoin is in the list and gets kOk, AskBuyItem
    // is not and gets kPurchase. A new question that sells nothing must therefore be added there.
    addTwoButtons([this] { onCancel(); }, isNeedConfirmText() ? kOk : kPurchase, [this] { onOk(); });
    if (m_type == AskWithPrice) {
        const std::string icon = ResourceManager::getSmallResourceIconName(ResourceType::Diamond);
        // The diamond beside the price is left out when there is no icon name.
        if (!icon.empty()) kit::image(m_background, icon, {114, 112});
    }
}

bool PopupOkCancelWindow::isNeedConfirmText() const {
    return std::ranges::count(kAnsweredWithOk, m_type) > 0;
}

float PopupOkCancelWindow::getMessageSize() const {
    switch (m_type) {
        case AskSmallPrint: return 10;
        case AskResourcePatch: return 11;
        default: return 13;
    }
}

void PopupOkCancelWindow::onKeyReleased(KeyCode) {
    // Which key was released does not matter, but it counts only while the box accepts taps. The
    // click is played here because no button was pressed.
    if (!acceptsTaps()) return;
    kit::playClick();
    onCancel();
}

void PopupOkCancelWindow::onOk() {
    log("[PopupOkCancelWindow::onOk] m_type : {}", static_cast<int>(m_type));
    // Marked before the action runs, since the action may open another popup or leave the scene.
    setDeleted(true);
    if (run(kActions, m_type)) return;
    // Reached only if no action was run; in the lobby cave the scene's resources are then
    // refreshed.
    if (scenes().getCurrentSceneType() == SceneType::MainLobbyCave) scenes().refreshResource();
}

void PopupOkCancelWindow::onCancel() {
    log("[PopupOkCancelWindow::onCancel] m_type : {}", static_cast<int>(m_type));
    onClose();
}

void PopupOkCancelWindow::onClose() {
    // Popups hear of the refusal before the screen does, and both before this box is marked as
    // deleted.
    tellPopupsThenScreen<RefreshCode::QuestionCancelled>();
    setDeleted(true);
    // The game was paused for this question, so refusing has to set it going again.
    if (m_type == AskSkipTutorial) goOnWithTutorial();
}
