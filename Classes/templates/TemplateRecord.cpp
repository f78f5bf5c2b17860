/*
 * Turns keys into field values for records under construction: a numbered pattern becomes a cached
 * key text, the key is looked up in the row, and fractional numbers are cut to int without
 * overflow.
 */
#include "templates/TemplateRecord.h"

#include <boost/format.hpp>
#include <climits>

#include "foundation/UtilMath.h"
#include "templates/TemplateRow.h"

namespace {

// Formatting is slow, and every row of a table asks for the same keys. The patterns are literals.
const std::string& numberedKey(const char* pattern, int number) {
    thread_local std::map<std::pair<const char*, int>, std::string> known;
    std::string& name = known[{pattern, number}];
    if (name.empty()) name = (boost::format(pattern) % number).str();
    return name;
}

}  // namespace

int truncateToInt(double number) {
    // NaN would pass through the clamp unchanged, and casting it to int is undefined, as it is for
    // numbers out of range. With the clamp, 3e9 gives 2147483647.
    if (std::isnan(number)) return 0;
    return static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

int TemplateValue::truncated() const {
    return truncateToInt(m_number);
}

int TemplateValue::rate() const {
    return truncateToInt(UtilMath::round(m_number, 1));
}

TemplateValue RowRecord::key(const char* name) const {
    return m_row ? (*m_row)[name] : TemplateValue();
}

TemplateValue RowRecord::key(const char* pattern, int number) const {
    return key(numberedKey(pattern, number).c_str());
}
