// A level-scaling row: one factor for each level from 1 to 100. A key ending in "_cid" names the row that scales a
// value by level, one ending in "_cid2" the row that scales it again by enchant level.
#pragma once

#include "templates/TemplateRecord.h"

struct ConstantTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    static constexpr int kMaxLevel = 100;

    /// The factor of a level, enchant level or purchase count: 1 at 0 and below, that of level 100 above 100.
    double getValue(int level) const;

private:
    std::array<double, kMaxLevel + 1> m_constantValue =
        numbered<kMaxLevel + 1>([this](int n) -> double { return n == 0 ? 1.0 : double(key("lv%d", n)); }, 0);
};

/// The scaling row that a "_cid" key names, or null.
const ConstantTemplate* findScalingRow(int cid);

/// The factor of row `cid` at `level`; 1 when there is no such row, which leaves a value unscaled.
double levelFactor(int cid, int level);

/// The same, but row `cid` is looked up even when its id is 0 or below, for the values that scale by any row filed.
double factorOfAnyRow(int cid, int level);

/// `base` times that factor, without its fraction or narrowed.
int scaledInt(double base, int cid, int level);
float scaledFloat(double base, int cid, int level);
