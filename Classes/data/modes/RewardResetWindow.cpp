/*
 * Compares a stored start and end with the server clock. The result is cached, so
 * isRewardResetTime answers from the last updateRewardResetTime call, not from the current time.
 */
#include "data/modes/RewardResetWindow.h"

#include "data/player/GameDataManager.h"
#include "foundation/Util.h"

void RewardResetWindow::insertRewardResetTime(double start, double end) {
    m_start = start;
    m_end = end;
}

bool RewardResetWindow::updateRewardResetTime() {
    m_inWindow = Util::hasContainTime(GameDataManager::sharedGameDataManager()->getServerTime(), m_start, m_end);
    return m_inWindow;
}

double RewardResetWindow::getRewardResetEnd_RemainTime() const {
    return m_end - GameDataManager::sharedGameDataManager()->getServerTime();
}
