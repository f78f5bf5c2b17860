/*
 * Checks how badge counts and unlock states follow from what a player gains and from server time.
 * Each test starts logged in, feeds objects, slot values or a stage into marks(), and reads the
 * result back. Some slots are derived from others, so a value written to one may be read from
 * another. State builds up within a test, so the order of steps matters.
 */
#include <fmt/format.h>

#include "data/Durations.h"
#include "foundation/UtilJson.h"
#include "support/PlayerTest.h"

using enum BadgeSlot;

namespace {

class NewObjectManagerTest : public PlayerTest {
protected:
    NewObjectManagerTest() { logIn(); }

    static int badge(BadgeSlot slot) { return marks().GetBadgeInfo(slot); }
};

TEST_F(NewObjectManagerTest, OnlyHeroesWarMachinesAndNewStacksAreMarked) {
    acquire(kHeroPiece, "pieces", R"({"count": 25})");
    for (const int id : {kWarrior, kNumen, kTank, kSword, kGoldItem, kHeroPiece}) {
        marks().AddNewObject(entry(id, std::to_string(id)));
    }
    EXPECT_EQ(badge(NewUnit), 1);
    EXPECT_EQ(badge(NewItem), 1);
    EXPECT_EQ(badge(NewTank), 1);
    EXPECT_EQ(badge(Inventory), 2);
    EXPECT_EQ(badge(Combine), 2);

    // The second erase has nothing left to remove and must leave the count at 0, not -1.
    marks().EraseBadgedUnit(1, std::to_string(kWarrior));
    marks().EraseBadgedUnit(1, std::to_string(kWarrior));
    EXPECT_EQ(badge(NewUnit), 0);
    EXPECT_EQ(marks().getNewClassCount(1), 0);
}

TEST_F(NewObjectManagerTest, AHeroOrPieceWithoutAnIdOfItsOwnIsMarkedNowhere) {
    // Each fragment follows the template id, hence the leading comma. The forms are no id, a
    // number, an empty string and null.
    for (const char* id : {R"()", R"(, "unique_id": 7)", R"(, "unique_id": "")", R"(, "unique_id": null)"}) {
        SCOPED_TRACE(id);
        for (const int templateId : {kWarrior, kSword}) {
            marks().AddNewObject(*UtilJson::parse(fmt::format(R"({{"template_id": {}{}}})", templateId, id)));
        }
        EXPECT_EQ(badge(NewUnit), 0);
        EXPECT_EQ(badge(NewItem), 0);
        EXPECT_EQ(marks().getNewClassCount(1), 0);
    }
}

TEST_F(NewObjectManagerTest, DerivedBadgesFollowTheirSources) {
    for (const BadgeSlot slot : {Mission, Achievement, UnitCollection, ChapterBoss, DayBoss, Guild, GuildBoss}) {
        marks().UpdateBadgeInfo(slot, 2);
    }
    // Goals adds two sources, 2 + 2 = 4, but BossMode stays at 2 although ChapterBoss and DayBoss
    // both hold 2. Guild was given 2 and still reads 0 at this stage.
    const std::pair<BadgeSlot, int> expected[] = {
        {Goals, 4}, {Collection, 2}, {BossMode, 2}, {Guild, 0}, {GuildTotal, 0}};
    for (const auto& [slot, value] : expected) EXPECT_EQ(badge(slot), value) << static_cast<int>(slot);

    player().setMaxStage(26);
    marks().UpdateBadgeInfo(GuildBoss, 2);
    EXPECT_EQ(badge(GuildTotal), 2);
}

TEST_F(NewObjectManagerTest, SiegePlaysComeBackWithTheFirstReplyAfterTheReset) {
    resources().setMultiPlayCountResetTime(kLoginTime + kHourMs);
    marks().UpdateBadgeInfo(SiegePlays, 1);
    wait(2 * kHourMs);
    EXPECT_EQ(badge(SiegePlays), 1);

    // Passing the reset time is not enough; the new server time triggers the refill. The next
    // reset is a day after the old one, 1 h + 24 h = 25 h, not a day after this reply.
    player().setServerCurTime(player().getServerTime());
    EXPECT_EQ(badge(SiegePlays), 10);
    EXPECT_EQ(resources().getMultiPlayCountResetTime(), kLoginTime + 25 * kHourMs);
}

TEST_F(NewObjectManagerTest, AButtonIsAnnouncedOnlyAtItsOwnStage) {
    using enum ContentsButtonState;
    // The rows share one player, so order matters: stage 25 gives three different results in a
    // row.
    const std::tuple<int, ContentsButtonState, bool> steps[] = {
        {25, JustOpened, true}, {25, Announced, true}, {25, Announced, false}, {24, Locked, false}, {26, Open, false},
    };
    for (const auto& [stage, state, opened] : steps) {
        player().setMaxStage(stage);
        EXPECT_EQ(marks().GetContentsButtonStatus(0, 4), state) << stage;
        EXPECT_EQ(player().IsContentsOpen(), opened) << stage;
    }
}

TEST_F(NewObjectManagerTest, NothingIsSavedAtTheTitle) {
    // Title runs first, while no saved 3 exists that Init could read back.
    for (const auto& [scene, stateRead] : {std::pair{SceneType::Title, 0}, {SceneType::Game, 3}}) {
        marks().SetContentsPopupEnterStatus(42, 3);
        showScreen(scene);
        marks().Init();
        EXPECT_EQ(marks().GetContentsPopupEnterStatus(42), stateRead);
    }
}

}  // namespace
