// What the records of all tables are built on. A record is its own loader: each field is initialised from the key
// written beside it, and is named after that key.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "foundation/vocabulary/TextId.h"
#include "templates/TemplateValue.h"

class TemplateRow;

/// A record that reads itself from a row. Made without a row, all its fields are zero or empty.
class RowRecord {
public:
    RowRecord() = default;
    explicit RowRecord(const TemplateRow& row) : m_row(&row) {}

protected:
    /// The values under a run of numbered keys; converts to an array of any length.
    struct NumberedValues {
        const RowRecord& record;
        const char* pattern;
        int first;

        template <class Field, std::size_t Count>
        operator std::array<Field, Count>() const {
            return numbered<Count>([this](int n) -> Field { return record.key(pattern, n); }, first);
        }
    };

    TemplateValue key(const char* name) const;
    /// The value under a numbered key: `key("text%d_id", 2)`.
    TemplateValue key(const char* pattern, int number) const;
    NumberedValues keys(const char* pattern, int first = 1) const { return {*this, pattern, first}; }

    /// An array of what `read` answers for the numbers from `first` on.
    template <std::size_t Count, class Read>
    static auto numbered(Read read, int first = 1) -> std::array<decltype(read(0)), Count> {
        std::array<decltype(read(0)), Count> slots{};
        for (auto& slot : slots) slot = read(first++);
        return slots;
    }

private:
    friend class TemplateRow;
    const TemplateRow* m_row = nullptr;  // Only while the fields are being initialised.
};

/// A record with the head that most tables share.
struct TemplateRecord : RowRecord {
    using RowRecord::RowRecord;

    int id = key("id");
    int category = key("category");
    int type = key("type");
    int class_ = key("class");
    int kind = key("kind");
};
