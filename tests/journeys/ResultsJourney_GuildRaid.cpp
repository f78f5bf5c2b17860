// The end of a guild raid answered with data that leaves out the boss's HP: the result screen shows the fight, and the
// boss keeps the HP that it had rather than standing beaten in the lobby.
#include "battle/hud/GameUILayer.h"
#include "battle/results/GameUIResultLayer.h"
#include "battle/session/GameManager.h"
#include "data/social/GuildDataManager.h"
#include "foundation/UtilGame.h"
#include "support/BattleStarts.h"
#include "support/Journey.h"

namespace {

using RaidResultJourney = Journey;

}  // namespace

TEST_F(RaidResultJourney, AResultWithoutTheBossesHpLeavesTheBossAsItWas) {
    const Player player = logIn(starts::raider());
    starts::foundGuild(player);
    starts::enterRaid(player);
    const RaidBossInfo* boss = GuildDataManager::sharedGuildDataManager()->getMyGuildData()->getRaidBoss(1);
    const int hp = boss->m_curHp;
    ASSERT_GT(hp, 0);
    starts::startRaid(player);

    server().answerWith(Command::GuildRaidResult, R"({"status": "lose", "guild_point": 10})");
    GameManager::sharedGameManager()->gameOver(false);
    player.waitUntil(
        [] {
            const GameUIResultLayer* result = UtilGame::getGameUILayer()->getResultLayer();
            return result && result->acceptsTaps();
        },
        "the result's buttons", 60);
    EXPECT_EQ(GuildDataManager::sharedGuildDataManager()->getMyGuildData()->getRaidBoss(1)->m_curHp, hp);
}
