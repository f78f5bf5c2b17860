// A newcomer presses the back key while the title starts: the consent that comes next takes the place of the question.
#include "support/Journey.h"
#include "ui/PopupManager.h"

namespace {

using TitleJourneyBackKeyBeforeTerms = Journey;

constexpr TextId kOk{610};
constexpr TextId kAgree{5109};

}  // namespace

TEST_F(TitleJourneyBackKeyBeforeTerms, TheConsentClosesTheQuestionToLeave) {
    const Player player = launch();
    player.waitFor(SceneType::Title, 10);
    player.pressBack();
    player.waitFor(PopupType::Exit);

    player.waitFor(PopupType::WebTerms);
    player.settle();
    EXPECT_THAT(player.popups(), testing::ElementsAre(PopupType::WebTerms));
    saveScreenshot("title-terms-after-back");

    player.tap(kAgree);
    player.tap(kOk);
    player.waitUntil([&] { return player.reads("%)"); }, "the tables loading");
    EXPECT_FALSE(player.sees(PopupType::Exit));
    player.waitFor(PopupType::WebEvent);
    EXPECT_FALSE(player.sees(PopupType::Exit));
}

// The consent takes no back key, and the key asks nothing over it either.
TEST_F(TitleJourneyBackKeyBeforeTerms, ABackKeyOverTheConsentAsksNothing) {
    const Player player = launch();
    player.waitFor(PopupType::WebTerms);
    player.settle();
    player.pressBack();
    player.settle();
    EXPECT_THAT(player.popups(), testing::ElementsAre(PopupType::WebTerms));
}
