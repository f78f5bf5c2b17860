// The chance of enchanting a unit or an item of one tier, and the bonus, by the tier of the material.
#pragma once

#include "templates/TemplateRecord.h"

struct EnchantRateTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    static constexpr int kTiers = 6;

    /// Both answer 0 for a tier outside 1 to 6.
    int getRate(int tier) const { return isTier(tier) ? rates[tier - 1] : 0; }
    double getBonus(int tier) const { return isTier(tier) ? bonuses[tier - 1] : 0; }
    static bool isTier(int tier) { return tier >= 1 && tier <= kTiers; }

    std::array<int, kTiers> rates = keys("tier%d");
    std::array<double, kTiers> bonuses = keys("tier%d_bonus");
};
