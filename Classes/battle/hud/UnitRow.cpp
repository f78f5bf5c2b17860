/*
 * Builds the unit buttons and, in auto battle, presses them one after another in the order of the
 * deck. Slots count from 1 and places in the row from 0, so the two differ by one throughout.
 * updateAutoBattle looks at the button of m_target, pressTarget counts m_autoTimer down and
 * summons, and nextAutoBattleTargetUnit then picks the next slot from m_order. The order must be
 * loaded before a start target is chosen, since that choice searches it.
 */
#include "battle/hud/UnitRow.h"

#include "battle/hud/GameUIUnitButton.h"
#include "battle/hud/HudParts.h"
#include "data/decks/DeckManager.h"

using namespace engine;
using namespace hud;

namespace {

constexpr float kFirstSummonDelay = 0.1f;
constexpr float kHighlightTime = 0.2f;

/// Fixed energy never comes back, so there is no use in waiting for it.
bool isBeyondFixedEnergy(int slot) {
    return stage().isStageEnergyTypeFix() && game().getCurEnergy() < summonCost(slot);
}

}  // namespace

UnitRow::UnitRow(GameUILayer& hud, SceneGame& scene) : m_marker(autoMarker(this, {}, 1)) {
    for (int place = 0; place < kSlotCount; ++place) {
        m_buttons[place] = addChild(make<GameUIUnitButton>(place + 1, hud, scene));
        m_buttons[place]->setPosition(rowPlace(place));
        m_buttons[place]->setAutoMode(player().isSaveAutoBattle(stage().getGameMode()));
    }
    InitAutoBattleList();
    setAutoBattleTargetUnit(getStartAutoBattleTargetUnit());
    m_autoTimer = kFirstSummonDelay;
}

bool UnitRow::isInParty(int slot) const {
    const GameUIUnitButton* place = button(slot);
    return place && place->hasUsableUnit();
}

GameUIUnitButton* UnitRow::button(int slot) const {
    return slot >= 1 && slot <= kSlotCount ? m_buttons[slot - 1] : nullptr;
}

void UnitRow::InitAutoBattleList() {
    m_order.clear();
    for (const UnitDeckData& entry : DeckManager::sharedDeckManager()->GetDeckList(autoOrderDeck())) {
        m_order.push_back(entry.unitClass);
    }
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        // The flag is the position in the order, from 1: with an order of 3, 1, 2 the button of
        // slot 1 shows 2. A slot that the deck lacks keeps the flag it had.
        const auto entry = std::ranges::find(m_order, slot);
        if (entry != m_order.end()) button(slot)->setAutoOrder(static_cast<int>(entry - m_order.begin()) + 1);
    }
}

void UnitRow::setAutoMode(bool on) {
    for (GameUIUnitButton* each : m_buttons) {
        each->unselectedBtn();
        each->setAutoMode(on);
    }
    setAutoBattleTargetUnit(getStartAutoBattleTargetUnit());
    m_autoTimer = kFirstSummonDelay;
    m_marker->setVisible(false);
    if (on) refreshMarker();
}

int UnitRow::getStartAutoBattleTargetUnit() const {
    const auto first = std::ranges::find_if(m_order, [this](int slot) { return isInParty(slot); });
    return first != m_order.end() ? *first : 0;
}

int UnitRow::nextAutoBattleTargetUnit(int slot) const {
    // A slot that is not in the order gives an index equal to the size, and the search then starts
    // at 0. With an order of 3, 1, 5 and slot 1 the candidates are 5, 3 and last 1 itself, so a
    // lone usable unit is chosen again.
    const std::size_t current = std::ranges::find(m_order, slot) - m_order.begin();
    const std::size_t start = current < m_order.size() ? current + 1 : 0;
    for (std::size_t step = 0; step < m_order.size(); ++step) {
        const int candidate = m_order[(start + step) % m_order.size()];
        if (isInParty(candidate) && !isBeyondFixedEnergy(candidate)) return candidate;
    }
    // With no candidate left the target moves on by slot number, 7 going back to 1, whether or not
    // that slot holds a unit.
    return slot >= kSlotCount ? 1 : slot + 1;
}

void UnitRow::passAutoBattleTarget(int slot) {
    // A summon by hand of another class leaves the target and its countdown as they are.
    if (player().isAutoBattle() && slot == m_target) setAutoBattleTargetUnit(nextAutoBattleTargetUnit(slot));
}

void UnitRow::updateAutoBattle(float dt) {
    const bool hasFixedEnergy = stage().isStageEnergyTypeFix() && game().getCurEnergy() > 0;
    if (hasFixedEnergy && m_target == 0) setAutoBattleTargetUnit(1);
    if (GameUIUnitButton* target = button(m_target)) {
        if (target->canAutoUsable()) {
            // The countdown runs only in frames where the target can be used, so time spent
            // waiting for it does not shorten the delay.
            pressTarget(*target, dt);
        } else if (hasFixedEnergy && isBeyondFixedEnergy(m_target)) {
            setAutoBattleTargetUnit(1);
        }
    }
    refreshMarker();
}

void UnitRow::pressTarget(GameUIUnitButton& target, float dt) {
    if (!Util::isOver(m_autoTimer, 0.0f)) return;
    m_autoTimer -= dt;
    // The button lights up for the last 0.2 of the countdown. The first delay is 0.1, so there it
    // is lit from the first step.
    if (Util::isBelow(m_autoTimer, kHighlightTime)) target.selectedBtn();
    if (Util::isOver(m_autoTimer, 0.0f)) return;

    m_autoTimer = globals().m_autoBattleDelay;
    target.unselectedBtn();
    target.useUnit(false);
    log("[GameUILayer::updateAutoBattle] useUnit : {}", m_target);
    setAutoBattleTargetUnit(nextAutoBattleTargetUnit(m_target));
}

void UnitRow::refreshMarker() {
    const bool spent = stage().isStageEnergyTypeFix() && game().getCurEnergy() <= 0;
    m_marker->setVisible(!spent && m_target > 0);
    m_marker->setPosition(rowPlace(m_target - 1));
}
