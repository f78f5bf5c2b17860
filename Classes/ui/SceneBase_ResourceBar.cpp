// The resource bar along the top of a screen.
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "foundation/Timers.h"
#include "foundation/Util.h"
#include "foundation/UtilString.h"
#include "ui/SceneBase.h"
#include "ui/frame/CounterTooltips.h"
#include "ui/frame/ResourceCounter.h"
#include "ui/frame/TooltipCard.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

constexpr TextId kArenaPointsLeft{720003073};

// Applies only when needLayer has to create m_topLayer; a layer that already exists keeps the z it
// was given.
constexpr int kTopLayerZ = 98;
// A tooltip stands for 3 seconds and then takes 2 more to fade, so about 5 seconds pass before it
// is removed.
constexpr float kTooltipSeconds = 3;
constexpr float kTooltipFadeSeconds = 2;

}  // namespace

// Builds the counter of one slot and wires its handler. Calling it again for the same slot
// replaces the counter, because the old one is removed first.
void SceneBase::initTopMenu(TopSlot slot, float x) {
    const bool inShop = m_sceneType == SceneType::Shop;
    // A reference into the array, so the assignment below fills the slot that refreshResource and
    // createResourceTooltip read later.
    ResourceCounter*& counter = m_topButtons[static_cast<std::size_t>(slot)];
    removeAndClear(counter);
    counter = ResourceCounter::create(slot, inShop);
    addSharedButton(needLayer(m_topLayer, kTopLayerZ), counter, {x, m_winSize.height - 14});
    placeBtnAdviceAlways();

    // Both helpers run before this method returns. The handlers they install keep only copies of
    // this and the member pointer, so nothing refers to the local variables afterwards.
    const auto onTap = [&](void (SceneBase::*handler)()) {
        counter->setTapHandler([this, handler] { (this->*handler)(); });
    };
    const auto onTouch = [&](void (SceneBase::*handler)(TouchEventType)) {
        counter->setTouchHandler([this, handler](Widget*, TouchEventType event) { (this->*handler)(event); });
    };
    switch (slot) {
        case TopSlot::Heart: return onTap(&SceneBase::onTopHeart);
        case TopSlot::BattlePoint: return onTap(&SceneBase::onTopBattlePoint);
        case TopSlot::Gold: return onTap(&SceneBase::onTopGold);
        case TopSlot::Diamond: return onTouch(&SceneBase::onTopDia);
        case TopSlot::ArenaPoint: return onTap(&SceneBase::onTopArenaTicket);
        case TopSlot::SiegePlays: return onTouch(&SceneBase::onTopWarfarePlayCount);
        // In the shop the honor counter gets no handler and merely displays its amount, as the
        // friend point counter does on every screen.
        case TopSlot::HonorPoint: return inShop ? void() : onTouch(&SceneBase::onTopHonorPoint);
        case TopSlot::FriendPoint: return;
    }
}

// Slots that were never initialised are null and are skipped. Cost labels are refreshed in the
// same pass, so they stay in step with the counters.
void SceneBase::refreshResource() {
    for (ResourceCounter* counter : m_topButtons) {
        if (counter) counter->refreshAmount();
    }
    for (const RefreshLabelSet& cost : m_costLabels) cost.refresh();
}

void SceneBase::refreshResourceTime() {
    for (ResourceCounter* counter : m_topButtons) {
        if (counter) counter->refreshTime();
    }
}

// needLayer creates the layer if there is none yet, so a screen can hide the bar before it adds
// counters and slide it in later with appearTopLayer.
void SceneBase::hideTopLayer() {
    needLayer(m_topLayer, kTopLayerZ)->setPosition(0, kOutOfView);
}

void SceneBase::appearTopLayer() {
    slideIntoView(m_topLayer);
}

// The side button, the tooltip and the counters are children of m_topLayer, so their pointers are
// cleared before the layer goes. Otherwise a later refresh or tooltip update would reach nodes
// that were removed with it.
void SceneBase::releaseTopMenu() {
    releaseChatButton();
    releaseSideButton();
    releaseResourceTooltip();
    m_topButtons = {};
    removeAndClear(m_topLayer);
}

// The side layer is tested before acceptTap, so a tap made while that layer is open never gets as
// far as the tap guard.
void SceneBase::onTopHeart() {
    if (!isVisibleSideLayer() && acceptTap("onTopHeart")) kit::open(PopupType::StoreEnergy);
}

void SceneBase::onTopBattlePoint() {
    if (!isVisibleSideLayer() && acceptTap("onTopBattlePoint")) kit::open(PopupType::StoreEnergy);
}

void SceneBase::onTopGold() {
    if (!isVisibleSideLayer() && acceptTap("onTopGold")) kit::open(PopupType::StoreGold);
}

// This counter reports every phase of a touch, so the store opens only on Ended. Testing the phase
// first keeps the Began and Moved events away from acceptTap.
void SceneBase::onTopDia(TouchEventType event) {
    log("[SceneMainLobbyVillage::onDia]");
    if (event != TouchEventType::Ended || isVisibleSideLayer() || !acceptTap("onTopDia")) return;
    kit::open(PopupType::StoreDiamonds);
}

void SceneBase::onTopArenaTicket() {
    if (!acceptTapIf(isEnable() && !isVisibleSideLayer(), "onTopArenaTicket")) return;
    // With any points left the player gets a message, and only a count of exactly 0 opens the
    // purchase popup.
    if (ResourceManager::getInstance()->GetResource(ResourceType::ArenaPoint) != 0) {
        kit::showMessage(kArenaPointsLeft);
    } else {
        kit::open(PopupType::BuyArenaPoints);
    }
}

void SceneBase::onTopHonorPoint(TouchEventType event) {
    log("[SceneMainLobbyVillage::onHonorPoint]");
    if (!passesTapGuard() || isVisibleSideLayer() || event == TouchEventType::Ended) return;
    // The click belongs to the first event only; the later events of the same touch rebuild the
    // tooltip silently.
    if (event == TouchEventType::Began) kit::playClick();
    createResourceTooltip(TopSlot::HonorPoint);
}

// Each Moved event creates the tooltip anew and restarts its 3 seconds, so it stays up for as long
// as the finger keeps moving.
void SceneBase::onTopWarfarePlayCount(TouchEventType event) {
    if (!isIdle() || (event != TouchEventType::Began && event != TouchEventType::Moved)) return;
    if (event == TouchEventType::Began) kit::playClick();
    createResourceTooltip(TopSlot::SiegePlays);
}

// At most one resource tooltip exists. The previous one is released first, even when the requested
// slot has no counter and nothing replaces it.
void SceneBase::createResourceTooltip(TopSlot slot) {
    releaseResourceTooltip();
    const Node* counter = m_topButtons[static_cast<std::size_t>(slot)];
    if (!counter) return;

    if (slot == TopSlot::HonorPoint) {
        m_resourceTooltip = createHonorPointTooltip(m_topLayer, {counter->getPositionX(), m_winSize.height - 49});
    } else if (slot == TopSlot::SiegePlays) {
        // This card has a fixed place left of the centre instead of hanging under its counter: on
        // a screen 480 wide, x is 240 - 56 = 184.
        m_resourceTooltip = createPlayCountTooltip(m_topLayer, {m_winSize.width / 2 - 56, 265});
    }
    // The countdown starts only if a card was really created, so updateResourceTooltip has nothing
    // to do for other slots.
    if (m_resourceTooltip) m_resourceTooltipTime = kTooltipSeconds;
}

void SceneBase::updateResourceTooltip(float dt) {
    // Once the time has run out this test ends the method early, so the fade is started once and
    // not again on each frame while the card is still fading.
    if (!m_resourceTooltip || !Util::isOver(m_resourceTooltipTime, 0.0f)) return;
    if (timers::countDown(m_resourceTooltipTime, dt)) hideResoucrTooltip();
}

void SceneBase::hideResoucrTooltip() {
    log("[SceneMainLobbyVillage::runHideActionPlayCountTooltip]");
    if (!m_resourceTooltip) return;
    // Lets the fade reach the children of the card too, instead of its own node alone.
    m_resourceTooltip->setCascadeOpacityEnabled(true);
    m_resourceTooltip->runAction(
        act::sequence(act::fadeOut(kTooltipFadeSeconds), act::call([this] { releaseResourceTooltip(); })));
}

// Resets the time together with the pointer, so a leftover countdown can't act on the next
// tooltip.
void SceneBase::releaseResourceTooltip() {
    removeAndClear(m_resourceTooltip);
    m_resourceTooltipTime = 0;
}
