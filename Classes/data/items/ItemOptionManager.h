// The scratch table in which the options of one unit's equipment are summed, for its template to compute the full
// stats from. It holds the last unit's sums until the next reset.
#pragma once

#include <array>

#include "data/items/ItemDataFwd.h"
#include "data/items/ItemOptionType.h"

class ItemOptionManager {
public:
    static ItemOptionManager* getInstance();

    void resetEquipedItem() { m_sums = {}; }
    void AppendEquipedOption(const ItemDataItem& item);

    /// 0 for a type that does not exist.
    double GetEquipedOption(int valueType, int optionType) const;
    double GetEquipedOption(ItemOptionValueType valueType, ItemOptionType optionType) const {
        return GetEquipedOption(static_cast<int>(valueType), static_cast<int>(optionType));
    }

private:
    bool hasCell(int valueType, int optionType) const;

    std::array<PerItemOption<double>, 3> m_sums{};  // By value type.
};
