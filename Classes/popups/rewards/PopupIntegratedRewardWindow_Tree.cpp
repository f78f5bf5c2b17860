// The village tree's tab: the fruits of the day's hours and the bonus for having picked them all.
#include "foundation/NotBuiltYet.h"
#include "popups/rewards/PopupIntegratedRewardWindow.h"

using namespace engine;

void PopupIntegratedRewardWindow::initIdunTree(Node*) {
    NOT_BUILT_YET();
}

void PopupIntegratedRewardWindow::refreshIdunTree() {
    NOT_BUILT_YET();
}

void PopupIntegratedRewardWindow::updateTree(float) {
    NOT_BUILT_YET();
}
