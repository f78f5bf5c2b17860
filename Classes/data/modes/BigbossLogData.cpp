/*
 * Works out the state, time left and rewards of a found boss on each call from its hit points, its
 * end time and the players who joined. Only the ranks are stored, so setJoinUserDamageSort() has
 * to run after players are added and before ranks or rewards are read.
 */
#include "data/modes/BigbossLogData.h"

#include "data/modes/Ranking.h"
#include "data/player/GameDataManager.h"
#include "foundation/Calendar.h"
#include "foundation/Text.h"
#include "net/NetworkManager.h"

namespace {
constexpr TextId kTimeLeft{8902};
}

void BigbossLogData::setJoinUserDamageSort() {
    rankByScore(m_joinUsers, &JoinUserData::m_accrueDamage);
}

int BigbossLogData::getRanking(const std::string& userId) const {
    const JoinUserData* user = elementWith(m_joinUsers, &JoinUserData::m_uuid, userId);
    return user ? user->m_rank : -1;
}

bool BigbossLogData::HasPlayerBattleLog() const {
    return elementWith(m_joinUsers, &JoinUserData::m_uuid, NetworkManager::sharedNetworkManager()->getUUID()) !=
           nullptr;
}

std::array<bool, 3> BigbossLogData::getEarnedRewards() const {
    // The empty braces give three times false, so even the finder gets nothing.
    if (getBigBossState() == BigBossState::Expired) return {};
    const std::string& me = NetworkManager::sharedNetworkManager()->getUUID();
    const bool joined = HasPlayerBattleLog();
    return {m_finderUuid == me, joined, joined && getRanking(me) == 1};
}

double BigbossLogData::getRemainTime() const {
    return std::max(m_endTime - GameDataManager::sharedGameDataManager()->getServerTime(), 0.0);
}

std::string BigbossLogData::getRemainTimeString() const {
    const Calendar left(Calendar::Kind::Duration, getRemainTime());
    return fmt::format("{}: {:02}:{:02}:{:02}", formatText(kTimeLeft), left.hour, left.minute, left.second);
}

BigBossState BigbossLogData::getBigBossState() const {
    // Hit points are tested before the clock, so a boss beaten in time stays Defeated, and keeps
    // its rewards, after its end time has passed.
    if (m_curHp < 1) return BigBossState::Defeated;
    return getRemainTime() > 0 ? BigBossState::Open : BigBossState::Expired;
}
