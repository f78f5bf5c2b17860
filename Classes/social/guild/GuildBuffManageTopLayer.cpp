/*
 * Builds two counters, each a button with an icon, a plus sign and an amount. initCounter returns
 * the button for m_menu, through which enableLayer and disableLayer switch both, and hands back
 * the label through its reference parameter. refreshResource writes the amounts into those labels,
 * so it has to be called again after a change of resources. A tap opens the store popup of the
 * counter's resource.
 */
#include "social/guild/GuildBuffManageTopLayer.h"

#include "data/player/ResourceManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

constexpr kit::ButtonLook kWideCounter{.image = "ui_nonpack/common_header_rsc_bg_160px.png",
                                       .overlay = "ui_nonpack/common_header_rsc_bg_160px_tap.png"};
constexpr kit::ButtonLook kNarrowCounter{.image = "ui_nonpack/common_header_rsc_bg_132px.png",
                                         .overlay = "ui_nonpack/common_header_rsc_bg_132px_tap.png"};
constexpr std::string_view kPlus = "ui_nonpack/header_rsc_btn.png";

constexpr Vec2 kGoldAt{33, 131};
constexpr Vec2 kDiamondAt{123, 131};
constexpr float kIconInset = 12;
constexpr float kPlusInset = 10;
constexpr float kUsualSize = 9;
constexpr float kCappedSize = 8;

}  // namespace

void GuildBuffManageTopLayer::initLayer() {
    m_menu.push_back(initCounter(ResourceType::Gold, kGoldAt, true, m_goldLabel));
    m_menu.push_back(initCounter(ResourceType::Diamond, kDiamondAt, false, m_diamondLabel));
    // Comes last because it uses both labels without a null test.
    refreshResource();
}

kit::Button* GuildBuffManageTopLayer::initCounter(ResourceType type, Vec2 at, bool wide, Label*& label) {
    auto* button = kit::button(this, wide ? kWideCounter : kNarrowCounter, at, [this, type] {
        if (type == ResourceType::Gold) {
            onGold();
        } else {
            onDiamond();
        }
    });
    // Icon and plus sign are children of the layer, not of the button, so they are placed from the
    // button's position: 100 wide at x 123, the icon goes to 123 - 50 + 12 = 85 and the plus sign
    // to 123 + 50 - 10 = 163.
    const float halfWidth = button->getContentWidth() / 2;
    kit::image(this, ResourceManager::getSmallResourceIconName(type), {at.x - halfWidth + kIconInset, at.y});
    kit::image(this, kPlus, {at.x + halfWidth - kPlusInset, at.y});
    label = kit::label(
        this, "",
        {.at = at, .size = kUsualSize, .color = type == ResourceType::Gold ? palette::kGold : palette::kDiamond});
    return button;
}

void GuildBuffManageTopLayer::refreshResource() {
    const auto* resources = ResourceManager::getInstance();
    for (const auto& [type, label] :
         {std::pair{ResourceType::Gold, m_goldLabel}, std::pair{ResourceType::Diamond, m_diamondLabel}}) {
        // Set on each refresh, so the text returns to the usual size once the smaller one is no
        // longer asked for.
        label->setFontSize(resources->IsNeedMaxUI(type) ? kCappedSize : kUsualSize);
        label->setText(resources->GetResourceToString(type, false));
    }
}

void GuildBuffManageTopLayer::onGold() {
    kit::open(PopupType::StoreGold);
}

void GuildBuffManageTopLayer::onDiamond() {
    kit::open(PopupType::StoreDiamonds);
}

void GuildBuffManageTopLayer::enableLayer() {
    for (kit::Button* button : m_menu) button->setEnabled(true);
}

void GuildBuffManageTopLayer::disableLayer() {
    for (kit::Button* button : m_menu) button->setEnabled(false);
}
