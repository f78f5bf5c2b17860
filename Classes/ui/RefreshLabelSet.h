// A label that shows a cost, and turns red while the player cannot pay it.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "foundation/vocabulary/ResourceType.h"

struct RefreshLabelSet {
    /// Colours the label by what the player holds now. A label that is gone is passed over.
    void refresh() const;

    ResourceType type = ResourceType::None;
    int amount = 0;
    engine::WeakPtr<engine::Node> label;
    engine::Color3 color;
};
