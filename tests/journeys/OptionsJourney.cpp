// The options, the account and the small popups around them: quitting, names, coupons, notices and the credits.
#include <atomic>

#include "battle/session/GameManager.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/player/GameDataManager.h"
#include "data/social/ServerInfoDataManager.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/input/Input.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/WebView.h"
#include "foundation/CookieManager.h"
#include "foundation/Util.h"
#include "foundation/UtilJson.h"
#include "net/NetworkManager.h"
#include "net/platform/PlatformManager.h"
#include "net/platform/PushManager.h"
#include "scenes/lobby/options/PopupOptionWindow.h"
#include "scenes/lobby/options/SceneEffectTest.h"
#include "server/model/Sanctions.h"
#include "support/Journey.h"
#include "support/LoopbackServer.h"
#include "support/Tables.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"
#include "ui/SceneTable.h"

using namespace engine;

namespace {

// The wording of the exit question and its two buttons. The tests tap and look for texts by these
// ids, so an id has to match the one the popup uses.
constexpr TextId kLeaveQuestion{629};
constexpr TextId kMoreGames{6978};
constexpr TextId kQuit{6979};

// Texts that several popups of the options share. Two ids stand for an OK button: most tests here
// answer with this one, the sign-in recommendation with kOkName.
constexpr TextId kOk{610};
constexpr TextId kOkName{81005};
// Shown beside a switch that is off, so counting it on screen counts the switches that are off.
constexpr TextId kOff{5006};
// The next three confirm a change of the push switches once the server has answered; kNoPushToken
// appears instead when the device has no token to register.
constexpr TextId kPushOff{5105};
constexpr TextId kNightPushOn{5106};
constexpr TextId kNightPushOff{5107};
constexpr TextId kNoPushToken{5108};
constexpr TextId kCommunity{324};
constexpr TextId kBugBoard{720000745};
constexpr TextId kHelpDesk{328};
constexpr TextId kLeaveGame{5021};
constexpr TextId kStart{1003};
constexpr TextId kAgree{5109};

// The rename and coupon popups. kNameRule is printed on the rename panel and again in the message
// that refuses a name, so a test has to count it rather than just see it.
constexpr TextId kRename{607040011};
constexpr TextId kFilteredWord{670};
constexpr TextId kNameRule{51053};
constexpr TextId kNamePlaceholder{7630};
constexpr TextId kNewNameQuestion{7633};
constexpr TextId kNameChanged{720000022};
constexpr TextId kCouponButton{325};
constexpr TextId kCouponDone{8654};
/// The typing field of the small popups, above their middle.
Vec2 textField() {
    return winSize().center() + Vec2{0, 21};
}

constexpr TextId kHelpDeskButton{51056};
constexpr TextId kDormant{720000219};

// The order is that of the switches on screen, because each value serves as an index in toggle().
// A switch added or moved in the popup has to be added or moved here as well. The enum is unscoped
// so that its values convert to that index.
enum Toggle { Music, Push, Effects, NightPush, Vibration, AdviceButtons };

// All switches share one picture, so they are told apart by position: Music is 0, Vibration is 4.
// The picture is found for a switch that is on as well, which is why Music can be tapped while
// Vibration alone is off.
Target toggle(Toggle which) {
    return Target(Picture{"toggle_small_100px_off.png"}).nth(which);
}

// Reads the settings from the disk anew on each call, so a check shows what was really saved and
// not what the game holds in memory. A missing or unreadable file gives a null value, whose fields
// read as false.
Json::Value clientData() {
    return UtilJson::parse(files::read(files::writablePath() + "clientdata.json")).value_or(Json::Value());
}

// Takes the place of the system's browser: each address that the game wants to open lands in a
// list, in order, and nothing leaves the test. The helpers answer what the popups alone don't
// show, such as which picture the banner holds or what was logged.
class OptionsJourney : public Journey {
protected:
    OptionsJourney() {
        // emplace_back returns the stored string, so the opener reports success for any address
        // that isn't empty.
        setUrlOpener([this](std::string_view url) { return !opened.emplace_back(url).empty(); });
    }
    // The opener holds a pointer to this fixture and has to be taken out before the fixture is
    // gone.
    ~OptionsJourney() override { setUrlOpener({}); }

    /// The banner of the exit question, whichever picture it shows.
    static Sprite* banner() {
        // Null when no banner is on screen or the node found is no Sprite. Callers that
        // dereference the result must have the exit question open.
        const auto found = Target(Picture{"exitBanner.png"}).findAll();
        return found.empty() ? nullptr : dynamic_cast<Sprite*>(found.front());
    }
    // Measures between the two lower corners in world space, so the scale of the node and of its
    // parents counts: content 400 wide at half scale gives 200.
    static float shownWidth(const Node& node) {
        return node.convertToWorldSpace({node.getContentWidth(), 0}).x - node.convertToWorldSpace({0, 0}).x;
    }
    // A downloaded picture lies under the writable path, so the start of its name tells it from
    // the one that ships with the game. False as well while there is no banner. Being static, it
    // can be handed to waitUntil as it is.
    static bool showsDownloadedBanner() {
        const Sprite* shown = banner();
        return shown && shown->getImageName().starts_with(files::writablePath());
    }

    // Works on a copy of the info log and keeps the order of the lines. The words are matched as a
    // plain substring, so upper and lower case matter, and an empty result means that no line held
    // them.
    std::vector<std::string> linesWith(std::string_view words) const {
        std::vector<std::string> lines = logged(LogLevel::Info);
        std::erase_if(lines, [&](const std::string& line) { return line.find(words) == line.npos; });
        return lines;
    }

    // Addresses in the order they were opened. Check the size with ASSERT_EQ before indexing: it
    // leaves the test on a mismatch, where EXPECT_EQ would go on and read past the end.
    std::vector<std::string> opened;
};

// Opens the question twice, as either answer closes it: first the back key, which must leave the
// game running, then the button that leads to the service's page.
TEST_F(OptionsJourney, TheExitQuestionShowsTheBannerOfTheServiceAndLeadsToItsPage) {
    const Player player = logIn();
    player.open(PopupType::Exit);
    EXPECT_TRUE(player.sees(kLeaveQuestion));
    // The back key isn't armed until the request for the banner has come back, so pressing it
    // without this wait could leave the question open.
    player.waitUntil(showsDownloadedBanner, "the banner of the service");
    // The banner is shown 200 wide whatever the size of the picture; the built-in one is held to
    // the same width further down.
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

// Counts the session's closing line in the log, since a second tap on the button must not end the
// session again.
TEST_F(OptionsJourney, QuittingEndsTheGameOnce) {
    const Player player = logIn();
    player.open(PopupType::Exit);
    // The position is taken once, while the button is there, so that the second tap can hit the
    // same spot after the game has ended.
    const Vec2 quit = player.reach(kQuit);
    player.tapQuickly(quit);
    EXPECT_TRUE(Director::get().hasEnded());
    EXPECT_THAT(linesWith("adbrixEndSessionCall"), testing::SizeIs(1));
    player.tapQuickly(quit);
    EXPECT_THAT(linesWith("adbrixEndSessionCall"), testing::SizeIs(1));
}

// The publisher answers well-formed JSON with useless contents: the image is an HTML page, and the
// other two addresses are a file and a shell command. The built-in banner has to stay, and nothing
// may reach the opener.
TEST_F(OptionsJourney, AnExitBannerThatIsNoPictureOrNoWebAddressIsLeftOut) {
    LoopbackServer publisher;
    publisher.serve("/Service/Game.aspx",
                    fmt::format(R"({{"ImageURL": "{}", "PageURL": "file:///etc/passwd", "LinkURL": "sh -c reboot"}})",
                                publisher.url("/notapicture.png")),
                    "application/json");
    publisher.serve("/notapicture.png", "<html>Not found</html>");
    const Player player = logIn();
    // Has to be set before the popup opens, so that its request goes to the publisher of this
    // test.
    settings::set("banner_host", publisher.url(""));
    player.open(PopupType::Exit);
    player.waitUntil([&] { return !logged(LogLevel::Error).empty(); }, "the picture's reply");
    // ElementsAre also demands that this is the one error logged, so the refused page and link add
    // none of their own.
    EXPECT_THAT(logged(LogLevel::Error), testing::ElementsAre(testing::HasSubstr("the banner is no picture")));
    EXPECT_FALSE(showsDownloadedBanner());
    EXPECT_FLOAT_EQ(shownWidth(*banner()), 200);
    // Tapping the banner still closes the question, although there is no address worth opening.
    player.tap(Picture{"title/exitBanner.png"});
    player.settle();
    EXPECT_THAT(opened, testing::IsEmpty());
    EXPECT_FALSE(player.sees(PopupType::Exit));
}

// Two openings share one counter. The first is closed before its request is due and must leave the
// counter at 0; the second runs its course and must raise it to 1.
TEST_F(OptionsJourney, AnExitQuestionClosedAtOnceAsksNothingAndAFailedPictureStillArmsTheBackKey) {
    // Atomic because the publisher answers on a thread of its own while the test reads the count.
    // Declared before the publisher, so that it outlives the handler that refers to it.
    std::atomic<int> asked = 0;
    LoopbackServer publisher;
    publisher.routes().Get("/Service/Game.aspx", [&](const httplib::Request&, httplib::Response& reply) {
        ++asked;
        reply.set_content("{}", "application/json");
    });
    const Player player = logIn();
    settings::set("banner_host", publisher.url(""));
    auto* popups = PopupManager::sharedPopupManager();
    popups->showPopup(PopupType::Exit);
    player.waitUntil([&] { return player.sees(PopupType::Exit); }, "the question");
    // Closed within its first frame, well before the banner is asked for.
    popups->findPopup(PopupType::Exit)->setDeleted(true);
    // Gives a request that was still on its way time to arrive, so that the zero below means none
    // was sent.
    player.wait(1);
    EXPECT_FALSE(player.sees(PopupType::Exit));
    EXPECT_EQ(asked, 0);

    // An answer without a picture's address still arms the back key, once the picture cannot be fetched.
    player.open(PopupType::Exit);
    // The reply "{}" names no image, so the fetch of the picture fails. That failure is the signal
    // that the back key has been armed.
    player.waitUntil([&] { return !linesWith("response failed").empty(); }, "the picture's failure");
    EXPECT_EQ(asked, 1);
    player.pressBack();
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::Exit));
}

// The counterpart of the failed picture above: here the service itself doesn't answer, so the step
// that arms the back key isn't reached. The buttons have to work regardless, or the player would
// be stuck in the question.
TEST_F(OptionsJourney, WithoutItsBannerServiceTheExitQuestionIgnoresTheBackKeyButStillCloses) {
    // The failed request raises an assertion in the log, which this test causes on purpose and so
    // announces beforehand.
    expectInLog("response->isSucceed is failed");
    const Player player = logIn();
    // Nothing is expected to listen on this port of the local machine, so the request fails
    // without leaving it.
    settings::set("banner_host", "http://127.0.0.1:1");
    player.open(PopupType::Exit);
    player.waitUntil([&] { return !logged(LogLevel::Assertion).empty(); }, "the banner request to fail");
    player.pressBack();
    player.settle();
    EXPECT_TRUE(player.sees(PopupType::Exit)) << "no banner came, so the back key is not armed";
    // No reply means no address for this button either: it closes the question and opens nothing.
    player.tap(kMoreGames);
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::Exit));
    EXPECT_THAT(opened, testing::IsEmpty());
}

// The file is read right after each tap, with the popup still open, so a switch that saved on
// closing would fail here. Opening the popup again then shows that it reads back what was saved.
TEST_F(OptionsJourney, EachSwitchIsKeptAtOnceAndShowsWhatWasKept) {
    const Player player = logIn();
    player.open(PopupType::Option);
    saveScreenshot("options");
    EXPECT_EQ(player.count(kOff), 1) << "every switch of a new player is on but vibration";
    player.tap(toggle(Music));
    EXPECT_FALSE(clientData()["sound_bgm"].asBool());
    player.tap(toggle(Effects));
    EXPECT_FALSE(clientData()["sound_effect"].asBool());
    player.tap(toggle(Vibration));
    EXPECT_TRUE(clientData()["vibration"].asBool());
    player.tap(toggle(AdviceButtons));
    EXPECT_FALSE(clientData()["advice_visible"].asBool());
    player.pressBack();
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::Option));

    player.open(PopupType::Option);
    // It began with one switch off, vibration. Three were turned off and vibration was turned on:
    // 1 + 3 - 1 = 3.
    EXPECT_EQ(player.count(kOff), 3) << "music, effects and advice";
    // These four switches are kept on the device alone; the push switches are the ones that send
    // this command.
    EXPECT_TRUE(server().requests(Command::SetPushNotification).empty());
}

// The steps build on each other, starting with both switches on. Turning push off takes night push
// with it (3), turning night push on brings push back (1), and turning night push off leaves push
// on (2).
TEST_F(OptionsJourney, PushAndNightPushMoveTogetherAndTheServerConfirms) {
    const Player player = logIn();
    // Needed before any push switch is tapped, since without a token the switches refuse to move.
    PushManager::getInstance()->registerPushID("token-of-this-device");
    player.open(PopupType::Option);

    // One tap with what must follow: the option number sent to the server, the confirmation shown,
    // and both flags as saved.
    struct Case {
        Toggle tapped;
        int option;
        TextId confirmation;
        bool push;
        bool night;
    };
    for (const Case& step : {Case{Push, 3, kPushOff, false, false}, Case{NightPush, 1, kNightPushOn, true, true},
                             Case{NightPush, 2, kNightPushOff, true, false}}) {
        SCOPED_TRACE(step.option);
        player.tap(toggle(step.tapped));
        // The confirmation comes after the server's reply, so from here the newest request is the
        // one this tap caused and the file holds the result.
        player.waitFor(step.confirmation);
        EXPECT_EQ(server().requests(Command::SetPushNotification).back()["data"]["option"].asInt(), step.option);
        EXPECT_EQ(clientData()["push_and_sms"].asBool(), step.push);
        EXPECT_EQ(clientData()["push_night"].asBool(), step.night);
        if (step.option == 3) saveScreenshot("options-push-off");
        // Closes the confirmation, which would otherwise lie over the switch that the next step
        // taps.
        player.tap(kOk);
    }
}

// Without a token the tap must change nothing at all: not the picture, not the file, not the
// server.
TEST_F(OptionsJourney, WithoutAPushTokenThePushSwitchesStay) {
    const Player player = logIn();
    player.open(PopupType::Option);
    player.tap(toggle(NightPush));
    EXPECT_TRUE(player.sees(kNoPushToken));
    player.tap(kOk);
    // Still just vibration, so night push wasn't even shown as off.
    EXPECT_EQ(player.count(kOff), 1);
    EXPECT_TRUE(clientData()["push_night"].asBool());
    EXPECT_TRUE(server().requests(Command::SetPushNotification).empty());
}

// The first two links are plain pages, while the help desk's carries the account, so that the
// player needn't type it in.
TEST_F(OptionsJourney, TheLinksOpenTheCommunityAndTheHelpDeskWithThePlayersAccount) {
    const Player player = logIn();
    player.open(PopupType::Option);
    player.tap(kCommunity);
    player.tap(kBugBoard);
    player.tap(kHelpDesk);
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_TRUE(opened[0].ends_with("/Pages/Community"));
    EXPECT_TRUE(opened[1].ends_with("/Pages/BugBoard"));
    EXPECT_THAT(opened[2], testing::HasSubstr("/Pages/HelpDesk?game_cd=27&user_app_id=" + server().account().uuid +
                                              "&user_nickname=Astrid&device_info="));
    EXPECT_THAT(opened[2], testing::EndsWith("&platform=12"));
    // Asks for the link directly, with characters that no account here has. The space becomes %20,
    // & becomes %26 and = becomes %3D; left as they are, the & would end the nickname and start a
    // parameter named Co.
    EXPECT_THAT(PopupOptionWindow::helpDeskLink("a b", "Ulf&Co=1"),
                testing::HasSubstr("user_app_id=a%20b&user_nickname=Ulf%26Co%3D1&"));
}

// Runs the game twice on the same device. The first run deletes the account and has to arrive at a
// title without one; the second shows that nothing on the disk brings it back.
TEST_F(OptionsJourney, DeletingTheAccountLeadsToATitleThatAsksTheNextNewcomerToConsent) {
    earlierRun([this] {
        const Player player = logIn();
        player.open(PopupType::Option);
        player.tap(kLeaveGame);
        EXPECT_TRUE(player.sees(PopupType::AskLeaveGame));
        player.tap(kOk);
        player.waitFor(SceneType::Title);
        EXPECT_EQ(server().requests(Command::UnregAttention).size(), 1u);
        const auto confirmations = server().requests(Command::UnregLast);
        // An ASSERT inside this lambda leaves the lambda alone, so after a failure here the second
        // run still takes place.
        ASSERT_EQ(confirmations.size(), 1u);
        // Deleting takes two requests, and the last has to carry a key.
        EXPECT_FALSE(confirmations[0]["data"]["action_key"].asString().empty());
        // The id is gone from memory too, otherwise the title would log in with the deleted
        // account.
        EXPECT_EQ(NetworkManager::sharedNetworkManager()->getUUID(), "");

        // The device has no account now, so the title starts as on a first start.
        player.waitFor(PopupType::WebTerms);
        player.tap(kAgree);
        player.tap(kOk);
        player.waitFor(kStart);
        player.settle();
        // At the title the back key raises the exit question, which shows that the title is in
        // charge again and no popup is left over it.
        player.pressBack();
        player.waitFor(PopupType::Exit);
    });

    // Nor does the next start find one.
    const Player player = launch();
    player.waitFor(PopupType::WebTerms);
}

// Sends five names through the same field, each stopped at a later point: a filtered word, a
// space, too few letters, a name already taken, and finally one that is bought.
TEST_F(OptionsJourney, ANewNameIsCheckedThenBoughtWithDiamondsAndShownAtOnce) {
    const Player player = logIn({.diamonds = 1000});
    // Holds the name that the server will refuse below.
    server().addAccount({.name = "Sigrun"});
    player.open(PopupType::Option);
    player.tap(kRename);

    player.tap(textField());
    player.type("TheAdmin");
    player.tap(kOk);
    EXPECT_TRUE(player.sees(kFilteredWord));
    player.tap(kOk);
    EXPECT_TRUE(player.sees(kNamePlaceholder)) << "the field is emptied";

    // A space is refused as soon as the typing ends.
    player.tap(textField());
    player.type("Ulf Ulf");
    ASSERT_TRUE(player.sees(PopupType::Message));
    // Seeing the text once would prove nothing, as the panel prints the same rule.
    EXPECT_EQ(player.count(kNameRule), 2) << "the message, over the rule on the panel";
    player.tap(kOk);
    EXPECT_FALSE(player.sees(PopupType::Message));
    EXPECT_TRUE(player.sees(kNamePlaceholder));

    player.tap(textField());
    player.type("abc");
    player.tap(kOk);
    EXPECT_FALSE(player.sees(PopupType::Message));
    EXPECT_FALSE(player.sees(kNewNameQuestion)) << "three letters are too few, so OK stays off";
    // None of the three names so far may have reached the server.
    EXPECT_TRUE(server().requests(Command::ShopBuy3).empty());

    player.tap(textField());
    // The short name is still in the field, as no message emptied it. Without the three backspaces
    // the next one would read "abcSigrun".
    for (int letter = 0; letter < 3; ++letter) player.press(KeyCode::Backspace);
    player.type("Sigrun");
    player.tap(kOk);
    EXPECT_TRUE(player.sees(kNewNameQuestion));
    player.tap(Picture{"b_big_256px_dia_normal.png"});
    // Only the server knows which names are taken, so this refusal comes after the purchase is
    // confirmed, and it must cost nothing.
    player.waitUntil([&] { return player.reads("already bears that name"); }, "the name to be refused");
    player.tap(kOk);
    EXPECT_EQ(server().account().name, "Astrid");
    EXPECT_EQ(server().amount(server::Resource::Diamond), 1000);

    // The rename panel has to be opened afresh after the refusal.
    player.tap(kRename);
    player.tap(textField());
    player.type("Brynhild");
    player.tap(kOk);
    saveScreenshot("options-rename-confirm");
    player.tap(Picture{"b_big_256px_dia_normal.png"});
    player.waitFor(kNameChanged);
    EXPECT_EQ(server().account().name, "Brynhild");
    // The new name cost 300 of the 1000, and the refused attempt nothing.
    EXPECT_EQ(server().amount(server::Resource::Diamond), 700);
    player.tap(kOk);
    EXPECT_TRUE(player.reads("Brynhild")) << "the options show the new name";
}

// The price of a new name shows the resource that it is paid in, on the options' button as on the purchase.
TEST_F(OptionsJourney, ANamePricedInGoldShowsGoldBesideItsPrice) {
    const Player player = logIn({.diamonds = 1000});
    // Puts the rename's shop row in place with another currency and price before the options open.
    // With buy_type 1 and 5000 the button has to show the gold icon and "5,000".
    loadRows(TemplateType::Shop, R"([{"id": 200040012, "category": 20, "type": 4, "class": 2, "buy_type": 1,
                                      "buy_value": 5000, "count": 1, "text1_id": 607040010}])");
    const Picture gold{"common_icon_rsc_gold.png"};
    const Picture diamond{"common_icon_rsc_dia.png"};
    player.open(PopupType::Option);
    EXPECT_EQ(player.count(gold), 1);
    EXPECT_EQ(player.count(diamond), 0);
    EXPECT_TRUE(player.reads("5,000"));
    saveScreenshot("options-rename-in-gold");

    player.tap(kRename);
    player.tap(textField());
    player.type("Brynhild");
    player.tap(kOk);
    ASSERT_TRUE(player.sees(kNewNameQuestion));
    EXPECT_EQ(player.count(gold), 2) << "the purchase's own, over the options' button";
    EXPECT_EQ(player.count(diamond), 0);
}

// A name left by a tap elsewhere is finished: OK takes it, while the character rule waits for OK, as the return key's
// check is the return key's alone.
TEST_F(OptionsJourney, ANameLeftWithoutTheReturnKeyIsTakenByOk) {
    const Player player = logIn({.diamonds = 1000});
    player.open(PopupType::Option);
    player.tap(kRename);
    player.tap(textField());
    // Goes straight to the input, because player.type ends with the return key, whose check this
    // test has to avoid.
    engine::Input::get().textTyped("Ulf Ulf");
    // A tap 40 above the field falls outside it and so ends the typing.
    player.tap(textField() + Vec2{0, 40});
    EXPECT_FALSE(player.sees(PopupType::Message)) << "no return key, no check";
    player.tap(kOk);
    EXPECT_TRUE(player.sees(PopupType::Message));
    player.tap(kOk);
    EXPECT_TRUE(player.sees(kNamePlaceholder));

    // The same way with a name that keeps the rule: now OK leads on to the purchase.
    player.tap(textField());
    engine::Input::get().textTyped("Brynhild");
    player.tap(textField() + Vec2{0, 40});
    player.tap(kOk);
    EXPECT_TRUE(player.sees(kNewNameQuestion));
}

// Claims the same code twice. The first round must succeed and the second be refused by the
// server, with one mail to show for both.
TEST_F(OptionsJourney, ACouponIsGoodOnceAndItsCodeGoesAsTyped) {
    const Player player = logIn();
    player.open(PopupType::Option);
    for (const bool first : {true, false}) {
        player.tap(kCouponButton);
        // With an empty field OK does nothing, so the popup has to be there still.
        player.tap(kOk);
        EXPECT_TRUE(player.sees(PopupType::Coupon)) << "OK waits for a code";
        player.tap(textField());
        player.type("WELCOMECHIEFTAIN");
        if (first) saveScreenshot("options-coupon");
        player.tap(kOk);
        if (first) {
            player.waitFor(kCouponDone);
        } else {
            player.waitUntil([&] { return player.reads("already claimed"); }, "the coupon to be refused");
        }
        player.tap(kOk);
    }
    const auto requests = server().requests(Command::UseCoupon);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0]["data"]["coupon_string"].asString(), "WELCOMECHIEFTAIN");
    // Two requests but one mail: the refused one handed out nothing.
    EXPECT_EQ(server().account().sections["mail"].size(), 1u);

    player.tap(kCouponButton);
    player.tap(textField());
    // The same letters in lower case are an unknown code, so the game must not change the case of
    // what was typed.
    player.type("welcomechieftain");
    player.tap(kOk);
    player.waitUntil([&] { return player.reads("could not be found"); }, "an unknown code to be refused");
}

// Sets the block by hand, as the server would cause it. Kind 2 concerns the chat and OK just
// closes the notice; kind 1 concerns the account and OK gives up the session.
TEST_F(OptionsJourney, AChatBlockOnlyClosesButAnAccountBlockLeadsBackToTheTitle) {
    const Player player = logIn();
    CookieManager::sharedCookieManager()->SetBlockInfo(2, "Chat blocked for 3 days", "You may still play.",
                                                       "Shouting in the mead hall", "Until 2027-01-16");
    player.open(PopupType::Block);
    EXPECT_TRUE(player.reads("Shouting in the mead hall"));
    saveScreenshot("options-chat-block");
    player.pressBack();
    EXPECT_TRUE(player.sees(PopupType::Block)) << "the back key does not dismiss a block";
    player.tap(kOk);
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::Block));
    EXPECT_EQ(player.scene(), kBlankScene);

    CookieManager::sharedCookieManager()->SetBlockInfo(1, "Account blocked", "", "Raiding", "");
    // The refused account's id, which the help desk link uses here in place of the logged-in one.
    // The nickname stays empty, and the space in the id shows that it is encoded.
    CookieManager::sharedCookieManager()->setErrorUUID("refused account");
    player.open(PopupType::Block);
    saveScreenshot("options-account-block");
    player.tap(kHelpDeskButton);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_THAT(opened[0], testing::HasSubstr("user_app_id=refused%20account&user_nickname=&"));
    EXPECT_TRUE(player.sees(PopupType::Block)) << "the help desk leaves the notice open";
    player.tap(kOk);
    player.waitFor(SceneType::Title);
    // Back at the title the block has been cleared, so it can't be shown for the next account.
    EXPECT_EQ(CookieManager::sharedCookieManager()->GetBlockInfo().kind, 0);
}

// Here the block comes from the server instead of being set by hand, and the popup opens by
// itself.
TEST_F(OptionsJourney, ARestrictedAccountIsToldItsIdForTheHelpDeskAndLeadsBackToTheTitle) {
    const Player player = logIn();
    // Changes the server's side alone. The game learns of it through the reply to its next
    // request, which is why one is sent right after.
    server().edit([](server::World&, server::Account& account) { setStanding(account, server::Standing::Restricted); });
    NetworkManager::sharedNetworkManager()->requestEventInfo();
    player.waitFor(PopupType::Block);
    EXPECT_EQ(CookieManager::sharedCookieManager()->GetBlockInfo().kind, 3);
    EXPECT_TRUE(player.sees(TextId{720000212}));
    // The id is printed so that the player can quote it to the help desk.
    EXPECT_TRUE(player.reads(server().account().uuid));
    saveScreenshot("options-restricted");
    player.tap(kHelpDeskButton);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_THAT(opened[0], testing::HasSubstr("user_app_id=" + server().account().uuid + "&user_nickname=Astrid&"));
    player.tap(kOk);
    player.waitFor(SceneType::Title);
}

// The dormant notice is easier to dismiss than a block: any key closes it, and so does its help
// desk button, which leaves a block open.
TEST_F(OptionsJourney, ADormantAccountIsToldSoAndAnyKeyCloses) {
    const Player player = logIn();
    server().edit([](server::World&, server::Account& account) { setStanding(account, server::Standing::Dormant); });
    // The standing is told at login, so the same device logs in once more.
    NetworkManager::sharedNetworkManager()->requestLogin("", "", "", "GS", "device-of-Astrid", "", 0);
    player.waitFor(PopupType::DormantAccount);
    EXPECT_TRUE(player.sees(kDormant));
    saveScreenshot("options-dormant");
    player.press(KeyCode::A);
    EXPECT_FALSE(player.sees(PopupType::DormantAccount));

    player.open(PopupType::DormantAccount);
    player.tap(kHelpDeskButton);
    EXPECT_FALSE(player.sees(PopupType::DormantAccount));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_THAT(opened[0], testing::HasSubstr("&user_nickname=Astrid&"));

    player.open(PopupType::DormantAccountBlocked);
    EXPECT_TRUE(player.reads("This account has been blocked."));
}

// The button for the combined page depends on the global constants. While they are released the
// popup must open all the same, with that one button left out.
TEST_F(OptionsJourney, WhileTheConstantsReloadTheOptionsOpenWithoutTheCombinedPage) {
    const Player player = logIn();
    player.open(PopupType::Option);
    // Shows that the button is there with the constants loaded, so its absence below is due to
    // their release.
    EXPECT_TRUE(player.sees(TextId{720000744}));
    player.pressBack();

    TemplateManager::sharedTemplateManager()->releaseGlobalTemplate();
    player.open(PopupType::Option);
    EXPECT_TRUE(player.sees(kCommunity));
    EXPECT_FALSE(player.sees(TextId{720000744}));
}

TEST_F(OptionsJourney, TheCombinedPageKnowsItsReaderAndItsBackButtonFollowsTheHistory) {
    const Player player = logIn();
    // The address of the combined page comes with the notices, so they are fetched first. This
    // also brings up an event, which has to be closed before the options can be tapped.
    PopupManager::sharedPopupManager()->checkNoticeInfo();
    player.waitFor(PopupType::WebEvent);
    player.tap(TextId{8909});
    player.open(PopupType::Option);
    player.tap(TextId{720000744});
    player.waitFor(PopupType::WebCombinedNotice);
    const WebView* view = nullptr;
    // The web view sits one level down, as "page" inside one of the popup's children. A child
    // without it yields null from the cast and is passed over.
    for (const Node* part :
         PopupManager::sharedPopupManager()->findPopup(PopupType::WebCombinedNotice)->getChildren()) {
        if (const auto* page = dynamic_cast<const WebView*>(part->getChildByName("page"))) view = page;
    }
    ASSERT_NE(view, nullptr);
    player.waitUntil([&] { return player.reads("News from the Realms"); }, "the combined page");
    saveScreenshot("options-combined-page");

    const std::string uuid = server().account().uuid;
    const std::string platformId = PlatformManager::getInstance()->getSelectedDevicePlatformId();
    const int world = ServerInfoDataManager::sharedServerInfoDataManager()->getSelectedServerID();
    // Everything from the question mark on. The address must have one, as substr throws when find
    // returns npos.
    const std::string query = view->getURL().substr(view->getURL().find('?'));
    // The last parameter is the MD5 of a fixed number, the platform id, the world and the account
    // id, joined without separators. Platform "5", world 1 and account "u" would hash "10279951u".
    // The order matters, since the receiving side can match it only if it joins them alike.
    EXPECT_EQ(query, fmt::format("?lang=en&qrx_ptype=99&qrx_pusn={}&qrx_world={}&qrx_gusn={}&qrx_fp={}", platformId,
                                 world, uuid, Util::getMD5(fmt::format("102799{}{}{}", platformId, world, uuid))));
    // The query identifies the player, so no line of the log may repeat it.
    for (const std::string& line : logged(LogLevel::Info)) EXPECT_THAT(line, testing::Not(testing::HasSubstr("qrx_")));

    const Picture back{"browser_b_home_normal.png"};
    // The first page has nothing to go back to, so the button is hidden. It appears after a link
    // is followed and goes again on return.
    EXPECT_FALSE(player.sees(back));
    player.tap(Target("The horn has sounded for every newcomer"));
    player.waitUntil([&] { return player.reads("The Horn Has Sounded"); }, "the linked page");
    EXPECT_TRUE(player.sees(back));
    player.tap(back);
    player.waitUntil([&] { return player.reads("News from the Realms"); }, "the first page again");
    EXPECT_FALSE(player.sees(back));
    player.tap(Picture{"browser_b_close_normal.png"});
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::WebCombinedNotice));
}

// The same promise about the log for an address that has no query of its own and for a page that
// fails to load, where the failure line names the address.
TEST_F(OptionsJourney, TheCombinedPageLogsNoPartOfTheReadersQueryWhenTheServiceAddressHasNone) {
    LoopbackServer notices;
    // The page is named here but isn't served, which is what makes loading it fail.
    notices.serve("/Service/KR.aspx", fmt::format(R"({{"Notice2": "{}"}})", notices.url("/news")), "application/json");
    const Player player = logIn();
    settings::set("notice_host", notices.url(""));
    auto* popups = PopupManager::sharedPopupManager();
    // The notices count as checked once per session. Clearing the mark makes the game ask again,
    // now at this test's host, and the mark coming back tells that the reply is in.
    popups->setCheckedNoticeInfo(false);
    popups->checkNoticeInfo();
    player.waitUntil([&] { return popups->isCheckedNoticeInfo(); }, "the notices");
    player.open(PopupType::WebCombinedNotice);
    player.waitUntil([&] { return !linesWith("onWebViewDidFailLoading").empty(); }, "the page to be refused");
    EXPECT_THAT(linesWith("onWebViewDidFailLoading, url is http://"), testing::SizeIs(1));
    for (const std::string& line : logged(LogLevel::Info)) EXPECT_THAT(line, testing::Not(testing::HasSubstr("qrx_")));
}

// The credits end in two ways, by rising to their end and by the back key, and both have to lead
// back to the options over the scene they were opened from.
TEST_F(OptionsJourney, TheCreditsRiseToTheirEndAndLeadBackToTheOptions) {
    const Player player = logIn();
    player.open(PopupType::Option);
    player.tap(TextId{323});
    player.waitFor(SceneType::Credits);
    player.wait(9);
    saveScreenshot("options-credits");
    EXPECT_TRUE(player.reads("game-icons.net"));
    EXPECT_TRUE(player.reads("CC BY 3.0"));

    const Vec2 middle = winSize().center();
    // The finger stays down for 10, longer than the 9 that brought these lines up, so they would
    // have moved on if the page were still rising.
    player.hold(middle, 10, [&] { EXPECT_EQ(player.scene(), SceneType::Credits); });
    EXPECT_TRUE(player.reads("game-icons.net")) << "a finger holds the page";

    // The rest of the page needs far longer than an ordinary wait, hence the limit of 40.
    player.waitFor(PopupType::Option, 40);
    EXPECT_EQ(player.scene(), kBlankScene);

    player.tap(TextId{323});
    player.waitFor(SceneType::Credits);
    player.pressBack();
    player.waitFor(PopupType::Option);
    EXPECT_EQ(player.scene(), kBlankScene);
}

// Walks through four prompts about linking an account, each opened directly, and checks how each
// may be left.
TEST_F(OptionsJourney, TheAccountPromptsLinkSwitchOrLeadToTheOptions) {
    const Player player = logIn();
    player.open(PopupType::PlatformLogin);
    saveScreenshot("options-platform-login");
    // The reward lies 81 left of the middle and 43 below it (89 - 170 and 92 - 135). Its tooltip
    // is there while the finger is down and gone afterwards.
    const Vec2 reward = winSize().center() + Vec2{89 - 170, 92 - 135};
    player.hold(reward, 0.5f, [&] { EXPECT_TRUE(player.reads("Rusalka")) << "the reward's tooltip"; });
    EXPECT_FALSE(player.reads("Rusalka"));
    player.tap(Picture{"title_b_small_account_200px_facebook_normal.png"});
    EXPECT_TRUE(player.sees(PopupType::PlatformLogin)) << "the sign-in runs with the invitation open";
    player.tap(Picture{"b_menu_header_close_normal.png"});
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::PlatformLogin));

    player.open(PopupType::PlatformDataLoad);
    saveScreenshot("options-platform-data-load");
    player.pressBack();
    EXPECT_TRUE(player.sees(PopupType::PlatformDataLoad)) << "only its buttons answer it";
    player.tap(TextId{607});
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::PlatformDataLoad));

    player.open(PopupType::LoadAccount);
    player.tap(TextId{720000806});
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::LoadAccount));

    player.open(PopupType::RecommendLogin);
    saveScreenshot("options-recommend-login");
    player.tap(kOkName);
    player.waitFor(PopupType::Option);
    EXPECT_FALSE(player.sees(PopupType::RecommendLogin));
}

// The bench is a scene for viewing effects. It must field a single target however often it is
// asked, and clear the battlefield when it is left.
TEST_F(OptionsJourney, TheEffectBenchFieldsOneEndlessTargetAndTheHeroesOfAClass) {
    // Puts the bench in place of the blank scene, so it has to stand before logIn, which enters
    // that scene.
    const SceneRow<SceneEffectTest> bench{kBlankScene};
    const Player player = logIn();
    auto* scene = SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneEffectTest>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getType(), SceneType::Game) << "it counts as the battle screen";

    scene->createUndeadUnitOne();
    // The second call must add nothing, as the count of one below shows.
    scene->createUndeadUnitOne();
    // A reference to the manager's own list, so it still tells the truth after the scene has
    // changed.
    const auto& undead = CharacterManager::sharedCharacterManager()->getUndeadCharacters();
    ASSERT_EQ(undead.size(), 1u);
    EXPECT_EQ(undead.front()->getCharacterTemplate()->id, 110201101);
    EXPECT_EQ(undead.front()->getHP(), 100'000'000);

    // The filter decides which heroes process() fields, so it is set first.
    scene->setClassFilter(SceneEffectTest::kAllClasses);
    scene->process();
    EXPECT_FALSE(CharacterManager::sharedCharacterManager()->getHumanCharacters().empty());
    player.wait(2);
    saveScreenshot("options-effect-bench");

    // Leaving the bench leaves nothing of it on the battlefield, which a battle after it would release again.
    player.goTo(SceneType::WorldMap);
    EXPECT_TRUE(CharacterManager::sharedCharacterManager()->getHumanCharacters().empty());
    EXPECT_TRUE(undead.empty());
}

// Ticking the box closes the event and saves its address. The next check of the notices compares
// against that list and shows nothing.
TEST_F(OptionsJourney, ATickedEventStaysAwayAndTheNoticeIgnoresTheBackKey) {
    const Player player = logIn();
    auto* popups = PopupManager::sharedPopupManager();
    popups->checkNoticeInfo();
    player.waitFor(PopupType::WebEvent);
    EXPECT_FALSE(player.sees(TextId{6981})) << "an event without a link has no detail button";
    player.tap(Picture{"checkbox_unchecked.png"});
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::WebEvent));
    const Json::Value marks = clientData()["notice_info"];
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_TRUE(marks[0]["url"].asString().ends_with("/Pages/Event"));

    popups->checkNoticeInfo();
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::WebEvent)) << "the ticked event is left out";
    // Unlike an event, the notice stays on the back key and has to be closed by its button.
    player.open(PopupType::WebNotice);
    player.pressBack();
    EXPECT_TRUE(player.sees(PopupType::WebNotice));
    player.tap(TextId{8909});
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::WebNotice));
}

// Gives consent once without a push token and once with one. Both runs start with the two push
// flags on, so a flag found off was turned off by the consent.
TEST_F(OptionsJourney, TheConsentIsDatedByTheServersCalendarAndWithoutAPushTokenTurnsThePushOff) {
    struct Case {
        std::string token;
        bool pushKept;
    };
    for (const Case& step : {Case{"", false}, Case{"a-device-token", true}}) {
        SCOPED_TRACE(step.token);
        const Player player = launch();
        player.waitFor(PopupType::WebTerms);
        GameManager::sharedGameManager()->setDevicePushToken(step.token);
        auto* settings = GameDataManager::sharedGameDataManager();
        settings->setPushAndSMS(true);
        settings->setPushNight(true);
        // Saved before consenting, so that the file checked below starts out with both flags on.
        settings->saveClientData();
        // Set just before the tap, because the consent takes its date at that moment. Nine hours
        // after 23:30 it is 08:30 on the next day, so a date taken from UTC would be one day
        // short.
        clock::setByHand(1'806'535'800'000);  // 23:30 on the 31st of March, UTC
        player.tap(kAgree);
        EXPECT_EQ(clientData()["push_and_sms"].asBool(), step.pushKept);
        EXPECT_EQ(clientData()["push_night"].asBool(), step.pushKept);
        EXPECT_TRUE(player.reads("2027-04-01")) << "the first of April, nine hours ahead";
        player.tap(kOk);
        player.waitUntil([&] { return player.reads("%)"); }, "the tables to load");
    }
}

// Closing an event opens the next one, and closing the last goes on to the server list. Two events
// make sure that this last step isn't taken once per event.
TEST_F(OptionsJourney, TheEventsOfTheTitleFollowEachOtherAndTheLastLeadsToTheRealmsOnce) {
    LoopbackServer notices;
    notices.serve(
        "/Service/KR.aspx",
        fmt::format(R"({{"Event": {{"Count": 2, "List": [{{"URL": "{}"}}, {{"URL": "{}", "Link": "{}"}}]}}}})",
                    notices.url("/first"), notices.url("/second"), notices.url("/second/more")),
        "application/json");
    notices.serve("/first", "<html><body><h1>The First Feast</h1></body></html>");
    notices.serve("/second", "<html><body><h1>The Second Feast</h1></body></html>");
    const Player player = launch();
    player.waitFor(PopupType::WebTerms);
    // The title asks for the notices after the consent, so the host can still be changed here.
    settings::set("notice_host", notices.url(""));
    player.tap(TextId{5109});
    player.tap(kOk);

    player.waitFor(PopupType::WebEvent);
    player.waitUntil([&] { return player.reads("The First Feast"); }, "the first event");
    EXPECT_FALSE(player.sees(TextId{6981})) << "the first event has no link";
    // The back key closes an event just as its button does, and the second follows.
    player.pressBack();
    player.waitUntil([&] { return player.reads("The Second Feast"); }, "the second event");
    player.tap(TextId{6981});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], notices.url("/second/more"));
    EXPECT_TRUE(player.sees(PopupType::WebEvent)) << "the details leave the event open";
    player.tap(TextId{8909});
    player.waitFor(kStart);
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::WebEvent));
    // Two events were closed, yet the realms were asked for once.
    EXPECT_THAT(linesWith("[SceneTitle::requestServerList]"), testing::SizeIs(1));
}

// The guild shares the rename popup's field and purchase, but has its own question, its own price
// of 500 and its own shop row, one id above that of the player's name.
TEST_F(OptionsJourney, AGuildNameIsAskedForWithItsOwnTextsAndPrice) {
    const Player player = logIn({.diamonds = 1000});
    player.open(PopupType::ChangeGuildName);
    EXPECT_TRUE(player.sees(TextId{7634}));
    player.tap(textField());
    player.type("Ravens");
    player.tap(kOk);
    EXPECT_TRUE(player.sees(TextId{7638}));
    EXPECT_TRUE(player.sees(TextId{607040020}));
    EXPECT_TRUE(player.reads("500"));
    player.tap(Picture{"b_big_256px_dia_normal.png"});
    player.settle();
    const auto purchases = server().requests(Command::ShopBuy3);
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0]["data"]["shoptemplateid"].asInt(), 200040013);
    // The name travels under a key of its own, which tells the server that it is meant for the
    // guild.
    EXPECT_EQ(purchases[0]["data"]["guild_name"].asString(), "Ravens");
    EXPECT_EQ(server().amount(server::Resource::Diamond), 1000) << "this realm keeps no guilds to rename";
}

TEST_F(OptionsJourney, ThePlatformButtonsFollowASignInAMomentLater) {
    const Player player = logIn();
    player.open(PopupType::Option);
    EXPECT_EQ(player.count(TextId{5009}), 0) << "nothing is linked yet";
    auto* platforms = PlatformManager::getInstance();
    platforms->setPlatformLoginState(PlatformType::Facebook, true);
    PopupManager::sharedPopupManager()->findPopupAs<PopupOptionWindow>(PopupType::Option)->refreshPlatformButtons(1);
    player.wait(0.5f);
    EXPECT_EQ(player.count(TextId{5009}), 0) << "the state settles first";
    player.wait(1);
    EXPECT_EQ(player.count(TextId{5009}), 1);
    EXPECT_EQ(player.count(TextId{720000800}), 2);
}

// The same purchase as above, but with a real lobby underneath, whose header has to pick up the
// new name without being entered again.
TEST_F(OptionsJourney, FromTheLobbyANewNameShowsInItsHeader) {
    const Player player = logIn({.diamonds = 1000, .scene = SceneType::MainLobbyCave});
    player.passAnnouncements();
    player.press(KeyCode::O);
    player.waitFor(PopupType::Option);
    player.tap(kRename);
    player.tap(textField());
    player.type("Brynhild");
    player.tap(kOk);
    player.tap(Picture{"b_big_256px_dia_normal.png"});
    player.waitFor(kNameChanged);
    player.tap(kOk);
    // The options show the name as well, so they are closed first; what is read afterwards is the
    // lobby's own.
    player.tap(Picture{"b_menu_header_close_normal.png"});
    player.settle();
    EXPECT_TRUE(player.reads("Brynhild"));
    saveScreenshot("options-lobby-renamed");
}

}  // namespace
