/*
 * Feeds waves and scripted skills to the wave manager and checks when, where and as what their
 * units appear. Rows come from provideWave or the packaged tables, and the spawned units are read
 * back from the character manager's lists. Most tests simulate only waves and events, so units and
 * missiles stay where they were put.
 */
#include "battle/session/WaveManager.h"

#include <algorithm>

#include "battle/missiles/MissileBase.h"
#include "battle/missiles/MissileManager.h"
#include "battle/session/GameEventManager.h"
#include "battle/session/GameManager.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/modes/ArenaManager.h"
#include "engine/render/SpriteFrameCache.h"
#include "support/BattlefieldTest.h"
#include "templates/CharacterTemplate.h"
#include "templates/SkillTemplate.h"
#include "templates/StageTemplate.h"

namespace {

struct WaveManagerTest : BattlefieldTest {
    WaveManagerTest() {
        loadPackagedTables();
        engine::SpriteFrameCache::get().addSheet("effect/effect.plist");  // A spider's thread.
        simulateOnly({Part::Waves, Part::Events});
        // The second row names a unit that spawns nothing, so the wave yields one unit at time 0
        // and another at time 1.
        provideWave(8001, R"([{"time": 0, "unit_id": 110201101, "unit_level": 1}, {"time": 0, "unit_id": 1},
                              {"time": 1, "unit_id": 110201101, "unit_level": 2}])");
    }

    WaveManager& waves = *WaveManager::sharedWaveManager();
    GameManager& game = *GameManager::sharedGameManager();
    // Bound once and read after each step, so it shows the manager's current units.
    const CharacterList& undead = CharacterManager::sharedCharacterManager()->getUndeadCharacters();
};

TEST_F(WaveManagerTest, RowsSpawnAtTheirTimeAndOnlyInPlay) {
    startBattle(R"({"wave_id": 8001})");
    game.setGameState(GameState::Ready);
    // Two seconds would cover the whole wave, so an empty field shows that the wave's time stands
    // still before play.
    fightFor(2);
    EXPECT_TRUE(undead.empty());

    game.setGameState(GameState::Play);
    fightFor(0.9f);
    EXPECT_EQ(undead.size(), 1u);
    EXPECT_FALSE(waves.isEndWave());
    fightFor(0.2f);
    EXPECT_EQ(undead.size(), 2u);
    EXPECT_TRUE(waves.isEndWave());
}

TEST_F(WaveManagerTest, ATemplesWavesStartBeforePlay) {
    // Type 3 makes the stage a temple, whose wave runs while the game is still in Ready.
    startBattle(R"({"wave_id": 8001, "type": 3})");
    game.setGameState(GameState::Ready);
    stepBattle();
    EXPECT_EQ(undead.size(), 1u);
}

TEST_F(WaveManagerTest, AScriptedWaveStandsBesideItsSummonerUntilTheBattleIsOver) {
    startBattle();
    // The level given here replaces the row's own level of 1.
    GameEventManager::getInstance()->addWave(
        {.waveId = 8001, .placement = WavePlacement::Beside, .position = {500, 0}, .range = 30, .level = 9});
    stepBattle();
    ASSERT_EQ(undead.size(), 1u);
    EXPECT_EQ(undead[0]->getLevel(), 9);
    // Anything from 529.5 to 549.5 passes, which is about the range of 30 or a little more to the
    // right of the summoner at 500.
    EXPECT_NEAR(undead[0]->getPositionX(), 539.5, 10);

    game.gameOver(true);
    // The first result stands, so this later defeat doesn't undo the win.
    game.gameOver(false);
    // The row at time 1 falls due in these two seconds but must not spawn, as the battle is over.
    fightFor(2);
    EXPECT_EQ(undead.size(), 1u);
    EXPECT_TRUE(game.isWin());
}

TEST_F(WaveManagerTest, AVolleyMarchesLeftAndOutlastsALostBattle) {
    // Borrows the missile of a packaged skill, read before the test's own row is loaded.
    const int missile = templates().findSkillTemplate(240103011)->missile_id;
    loadRows(TemplateType::Skill, R"([{"id": 1, "type": 3, "missile_shoot_type": 2, "missile_count": 3,
        "missile_per_time": 0.5, "missile_add_value": 50, "missile_id": )" +
                                      std::to_string(missile) + "}]");
    startBattle();
    GameEventManager::getInstance()->addGlobalSkill(1, 400);
    // The battle is lost before the volley has fired, yet all three shots must still come.
    game.gameOver(false);
    fightFor(3);

    std::vector<float> xs;
    for (const MissileBase* shot : MissileManager::sharedMissileManager()->getMissiles())
        xs.push_back(shot->getPositionX());
    ASSERT_FALSE(xs.empty());
    // Each shot appears 50 to the left of the one before; the first serves as the measure, so its
    // exact place isn't tested.
    EXPECT_EQ(xs, (std::vector{xs[0], xs[0] - 50, xs[0] - 100}));
}

TEST_F(WaveManagerTest, SpidersAndSporesFallInAndBeastsComeInPacks) {
    // Finds the first character kind that passes the test `isKind`, clears the field and spawns
    // one unit of it, using the character's id as the wave's id too. Gives null when no kind
    // passes.
    const auto spawnKind = [this](bool (CharacterTemplate::*isKind)() const) -> const CharacterTemplate* {
        for (const auto& [id, kind] : templates().getCharacterTemplates()) {
            if (!(kind->*isKind)()) continue;
            provideWave(id, R"([{"time": 0, "unit_level": 1, "unit_id": )" + std::to_string(id) + "}]");
            CharacterManager::sharedCharacterManager()->delAll();
            waves.reload(id);
            stepBattle();
            return kind;
        }
        return nullptr;
    };
    startBattle();

    ASSERT_TRUE(spawnKind(&CharacterTemplate::isSpiderNormal));
    ASSERT_EQ(undead.size(), 1u);
    EXPECT_EQ(undead[0]->getPositionY(), 330);
    EXPECT_EQ(undead[0]->getNowActionType(), ActionType::Drop);

    ASSERT_TRUE(spawnKind(&CharacterTemplate::isSpore));
    // Spores count as flyers, so they are missing from the undead list.
    const CharacterList& flyers = CharacterManager::sharedCharacterManager()->getFlyCharacters(false);
    ASSERT_EQ(flyers.size(), 1u);
    EXPECT_EQ(flyers[0]->getPositionY(), 330);

    const CharacterTemplate* beast = spawnKind(&CharacterTemplate::isBeastWarrior);
    ASSERT_TRUE(beast);
    // The wave row brings just the first beast. Units are simulated from here on because the rest
    // of the pack follows from the unit itself, one after each spawn_per_time.
    EXPECT_EQ(undead.size(), 1u);
    simulateOnly({Part::Units});
    fightFor(beast->spawn_per_time * static_cast<float>(beast->spawn_num) + 0.1f);
    EXPECT_EQ(std::ssize(undead), beast->spawn_num);
}

TEST_F(WaveManagerTest, ASnowHeroFallsOnlyOnAPlayerWhoHasComeNear) {
    constexpr int kSnowWarlord = 110107035;
    const SkillTemplate* fall =
        templates().findSkillTemplate(templates().findCharacterTemplate(kSnowWarlord)->skill_appearance);
    ASSERT_TRUE(fall);
    provideWave(
        8002,
        R"([{"time": 0, "unit_id": 110107035, "unit_level": 1}, {"time": 1, "unit_id": 110107035, "unit_level": 1}])");
    startBattle(R"({"wave_id": 8002})");
    game.setGameState(GameState::Play);
    stepBattle();
    ASSERT_EQ(undead.size(), 1u);
    EXPECT_EQ(undead[0]->row().id, kSnowWarlord) << "far from the player it marches in";

    // Half of the skill's distance from the right edge puts the hero well within reach before the
    // second row falls due at time 1.
    ASSERT_TRUE(spawn(110102011, true, kFieldWidth - fall->distance / 2));
    fightFor(1);
    const CharacterList& flyers = CharacterManager::sharedCharacterManager()->getFlyCharacters(false);
    // What falls may be listed as a ground unit or as a flyer. The first warlord is already among
    // the undead, so only a second entry there is the arrival.
    const CharacterList& arrived = undead.size() > 1 ? undead : flyers;
    ASSERT_FALSE(arrived.empty()) << "nothing fell";
    // It comes as the unit that the falling skill names, not as the warlord of the row.
    EXPECT_EQ(arrived.back()->row().id, fall->summon_wave_id);
    EXPECT_EQ(arrived.back()->getPositionY(), 320);
}

TEST_F(WaveManagerTest, FreyrComesWithHisSummonAndAHordesBarCountsIt) {
    constexpr int kFreyr = 110320101;
    const int summonId = templates().findCharacterTemplate(kFreyr)->summon_wave_id;
    provideWave(8003, R"([{"time": 0, "unit_id": 110320101, "unit_level": 1}])");
    startBattle(R"({"wave_id": 8003, "mode_type": 6})");
    // Read before anything has spawned, when the bar holds the HP of the wave's own rows.
    const int wavesHP = ArenaManager::sharedInstance()->getCurHPEnemy();
    game.setGameState(GameState::Play);
    stepBattle();

    const auto& units = CharacterManager::sharedCharacterManager();
    std::vector<int> spawned;
    // The summon may be of either kind, so both lists are gathered, and sorted because their order
    // says nothing about the ids.
    for (const CharacterList* side : {&undead, &units->getFlyCharacters(false)}) {
        for (const CharacterBase* unit : *side) spawned.push_back(unit->row().id);
    }
    std::ranges::sort(spawned);
    EXPECT_EQ(spawned, (std::vector{kFreyr, summonId}));
    EXPECT_GT(ArenaManager::sharedInstance()->getCurHPEnemy(), wavesHP) << "the summon's HP joins the bar";
}

TEST_F(WaveManagerTest, TheCampaignsWavesAreSortedByTime) {
    for (const auto& [id, stage] : templates().getStageTemplates()) {
        waves.reload(stage->wave_id);
        // Rows with equal times pass, as they are still in order.
        EXPECT_TRUE(std::ranges::is_sorted(waves.getWaveTemplates(), {}, &WaveTemplate::time)) << id;
    }
}

}  // namespace
