// The resource bar along the top of a screen.
#include "foundation/NotBuiltYet.h"
#include "ui/SceneBase.h"

void SceneBase::refreshResource() {
    NOT_BUILT_YET();
}

void SceneBase::refreshResourceTime() {
    NOT_BUILT_YET();
}

void SceneBase::releaseTopMenu() {
    NOT_BUILT_YET();
}
