// One row of a parsed table: its values by key. It refers to the text of its document and must not outlive it.
#pragma once

#include <functional>
#include <string_view>
#include <unordered_map>

#include "templates/TemplateValue.h"

class TemplateRow {
public:
    using KeyObserver = std::function<void(std::string_view key)>;

    TemplateRow() = default;
    /// A row that reports every key it is asked for, which is how a record's keys can be listed.
    explicit TemplateRow(KeyObserver observer) : m_observer(std::move(observer)) {}

    /// Of two values with one key, the first counts.
    void add(std::string_view key, TemplateValue value) { m_values.emplace(key, value); }

    TemplateValue operator[](std::string_view key) const {
        if (m_observer) m_observer(key);
        const auto found = m_values.find(key);
        return found == m_values.end() ? TemplateValue() : found->second;
    }

    template <class Record>
    Record read() const {
        Record record(*this);
        record.m_row = nullptr;
        return record;
    }

private:
    std::unordered_map<std::string_view, TemplateValue> m_values;
    KeyObserver m_observer;
};
