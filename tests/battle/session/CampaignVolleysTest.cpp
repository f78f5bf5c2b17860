// What the realms cast over the field of their stages, once a stage's time has passed or its castle is badly hurt,
// strikes at the player's side.
#include <fmt/format.h>

#include "battle/session/GameEventManager.h"
#include "battle/units/CharacterBase.h"
#include "support/BattlefieldTest.h"

namespace {

constexpr int kRealmsWrath = 242206000;  // Plus the chapter; the castles' calls are 10 further.
constexpr int kCastlesCall = 242206010;
constexpr int kWarrior = 110101016;
constexpr float kStrikeX = 760;

struct CampaignVolleys : BattlefieldTest {
    CampaignVolleys() {
        loadPackagedTables();
        startBattle();
    }

    /// The HP that a line of heroes before the place of the strike loses to the volley.
    double lossTo(int skillId) {
        restartBattle();
        std::vector<CharacterBase*> line;
        for (const float x : {480, 560, 640, 720, 800, 880, 960}) {
            CharacterBase* hero = spawn(kWarrior, true, x, 30);
            hero->setForceStand(true);
            line.push_back(hero);
        }
        GameEventManager::getInstance()->addGlobalSkill(skillId, kStrikeX);
        fightFor(10);
        double lost = 0;
        for (const CharacterBase* hero : line) lost += hero->getHPMax() - hero->getHP();
        return lost;
    }
};

TEST_F(CampaignVolleys, EveryRealmsWrathAndCastlesCallHurtsThePlayersSide) {
    for (int chapter = 1; chapter <= 9; ++chapter) {
        for (const int skill : {kRealmsWrath + chapter, kCastlesCall + chapter}) {
            EXPECT_GT(lossTo(skill), 0) << "skill " << skill;
        }
    }
}

}  // namespace
