// The guild building: a target with HP, whose picture is part of the background.
#pragma once

#include "battle/towers/TowerBase.h"

class TowerGuild : public TowerBase {
public:
    engine::Rect getRectLocal() const override { return getStandingRect(); }

private:
    void playDamageEffect() override { startColor(); }
};
