/*
 * Prices the button in summon items or, when these run short, in diamonds, and takes the diamonds
 * in `pay`. The constructor settles the price tag and the length of the wait, and `update` runs
 * the wait down only if the price could be met at that time. `pay` and `refreshPrice` look at the
 * purse anew, because diamonds can be spent in between. The tutorial has no tag, no wait and no
 * charge.
 */
#include "battle/hud/NumenButton.h"

#include "battle/hud/HudParts.h"
#include "data/player/ResourceManager.h"
#include "foundation/Timers.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilString.h"
#include "templates/battle/NumenTemplate.h"

using namespace engine;
using namespace hud;

namespace {

bool hasSummonItems() {
    return UtilGame::getNumenSummonItemCount() >= game().getNumenNeedSummonItemCount();
}

int diamondPrice() {
    // The cast drops any fraction: 3 items at 1.5 each would cost 4.
    return static_cast<int>(game().getNumenNeedSummonItemCount() * globals().m_numenItemPrice);
}

/// What the player owns of the summon items, against what the numen needs. Short of them, the count is plain.
void showSummonItems(Node* tag) {
    const int owned = UtilGame::getNumenSummonItemCount();
    const int needs = game().getNumenNeedSummonItemCount();
    const int most = globals().m_maxNumenItemCount;
    const bool enough = hasSummonItems();
    // With a need of 5 and a most of 99, owning 3 gives 3 and a red /5, while owning 120 gives 99+
    // and a white /5.
    const std::string count = !enough        ? std::to_string(owned)
                              : owned > most ? UtilString::getNumberString(most) + "+"
                                             : UtilString::getNumberString(owned);
    const std::string needed = "/" + (enough ? UtilString::getNumberString(needs) : std::to_string(needs));
    const Color3 color = enough ? palette::kWhite : palette::kRed;
    kit::image(tag, "ui_nonpack/item_numen_scroll_01_s.png", {2, 7});
    kit::lineUp({kit::label(tag, count, {.size = 10}), kit::label(tag, needed, {.size = 8, .color = color})}, {22, 7},
                anchor::kCenter);
}

void showDiamonds(Node* tag) {
    kit::image(tag, ResourceManager::getSmallResourceIconName(ResourceType::Diamond), {.at = {2, 7}, .scale = 0.7f});
    kit::label(tag, std::to_string(diamondPrice()), {.at = {22, 7}, .size = 10, .color = palette::kDiamond});
}

}  // namespace

NumenButton::NumenButton(kit::Button::TapHandler onTap)
    : SkillButton(UtilGame::getNumenIconNameByNumenType(game().getNumenType()), std::move(onTap)) {
    setPosition(fromCenter(167, 37));
    // Leaving here keeps the button ready, as the base class made it.
    if (player().isTutorial()) return;

    initTag();
    setReady(false);
    if (const NumenTemplate* numen = UtilGame::getNumenTemplateAtGame()) {
        m_remaining = m_cooltime = static_cast<float>(numen->cooltime);
    }
}

void NumenButton::initTag() {
    removeAndClear(m_tag);
    Node* tag = m_tag = kit::image(this, kPriceTag, {0, -18});
    const bool byDiamonds = !hasSummonItems() && hasDiamonds(diamondPrice());
    // With neither means at hand, the tag shows the items in red, and `update` leaves the dial
    // standing however long the battle lasts.
    m_payable = hasSummonItems() || byDiamonds;
    if (byDiamonds) {
        showDiamonds(tag);
    } else {
        showSummonItems(tag);
    }
}

void NumenButton::update(float dt) {
    if (!m_payable || !isCooling()) return;
    if (!timers::countDown(m_remaining, dt)) {
        // The dial wants the part that is over: 15 seconds left of 60 give 0.75.
        setShare(1 - m_remaining / m_cooltime);
    } else {
        finishCooling();
    }
}

bool NumenButton::pay() {
    // This comes before the checks, so the button stays disabled even when the payment fails.
    // Summon items are only checked here, not deducted.
    button().setEnabled(false);
    if (player().isTutorial() || hasSummonItems()) return true;
    if (!hasDiamonds(diamondPrice())) return false;
    ResourceManager::getInstance()->SubResource(ResourceType::Diamond, diamondPrice());
    return true;
}

void NumenButton::refreshPrice() {
    if (!m_payable || player().isTutorial() || hasSummonItems() || hasDiamonds(diamondPrice())) return;
    if (button().isEnabled()) button().setUsable(false);
}
