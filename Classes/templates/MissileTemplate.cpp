#include "templates/MissileTemplate.h"

#include "foundation/Util.h"
#include "templates/ConstantTemplate.h"

int MissileTemplate::getVelocity(int level) const {
    constexpr int kLevelBeyondTheTable = 99;
    return scaledInt(m_velocity, velocity_cid, level > ConstantTemplate::kMaxLevel ? kLevelBeyondTheTable : level);
}

int MissileTemplate::getScope(int level) const {
    return scaledInt(m_scope, scope_cid, level);
}

float MissileTemplate::getAttackPowerMin(int level, int enchant) const {
    return scaledFloat(scaledFloat(m_attackMin, att_min_cid, level), att_min_cid2, enchant);
}

float MissileTemplate::getAttackPowerMax(int level, int enchant) const {
    return scaledFloat(scaledFloat(m_attackMax, att_max_cid, level), att_max_cid2, enchant);
}

bool MissileTemplate::isCritical(int level) const {
    return Util::getRandom(100) < truncateToInt(getCriticalRate(level));
}

float MissileTemplate::calculateFinalAttackPower(int level, int enchant) const {
    const float least = getAttackPowerMin(level, enchant);
    const float spread = getAttackPowerMax(level, enchant) - least;
    return least + static_cast<float>(Util::getRandom(truncateToInt(std::trunc(spread) + 1.0)));
}
