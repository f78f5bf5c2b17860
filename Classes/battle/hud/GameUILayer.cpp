#include "battle/hud/GameUILayer.h"

#include "foundation/NotBuiltYet.h"

void GameUILayer::onPause() {
    NOT_BUILT_YET();
}
