#include "battle/results/GameUIBossAppearanceLayer.h"

#include "foundation/NotBuiltYet.h"

void GameUIBossAppearanceLayer::initLayer(SelectedBigBossData*) {
    NOT_BUILT_YET();
}

void GameUIBossAppearanceLayer::updata(float) {
    NOT_BUILT_YET();
}

void GameUIBossAppearanceLayer::enableMenu() {
    NOT_BUILT_YET();
}

void GameUIBossAppearanceLayer::disableMenu() {
    NOT_BUILT_YET();
}

void GameUIBossAppearanceLayer::refreshResource() {
    NOT_BUILT_YET();
}

void GameUIBossAppearanceLayer::refreshPartyMenu() {
    NOT_BUILT_YET();
}

void GameUIBossAppearanceLayer::closePopupAppeareChapterBoss() {
    NOT_BUILT_YET();
}
