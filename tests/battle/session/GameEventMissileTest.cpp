// A realm's wrath marches its strikes, meteors and boulders across the field one step at a time, and leaves no gap
// between them where a hero of the player's could stand unhurt.
#include <fmt/format.h>

#include "battle/session/GameEventManager.h"
#include "battle/units/CharacterBase.h"
#include "support/BattlefieldTest.h"
#include "templates/SkillTemplate.h"
#include "templates/TemplateManager.h"

namespace {

constexpr int kRealmsWrath = 242206000;  // Plus the chapter.
constexpr int kWarrior = 110101016;
constexpr float kStrikeX = 760;

struct GameEventMissileTest : BattlefieldTest {
    GameEventMissileTest() {
        loadPackagedTables();
        startBattle();
    }

    /// The HP that one hero standing at `x` loses to the volley.
    double lossAt(int skillId, float x) {
        restartBattle();
        CharacterBase* hero = spawn(kWarrior, true, x, 30);
        hero->setForceStand(true);
        GameEventManager::getInstance()->addGlobalSkill(skillId, kStrikeX);
        fightFor(6);
        return hero->getHPMax() - hero->getHP();
    }
};

TEST_F(GameEventMissileTest, EveryRealmsWrathStrikesAHeroWhereverItStandsUnderTheMarch) {
    for (int chapter = 1; chapter <= 9; ++chapter) {
        const SkillTemplate& skill =
            *TemplateManager::sharedTemplateManager()->findSkillTemplate(kRealmsWrath + chapter);
        const auto step = static_cast<float>(skill.missile_add_value);
        // Between the second missile and the third, the first landing its step behind.
        for (const float behind : {0.f, 0.25f, 0.5f, 0.75f}) {
            const float x = kStrikeX - step * (1 + behind);
            EXPECT_GT(lossAt(skill.id, x), 0) << fmt::format("skill {} at x {}", skill.id, x);
        }
    }
}

}  // namespace
