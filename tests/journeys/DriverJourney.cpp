#include <gtest/gtest-spi.h>

#include "data/player/GameDataManager.h"
#include "engine/core/Director.h"
#include "engine/core/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "foundation/Fonts.h"
#include "foundation/GameApplication.h"
#include "foundation/Text.h"
#include "support/Journey.h"
#include "support/Tour.h"
#include "ui/PopupBaseWindow.h"
#include "ui/PopupManager.h"
#include "ui/SceneBase.h"

namespace {

constexpr TextId kCancel{607};
constexpr TextId kOk{610};

using DriverJourney = Journey;

TEST_F(DriverJourney, WhatIsMissingOrAssertedFailsTheJourney) {
    logIn();
    // Clears what the login may have logged, so that each complaint below comes from its own
    // mistake.
    checkLog();
    const std::vector<std::pair<std::function<void()>, std::string>> mistakes{
        {[] { engine::Sprite::create("ui_nonpack/undrawn.png"); }, "undrawn.png"},
        {[] { formatText(TextId{987654}); }, "987654"},
        {[] { engine::assertFailed("the sky fell"); }, "the sky fell"},
        {[this] { expectInLog("a dog that does not bark"); }, "never logged"},
    };
    for (const auto& [make, complaint] : mistakes) {
        make();
        // The macro demands exactly one non-fatal failure containing the text. checkLog() must
        // therefore forget a complaint once it is reported, or the second mistake would bring two.
        EXPECT_NONFATAL_FAILURE(checkLog(), complaint);
    }
}

TEST_F(DriverJourney, ACoveredButtonCannotBeTapped) {
    const Player player = logIn();
    auto* popups = PopupManager::sharedPopupManager();
    popups->showOkCancelPopup(PopupType::AskFriendDelete, "Below");
    player.waitFor(PopupType::AskFriendDelete);
    popups->showOkPopup(PopupType::Message, "Above");
    player.waitFor(PopupType::Message);

    // The cancel button belongs to the lower popup. The refused tap leaves both popups as they
    // were, and once the upper one is closed the same tap works.
    EXPECT_THROW(player.tap(kCancel), JourneyStopped);
    player.tap(kOk);
    EXPECT_FALSE(player.sees("Above"));
    player.tap(kCancel);
    EXPECT_THAT(player.popups(), testing::IsEmpty());
}

TEST_F(DriverJourney, AButtonOffTheScreenCannotBeTapped) {
    const Player player = logIn();
    int taps = 0;
    auto* button = engine::make<engine::MenuItemLabel>(engine::Label::create("Go", kGameFont, 12), [&] { ++taps; });
    scene()->addChild(engine::make<engine::Menu>(button), 1);
    player.tap("Go");
    EXPECT_EQ(taps, 1);

    // Moved right by the window's width, the button still exists and can be found, so it is its
    // place alone that stops the tap.
    button->setPositionX(engine::winSize().width);
    EXPECT_THROW(player.tap("Go"), JourneyStopped);
    EXPECT_EQ(taps, 1);
}

TEST_F(DriverJourney, TimePassesInTheBackgroundThoughATextureIsUnderWay) {
    const Player player = logIn();
    bool loaded = false;
    // The callback writes to a local variable, so the load has to finish before the test returns;
    // the last wait sees to that.
    engine::TextureCache::get().loadAsync("image/default_photo.png", [&](engine::Texture*) { loaded = true; });
    application().enterBackground();
    player.wait(1);
    EXPECT_FALSE(loaded);
    application().enterForeground();
    player.wait(0.1f);
    EXPECT_TRUE(loaded);
}

TEST_F(DriverJourney, ARestartKeepsTheFilesAndTheServersDataAndNothingElse) {
    // The pointer is used on both sides of the restart, so the restart has to reset the model in
    // place.
    auto* model = GameDataManager::sharedGameDataManager();
    earlierRun([&] {
        logIn({.level = 12, .gold = 10});
        // Level 13 is set in memory only, while the server holds 12. After the restart 13 must be
        // gone, and the next login brings back 12.
        model->setLevel(13);
        engine::files::write(engine::files::writablePath() + "left-behind", "yes");
    });
    EXPECT_NE(model->getLevel(), 13);
    // Logs in without a seed, so the level and the gold checked below come from what the server
    // kept.
    logIn();
    EXPECT_EQ(model->getLevel(), 12);
    EXPECT_EQ(server().amount(server::Resource::Gold), 10);
    EXPECT_EQ(engine::files::read(engine::files::writablePath() + "left-behind"), "yes");
}

TEST_F(DriverJourney, TheTourNamesOnlyTheGamesOwnScreensAndPopups) {
    EXPECT_TRUE(tour::isGameScreen(SceneType::WorldMap));
    EXPECT_TRUE(tour::isGamePopup(PopupType::Debate));
    EXPECT_TRUE(tour::isGamePopup(PopupType::Message)) << "a message box has no row of its own";
    EXPECT_FALSE(tour::isGameScreen(kBlankScene));
    EXPECT_FALSE(tour::isGameScreen(SceneType::None));
    {
        StandIns standIns;
        standIns.screens<SceneBase>({SceneType::WorldMap});
        standIns.popups<PopupBaseWindow>({PopupType::Debate, PopupType::Message});
        EXPECT_FALSE(tour::isGameScreen(SceneType::WorldMap));
        EXPECT_FALSE(tour::isGamePopup(PopupType::Debate));
        EXPECT_FALSE(tour::isGamePopup(PopupType::Message));
    }
    EXPECT_TRUE(tour::isGameScreen(SceneType::WorldMap));
    EXPECT_TRUE(tour::isGamePopup(PopupType::Debate));
}

}  // namespace
