// The two tooltip cards of a screen.
#include "foundation/NotBuiltYet.h"
#include "ui/SceneBase.h"

void SceneBase::initTooltipUI() {
    NOT_BUILT_YET();
}

void SceneBase::initDynamicTooltipUI() {
    NOT_BUILT_YET();
}

void SceneBase::showTooltip(int /*templateId*/, engine::Vec2 /*position*/) {
    NOT_BUILT_YET();
}

void SceneBase::showDynamicTooltip(engine::Vec2 /*position*/, const std::vector<int>& /*templateIds*/) {
    NOT_BUILT_YET();
}

void SceneBase::hideTooltip() {
    NOT_BUILT_YET();
}

void SceneBase::hideDynamicTooltip() {
    NOT_BUILT_YET();
}
