/*
 * Looks up level-scaling rows and multiplies base values by their factors. A missing row counts as
 * a factor of 1, so callers need no check of their own.
 */
#include "templates/ConstantTemplate.h"

#include "templates/TemplateManager.h"

double ConstantTemplate::getValue(int level) const {
    return m_constantValue[std::clamp(level, 0, kMaxLevel)];
}

const ConstantTemplate* findScalingRow(int cid) {
    return cid > 0 ? TemplateManager::sharedTemplateManager()->findConstantTemplate(cid) : nullptr;
}

double levelFactor(int cid, int level) {
    const ConstantTemplate* row = findScalingRow(cid);
    return row ? row->getValue(level) : 1.0;
}

double factorOfAnyRow(int cid, int level) {
    const ConstantTemplate* row = TemplateManager::sharedTemplateManager()->findConstantTemplate(cid);
    return row ? row->getValue(level) : 1.0;
}

int scaledInt(double base, int cid, int level) {
    // The fraction is dropped after the multiplication: 15 at a factor of 1.5 is 22.5 and gives
    // 22.
    return truncateToInt(base * levelFactor(cid, level));
}

float scaledFloat(double base, int cid, int level) {
    return static_cast<float>(base * levelFactor(cid, level));
}
