/*
 * Shows an icon and a number as one node whose size is that of the row they form. setPrice fills
 * m_price, rebuilds the icon and lays the row out again; update() only refreshes m_price. Whether
 * update() runs each frame is decided by the maker: priceTag schedules it, amountTag doesn't.
 */
#include "ui/kit/PriceTag.h"

#include "data/player/ResourceManager.h"
#include "foundation/UtilString.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace kit {
namespace {
constexpr float kIconGap = 2;
}

PriceTag::PriceTag(ResourceType resource, int amount, const LabelStyle& style)
    : m_label(label(this, "", {.size = style.size, .color = style.color, .outline = style.outline})),
      m_price{.label = m_label, .color = style.color} {
    setPosition(style.at);
    setAnchorPoint(style.anchor);
    setZOrder(style.z);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setPrice(resource, amount);
}

void PriceTag::setPrice(ResourceType resource, int amount) {
    m_price.type = resource;
    m_price.amount = amount;
    m_label->setText(UtilString::getNumberString(amount));

    removeAndClear(m_icon);
    const std::string icon = ResourceManager::getSmallResourceIconName(resource);
    // A resource without an icon name leaves the number alone in the row, since lineUp passes over
    // a null icon.
    if (!icon.empty()) m_icon = image(this, icon);

    const float height = m_label->getContentHeight();
    // The row starts at 0 and its width becomes the node's, so the tag's anchor acts on icon and
    // number together.
    setContentSize({lineUp({m_icon, m_label}, {0, height / 2}, anchor::kLeft, kIconGap), height});
}

void PriceTag::update(float) {
    m_price.refresh();
}

PriceTag* priceTag(Node* parent, ResourceType resource, int amount, const LabelStyle& style) {
    PriceTag* tag = amountTag(parent, resource, amount, style);
    // Refreshes once at once, so the price needn't wait for the first scheduled update to get its
    // colour.
    tag->update(0);
    tag->scheduleUpdate();
    return tag;
}

PriceTag* amountTag(Node* parent, ResourceType resource, int amount, const LabelStyle& style) {
    return parent->addChild(make<PriceTag>(resource, amount, style));
}

}  // namespace kit
