// Each class of skill played in the real battle scene, where its effects are drawn.
#include <fmt/format.h>

#include <map>
#include <set>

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
constexpr double kEndlessHP = 1e7;

using ActionsInBattleJourney = Journey;

// Each class of skill is shown once, by one fighter against three enemies of the other team, and
// the field is emptied before the next class. Little is asserted: the test is there to run the
// effects in the real scene and to save pictures of some of them.
TEST_F(ActionsInBattleJourney, EveryClassOfSkillShowsItselfOnTheField) {
    constexpr int kStage = 5;
    GameManager& game = *GameManager::sharedGameManager();
    const Player player = logIn({.stage = kStage});
    GameDataManager::sharedGameDataManager()->setPrologue(false);
    game.startSingleGame(kStage, templates().findStageTemplateByStage(kStage));
    player.waitUntil([&] { return game.isPlaying(); }, "play");
    game.toggleSuper();

    // The first fighter of each class of skill, and where it stands.
    std::map<int, std::pair<const CharacterTemplate*, int>> shown;
    for (const auto& [id, record] : templates().getCharacterTemplates()) {
        const CharacterTemplate& row = *record;
        // Of the bosses, the great spiders fight as the others do.
        const bool spider = row.isSpiderBig() || row.isFireSpiderBig();
        if (!row.isHumanType() && !row.isUndeadType() && !spider) continue;
        for (int slot = 0; slot < ActionArgument::kSkillSlotCount; ++slot) {
            const SkillTemplate* skill = templates().findSkillTemplate(row.skills[slot].id);
            // try_emplace keeps the first fighter found for a class and ignores later ones. The
            // argument for a skill is its slot counted from kFirstSkill.
            if (skill && skill->class_ > 0) shown.try_emplace(skill->class_, &row, ActionArgument::kFirstSkill + slot);
        }
    }
    const std::set<int> pictured{6, 20, 41, 44, 72, 88};
    CharacterManager& field = *CharacterManager::sharedCharacterManager();
    for (const auto& [skillClass, fighter] : shown) {
        SCOPED_TRACE(testing::Message() << "class " << skillClass << ", unit " << fighter.first->id);
        const bool human = fighter.first->isHumanType();
        const float x = human ? 300 : 420;
        // Units may leave the field while the scene plays, so they are held weakly and checked
        // before use.
        std::vector<WeakPtr<CharacterBase>> present;
        for (const float gap : {40, 80, 140}) {
            CharacterBase* enemy = field.createCharacter({.templateId = kSkeleton, .humanTeam = !human});
            // A human at 300 faces right and gets enemies at 340, 380 and 440. The others stand at
            // 420, facing left, with enemies at 380, 340 and 280.
            enemy->setPositionX(x + battlefield::forward(human) * gap);
            enemy->setHPMax(kEndlessHP);
            enemy->setHP(kEndlessHP);
            enemy->setForceStand(true);
            enemy->playAction(ActionType::Stand);
            present.emplace_back(enemy);
        }
        CharacterBase* unit = field.createCharacter({.templateId = fighter.first->id, .level = 10, .humanTeam = human});
        unit->setPositionX(x);
        unit->setHPMax(kEndlessHP);
        unit->setHP(kEndlessHP);
        present.emplace_back(unit);
        unit->playAction(ActionType::Stand);
        unit->playAction(ActionType::Attack, fighter.second, true);
        // The picture is taken 0.6 s into the skill, and the remaining 0.8 s let it play on.
        player.wait(0.6f);
        if (pictured.contains(skillClass)) saveScreenshot(fmt::format("actions-skill-class-{}", skillClass));
        player.wait(0.8f);
        for (const auto& one : present) {
            // Units marked already are passed over. The rest go too, so that they do not mix with
            // the next class.
            if (one && !one->isDelete()) one->setDelete(true);
        }
    }
    // Guards against a table or filter that leaves the loop with next to nothing to show.
    EXPECT_GE(shown.size(), 40U);
    EXPECT_TRUE(game.isPlaying());
}

}  // namespace
