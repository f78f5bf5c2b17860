// Lets a thing on the battlefield read its table row without first asking whether it has one.
#pragma once

/// `*row`, or a row of zeros for which every kind test is false.
template <class Row>
const Row& rowOrBlank(const Row* row) {
    if (row) return *row;
    static const Row blank;
    return blank;
}
