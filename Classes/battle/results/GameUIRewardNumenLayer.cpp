#include "battle/results/GameUIRewardNumenLayer.h"

#include "foundation/NotBuiltYet.h"

void GameUIRewardNumenLayer::initLayer(GameUILayer*) {
    NOT_BUILT_YET();
}

void GameUIRewardNumenLayer::update(float) {
    NOT_BUILT_YET();
}
