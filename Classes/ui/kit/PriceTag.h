// An amount of a resource behind that resource's icon. A price turns red by itself while the player cannot pay it.
//
//     kit::priceTag(buy, ResourceType::Diamond, 50, {.at = {40, 20}, .size = 15, .color = palette::kBlack});
#pragma once

#include "engine/scene/Sprite.h"
#include "foundation/vocabulary/ResourceType.h"
#include "ui/RefreshLabelSet.h"
#include "ui/kit/Label.h"

namespace kit {

/// The style's place and anchor are those of icon and number together.
class PriceTag : public engine::Node {
public:
    PriceTag(ResourceType resource, int amount, const LabelStyle& style);

    void setPrice(ResourceType resource, int amount);
    engine::Label* getLabel() const { return m_label; }

    void update(float dt) override;

private:
    engine::Sprite* m_icon = nullptr;
    engine::Label* m_label;
    RefreshLabelSet m_price;
};

PriceTag* priceTag(engine::Node* parent, ResourceType resource, int amount, const LabelStyle& style);
/// The same for what the player gets or has, which never turns red.
PriceTag* amountTag(engine::Node* parent, ResourceType resource, int amount, const LabelStyle& style);

}  // namespace kit
