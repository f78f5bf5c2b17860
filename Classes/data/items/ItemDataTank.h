// An owned war machine.
#pragma once

#include <array>

#include "data/items/ItemData.h"

struct TankTemplate;

class ItemDataTank : public ItemData {
public:
    static constexpr int kFirstSkill = 1;
    static constexpr int kLastSkill = 3;
    /// Entry 0 stands for the plain shot, which has no levels.
    using SkillLevels = std::array<int, kLastSkill + 1>;

    /// The skill is below its highest level, and the war machine's level allows the next.
    bool canUpgradeSkill(const TankTemplate& tank, int skill) const;

    int m_level = 1;
    SkillLevels m_skillLevels{};
};
