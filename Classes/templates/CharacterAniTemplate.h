// A unit's animation set: the AniTemplate to play in each state.
#pragma once

#include "templates/TemplateRecord.h"

enum class AniType {
    None,
    Stand,
    Stand2,
    Move,
    Move2,
    KnockbackBig,
    KnockbackSmall,
    Standup,
    Die,
    DieLoop,
    Spawn,
    GroggyStart,
    GroggyLoop,
    GroggyEnd,
    Victory,
    Fever,
    // No set has these three: the skill in use names them.
    Skill = 17,
    SkillBack,
    SkillLoop,
};

struct CharacterAniTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    /// 0 when the set has no animation for that state.
    int getAniId(AniType state) const {
        const auto index = static_cast<std::size_t>(state);
        return index < ani_ids.size() ? ani_ids[index] : 0;
    }

    std::array<int, 16> ani_ids{0,
                                key("stand"),
                                key("stand2"),
                                key("move"),
                                key("move2"),
                                key("knockback_big"),
                                key("knockback_small"),
                                key("standup"),
                                key("die"),
                                key("die_loop"),
                                key("spawn"),
                                key("groggy_start"),
                                key("groggy_loop"),
                                key("groggy_end"),
                                key("victory"),
                                key("fever")};
};
