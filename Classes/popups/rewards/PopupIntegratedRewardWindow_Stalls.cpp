// The jeweller's boxes and the rich king's wheel.
#include "foundation/NotBuiltYet.h"
#include "popups/rewards/PopupIntegratedRewardWindow.h"

using namespace engine;

void PopupIntegratedRewardWindow::initJeweller(Node*) {
    NOT_BUILT_YET();
}

void PopupIntegratedRewardWindow::refreshJeweller() {
    NOT_BUILT_YET();
}

void PopupIntegratedRewardWindow::openJewelBoxes() {
    NOT_BUILT_YET();
}

void PopupIntegratedRewardWindow::updateDiamond(float) {
    NOT_BUILT_YET();
}

void PopupIntegratedRewardWindow::initRichKing(Node*) {
    NOT_BUILT_YET();
}

void PopupIntegratedRewardWindow::layOutRichKing() {
    NOT_BUILT_YET();
}

void PopupIntegratedRewardWindow::aimRichKing() {
    NOT_BUILT_YET();
}

void PopupIntegratedRewardWindow::updateRichKing(float) {
    NOT_BUILT_YET();
}

int PopupIntegratedRewardWindow::richKingSlotAt(Vec2) const {
    NOT_BUILT_YET();
    return 0;
}
