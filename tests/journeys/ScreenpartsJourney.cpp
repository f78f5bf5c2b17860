// The frame around the screens, on two stand-ins that build it as a lobby and as any other screen would.
#include <json/writer.h>

#include <algorithm>

#include "data/marks/NewObjectManager.h"
#include "data/player/EventAlarmSet.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/siege/MultiBattleInfoDataManager.h"
#include "data/social/ChatManager.h"
#include "data/social/ChatSet.h"
#include "data/social/GuildDataManager.h"
#include "engine/scene/Sprite.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilJson.h"
#include "net/NetworkManager.h"
#include "net/platform/PlatformManager.h"
#include "rig/RigAniNode.h"
#include "rig/RigSkeleton.h"
#include "rig/RigSlot.h"
#include "support/Journey.h"
#include "support/Tables.h"
#include "templates/CharacterTemplate.h"
#include "templates/TankTemplate.h"
#include "ui/PopupBaseWindow.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"
#include "ui/SceneTable.h"
#include "ui/frame/TooltipCard.h"
#include "ui/kit/Button.h"

using namespace engine;

namespace {

// Checks the frame that SceneBase gives to screens: menus and their unlocking, counters, tooltips,
// buffs, chat lines, messages, dialogues and guide marks. FramedScreen picks the parts to build by
// its scene type and records what the frame tells it, while empty popups stand behind the buttons.
// The fixture logs in, marks the opened buttons as visited and then goes to a screen. Menus are
// built on entering, so button states and buffs are set between logInAt and goTo; a test that
// changes them later has to enter again or rebuild the part itself.
constexpr SceneType kLobby = SceneType::MainLobbyVillage;
constexpr SceneType kOtherScreen = SceneType::Promotion;
constexpr int kShopStage = 3;
constexpr int kLateStage = 30;
// This number and the next serve both as a buff's id and, wrapped in TextId, as the id of the text
// on its card.
constexpr int kGoldBoost = 230618001;
constexpr int kGoldEvent = 230637001;

constexpr TextId kShopCaption{5};
constexpr TextId kMailCaption{18};
constexpr TextId kShopUnlocked{610204002};
const Picture kGoldCounter{"common_icon_rsc_gold.png"};
const Picture kGlow{"common_itemreward_effect.png"};
const Picture kMore{"b_header_more_normal.png"};

// Builds the lobby's parts when its type is kLobby and the header's parts for any other type, so
// the shop gets a header too. It passes no judgement itself: it collects codes and answers for the
// tests to compare.
class FramedScreen : public SceneBase {
public:
    void initScene() override {
        // The base goes first, because the builders below add their parts to the scene that it
        // sets up.
        SceneBase::initScene();
        createChatButton();
        getType() == kLobby ? buildLobby() : buildHeader();
    }
    // Popups are advanced here as well, since a scene's update drives them. The resource tooltip
    // also needs its time from here, without which it would stay up for good.
    void update(float dt) override {
        PopupManager::sharedPopupManager()->update(dt);
        SceneBase::update(dt);
        updateResourceTooltip(dt);
        // Ends the entrance that buildLobby began, but only when the announcements are over.
        if (IsEndButtonEvents()) m_sceneEnterStep = 0;
    }
    // Keeps the codes in the order of their arrival and redraws nothing, so a test can compare the
    // whole sequence.
    void refreshScene(RefreshCode code, RefreshData*) override { heard.push_back(code); }
    // Counts the answer and closes the dialogue itself, as the question would otherwise stay up
    // after its button was tapped.
    void onDialogueBtn1() override {
        ++agreements;
        hideDialogue();
    }

    using SceneBase::kEventFrame;
    using SceneBase::m_bottomSubBadges;
    using SceneBase::m_buffMenu;
    using SceneBase::m_dynamicTooltip;
    using SceneBase::m_eventLayer;
    std::vector<RefreshCode> heard;
    int agreements = 0;

private:
    void buildLobby() {
        // The slot number rises along with the list of offsets, which are measured from the middle
        // of the window. At a width of 480, slot 0 stands at 121 and slot 4 at 412.
        for (int slot = 0; const float x : {-119, -49, 29, 105, 172})
            initTopMenu(TopSlot{slot++}, x + m_winSize.width / 2);
        InitBaseBottomMenu();
        InitSingleBottomMenu(BottomButton::Siege);
        InitSingleBottomMenu(BottomButton::WorldMap);
        InitSideMenu();
        InitPlatformMenu();
        createBuffIcon(31);
        // Set after the menus are built, because the unlock step announces buttons that have to be
        // there already.
        m_sceneEnterStep = kUnlockStep;
    }
    void buildHeader() {
        using enum BottomButton;
        initTopMenu(TopSlot::SiegePlays, m_winSize.width / 2 - 66);
        initTopMenu(TopSlot::ArenaPoint, m_winSize.width / 2 + 11);
        initTopMenu(TopSlot::FriendPoint, m_winSize.width / 2 + 80);
        for (const BottomButton button : {SiegeOnMap, Boss, Temple, Arena}) InitSingleBottomMenu(button);
        // Only the button that opens the side layer is made. The mailbox and its neighbours do not
        // exist on this screen until the layer is opened.
        createSideButton();
    }
};

// The tests ask which popup a button opens, not what is inside it, so one class without content
// stands in for all those types.
class EmptyPopup : public PopupBaseWindow {};

class ScreenpartsJourney : public Journey {
protected:
    // The replacements are registered in the constructor, before any test logs in, so that no real
    // scene or popup of these types is built first. The shop is among them because its button and
    // its key lead there.
    ScreenpartsJourney() {
        standIns().screens<FramedScreen>({kLobby, kOtherScreen, SceneType::Shop});
        using enum PopupType;
        standIns().popups<EmptyPopup>({StoreEnergy, StoreGold, StoreDiamonds, Mailbox, Mission, Achievement, Quest,
                                       Friend, Option, Chat, RecommendLogin, Advice, IntegratedReward, BuyArenaPoints});
    }

    static SceneManager& scenes() { return *SceneManager::sharedSceneManager(); }
    // Gets the current scene on each call. A reference kept across goTo would point to the scene
    // that was left.
    static FramedScreen& screen() { return *scenes().getCurrentSceneAs<FramedScreen>(); }
    static NewObjectManager& marks() { return *NewObjectManager::sharedInstance(); }
    static GameDataManager& account() { return *GameDataManager::sharedGameDataManager(); }

    // Turns a button of any menu into the group and index that the marks are filed under. The
    // bottom menu's Shop, for one, is group 0 and index 1.
    static void setState(MenuButton which, ContentsButtonState state) {
        marks().SetContentsButtonStatus(static_cast<int>(which.group), which.index, state);
    }
    // The settling lets the popups really go, so that the next tap reaches the screen beneath.
    static void closePopups(const Player& player) {
        PopupManager::sharedPopupManager()->deleteAllPopup();
        player.settle();
    }

    /// Logs in with all that has opened by that stage already visited.
    Player logInAt(int stage) {
        // The lobby test finds the diamond counter by its text "340", so this amount has to stay
        // in step with it.
        const Player player = logIn({.level = 12, .stage = stage, .gold = 128'500, .diamonds = 340});
        marks().UpdateContentsButtonState(stage + 1);
        for (int group = 0; group < 3; ++group) {
            for (int index = 0; index < 11; ++index) {
                // A locked button stays locked, so that it is not built before its stage. The
                // others are set to Open, which keeps their announcements from running in tests
                // about something else.
                if (marks().GetContentsButtonStatus(group, index) == ContentsButtonState::Locked) continue;
                setState({MenuGroup{group}, index}, ContentsButtonState::Open);
            }
        }
        return player;
    }
    Player enter(SceneType type) {
        const Player player = logInAt(kLateStage);
        player.goTo(type);
        return player;
    }
};

TEST_F(ScreenpartsJourney, ANewButtonIsAnnouncedBeforeAnythingTakesTaps) {
    const Player player = logInAt(kShopStage);
    // Both states are set after the login, which has just marked the opened buttons as visited,
    // and before the lobby is built from them.
    setState(BottomButton::Shop, ContentsButtonState::JustOpened);
    setState(BottomButton::Tank, ContentsButtonState::Locked);
    player.goTo(kLobby);
    EXPECT_FALSE(screen().IsEndButtonEvents());
    // A locked button is not merely hidden: it is not made at all, so a lookup gives null.
    EXPECT_EQ(screen().getMenuButton(BottomButton::Tank), nullptr);

    player.waitFor(kShopUnlocked);
    EXPECT_TRUE(marks().IsContentsOpenSound());
    // Group 0, index 1 is the shop again. Its state has moved on from JustOpened, so entering once
    // more would not announce it a second time.
    EXPECT_EQ(marks().GetContentsButtonStatus(0, 1), ContentsButtonState::Announced);
    EXPECT_TRUE(player.sees(kGlow));
    // The counter is in plain sight, but a tap on it during the announcement must open nothing and
    // must not end the announcement either.
    player.tap(kGoldCounter);
    EXPECT_TRUE(player.popups().empty());
    EXPECT_FALSE(screen().IsEndButtonEvents());
    saveScreenshot("screenparts-unlock");

    // Through the box, on the shop's button: that ends the dialogue and no more.
    player.tap(sight::middleOf(*screen().getMenuButton(BottomButton::Shop)));
    EXPECT_FALSE(screen().hasDialogue());
    EXPECT_TRUE(screen().IsEndButtonEvents());
    EXPECT_EQ(player.scene(), kLobby);

    // Tells the frame that the button at group 0, index 1 has been seen, which takes its glow
    // away; the dialogue's end alone did not.
    scenes().UpdateSideButtonState(0, 1);
    EXPECT_FALSE(player.sees(kGlow));
    player.tap(kShopCaption);
    player.waitFor(SceneType::Shop);
}

TEST_F(ScreenpartsJourney, ButtonsOfAllThreeMenusUnlockTogether) {
    const Player player = logInAt(kLateStage);
    // Chosen so that the bottom, left and right menus all have a part in the same announcement.
    // Each of the four buttons must get its own glow.
    const std::array<MenuButton, 4> buttons{BottomButton::Altar, LeftButton::Quest, RightButton::Friend,
                                            RightButton::LimitedSale};
    for (const MenuButton which : buttons) setState(which, ContentsButtonState::JustOpened);
    player.goTo(kLobby);
    player.waitUntil([] { return screen().hasDialogue(); });
    player.skipDialogues();
    EXPECT_TRUE(screen().IsEndButtonEvents());
    EXPECT_EQ(player.count(kGlow), 4);
}

// The war machine's second mark counts upgrades, the shop's free summons: each keeps its own count through an unlock.
TEST_F(ScreenpartsJourney, AnUnlockedButtonsSecondBadgeFollowsItsOwnCount) {
    const Player player = logInAt(kLateStage);
    setState(BottomButton::Tank, ContentsButtonState::JustOpened);
    player.goTo(kLobby);
    // The two counts are set against each other: the mark must stay hidden although a free summon
    // waits. Had the unlock tied it to the wrong count, it would show here.
    marks().UpdateBadgeInfo(BadgeSlot::FreeSummon, 1);
    marks().UpdateBadgeInfo(BadgeSlot::TankUpgrade, 0);
    player.waitUntil([] { return screen().hasDialogue(); });
    EXPECT_FALSE(screen().m_bottomSubBadges[static_cast<int>(BottomButton::Tank)]->isVisible());

    // The first announcement used the state up, so it is set again, and the lobby is left and
    // entered to build the button anew.
    setState(BottomButton::Tank, ContentsButtonState::JustOpened);
    player.goTo(kOtherScreen);
    player.goTo(kLobby);
    // The counts are now swapped, so a mark that was simply always hidden would fail as well.
    marks().UpdateBadgeInfo(BadgeSlot::FreeSummon, 0);
    marks().UpdateBadgeInfo(BadgeSlot::TankUpgrade, 1);
    player.waitUntil([] { return screen().hasDialogue(); });
    EXPECT_TRUE(screen().m_bottomSubBadges[static_cast<int>(BottomButton::Tank)]->isVisible());
}

TEST_F(ScreenpartsJourney, TheLobbysButtonsOpenTheirPopups) {
    const Player player = enter(kLobby);
    saveScreenshot("screenparts-lobby");
    // Unfolds the services button first, because the leaderboard button in the list below is out
    // of sight until then.
    player.tap(Picture{"header_b_aosgamecenter_normal.png"});
    const std::vector<std::pair<Target, PopupType>> cases{
        {kGoldCounter, PopupType::StoreGold},
        {Picture{"common_icon_rsc_heart.png"}, PopupType::StoreEnergy},
        {"340", PopupType::StoreDiamonds},
        {kMailCaption, PopupType::Mailbox},
        {Picture{"b_menu_mission_normal.png"}, PopupType::Mission},
        {Picture{"b_menu_totalreward_normal.png"}, PopupType::IntegratedReward},
        {Picture{"b_header_chat_normal.png"}, PopupType::Chat},
        {Picture{"header_b_leaderboard_normal.png"}, PopupType::RecommendLogin},
        {Picture{"b_menu_friend_normal.png"}, PopupType::Friend},
    };
    for (const auto& [target, popup] : cases) {
        player.tap(target);
        // Asks for exactly this one popup, so a tap that also opened another would fail, with the
        // target named in the message.
        EXPECT_THAT(player.popups(), testing::ElementsAre(popup)) << target.describe();
        // Without this the next target would lie under the popup just opened.
        closePopups(player);
    }
    // The tap on the friend button also has to choose the tab, which is kept in the manager and
    // outlives the closed popup.
    EXPECT_EQ(PopupManager::sharedPopupManager()->getFriendWindowTap(), 1);
}

TEST_F(ScreenpartsJourney, LetterKeysStandForTheButtonsThatTheScreenHas) {
    const Player player = enter(kOtherScreen);
    // This screen has no mailbox button, so its key must do nothing; the same key opens the
    // mailbox in the lobby below.
    player.press(KeyCode::M);
    EXPECT_TRUE(player.popups().empty());

    player.goTo(kLobby);
    for (const auto& [key, popup] : {std::pair{KeyCode::M, PopupType::Mailbox},
                                     {KeyCode::D, PopupType::Mission},
                                     {KeyCode::A, PopupType::Achievement},
                                     {KeyCode::Q, PopupType::Quest},
                                     {KeyCode::O, PopupType::Option}}) {
        player.press(key);
        EXPECT_THAT(player.popups(), testing::ElementsAre(popup));
        closePopups(player);
    }
    // Kept out of the loop because this key changes the scene instead of opening a popup, and the
    // lobby is gone afterwards.
    player.press(KeyCode::S);
    player.waitFor(SceneType::Shop);
}

TEST_F(ScreenpartsJourney, SiegesAreClosedWhileTheirRewardsAreSettled) {
    const Player player = enter(kLobby);
    auto* sieges = MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager();
    const double now = account().getServerTime();
    // The period runs from an hour ago to an hour from now by the server's time, so the moment of
    // the tap lies well inside it. The update that follows makes the manager take the period into
    // account.
    sieges->insertRewardResetTime(now - server::kHour, now + server::kHour);
    sieges->updateRewardResetTime();
    player.tap(Picture{"b_menu_multi_normal.png"});
    EXPECT_TRUE(player.sees(TextId{720000018}));
    EXPECT_EQ(player.scene(), kLobby);
}

TEST_F(ScreenpartsJourney, ANewcomerIsPointedToTheStartButton) {
    const Player player = logInAt(1);
    player.goTo(kLobby);
    // The finger's place is compared with the button's own position, so moving the button in the
    // layout does not break the test.
    EXPECT_EQ(screen().getFingerRigPos(), screen().getMenuButton(BottomButton::WorldMap)->getPosition());
}

TEST_F(ScreenpartsJourney, EveryUnitAndWarMachineHasItsTooltip) {
    constexpr int kSkill = 242001001;
    const Player player = enter(kLobby);
    // Goes through a whole table, showing one tooltip after another in the same place. The id is
    // printed on failure, as the loop gives no other hint which row lacks its text.
    const auto showEach = [&](const auto& rows) {
        for (const auto& [id, row] : rows) {
            scenes().ShowToolTip(id, {400, 150});
            EXPECT_TRUE(player.sees(row->text1_id)) << id;
        }
    };
    showEach(templates().getCharacterTemplates());
    showEach(templates().getTankTemplates());
    scenes().ShowDynamicToolTip({10, 150}, {kSkill});
    saveScreenshot("screenparts-machine-tooltip");
    scenes().ShowToolTip(templates().findCharacterTemplatebyinfo(1, 1, 3)->id, {400, 150});
    // The particles have no check of their own; they are started while the tooltip is up, before
    // the help button is tapped.
    for (const auto kind : {SceneParticle::HeroIcon, SceneParticle::ResultShow})
        screen().playParticle(kind, {280, 240}, 1);
    player.tap(Picture{"header_rsc_btn_help_normal.png"});
    EXPECT_TRUE(player.sees(TextId{606090012}));
    saveScreenshot("screenparts-unit-tooltip");
}

TEST_F(ScreenpartsJourney, SideColumnsHaveNoGaps) {
    const Player player = logInAt(kLateStage);
    setState(LeftButton::Mission, ContentsButtonState::Locked);
    setState(LeftButton::Quest, ContentsButtonState::Locked);
    player.goTo(kLobby);
    // With Mission and Quest locked, the buttons after them move up: Achievement takes the top at
    // 250 and Collection follows 50 lower at 200.
    EXPECT_EQ(screen().getMenuButton(LeftButton::Achievement)->getPosition(), (Vec2{26, 250}));
    EXPECT_EQ(screen().getMenuButton(LeftButton::Collection)->getPosition(), (Vec2{26, 200}));
    EXPECT_EQ(screen().getMenuButton(LeftButton::HotTime), nullptr);
    // Adventure stands at the top of the next column, at x 68, with no place kept for the missing
    // HotTime.
    EXPECT_EQ(screen().getMenuButton(LeftButton::Adventure)->getPosition(), (Vec2{68, 250}));

    screen().updateAdventureFinishEffect();
    // The button fades with all it carries, and goes when the burst has played.
    player.wait(0.6f);
    // The burst is a child of the button, so it is looked for among the button's children by its
    // type.
    const auto& parts = screen().getMenuButton(LeftButton::Adventure)->getChildren();
    const auto burst =
        std::ranges::find_if(parts, [](const Node* part) { return dynamic_cast<const RigAniNode*>(part); });
    // Stops the test if there is no burst, since the next line dereferences the iterator.
    ASSERT_NE(burst, parts.end());
    // The displayed opacity includes what is inherited from the parent, so 0 here shows that the
    // button's fade reaches its children. The button itself is hidden only by the check 0.4
    // seconds later.
    EXPECT_EQ((*burst)->getDisplayedOpacity(), 0);
    player.wait(0.4f);
    EXPECT_FALSE(screen().getMenuButton(LeftButton::Adventure)->isVisible());
}

TEST_F(ScreenpartsJourney, TheSideLayerOpensAndAnOutsideTouchClosesIt) {
    const Player player = enter(kOtherScreen);
    player.tap(kMore);
    // With the layer closed this counter answers a tap with a popup, so an empty list shows that
    // the open layer holds back the parts beneath it.
    player.tap(Picture{"common_icon_rsc_ap.png"});
    EXPECT_TRUE(player.popups().empty());
    EXPECT_TRUE(player.sees(kMailCaption));
    saveScreenshot("screenparts-side-layer");

    player.tap(Vec2{100, 150});
    // One code for the opening and one for the closing, in that order; a touch that was reported
    // twice would lengthen the list.
    EXPECT_THAT(screen().heard, testing::ElementsAre(RefreshCode::SideLayerOpened, RefreshCode::SideLayerClosed));
    EXPECT_EQ(screen().getMenuButton(RightButton::Mailbox), nullptr);
    // Opened a second time to show that closing the layer leaves it usable and that its buttons
    // are made again.
    player.tap(kMore);
    player.tap(kMailCaption);
    EXPECT_TRUE(player.sees(PopupType::Mailbox));
}

TEST_F(ScreenpartsJourney, CountersExplainThemselves) {
    const Player player = enter(kOtherScreen);
    player.tap(Picture{"common_icon_walfare.png"});
    EXPECT_TRUE(player.sees(TextId{63400}));
    saveScreenshot("screenparts-siege-plays");
    // The explanation leaves by itself and has to be gone after these 5.1 seconds.
    player.wait(5.1f);
    EXPECT_FALSE(player.sees(TextId{63400}));

    // Both sides of the boundary: with 1 point the button picture is absent and a tap explains the
    // counter, with 0 the picture appears and the tap offers to buy points.
    for (const int points : {1, 0}) {
        ResourceManager::getInstance()->SetResource(ResourceType::ArenaPoint, points);
        // The amount was changed directly in the manager, so the header is told to read it again
        // before it is checked.
        screen().refreshResource();
        EXPECT_EQ(player.sees(Picture{"header_rsc_btn.png"}), points == 0);
        player.tap(Picture{"common_icon_rsc_ap.png"});
        EXPECT_TRUE(player.sees(points > 0 ? PopupType::Message : PopupType::BuyArenaPoints));
        closePopups(player);
    }
}

TEST_F(ScreenpartsJourney, TheBuffRowShowsCardsAndFolds) {
    const Player player = logInAt(kLateStage);
    const double now = account().getServerTime();
    // This boost ended just before now, so its icon must not be drawn, while the two below still
    // have time left.
    account().UpdateBuff(BuffData::kExpBoost, {230617001, now - 1});
    account().UpdateBuff(BuffData::kGoldBoost, {kGoldBoost, now + 5'400'000});
    account().UpdateBuff(37, {kGoldEvent, now + 5'400'000});
    player.goTo(kLobby);
    EXPECT_FALSE(player.sees(Picture{"buff_icon_exp.png"}));

    // The checks run while the finger is down, because the card is shown only for as long as the
    // icon is held. After the release its title must be gone.
    player.hold(Picture{"buff_icon_event_gold.png"}, 0.2f, [&] {
        EXPECT_TRUE(player.reads("yield 0% more gold"));
        EXPECT_TRUE(player.reads("left"));
        saveScreenshot("screenparts-buff");
    });
    EXPECT_FALSE(player.sees(TextId{kGoldEvent}));

    // The row starts unfolded, so the first tap folds it and the second opens it again. Both the
    // stored setting and the icon have to follow.
    for (const bool unfolded : {false, true}) {
        player.tap(Picture{"common_buff_contract_normal.png"});
        player.wait(0.3f);
        EXPECT_EQ(account().getBuffVisible(), unfolded);
        EXPECT_EQ(player.sees(Picture{"buff_icon_gold.png"}), unfolded);
    }
}

TEST_F(ScreenpartsJourney, TheBuffRowFoldsAndClicksUnderAPopupThatLeavesItInSight) {
    const Player player = logInAt(kLateStage);
    account().UpdateBuff(BuffData::kGoldBoost, {kGoldBoost, account().getServerTime() + 5'400'000});
    player.goTo(kLobby);
    player.open(PopupType::Mission);
    // The toggle is looked up after the popup has opened, so the tap goes to where it stands at
    // that moment.
    const engine::Vec2 toggle = sight::middleOf(*Target(Picture{"common_buff_contract_normal.png"}).findAll().at(0));
    player.tapQuickly(toggle);
    player.wait(0.3f);
    EXPECT_FALSE(account().getBuffVisible());
    EXPECT_FALSE(player.sees(Picture{"buff_icon_gold.png"}));
}

TEST_F(ScreenpartsJourney, AGuildsPassiveBuffNeverExpires) {
    const Player player = enter(kLobby);
    EXPECT_EQ(screen().m_buffMenu, nullptr) << "no buff, no guild: no row";
    auto* guilds = GuildDataManager::sharedGuildDataManager();
    guilds->setMyGuildInfoData("ravens", 0, "");
    // The active buff ends at 1, long past by the server's time, so its icon must be missing. The
    // passive one carries 0, which has to be taken as no end at all and not as an earlier one.
    guilds->setMyGuildData({.m_uuid = "ravens", .m_activeBuffs = {{230404001, 1}}, .m_passiveBuff = {230504001, 0}});
    // The lobby was built before there was a guild, so the row has to be made by hand now.
    screen().createBuffIcon(31);
    EXPECT_NE(screen().m_buffMenu, nullptr);
    EXPECT_FALSE(player.sees(Picture{"buff_icon_guild_attack.png"}));
    player.hold(Picture{"buff_icon_guild_banner.png"}, 0.2f, [&] {
        EXPECT_TRUE(player.sees(TextId{230504001}));
        // A card with a running time reads "left"; this one has no time to tell and must leave the
        // word out.
        EXPECT_FALSE(player.reads("left"));
    });
}

TEST_F(ScreenpartsJourney, TheGameServicesButtonUnfoldsItsTwoButtonsBelowItAndFoldsThemAway) {
    const Player player = enter(kLobby);
    const Picture services{"header_b_aosgamecenter_normal.png"};
    const Picture achievements{"header_b_achievement_normal.png"};
    const Picture leaderboard{"header_b_leaderboard_normal.png"};
    const float x = screen().getContentWidth() / 2 - 142;
    EXPECT_FALSE(player.sees(achievements));

    player.tap(services);
    player.wait(0.3f);
    // The services button keeps its place at 282 and the others hang below it in steps of 26, at
    // 256 and 230, all on the same x.
    for (const auto& [button, y] : {std::pair{services, 282.0f}, {achievements, 256.0f}, {leaderboard, 230.0f}}) {
        ASSERT_EQ(player.count(button), 1) << button.name;
        const Vec2 middle = sight::middleOf(*Target(button).findAll().front());
        EXPECT_NEAR(middle.x, x, 0.01f) << button.name;
        EXPECT_NEAR(middle.y, y, 0.01f) << button.name;
    }

    // Both buttons have to be gone once the folding has played, so time is given before looking.
    player.tap(services);
    player.wait(0.3f);
    EXPECT_FALSE(player.sees(achievements));
    EXPECT_FALSE(player.sees(leaderboard));
}

TEST_F(ScreenpartsJourney, ThePlatformLogShowsOnlyWhileItIsSwitchedOn) {
    const Player player = enter(kLobby);
    player.wait(1.1f);
    EXPECT_FALSE(player.sees("my platform"));
    PlatformManager::getInstance()->setLogVisible(true);
    // The switch is thrown while the lobby is up, and the log is then looked for on the next
    // screen.
    player.goTo(kOtherScreen);
    player.wait(2.1f);
    EXPECT_EQ(player.count("my platform"), 1);
    // Every platform of both accounts has its line, linked or not.
    EXPECT_EQ(player.count("empty"), 10);
}

TEST_F(ScreenpartsJourney, TheDynamicTooltipGrowsWithItsRows) {
    const Player player = enter(kLobby);
    const Node& card = *screen().m_dynamicTooltip;
    // The parts by their tags: the icon holders 0 and 1, the names 10 and 11, the descriptions 30 and 31.
    const auto part = [&card](int tag) { return card.getChildByTag(tag); };
    // One row first, to learn the height that the longer card is compared with.
    scenes().ShowDynamicToolTip({400, 150}, {kGoldBoost});
    const float oneRow = card.getContentHeight();
    EXPECT_LT(card.getPositionX(), screen().getContentWidth() / 2);
    // The card's height follows its description. One of height 20 gives 46 + 20 = 66, and the icon
    // holder then stands at 66 - 34 = 32.
    EXPECT_FLOAT_EQ(oneRow, 46 + part(30)->getContentHeight());
    EXPECT_EQ(part(0)->getPosition(), (Vec2{30, oneRow - 34}));
    EXPECT_FALSE(part(11)->isVisible());

    // Three ids are given but the card has two rows, so the third is left out and its text must
    // not appear.
    scenes().ShowDynamicToolTip({10, 150}, {160601001, kGoldBoost, 230617001});
    EXPECT_GT(card.getContentHeight(), oneRow + 28);
    EXPECT_TRUE(player.sees(TextId{kGoldBoost}));
    EXPECT_FALSE(player.sees(TextId{230617001}));
    // Only the icon of the new first row may be in the holder; one left over from an earlier
    // showing would make it two. The boost in the second row brings no icon, so that holder stays
    // empty.
    EXPECT_EQ(part(0)->getChildrenCount(), 1);
    EXPECT_EQ(part(1)->getChildrenCount(), 0);
    scenes().ShowToolTip(160602001, {400, 150});
    saveScreenshot("screenparts-tooltips");
}

TEST_F(ScreenpartsJourney, AlarmsTakeTurnsWhileAChatLinePreviews) {
    const Player player = enter(kLobby);
    scenes().ProcessAlarm(620100001);
    // Sent at once after the first, this alarm has to wait: it appears later, and the first must
    // be gone by then.
    scenes().ProcessAlarm(620100002);
    scenes().ShowChatPreview(EChatType::All,
                             {.m_senderName = "Bjorn", .m_style = EChatStyle::Talk, .m_text = "To arms!"});
    player.wait(1);
    EXPECT_TRUE(player.sees(TextId{620100001}));
    EXPECT_TRUE(player.sees("To arms!"));
    player.waitFor(TextId{620100002});
    EXPECT_FALSE(player.sees(TextId{620100001}));
    player.wait(4);
    EXPECT_FALSE(player.sees("To arms!"));

    // An acquisition line with item id 1 and no sender has nothing to show, and not even the empty
    // background may be drawn. The guild's line after it names a real item and is shown.
    scenes().ShowChatPreview(EChatType::All, {.m_itemId = 1, .m_style = EChatStyle::Acquisition2});
    EXPECT_FALSE(player.sees(Picture{"chat_preview_bg.png"}));
    scenes().ShowChatPreview(EChatType::Guild,
                             {.m_senderName = "Bjorn", .m_itemId = 160602001, .m_style = EChatStyle::Acquisition2});
    EXPECT_TRUE(player.reads("has gained"));
    screen().playParticle(SceneParticle::HeroEvent, {200, 160}, 1);
    scenes().showSystemMessage("Your gold has arrived.");
    player.wait(0.5f);
    saveScreenshot("screenparts-messages");
}

// A reply's lines are all filed, and the ticker shows the best ranked short one: of one rank, the later. A guild line
// takes the guild's colour.
TEST_F(ScreenpartsJourney, AChatReplyPreviewsItsBestRankedShortLine) {
    constexpr engine::Color3 kNoticeYellow{251, 255, 98};
    constexpr engine::Color3 kGuildGreen{140, 225, 110};
    // One reply, the text expected in the ticker and that text's colour. The colour is not looked
    // at when no text is expected.
    struct Case {
        const char* reply;
        const char* previewed;  // Empty for none.
        engine::Color3 color;
    };
    // The first text has 16 characters and is too long for the ticker. In the second, type 3 beats
    // type 1 although it came earlier. In the third, two lines of type 1 leave the later one, and
    // type 9 does not displace it. In the fourth, the guild's type 2 beats type 1, and again the
    // later line wins.
    const std::vector<Case> cases{
        {R"({"globalDatas": [{"type": 3, "text": "sixteen letters!", "user_name": "Odin"}]})", "", {}},
        {R"({"globalDatas": [{"type": 3, "text": "to the hall", "user_name": "Odin"},
            {"type": 1, "text": "skal", "user_name": "Bjorn"}]})",
         "to the hall", kNoticeYellow},
        {R"({"globalDatas": [{"type": 1, "text": "first", "user_name": "Bjorn"},
            {"type": 1, "text": "second", "user_name": "Ulf"}, {"type": 9, "text": "channel", "user_name": "Loki"}]})",
         "second", palette::kWhite},
        {R"({"globalDatas": [{"type": 1, "text": "hail", "user_name": "Bjorn"}],
            "guildDatas": [{"type": 2, "text": "to me", "user_name": "Sigrid"}, {"type": 2, "text": "at once",
            "user_name": "Astrid"}]})",
         "at once", kGuildGreen},
    };
    const Player player = enter(kLobby);
    ChatManager& chat = *ChatManager::sharedChatManager();
    for (const Case& one : cases) {
        SCOPED_TRACE(one.reply);
        // Both lists are emptied so that the wait further down sees this reply's lines and not
        // those of the case before. The preview is hidden for the same reason.
        chat.ClearList(EChatType::All);
        chat.ClearList(EChatType::Guild);
        scenes().HideChatPreview();
        // The notices in force and both lists come with every chat reply, and a reply without one is refused.
        Json::Value reply = UtilJson::str2json(one.reply);
        // Fills in the lists that a case left out, so each case has to spell out only the lines
        // that matter to it.
        for (const char* list : {"noticeDatas", "globalDatas", "guildDatas"}) {
            if (!reply.isMember(list)) reply[list] = Json::arrayValue;
        }
        // As the server sends them, each line names its sender and its moment.
        int moment = 0;
        for (const char* list : {"globalDatas", "guildDatas"}) {
            // The moment keeps counting from the first list into the second, so guild lines are
            // later than global ones. In the last case "hail" gets 1, "to me" 2 and "at once" 3.
            for (Json::Value& line : reply[list]) {
                line["user_uuid"] = line["user_name"];
                line["time"] = ++moment;
            }
        }
        server().answerWith(Command::ChatRead, Json::writeString(Json::StreamWriterBuilder{}, reply));
        NetworkManager::sharedNetworkManager()->requestChatList();
        // Waiting on the global list works for each case, because every reply above has at least
        // one global line.
        player.waitUntil([&] { return !chat.getChatList(EChatType::All).empty(); }, "the lines");
        player.settle();

        if (std::string_view(one.previewed).empty()) {
            EXPECT_FALSE(player.sees(Picture{"chat_preview_bg.png"}));
            continue;
        }
        const std::vector<engine::Node*> shown = Target(one.previewed).findAll();
        // Stops the test when the text is not there, as the next check reads the colour of the
        // first node found.
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front()->getColor(), one.color);
    }
}

TEST_F(ScreenpartsJourney, AUnitLineOfTheSecondKindEndsWithASpaceAndTheBannerFrameFollowsTheTierAlone) {
    const Player player = enter(kLobby);
    scenes().ShowChatPreview(EChatType::All, {.m_senderName = "Bjorn",
                                              .m_itemId = templates().findCharacterTemplatebyinfo(1, 1, 3)->id,
                                              .m_style = EChatStyle::Acquisition4});
    // The space at each end belongs to the expected text: the line is put together from pieces,
    // and the last one must not be trimmed.
    EXPECT_TRUE(player.sees(" " + formatText(TextId{58114}) + " "));

    auto* frame = screen().m_eventLayer->getChildByTag<Sprite>(FramedScreen::kEventFrame);
    // A message that is no event hides the frame, yet kind 2 still sets its image and opacity.
    // That is why both are checked on an invisible node.
    screen().showEventMessage({.icon = "common_icon_rsc_gold.png", .kind = 2, .isEvent = false}, false);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(frame->getImageName(), UtilGame::getTierUnitBGSpriteName(2));
    EXPECT_EQ(frame->getOpacity(), 100);

    // An opacity that the frame would not choose itself, so it is plain whether the next message
    // touches it. Kind 0 shows the frame but has to leave the image of tier 2 and the 40 as they
    // are.
    frame->setOpacity(40);
    screen().showEventMessage({.icon = "common_icon_rsc_gold.png", .kind = 0, .isEvent = true}, false);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->getImageName(), UtilGame::getTierUnitBGSpriteName(2));
    EXPECT_EQ(frame->getOpacity(), 40);
}

TEST_F(ScreenpartsJourney, MessagesAndNoticesLeaveByThemselves) {
    const Player player = enter(kLobby);
    scenes().showSystemMessage("First");
    scenes().showNoticeMessage(3, "The hall closes at dusk.");
    player.wait(1);
    // Sent a second after the first message, while the notice is still up, so the test covers a
    // message that follows another as well as the two kinds side by side.
    scenes().showSystemMessage("Second");
    player.wait(1);
    EXPECT_TRUE(player.sees("Second"));
    EXPECT_TRUE(player.sees("The hall closes at dusk."));
    saveScreenshot("screenparts-notice");
    // By now "Second" is 2.6 seconds old and the notice 3.6, and both have to be gone; at 1 and 2
    // seconds they were still seen.
    player.wait(1.6f);
    EXPECT_FALSE(player.sees("Second"));
    EXPECT_FALSE(player.sees("The hall closes at dusk."));
}

TEST_F(ScreenpartsJourney, AQuestionWaitsForItsAnswerAndATimedLineDoesNot) {
    const Player player = enter(kLobby);
    // Row 1 moves on to row 2 after 2 seconds by itself. Row 2 has two buttons and no time, so it
    // can only be ended by an answer.
    loadRows(TemplateType::Dialogue, R"([
        {"id": 1, "class": 1, "dialogue_cha_img": "dialogue_sigrun", "dialogue_box_img": "dialogue_box.png",
         "auto_skip_time": 2, "next_id": 2},
        {"id": 2, "type": 1, "dialogue_layout": 2, "dialogue_cha_img": "dialogue_raven.png",
         "dialogue_box_img": "dialogue_box.png", "button_1_text_id": 12, "button_2_text_id": 13}])");
    screen().showDialogue(1);
    player.wait(2.1f);
    // A tap beside the buttons must not count as an answer, so the question has to be there still.
    player.tap(Vec2{280, 200});
    ASSERT_TRUE(screen().hasDialogueBtn());
    saveScreenshot("screenparts-question");
    // This point lies on the first button. The answer has to arrive exactly once, and the dialogue
    // closes in the override that counts it.
    player.tap(Vec2{49, 62});
    EXPECT_EQ(screen().agreements, 1);
    EXPECT_FALSE(screen().hasDialogue());
}

TEST_F(ScreenpartsJourney, ASpeakerOfALineWithoutATimeStandsInHerPoseFromTheStart) {
    const Player player = enter(kLobby);
    screen().showDialogue(static_cast<int>(kShopUnlocked));
    player.wait(1);
    RigAniNode* speaker = nullptr;
    // The walk follows the drawing order and overwrites the result at each rig, so the one drawn
    // last, on top, is kept.
    screen().forEachInDrawingOrder([&](engine::Node& node) {
        if (auto* rig = dynamic_cast<RigAniNode*>(&node)) speaker = rig;
    });
    ASSERT_NE(speaker, nullptr);
    const RigSlot* head = speaker->getRigSkeleton()->findSlot("head");
    ASSERT_NE(head, nullptr);
    EXPECT_NE(head->getAttachment(), nullptr) << "her head is drawn";
    // A head well above the rig's origin shows that the pose has been applied to the bones, and
    // not only that the picture is attached.
    EXPECT_GT(speaker->getRigSkeleton()->getBonePos("head").y, 40);
}

TEST_F(ScreenpartsJourney, ADialogueThatEndsUnderAPopupLeavesTheScreenDisabled) {
    const Player player = enter(kLobby);
    screen().showDialogue(static_cast<int>(kShopUnlocked));
    player.open(PopupType::Mailbox);
    // The dialogue ends while the popup is still open. It must not enable the screen on its own,
    // or taps would reach the buttons under the popup; the closing of the popup does that.
    screen().hideDialogue();
    EXPECT_FALSE(screen().isEnable());
    closePopups(player);
    EXPECT_TRUE(screen().isEnable());
}

TEST_F(ScreenpartsJourney, AdviceIsOfferedOnceAndThenWhenThePlayerIsIdle) {
    constexpr TextId kOnce{301103};
    const Player player = enter(kOtherScreen);
    player.wait(1);
    // The advice comes up within the first second, and tapping it opens its popup. That uses the
    // offer up.
    player.tap(kOnce);
    EXPECT_TRUE(player.sees(PopupType::Advice));
    closePopups(player);

    // Asked again, the screen must not repeat the first advice, and the idle one may not come at
    // once either. It gets up to 25 seconds without a touch to appear.
    screen().checkAdvice();
    player.wait(1);
    EXPECT_FALSE(player.sees(kOnce));
    EXPECT_FALSE(player.sees(TextId{301102}));
    player.waitFor(TextId{301102}, 25);
}

TEST_F(ScreenpartsJourney, TheGuideImageShowsOnlyForTheRunningGuide) {
    const Picture hint{"b_menu_s_tap.png"};
    const Player player = enter(kOtherScreen);
    loadRows(TemplateType::GuideType, R"([{"id": 7, "type": 501}])");
    // The cookie keeps the id of a row, while playGuideBt is given a type. Id 7 leads to type 501,
    // so the call with 502 draws nothing and the one with 501 does.
    CookieManager::sharedCookieManager()->setGuideTypeTemplateID(7);
    screen().playGuideBt(502, "ui_nonpack/b_menu_s_tap.png", {100, 100});
    EXPECT_FALSE(player.sees(hint));
    screen().playGuideBt(501, "ui_nonpack/b_menu_s_tap.png", {100, 100});
    EXPECT_TRUE(player.sees(hint));
    // Removing the mark also ends the guide: the stored id goes back to 0, so a later call for 501
    // would find no running guide.
    screen().removeGuideBt(501);
    EXPECT_FALSE(player.sees(hint));
    EXPECT_EQ(CookieManager::sharedCookieManager()->getGuideTypeTemplateID(), 0);
}

}  // namespace
