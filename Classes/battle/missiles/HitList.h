// The units, or the towers, that a missile has hit, by their unique indexes.
#pragma once

#include <algorithm>
#include <vector>

class HitList {
public:
    bool contains(const auto* target) const {
        return std::ranges::find(m_indexes, target->getUniqueIndex()) != m_indexes.end();
    }
    void add(const auto* target) { m_indexes.push_back(target->getUniqueIndex()); }
    void clear() { m_indexes.clear(); }

private:
    std::vector<int> m_indexes;
};
