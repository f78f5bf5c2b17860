/*
 * Checks the siege between players apart from a battle: the score at stake, the defender read from
 * a match's JSON, and the dealing of the attacker's deck. The siege manager is a shared instance,
 * so each test sets what it reads, and the deck comes from the replay manager's attacker.
 */
#include "battle/session/MultiGameManager.h"

#include <set>

#include "battle/session/ReplayManager.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "foundation/UtilJson.h"
#include "support/EngineTest.h"
#include "support/Tables.h"

namespace {

class MultiGameManagerTest : public EngineTest {
protected:
    MultiGameManagerTest() { loadPackagedTables(); }

    void meet(std::string_view match) { siege.setEnemyInfo(UtilJson::str2json(match)); }
    // Needs a match with data: for an empty one createTierInfoLabel gives null, and there is no
    // text to read.
    std::string tierText() const { return static_cast<engine::Label*>(siege.createTierInfoLabel())->getText(); }

    MultiGameManager& siege = *MultiGameManager::sharedInstance();
};

TEST_F(MultiGameManagerTest, TheScoreChangesByTheGapBetweenTheTiers) {
    loadRows(TemplateType::Warfare, R"([{"id": 1, "reward_warfare_point": 0}, {"id": 2, "reward_warfare_point": 6},
                                        {"id": 3, "reward_warfare_point": 50}])");
    // The base is 20, shifted by the gap in points: against tier 2 a win brings 20 + 6 = 26 and a
    // loss costs 20 - 6 = 14. A gap of 50 is held to 40 upwards and to 5 downwards, a score of 0
    // has nothing to lose, and the unknown tier 9 counts as no gap.
    const struct {
        int own, defender, score;
        bool win;
        int change;
    } kCases[] = {{1, 2, 100, true, 26}, {1, 2, 100, false, 14}, {1, 3, 100, true, 40},
                  {3, 1, 100, true, 5},  {1, 2, 0, false, 0},    {1, 9, 100, true, 20}};
    for (const auto& battle : kCases) {
        siege.setFlagMyWarfareID(battle.own);
        siege.setEnemyWarfareID(battle.defender);
        siege.setCurScore(battle.score);
        EXPECT_EQ(siege.getChangeScore(battle.win), battle.change);
    }
}

TEST_F(MultiGameManagerTest, TheDefenderComesFromTheMatch) {
    meet(R"({"score": 900, "rank": 1, "total_user": 200, "warfare_id": 670504001, "guild_buff": {"12": 0},
             "defense_unit_data": [{"tower_id": 3}, null, {"tower_id": 1}]})");
    // The null entry is dropped and the towers are sorted by id.
    ASSERT_EQ(siege.getEnemyInfo().m_towers.size(), 2u);
    EXPECT_EQ(siege.getEnemyInfo().m_towers[0].m_towerId, 1);
    // The keys of guild_buff are the buffs; a value of 0 doesn't leave one out.
    EXPECT_EQ(siege.getEnemyBuffs(), std::vector{12});
    EXPECT_EQ(tierText(), "900 pts / 1st place (0.5%)");
    // The emblem, five places for stars, and the two stars of the fourth grade.
    EXPECT_EQ(siege.createTierIconSprite(1, 1, {10, 0})->getChildren().size(), 8u);

    meet(R"({"score": 900, "total_user": 200})");
    EXPECT_EQ(tierText(), "900 pts / - place (0.0%)");
    // A place past the count of players, as a count not yet brought up to date gives, is among the last.
    meet(R"({"score": 900, "rank": 250, "total_user": 200})");
    EXPECT_EQ(tierText(), "900 pts / 250th place (100.0%)");
    meet("{}");
    EXPECT_EQ(siege.createTierInfoLabel(), nullptr);
    EXPECT_EQ(siege.createTierIconSprite(1, 1, {}), nullptr);
}

TEST_F(MultiGameManagerTest, EveryCardIsDealtOnce) {
    MultiAttackerInfo attacker;
    attacker.m_deck = {"a", "b", "c", "d", "e"};
    for (const std::string& id : attacker.m_deck) attacker.m_units[id].m_uniqueId = id;
    ReplayManager::sharedInstance()->setAttackerInfo(attacker);
    // Takes the count from the attacker's deck, so the attacker must be set before.
    siege.initUnitDeckCount();

    std::set<std::string> dealt;
    // The set swallows repeats, so five different ids from five draws mean that no card came
    // twice.
    for (; siege.getUnitDeckRest() > 0; siege.minusUnitDeckRest()) dealt.insert(siege.generateUnitDeck()->m_uniqueId);
    EXPECT_EQ(dealt.size(), attacker.m_deck.size());
    // With no cards left to deal, the first of the deck is given.
    EXPECT_EQ(siege.generateUnitDeck()->m_uniqueId, "a");
}

}  // namespace
