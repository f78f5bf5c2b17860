/*
 * Sells one charge of mana for diamonds: a cooldown runs on the dial, the button opens, and a tap
 * sends the request. The dial's visibility is itself the cooldown state, so hiding the dial ends
 * the wait. m_used closes the button before the request leaves, and only the refusal handler can
 * take that back.
 */
#include "battle/hud/ManaCharge.h"

#include "battle/hud/CooldownDial.h"
#include "battle/hud/HudParts.h"
#include "data/player/ResourceManager.h"
#include "foundation/Timers.h"
#include "foundation/vocabulary/Command.h"
#include "net/NetworkManager.h"
#include "net/commands/ReplyNotifications.h"

using namespace engine;
using namespace hud;

namespace {

constexpr std::string_view kPicture = "b_charge_mana_normal.png";

bool hasPrice() {
    return hasDiamonds(globals().m_chargeEnergyCost);
}

}  // namespace

// A player without the price starts with m_used set: the dial is hidden, the price is red, and
// update never opens the button.
ManaCharge::ManaCharge()
    : m_button(silentButton(this, {.image = kPicture, .overlay = kSkillHalo}, {}, [this] { onChargeEnergy(); })),
      m_dial(addChild(make<CooldownDial>(kSkillBackground, CooldownDial::Pictures{kPicture}))),
      m_remaining(static_cast<float>(globals().m_chargeEnergyCooltime)),
      m_used(!hasPrice()) {
    setPosition(fromCenter(212, 37));
    initGain();
    kit::image(this, kPriceTag, {0, -18});
    kit::image(this, ResourceManager::getSmallResourceIconName(ResourceType::Diamond),
               {.at = {-13, -18}, .scale = 0.7f});
    m_price = kit::label(this, std::to_string(globals().m_chargeEnergyCost),
                         {.at = {5, -18}, .size = 10, .color = m_used ? palette::kRed : palette::kDiamond});
    m_dial->setVisible(!m_used);
    setEnabled(false);
    // A charge refused, answered without what it cost, or lost on the way, was not bought: the button takes the
    // next tap while the player still has the price.
    onRefusal(this, Command::ChargeMana, [this] {
        m_used = !hasPrice();
        setEnabled(!m_used);
    });
}

void ManaCharge::initGain() {
    const bool fixed = stage().isStageEnergyTypeFix();
    // A fixed stage names the energy gained, so an amount of 5 cells reads "+50" beside the mana
    // icon; other stages show "100%" without an icon.
    const std::string gain = fixed ? fmt::format("+{}", globals().m_chargeEnergyAmount * kEnergyPerCell) : "100%";
    Node* icon = fixed ? kit::image(this, "ingame_icon_mana.png") : nullptr;
    kit::lineUp({icon, kit::label(this, gain, {.size = 9, .outline = true})}, {0, 18}, anchor::kCenter);
}

void ManaCharge::update(float dt) {
    if (m_used || !isChargeEnergyCooltime()) return;
    if (!timers::countDown(m_remaining, dt)) {
        // The share grows from 0 to 1: with a cooldown of 20 and 5 left it is 0.75.
        m_dial->setShare(1 - m_remaining / globals().m_chargeEnergyCooltime);
        return;
    }
    m_dial->setVisible(false);
    setEnabled(true);
    m_button->runAction(skillPulse());
}

bool ManaCharge::isReady() const {
    return !isChargeEnergyCooltime() && hasPrice();
}

bool ManaCharge::isChargeEnergyCooltime() const {
    return m_dial->isVisible();
}

// Only closes the button. Opening is left to the end of the cooldown and to the refusal handler.
void ManaCharge::refreshPrice() {
    if (!hasPrice()) setEnabled(false);
}

void ManaCharge::onChargeEnergy() {
    if (!game().isPlaying() || m_used) return;
    log("[GameUILayer::onChargeEnergy]");
    // Set before anything else happens, so that a second tap stops at the check above and cannot
    // send another request.
    m_used = true;
    kit::playClick();
    setEnabled(false);
    // The price is asked again because diamonds may have been spent since the button opened.
    if (hasPrice()) NetworkManager::sharedNetworkManager()->requestChargeMana();
}
