#include "battle/results/GameUIResultExpLayer.h"

#include "foundation/NotBuiltYet.h"

void GameUIResultExpLayer::initLayer(GameUILayer*) {
    NOT_BUILT_YET();
}

void GameUIResultExpLayer::updateLayer(float) {
    NOT_BUILT_YET();
}

void GameUIResultExpLayer::skip() {
    NOT_BUILT_YET();
}
