// An owned piece of equipment or stack of items.
#pragma once

#include "data/items/ItemData.h"

class ItemDataItem : public ItemData {
public:
    void reset() { *this = {}; }

    int m_strengthenLevel = 0;
    double m_enchantPoint = 0;
};
