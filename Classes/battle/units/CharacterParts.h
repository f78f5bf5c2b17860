// What a unit is made of beyond its plain values. Only the unit's own source files include this.
#pragma once

#include "battle/actions/ActionsManager.h"
#include "battle/effects/HitShake.h"
#include "battle/units/BuffManager.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/SkillTimers.h"
#include "battle/units/UnitEffects.h"
#include "battle/units/UnitGauge.h"
#include "battle/units/UnitOptions.h"
#include "battle/units/UnitPassives.h"
#include "battle/units/UnitTexts.h"
#include "rig/AniRigSet.h"
#include "rig/RigNode.h"
#include "rig/RigSkeleton.h"

struct CharacterBase::Parts {
    // Members are built in declaration order, so while buffs receives the unit, later ones such as
    // effects and texts do not exist yet.
    explicit Parts(CharacterBase& unit) : buffs(unit), passives(unit), effects(unit), gauge(unit), texts(unit) {}

    std::unique_ptr<ActionsManager> actions;
    BuffManager buffs;
    UnitOptions options;
    SkillTimers skillTimers;
    UnitPassives passives;
    // Does not keep the tower alive, so it can turn null between two uses.
    engine::WeakPtr<engine::Node> targetTower;

    std::unique_ptr<RigSkeleton> skeleton;
    // A plain pointer that owns nothing, unlike the skeleton above, and is null until a node is
    // assigned.
    RigNode* rigNode = nullptr;
    AniRigSet extraRig;
    UnitEffects effects;
    UnitGauge gauge;
    UnitTexts texts;

    float flashTime = 0;
    HitShake shake{HitShake::Axes::Across};
    float pushTime = 0;
    float pushSpeed = 0;
};
