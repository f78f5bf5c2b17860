/*
 * Copies a record passed by raw pointer, so the holder never depends on the caller's object; null
 * leaves it empty.
 */
#include "battle/units/UnitRecord.h"

#include "data/items/ItemDataUnit.h"

UnitRecord::UnitRecord(const ItemDataUnit* copied) {
    if (copied) m_record = std::make_shared<ItemDataUnit>(*copied);
}
