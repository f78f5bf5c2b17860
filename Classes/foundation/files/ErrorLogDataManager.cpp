/*
 * Keeps the latest status of each play type and compares every new one with it. setPlayStatus
 * checks the step, writes a file named by the server's time when the step is out of order, and
 * stores the new status either way, so the next check starts from there. reset has to run first:
 * until then the list is empty and every type is unknown.
 */
#include "foundation/files/ErrorLogDataManager.h"

#include <json/value.h>

#include "data/player/GameDataManager.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "foundation/Calendar.h"

using namespace engine;

namespace {

// One reset makes types 0 to 8 known; isKnown goes by the size of the list, not by this number.
constexpr int kPlayTypeCount = 9;
constexpr int kFirstStatus = 1;
constexpr int kLastStatus = 6;

}  // namespace

ErrorLogDataManager* ErrorLogDataManager::sharedErrorLogDataManager() {
    static ErrorLogDataManager instance;
    return &instance;
}

void ErrorLogDataManager::reset() {
    m_statuses.insert(m_statuses.end(), kPlayTypeCount, 0);
}

int ErrorLogDataManager::getPlayStatus(int playType) const {
    return isKnown(playType) ? m_statuses[playType] : -1;
}

void ErrorLogDataManager::setPlayStatus(int playType, int status) {
    log("[ErrorLogDataManager::setPlayStatus] playType = {}, playStatus = {}", playType, status);
    if (!isKnown(playType)) {
        log("[ErrorLogDataManager::setPlayStatus] playType error = {}", playType);
        return;
    }
    // Both calls read the previous status from m_statuses, so they must come before it is
    // overwritten.
    if (!checkPlayStatusError(playType, status)) savePlayStatusData(playType, status);
    m_statuses[playType] = status;
}

bool ErrorLogDataManager::checkPlayStatusError(int playType, int status) const {
    const int previous = getPlayStatus(playType);
    // After 3 comes 4, and 6 goes round to 1. Staying at 3 or going from 3 to 5 is not expected.
    const bool expected = status == previous + 1 || (previous == kLastStatus && status == kFirstStatus);
    if (expected) {
        log("[ErrorLogDataManager::checkPlayStatusError] prevPlayStatus = {}, curPlayStatus = {}", previous, status);
    }
    return expected;
}

void ErrorLogDataManager::savePlayStatusData(int playType, int status) const {
    log("[ErrorLogDataManager::savePlayStatusData] playType = {}, prevPlayStatus = {}, curPlayStatus = {}", playType,
        getPlayStatus(playType), status);
    const Calendar now(Calendar::Kind::Date, GameDataManager::sharedGameDataManager()->getServerTime());
    const auto name =
        fmt::format("ErrorReport({}-{}-{}-{}-{}_.json", now.month, now.day, now.hour, now.minute, now.second);
    files::write(files::writablePath() + name, Json::Value(Json::objectValue).toStyledString());
}
