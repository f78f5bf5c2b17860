// One device over two launches: an account plays, comes back, and then gives way to another.
#include "data/Durations.h"
#include "engine/core/Files.h"
#include "support/PlayerTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

namespace {

// The helpers are static so that playFirstEvening can be handed over as a plain function and run
// as the earlier launch.
class PlayerJourney : public PlayerTest {
protected:
    // Both launches acquire the same two units under the same unique ids before the decks load, so
    // a deck that turns out empty later cannot be explained by a unit the player does not hold.
    static void launchAndLogIn(std::string_view gameData) {
        EXPECT_TRUE(player().loadClientData());
        logIn(gameData);
        acquire(kWarrior, "first");
        acquire(kVeteranWarrior, "second");
        decks().LoadDeckData();
    }

    // The id must belong to a unit acquired before: the item and its template are both
    // dereferenced here without a check.
    static bool addToSiegeDeck(const std::string& uniqueId) {
        const auto* unit = templates().findCharacterTemplate(owned().getItemData(uniqueId)->m_templateId);
        return decks().AddUnitToDeck(DeckType::SiegeAttack, UnitDeckData::of(uniqueId, *unit));
    }

    static void playFirstEvening() {
        ASSERT_FALSE(files::exists(files::writablePath() + "clientdata.json"));
        launchAndLogIn(R"({"heart": 3, "diamond": 40, "stage_info": [{"stage": 1, "star": 3}]})");
        EXPECT_THAT(files::read(files::writablePath() + "clientdata.json"), testing::HasSubstr("Astrid"));
        showScreen();

        acquire(kTank, "ram");
        acquire(kHeroPiece, "pieces", R"({"count": 4})");
        acquire(kHeroPiece, "more pieces", R"({"count": 7})");
        marks().AddNewObject(entry(kVeteranWarrior, "second"));
        // Pieces of one template are counted together though they came under two ids: 4 + 7 = 11.
        // The badge shows 1 because only "second" was marked as new, whatever else was acquired.
        EXPECT_EQ(owned().getSelectedUnitItemData(1)->m_uniqueId, "first");
        EXPECT_TRUE(owned().getItemDataTank(kTank));
        EXPECT_EQ(owned().getItemCount(kHeroPiece), 11);
        EXPECT_EQ(marks().GetBadgeInfo(BadgeSlot::NewUnit), 1);

        // The result of IsGenResource is dropped: it is called for its effect, once a minute. An
        // hour of it has to bring at least 7 hearts, from 3 up to the limit of 10.
        for (int minute = 0; minute < 60; ++minute) {
            resources().IsGenResource(ResourceType::Heart);
            wait(kMinuteMs);
        }
        EXPECT_EQ(resources().GetResourceToString(ResourceType::Heart), "10/10");

        // One short: 40 diamonds are held and 41 asked for.
        EXPECT_FALSE(resources().IsEnough(ResourceType::Diamond, 41, true));
        EXPECT_EQ(takeRequestedPopup(), PopupType::NotEnoughDiamonds);

        EXPECT_TRUE(addToSiegeDeck("first"));
        // This refusal is why the deck read back in the next launch holds "first" alone.
        EXPECT_FALSE(addToSiegeDeck("second"));
        decks().SaveDeckData();
        player().setSoundBgm(false);
        player().saveClientData();
        showScreen();
    }
};

TEST_F(PlayerJourney, ADeviceRemembersItsAccountAndForgetsItForAnother) {
    inEarlierRun(playFirstEvening);

    launchAndLogIn(R"({"stage_info": [{"stage": 1, "star": 3}]})");
    EXPECT_FALSE(player().isSoundBgm());
    EXPECT_THAT(decks().GetDeckList(DeckType::SiegeAttack), ElementsAre(Field(&UnitDeckData::uniqueId, "first")));
    EXPECT_TRUE(marks().IsNewUnit("second"));
    EXPECT_EQ(marks().GetBadgeInfo(BadgeSlot::NewUnit), 1);
    EXPECT_EQ(player().getStar(1), 3);

    // Another name, and no stage_info this time, so what is left of the deck, the marks, the sound
    // option or the stars could only be the former account's.
    launchAndLogIn(R"({"name": "Bjorn"})");
    EXPECT_TRUE(player().isSoundBgm());
    EXPECT_THAT(decks().GetDeckList(DeckType::SiegeAttack), IsEmpty());
    EXPECT_FALSE(marks().IsNewUnit("second"));
    EXPECT_EQ(player().getStar(1), 0);

    EXPECT_THAT(logged(LogLevel::Assertion), IsEmpty());
    EXPECT_THAT(logged(LogLevel::Missing), IsEmpty());
}

}  // namespace
