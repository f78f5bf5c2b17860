// The guild window as a player meets it: the guilds recommended to one without a guild, the ranking and the search,
// the benefits of each level, and the master's own guild with its join requests, its members and the disbanding.
#include <fmt/format.h>
#include <json/writer.h>

#include <algorithm>

#include "data/social/GuildDataManager.h"
#include "engine/core/Director.h"
#include "engine/input/Input.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/TableView.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/widgets/TooltipManager.h"
#include "net/NetworkManager.h"
#include "social/OtherUserCommunityManager.h"
#include "social/guild/GuildScrollViewCell.h"
#include "social/guild/GuildTableLayer.h"
#include "social/guild/PopupGuildWindow.h"
#include "support/Journey.h"
#include "templates/BuffTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"

using engine::Vec2;

namespace {

constexpr TextId kMyGuildTab{52001};  // Also the rows' information button.
constexpr TextId kBenefitsTab{52008};
constexpr TextId kRankingTab{52003};
constexpr TextId kSearchTab{52004};
constexpr TextId kWeeklyTab{52507};
constexpr TextId kFound{52102};
constexpr TextId kRecommended{52201};
constexpr TextId kLevelTooLow{52607};
constexpr TextId kSearchButton{52518};
constexpr TextId kTypeAName{52517};
constexpr TextId kSettings{52006};
constexpr TextId kBuffs{52005};
constexpr TextId kRequestsTab{52530};
constexpr TextId kAccept{52524};
constexpr TextId kAskAccept{52632};
constexpr TextId kBanish{52520};
constexpr TextId kAskBanish{52609};
constexpr TextId kMembersRemain{52631};
constexpr TextId kDisbanded{52616};
constexpr TextId kApplied{52533};
constexpr TextId kAwaitingApproval{52602};
constexpr TextId kOk{610};
constexpr TextId kCancel{607};
constexpr TextId kVisit{8807};
constexpr TextId kMakeMaster{52527};
constexpr TextId kAskMakeMaster{52628};
constexpr TextId kRaidLocked{52653};
const Picture kRaidButton{"guildraid_btn_bossicon.png"};

constexpr int kFoundingLevel = 10;
constexpr int kHighSeatBuff = 230420001;  // The active buff of the highest guild level.

/// A page of a ranking of `total` guilds, named after the page.
std::string rankingPage(int page, int total, bool withPageSize = true) {
    Json::Value list(Json::arrayValue);
    for (int place = 1; place <= 20; ++place) {
        list.append(Json::Value(Json::objectValue));
        Json::Value& guild = list[list.size() - 1];
        guild["guild_uuid"] = fmt::format("guild-{}-{}", page, place);
        guild["guild_name"] = fmt::format("Page {} Guild {}", page, place);
        guild["guild_level"] = 1;
        guild["guild_icon_b"] = 1;
        guild["guild_icon_f"] = 101;
        guild["guild_members"] = 3;
        guild["guild_max_members"] = 10;
        guild["guild_point"] = 1000 - place;
        guild["rank"] = (page - 1) * 20 + place;
    }
    Json::Value data(Json::objectValue);
    data["total"] = total;
    if (withPageSize) data["page_size"] = 20;
    data["page"] = page;
    data["list"] = list;
    return Json::writeString(Json::StreamWriterBuilder(), data);
}

PopupGuildWindow* guildWindow() {
    return PopupManager::sharedPopupManager()->findPopupAs<PopupGuildWindow>(PopupType::Guild);
}

GuildDataManager& guilds() {
    return *GuildDataManager::sharedGuildDataManager();
}

using GuildJourney = Journey;

Seed villager(int level) {
    return {.level = level, .gold = 100000, .scene = SceneType::MainLobbyVillage};
}

/// Opens the guild window as the lobby's guild button does.
void openGuildWindow(const Player& player) {
    player.passAnnouncements();
    SceneManager::sharedSceneManager()->getCurrentScene()->onSideGuild();
    player.waitFor(PopupType::Guild);
    player.settle();
}

/// The player founds a guild that asks for approval, and the window opens on it.
void foundGuild(const Player& player) {
    player.passAnnouncements();
    NetworkManager::sharedNetworkManager()->requestGuildCreate("Sea Wolves", "We sail at dawn.", 2, 103, false);
    player.settle();
    player.waitFor(PopupType::Guild);
    player.waitFor(Target("Sea Wolves"));
}

}  // namespace

TEST_F(GuildJourney, WithoutAGuildTheWindowRecommendsGuildsToJoin) {
    const Player player = logIn(villager(12));
    openGuildWindow(player);
    EXPECT_EQ(server().requests(Command::GuildMyInfo).size(), 1u);
    EXPECT_EQ(server().requests(Command::GuildRecommend).size(), 1u);
    player.waitFor(Target("Iron Ravens"));
    EXPECT_TRUE(player.sees(kRecommended));
    EXPECT_TRUE(player.sees(kFound));
    EXPECT_EQ(guildWindow()->getTable()->getType(), GuildTableType::GuildList);
    // The first guild listed stands at the top.
    EXPECT_GT(player.reach(Target(guilds().getGuildData(0)->m_name)).y,
              player.reach(Target(guilds().getGuildData(1)->m_name)).y);
    saveScreenshot("guild-window-recommendations");

    // A request to a guild that approves is marked at once only on the search tab; the recommended rows learn of it
    // from the guild state that the my-guild tab asks for, and the search tab keeps the mark.
    const GuildData* approving = nullptr;
    for (int index = 0; index < guilds().getGuildDataCount() && !approving; ++index) {
        if (!guilds().getGuildData(index)->m_freeJoin) approving = guilds().getGuildData(index);
    }
    ASSERT_NE(approving, nullptr);
    const std::string asked = approving->m_uuid;
    const std::string name = approving->m_name;
    PopupManager::sharedPopupManager()->setJoinGuildID(asked);
    NetworkManager::sharedNetworkManager()->requestGuildJoin(asked);
    player.waitFor(kAwaitingApproval);
    player.tap(kOk);
    EXPECT_FALSE(player.sees(kApplied));
    NetworkManager::sharedNetworkManager()->requestGuildMyInfo();  // As the my-guild tab asks.
    player.waitUntil([&] { return guilds().getMyGuildInfoData().m_joinGuildUuid == asked; }, "the request known");
    player.settle();
    player.waitFor(kApplied);
    player.tap(kSearchTab);
    player.waitUntil(
        [] {
            const GuildTableLayer* table = guildWindow()->getTable();
            return table && table->getType() == GuildTableType::Search;
        },
        "the search tab");
    player.waitFor(Target(name));
    EXPECT_TRUE(player.sees(kApplied));
}

TEST_F(GuildJourney, BelowTheFoundingLevelTheButtonIsGreyAndExplains) {
    const Player player = logIn(villager(kFoundingLevel - 1));
    openGuildWindow(player);
    player.tap(kFound);
    player.waitFor(kLevelTooLow);
    player.tap(kOk);
    EXPECT_FALSE(player.sees(PopupType::GuildCreate));
}

TEST_F(GuildJourney, TheRankingPagesAndOpensAnotherGuildsPage) {
    const Player player = logIn(villager(12));
    openGuildWindow(player);
    player.tap(kRankingTab);
    player.waitFor(Target("Valkyrie Wings"));
    EXPECT_EQ(guildWindow()->getTable()->getType(), GuildTableType::Ranking);
    ASSERT_FALSE(server().requests(Command::GuildList).empty());
    EXPECT_EQ(server().requests(Command::GuildList).back()["data"]["page"], 1);
    saveScreenshot("guild-window-ranking");

    player.tap(kWeeklyTab);
    player.waitUntil([] { return CookieManager::sharedCookieManager()->isGuildRankingTypeWeekly(); }, "weekly");
    player.settle();
    EXPECT_TRUE(server().requests(Command::GuildList).back()["data"]["is_weekly"].asBool());
    EXPECT_EQ(guildWindow()->getSelectedRankingTab(), 1);
    saveScreenshot("guild-window-ranking-weekly");

    // The information button of a row asks for that guild, whose page opens.
    const std::string top = guilds().getGuildData(0)->m_uuid;
    player.tap(Target(kMyGuildTab).nth(2));  // After the tab and the column heading.
    player.waitFor(PopupType::GuildInfo);
    ASSERT_FALSE(server().requests(Command::GuildInfo).empty());
    EXPECT_EQ(server().requests(Command::GuildInfo).back()["data"]["guild_uuid"], top);
}

// Another guild's page brings that guild's members; the window under it and after it keeps the player's own.
TEST_F(GuildJourney, AnotherGuildsPageLeavesTheWindowWithThePlayersOwnMembers) {
    const Player player = logIn(villager(20));
    foundGuild(player);
    const auto ownRows = [] {
        const GuildTableLayer* table = guildWindow()->getTable();
        return table && table->getType() == GuildTableType::MasterMembers ? table->numberOfCellsInTableView() : -1;
    };
    player.waitFor(Target("Astrid"));
    ASSERT_EQ(ownRows(), 1);
    const Picture closeButton{"b_menu_header_close_normal.png"};

    // From the ranking: the page lists the other guild's members, and the player's own stay for the window.
    player.tap(kRankingTab);
    player.waitFor(Target("Valkyrie Wings"));
    ASSERT_EQ(guilds().getGuildData(0)->m_name, "Valkyrie Wings");
    const std::string valkyries = guilds().getGuildData(0)->m_uuid;
    player.tap(Target(kMyGuildTab).nth(2));
    player.waitFor(PopupType::GuildInfo);
    player.waitFor(Target("Yngvar"));
    EXPECT_EQ(guilds().getGuildInfoMemberDataCount(), 4);
    ASSERT_EQ(guilds().getGuildMemberDataCount(), 1) << "the page took the window's members";
    EXPECT_EQ(guilds().getGuildMemberData(0)->m_name, "Astrid");
    player.tap(closeButton);
    player.settle();
    ASSERT_FALSE(player.sees(PopupType::GuildInfo));
    player.tap(Target(kMyGuildTab).nth(0));  // The tab, above the rows' information buttons.
    player.waitUntil([&] { return ownRows() == 1; }, "the player's own members");
    EXPECT_TRUE(player.sees(Target("Astrid")));
    EXPECT_FALSE(player.sees(Target("Yngvar")));

    // A page over the player's own guild, as one reserved by the community box reopens: the window rebuilt under it
    // still lists the player alone, before the page closes and after.
    CookieManager::sharedCookieManager()->setGuild_uuid(valkyries);
    NetworkManager::sharedNetworkManager()->requestGuildInfo(valkyries);
    player.waitFor(PopupType::GuildInfo);
    player.waitFor(Target("Yngvar"));
    player.settle();
    EXPECT_EQ(player.count(Target("Yngvar")), 1) << "only on the page";
    EXPECT_EQ(ownRows(), 1);
    EXPECT_TRUE(player.sees(Target("Astrid")));
    saveScreenshot("guild-window-under-another-page");
    player.pressBack();
    player.settle();
    ASSERT_FALSE(player.sees(PopupType::GuildInfo));
    EXPECT_EQ(ownRows(), 1);
    EXPECT_TRUE(player.sees(Target("Astrid")));
    EXPECT_FALSE(player.sees(Target("Yngvar")));
    saveScreenshot("guild-window-after-another-page");

    // The window's member box still finds the player's own members.
    player.tap(Target("Astrid"));
    EXPECT_FALSE(OtherUserCommunityManager::sharedOtherUserCommunityManager()->isEnablePopup());
}

TEST_F(GuildJourney, TheSearchFindsAGuildByItsName) {
    const Player player = logIn(villager(12));
    openGuildWindow(player);
    player.tap(kSearchTab);
    player.waitFor(Target("Iron Ravens"));
    player.tap(kSearchButton);
    player.waitFor(kTypeAName);
    player.tap(kOk);

    player.tap(kTypeAName);
    player.type("ember oath");
    player.tap(kSearchButton);
    player.waitUntil([] { return guilds().getGuildDataCount() == 1; }, "one guild found");
    player.settle();
    player.waitFor(Target("Ember Oath"));
    EXPECT_FALSE(player.sees(Target("Iron Ravens")));
    EXPECT_EQ(guildWindow()->getSelectedTab(), PopupGuildWindow::kSearch);
    saveScreenshot("guild-window-search");

    // A request that waits for the master marks the guild asked, here as the join popup would send it.
    const std::string embers = guilds().getGuildData(0)->m_uuid;
    PopupManager::sharedPopupManager()->setJoinGuildID(embers);
    NetworkManager::sharedNetworkManager()->requestGuildJoin(embers);
    player.waitFor(kAwaitingApproval);
    EXPECT_TRUE(player.sees(kApplied));
    EXPECT_EQ(guilds().getRequestJoinGuildUuid(), embers);
    player.tap(kOk);
    saveScreenshot("guild-window-search-applied");
}

TEST_F(GuildJourney, TheBenefitsShowEachLevelsBuffs) {
    const Player player = logIn(villager(12));
    openGuildWindow(player);
    player.tap(kBenefitsTab);
    player.waitFor(Target("High Seat"));
    EXPECT_TRUE(player.sees(Target("Hall")));
    EXPECT_TRUE(player.sees(Picture{"buff_icon_guild_boss.png"}));
    EXPECT_TRUE(player.sees(Picture{"guild_benefit_grade_bg_normal.png"}));
    EXPECT_FALSE(player.sees(Picture{"guild_benefit_grade_bg_current.png"}));
    saveScreenshot("guild-window-benefits");

    // A buff of the grid tells what it is while it is held, and no longer.
    const BuffTemplate* dragon = TemplateManager::sharedTemplateManager()->findBuffTemplate(kHighSeatBuff);
    ASSERT_NE(dragon, nullptr);
    const std::string name = formatText(dragon->text1_id);
    ASSERT_FALSE(player.sees(Target(name)));
    player.hold(Picture{"buff_icon_guild_boss.png"}, 1, [&] { EXPECT_TRUE(player.sees(Target(name))); });
    EXPECT_FALSE(player.sees(Target(name)));
}

TEST_F(GuildJourney, TheMasterAcceptsARequestAndDisbandsOnceAlone) {
    const Player player = logIn(villager(20));
    foundGuild(player);
    EXPECT_TRUE(player.sees(kSettings));
    EXPECT_TRUE(player.sees(kBuffs));
    EXPECT_EQ(guildWindow()->getTable()->getType(), GuildTableType::MasterMembers);
    saveScreenshot("guild-window-master");

    // The introduction breaks a run of Hangul where its box ends, not only at spaces: the run begins on the line of
    // the short word before it.
    std::string intro = "ww ";
    for (int syllable = 0; syllable < 40; ++syllable) intro += "\xea\xb0\x80";  // U+AC00
    guilds().getMyGuildData()->m_intro = intro;
    guildWindow()->refreshLayer();
    const std::vector<engine::Node*> found = Target(intro).findAll();
    ASSERT_EQ(found.size(), 1u);
    const auto* label = dynamic_cast<const engine::Label*>(found.front());
    ASSERT_NE(label, nullptr);
    const auto& letters = label->getLayout().letters;
    const auto firstSyllable = std::ranges::find(letters, U'\uAC00', &engine::TextLayout::Letter::character);
    ASSERT_NE(firstSyllable, letters.end());
    EXPECT_EQ(firstSyllable->pen.y, letters.front().pen.y);
    EXPECT_NE(letters.back().pen.y, letters.front().pen.y);

    player.tap(kRequestsTab);
    player.waitFor(Target("Ketil"));
    EXPECT_EQ(guildWindow()->getTable()->getType(), GuildTableType::JoinRequests);
    saveScreenshot("guild-window-requests");
    player.tap(Target(kAccept).nth(0));
    player.waitFor(PopupType::AskGuildAccept);
    player.tap(kOk);
    player.waitUntil([&] { return !server().requests(Command::GuildJoinResult).empty(); }, "the answer");
    player.settle();
    EXPECT_TRUE(server().requests(Command::GuildJoinResult)[0]["data"]["approval"].asBool());
    EXPECT_EQ(guilds().getJoinRequestMemberDataCount(), 1);

    // Disbanding is refused while a member remains.
    CookieManager::sharedCookieManager()->setUniqueId(guilds().getMyGuildInfoData().m_guildUuid);
    NetworkManager::sharedNetworkManager()->requestGuildDestroy(guilds().getMyGuildInfoData().m_guildUuid);
    player.waitFor(Target(formatText(kMembersRemain, 2)));
    player.tap(kOk);

    // The new member is expelled through the box that a touch on the row opens.
    player.tap(Target("Members"));
    player.waitFor(Target("Ketil"));
    player.tap(Target("Ketil"));
    player.waitFor(kBanish);
    saveScreenshot("guild-window-member-box");
    // The player's own row selects nothing, and takes the highlight off the row chosen before.
    ASSERT_NE(g_pSpriteSelected, nullptr);
    player.tap(Target("Astrid"));
    EXPECT_EQ(g_selectedIndex, -1);
    EXPECT_FALSE(g_pSpriteSelected->isVisible());
    EXPECT_FALSE(OtherUserCommunityManager::sharedOtherUserCommunityManager()->isEnablePopup());
    player.tap(Target("Ketil"));
    player.waitFor(kBanish);
    player.tap(kBanish);
    player.waitFor(kAskBanish);
    player.tap(kOk);
    player.waitUntil([&] { return !server().requests(Command::GuildMemberExpire).empty(); }, "the expulsion");
    player.settle();

    NetworkManager::sharedNetworkManager()->requestGuildDestroy(guilds().getMyGuildInfoData().m_guildUuid);
    player.waitFor(kDisbanded);
    EXPECT_FALSE(player.sees(PopupType::Guild));
    EXPECT_FALSE(guilds().hasGuild());
}

TEST_F(GuildJourney, TheRaidStaysShutUntilTheSiegeStage) {
    const Player player = logIn(villager(20));
    foundGuild(player);
    player.tap(kRaidButton);
    player.waitFor(kRaidLocked);
}

TEST_F(GuildJourney, TheRankingTurnsItsPagesAndTheNewTableKeepsThePage) {
    const Player player = logIn(villager(12));
    openGuildWindow(player);
    server().answerWith(Command::GuildList, rankingPage(1, 45));
    player.tap(kRankingTab);
    player.waitFor(Target("Page 1 Guild 1"));

    const auto low = [] { return guildWindow()->getTable()->convertToWorldSpace({217, 30}); };
    const auto high = [] { return guildWindow()->getTable()->convertToWorldSpace({217, 180}); };
    const auto pagesAsked = [&] { return server().requests(Command::GuildList).size(); };
    const std::size_t before = pagesAsked();
    // Dragged past its last row, the table asks for the next page.
    server().answerWith(Command::GuildList, rankingPage(2, 45));
    for (int drag = 0; drag < 8 && pagesAsked() == before; ++drag) player.drag(low(), high());
    ASSERT_EQ(pagesAsked(), before + 1);
    EXPECT_EQ(server().requests(Command::GuildList).back()["data"]["page"], 2);
    player.waitFor(Target("Page 2 Guild 1"));
    EXPECT_EQ(guildWindow()->getTable()->getPage(), 2);

    // Back past its first row, it asks for the page before.
    server().answerWith(Command::GuildList, rankingPage(1, 45));
    // The first row has to come back while the finger is still on the table.
    const auto top = [] { return guildWindow()->getTable()->convertToWorldSpace({217, 195}); };
    const auto bottom = [] { return guildWindow()->getTable()->convertToWorldSpace({217, 5}); };
    player.drag(low(), low() + Vec2{0, 90});
    for (int drag = 0; drag < 4 && pagesAsked() == before + 1; ++drag) player.drag(top(), bottom());
    ASSERT_EQ(pagesAsked(), before + 2);
    EXPECT_EQ(server().requests(Command::GuildList).back()["data"]["page"], 1);
    player.waitFor(Target("Page 1 Guild 1"));
    EXPECT_EQ(guildWindow()->getTable()->getPage(), 1);

    // The weekly ranking, asked for from page 2 of the total one, begins at its own first page.
    server().answerWith(Command::GuildList, rankingPage(2, 45));
    for (int drag = 0; drag < 8 && pagesAsked() == before + 2; ++drag) player.drag(low(), high());
    player.waitFor(Target("Page 2 Guild 1"));
    ASSERT_EQ(guildWindow()->getTable()->getPage(), 2);
    server().answerWith(Command::GuildList, rankingPage(1, 45));
    player.tap(kWeeklyTab);
    player.waitFor(Target("Page 1 Guild 1"));
    EXPECT_TRUE(server().requests(Command::GuildList).back()["data"]["is_weekly"].asBool());
    EXPECT_EQ(guildWindow()->getTable()->getPage(), 1);
}

// One drag that goes past the last row again while the next page is on its way asks for no further page; a refused
// page leaves the table on the page it shows, so that the next drag asks for the same page again.
TEST_F(GuildJourney, TheRankingAsksForOnePageAtATime) {
    const Player player = logIn(villager(12));
    openGuildWindow(player);
    server().answerWith(Command::GuildList, rankingPage(1, 60));
    player.tap(kRankingTab);
    player.waitFor(Target("Page 1 Guild 1"));
    const auto pagesAsked = [&] { return server().requests(Command::GuildList).size(); };
    const std::size_t before = pagesAsked();

    // Up past the last row, then to and fro across it, with the finger down all the while.
    const Vec2 start = guildWindow()->getTable()->convertToWorldSpace({217, 30});
    const Vec2 end = start + Vec2{0, 720};
    const Vec2 back = start + Vec2{0, 400};
    const auto slide = [&](Vec2 from, Vec2 to) {
        for (int frame = 1; frame <= 20; ++frame) {
            engine::Input::get().touchMoved(from.lerp(to, static_cast<float>(frame) / 20));
            player.wait(1.f / 60);
        }
    };
    server().answerWith(Command::GuildList, rankingPage(2, 60));
    server().holdReplies(Command::GuildList);
    player.whileNetworkHangs([&] {
        engine::Input::get().touchBegan(start);
        player.wait(1.f / 60);
        slide(start, end);
        for (int round = 0; round < 3; ++round) {
            slide(end, back);
            slide(back, end);
        }
        engine::Input::get().touchEnded(end);
        player.wait(0.3f);
    });
    server().releaseReplies();
    player.settle();
    ASSERT_EQ(pagesAsked(), before + 1);
    EXPECT_EQ(server().requests(Command::GuildList).back()["data"]["page"], 2);
    player.waitFor(Target("Page 2 Guild 1"));
    EXPECT_EQ(guildWindow()->getTable()->getPage(), 2);

    server().arrange(Command::GuildList, {.error = server::Error::Internal});
    const auto low = [] { return guildWindow()->getTable()->convertToWorldSpace({217, 30}); };
    const auto high = [] { return guildWindow()->getTable()->convertToWorldSpace({217, 180}); };
    for (int drag = 0; drag < 8 && pagesAsked() == before + 1; ++drag) player.drag(low(), high());
    ASSERT_EQ(pagesAsked(), before + 2);
    EXPECT_EQ(server().requests(Command::GuildList).back()["data"]["page"], 3);
    player.waitFor(PopupType::Message);
    player.pressBack();
    player.settle();
    EXPECT_EQ(guildWindow()->getTable()->getPage(), 2);

    // Away from the last row, and back past it.
    server().answerWith(Command::GuildList, rankingPage(3, 60));
    for (int drag = 0; drag < 4 && pagesAsked() == before + 2; ++drag) {
        player.drag(high(), low());
        player.drag(low(), low() + Vec2{0, 300});
    }
    ASSERT_EQ(pagesAsked(), before + 3);
    EXPECT_EQ(server().requests(Command::GuildList).back()["data"]["page"], 3);
    player.waitFor(Target("Page 3 Guild 1"));
}

// A list without its page size has a single page: the drag asks for nothing and divides by nothing.
TEST_F(GuildJourney, ARankingWithoutAPageSizeHasOnePage) {
    const Player player = logIn(villager(12));
    openGuildWindow(player);
    server().answerWith(Command::GuildList, rankingPage(1, 45, false));
    player.tap(kRankingTab);
    player.waitFor(Target("Page 1 Guild 1"));
    EXPECT_EQ(guilds().getGuildListPageSize(), 0);
    const std::size_t asked = server().requests(Command::GuildList).size();
    const auto low = [] { return guildWindow()->getTable()->convertToWorldSpace({217, 30}); };
    const auto high = [] { return guildWindow()->getTable()->convertToWorldSpace({217, 180}); };
    for (int drag = 0; drag < 6; ++drag) player.drag(low(), high());
    EXPECT_EQ(server().requests(Command::GuildList).size(), asked);
    EXPECT_TRUE(player.sees(Target("Page 1 Guild 20")));
}

// No screen opens the two member tooltips; they still do what their buttons say.
TEST_F(GuildJourney, TheMemberTooltipsCloseOrAskAboutTheParkedMember) {
    const Player player = logIn();
    auto* tooltips = TooltipManager::sharedTooltipManager();
    const Vec2 middle = engine::winSize().at(engine::anchor::kCenter);

    const TooltipBase* member = tooltips->createTooltip(TooltipType::GuildMember, "Ketil", middle, false);
    player.waitFor(Target("Ketil"));
    player.tap(kVisit);
    EXPECT_TRUE(member->isDeleted());
    EXPECT_FALSE(player.sees(PopupType::AskGuildMasterChange));
    tooltips->removeTooltip();

    guilds().addGuildMemberData({.m_uuid = "ketil", .m_name = "Ketil"});
    CookieManager::sharedCookieManager()->setUniqueId("ketil");
    tooltips->createTooltip(TooltipType::GuildMaster, "Ketil", middle, false);
    player.tap(kMakeMaster);
    player.waitFor(PopupType::AskGuildMasterChange);
    EXPECT_TRUE(player.sees(Target(formatText(kAskMakeMaster, "Ketil"))));
    player.tap(kCancel);

    tooltips->removeTooltip();
    tooltips->createTooltip(TooltipType::GuildMaster, "Ketil", middle, false);
    player.tap(kBanish);
    player.waitFor(PopupType::AskGuildBanish);
    player.tap(kOk);
    player.waitUntil([&] { return !server().requests(Command::GuildMemberExpire).empty(); }, "the expulsion asked");
    EXPECT_EQ(server().requests(Command::GuildMemberExpire)[0]["data"]["user_uuid"], "ketil");
}

namespace {

class GuildJourneyOnScreen : public Journey, public testing::WithParamInterface<engine::Size> {
protected:
    GuildJourneyOnScreen() { useScreen({.frame = GetParam()}); }
};

/// The badges that are up in the subtree. A badge is a nine-slice, which a `Picture` target does not find.
void findShownBadges(engine::Node& node, std::vector<engine::Rect>& boxes) {
    if (!node.isVisible()) return;
    const auto* slice = dynamic_cast<const engine::NineSlice*>(&node);
    if (slice && slice->getSprite() && slice->getSprite()->getImageName().ends_with("common_badge_noti_bg.png")) {
        boxes.push_back(node.getWorldBoundingBox());
    }
    for (engine::Node* child : node.getChildren()) findShownBadges(*child, boxes);
}

engine::Rect worldBoxOf(const Target& target) {
    const std::vector<engine::Node*> found = target.findAll();
    if (found.empty()) throw JourneyStopped("no " + target.describe() + " in sight");
    return found.front()->getWorldBoundingBox();
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Screens, GuildJourneyOnScreen,
                         testing::Values(engine::Size{1136, 640}, engine::Size{960, 640}, engine::Size{800, 480}));

// Beside the frame where the screen leaves room for it, in the frame's top row where it does not.
TEST_P(GuildJourneyOnScreen, TheHelpButtonCoversNeitherTheFrameNorItsButtons) {
    const Player player = logIn(villager(20));
    foundGuild(player);
    saveScreenshot("guild-window-help");
    const engine::Rect help = worldBoxOf(Picture{"b_help_normal.png"});
    const engine::Rect frame = worldBoxOf(Picture{"common_popupmenu_bg.png"});
    constexpr float kBorder = 8;
    const engine::Rect inside{frame.x + kBorder, frame.y + kBorder, frame.width - 2 * kBorder,
                              frame.height - 2 * kBorder};
    const bool within = inside.contains(help.origin()) && inside.contains({help.maxX(), help.maxY()});
    EXPECT_TRUE(!help.intersects(frame) || within);
    std::vector<engine::Rect> badges;
    findShownBadges(*guildWindow(), badges);
    ASSERT_EQ(badges.size(), 1u);  // The join requests'.
    EXPECT_FALSE(help.intersects(badges.front()));
    for (const Target& neighbour :
         {Target(Picture{"b_menu_header_close_normal.png"}), Target(kSearchTab), Target(kRequestsTab)}) {
        SCOPED_TRACE(neighbour.describe());
        EXPECT_TRUE(player.sees(neighbour));
        for (const engine::Node* node : neighbour.findAll()) {
            const engine::Node* box =
                node->getParent() && dynamic_cast<const engine::Label*>(node) ? node->getParent() : node;
            EXPECT_FALSE(help.intersects(box->getWorldBoundingBox()));
        }
    }
    if (GetParam().width == 1136) {
        EXPECT_EQ(help.center(), (engine::Vec2{568 - 15, 160 + 105}));
    }
}
