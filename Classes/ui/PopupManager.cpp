/*
 * Turns requests for popups into windows on the current screen and takes them down again. A
 * request only fills the one slot; `update` then lets the queue ask, updates the open popups,
 * removes those marked deleted, counts down the opening time and builds what the slot holds.
 * Windows join the stack through `initWindow` and leave it through `removeWindow`. The single
 * backdrop and the single opening time are shared by the whole stack.
 */
#include "ui/PopupManager.h"

#include <algorithm>
#include <array>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/Timers.h"
#include "foundation/Util.h"
#include "social/OtherUserCommunityManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/ItemTemplate.h"
#include "ui/PopupEntrance.h"
#include "ui/PopupTable.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"
#include "ui/boxes/PopupOkCancelWindow.h"
#include "ui/boxes/PopupOkWindow.h"

using namespace engine;

namespace {

constexpr int kFirstPopupZ = 104;
constexpr int kIntegratedRewardTabs = 5;
constexpr TextId kSeveralItems{6937};

constexpr std::array kWorldMapOnly{PopupType::StageInfo, PopupType::BossModeLink};
// `createPopup` opens these without animation even when the caller asks for one.
constexpr std::array kNeverAnimated{PopupType::Chat, PopupType::VipLevelUp, PopupType::SweepResult,
                                    PopupType::SweepResultReward};
constexpr std::array kResourceStores{PopupType::StoreEnergy, PopupType::StoreGold, PopupType::StoreDiamonds};

SceneManager& scenes() {
    return *SceneManager::sharedSceneManager();
}

bool canOpenHere(PopupType type) {
    return scenes().getCurrentSceneType() == SceneType::WorldMap || std::ranges::count(kWorldMapOnly, type) == 0;
}

// Boxes do not come from `PopupTable::create`, which sets the type of other popups, so it is set
// here.
template <class Box>
RefPtr<Box> makeBox(PopupType type, std::string text) {
    const RefPtr<Box> box = makeRef<Box>();
    box->setType(type);
    box->setText(std::move(text));
    return box;
}

// Serves both templates, whose fields have the same names. The count is not set and so stays 1.
SellItemInfo describeSale(const auto& row) {
    return {.name = formatText(row.text1_id), .price = row.sell_value, .priceType = row.sell_type, .tier = row.tier};
}

}  // namespace

PopupManager* PopupManager::sharedPopupManager() {
    static PopupManager instance;
    return &instance;
}

bool PopupManager::isQueuedPopup(PopupType type) const {
    return std::ranges::find(m_prePopupTypes, type) != m_prePopupTypes.end();
}

bool PopupManager::isRequestedPopup(PopupType type) const {
    return m_requestKind == RequestKind::Popup && m_requestType == type;
}

void PopupManager::showPopup(PopupType type, bool animate) {
    request(RequestKind::Popup, type, animate, {});
}

void PopupManager::showOkPopup(PopupType type, std::string text, bool animate) {
    request(RequestKind::OkBox, type, animate, std::move(text));
}

void PopupManager::showOkCancelPopup(PopupType type, std::string text) {
    request(RequestKind::OkCancelBox, type, true, std::move(text));
}

// Not a queue: the queued popups and several screens repeat their requests, and rely on the first one winning.
void PopupManager::request(RequestKind kind, PopupType type, bool animate, std::string text) {
    if (m_requestKind != RequestKind::None) return;
    m_requestKind = kind;
    m_requestType = type;
    m_requestAnimate = animate;
    m_requestText = std::move(text);
}

void PopupManager::clearRequest() {
    m_requestKind = RequestKind::None;
    m_requestType = PopupType::None;
    m_requestAnimate = true;
    m_requestText.clear();
}

// The order matters. The queue gets the first try at a free slot. Removal precedes building, so a
// request for a type that is just closing makes a new popup instead of finding the old one.
// Building comes last, so what a popup asks for in its own update is built in the same pass, and a
// popup built here loses none of this frame's time from its opening.
void PopupManager::update(float dt) {
    updatePreType();
    for (PopupBaseWindow* popup : std::vector(m_popups)) popup->update(dt);
    updateDeleted();
    updateOpenAction(dt);
    buildRequest();
}

void PopupManager::updatePreType() {
    // The front type stays queued while its popup is open, which holds back those behind it. Until
    // it opens it is asked for in each update, so losing the slot once only delays it.
    if (!m_prePopupTypes.empty() && !isOpenPopup(m_prePopupTypes.front())) showPopup(m_prePopupTypes.front());
}

// Erases one entry only: a type queued twice opens again after the first closes. For a type that
// is not queued nothing happens, and the screen is not told.
void PopupManager::deletePrePopup(PopupType type) {
    const auto queued = std::ranges::find(m_prePopupTypes, type);
    if (queued == m_prePopupTypes.end()) return;
    m_prePopupTypes.erase(queued);
    scenes().RefreshScene(RefreshCode::QueuedPopupClosed);
}

void PopupManager::updateDeleted() {
    bool removed = false;
    for (PopupBaseWindow* popup : std::vector(m_popups)) {
        if (!popup->isDeleted()) continue;
        deletePrePopup(popup->getType());
        removeWindow(popup);
        removed = true;
    }
    // Without this, the top popup would be enabled in every update, undoing any `disableAllPopup`.
    if (!removed) return;
    enableForemost();
    if (!isEmpty()) createBlackSprite(*m_popups.back());
}

void PopupManager::updateOpenAction(float dt) {
    if (!Util::isOver(m_openActionTime, 0.0f)) return;
    if (!timers::countDown(m_openActionTime, dt)) return;
    m_openActionTime = 0;
    onEndAction();
}

void PopupManager::buildRequest() {
    // The slot stays taken while the popup is built, so whatever that asks for is dropped.
    switch (m_requestKind) {
        case RequestKind::None: break;
        case RequestKind::Popup: createPopup(m_requestType, m_requestAnimate); break;
        case RequestKind::OkBox: createOkPopup(m_requestType, m_requestText, m_requestAnimate); break;
        case RequestKind::OkCancelBox: createOkCancelPopup(m_requestType, m_requestText, true); break;
    }
    // Cleared even if nothing was built; otherwise a type that cannot open here would hold the
    // slot for good.
    clearRequest();
}

// A popup of that type that is already open is returned as it stands, neither raised nor animated
// again.
PopupBaseWindow* PopupManager::createPopup(PopupType type, bool animate) {
    if (PopupBaseWindow* open = findPopup(type)) return open;

    const RefPtr<PopupBaseWindow> popup = canOpenHere(type) ? PopupTable::create(type) : nullptr;
    if (!popup) {
        // A queued type that cannot be built must leave the queue, or `updatePreType` would go on
        // asking for it and those behind it would never open.
        deletePrePopup(type);
        return nullptr;
    }
    if (type == PopupType::StageInfo) CookieManager::sharedCookieManager()->resetReservePopup();
    // On success the stack holds its own reference, so the plain pointer outlives the local one.
    // On failure the popup goes with the local reference, hence the null.
    return initWindow(popup, animate && std::ranges::count(kNeverAnimated, type) == 0) ? popup.get() : nullptr;
}

// Makes the same tests as `createPopup`, but builds nothing and leaves the queue alone.
bool PopupManager::canCreatePopup(PopupType type) const {
    return isOpenPopup(type) || (canOpenHere(type) && PopupTable::hasRow(type));
}

// Unlike `createPopup`, this looks for no open popup of the type, so two boxes of one type can lie
// on the stack.
void PopupManager::createOkPopup(PopupType type, std::string text, bool animate) {
    initWindow(makeBox<PopupOkWindow>(type, std::move(text)), animate);
}

PopupOkCancelWindow* PopupManager::createOkCancelPopup(PopupType type, std::string text, bool animate) {
    const RefPtr box = makeBox<PopupOkCancelWindow>(type, std::move(text));
    return initWindow(box, animate) ? box.get() : nullptr;
}

bool PopupManager::initWindow(PopupBaseWindow* popup, bool animate) {
    SceneBase* scene = scenes().getCurrentScene();
    if (!check(scene, "a popup needs a screen to lie on")) return false;

    // Done while the new popup is still off the stack, so that it is not disabled with the others.
    disableAllPopup();
    // The count covers only the popups already open: the first popup gets 104, and one opened over
    // two others gets 106.
    const int z = kFirstPopupZ + getPopupCount();
    scene->addChild(popup, z, z);
    popup->setPosition(winSize().center());
    scene->disableScene();
    popup->initWindow();

    if (!animate) {
        // Also ends a count still running for an earlier popup, since `onEndAction` would then
        // reach this one instead.
        m_openActionTime = 0;
    } else if (const float seconds = PopupEntrance::runOpenAction(*popup, [this] { _onOpenActionFinish(); })) {
        m_openActionTime = seconds;
    }
    addWindow(popup);
    return true;
}

// Goes to whichever popup is on top when the time runs out, not necessarily the one whose opening
// set it.
void PopupManager::onEndAction() {
    if (PopupBaseWindow* top = GetLastestPopup()) top->onEndAction();
}

void PopupManager::_onOpenActionFinish() {
    refreshPopup(RefreshCode::PopupOpened);
}

// The popup must already have its parent, because the backdrop is added there. The old backdrop
// goes even when the new popup wants none.
void PopupManager::addWindow(PopupBaseWindow* popup) {
    removeBlackSprite();
    m_popups.emplace_back(popup);
    if (popup->isBlackLayer()) createBlackSprite(*popup);
    OtherUserCommunityManager::sharedOtherUserCommunityManager()->initCommunityPopupByPopup(popup->getType(), 0);
}

// Callers pass a pointer from a copy of the stack; the copy's reference keeps the popup alive
// after it has left both its parent and the stack.
void PopupManager::removeWindow(PopupBaseWindow* popup) {
    removeBlackSprite();
    popup->removeFromParent();
    std::erase(m_popups, popup);
}

void PopupManager::createBlackSprite(const PopupBaseWindow& popup) {
    removeBlackSprite();
    m_blackSprite = PopupEntrance::addBackdrop(popup);
}

void PopupManager::removeBlackSprite() {
    removeAndClear(m_blackSprite);
}

void PopupManager::enableForemost() {
    if (isEmpty()) {
        enableCurScene();
    } else {
        enableLastPopup();
    }
}

void PopupManager::enableLastPopup() {
    log("PopupManager::enableLastPopup");
    // A popup that shows a dialogue enables itself when that ends.
    if (!m_popups.back()->hasDialogue()) m_popups.back()->enableWindow();
}

void PopupManager::enableCurScene() {
    log("[PopupManager::enableCurScene]");
    // A popup whose answer led away closes while its screen fades out, which stays disabled until it is replaced.
    SceneBase* scene = scenes().getCurrentScene();
    if (scene && !scene->isLeaving()) scene->enableScene();
}

// Searches from the bottom, so of two boxes with the same type the lower one is found.
PopupBaseWindow* PopupManager::findPopup(PopupType type) const {
    const auto found = std::ranges::find(m_popups, type, &PopupBaseWindow::getType);
    return found == m_popups.end() ? nullptr : found->get();
}

// The lowest open store wins, whatever the order in `kResourceStores`: with gold below energy, the
// gold store is returned.
PopupBaseWindow* PopupManager::getPopupResourceWindow() const {
    const auto found = std::ranges::find_first_of(m_popups, kResourceStores, {}, &PopupBaseWindow::getType);
    return found == m_popups.end() ? nullptr : found->get();
}

// These go over a copy of the stack, which a popup's answer may change.

void PopupManager::refreshPopup(RefreshCode code, RefreshData* data) {
    for (PopupBaseWindow* popup : std::vector(m_popups)) popup->refreshPopup(code, data);
}

void PopupManager::refreshResource() {
    for (PopupBaseWindow* popup : std::vector(m_popups)) popup->refreshResource();
}

void PopupManager::disableAllPopup() {
    for (PopupBaseWindow* popup : std::vector(m_popups)) popup->disableWindow();
}

void PopupManager::enableAllPopup() {
    for (PopupBaseWindow* popup : std::vector(m_popups)) popup->enableWindow();
}

// Only marks them. The slot and the queue stay, so queued popups that were waiting still open
// afterwards.
void PopupManager::deleteAllPopup() {
    for (PopupBaseWindow* popup : m_popups) popup->setDeleted(true);
}

// Bypasses `updateDeleted`: the screen is neither enabled again nor told that queued popups
// closed.
void PopupManager::releaseAllPopup() {
    for (PopupBaseWindow* popup : std::vector(m_popups)) removeWindow(popup);
    clearRequest();
    m_prePopupTypes.clear();
}

// A null item leaves the earlier sale in place.
void PopupManager::setSellItemInfo(const ItemTemplate* item) {
    if (item) m_sellItemInfo = describeSale(*item);
}

void PopupManager::setSellItemInfo(const CharacterTemplate* unit) {
    if (unit) m_sellItemInfo = describeSale(*unit);
}

// With a count of 3 the name is replaced by the general text, while price, price type and tier
// stay as given.
void PopupManager::setSellItemInfo(const SellItemInfo& info) {
    m_sellItemInfo = info;
    if (info.count > 1) m_sellItemInfo.name = formatText(kSeveralItems);
}

// So 5 stays 5, while 0 and 6 both become 1.
void PopupManager::setIntegratedRewardWindowTap(int tab) {
    m_integratedRewardWindowTap = tab >= 1 && tab <= kIntegratedRewardTabs ? tab : 1;
}
