/*
 * Checks the rules for filling decks: cost, sets shared between decks, one hero of a class in a
 * party, and what is kept from a saved file. The fixture logs in, clears the decks and acquires
 * four heroes, which tests then add by unique id. Decks live in a shared manager, so they are
 * reset before heroes are added or a file is loaded.
 */
#include "engine/core/Files.h"
#include "support/PlayerTest.h"

using namespace engine;
using namespace testing;
using enum DeckType;

namespace {

class DeckManagerTest : public PlayerTest {
protected:
    DeckManagerTest() {
        logIn();
        // As the login reply does, whatever decks an earlier test of the process built.
        decks().ResetDeck(DeckManager::kAllDecks);
        acquire(kWarrior, "warrior");
        acquire(kVeteranWarrior, "veteran");
        acquire(kEinherjarWarrior, "einherjar");
        acquire(kArcher, "archer");
    }

    // The hero must already be owned, since its record is used without a null check.
    static bool add(DeckType type, const std::string& uniqueId) {
        const auto* unit = templates().findCharacterTemplate(owned().getItemData(uniqueId)->m_templateId);
        return decks().AddUnitToDeck(type, UnitDeckData::of(uniqueId, *unit));
    }

    static void loadFile(std::string_view text) {
        files::write(files::writablePath() + "UserConfig.json", text);
        // Without the reset, entries already in memory could be mistaken for ones read from the
        // file.
        decks().ResetDeck(DeckManager::kAllDecks);
        decks().LoadDeckData();
    }

    static std::vector<int> classesOf(DeckType type) {
        std::vector<int> classes;
        for (const UnitDeckData& entry : decks().GetDeckList(type)) classes.push_back(entry.unitClass);
        return classes;
    }
};

TEST_F(DeckManagerTest, RemovingAUnitFreesItsCostAndItsSet) {
    decks().SetMaxCost(SiegeAttack, 4);
    EXPECT_TRUE(add(SiegeAttack, "warrior"));
    EXPECT_FALSE(add(SiegeAttack, "archer"));
    EXPECT_TRUE(add(SiegeAttack, "einherjar"));
    EXPECT_TRUE(decks().isFullDeck(SiegeAttack));

    decks().RemoveUnitToDeck(SiegeAttack, "warrior");
    // The two heroes filled a cost of 4 and removing one frees half, so each costs 2. The veteran,
    // of the warrior's set, can now take its place.
    EXPECT_EQ(decks().GetDeckRemainRate(SiegeAttack), 0.5f);
    EXPECT_TRUE(add(SiegeAttack, "veteran"));
}

TEST_F(DeckManagerTest, TheDefenceDecksShareTheirSetsAndUnits) {
    for (const DeckType type : {SiegeAttack, DefenceArrowTower, DefenceCastle}) decks().SetMaxCost(type, 10);
    EXPECT_TRUE(add(DefenceArrowTower, "warrior"));
    EXPECT_FALSE(add(DefenceCastle, "veteran"));
    EXPECT_TRUE(add(SiegeAttack, "veteran"));
    // The veteran is still listed although its set is taken; what is left out is the warrior, the
    // very unit that stands in the other defence deck.
    EXPECT_THAT(idsOf(decks().GetUseableUnitListByClass(DefenceCastle, DeckManager::kAllClasses)),
                ElementsAre("veteran", "einherjar", "archer"));
}

TEST_F(DeckManagerTest, APartyFromTheServerHoldsOneHeroOfAClass) {
    decks().SetMaxCost(Party1, DeckManager::kPartyCost);
    decks().setDeck(Party1, json(R"(["einherjar", "warrior", "sold", "archer"])"));
    // The einherjar comes first and takes class 1, so the warrior is dropped, as is the hero no
    // longer owned.
    EXPECT_THAT(classesOf(Party1), ElementsAre(1, 3));
    EXPECT_TRUE(decks().HasEinHerzar(Party1));
    EXPECT_THAT(decks().GetUseableUnitListByClass(Party1, 1), SizeIs(3));
}

TEST_F(DeckManagerTest, ADamagedFileGivesTheDefaults) {
    // The text breaks off inside a string, so nothing can be parsed from it.
    loadFile(R"({"AttackDeck": [[{"uu)");
    EXPECT_THAT(logged(LogLevel::Assertion), Contains(HasSubstr("UserConfig.json")));
    EXPECT_EQ(decks().GetDeckMaxCost(SiegeAttack), 6);
    EXPECT_THAT(classesOf(AutoWorldBoss), ElementsAre(7, 6, 5, 4, 3, 2, 1));
}

TEST_F(DeckManagerTest, TheFileYieldsOnlyOwnedUnitsAndRealClasses) {
    loadFile(
        R"({"AttackDeck": [[{"uuid": "sold", "templateId": 110101011}, {"uuid": "archer", "templateId": 110103011}]],
                 "AutoDeck": [[{"class": 7}, null, {"class": 99}, {"class": -1}]]})");
    EXPECT_THAT(classesOf(SiegeAttack), ElementsAre(3));
    // A bad entry leaves its slot at the default: 7 replaces the 1, while null, 99 and -1 leave 2,
    // 3 and 4. The second 7 shows that repeats are kept.
    EXPECT_THAT(classesOf(AutoSingle), ElementsAre(7, 2, 3, 4, 5, 6, 7));
    EXPECT_THAT(classesOf(AutoDayBoss), ElementsAre(7, 6, 5, 4, 3, 2, 1));

    decks().SetApplyAll(AutoSingle);
    EXPECT_EQ(classesOf(AutoDayBoss), classesOf(AutoSingle));
}

}  // namespace
