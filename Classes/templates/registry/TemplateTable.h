// The shapes in which the registry holds a table. A table owns its records and never moves one.
#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <ranges>

#include "templates/TemplateFwd.h"

/// The value under `key`, or else null or 0.
template <class Value>
Value valueOrNone(const std::map<int, Value>& map, int key) {
    const auto found = map.find(key);
    return found == map.end() ? Value{} : found->second;
}

/// The record at `index`, or null outside the list.
template <class Record>
const Record* recordAt(const TemplateList<Record>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : nullptr;
}

/// The records under `key`, in the order of their filing.
template <class Record>
TemplateList<Record> recordsAt(const std::multimap<int, const Record*>& map, int key) {
    TemplateList<Record> records;
    for (auto [entry, end] = map.equal_range(key); entry != end; ++entry) records.push_back(entry->second);
    return records;
}

/// The first of some records that `matches`, or null.
template <class Records, class Test>
std::ranges::range_value_t<Records> firstOf(const Records& records, Test matches) {
    for (const auto* record : records) {
        if (matches(*record)) return record;
    }
    return nullptr;
}

template <class Records, class Test>
std::vector<std::ranges::range_value_t<Records>> allOf(const Records& records, Test matches) {
    std::vector<std::ranges::range_value_t<Records>> found;
    for (const auto* record : records) {
        if (matches(*record)) found.push_back(record);
    }
    return found;
}

/// Records under integer keys. One that the index refuses is kept alive all the same: a second index may name it.
template <class Record, class Index>
class KeyedTable {
public:
    const Record& insert(int key, Record&& record) {
        const Record& filed = m_records.emplace_back(std::move(record));
        m_byKey.emplace(key, &filed);
        return filed;
    }

    void clear() {
        m_byKey.clear();
        m_records.clear();
    }

    const Record* find(int key) const { return valueOrNone(m_byKey, key); }
    TemplateList<Record> group(int key) const { return recordsAt(m_byKey, key); }
    const Index& byKey() const { return m_byKey; }
    auto inKeyOrder() const { return std::views::values(m_byKey); }

private:
    std::deque<Record> m_records;
    Index m_byKey;
};

/// One record for each key: the first that was filed.
template <class Record>
using UniqueTable = KeyedTable<Record, TemplateMap<Record>>;

/// Any number of records for each key, in file order.
template <class Record>
using GroupedTable = KeyedTable<Record, std::multimap<int, const Record*>>;

/// Records in file order.
template <class Record>
class ListTable {
public:
    const Record& push(Record&& record) {
        const Record& filed = m_records.emplace_back(std::move(record));
        m_list.push_back(&filed);
        return filed;
    }

    void clear() {
        m_list.clear();
        m_records.clear();
    }

    const TemplateList<Record>& list() const { return m_list; }

private:
    std::deque<Record> m_records;
    TemplateList<Record> m_list;
};

/// One id for each class or type from 0 up. A slot outside the range takes nothing and answers 0.
class NotedIds {
public:
    explicit NotedIds(int slots) : m_ids(slots) {}

    void note(int slot, int id) {
        if (has(slot)) m_ids[slot] = id;
    }

    int operator[](int slot) const { return has(slot) ? m_ids[slot] : 0; }

private:
    bool has(int slot) const { return slot >= 0 && slot < std::ssize(m_ids); }

    std::vector<int> m_ids;
};
