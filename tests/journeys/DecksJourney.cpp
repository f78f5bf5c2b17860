// The siege decks: the attack deck and the towers' defence decks, edited by taps and by dragging.
#include "battle/session/GameManager.h"
#include "battle/session/MultiGameManager.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerManager.h"
#include "data/decks/DeckManager.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/items/ItemOptionType.h"
#include "data/player/GameDataManager.h"
#include "data/siege/MultiBattleInfoDataManager.h"
#include "data/siege/PlayData.h"
#include "data/stage/StageManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/core/Notifications.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Input.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/CookieManager.h"
#include "foundation/UtilString.h"
#include "modes/siege/SceneMultiCommandCenter.h"
#include "net/NetworkManager.h"
#include "popups/units/decks/PopupAutoDeckWindow.h"
#include "popups/units/decks/PopupSiegeDeckWindow.h"
#include "popups/units/decks/PopupTowerInfoWindow.h"
#include "server/families/Siege.h"
#include "support/Journey.h"
#include "templates/CharacterTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/TowerTemplate.h"
#include "ui/PopupManager.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"
#include "ui/SceneTable.h"
#include "ui/kit/Image.h"

namespace {

// Unit template ids. kWarrior and kStrongWarrior have to count as one line of hero, because the
// refusal test puts one in a tower and expects the other to be turned away. kStrongRogue has to be
// of a higher tier than kWarrior, or the tier view of the attack deck would not put it first.
constexpr int kWarrior = 110101011;
constexpr int kStrongWarrior = 110101012;
constexpr int kRogue = 110102011;
constexpr int kArcher = 110103011;
constexpr int kStrongRogue = 110102012;

// Texts looked for on screen: the refusal of a hero whose line already defends another tower, the
// hint in a defence deck with nobody in it, and the box that answers starting with an empty attack
// deck.
constexpr TextId kSetTaken{62102};
constexpr TextId kEmptyDeckHint{62103};
constexpr TextId kEmptyAttackDeck{62109};

DeckManager& decks() {
    return *DeckManager::sharedDeckManager();
}

// Unique ids are given to the units at login, so tests look them up by template. Classes 1 to 7
// are searched in turn and the first match wins, so two units of one template can't be told apart.
// A template that the player does not own gives an empty string.
std::string idOf(int templateId) {
    for (int unitClass = 1; unitClass <= 7; ++unitClass) {
        for (const ItemDataUnitPtr& unit : ItemDataManager::sharedItemDataManager()->getUnitItemDataList(unitClass)) {
            if (unit->m_templateId == templateId) return unit->m_uniqueId;
        }
    }
    return {};
}

// The ids come in the deck's own order, so comparing the result with a vector checks the order as
// well as the members.
std::vector<std::string> deckOf(DeckType type) {
    std::vector<std::string> ids;
    for (const UnitDeckData& entry : decks().GetDeckList(type)) ids.push_back(entry.uniqueId);
    return ids;
}

// Filled by SceneListening and read by the test that installs it. It is a global and outlives a
// test, so a test has to clear it before relying on its contents.
std::vector<RefreshCode> g_heard;

// A scene that notes each refresh code sent to it, so that a test can tell whether closing a popup
// informed the scene beneath. It updates the popups itself before its own update, and it does not
// pass the codes on to SceneBase.
class SceneListening : public SceneBase {
public:
    void update(float dt) override {
        PopupManager::sharedPopupManager()->update(dt);
        SceneBase::update(dt);
    }
    void refreshScene(RefreshCode code, RefreshData*) override { g_heard.push_back(code); }
};

// The summon order is compared by class instead of by unique id. As with deckOf, the result keeps
// the deck's order.
std::vector<int> classesOf(DeckType type) {
    std::vector<int> classes;
    for (const UnitDeckData& entry : decks().GetDeckList(type)) classes.push_back(entry.unitClass);
    return classes;
}

class DecksJourney : public Journey {
protected:
    // Logs in with four heroes and opens the arrow tower's deck, empty and with room for 12. The
    // cannon tower is prepared in the same way, because one test places a hero there to see the
    // arrow tower refuse its line.
    Player openDefenceDeck() {
        Player player = logIn({.level = 20, .things = {kWarrior, kStrongWarrior, kRogue, kArcher}});
        for (const DeckType tower : {DeckType::DefenceArrowTower, DeckType::DefenceCannonTower}) {
            // The reset comes first, so that nothing left in the singleton from an earlier test
            // survives into the id, level and capacity set next.
            decks().ResetDeck(tower);
            decks().SetTowerInfo(tower, tower == DeckType::DefenceArrowTower ? 131202001 : 131201001, 1);
            decks().SetMaxCost(tower, 12);
        }
        decks().ShowDeck(DeckType::DefenceArrowTower, false);
        player.waitFor(PopupType::SiegeDeck);
        return player;
    }
    /// The unit's button in the deck list or, below it, in the list of units to place.
    static engine::Vec2 buttonOf(const Player& player, const std::string& uniqueId, bool inDeck) {
        // Faces are found by their background picture, and just the first two tiers' backgrounds
        // are searched. A test that uses a hero with another background has to add that picture
        // here, or the search ends in JourneyStopped.
        std::vector<engine::Node*> faces = Target(Picture{"b_unit_bg_tier01.png"}).findAll();
        std::ranges::copy(Target(Picture{"b_unit_bg_tier02.png"}).findAll(), std::back_inserter(faces));
        for (engine::Node* node : faces) {
            // The face is a picture somewhere inside the button, while the unique id is the name
            // of the button's node, so the search climbs from the picture through its parents.
            for (engine::Node* up = node; up; up = up->getParent()) {
                if (up->getName() != uniqueId) continue;
                // One hero can have a button in both rows. Heights grow upwards and the deck's row
                // lies above 200 points, so a button at 230 is the deck's and one at 120 belongs
                // to the list of units to place.
                const bool deckRow = sight::middleOf(*up).y > 200;
                // Hidden buttons are passed over and the search goes on, so the point returned
                // belongs to a button whose own node is set visible. It is a position at this
                // moment: after a deck change it has to be asked for again.
                if (deckRow == inDeck && up->isVisible()) return sight::middleOf(*up);
            }
        }
        (void)player;
        // Throwing ends the journey at the lookup, where returning some default point would let
        // the test tap elsewhere and fail later for an unclear reason.
        throw JourneyStopped("no button for " + uniqueId);
    }
    // Logs in at the given level and gold and opens the tower popup on the arrow tower at level 1,
    // with an empty deck and room for 12. The level decides whether an upgrade is allowed, the
    // gold pays for it.
    Player openTower(int level, int gold = 100000) {
        Player player = logIn({.level = level, .gold = gold});
        for (const DeckType tower : {DeckType::DefenceArrowTower, DeckType::DefenceCannonTower}) {
            decks().ResetDeck(tower);
            decks().SetTowerInfo(tower, tower == DeckType::DefenceArrowTower ? 131202001 : 131201001, 1);
            decks().SetMaxCost(tower, 12);
        }
        // The popup takes its tower from this cookie when it opens, so it has to be set first. The
        // value 2 leads to the arrow tower, 131202001; the popup then sets the cookie back to 0.
        CookieManager::sharedCookieManager()->setSelectedTower(2);
        player.open(PopupType::TowerInfo);
        return player;
    }
    // Looks the popup up anew at each call and dereferences the result, so it may be called only
    // while the tower popup is open.
    static PopupTowerInfoWindow& popup() {
        return *PopupManager::sharedPopupManager()->findPopupAs<PopupTowerInfoWindow>(PopupType::TowerInfo);
    }
    // kUpgrade opens the preview of the next level, and kCommit, the button inside that preview,
    // sends the upgrade. Tapping the first alone costs nothing and sends no request.
    static constexpr TextId kUpgrade{8716};
    const Picture kCommit{"b_small_148px_positive_normal.png"};
};

TEST_F(DecksJourney, UnitsJoinADefenceDeckByASecondTapAndByDragAndLeaveItBelowTheList) {
    Player player = openDefenceDeck();
    EXPECT_TRUE(player.sees(kEmptyDeckHint));
    const std::string warrior = idOf(kWarrior);
    const std::string rogue = idOf(kRogue);
    const std::string archer = idOf(kArcher);

    // The first tap selects the hero and the second one places it. Both points are read from the
    // lower list, since the warrior has no button in the deck yet.
    player.tap(buttonOf(player, warrior, false));
    player.tap(buttonOf(player, warrior, false));
    player.wait(0.5f);
    EXPECT_EQ(deckOf(DeckType::DefenceArrowTower), std::vector{warrior});
    EXPECT_FALSE(player.sees(kEmptyDeckHint));

    // A long press carries the rogue in front of the warrior.
    player.drag(buttonOf(player, rogue, false), buttonOf(player, warrior, true) - engine::Vec2{25, 0}, 0.4f);
    // The list needs time to move its buttons to their new places before buttonOf reads the next
    // positions.
    player.wait(0.5f);
    EXPECT_EQ(deckOf(DeckType::DefenceArrowTower), (std::vector{rogue, warrior}));
    saveScreenshot("decks-defence-two");

    // Dropped past the end, the archer goes last; then the rogue is moved behind it.
    player.drag(buttonOf(player, archer, false), {400, 240}, 0.4f);
    player.wait(0.5f);
    player.drag(buttonOf(player, rogue, true), {400, 240}, 0.4f);
    player.wait(0.5f);
    // Traced from rogue, warrior: the archer's drop gives rogue, warrior, archer, and moving the
    // rogue to the end leaves warrior, archer, rogue.
    EXPECT_EQ(deckOf(DeckType::DefenceArrowTower), (std::vector{warrior, archer, rogue}));

    // Below the list the warrior leaves the deck.
    player.drag(buttonOf(player, warrior, true), {240, 140}, 0.4f);
    player.wait(0.5f);
    EXPECT_EQ(deckOf(DeckType::DefenceArrowTower), (std::vector{archer, rogue}));

    player.tap(Picture{"b_menu_header_close_normal.png"});
    player.waitUntil([&] { return !player.sees(PopupType::SiegeDeck); }, "the deck editor to close");
    player.settle();
    // Five changes were made above, yet one request is expected: the edits stay in the client
    // until the editor closes and then go out together.
    const std::vector<Json::Value> saved = server().requests(Command::WarfareSetDefenseUnits);
    ASSERT_EQ(saved.size(), 1U);
    const Json::Value& towers = saved[0]["data"]["defense_data"];
    // Without this flag the loop would pass unnoticed if the request held no entry for the arrow
    // tower, as its checks run only for that id.
    bool found = false;
    for (const Json::Value& tower : towers) {
        if (tower["tower_id"].asInt() != 131202001) continue;
        found = true;
        ASSERT_EQ(tower["units"].size(), 2U);
        EXPECT_EQ(tower["units"][0].asString(), archer);
        EXPECT_EQ(tower["units"][1].asString(), rogue);
    }
    EXPECT_TRUE(found);
    // The server has kept them, in that order.
    server::Account account = server().account();
    // The arrow tower's defence is expected as the first entry of the server's list, hence the
    // index 0.
    EXPECT_EQ(server::siegeOf(account)["defense"][0]["units"], server::array({archer, rogue}));
}

// The warrior stands first and the rogue second, and the drop point lies just past the border of
// the third slot. Measured from the list, which begins 4 points further right, the same drop would
// fall short of that slot and the order would not change.
TEST_F(DecksJourney, ADropsSlotIsCountedFromThePapersLeftEdge) {
    Player player = openDefenceDeck();
    const std::string warrior = idOf(kWarrior);
    const std::string rogue = idOf(kRogue);
    for (const std::string& unit : {warrior, rogue}) {
        player.tap(buttonOf(player, unit, false));
        player.tap(buttonOf(player, unit, false));
        player.wait(0.5f);
    }
    ASSERT_EQ(deckOf(DeckType::DefenceArrowTower), (std::vector{warrior, rogue}));

    // 122 points into the paper is the third slot, though only 118 into the list.
    const engine::Node* paper = Target(Picture{"common_unitlistwindow_bg.png"}).findAll().front();
    // The point is given in the paper's own coordinates and turned into world coordinates, so the
    // test holds wherever the window stands on the screen.
    player.drag(buttonOf(player, warrior, true), paper->convertToWorldSpace({122, 172}), 0.4f);
    player.wait(0.5f);
    EXPECT_EQ(deckOf(DeckType::DefenceArrowTower), (std::vector{rogue, warrior}));
}

// Sends the code for entering the background at two moments of a touch: before the press has
// become a drag, and in the middle of a drag. In both cases the deck has to keep its order, even
// when the finger's release arrives later.
TEST_F(DecksJourney, GoingToTheBackgroundEndsAPressWithoutADragAndADragWithoutAMove) {
    Player player = openDefenceDeck();
    const std::string warrior = idOf(kWarrior);
    const std::string rogue = idOf(kRogue);
    for (const std::string& unit : {warrior, rogue}) {
        player.tap(buttonOf(player, unit, false));
        player.tap(buttonOf(player, unit, false));
        player.wait(0.5f);
    }
    // Both halves of the test compare against this order, so it must hold before they start.
    ASSERT_EQ(deckOf(DeckType::DefenceArrowTower), (std::vector{warrior, rogue}));

    // Pressed, then away before the drag was due: no drag may start once the finger is gone.
    engine::Input::get().touchBegan(buttonOf(player, warrior, true));
    // A press becomes a drag after a delay. 0.05 seconds is too short for it, while the 0.4
    // seconds used further down are enough.
    player.wait(0.05f);
    PopupManager::sharedPopupManager()->refreshPopup(RefreshCode::EnteredBackground);
    // Waits well beyond the drag's delay, so that a timer left running would have started the drag
    // by now and been noticed.
    player.wait(0.5f);
    EXPECT_FALSE(decks().IsDrag());
    EXPECT_FALSE(player.sees(Picture{"multi_unitsetting_unitplaceline.png"}));
    // The release reaches the popup after it has already ended the press, and at another place. It
    // must find nothing to drop.
    engine::Input::get().touchEnded({240, 300});
    player.settle();
    EXPECT_EQ(deckOf(DeckType::DefenceArrowTower), (std::vector{warrior, rogue}));

    // Dragging, then away: dropped where the finger came down, which leaves the warrior where it stood.
    const engine::Vec2 from = buttonOf(player, warrior, true);
    engine::Input::get().touchBegan(from);
    player.wait(0.4f);
    // The finger goes 150 points to the right, so a drop at its last position could carry the
    // warrior past the rogue. The unchanged order at the end shows that this position was not
    // used.
    engine::Input::get().touchMoved(from + engine::Vec2{150, 0});
    player.wait(0.1f);
    // Without a drag under way here, the checks after the refresh would prove nothing.
    ASSERT_TRUE(decks().IsDrag());
    PopupManager::sharedPopupManager()->refreshPopup(RefreshCode::EnteredBackground);
    player.wait(0.5f);
    EXPECT_FALSE(decks().IsDrag());
    engine::Input::get().touchEnded(from + engine::Vec2{150, 0});
    player.settle();
    EXPECT_EQ(deckOf(DeckType::DefenceArrowTower), (std::vector{warrior, rogue}));
}

// Covers a touch that is cancelled instead of released, first before the drag starts and then
// during it, and ends with a removal by tap, to see that the deck still works and that the buttons
// move correctly afterwards.
TEST_F(DecksJourney, ALostTouchStartsNoDragAndLeavesNoScrollingBehind) {
    Player player = openDefenceDeck();
    const std::string warrior = idOf(kWarrior);
    const std::string rogue = idOf(kRogue);
    for (const std::string& unit : {warrior, rogue}) {
        player.tap(buttonOf(player, unit, false));
        player.tap(buttonOf(player, unit, false));
        player.wait(0.5f);
    }
    ASSERT_EQ(deckOf(DeckType::DefenceArrowTower), (std::vector{warrior, rogue}));
    engine::Scheduler& clock = engine::Scheduler::get();
    // Two timers belong to a drag: one turns a held press into a drag, the other scrolls the list
    // while the finger is beyond its end. Each is found by its owner and its key, and neither may
    // remain after a cancelled touch.
    const auto timersLeft = [&] {
        return clock.isScheduled(decks().GetDragScheduler(), "siege_deck_drag") ||
               clock.isScheduled(decks().GetDragScrollScheduler(), "siege_deck_scroll");
    };

    // Pressed, then the touch is lost before the drag was due: nothing may pick the hero up afterwards.
    const engine::Vec2 from = buttonOf(player, warrior, true);
    engine::Input::get().touchBegan(from);
    player.wait(0.05f);
    engine::Input::get().cancelTouches();
    // Checked before any further frame has run, so the cancellation itself has to remove the
    // timer; the wait that follows then confirms that no drag begins late.
    EXPECT_FALSE(timersLeft());
    player.wait(0.5f);
    EXPECT_FALSE(decks().IsDrag());

    // Dragging beyond the list's right end, then lost: no drop, no marker, no timer still scrolling.
    engine::Input::get().touchBegan(from);
    player.wait(0.4f);
    ASSERT_TRUE(decks().IsDrag());
    const engine::Size screen = engine::Director::get().getWinSize();
    // Two points from the screen's right edge lies beyond the list's end, which is what starts the
    // scrolling timer.
    engine::Input::get().touchMoved({screen.width - 2, from.y});
    player.wait(0.05f);
    // Makes sure that the scrolling timer really runs, or its absence after the cancellation would
    // say nothing.
    ASSERT_TRUE(clock.isScheduled(decks().GetDragScrollScheduler(), "siege_deck_scroll"));
    engine::Input::get().cancelTouches();
    EXPECT_FALSE(decks().IsDrag());
    EXPECT_FALSE(timersLeft());
    EXPECT_FALSE(player.sees(Picture{"multi_unitsetting_unitplaceline.png"}));
    player.wait(0.5f);
    EXPECT_EQ(deckOf(DeckType::DefenceArrowTower), (std::vector{warrior, rogue}));

    // Removed by a second tap, the warrior makes room and the rogue slides left with its level plate.
    player.tap(from);
    // The second tap is sent directly and without a wait, so the plates below are counted at once,
    // while the rogue has yet to slide into the free place. The point from still fits, because the
    // deck has not changed since it was read.
    engine::Input::get().touchBegan(from);
    engine::Input::get().touchEnded(from);
    int plates = 0;
    for (engine::Node* plate : Target(Picture{"b_unit_lvl_bg.png"}).findAll()) {
        bool shown = true;
        // A node can be set visible inside a hidden parent, so a plate counts as shown only if
        // each node above it is visible too.
        for (engine::Node* up = plate; up; up = up->getParent()) shown = shown && up->isVisible();
        if (shown && sight::middleOf(*plate).y > 200) ++plates;
    }
    // One plate means that the warrior's has gone with its button while the rogue's stays in view
    // during the slide.
    EXPECT_EQ(plates, 1);
    player.wait(0.5f);
    EXPECT_EQ(deckOf(DeckType::DefenceArrowTower), std::vector{rogue});
}

// A line of heroes may defend one tower at a time. The plain warrior is put into the cannon
// tower's deck, and the stronger warrior, another unit of the same line, is then refused by the
// arrow tower.
TEST_F(DecksJourney, AHeroWhoseLineStandsInAnotherDefenceIsRefused) {
    Player player = openDefenceDeck();
    const std::string warrior = idOf(kWarrior);
    const std::string strong = idOf(kStrongWarrior);
    // The warrior is inserted through DeckManager, without the editor, which is showing the arrow
    // tower's deck at this point.
    ASSERT_TRUE(decks().InsertUnitToDeck(
        DeckType::DefenceCannonTower, 0,
        UnitDeckData::of(warrior, *TemplateManager::sharedTemplateManager()->findCharacterTemplate(kWarrior))));
    player.pressBack();
    player.waitUntil([&] { return !player.sees(PopupType::SiegeDeck); }, "the deck editor to close");
    // The editor was open on the arrow tower's deck, and that deck was not touched, so closing it
    // has nothing to send.
    EXPECT_TRUE(server().requests(Command::WarfareSetDefenseUnits).empty()) << "nothing changed";

    decks().ShowDeck(DeckType::DefenceArrowTower, false);
    player.waitFor(PopupType::SiegeDeck);
    // The stronger warrior still has a button in the lower list; the refusal comes with the second
    // tap, the one that would place it.
    player.tap(buttonOf(player, strong, false));
    player.tap(buttonOf(player, strong, false));
    EXPECT_TRUE(player.sees(kSetTaken));
    EXPECT_TRUE(decks().GetDeckList(DeckType::DefenceArrowTower).empty());
}

TEST_F(DecksJourney, TheAttackDeckIsShownByClassOrByTier) {
    Player player = logIn({.level = 20, .things = {kWarrior, kStrongRogue, kArcher}});
    const std::string warrior = idOf(kWarrior);
    const std::string rogue = idOf(kStrongRogue);
    // The rogue is added before the warrior on purpose: the view by class has to put the warrior
    // first, which could not come from the order of adding.
    for (const std::string& unit : {rogue, warrior}) {
        decks().AddUnitToDeck(DeckType::SiegeAttack,
                              UnitDeckData::of(unit, *TemplateManager::sharedTemplateManager()->findCharacterTemplate(
                                                         unit == warrior ? kWarrior : kStrongRogue)));
    }
    decks().SaveDeckData();
    decks().ShowDeck(DeckType::SiegeAttack, false);
    player.waitFor(PopupType::SiegeDeck);
    // Reads both positions again at each call, because the buttons change places whenever the view
    // is switched.
    const auto warriorFirst = [&] { return buttonOf(player, warrior, true).x < buttonOf(player, rogue, true).x; };
    EXPECT_TRUE(warriorFirst()) << "by class";
    // This button sorts by tier, which brings the stronger rogue to the front. The one tapped
    // next, 62112, goes back to sorting by class.
    player.tap(TextId{62113});
    EXPECT_FALSE(warriorFirst()) << "by tier";
    player.tap(TextId{62112});
    EXPECT_TRUE(warriorFirst());
    saveScreenshot("decks-attack");
}

TEST_F(DecksJourney, StartingAnEmptyAttackDeckAsksForHeroesAndAFilledOneIsSavedAndAnnounced) {
    Player player = logIn({.level = 20, .things = {kWarrior, kRogue}});
    decks().ShowDeck(DeckType::SiegeAttack, false);
    player.waitFor(PopupType::SiegeDeck);
    // The start button is tapped with nobody in the deck; the box it raises is closed with the
    // button 610 before the deck is filled.
    player.tap(TextId{62107});
    EXPECT_TRUE(player.sees(kEmptyAttackDeck));
    player.tap(TextId{610});

    int announced = 0;
    engine::notifications::observe(this, "DeckWindowOnStartButton", [&](const std::any&) { ++announced; });
    const std::string rogue = idOf(kRogue);
    player.tap(buttonOf(player, rogue, false));
    player.tap(buttonOf(player, rogue, false));
    player.tap(TextId{62107});
    player.waitUntil([&] { return !player.sees(PopupType::SiegeDeck); }, "the deck editor to close");
    // The handler writes to the local variable announced, so it has to be removed before the test
    // returns. The test object serves as the key for removing it.
    engine::notifications::removeAll(this);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(decks().GetUsingDeckIndex(), DeckType::SiegeAttack);
    // The deck is emptied in memory and loaded again, so the comparison shows what was saved and
    // not what the editor left behind.
    decks().ResetDeck(DeckType::SiegeAttack);
    decks().LoadDeckData();
    EXPECT_EQ(deckOf(DeckType::SiegeAttack), std::vector{rogue});
}

// Drags a hero in the summon order, repeats the pick-up with the scheduler's time scale at 0, and
// then checks that closing the editor tells the scene and that the new order survives a reload.
TEST_F(DecksJourney, TheSummonOrderIsRearrangedByDraggingEvenWhileTheClockStandsStill) {
    // Has SceneListening serve as the blank scene, so that the refresh codes sent while the editor
    // is open and when it closes end up in g_heard.
    const SceneRow<SceneListening> listening{kBlankScene};
    g_heard.clear();
    Player player = logIn({.level = 20, .things = {kRogue, kArcher}});
    const DeckType stages{5};
    decks().SetDefaultOrder(stages);
    decks().ShowDeck(stages, false);
    player.waitFor(PopupType::AutoDeck);
    auto* popup = PopupManager::sharedPopupManager()->findPopupAs<PopupAutoDeckWindow>(PopupType::AutoDeck);
    ASSERT_NE(popup, nullptr);
    // The drag moves the first hero behind the third, so fewer than three slots would leave it no
    // such place.
    ASSERT_GE(popup->getSlotCount(), 3);
    const std::vector<int> before = classesOf(stages);

    const engine::Size screen = engine::Director::get().getWinSize();
    // Turns a distance from the list's left edge into a screen point. The list begins 234 points
    // left of the screen's middle, and its slots are 62 points wide: 47 falls into the first one,
    // and 62 * 3 + 10 = 196 lies 10 points past the third.
    const auto atList = [&](float x) { return engine::Vec2{screen.width / 2 - 234 + x, screen.height / 2 - 55 + 50}; };
    player.drag(atList(47), atList(62 * 3 + 10), 0.4f);
    player.wait(0.5f);
    std::vector<int> expected = before;
    // The rotation covers the first three places: a, b, c, d becomes b, c, a, d. The heroes from
    // the fourth place on keep theirs.
    std::rotate(expected.begin(), expected.begin() + 1, expected.begin() + 3);
    EXPECT_EQ(classesOf(stages), expected);
    saveScreenshot("decks-summon-order");

    // The pause panel stops the scheduler's clock; a held finger still picks the hero up.
    engine::Scheduler::get().setTimeScale(0);
    engine::Input::get().touchBegan(atList(47));
    player.wait(0.4f);
    EXPECT_TRUE(decks().IsDrag());
    engine::Input::get().touchEnded(atList(47));
    player.wait(0.1f);
    // The scheduler is shared by the whole process, so the time scale has to go back to 1 before
    // the test continues; the waits and animations that follow depend on a running clock.
    engine::Scheduler::get().setTimeScale(1);
    EXPECT_FALSE(decks().IsDrag());
    EXPECT_EQ(classesOf(stages), expected) << "dropped where it was picked up";

    player.tap(Picture{"b_menu_header_close_normal.png"});
    player.waitUntil([&] { return !player.sees(PopupType::AutoDeck); }, "the order editor to close");
    EXPECT_THAT(g_heard, testing::Contains(RefreshCode::AutoDeckChanged));
    // Puts the default order in memory first, so that the dragged order can come back only through
    // loading.
    decks().SetDefaultOrder(stages);
    decks().LoadDeckData();
    EXPECT_EQ(classesOf(stages), expected) << "kept in the file";
}

// The same drag as in the test before, but reached through the pause panel of a real battle. It
// also checks that the button for applying the order to all copies it, says so in a message box,
// and that closing the editor leads back to the pause panel.
TEST_F(DecksJourney, InAPausedBattleTheOrderIsDraggedAndApplyingToAllIsToldInABox) {
    Player player = logIn({.stage = 6, .diamonds = 100, .things = {kRogue, kArcher}});
    GameDataManager::sharedGameDataManager()->setPrologue(false);
    // The stage has to be set up before its start is requested; the player is logged in at stage
    // 6, so stage 5 is one already reached.
    StageManager::getInstance()->initStage(TemplateManager::sharedTemplateManager()->findStageTemplateByStage(5));
    NetworkManager::sharedNetworkManager()->requestSinglePlayStart(5, false);
    player.waitFor(SceneType::Game);
    player.waitUntil([] { return GameManager::sharedGameManager()->isPlaying(); }, "play");
    player.wait(1.5f);
    player.tap(Picture{"b_pause_normal.png"});
    player.tap(Picture{"pause_btn_autosetting_normal.png"});
    player.waitFor(PopupType::AutoDeck);
    const DeckType stages{5};
    const std::vector<int> before = classesOf(stages);
    // The rotation below reaches as far as begin() + 3 and needs at least three entries.
    ASSERT_GE(before.size(), 3U);

    const engine::Size screen = engine::Director::get().getWinSize();
    const auto atList = [&](float x) { return engine::Vec2{screen.width / 2 - 234 + x, screen.height / 2 - 55 + 50}; };
    player.drag(atList(47), atList(62 * 3 + 10), 0.4f);
    player.wait(0.1f);
    std::vector<int> expected = before;
    std::rotate(expected.begin(), expected.begin() + 1, expected.begin() + 3);
    EXPECT_EQ(classesOf(stages), expected);

    player.tap(TextId{720000035});
    player.waitFor(PopupType::Message);
    EXPECT_TRUE(player.sees(TextId{720000082}));
    // DeckType 8 stands here as one of the orders that were not edited; finding the new order in
    // it shows that the copy was made.
    EXPECT_EQ(classesOf(DeckType{8}), expected) << "copied to the other orders";
    player.tap(TextId{610});
    player.tap(Picture{"b_menu_header_close_normal.png"});
    player.waitUntil([&] { return !player.sees(PopupType::AutoDeck); }, "the order editor to close");
    EXPECT_TRUE(player.sees(Picture{"pause_btn_autosetting_normal.png"})) << "back on the pause panel";
}

// Feeds a made-up opponent to the popup: one tower with two heroes, one with none. It follows the
// tooltip through its life: opened by a tap, used to look at an item, replaced by another hero's
// and closed by a tap elsewhere.
TEST_F(DecksJourney, TheOpponentsTowersShowTheirHeroesInOrderAndATappedOneInDetail) {
    Player player = logIn({.level = 20});
    Json::Value match;
    Json::Reader().parse(R"({"name": "Ragna", "level": 30,
        "units": [{"unique_id": "r1", "template_id": 110102013, "class": 2, "level": 12, "enchant_level": 2,
                   "item": [{"unique_id": "s1", "template_id": 160401111}]},
                  {"unique_id": "w1", "template_id": 110101011, "class": 1, "level": 3}],
        "defense_unit_data": [{"tower_id": 131201001, "level": 1, "units": ["r1", "w1"]},
                              {"tower_id": 131202001, "level": 1, "units": []}]})",
                         match);
    // The popup shows what MultiGameManager holds, so the opponent has to be set before it is
    // opened.
    MultiGameManager::sharedInstance()->setEnemyInfo(match);
    const ItemDataUnit* theirs = MultiGameManager::sharedInstance()->getEnemyInfoPointer()->getItemDataUnit("r1");
    ASSERT_NE(theirs, nullptr);
    EXPECT_GT(theirs->m_baseStats[ItemOptionType::AttackPower], 0) << "the tooltip shows the base figure";
    player.open(PopupType::OpponentDeck);
    EXPECT_TRUE(player.reads("Ragna's Defences"));
    EXPECT_TRUE(player.sees("2 / 12"));
    EXPECT_TRUE(player.sees("0 / 12"));
    // Each hero in a tower's order carries a flag: two for the first tower, none for the empty
    // one.
    EXPECT_EQ(player.count(Picture{"common_battleorder_flag.png"}), 2);

    const Picture rogue{"hero_rogue_3.png"};
    const Picture tooltip{"multi_unitsetting_unitdesc_bg.png"};
    player.tap(rogue);
    EXPECT_TRUE(player.sees(tooltip)) << "the same touch must not close it";
    saveScreenshot("decks-opponent");

    // The tooltip's equipment opens its information with one click, that of the view.
    int clicks = 0;
    engine::audio::setPlayObserver(
        [&](std::string_view file) { clicks += file.ends_with("effect_ui_button_click.wav"); });
    const ItemTemplate* sword = TemplateManager::sharedTemplateManager()->findItemTemplate(160401111);
    ASSERT_NE(sword, nullptr);
    player.tap(Picture{sword->icon});
    player.waitFor(PopupType::ItemInfo);
    // Taken off as soon as the item window is open: the closing that follows makes sounds of its
    // own, and the observer refers to the local variable clicks.
    engine::audio::setPlayObserver({});
    EXPECT_EQ(clicks, 1);
    player.pressBack();
    player.waitUntil([&] { return !player.sees(PopupType::ItemInfo); }, "the item information to close");

    player.tap(Picture{"hero_warrior_1.png"});
    EXPECT_EQ(player.count(tooltip), 1) << "replaced";
    // A point with no hero under it; a tap there closes the tooltip.
    player.tap(engine::Vec2{40, 160});
    EXPECT_FALSE(player.sees(tooltip));
}

// The tower's order names the hero "gone", for which the opponent's list of units has no entry.
// The popup has to keep a button for it, so that the next hero does not slip into its place, and
// the button has to bear being selected and left again.
TEST_F(DecksJourney, AnOpponentsHeroMissingFromItsListIsABlankButtonThatCanBeTappedAndLeft) {
    Player player = logIn({.level = 20});
    Json::Value match;
    Json::Reader().parse(R"({"name": "Ragna", "level": 30,
        "units": [{"unique_id": "r1", "template_id": 110102013, "class": 2, "level": 12}],
        "defense_unit_data": [{"tower_id": 131201001, "level": 1, "units": ["gone", "r1"]}]})",
                         match);
    MultiGameManager::sharedInstance()->setEnemyInfo(match);
    player.open(PopupType::OpponentDeck);
    engine::Node* gone = nullptr;
    for (engine::Node* face : Target(Picture{"b_unit_bg_tier01.png"}).findAll()) {
        // The blank button is recognised as in buttonOf, by the name of a node above its
        // background picture. Once it is found, the inner loop does no more climbing.
        for (engine::Node* up = face; up && !gone; up = up->getParent()) {
            if (up->getName() == "gone") gone = up;
        }
    }
    ASSERT_NE(gone, nullptr) << "the missing hero keeps its place in the order";
    ASSERT_NE(gone->getChildByTag(1500), nullptr) << "and its selection frame";

    player.tap(sight::middleOf(*gone));
    EXPECT_TRUE(gone->getChildByTag(1500)->isVisible());
    // Closes whatever the first selection opened, so that the next tap reaches the rogue.
    player.tap(engine::Vec2{40, 160});
    player.tap(Picture{"hero_rogue_3.png"});
    EXPECT_FALSE(gone->getChildByTag(1500)->isVisible()) << "the frame moved on";
    EXPECT_TRUE(player.sees(Picture{"multi_unitsetting_unitdesc_bg.png"}));
}

TEST_F(DecksJourney, AnOpponentsGaugeIsFullAtExactlyItsCapacityAndTheLastTowersStayInView) {
    Player player = logIn({.level = 20});
    Json::Value match;
    match["name"] = "Ragna";
    // Adds one tower whose order names the first count heroes, w1, w2 and so on. The same heroes
    // may stand in several towers here, as this is plain data and does not pass through the deck
    // rules.
    const auto garrison = [&](int towerId, int count) {
        Json::Value tower;
        tower["tower_id"] = towerId;
        tower["level"] = 1;
        tower["units"] = Json::arrayValue;
        for (int k = 1; k <= count; ++k) tower["units"].append(fmt::format("w{}", k));
        match["defense_unit_data"].append(tower);
    };
    // Thirteen units are needed for the largest garrison. They are level 1 warriors that each take
    // one point, so the number of heroes is also the figure in the gauge.
    for (int k = 1; k <= 13; ++k) {
        Json::Value unit;
        unit["unique_id"] = fmt::format("w{}", k);
        unit["template_id"] = kWarrior;
        unit["class"] = 1;
        unit["level"] = 1;
        match["units"].append(unit);
    }
    // Three towers, below, at and above the capacity of 12. The order matters: the last two have
    // to be in view, while the first has moved out above it.
    garrison(131201001, 5);
    garrison(131202001, 12);
    garrison(131202001, 13);
    MultiGameManager::sharedInstance()->setEnemyInfo(match);
    player.open(PopupType::OpponentDeck);

    EXPECT_TRUE(player.sees("FULL / 12"));
    EXPECT_TRUE(player.sees("13 / 12")) << "over the capacity is no longer full";
    EXPECT_FALSE(player.sees("5 / 12")) << "the first tower lies above the view";
    for (const engine::Node* bar : Target(Picture{"multi_unitsetting_manabar_bar.png"}).findAll()) {
        // The gauge at 13 of 12 must be no longer than the one at 12 of 12: the fill ends at 62
        // points instead of running out of its frame.
        EXPECT_FLOAT_EQ(bar->getContentSize().width, 62);
    }
}

// Goes the whole way from the base: tap the arrow tower, open its deck from the tower popup, place
// a hero and close the editor. Then the bar over the tower, the bar in the popup and the server
// all have to show the change.
TEST_F(DecksJourney, FromTheBaseATowersDefendersAreEditedAndItsBarsFollowTheSave) {
    Player player = logIn({.level = 20, .stage = 26, .things = {kWarrior, kRogue}});
    GameManager::sharedGameManager()->setFirstMultiCommandCenter(false);
    player.goTo(SceneType::MultiCommandCenter);
    // Asks for the scene at each call and gives null while another scene is current, which is why
    // the wait below tests the pointer before using it.
    const auto base = [] { return SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneMultiCommandCenter>(); };
    player.waitUntil([&] { return base() && base()->isDataReady(); }, "the base");
    player.wait(3);
    player.skipDialogues();
    for (engine::Node* child : base()->getChildren()) {
        // Scrolls the base sideways so that the arrow tower comes onto the screen; the tap further
        // down goes to its position there.
        if (auto* scroll = dynamic_cast<engine::ScrollView*>(child)) scroll->setContentOffset({-350, 0});
    }
    player.wait(0.2f);
    TowerBase* arrow = nullptr;
    for (const auto& tower : TowerManager::sharedTowerManager()->getTowers()) {
        if (tower->row().isMultiArrow()) arrow = tower;
    }
    ASSERT_NE(arrow, nullptr);
    player.tap(sight::middleOf(*arrow));
    player.waitFor(PopupType::TowerInfo);
    EXPECT_TRUE(player.sees("0/12"));

    player.tap(TextId{62003});
    player.waitFor(PopupType::SiegeDeck);
    // The editor has to open on the deck of the tower that was tapped, not on the one used last.
    EXPECT_EQ(decks().GetOpendDeckType(), DeckType::DefenceArrowTower);
    const std::string warrior = idOf(kWarrior);
    player.tap(buttonOf(player, warrior, false));
    player.tap(buttonOf(player, warrior, false));
    player.wait(0.5f);
    player.tap(Picture{"b_menu_header_close_normal.png"});
    player.waitUntil([&] { return !player.sees(PopupType::SiegeDeck); }, "the deck editor to close");
    player.settle();

    ASSERT_EQ(server().requests(Command::WarfareSetDefenseUnits).size(), 1U);
    EXPECT_TRUE(player.sees("1/12")) << "the deck's bar over the tower";
    const std::vector<engine::Node*> fills = Target(Picture{"infopopup_mana_bar.png"}).findAll();
    ASSERT_EQ(fills.size(), 1U);
    EXPECT_GT(fills.front()->getContentSize().width, 0) << "the capacity bar in the stats";
    server::Account account = server().account();
    EXPECT_EQ(server::siegeOf(account)["defense"][0]["units"], server::array({warrior}));
}

// The upgrade's gains stand beside the HP and attack rows, and the capacity gain just below the middle of its bar,
// clear of the description under it.
TEST_F(DecksJourney, ThePreviewsGainsStandByTheirRows) {
    Player player = openTower(20);
    player.tap(kUpgrade);
    std::vector<float> arrows;
    for (const engine::Node* arrow : Target(Picture{"common_upgrade_arrow.png"}).findAll()) {
        arrows.push_back(sight::middleOf(*arrow).y);
    }
    // Sorted from the top of the screen down, so that each arrow can be matched with its row by
    // index; the order in which findAll returns them is not relied on.
    std::ranges::sort(arrows, std::greater{});
    ASSERT_EQ(arrows.size(), 3u);
    const std::array<Target, 3> rows{Target("HP"), Target(TextId{1001}), Target(TextId{9204})};
    // How far each arrow stands below the middle of its row's name: level with it for HP and
    // attack, 5 points lower for the capacity.
    const std::array<float, 3> lower{0, 0, 5};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const engine::Node* name = rows[row].findReachable();
        ASSERT_NE(name, nullptr) << rows[row].describe();
        EXPECT_NEAR(arrows[row], sight::middleOf(*name).y - lower[row], 1) << rows[row].describe();
    }
    const engine::Node* description = Target(Picture{"infopopup_desc_bg.png"}).findReachable();
    ASSERT_NE(description, nullptr);
    // Even a point 5 below the arrow's middle has to lie above the top edge of the description.
    EXPECT_GT(arrows[2] - 5, description->getWorldBoundingBox().maxY()) << "the capacity gain above the description";
}

TEST_F(DecksJourney, ThePreviewClosesAtTheNextTouchAndStaysClosedWhateverTheScreensSay) {
    Player player = openTower(20);
    EXPECT_EQ(CookieManager::sharedCookieManager()->getSelectedTower(), 0) << "the tapped tower is forgotten";
    EXPECT_EQ(popup().getTowerTemplate()->id, 131202001);
    EXPECT_TRUE(player.sees("0/12"));
    player.tap(kUpgrade);
    EXPECT_TRUE(popup().isPreviewShown()) << "the touch that opened it must not close it";
    EXPECT_TRUE(player.sees("2"));
    saveScreenshot("decks-tower-preview");
    // A point outside the buttons: the touch does nothing except close the preview.
    player.tap(engine::Vec2{60, 60});
    EXPECT_FALSE(popup().isPreviewShown());

    // Any other code rebuilds the commit button; a dismissed one must not come back over the upgrade button.
    PopupManager::sharedPopupManager()->refreshPopup(RefreshCode::PopupOpened);
    player.settle();
    EXPECT_FALSE(player.sees(kCommit));
    // Opening the preview once more shows that the commit button was held back by the dismissal
    // and can still be built when it is wanted.
    player.tap(kUpgrade);
    EXPECT_TRUE(player.sees(kCommit));
    EXPECT_TRUE(server().requests(Command::WarfareTowerUpgrade).empty());
}

// The popup has to follow the server's reply: the next level's tower, a capacity of 14 instead of
// 12, and 2000 gold less. Turning to the other tower afterwards checks that the deck button opens
// the deck of the tower now shown.
TEST_F(DecksJourney, TheUpgradeIsSentAndTheReplyShowsTheNextLevelWithMoreRoom) {
    Player player = openTower(20);
    player.tap(kUpgrade);
    player.tap(kCommit);
    player.wait(3);
    const std::vector<Json::Value> sent = server().requests(Command::WarfareTowerUpgrade);
    ASSERT_EQ(sent.size(), 1U);
    // The request names the tower at its present level, 131202001; the next level, 131202002,
    // arrives with the reply.
    EXPECT_EQ(sent[0]["data"]["tower_id"].asInt(), 131202001);
    EXPECT_EQ(popup().getTowerTemplate()->id, 131202002);
    EXPECT_EQ(decks().GetDeckMaxCost(DeckType::DefenceArrowTower), 14);
    EXPECT_EQ(server().amount(server::Resource::Gold), 100000 - 2000);
    EXPECT_TRUE(player.sees("0/14"));
    saveScreenshot("decks-tower-upgraded");

    // The other tower, and its own defence deck.
    player.tap(Picture{"spin_right_normal.png"});
    EXPECT_EQ(popup().getTowerTemplate()->id, 131201001);
    player.tap(TextId{62003});
    player.waitFor(PopupType::SiegeDeck);
    EXPECT_EQ(decks().GetOpendDeckType(), DeckType::DefenceCannonTower);
}

// The tap that buys the upgrade also closes the preview, so a second tap, however soon, finds no commit button that
// the next level has taken over: each upgrade is one request, paid at the price that the button showed.
TEST_F(DecksJourney, ASecondTapOnTheCommitButtonBuysNoSecondUpgrade) {
    Player player = openTower(20);
    // Taps the same point twice, with a different gap between the taps in each round. The point is
    // passed in, because after the first tap the button can no longer be looked up.
    const auto twice = [&](engine::Vec2 commit, int round) {
        switch (round) {
            case 0:  // In one frame: the second tap comes before any reply could.
                engine::Input::get().touchBegan(commit);
                engine::Input::get().touchEnded(commit);
                engine::Input::get().touchBegan(commit);
                engine::Input::get().touchEnded(commit);
                break;
            case 1:  // While the request is out.
                player.whileNetworkHangs([&] {
                    player.tapQuickly(commit);
                    player.tapQuickly(commit);
                });
                break;
            default:  // Once the reply is in, while the upgrade's effect plays.
                player.tapQuickly(commit);
                player.wait(0.2f);
                // A failed assertion in here leaves just the lambda, so the test still goes on to
                // the checks of its round.
                ASSERT_NE(popup().getTowerTemplate()->id, 131202001 + round) << "the reply came";
                player.tapQuickly(commit);
                break;
        }
    };
    int gold = 100000;
    for (int round = 0; round < 3; ++round) {
        // Refers to the template of the level before the purchase. The popup moves on to the next
        // level's template, while this one stays as it was, so the id and the cost can still be
        // compared after the upgrade.
        const TowerTemplate& tower = *popup().getTowerTemplate();
        ASSERT_EQ(tower.id, 131202001 + round);
        player.tap(kUpgrade);
        const int cost = tower.getUpgradeCost(tower.upgrade_lv);
        const std::string shown = UtilString::getNumberString(cost);
        // The price on the button is compared with the template's, and the same figure is taken
        // from the gold below, so what is shown and what is paid can't drift apart.
        ASSERT_TRUE(player.sees(shown)) << shown;
        twice(player.reach(kCommit), round);
        player.wait(3);
        const std::vector<Json::Value> sent = server().requests(Command::WarfareTowerUpgrade);
        // The requests add up over the rounds: one after the first, two after the second, three
        // after the third. A second purchase in any round would make the count too high.
        ASSERT_EQ(sent.size(), static_cast<size_t>(round + 1)) << "round " << round;
        EXPECT_EQ(sent.back()["data"]["tower_id"].asInt(), tower.id);
        gold -= cost;
        EXPECT_EQ(server().amount(server::Resource::Gold), gold) << "round " << round;
        EXPECT_FALSE(popup().isPreviewShown());
        EXPECT_FALSE(player.sees(kCommit));
    }
    saveScreenshot("decks-tower-after-second-taps");
}

// A tower that the upgrade's reply names and the tables lack leaves the popup with no tower to show; a refresh that
// comes while the upgrade plays must not rebuild the commit button for it.
TEST_F(DecksJourney, AnUpgradeToATowerTheTablesLackLeavesThePopupStanding) {
    Player player = openTower(20);
    player.tap(kUpgrade);
    // Replaces the server's own reply to the upgrade. The id in it matches no row of the tower
    // templates, so looking it up yields no template.
    server().answerWith(
        Command::WarfareTowerUpgrade,
        R"({"resources": [], "defense_unit_data": [{"tower_id": 131202999, "level": 2, "units": []}]})");
    player.tap(kCommit);
    EXPECT_EQ(popup().getTowerTemplate(), nullptr);
    PopupManager::sharedPopupManager()->refreshPopup(RefreshCode::PopupOpened);
    player.wait(3);
    // The popup has to live through the refresh and through the three seconds in which the
    // upgrade's effect plays, all without a tower template.
    EXPECT_TRUE(player.sees(PopupType::TowerInfo));
    saveScreenshot("decks-tower-unknown-upgrade");
}

// Opened with no tower stored, the popup shows the multi-cannon tower; a deck filled to its limit says "FULL" and
// draws both of its bars to their ends.
TEST_F(DecksJourney, WithoutAStoredTowerTheCannonTowerShowsAndAFullDeckSaysSo) {
    Player player = logIn({.level = 20, .things = {kWarrior}});
    constexpr DeckType kCannon = DeckType::DefenceCannonTower;
    Json::Value units(Json::arrayValue);
    units.append(idOf(kWarrior));
    // Sets the tower up from the start with the given capacity and puts the warrior in. It is
    // called twice: with 100, which leaves ample room, to learn what the hero costs, and then with
    // just that cost, so that nothing remains.
    const auto garrison = [&](int maxCost) {
        decks().ResetDeck(kCannon);
        decks().SetTowerInfo(kCannon, 131201001, 1);
        decks().SetMaxCost(kCannon, maxCost);
        decks().setDeck(kCannon, units);
    };
    garrison(100);
    ASSERT_EQ(decks().GetDeckList(kCannon).size(), 1u);
    const int cost = decks().GetDeckList(kCannon).front().cost;
    garrison(cost);
    ASSERT_EQ(decks().GetDeckRemainCost(kCannon), 0);

    player.open(PopupType::TowerInfo);
    EXPECT_EQ(popup().getTowerTemplate()->id, 131201001);
    // The limit shown is the hero's own cost: with a cost of 1 the text reads "FULL/1".
    EXPECT_TRUE(player.sees(fmt::format("FULL/{}", cost)));
    for (const std::string_view fill : {"multi_unitsetting_manabar_bar.png", "infopopup_mana_bar.png"}) {
        const std::vector<engine::Node*> bars = Target(Picture{std::string(fill)}).findAll();
        ASSERT_EQ(bars.size(), 1u) << fill;
        // The expected length is the width of the bar's own picture, loaded anew, so the test does
        // not depend on a fixed number.
        const float full = kit::sprite(std::string("ui_nonpack/") + std::string(fill))->getContentWidth();
        EXPECT_FLOAT_EQ(bars.front()->getContentSize().width, full) << fill;
    }
}

// At level 3 the needed level, 5, is on show from the start. Tapping the upgrade button then gives
// a message in place of the preview, so no commit button can be reached.
TEST_F(DecksJourney, TooLowAPlayerIsToldTheLevelThatTheUpgradeNeeds) {
    Player player = openTower(3);
    EXPECT_TRUE(player.sees("5"));
    player.tap(kUpgrade);
    EXPECT_TRUE(player.reads("Reach player level 5"));
    EXPECT_FALSE(popup().isPreviewShown());
}

TEST_F(DecksJourney, ARankChangePlaysOnceAndEndsByItself) {
    Player player = logIn({.level = 20});
    struct Case {
        // A move from one rank to another, the kind of change it should be taken for, and the
        // number of lit marks when the effect begins. That number belongs to the old rank:
        // 670402001 starts with four lit, although the new rank, 670403001, has three.
        int before, after;
        TierGradeState state;
        int litAtFirst;
    };
    const std::array cases{Case{670403001, 670402001, TierGradeState::GradeUp, 3},
                           Case{670402001, 670403001, TierGradeState::GradeDown, 4},
                           Case{670401001, 670305001, TierGradeState::TierUp, 5},
                           Case{670305001, 670401001, TierGradeState::TierDown, 1}};
    MultiBattleInfoDataManager& standings = *MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager();
    for (const Case& rank : cases) {
        // The old rank has to be stored first, because the second call works out the kind of
        // change by comparing the new rank with it.
        standings.setMyWarfareTemplate(rank.before);
        standings.tierGradeEffectState(rank.after);
        ASSERT_EQ(standings.getTierGradeState(), rank.state);
        player.open(PopupType::TierGradeEffect);
        player.wait(0.3f);
        EXPECT_EQ(player.count(Picture{"multi_tiericon_grade_icon.png"}), rank.litAtFirst) << rank.after;
        if (rank.state == TierGradeState::GradeUp) {
            player.wait(1.1f);
            saveScreenshot("decks-rank-up");
        }
        player.waitUntil([&] { return !player.sees(PopupType::TierGradeEffect); }, "the effect to end", 10);
        // Once the effect has played, the state is back at None, so the same change is not shown
        // again.
        EXPECT_EQ(standings.getTierGradeState(), TierGradeState::None) << "shown once";
    }
    // With no change left to show, the popup must not stay open when it is called for.
    PopupManager::sharedPopupManager()->showPopup(PopupType::TierGradeEffect, false);
    player.wait(0.2f);
    EXPECT_FALSE(player.sees(PopupType::TierGradeEffect));
}

// The lost grade's mark slides away and fades while the rank still stands; only then does the rank fade.
TEST_F(DecksJourney, ALostGradesMarkFadesBeforeTheRank) {
    Player player = logIn({.level = 20});
    MultiBattleInfoDataManager& standings = *MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager();
    standings.setMyWarfareTemplate(670402001);
    standings.tierGradeEffectState(670403001);
    player.open(PopupType::TierGradeEffect);
    // Gathers the opacity of the grade frames as displayed, sorted so that the faintest is first
    // and the strongest last.
    const auto opacities = [] {
        std::vector<int> found;
        for (const engine::Node* frame : Target(Picture{"multi_tiericon_grade_bg.png"}).findAll()) {
            found.push_back(frame->getDisplayedOpacity());
        }
        std::ranges::sort(found);
        return found;
    };
    // The list is empty until the effect has built its frames, so that is tested before front() is
    // read. A lowest value of 255 means that all of the frames have fully appeared.
    player.waitUntil([&] { return !opacities().empty() && opacities().front() == 255; }, "the rank to show");
    // Any value clearly under 255 would do; 200 tells that the first mark has begun to fade while
    // it is still on the screen.
    player.waitUntil([&] { return opacities().front() < 200; }, "a mark to fade");
    EXPECT_EQ(opacities().size(), 5u);
    // If the whole rank were fading along with the mark, the highest value would have dropped as
    // well.
    EXPECT_EQ(opacities().back(), 255) << "the rest of the rank stands while the mark falls";
    player.waitUntil([&] { return !player.sees(PopupType::TierGradeEffect); }, "the effect to end", 10);
}

}  // namespace
