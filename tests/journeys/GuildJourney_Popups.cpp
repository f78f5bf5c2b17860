// The guild's popups: founding a guild, its settings, another guild's page, asking to join and the buff shop.
#include <fmt/printf.h>

#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/social/GuildDataManager.h"
#include "engine/input/Input.h"
#include "engine/scene/Sprite.h"
#include "foundation/CookieManager.h"
#include "foundation/UtilString.h"
#include "foundation/vocabulary/Palette.h"
#include "net/NetworkManager.h"
#include "social/OtherUserCommunityManager.h"
#include "social/guild/GuildBuffManageScrollViewCell.h"
#include "social/guild/GuildBuffManageTableLayer.h"
#include "social/guild/GuildInfoTableLayer.h"
#include "social/guild/PopupGuildBuffManageWindow.h"
#include "social/guild/PopupGuildCreateWindow.h"
#include "social/guild/PopupGuildInfoWindow.h"
#include "support/Journey.h"
#include "templates/TemplateManager.h"
#include "templates/progress/GuildTemplate.h"
#include "ui/PopupManager.h"

using namespace engine;

namespace {

using GuildJourney = Journey;

// The tests find labels by text id, so a change of wording leaves them valid while a change of id
// breaks them. Strings are matched directly just where the text comes from the test or from data,
// such as a typed name or a price.
constexpr TextId kOk{610};
constexpr TextId kNamePlaceholder{52308};
constexpr TextId kIntroPlaceholder{52309};
constexpr TextId kCheck{52301};
constexpr TextId kNameRule{51053};
constexpr TextId kNameFree{52662};
constexpr TextId kEmoji{720000033};
constexpr TextId kNameNotChecked{720000032};
constexpr TextId kAskFound{52623};
constexpr TextId kFounded{52605};
constexpr TextId kSave{52528};
constexpr TextId kAskSave{52626};
constexpr TextId kSaved{52627};
constexpr TextId kDisband{52529};
constexpr TextId kRename{8210};
constexpr TextId kNewNamePlaceholder{7635};
constexpr TextId kRenamed{720000023};
constexpr TextId kAskDisband{52610};
constexpr TextId kDisbanded{52616};
constexpr TextId kApply{52207};
constexpr TextId kMasterDecides{52531};
constexpr TextId kJoin{720000010};
constexpr TextId kAwaitingApproval{52602};
constexpr TextId kApplied{52533};
constexpr TextId kUnlockedAt{52634};

// Has to equal the width at which the member rows cut their names. With another value the
// shortened name would match no row, and the taps on members would find nothing.
constexpr int kNameWidth = 9;

const Picture kCreateButton{"b_big_256px_positive_normal.png"};
const Picture kBuyButton{"b_small_148px_positive_normal.png"};

// The tests' sums start from this gold. Founding costs 20,000 and leaves 80,000, and the first
// buff costs another 20,000 and leaves 60,000.
const Seed kFounder{.level = 12, .gold = 100'000};

GuildDataManager& guilds() {
    return *GuildDataManager::sharedGuildDataManager();
}

/// The player's own guild, founded through the server.
void foundGuild(const Player& player) {
    // Skips the form and sends the request itself. The tests of the settings rely on these values:
    // background 2, mark 103 and no free joining come back as guild_icon_b, guild_icon_f and
    // guild_option_freeJoin when the guild is saved unchanged. The player needs the gold for
    // founding, so callers log in with at least 100,000.
    NetworkManager::sharedNetworkManager()->requestGuildCreate("Ravens", "We sail at dawn", 2, 103, false);
    // The request returns before the reply is in. A popup opened earlier would find no guild data.
    player.waitUntil([] { return guilds().getMyGuildData() != nullptr; }, "the player's guild");
    player.settle();
}

/// The id of a seeded guild, as the recommendations list it.
std::string seededGuild(const Player& player, const std::string& name) {
    // Emptied first, so that the wait below can end only on the new reply and not on guilds listed
    // earlier.
    guilds().removeGuildDatas();
    NetworkManager::sharedNetworkManager()->requestGuildReCommend();
    player.waitUntil([] { return guilds().getGuildDataCount() > 0; }, "the recommended guilds");
    player.settle();
    for (const GuildData& guild : guilds().getGuildDatas()) {
        if (guild.m_name == name) return guild.m_uuid;
    }
    // An empty id means that no recommended guild has this name. Callers that go on to use the
    // guild assert on the id or on the data found with it.
    return "";
}

// The page is not opened directly: it appears once the reply to the info request arrives, hence
// the wait for the popup. The id goes into the cookie before the request is sent, and a test that
// asks for the same guild again keeps that order.
void openGuildPage(const Player& player, const std::string& guildId) {
    CookieManager::sharedCookieManager()->setGuild_uuid(guildId);
    NetworkManager::sharedNetworkManager()->requestGuildInfo(guildId);
    player.waitFor(PopupType::GuildInfo);
    player.settle();
}

// Walks the form through each refusal before the success: a name with a space, then a valid name
// that was not checked, then the checked one. The refusals come first so that the single
// GuildCreate request counted at the end also proves that they sent nothing.
TEST_F(GuildJourney, FoundingAGuildWantsTheNameThatWasConfirmedAndSendsTheChosenEmblem) {
    const Player player = logIn(kFounder);
    player.open(PopupType::GuildCreate);
    player.tap(kNamePlaceholder);
    player.type("Sea Ravens");
    EXPECT_TRUE(player.sees(kNameRule)) << "a space is not allowed";
    player.tap(kOk);
    EXPECT_TRUE(player.sees(kNamePlaceholder)) << "the name box is emptied";

    player.tap(kNamePlaceholder);
    player.type("Ravens");
    player.tap(kIntroPlaceholder);
    player.type("We sail at dawn");
    player.tap(kCreateButton);
    EXPECT_TRUE(player.sees(kNameNotChecked));
    player.tap(kOk);

    player.tap(kCheck);
    // Asserted rather than expected, because the next line indexes the first request and must not
    // run on an empty list.
    ASSERT_EQ(server().requests(Command::GuildCheckOverlap).size(), 1u);
    EXPECT_EQ(server().requests(Command::GuildCheckOverlap)[0]["data"]["guild_name"], "Ravens");
    player.waitFor(kNameFree);
    player.tap(kOk);
    auto* form = PopupManager::sharedPopupManager()->findPopupAs<PopupGuildCreateWindow>(PopupType::GuildCreate);
    // The form remembers the name that the server found free, and founding compares against it.
    // The text in the box alone is not enough.
    EXPECT_EQ(form->getConfirmedName(), "Ravens");

    // The numbers in the pictures lead to the ids sent: mark 02 becomes guild_icon_f 102 and
    // background 03 becomes guild_icon_b 3.
    player.tap(Picture{"guild_emblem_mark_02_b.png"});
    player.tap(Picture{"guild_emblem_bg_03.png"});
    // The picture's name does not tell the value sent. Here the tap ends with free joining false,
    // while in the settings of a guild founded with false a tap on the same picture ends with
    // true.
    player.tap(Picture{"toggle_small_100px_off.png"});
    saveScreenshot("guild-create-filled");
    player.tap(kCreateButton);
    player.waitFor(kAskFound);
    player.tap(kOk);
    player.waitFor(kFounded);
    const auto founded = server().requests(Command::GuildCreate);
    ASSERT_EQ(founded.size(), 1u);
    EXPECT_EQ(founded[0]["data"]["guild_name"], "Ravens");
    EXPECT_EQ(founded[0]["data"]["guild_intro"], "We sail at dawn");
    EXPECT_EQ(founded[0]["data"]["guild_icon_b"], 3);
    EXPECT_EQ(founded[0]["data"]["guild_icon_f"], 102);
    EXPECT_EQ(founded[0]["data"]["guild_option_freeJoin"], false);
    // 100,000 less the price of 20,000, read from the server's own account and not from the
    // client's display.
    EXPECT_EQ(server().amount(server::Resource::Gold), 80'000);
    EXPECT_FALSE(player.sees(PopupType::GuildCreate));
    // The notice of success can be up before the client holds its membership, so this is waited
    // for and not tested at once.
    player.waitUntil([] { return guilds().hasGuild(); }, "the membership");
}

// The confirmation belongs to one exact name. "Ravens" is confirmed, the box then holds "Ravens2",
// and the form must refuse without sending anything, even though a check did succeed earlier.
TEST_F(GuildJourney, ANameChangedAfterTheCheckMustBeCheckedAgain) {
    const Player player = logIn(kFounder);
    player.open(PopupType::GuildCreate);
    player.tap(kNamePlaceholder);
    player.type("Ravens");
    player.tap(kCheck);
    player.waitFor(kNameFree);
    player.tap(kOk);
    // The placeholder is gone once the box has text, so the box is found by what was typed into
    // it.
    player.tap("Ravens");
    player.type("Ravens2");
    player.tap(kIntroPlaceholder);
    player.type("We sail at dawn");
    player.tap(kCreateButton);
    EXPECT_TRUE(player.sees(kNameNotChecked));
    player.tap(kOk);
    EXPECT_TRUE(server().requests(Command::GuildCreate).empty());
}

// The two kinds of bad input are treated differently: an emoji empties the whole introduction and
// shows a notice, while a forbidden word is replaced star for letter and the rest stays.
TEST_F(GuildJourney, TheIntroductionLosesAnEmojiWholeAndForbiddenWordsToStars) {
    const Player player = logIn(kFounder);
    player.open(PopupType::GuildCreate);
    player.tap(kIntroPlaceholder);
    player.type("We sail at dawn \u2B50");
    EXPECT_TRUE(player.sees(kEmoji));
    player.tap(kOk);
    EXPECT_TRUE(player.sees(kIntroPlaceholder)) << "the introduction is emptied";

    player.tap(kIntroPlaceholder);
    player.type("No bullshit at sea");
    // The forbidden word has eight letters and becomes eight stars, so the text keeps its length.
    EXPECT_TRUE(player.reads("No ******** at sea"));
    EXPECT_FALSE(player.sees(kEmoji));

    // An edit ended by a tap elsewhere is checked as well, since nothing checks the introduction before it is sent.
    player.tap("No ******** at sea");
    // Feeds the characters straight to the input and leaves the edit open, unlike the typing
    // helper used above, after which the check has already run. The tap on the name box is then
    // what ends the edit.
    engine::Input::get().textTyped(" \u2B50");
    player.tap(kNamePlaceholder);
    EXPECT_TRUE(player.sees(kEmoji));
    player.tap(kOk);
    EXPECT_TRUE(player.sees(kIntroPlaceholder)) << "the introduction is emptied";
}

TEST_F(GuildJourney, TooLittleGoldShowsThePriceInRedUntilGoldArrives) {
    const Player player = logIn({.level = 12, .gold = 100});
    player.open(PopupType::GuildCreate);
    player.settle();
    // Looks the label up by its text on each call, so the second reading sees the colour of that
    // moment. It relies on the label being there, since the first match is taken without a test.
    const auto priceColor = [&] {
        Target price("20,000");
        return price.findAll().front()->getColor();
    };
    EXPECT_EQ(priceColor(), palette::kRed);
    // Raises the gold from 100 to 30,000, past the price of 20,000, while the form stays open. The
    // colour must therefore change in place, without the form being built anew.
    ResourceManager::getInstance()->SetResource(ResourceType::Gold, 30'000);
    ResourceManager::getInstance()->RefreshResource();
    EXPECT_EQ(priceColor(), palette::kDarkBrown);
}

// Opens the settings three times on one guild: to save it untouched, to save it changed, and to
// disband it. Each save closes the popup, so the next round has to open it again.
TEST_F(GuildJourney, TheSettingsSendTheGuildAsItIsUntilChangedAndDisbandALoneGuild) {
    const Player player = logIn(kFounder);
    foundGuild(player);
    player.open(PopupType::GuildManage);
    saveScreenshot("guild-settings");
    EXPECT_TRUE(player.sees(std::string("Ravens")));
    EXPECT_TRUE(player.sees(Picture{"guild_emblem_border_grade01_b.png"}));
    player.tap(kSave);
    player.waitFor(kAskSave);
    player.tap(kOk);
    player.waitFor(kSaved);
    // Holds the requests as they are at this moment. It has to be fetched again after the second
    // save, which then stands at index 1.
    auto modified = server().requests(Command::GuildModify);
    ASSERT_EQ(modified.size(), 1u);
    EXPECT_EQ(modified[0]["data"]["guild_intro"], "We sail at dawn");
    // These are the values given at founding. Sending them back proves that the popup starts from
    // the guild's own emblem and not from the first entries of its lists.
    EXPECT_EQ(modified[0]["data"]["guild_icon_b"], 2);
    EXPECT_EQ(modified[0]["data"]["guild_icon_f"], 103);
    EXPECT_EQ(modified[0]["data"]["guild_option_freeJoin"], false);
    EXPECT_FALSE(player.sees(PopupType::GuildManage));
    player.tap(kOk);

    // After a save the guild's data may be gone until it is loaded anew, and the settings are
    // built from it.
    player.waitUntil([] { return guilds().getMyGuildData() != nullptr; }, "the guild again");
    player.open(PopupType::GuildManage);
    player.tap("We sail at dawn");
    player.type("Raiders of the fjord");
    player.tap(Picture{"guild_emblem_mark_01_b.png"});
    player.tap(Picture{"toggle_small_100px_off.png"});
    player.tap(kSave);
    player.tap(kOk);
    player.waitFor(kSaved);
    modified = server().requests(Command::GuildModify);
    ASSERT_EQ(modified.size(), 2u);
    EXPECT_EQ(modified[1]["data"]["guild_intro"], "Raiders of the fjord");
    EXPECT_EQ(modified[1]["data"]["guild_icon_f"], 101);
    EXPECT_EQ(modified[1]["data"]["guild_option_freeJoin"], true);
    player.tap(kOk);

    player.waitUntil([] { return guilds().getMyGuildData() != nullptr; }, "the guild again");
    player.open(PopupType::GuildManage);
    player.tap(kDisband);
    player.waitFor(kAskDisband);
    player.tap(kOk);
    player.waitFor(kDisbanded);
    EXPECT_FALSE(player.sees(PopupType::GuildManage));
    EXPECT_FALSE(guilds().hasGuild());
}

// One tap does two things here: it ends the open edit and presses Save. The introduction must be
// starred before its text is taken for the request, or the raw words would reach the server.
TEST_F(GuildJourney, AnIntroductionEndedByTappingSaveIsSentWithItsWordsStarred) {
    const Player player = logIn(kFounder);
    foundGuild(player);
    player.open(PopupType::GuildManage);
    player.tap("We sail at dawn");
    engine::Input::get().textTyped("No bullshit at sea");
    player.tap(kSave);
    player.waitFor(kAskSave);
    player.tap(kOk);
    player.waitFor(kSaved);
    const auto modified = server().requests(Command::GuildModify);
    ASSERT_EQ(modified.size(), 1u);
    EXPECT_EQ(modified[0]["data"]["guild_intro"], "No ******** at sea");
}

// Covers a guild whose emblem ids are missing from the templates. The popup must still open with
// something chosen, and saving then sends that choice, 1 and 101, in place of the unknown 999 and
// 998.
TEST_F(GuildJourney, SettingsForAnEmblemOfNoRowOfferTheFirstOfEachList) {
    const Player player = logIn(kFounder);
    foundGuild(player);
    // Changes the client's copy alone; the server still has 2 and 103. The popup has to be opened
    // before another reply replaces this data.
    GuildData* mine = guilds().getMyGuildData();
    mine->m_iconBack = 999;
    mine->m_iconFront = 998;
    player.open(PopupType::GuildManage);
    EXPECT_TRUE(player.sees(Picture{"guild_emblem_bg_01_b.png"}));
    // The mark is counted because seeing it proves little: it is in the strip whatever is chosen.
    // The second one is the preview, which shows that it was selected.
    EXPECT_EQ(player.count(Picture{"guild_emblem_mark_01_b.png"}), 2) << "in its strip and as the preview";
    player.tap(kSave);
    player.tap(kOk);
    player.waitFor(kSaved);
    const auto modified = server().requests(Command::GuildModify);
    ASSERT_EQ(modified.size(), 1u);
    EXPECT_EQ(modified[0]["data"]["guild_icon_b"], 1);
    EXPECT_EQ(modified[0]["data"]["guild_icon_f"], 101);
}

TEST_F(GuildJourney, ARenameBoughtOverTheSettingsShowsInThemAtOnce) {
    // The rename is paid in diamonds, so this player needs them besides the gold for founding.
    const Player player = logIn({.level = 12, .gold = 100'000, .diamonds = 1000});
    foundGuild(player);
    player.open(PopupType::GuildManage);
    player.tap(kRename);
    player.waitFor(PopupType::ChangeGuildName);
    player.tap(kNewNamePlaceholder);
    player.type("Seawolves");
    player.tap(kOk);
    player.tap(Picture{"b_big_256px_dia_normal.png"});
    player.waitFor(kRenamed);
    player.tap(kOk);
    // The settings stayed open beneath the rename popup. They must take up the new name by
    // themselves, as nothing here reopens them.
    EXPECT_TRUE(player.sees(PopupType::GuildManage));
    EXPECT_TRUE(player.sees(std::string("Seawolves")));
    EXPECT_FALSE(player.sees(std::string("Ravens")));
}

// Follows a request from the guild's page through the question to the server, then back to the
// page. The first half checks that both popups close and the right guild is named; the second
// checks that the page, opened again, shows the request as made.
TEST_F(GuildJourney, AskingToJoinAGuildThatApprovesLeavesTheRequestMarkedOnItsPage) {
    const Player player = logIn({.level = 12});
    const std::string emberOath = seededGuild(player, "Ember Oath");
    ASSERT_FALSE(emberOath.empty());
    openGuildPage(player, emberOath);
    saveScreenshot("guild-page");
    EXPECT_TRUE(player.reads("Ask the master to join"));
    player.tap(kApply);
    player.waitFor(PopupType::GuildJoin);
    saveScreenshot("guild-join");
    EXPECT_TRUE(player.sees(kMasterDecides));
    player.tap(kJoin);
    player.waitFor(kAwaitingApproval);
    EXPECT_FALSE(player.sees(PopupType::GuildInfo));
    EXPECT_FALSE(player.sees(PopupType::GuildJoin));
    ASSERT_EQ(server().requests(Command::GuildJoin).size(), 1u);
    EXPECT_EQ(server().requests(Command::GuildJoin)[0]["data"]["guild_uuid"], emberOath);
    player.tap(kOk);

    // Loads the player's own guild state again, so that the pending request is known from the
    // server's answer before the page is built.
    NetworkManager::sharedNetworkManager()->requestGuildMyInfo();
    player.waitUntil([] { return guilds().hasRequestJoin(); }, "the pending request");
    player.settle();  // Without a guild, the recommendations follow.
    openGuildPage(player, emberOath);
    EXPECT_TRUE(player.sees(kApplied));
    // The guild window underneath offers the other guilds; the page offers nothing more.
    EXPECT_EQ(Target(kApply).findReachable(), nullptr);
}

// Opens the same question twice, first with a complete emblem and then with a mark that does not
// exist. The border must vanish with the mark, while the name and the text stay.
TEST_F(GuildJourney, TheJoinQuestionShowsAnEmblemWholeOrNotAtAll) {
    const Player player = logIn({.level = 12});
    const std::string emberOath = seededGuild(player, "Ember Oath");
    GuildData* guild = guilds().getGuildData(emberOath);
    ASSERT_NE(guild, nullptr);
    // The guild window underneath shows borders of its own.
    const Picture border{fmt::sprintf("guild_emblem_border_grade0%d.png", guild->m_level)};
    // Counted before the question opens, so that the checks can compare with what was already on
    // screen: one border more when the emblem is whole, none more when it is not.
    const int underneath = player.count(border);
    const int namesUnderneath = player.count(std::string("Ember Oath"));
    // The question takes its guild from here, so the id must be set before the popup opens. It is
    // still in force for the second opening, which does not set it again.
    PopupManager::sharedPopupManager()->setJoinGuildID(emberOath);

    player.open(PopupType::GuildJoin);
    EXPECT_EQ(player.count(border), underneath + 1);
    player.tap(TextId{607});
    player.settle();

    guild->m_iconFront = 999;
    player.open(PopupType::GuildJoin);
    EXPECT_EQ(player.count(border), underneath) << "without its mark, the emblem stays out";
    EXPECT_EQ(player.count(std::string("Ember Oath")), namesUnderneath + 1);
    EXPECT_TRUE(player.sees(kMasterDecides));
}

TEST_F(GuildJourney, AGuildOfTheTopLevelShowsItsOwnBorder) {
    const Player player = logIn({.level = 12});
    const std::string emberOath = seededGuild(player, "Ember Oath");
    GuildData* guild = guilds().getGuildData(emberOath);
    ASSERT_NE(guild, nullptr);
    // Raises the level in the client's copy, before the popup reads it.
    guild->m_level = 10;
    PopupManager::sharedPopupManager()->setJoinGuildID(emberOath);
    player.open(PopupType::GuildJoin);
    EXPECT_TRUE(player.sees(Picture{"guild_emblem_border_grade10.png"}));
}

// The selection lives in globals, g_SelectedIndex and g_pGuildInfoSelected, and not in the page.
// They outlive it, so each way of losing the rows must reset them to -1 and null, or the pointer
// would refer to a highlight that no longer exists. The test loses the rows by a rebuild and by
// the back key; the next one does so by a change of scene.
TEST_F(GuildJourney, AMemberRowOpensTheCommunityBoxAndARebuiltPageForgetsTheSelection) {
    const Player player = logIn({.level = 12});
    const std::string wolfFang = seededGuild(player, "Wolf Fang");
    openGuildPage(player, wolfFang);
    // The rows show the names cut short.
    const auto nameOnRow = [](int member) {
        return UtilString::getStringLimit(guilds().getGuildInfoMemberData(member)->m_name, kNameWidth);
    };
    // Makes sure that members 0 and 1 both exist before their names are read through the pointers.
    ASSERT_EQ(guilds().getGuildInfoMemberDataCount(), 2);
    player.tap(nameOnRow(1));
    EXPECT_EQ(g_SelectedIndex, 1);
    ASSERT_NE(g_pGuildInfoSelected, nullptr);
    EXPECT_TRUE(g_pGuildInfoSelected->isVisible());
    EXPECT_TRUE(OtherUserCommunityManager::sharedOtherUserCommunityManager()->isEnablePopup());
    saveScreenshot("guild-page-member");

    // Another reply about the same guild rebuilds the page and its rows.
    CookieManager::sharedCookieManager()->setGuild_uuid(wolfFang);
    NetworkManager::sharedNetworkManager()->requestGuildInfo(wolfFang);
    // Waiting for the popup would prove nothing here, because the page is already open. Settling
    // lets the reply arrive and the rows be replaced.
    player.settle();
    EXPECT_TRUE(player.sees(PopupType::GuildInfo));
    EXPECT_EQ(g_pGuildInfoSelected, nullptr);
    EXPECT_EQ(g_SelectedIndex, -1);
    player.tap(nameOnRow(0));
    // Index 0 is a real selection, which is why -1 stands for none.
    EXPECT_EQ(g_SelectedIndex, 0);
    EXPECT_TRUE(OtherUserCommunityManager::sharedOtherUserCommunityManager()->isEnablePopup())
        << "the page set its community box up again";
    player.tap(TextId{52504});
    EXPECT_FALSE(OtherUserCommunityManager::sharedOtherUserCommunityManager()->isEnablePopup());

    // The dimmed icon of a buff the guild has not bought still tells what it does.
    bool toldOfTheBuff = false;
    // The text is read in the callback, during the hold, and carried out through the flag. A check
    // after the hold could come when the tip is gone.
    player.hold(Picture{"buff_icon_guild_attack.png"}, 0.5f, [&] { toldOfTheBuff = player.reads("Guild War Cry"); });
    EXPECT_TRUE(toldOfTheBuff);

    player.pressBack();
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::GuildInfo));
    EXPECT_EQ(g_pGuildInfoSelected, nullptr) << "the back key leaves no highlight behind";
    EXPECT_EQ(g_SelectedIndex, -1);
}

// Here the page is not closed by the player but goes with its scene. The globals and the community
// box manager live on, so they must be cleared on this path too.
TEST_F(GuildJourney, ASceneChangeUnderAGuildsPageLeavesNoSelectionOrBoxBehind) {
    const Player player = logIn({.level = 12});
    openGuildPage(player, seededGuild(player, "Wolf Fang"));
    player.tap(UtilString::getStringLimit(guilds().getGuildInfoMemberData(1)->m_name, kNameWidth));
    ASSERT_NE(g_pGuildInfoSelected, nullptr);

    player.goTo(SceneType::MainLobbyVillage);
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::GuildInfo));
    EXPECT_EQ(g_pGuildInfoSelected, nullptr);
    EXPECT_EQ(g_SelectedIndex, -1);
    EXPECT_FALSE(OtherUserCommunityManager::sharedOtherUserCommunityManager()->isEnablePopup());
}

// Goes from buying the buff to its end. The purchase runs through the server; the later stages are
// made by setting the end time on the client and rebuilding the shop, as waiting out a day is not
// possible.
TEST_F(GuildJourney, TheBuffShopSellsTheBuffsOfTheGuildsLevelAndCountsDownTheBoughtOne) {
    const Player player = logIn(kFounder);
    foundGuild(player);
    player.open(PopupType::GuildBuffManage);
    saveScreenshot("guild-buffs");
    EXPECT_EQ(player.count(kBuyButton), 1) << "a new guild can buy the first level's buff only";
    // One row can be bought and four are locked, so the shop lists later levels too, each with the
    // level that unlocks it.
    EXPECT_EQ(player.count(kUnlockedAt), 4);
    EXPECT_TRUE(player.reads("20,000"));

    player.tap(kBuyButton);
    player.settle();
    const auto bought = server().requests(Command::GuildBuyActiveBuff);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0]["data"]["active_buff"], 230404001);
    // 100,000 less 20,000 for founding and 20,000 for the buff.
    EXPECT_EQ(server().amount(server::Resource::Gold), 60'000);
    EXPECT_EQ(player.count(kBuyButton), 0);
    EXPECT_TRUE(player.sees(Picture{"guild_buff_progressbar_bar.png"}));
    auto* bar = Target(Picture{"guild_buff_progressbar_bar.png"}).findAll().front();
    // A full day fills the bar to 72. The tolerance of 1 allows for the time that passed since the
    // purchase.
    EXPECT_NEAR(bar->getContentSize().width, 72, 1) << "a whole day is left";
    saveScreenshot("guild-buffs-bought");

    auto* shop =
        PopupManager::sharedPopupManager()->findPopupAs<PopupGuildBuffManageWindow>(PopupType::GuildBuffManage);
    // The end times below are built on the server's clock, in milliseconds: 86,400,000 make one
    // day.
    const double now = GameDataManager::sharedGameDataManager()->getServerTime();
    // Finds the bar anew on each call, so no pointer taken before a rebuild is used after it.
    const auto barWidth = [] {
        return Target(Picture{"guild_buff_progressbar_bar.png"}).findAll().front()->getContentSize().width;
    };
    // Two days left is twice what the bar can show. The expected width is 0, so a value beyond the
    // range is not cut down to a full bar.
    guilds().setMyGuildActiveBuff(230404001, now + 2 * 86'400'000.0);
    shop->refreshMain();
    EXPECT_EQ(barWidth(), 0) << "more than a whole buff left shows an empty bar, not a full one";

    // One second of a day is a tiny share: on a straight scale of 72 for the day it would be less
    // than a thousandth of a unit. The check is therefore for more than zero and not for a size.
    guilds().setMyGuildActiveBuff(230404001, now + 1'000);
    shop->refreshMain();
    EXPECT_GT(barWidth(), 0);
    // Outlasts the second that was left. The shop is not rebuilt in between, so the bar must reach
    // zero by its own countdown.
    player.wait(2);
    EXPECT_EQ(barWidth(), 0);
    EXPECT_EQ(player.count(kBuyButton), 0) << "a buff that ran out waits for the next rebuild";
}

// A buff priced in guild points is tested against the guild points that its button shows and the server takes, not
// against gold.
TEST_F(GuildJourney, ABuffPricedInGuildPointsIsTestedAgainstThem) {
    const Player player = logIn(kFounder);
    foundGuild(player);
    // Changes the row of level 1 in the shared templates, which are otherwise read-only to
    // callers. This has to happen before the shop opens, since the shop takes the price's kind and
    // icon from it.
    auto& firstLevel =
        const_cast<GuildTemplate&>(*TemplateManager::sharedTemplateManager()->findGuildTemplateByType(1));
    firstLevel.active_buff_cost_type = ResourceType::GuildPoint;
    ResourceManager& resources = *ResourceManager::getInstance();
    // 100 points are below the price of 20,000, while about 80,000 gold is left after founding. A
    // test against gold would let this purchase through.
    resources.SetResource(ResourceType::GuildPoint, 100);
    player.open(PopupType::GuildBuffManage);
    EXPECT_TRUE(player.sees(Picture{"common_icon_guildpoint.png"}));

    player.tap(kBuyButton);
    EXPECT_TRUE(player.sees(PopupType::Message)) << "too few guild points, with gold enough";
    EXPECT_THAT(server().requests(Command::GuildBuyActiveBuff), testing::IsEmpty());
    player.tap(TextId{610});

    // Now the amounts are turned round: exactly the price in points and no gold. Having just
    // enough must do, and a test against gold would refuse. The shop stays open, so the tap has to
    // use the current amounts and not those from when it was built.
    resources.SetResource(ResourceType::GuildPoint, 20'000);
    resources.SetResource(ResourceType::Gold, 0);
    player.tap(kBuyButton);
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::NotEnoughGold));
    EXPECT_THAT(server().requests(Command::GuildBuyActiveBuff), testing::SizeIs(1));
}

}  // namespace
