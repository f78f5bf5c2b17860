// Troll, Thor, Nidhogg, Surt, Tyr and Ymir use each of their skills in the real battle scene, where their effects are
// drawn: thunder, storms, portals, fires, tremors, columns of ice and walls of fire.
#include <fmt/format.h>

#include "battle/Battlefield.h"
#include "battle/actions/ActionType.h"
#include "battle/session/GameManager.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/player/GameDataManager.h"
#include "support/Journey.h"
#include "support/Tables.h"
#include "templates/SkillTemplate.h"

using engine::WeakPtr;

namespace {

constexpr int kSkeleton = 110203101;
constexpr int kWarrior = 110101011;
// Given to every unit as both maximum and current HP, so that a victim or the hero is unlikely to
// fall before the skill has been drawn to its end.
constexpr double kEndlessHP = 1e7;

using HeroesInBattleJourney = Journey;

// The flag human decides more than the side: it also picks the starting x, the kind of foe and the
// call that creates the hero.
struct Hero {
    int id;
    std::string_view name;
    bool human;
};

TEST_F(HeroesInBattleJourney, TheSixAtTheWorldsEndShowEachOfTheirSkillsOnTheField) {
    constexpr int kStage = 5;
    GameManager& game = *GameManager::sharedGameManager();
    const Player player = logIn({.stage = kStage});
    GameDataManager::sharedGameDataManager()->setPrologue(false);
    game.startSingleGame(kStage, templates().findStageTemplateByStage(kStage));
    player.waitUntil([&] { return game.isPlaying(); }, "play");
    game.toggleSuper();

    CharacterManager& field = *CharacterManager::sharedCharacterManager();
    const auto standStill = [](CharacterBase* unit, float x) {
        unit->setPositionX(x);
        unit->setHPMax(kEndlessHP);
        unit->setHP(kEndlessHP);
        return unit;
    };
    for (const Hero& hero :
         {Hero{110301101, "troll", false}, Hero{110305101, "thor", true}, Hero{110314301, "nidhogg", false},
          Hero{110316101, "surt", false}, Hero{110319101, "tyr", true}, Hero{110323101, "ymir", false}}) {
        // Slot 0 is the entrance; slots from 1 on read row.skills one place lower, so slot 1 is
        // skills[0] and is played as kFirstSkill + 0.
        for (int slot = 0; slot <= ActionArgument::kSkillSlotCount; ++slot) {
            const CharacterTemplate& row = *templates().findCharacterTemplate(hero.id);
            const int skill = slot == 0 ? row.skill_appearance : row.skills[slot - 1].id;
            if (skill <= 0) continue;
            SCOPED_TRACE(testing::Message() << hero.name << " slot " << slot);

            const float x = hero.human ? 260 : 480;
            // Weak pointers, because a unit may be freed while the scene runs on and the clean-up
            // below must be able to tell.
            std::vector<WeakPtr<CharacterBase>> present;
            for (const float gap : {60, 130, 200}) {
                CharacterBase* enemy =
                    field.createCharacter({.templateId = hero.human ? kSkeleton : kWarrior, .humanTeam = !hero.human});
                // forward() turns the gap towards the hero's front, so the three foes stand in a
                // row ahead of it, 60, 130 and 200 away.
                standStill(enemy, x + battlefield::forward(hero.human) * gap)->setForceStand(true);
                enemy->playAction(ActionType::Stand);
                present.emplace_back(enemy);
            }
            CharacterBase* unit = hero.human ? field.createCharacter({.templateId = hero.id, .humanTeam = true})
                                             : field.createUndead(hero.id, 1);
            standStill(unit, x);
            present.emplace_back(unit);
            unit->playAction(ActionType::Stand);
            unit->playAction(ActionType::Attack,
                             slot == 0 ? ActionArgument::kAppearance : ActionArgument::kFirstSkill + slot - 1);
            ASSERT_TRUE(unit->isAttackAction());
            EXPECT_EQ(unit->getNowAniID(), templates().findSkillTemplate(skill)->ani_id);

            // The picture is taken 0.7 s into the skill, while its effects are on the screen; a
            // wait for the end would miss them.
            player.wait(0.7f);
            saveScreenshot(
                fmt::format("heroes-{}-{}", hero.name, slot == 0 ? "entrance" : fmt::format("skill{}", slot)));
            player.waitUntil([&] { return !unit->isAttackAction(); }, "the end of the skill", 5);
            // Whoever is left goes before the next slot, or old foes would crowd the next picture.
            // The short wait after it lets the scene run on before new units come.
            for (const auto& one : present) {
                if (one && !one->isDelete()) one->setDelete(true);
            }
            player.wait(0.2f);
        }
    }
    EXPECT_TRUE(game.isPlaying());
}

}  // namespace
