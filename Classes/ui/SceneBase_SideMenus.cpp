// The side columns of a lobby, and the side layer of the other screens.
#include "foundation/NotBuiltYet.h"
#include "ui/SceneBase.h"

void SceneBase::onSide() {
    NOT_BUILT_YET();
}

void SceneBase::onSideDailyMission() {
    NOT_BUILT_YET();
}

void SceneBase::onSideAchievement() {
    NOT_BUILT_YET();
}

void SceneBase::onSideQuest() {
    NOT_BUILT_YET();
}

void SceneBase::onSideCollection() {
    NOT_BUILT_YET();
}

void SceneBase::onSideMailbox() {
    NOT_BUILT_YET();
}

void SceneBase::onSideFriend() {
    NOT_BUILT_YET();
}

void SceneBase::onSideGuild() {
    NOT_BUILT_YET();
}

void SceneBase::onSideOption() {
    NOT_BUILT_YET();
}

void SceneBase::releaseSideLayer() {
    NOT_BUILT_YET();
}
