// One thing that the player owns, under the unique id that the server gave it. Units, war machines, towers and items
// add their own values.
#pragma once

#include <string>

#include "data/items/ItemDataFwd.h"

class ItemData {
public:
    virtual ~ItemData() = default;

    void reset() { *this = {}; }

    std::string m_uniqueId;
    ItemCategory m_category = ItemCategory::None;
    int m_class = 0;  // The template's class; for a tower, its type.
    int m_templateId = 0;
    int m_itemCount = 0;
};
