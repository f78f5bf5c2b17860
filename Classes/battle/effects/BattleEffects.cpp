#include "battle/effects/BattleEffects.h"

#include "battle/session/SceneGame.h"

BattleEffects* BattleEffects::current() {
    SceneGame* scene = SceneGame::current();
    return scene ? &scene->effects() : nullptr;
}
