#include "templates/BuffTemplate.h"

#include "templates/ConstantTemplate.h"

float BuffTemplate::getDuration(int level) const {
    return scaledFloat(m_duration, duration_cid, level);
}

double BuffTemplate::getValue(int level, int enchant) const {
    return m_value * levelFactor(value_cid, level) * levelFactor(value_cid2, enchant);
}
