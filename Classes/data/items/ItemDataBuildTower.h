// An owned tower that has been given a place in the village.
#pragma once

#include <array>

#include "data/items/ItemDataTower.h"

class ItemDataBuildTower : public ItemDataTower {
public:
    using Placement = std::array<int, 4>;

    Placement m_placement{};
    bool m_built = false;
};
