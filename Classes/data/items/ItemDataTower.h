// An owned tower.
#pragma once

#include "data/items/ItemData.h"

class ItemDataTower : public ItemData {
public:
    int m_level = 0;
};
