// The rows of the scene table and of the popup table: one maker a type, which a screen's own row puts in and gives
// back when it goes.
#pragma once

#include <map>

namespace MakerRows {

/// Replaces any maker that the type had, and answers that one; a null maker removes the row.
template <class Type, class Maker>
Maker replace(std::map<Type, Maker>& rows, Type type, Maker maker) {
    const auto row = rows.find(type);
    const Maker replaced = row != rows.end() ? row->second : nullptr;
    if (!maker) {
        if (row != rows.end()) rows.erase(row);
    } else {
        rows[type] = maker;
    }
    return replaced;
}

/// The type's maker; null when it has none.
template <class Type, class Maker>
Maker find(const std::map<Type, Maker>& rows, Type type) {
    const auto row = rows.find(type);
    return row != rows.end() ? row->second : nullptr;
}

}  // namespace MakerRows
