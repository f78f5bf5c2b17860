// What the ranked lists of the modes and the guild share.
#pragma once

#include <algorithm>
#include <vector>

#include "foundation/Util.h"

/// The place of a player in a list that has not ranked them yet.
inline constexpr int kUnranked = -1;

/// Sorts by `compare`, which puts the higher `score` first, and gives equal scores the same rank: 1, 2, 2, 4.
template <class Row, class Compare>
void rankByScore(std::vector<Row>& rows, int Row::*score, Compare compare) {
    std::ranges::stable_sort(rows, compare);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool tied = i > 0 && rows[i].*score == rows[i - 1].*score;
        rows[i].m_rank = tied ? rows[i - 1].m_rank : static_cast<int>(i) + 1;
    }
}

template <class Row>
void rankByScore(std::vector<Row>& rows, int Row::*score) {
    rankByScore(rows, score, [score](const Row& a, const Row& b) { return a.*score > b.*score; });
}

/// The percentage of the players who rank higher. A place past the count is among the last, not the first.
inline float rankingRatio(int rank, int totalPlayers) {
    constexpr float kLast = 100;
    if (totalPlayers <= 0) return 0;
    if (rank > totalPlayers) return kLast;
    const float ratio = static_cast<float>(rank - 1) / static_cast<float>(totalPlayers) * 100;
    return Util::isBelow(ratio, 0.0f) ? 0 : ratio;
}
