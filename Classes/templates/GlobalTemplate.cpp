/*
 * Fills the constants from the coded rows and prices repeated purchases. The field initialisers
 * search m_rows through lastRow, so m_rows must stay declared ahead of them; the constructor body
 * then applies the switches.
 */
#include "templates/GlobalTemplate.h"

#include "templates/ConstantTemplate.h"

namespace {
constexpr int kEventSwitch = 7310;
constexpr int kLimitedPackageSwitch = 7119;
constexpr int kSpecialPackageSwitch = 7120;
}  // namespace

GlobalTemplate::GlobalTemplate(std::span<const CodedRow> rows) : m_rows(rows) {
    // Emptying m_rows leaves no view of the caller's rows behind.
    for (const auto& [type, row] : std::exchange(m_rows, {})) {
        if (type == kEventSwitch) m_enableEvent = row.m_doubleValue == 1;
        if (type == kLimitedPackageSwitch && row.m_value == 0) m_enableLimitedPackage = false;
        // A value of 0.5 keeps this package on, but turns the limited one off, as its test reads
        // the truncated 0.
        if (type == kSpecialPackageSwitch && row.m_doubleValue <= 0) m_enableSpecialPackage = false;
    }
}

int GlobalTemplate::getRewardAgainRequireDia(int n) const {
    return scaledInt(m_rewardAgainRequireDia, m_rewardAgainRequireDiaCid, n);
}

// This scaling row holds the prices themselves, not factors.
int GlobalTemplate::getArenaMaintainCash(int n) const {
    // Count n from 1: entry 0 of a row is 1.0 and would become a price of 1.
    const ConstantTemplate* prices = findScalingRow(m_arenaMaintainCashCid);
    return prices ? truncateToInt(prices->getValue(n)) : m_arenaMaintainCash;
}

const GlobalData& GlobalTemplate::lastRow(int code) const {
    // Static, so that the returned reference outlives the call.
    static const GlobalData kNone;
    const auto found = std::find_if(m_rows.rbegin(), m_rows.rend(), [&](auto& coded) { return coded.type == code; });
    return found == m_rows.rend() ? kNone : found->row;
}

double GlobalTemplate::number(int code) const {
    return lastRow(code).m_doubleValue;
}

int GlobalTemplate::integer(int code) const {
    return lastRow(code).m_value;
}

int GlobalTemplate::scalingRow(int code) const {
    return lastRow(code).m_valueCid;
}
