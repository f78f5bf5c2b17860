/*
 * Fills the top row of the result screen with resource counters and answers touches on them.
 * addCounter keeps each counter under its slot, and the later methods look them up there, skipping
 * slots that were not added. Taps open a store or a message, while honor points and siege plays
 * show a tooltip. update keeps the growing resources current and takes the tooltip away when its
 * time is up.
 */
#include "battle/results/ResultHeader.h"

#include "data/player/ResourceManager.h"
#include "engine/core/Director.h"
#include "foundation/Text.h"
#include "foundation/Timers.h"
#include "foundation/Util.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"
#include "ui/frame/CounterTooltips.h"
#include "ui/frame/ResourceCounter.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

constexpr TextId kArenaPointsLeft{720003073};
constexpr float kRowY = 306;
constexpr float kTooltipSeconds = 2;

constexpr kit::ButtonLook kChatButton{.image = "ui_nonpack/b_header_chat_normal.png",
                                      .pressed = "ui_nonpack/b_header_chat_tap.png"};

float middle() {
    return winSize().width / 2;
}

// The scene gets its refresh code before the store opens. Callers that use kit::open directly
// leave that step out.
void openStore(PopupType tab) {
    SceneManager::sharedSceneManager()->RefreshScene(RefreshCode::StopContinueBattleConfirmed);
    kit::open(tab);
}

}  // namespace

ResourceCounter* ResultHeader::addCounter(TopSlot slot, float x) {
    // m_onBossPanel is read here, so changing it later does not alter counters already added.
    ResourceCounter* counter = m_counters[slot] =
        addChild(m_onBossPanel ? ResourceCounter::createOnBossPanel(slot) : ResourceCounter::create(slot, false));
    counter->setPosition(middle() + x, kRowY);
    if (slot != TopSlot::HonorPoint && slot != TopSlot::SiegePlays) {
        counter->setTapHandler([this, slot] { onCounter(slot); });
        return counter;
    }

    // The handler plays the click itself when the touch begins, so the counter's own sound is
    // turned off.
    counter->setSound(SoundId::None);
    counter->setTouchHandler([this, slot](Widget*, TouchEventType event) {
        if (event == TouchEventType::Began) kit::playClick();
        if (event == TouchEventType::Began || event == TouchEventType::Moved) showTooltip(slot);
    });
    return counter;
}

void ResultHeader::addChatButton() {
    kit::button(this, kChatButton, {middle() + 220, 305}, [] { kit::open(PopupType::Chat); });
}

void ResultHeader::onCounter(TopSlot slot) const {
    switch (slot) {
        case TopSlot::Heart: return onHeart();
        case TopSlot::BattlePoint: return onBattlePoint();
        case TopSlot::Gold: return onGold();
        case TopSlot::Diamond: return onDia();
        case TopSlot::ArenaPoint: return onArenaTicket();
        default: return;
    }
}

void ResultHeader::onHeart() const {
    openStore(PopupType::StoreEnergy);
}

void ResultHeader::onBattlePoint() const {
    // Off the boss panel the same tab opens without the scene being refreshed.
    m_onBossPanel ? openStore(PopupType::StoreEnergy) : kit::open(PopupType::StoreEnergy);
}

void ResultHeader::onGold() const {
    openStore(PopupType::StoreGold);
}

void ResultHeader::onDia() const {
    openStore(PopupType::StoreDiamonds);
}

void ResultHeader::onArenaTicket() const {
    // The offer to buy appears only at 0 points; with 1 or more the player just gets a message.
    if (ResourceManager::getInstance()->GetResource(ResourceType::ArenaPoint) < 1)
        return kit::open(PopupType::BuyArenaPoints);
    PopupManager::sharedPopupManager()->showOkPopup(PopupType::None, formatText(kArenaPointsLeft));
}

// One tooltip at a time: the same one only lives longer, the other one is replaced.
void ResultHeader::showTooltip(TopSlot slot) {
    // Renewed before the check for the same slot, so a touch 1.5 seconds after the first keeps the
    // tooltip for 3.5 seconds in all.
    m_tooltipTime = kTooltipSeconds;
    if (m_tooltip && m_tooltipSlot == slot) return;
    removeAndClear(m_tooltip);
    const Vec2 at{m_counters[slot]->getPositionX(), 265};
    m_tooltip = slot == TopSlot::HonorPoint ? createHonorPointTooltip(this, at) : createPlayCountTooltip(this, at, 36);
    m_tooltipSlot = slot;
}

void ResultHeader::refreshAmounts() {
    for (const auto& [slot, counter] : m_counters) counter->refreshAmount();
}

// Only the display changes: with 500 diamonds held and a price of 120 it shows 380, and the stored
// amount stays at 500.
void ResultHeader::showDiamondsLess(int price) {
    const auto diamonds = m_counters.find(TopSlot::Diamond);
    if (diamonds != m_counters.end())
        diamonds->second->showAmount(ResourceManager::getInstance()->GetResource(ResourceType::Diamond) - price);
}

void ResultHeader::update(float dt) {
    constexpr std::array kGrowing{std::pair{TopSlot::Heart, ResourceType::Heart},
                                  std::pair{TopSlot::BattlePoint, ResourceType::BattlePoint},
                                  std::pair{TopSlot::ArenaPoint, ResourceType::ArenaPoint}};
    for (const auto& [slot, resource] : kGrowing) {
        const auto counter = m_counters.find(slot);
        if (counter == m_counters.end()) continue;
        // The time is refreshed every frame, but the amount only when the resource reports that it
        // has grown.
        if (ResourceManager::getInstance()->IsGenResource(resource)) counter->second->refreshAmount();
        counter->second->refreshTime();
    }

    const auto plays = m_counters.find(TopSlot::SiegePlays);
    // A finger held still sends no move events, so the pressed siege counter renews the time here,
    // before the countdown below.
    if (plays != m_counters.end() && plays->second->isHighlighted()) m_tooltipTime = kTooltipSeconds;
    if (timers::countDown(m_tooltipTime, dt)) removeAndClear(m_tooltip);
}
