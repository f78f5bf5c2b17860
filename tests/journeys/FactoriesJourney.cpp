/*
 * Asks the scene and popup factories for whole ranges of type numbers and for numbers outside
 * them, and reads the outcome from the log, the returned pointers and the popup manager.
 */
#include <gmock/gmock.h>

#include "support/Journey.h"
#include "ui/PopupBaseWindow.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/SceneBase.h"
#include "ui/SceneTable.h"

using testing::Each;
using testing::HasSubstr;
using testing::Not;

namespace {

using FactoriesJourney = Journey;

// Every screen and popup that the game can ask for is built by its own class; the factories log a type that has none.
TEST_F(FactoriesJourney, EveryScreenAndPopupTypeHasItsRow) {
    logIn();
    constexpr int kSceneTypes = 40;
    constexpr int kPopupTypes = 256;
    for (int type = 0; type < kSceneTypes; ++type) SceneTable::create(SceneType{type});
    for (int type = 0; type < kPopupTypes; ++type) PopupTable::create(PopupType{type});
    // Only the factories' own complaint counts here; other errors that building a screen may log
    // do not fail the test.
    EXPECT_THAT(logged(engine::LogLevel::Error), Each(Not(HasSubstr("no row"))));
}

TEST_F(FactoriesJourney, AnUnknownTypeOpensNothingAndTheGameGoesOn) {
    const Player player = logIn();
    constexpr PopupType kUnknownPopup{999};
    constexpr SceneType kUnknownScene{99};
    EXPECT_EQ(SceneTable::create(kUnknownScene), nullptr);
    EXPECT_EQ(PopupTable::create(kUnknownPopup), nullptr);
    EXPECT_FALSE(PopupTable::hasRow(kUnknownPopup));

    auto* popups = PopupManager::sharedPopupManager();
    popups->showPopup(kUnknownPopup);
    player.settle();
    EXPECT_TRUE(popups->isEmpty());
    // A known popup must still open afterwards, which shows that the refused one did not block the
    // manager.
    popups->showPopup(PopupType::Mailbox);
    player.waitFor(PopupType::Mailbox);
}

}  // namespace
