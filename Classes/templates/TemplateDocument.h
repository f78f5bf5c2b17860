// The parsed text of one data file: a JSON array with one object for each row.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "templates/TemplateRow.h"

class TemplateDocument {
public:
    TemplateDocument() = default;
    explicit TemplateDocument(std::vector<TemplateRow> rows) : m_rows(std::move(rows)) {}
    TemplateDocument(const TemplateDocument&) = delete;
    TemplateDocument& operator=(const TemplateDocument&) = delete;

    /// Replaces the rows with those of `text`, ignoring whatever follows its last "]". Answers what is wrong with a
    /// text that does not parse, which leaves no rows.
    [[nodiscard]] std::optional<std::string> parse(std::string text);

    const std::vector<TemplateRow>& rows() const { return m_rows; }

    /// Every row as a record, in file order.
    template <class Record>
    std::vector<Record> records() const {
        std::vector<Record> all;
        all.reserve(m_rows.size());
        for (const TemplateRow& row : m_rows) all.push_back(row.read<Record>());
        return all;
    }

private:
    std::string m_text;  // Parsed in place; the rows point into it.
    std::vector<TemplateRow> m_rows;
};
