#include "social/OtherUserCommunityManager.h"

#include "foundation/NotBuiltYet.h"

OtherUserCommunityManager* OtherUserCommunityManager::sharedOtherUserCommunityManager() {
    static OtherUserCommunityManager instance;
    return &instance;
}

bool OtherUserCommunityManager::getTouchForGuildInfo() const {
    NOT_BUILT_YET();
    return false;
}

void OtherUserCommunityManager::initCommunityPopupByPopup(PopupType type, int) {
    if (isOpenStatePopup(type)) NOT_BUILT_YET();
}

bool OtherUserCommunityManager::isOpenStatePopup(PopupType type) {
    using enum PopupType;
    return type == ChapterBossBattleLog || type == Guild || type == GuildInfo || type == Chat || type == Friend ||
           type == SiegeInfo;
}

void OtherUserCommunityManager::initValue() {
    m_guildInfoUUID.clear();
}

SceneType OtherUserCommunityManager::getVisitSceneType() const {
    NOT_BUILT_YET();
    return SceneType::None;
}

void OtherUserCommunityManager::onMatchStart(const Json::Value&) {
    NOT_BUILT_YET();
}

void OtherUserCommunityManager::onVisitGo(const Json::Value&) {
    NOT_BUILT_YET();
}

void OtherUserCommunityManager::responseMultiLoadDeck() {
    NOT_BUILT_YET();
}

int OtherUserCommunityManager::getVisiterLevel() const {
    NOT_BUILT_YET();
    return {};
}

std::string OtherUserCommunityManager::getVisiterName() const {
    NOT_BUILT_YET();
    return {};
}

void OtherUserCommunityManager::initCommunityPopupByScene(int) {
    NOT_BUILT_YET();
}

void OtherUserCommunityManager::setTouchUserInfo(const std::string&, const std::string&, int) {
    NOT_BUILT_YET();
}

void OtherUserCommunityManager::setSceneTouchPos(engine::Vec2, SceneType) {
    NOT_BUILT_YET();
}

void OtherUserCommunityManager::enablePopupForGameResult() {
    NOT_BUILT_YET();
}

void OtherUserCommunityManager::disablePopupForGameResult() {
    NOT_BUILT_YET();
}

void OtherUserCommunityManager::goVisitCommandCenter() {
    NOT_BUILT_YET();
}

void OtherUserCommunityManager::setPopupTouchPos(engine::Vec2, PopupType) {
    NOT_BUILT_YET();
}

void OtherUserCommunityManager::enablePopup(bool) {
    NOT_BUILT_YET();
}

void OtherUserCommunityManager::disablePopup() {
    NOT_BUILT_YET();
}

bool OtherUserCommunityManager::isEnablePopup() const {
    NOT_BUILT_YET();
    return false;
}

void OtherUserCommunityManager::setOpenState(bool) {
    NOT_BUILT_YET();
}

bool OtherUserCommunityManager::isOpenState() const {
    NOT_BUILT_YET();
    return false;
}
