/*
 * Adds up the options of equipped items in one shared table, with a cell for each pair of value
 * type and option type. The caller resets it, appends each item of a unit and then reads the sums,
 * so two units must not be gathered at the same time.
 */
#include "data/items/ItemOptionManager.h"

#include "data/items/ItemDataItem.h"
#include "engine/core/Log.h"
#include "templates/ConstantTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"

ItemOptionManager* ItemOptionManager::getInstance() {
    static ItemOptionManager instance;
    return &instance;
}

void ItemOptionManager::AppendEquipedOption(const ItemDataItem& item) {
    const ItemTemplate* row = TemplateManager::sharedTemplateManager()->findItemTemplate(item.m_templateId);
    if (!row) return;

    for (int option = 0; option < ItemTemplate::kOptionSlots; ++option) {
        const int valueType = row->option_value_types[option];
        const int optionType = row->option_types[option];
        // An option outside the table is logged and skipped; the item's other options still count.
        if (!hasCell(valueType, optionType)) {
            engine::logError("[ItemOptionManager::AppendEquipedOption] item {} has an unknown option", row->id);
            continue;
        }
        // The item's strengthen level scales the value: 10 with a factor of 1.5 adds 15 to the
        // cell.
        const double factor = levelFactor(row->option_value_cids[option], item.m_strengthenLevel);
        m_sums[valueType][optionType] += row->m_optionValue[option] * factor;
    }
}

double ItemOptionManager::GetEquipedOption(int valueType, int optionType) const {
    return hasCell(valueType, optionType) ? m_sums[valueType][optionType] : 0;
}

bool ItemOptionManager::hasCell(int valueType, int optionType) const {
    return valueType >= 0 && valueType < std::ssize(m_sums) && isItemOptionType(optionType);
}
