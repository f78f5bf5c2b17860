#include "templates/SkillTemplate.h"

#include "foundation/Util.h"
#include "templates/ConstantTemplate.h"

float SkillTemplate::getDuration(int level) const {
    return scaledFloat(duration, duration_cid, level);
}

int SkillTemplate::getScope(int level) const {
    return scaledInt(scope, scope_cid, level);
}

float SkillTemplate::getAttackPowerMin(int level, int enchant) const {
    return scaledFloat(scaledFloat(m_attackMin, att_min_cid, level), att_min_cid2, enchant);
}

float SkillTemplate::getAttackPowerMax(int level, int enchant) const {
    return scaledFloat(scaledFloat(m_attackMax, att_max_cid, level), att_max_cid2, enchant);
}

// Unlike a missile's roll, this one leaves the enchant level out and may draw nothing. The balance and every recorded
// replay rest on both.
float SkillTemplate::getAttackPower(int level, int /*enchant*/) const {
    const float least = getAttackPowerMin(level, 0);
    const int spread = truncateToInt(getAttackPowerMax(level, 0) - least);
    if (spread < 1) return least;
    return least + static_cast<float>(Util::getRandom(spread) + 1);
}
