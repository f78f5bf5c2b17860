// The large buttons along the bottom of a lobby.
#include "foundation/NotBuiltYet.h"
#include "ui/SceneBase.h"

void SceneBase::onBottomShop() {
    NOT_BUILT_YET();
}

void SceneBase::onBottomTank() {
    NOT_BUILT_YET();
}

void SceneBase::onBottomMulti() {
    NOT_BUILT_YET();
}

void SceneBase::onBottomWorldmap() {
    NOT_BUILT_YET();
}

void SceneBase::onBottomArena() {
    NOT_BUILT_YET();
}

void SceneBase::onBottomBoss() {
    NOT_BUILT_YET();
}

void SceneBase::onBottomTemple() {
    NOT_BUILT_YET();
}

void SceneBase::onBottomMultiStart() {
    NOT_BUILT_YET();
}

void SceneBase::onBottomMultiWorldMap() {
    NOT_BUILT_YET();
}

void SceneBase::UpdateSideButtonState(int /*group*/, int /*index*/) {
    NOT_BUILT_YET();
}
