// The options, the account and the small popups around them: quitting, names, coupons, notices and the credits.
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/scene/Sprite.h"
#include "support/Journey.h"
#include "support/LoopbackServer.h"

using namespace engine;

namespace {

constexpr TextId kLeaveQuestion{629};
constexpr TextId kMoreGames{6978};
constexpr TextId kQuit{6979};

class OptionsJourney : public Journey {
protected:
    OptionsJourney() {
        setUrlOpener([this](std::string_view url) { return !opened.emplace_back(url).empty(); });
    }
    ~OptionsJourney() override { setUrlOpener({}); }

    /// The banner of the exit question, whichever picture it shows.
    static Sprite* banner() {
        const auto found = Target(Picture{"exitBanner.png"}).findAll();
        return found.empty() ? nullptr : dynamic_cast<Sprite*>(found.front());
    }
    static float shownWidth(const Node& node) {
        return node.convertToWorldSpace({node.getContentWidth(), 0}).x - node.convertToWorldSpace({0, 0}).x;
    }
    static bool showsDownloadedBanner() {
        const Sprite* shown = banner();
        return shown && shown->getImageName().starts_with(files::writablePath());
    }

    std::vector<std::string> linesWith(std::string_view words) const {
        std::vector<std::string> lines = logged(LogLevel::Info);
        std::erase_if(lines, [&](const std::string& line) { return line.find(words) == line.npos; });
        return lines;
    }

    std::vector<std::string> opened;
};

TEST_F(OptionsJourney, TheExitQuestionShowsTheBannerOfTheServiceAndLeadsToItsPage) {
    const Player player = logIn();
    player.open(PopupType::Exit);
    EXPECT_TRUE(player.sees(kLeaveQuestion));
    player.waitUntil(showsDownloadedBanner, "the banner of the service");
    EXPECT_FLOAT_EQ(shownWidth(*banner()), 200);
    saveScreenshot("options-exit");
    player.pressBack();
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::Exit));
    EXPECT_FALSE(Director::get().hasEnded());

    player.open(PopupType::Exit);
    player.waitUntil(showsDownloadedBanner, "the banner of the service");
    player.tap(kMoreGames);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].ends_with("/Pages/MoreGames"));
}

TEST_F(OptionsJourney, QuittingEndsTheGameOnce) {
    const Player player = logIn();
    player.open(PopupType::Exit);
    const Vec2 quit = player.reach(kQuit);
    player.tapQuickly(quit);
    EXPECT_TRUE(Director::get().hasEnded());
    EXPECT_THAT(linesWith("adbrixEndSessionCall"), testing::SizeIs(1));
    player.tapQuickly(quit);
    EXPECT_THAT(linesWith("adbrixEndSessionCall"), testing::SizeIs(1));
}

TEST_F(OptionsJourney, AnExitBannerThatIsNoPictureOrNoWebAddressIsLeftOut) {
    LoopbackServer publisher;
    publisher.serve("/Service/Game.aspx",
                    fmt::format(R"({{"ImageURL": "{}", "PageURL": "file:///etc/passwd", "LinkURL": "sh -c reboot"}})",
                                publisher.url("/notapicture.png")),
                    "application/json");
    publisher.serve("/notapicture.png", "<html>Not found</html>");
    const Player player = logIn();
    settings::set("banner_host", publisher.url(""));
    player.open(PopupType::Exit);
    player.waitUntil([&] { return !logged(LogLevel::Error).empty(); }, "the picture's reply");
    EXPECT_THAT(logged(LogLevel::Error), testing::ElementsAre(testing::HasSubstr("the banner is no picture")));
    EXPECT_FALSE(showsDownloadedBanner());
    EXPECT_FLOAT_EQ(shownWidth(*banner()), 200);
    player.tap(Picture{"title/exitBanner.png"});
    player.settle();
    EXPECT_THAT(opened, testing::IsEmpty());
    EXPECT_FALSE(player.sees(PopupType::Exit));
}

TEST_F(OptionsJourney, WithoutItsBannerServiceTheExitQuestionIgnoresTheBackKeyButStillCloses) {
    expectInLog("response->isSucceed is failed");
    const Player player = logIn();
    settings::set("banner_host", "http://127.0.0.1:1");
    player.open(PopupType::Exit);
    player.waitUntil([&] { return !logged(LogLevel::Assertion).empty(); }, "the banner request to fail");
    player.pressBack();
    player.settle();
    EXPECT_TRUE(player.sees(PopupType::Exit)) << "no banner came, so the back key is not armed";
    player.tap(kMoreGames);
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::Exit));
    EXPECT_THAT(opened, testing::IsEmpty());
}

}  // namespace
