// The row of buff icons.
#include "foundation/NotBuiltYet.h"
#include "ui/SceneBase.h"

void SceneBase::showBuffInfo(const BuffData& /*buff*/, engine::Vec2 /*position*/) {
    NOT_BUILT_YET();
}

void SceneBase::showTouchedBuffInfo(const engine::Touches& /*touches*/) {
    NOT_BUILT_YET();
}

void SceneBase::removeMenuBuff() {
    NOT_BUILT_YET();
}
