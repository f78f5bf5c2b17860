#include "templates/MissileTemplate.h"

#include "foundation/Util.h"
#include "templates/ConstantTemplate.h"

// Only the least and the most attack skip a level row of id 0 or below; the speed, the reach and the enchant step
// take whatever row is filed under their id.
int MissileTemplate::getVelocity(int level) const {
    constexpr int kLevelBeyondTheTable = 99;
    const int row = level > ConstantTemplate::kMaxLevel ? kLevelBeyondTheTable : level;
    return truncateToInt(m_velocity * factorOfAnyRow(velocity_cid, row));
}

int MissileTemplate::getScope(int level) const {
    return truncateToInt(m_scope * factorOfAnyRow(scope_cid, level));
}

namespace {

float scaledAttack(double base, int levelRow, int level, int enchantRow, int enchant) {
    const float byLevel = scaledFloat(base, levelRow, level);
    return enchant > 0 ? static_cast<float>(byLevel * factorOfAnyRow(enchantRow, enchant)) : byLevel;
}

}  // namespace

float MissileTemplate::getAttackPowerMin(int level, int enchant) const {
    return scaledAttack(m_attackMin, att_min_cid, level, att_min_cid2, enchant);
}

float MissileTemplate::getAttackPowerMax(int level, int enchant) const {
    return scaledAttack(m_attackMax, att_max_cid, level, att_max_cid2, enchant);
}

bool MissileTemplate::isCritical(int level) const {
    return Util::getRandom(100) < truncateToInt(getCriticalRate(level));
}

float MissileTemplate::calculateFinalAttackPower(int level, int enchant) const {
    const float least = getAttackPowerMin(level, enchant);
    const float spread = getAttackPowerMax(level, enchant) - least;
    return least + static_cast<float>(Util::getRandom(truncateToInt(std::trunc(spread) + 1.0)));
}
