/*
 * Builds a resource counter from a Look, a row of layout values for the plate, the icon, an
 * optional plus or help image, the amount and an optional time. The two factories pick the Look by
 * slot and adjust it for the shop or the boss panel; the constructor makes the parts and fills
 * them at once. The true amount is read only when refreshAmount() runs, and the time only when
 * refreshTime() runs.
 */
#include "ui/frame/ResourceCounter.h"

#include <array>

#include "data/player/ResourceManager.h"
#include "data/shop/VipDataManager.h"
#include "foundation/Text.h"
#include "foundation/UtilString.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/kit/Image.h"

using namespace engine;

// The defaults suit the narrow plates, so a row of the table names just what differs. An empty
// `extra` makes no image, and `regenerates` adds the time label.
struct ResourceCounter::Look {
    ResourceType resource;
    kit::ButtonLook plate;
    std::string_view extra{};
    float extraX = 59;
    float iconX = 11;
    float iconScale = 1;
    float valueX = 36;
    Color3 color = palette::kWhite;
    bool regenerates = false;
};

namespace {

using Look = ResourceCounter::Look;
using enum ResourceType;

constexpr TextId kPlaysLeft{51007};
constexpr float kMiddleY = 11;

constexpr std::string_view kPlainImage = "ui_nonpack/common_header_rsc_bg_120px.png";
constexpr kit::ButtonLook kPlain{.image = kPlainImage, .pressed = kPlainImage};
constexpr kit::ButtonLook kNarrow{.image = "ui_nonpack/common_header_rsc_bg_132px.png",
                                  .overlay = "ui_nonpack/common_header_rsc_bg_132px_tap.png"};
constexpr kit::ButtonLook kWide{.image = "ui_nonpack/common_header_rsc_bg_160px.png",
                                .overlay = "ui_nonpack/common_header_rsc_bg_160px_tap.png"};
constexpr std::string_view kAdd = "ui_nonpack/header_rsc_btn.png";
constexpr std::string_view kHelp = "ui_nonpack/header_rsc_btn_help_normal.png";

/// By slot.
constexpr std::array kLooks{
    Look{.resource = Heart, .plate = kNarrow, .extra = kAdd, .regenerates = true},
    Look{.resource = BattlePoint, .plate = kNarrow, .extra = kAdd, .regenerates = true},
    Look{.resource = Gold, .plate = kWide, .extra = kAdd, .extraX = 73, .valueX = 43, .color = palette::kGold},
    Look{.resource = Diamond, .plate = kNarrow, .extra = kAdd, .color = palette::kDiamond},
    Look{.resource = HonorPoint, .plate = kNarrow, .extra = kHelp},
    Look{.resource = FriendPoint, .plate = kPlain, .iconX = 9},
    Look{.resource = None, .plate = kWide, .extra = kHelp, .extraX = 74},
    Look{.resource = ArenaPoint, .plate = kNarrow, .extra = kAdd, .regenerates = true},
};
constexpr Look kHonorInShop{.resource = HonorPoint, .plate = kPlain, .iconX = 9};

ResourceManager& resources() {
    return *ResourceManager::getInstance();
}

std::string describeSiegePlays() {
    const int total = VipDataManager::sharedVipDataManager()->getSiegePlayAllowance();
    // The manager's count is taken off the total, so the text gives what is left: a count of 2
    // with a total of 5 passes 3 and 5.
    return formatText(kPlaysLeft, total - resources().getMultiPlayCount(), total);
}

}  // namespace

ResourceCounter* ResourceCounter::create(TopSlot slot, bool inShop) {
    const bool plainHonor = inShop && slot == TopSlot::HonorPoint;
    // The slot's number is the index into kLooks, so the table must keep the order of TopSlot and
    // have a row for each of its values.
    return make<ResourceCounter>(plainHonor ? kHonorInShop : kLooks[static_cast<std::size_t>(slot)]);
}

ResourceCounter* ResourceCounter::createOnBossPanel(TopSlot slot) {
    constexpr float kPlusX = 74;
    Look look = kLooks[static_cast<std::size_t>(slot)];
    if (slot != TopSlot::Diamond) look.plate = kWide;
    look.extraX = kPlusX;
    look.iconScale = 0.8f;
    auto* counter = make<ResourceCounter>(look);
    // The constructor has put the amount at the look's valueX; this moves it to the middle of
    // whichever plate was chosen above.
    counter->centreAmount(kPlusX);
    return counter;
}

ResourceCounter::ResourceCounter(const Look& look) : Button(look.plate), m_resource(look.resource) {
    const std::string iconFile = m_resource == None ? "ui_nonpack/common_icon_walfare.png"
                                                    : ResourceManager::getSmallResourceIconName(m_resource);
    Sprite* icon = kit::image(this, iconFile, {.at = {look.iconX, kMiddleY}, .scale = look.iconScale});
    if (m_resource == Diamond) ResourceManager::setAniDiamond(icon);
    if (!look.extra.empty()) m_extra = kit::image(this, look.extra, {look.extraX, kMiddleY});

    m_valueLabel = kit::label(this, "", {.at = {look.valueX, kMiddleY}, .size = 9, .color = look.color});
    if (look.regenerates) {
        m_timeLabel = kit::label(this, "", {.at = {getContentWidth() / 2, 20}, .size = 7});
    }
    // refreshAmount() writes to the value label and, for arena points, to the extra image without
    // a null check, so both must exist by now.
    refreshAmount();
    refreshTime();
}

void ResourceCounter::refreshAmount() {
    if (m_resource == None) return m_valueLabel->setText(describeSiegePlays());

    // A held size wins. Otherwise the font is 8 when IsNeedMaxUI() holds for the resource and 9
    // when it does not.
    m_valueLabel->setFontSize(m_heldSize > 0 ? m_heldSize : resources().IsNeedMaxUI(m_resource) ? 8 : 9);
    m_valueLabel->setText(resources().GetResourceToString(m_resource));
    // Arena points are sold only to a player who has none.
    if (m_resource == ArenaPoint && m_heldSize == 0) m_extra->setVisible(resources().GetResource(ArenaPoint) <= 0);
}

void ResourceCounter::showAmount(int amount) {
    // Changes the text alone: the font size and the plus stay as the last refresh left them.
    m_valueLabel->setText(UtilString::getNumberString(amount));
}

void ResourceCounter::centreAmount(float extraX) {
    m_valueLabel->setPositionX(getContentWidth() / 2);
    if (m_extra) m_extra->setPositionX(extraX);
}

void ResourceCounter::placeAmount(float x) {
    m_valueLabel->setPositionX(x);
}

void ResourceCounter::holdLook(float amountSize) {
    // A size above 0 also stops refreshAmount() from touching the arena plus, which then keeps the
    // state of the last refresh before this call.
    m_heldSize = amountSize;
    m_valueLabel->setFontSize(amountSize);
}

void ResourceCounter::refreshTime() {
    // Only counters that regenerate have this label, so the call does nothing on the others.
    if (m_timeLabel) m_timeLabel->setText(resources().GetGenTimeToString(m_resource));
}
