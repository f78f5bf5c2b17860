#include "scenes/lobby/SceneTitle.h"

#include "foundation/NotBuiltYet.h"

void SceneTitle::setloadingString(const std::string&) {
    NOT_BUILT_YET();
}

void SceneTitle::checkResourcePatch() {
    NOT_BUILT_YET();
}

void SceneTitle::requestServerList() {
    NOT_BUILT_YET();
}

void SceneTitle::changeScene() {
    NOT_BUILT_YET();
}

void SceneTitle::initAssetBundleManager() {
    NOT_BUILT_YET();
}

void SceneTitle::createResourceUpdateLayer() {
    NOT_BUILT_YET();
}

void SceneTitle::setProgress(int, int, int) {
    NOT_BUILT_YET();
}

void SceneTitle::setProgressString(const std::string&) {
    NOT_BUILT_YET();
}

void SceneTitle::assetBundleDownLoadEnd() {
    NOT_BUILT_YET();
}

void SceneTitle::refreshPlatformIcon(float) {
    NOT_BUILT_YET();
}

void SceneTitle::responseCreateUser() {
    NOT_BUILT_YET();
}

void SceneTitle::checkName(const std::string&) {
    NOT_BUILT_YET();
}

void SceneTitle::openNickname() {
    NOT_BUILT_YET();
}

void SceneTitle::removeNickname() {
    NOT_BUILT_YET();
}

void SceneTitle::setOpenNickName(bool) {
    NOT_BUILT_YET();
}
