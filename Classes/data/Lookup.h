// Lookups in the managers' lists and maps that answer null where there is nothing.
#pragma once

#include <algorithm>
#include <functional>

// The pointer leads into the list itself, so a change that moves its elements makes it dangle.
template <class List>
auto* elementAt(List& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}

template <class List, class Value>
bool contains(const List& list, const Value& value) {
    return std::ranges::find(list, value) != list.end();
}

/// The first element whose `member` equals `value`.
template <class List, class Member, class Value>
auto* elementWith(List& list, Member member, const Value& value) {
    // std::invoke accepts a pointer to a data member as well as one to a member function.
    const auto found =
        std::ranges::find_if(list, [&](const auto& element) { return std::invoke(member, element) == value; });
    return found == list.end() ? nullptr : &*found;
}

template <class Map, class Key>
auto* valueAt(Map& map, const Key& key) {
    // Uses find because operator[] would insert the missing key.
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

template <class Map, class Key>
typename Map::mapped_type valueOr(const Map& map, const Key& key, typename Map::mapped_type fallback = {}) {
    // Only a missing key gives the fallback; a stored zero is returned as it is.
    const auto* value = valueAt(map, key);
    return value ? *value : fallback;
}
