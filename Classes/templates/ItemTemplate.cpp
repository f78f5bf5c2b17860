/*
 * Counts an item's filled option slots by subtracting those of type 0.
 */
#include "templates/ItemTemplate.h"

int ItemTemplate::countOptions() const {
    // Types {3, 0, 7, 0, 0, 0} give 6 - 4 = 2.
    return kOptionSlots - static_cast<int>(std::ranges::count(option_types, 0));
}
