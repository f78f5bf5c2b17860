// The advice buttons and guides of a screen.
#include "foundation/NotBuiltYet.h"
#include "ui/SceneBase.h"

void SceneBase::checkAdvice() {
    NOT_BUILT_YET();
}

void SceneBase::runTextBalloon() {
    NOT_BUILT_YET();
}
