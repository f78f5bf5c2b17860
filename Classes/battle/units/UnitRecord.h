// The owned unit that a battle unit is built from. A reply may replace the player's or an opponent's records in the
// middle of a battle, so this shares a record that can be shared and copies any other.
#pragma once

#include <cstddef>

#include "data/items/ItemDataFwd.h"

class UnitRecord {
public:
    UnitRecord() = default;
    UnitRecord(std::nullptr_t) {}
    UnitRecord(ItemDataUnitPtr shared) : m_record(std::move(shared)) {}
    UnitRecord(const ItemDataUnit* copied);

    /// Null for a unit that nobody owns.
    const ItemDataUnit* get() const { return m_record.get(); }
    const ItemDataUnit* operator->() const { return get(); }
    explicit operator bool() const { return m_record != nullptr; }

private:
    std::shared_ptr<const ItemDataUnit> m_record;
};
