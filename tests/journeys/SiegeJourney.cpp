// The siege base: the own towers and the way to an opponent, the building site before sieges open, and the search.
#include "battle/hud/GameUILayer.h"
#include "battle/results/GameUIResultLayer.h"
#include "battle/session/GameManager.h"
#include "battle/session/MultiGameManager.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerManager.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/decks/DeckManager.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/siege/MultiBattleInfoDataManager.h"
#include "engine/core/Director.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilJson.h"
#include "foundation/vocabulary/Palette.h"
#include "modes/siege/SceneMultiCommandCenter.h"
#include "net/NetworkManager.h"
#include "popups/units/decks/PopupTowerInfoWindow.h"
#include "rig/RigAniNode.h"
#include "rig/RigSkeleton.h"
#include "scenes/lobby/hub/LobbyHeader.h"
#include "server/families/Siege.h"
#include "server/model/Inventory.h"
#include "server/model/Populace.h"
#include "social/OtherUserCommunityManager.h"
#include "support/BattleStarts.h"
#include "support/Journey.h"
#include "support/Tables.h"
#include "templates/CharacterTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/TowerTemplate.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"

namespace {

// The tests log in at this stage for an open base and at one less, 25, for the building site, so
// the two values straddle the condition that decides between them.
constexpr int kOpenStage = 26;  // One past the stage that opens sieges.
constexpr TextId kSiegeCaption{63402};
constexpr TextId kAttackCaption{8221};
constexpr TextId kGiveUpQuestion{720000861};
constexpr TextId kSearching{8201};
constexpr TextId kSettlingNow{720000018};
constexpr TextId kOk{610};
constexpr TextId kFriendlySiege{71016};
constexpr TextId kFriendlySiegeLocked{71017};
constexpr TextId kPointUnit{8804};

GameManager& game() {
    return *GameManager::sharedGameManager();
}
MultiGameManager& siege() {
    return *MultiGameManager::sharedInstance();
}
TowerManager& towers() {
    return *TowerManager::sharedTowerManager();
}

// Looks at the scene's direct children alone and takes the first scroll view. Callers fetch it
// anew for each use, since a change of scene leaves an earlier reference pointing into a scene
// that is no longer shown.
engine::ScrollView& scrollOf(engine::Node& scene) {
    for (engine::Node* child : scene.getChildren()) {
        if (auto* scroll = dynamic_cast<engine::ScrollView*>(child)) return *scroll;
    }
    // The function returns a reference and so has no null to give back; a scene without a scroll
    // view ends the journey here.
    throw JourneyStopped("no scroll view");
}

// Searches depth first and never tests the node passed in. A child's whole subtree is searched
// before its next sibling, so a match deep inside the first child wins over a direct match further
// along. Returns null when nothing fits.
template <typename T>
T* firstIn(engine::Node& node) {
    for (engine::Node* child : node.getChildren()) {
        if (auto* found = dynamic_cast<T*>(child)) return found;
        if (T* inner = firstIn<T>(*child)) return inner;
    }
    return nullptr;
}

// Unlike firstIn, this tests the node itself before its children. The image is matched by the end
// of its name, so a folder in front of the file name makes no difference.
const engine::Sprite* spriteOf(const engine::Node& node, std::string_view image) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    if (sprite && sprite->getImageName().ends_with(image)) return sprite;
    for (const engine::Node* child : node.getChildren()) {
        if (const engine::Sprite* found = spriteOf(*child, image)) return found;
    }
    return nullptr;
}

// Null while a scene of another type is current, which is why the waits test base() before they
// ask whether its data is ready. Call it afresh after each change of scene instead of keeping the
// pointer.
SceneMultiCommandCenter* base() {
    return SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneMultiCommandCenter>();
}

// The fixture of the siege tests. Its helpers build on one another: findOpponent goes through
// enterBase, and towerWhere reads whichever towers the tower manager holds at the moment of the
// call.
class SiegeJourney : public Journey {
protected:
    /// In the own base, once both replies have come and the first look has ended.
    Player enterBase(int stage = kOpenStage) {
        Player player = logIn(starts::besieger(stage));
        // The second argument is true from stage 26 on and false at 25, so the helper is told
        // whether to expect an open base or the building site.
        starts::enterSiegeBase(player, stage > kOpenStage - 1);
        return player;
    }
    /// Where a tower stands on the screen.
    static engine::Vec2 onScreen(const TowerBase& tower) { return sight::middleOf(tower); }
    // Takes a predicate of TowerKind as a pointer to member, so one search serves arrow, cannon
    // and castle. Returns the first tower that fits, or null; tests that dereference the result at
    // once rely on an earlier check or on the base having that tower.
    static TowerBase* towerWhere(bool (TowerKind::*kind)() const) {
        for (const auto& tower : towers().getTowers()) {
            // The inner parentheses are needed: a call binds tighter than the .* operator, so
            // without them the line would not compile.
            if ((tower->row().*kind)()) return tower;
        }
        return nullptr;
    }
    // Ends in standby, with the opponent's base shown and the siege not yet begun; the tests that
    // use it start from there.
    Player findOpponent() {
        Player player = enterBase();
        starts::findSiegeOpponent(player);
        return player;
    }
};

TEST_F(SiegeJourney, TheOwnBaseShowsTheTowersOfTheDefenceDecksAndOpensATowerWhenTouched) {
    Player player = enterBase();
    EXPECT_EQ(base()->getMode(), SceneMultiCommandCenter::Mode::OwnBase);
    TowerBase* arrow = towerWhere(&TowerKind::isMultiArrow);
    ASSERT_NE(arrow, nullptr);
    // Compares the tower on the field with the one the deck manager names for that deck, so a
    // tower of the right kind but the wrong level would fail here.
    EXPECT_EQ(arrow->getID(), DeckManager::sharedDeckManager()->GetTowerId(DeckType::DefenceArrowTower));
    EXPECT_NE(towerWhere(&TowerKind::isMultiCannon), nullptr);
    EXPECT_NE(towerWhere(&TowerKind::isMultiCastle), nullptr);
    EXPECT_TRUE(player.sees(Picture{"multi_b_menu_battlelog_normal.png"}));
    // A content offset is the negative of the content's x at the left screen edge. This one brings
    // x 1200 to the right edge: on a window 480 wide it would be -720.
    scrollOf(*base()).setContentOffset({-(1200 - engine::Director::get().getWinSize().width), 0});
    player.wait(0.2f);
    EXPECT_TRUE(player.sees(Picture{"multi_tierflag_bg.png"}));
    saveScreenshot("siege-base-gate");

    scrollOf(*base()).setContentOffset({-350, 0});
    player.wait(0.2f);
    saveScreenshot("siege-base");
    // The level tooltip hangs a little further left than in the lobbies.
    player.hold(Picture{"ui_nonpack/header_userinfo_bg.png"}, 0.3f, [&] {
        // The lookup runs inside the hold, while the finger is still down, because the tooltip is
        // part of the button's pressed picture.
        auto* header = firstIn<LobbyHeader>(*base());
        auto* level = header ? firstIn<kit::Button>(*header) : nullptr;
        ASSERT_NE(level, nullptr);
        const auto* tooltip = firstIn<engine::NineSlice>(*level->getPressedImage());
        ASSERT_NE(tooltip, nullptr);
        // The tooltip's middle belongs 125 to the right of the screen's middle (-170 + 295), so at
        // x 365 on a window 480 wide.
        EXPECT_FLOAT_EQ(sight::middleOf(*tooltip).x, engine::winSize().width / 2 - 170 + 295);
    });
    // The tower's place is worked out after the scrolling above, as a position on the screen read
    // earlier would be off by the distance scrolled.
    player.tap(onScreen(*towerWhere(&TowerKind::isMultiArrow)));
    player.waitFor(PopupType::TowerInfo);
    // The header's level button rests while the popup has the screen.
    auto* header = firstIn<LobbyHeader>(*base());
    ASSERT_NE(header, nullptr);
    ASSERT_NE(firstIn<kit::Button>(*header), nullptr);
    EXPECT_FALSE(firstIn<kit::Button>(*header)->isEnabled());
    const auto* popup = PopupManager::sharedPopupManager()->findPopupAs<PopupTowerInfoWindow>(PopupType::TowerInfo);
    ASSERT_NE(popup, nullptr);
    // The popup must be about the touched tower; that some tower popup opened would not be enough.
    EXPECT_TRUE(popup->getTowerTemplate()->isMultiArrow());
}

// A tower looks pressed while it is touched and no longer. A touch that moves the field opens nothing; nor does one
// lifted off the tower without moving it, as a drag upwards, and neither leaves the tower darkened.
TEST_F(SiegeJourney, ATowerLooksPressedOnlyWhileItIsTouched) {
    Player player = enterBase();
    scrollOf(*base()).setContentOffset({-500, 0});
    player.wait(0.5f);
    TowerBase* arrow = towerWhere(&TowerKind::isMultiArrow);
    ASSERT_NE(arrow, nullptr);
    // Reads the red part of the tower's tint as a number from 0 to 255. Adding 0.5 rounds to the
    // nearest, so a stored 119.99 reads as 120 and not 119. Without a skeleton it gives -1, which
    // matches none of the expected values.
    const auto redOf = [arrow] {
        const auto* body = firstIn<RigAniNode>(*arrow);
        const RigSkeleton* skeleton = body ? body->getRigSkeleton() : nullptr;
        return skeleton ? static_cast<int>(skeleton->getColor().r * 255 + 0.5f) : -1;
    };
    // Aims 50 above the tower's middle and works the point out at each call, because the first
    // drag moves the field and the tower with it.
    const auto onTower = [arrow] { return onScreen(*arrow) + engine::Vec2{0, 50}; };

    const float offset = scrollOf(*base()).getContentOffset().x;
    player.drag(onTower(), onTower() - engine::Vec2{150, 0});
    // Makes sure the drag really moved the field; otherwise the two checks after it would say
    // nothing about a scrolling touch.
    EXPECT_NE(scrollOf(*base()).getContentOffset().x, offset);
    EXPECT_FALSE(player.sees(PopupType::TowerInfo));
    EXPECT_EQ(redOf(), 255) << "after moving the field";

    player.wait(2);
    // Kept in a constant so that both ends of the drag have the same x. The movement is then
    // purely vertical and leaves the sideways offset alone.
    const engine::Vec2 from = onTower();
    player.drag(from, {from.x, 300});
    EXPECT_FALSE(player.sees(PopupType::TowerInfo));
    EXPECT_EQ(redOf(), 255) << "lifted off the tower";

    // The tint is checked inside the hold, before the finger lifts. Lifting it on the same spot
    // counts as a tap, so the popup is expected straight after.
    player.hold(onTower(), 0.2f, [&] { EXPECT_EQ(redOf(), 120) << "while held"; });
    EXPECT_TRUE(player.sees(PopupType::TowerInfo));
    EXPECT_EQ(redOf(), 255) << "once tapped";
}

TEST_F(SiegeJourney, TheBaseComesBackWhereItWasLeft) {
    Player player = enterBase();
    scrollOf(*base()).setContentOffset({-200, 0});
    player.goTo(SceneType::WorldMap);
    player.goTo(SceneType::MultiCommandCenter);
    // Having the scene is not enough: the offset is read once the base reports its data ready.
    player.waitUntil([] { return base() && base()->isDataReady(); }, "the base");
    EXPECT_FLOAT_EQ(scrollOf(*base()).getContentOffset().x, -200);
}

TEST_F(SiegeJourney, TheFirstLookScrollsInFromTheCastleAndATouchSpeedsItUp) {
    Player player = logIn({.level = 20, .stage = kOpenStage});
    // Must be set before the scene is entered, since the base uses the flag up on arrival: it
    // already reads false a moment later.
    game().setFirstMultiCommandCenter(true);
    player.goTo(SceneType::MultiCommandCenter);
    player.waitUntil([] { return base() && base()->isDataReady(); }, "the base");
    player.wait(0.2f);
    EXPECT_FALSE(game().isFirstMultiCommandCenter());
    // While the field scrolls by itself the player cannot drag it. This flag turning true again
    // further down is how the test knows that the scroll has ended.
    EXPECT_FALSE(scrollOf(*base()).isTouchEnabled());
    // Five times faster, the two seconds of the scroll are over well within one.
    player.tap(engine::Vec2{240, 200});
    // At normal speed the scroll would still be running here. At five times the speed its two
    // seconds take 0.4, which fits into this wait.
    player.wait(0.6f);
    EXPECT_TRUE(scrollOf(*base()).isTouchEnabled());
    // The speed belongs to the whole game and not to this scene, so it has to be back at 1 once
    // the scroll is over.
    EXPECT_FLOAT_EQ(engine::Director::get().getGameSpeed(), 1);
    player.wait(2);
    EXPECT_TRUE(player.sees(kSiegeCaption));
}

TEST_F(SiegeJourney, JustOpenedTheBaseWaitsForBothTowersDefendersBeforeItsMenus) {
    Player player = logIn({.level = 20, .stage = kOpenStage});
    // With the first look switched off, the defenders' arrival is the one thing the menus wait for
    // in this test.
    game().setFirstMultiCommandCenter(false);
    game().setGainWarfareDirect(true);
    player.goTo(SceneType::MultiCommandCenter);
    player.waitUntil([] { return base() && base()->isDataReady(); }, "the base");
    // The sequence stands at 5 once both towers are done. Nobody was put into the defence decks
    // here, so it has to get there with no defender to walk in.
    player.waitUntil([] { return game().getGainWarfareSequence() == 5; }, "both towers' defenders");
    EXPECT_FALSE(game().isGainWarfareDirect());
    player.wait(2);
    EXPECT_TRUE(player.sees(kSiegeCaption));
}

TEST_F(SiegeJourney, TheDefendersWalkInOnceBesideTheirTowersBeneathThePanelOfTheirDeck) {
    Player player = logIn({.level = 20,
                           .stage = kOpenStage,
                           .things = {110101011, 110102011, 110103011, 110104011},
                           .more = [](server::World& world, server::Account& account) {
                               // Edits the server's copy of the base during login, so the decks
                               // already hold the heroes when the client first asks for them.
                               Json::Value& defence = server::baseOf(world, account);
                               // The four heroes of the seed are the last things of the account.
                               const std::size_t first = account.things.size() - 4;
                               // The first three heroes go to entry 0 and the fourth to entry 1.
                               // With ten things on the account, first is 6: things 6, 7 and 8 man
                               // entry 0 and thing 9 mans entry 1.
                               for (std::size_t i = 0; i < 4; ++i) {
                                   defence[i < 3 ? 0 : 1]["units"].append(account.things[first + i].uniqueId);
                               }
                           }});
    game().setFirstMultiCommandCenter(false);
    game().setGainWarfareDirect(true);
    player.goTo(SceneType::MultiCommandCenter);
    player.waitUntil([] { return base() && base()->isDataReady(); }, "the base");
    player.wait(0.1f);
    // Confirms that entry 0 of the server's base is the arrow tower's deck, which the positions
    // checked below depend on.
    ASSERT_EQ(DeckManager::sharedDeckManager()->GetDeckList(DeckType::DefenceArrowTower).size(), 3u);
    const TowerBase* arrow = towerWhere(&TowerKind::isMultiArrow);
    ASSERT_NE(arrow, nullptr);
    // Collects the units that are direct children of the character layer, in child order. It reads
    // the layer anew at each call, so it shows units added or removed in between.
    const auto defenders = [] {
        std::vector<CharacterBase*> found;
        for (engine::Node* child : CharacterManager::sharedCharacterManager()->getCharacterLayer()->getChildren()) {
            if (auto* unit = dynamic_cast<CharacterBase*>(child)) found.push_back(unit);
        }
        return found;
    };
    ASSERT_EQ(defenders().size(), 4u);
    for (const CharacterBase* unit : defenders()) EXPECT_EQ(unit->getNowAniType(), AniType::Move);
    // Scrolls so that the arrow tower stands 300 from the left screen edge, which leaves room in
    // the picture for the defenders coming in.
    scrollOf(*base()).setContentOffset({-(arrow->getPositionX() - 300), 0});
    player.wait(0.3f);
    saveScreenshot("siege-garrison-walking-in");

    player.waitUntil([] { return game().getGainWarfareSequence() == 5; }, "both towers' defenders");
    EXPECT_FALSE(game().isGainWarfareDirect());
    // Three to the arrow tower, in two columns, the last of the deck standing first and nearest.
    // The arrow tower stands nearer the castle, with the cannon tower and its defender further out.
    const TowerBase* cannon = towerWhere(&TowerKind::isMultiCannon);
    ASSERT_NE(cannon, nullptr);
    std::vector<float> xs;
    for (const CharacterBase* unit : defenders()) {
        const float x = unit->getPositionX();
        // Keeps the units between the two towers. The cannon tower's own defender stands beyond
        // the cannon tower, at a smaller x, and drops out, which leaves three of the four.
        if (x < arrow->getPositionX() && x > cannon->getPositionX()) xs.push_back(x);
    }
    ASSERT_EQ(xs.size(), 3u);
    // The front slot lies 45 before the tower's front edge. With the tower at x 600 and a front
    // half width of 50, front is 505.
    const float front = arrow->getPositionX() - arrow->getWidthHalfFront() - 45;
    // In that example the three stand at 505, 520 and 445. The order is left open because child
    // order need not follow the slots; the tolerance of 2 is far below the gap of 15 between the
    // closest slots.
    EXPECT_THAT(xs, testing::UnorderedElementsAre(testing::FloatNear(front, 2), testing::FloatNear(front + 15, 2),
                                                  testing::FloatNear(front - 60, 2)));
    player.wait(2);
    saveScreenshot("siege-garrison");
    EXPECT_TRUE(player.sees(Picture{"multi_structure_name_bg.png"}));
    EXPECT_TRUE(player.sees(kSiegeCaption));
    // At level 20 the first-level towers may be raised.
    const auto* badge = firstIn<engine::NineSlice>(*towerWhere(&TowerKind::isMultiArrow));
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->isVisible());

    // The button beside the deck's cost opens that deck, and takes no touch while a popup is open.
    kit::Button* deckButton = firstIn<kit::Button>(*towerWhere(&TowerKind::isMultiArrow));
    ASSERT_NE(deckButton, nullptr);
    EXPECT_TRUE(deckButton->isEnabled());
    // Pressed, it shows its own picture as it stands, not a darkened one.
    ASSERT_NE(deckButton->getPressedImage(), nullptr);
    EXPECT_EQ(deckButton->getPressedImage()->getColor(), palette::kWhite);
    player.tap(sight::middleOf(*deckButton));
    player.waitFor(PopupType::SiegeDeck);
    player.wait(0.2f);
    // The button's state is checked after a short wait and not directly after the popup appears,
    // to give the scene time to react to it.
    EXPECT_FALSE(deckButton->isEnabled());
    player.pressBack();
    // Waits for the popup count to reach zero, since any popup still open would keep the button at
    // rest.
    player.waitUntil([] { return PopupManager::sharedPopupManager()->getPopupCount() == 0; }, "the deck closed");
    player.wait(0.2f);
    EXPECT_TRUE(deckButton->isEnabled());

    // The tower popup's own tower takes its garrison along when it closes.
    player.tap(onScreen(*towerWhere(&TowerKind::isMultiArrow)));
    player.waitFor(PopupType::TowerInfo);
    player.pressBack();
    player.waitUntil([] { return PopupManager::sharedPopupManager()->getPopupCount() == 0; }, "the tower popup closed");
    player.wait(0.2f);
    // The count has to match the one before the popup opened: a lower one would mean that the
    // popup's tower had taken the field's defenders with it, a higher one that it had left its own
    // behind.
    EXPECT_EQ(defenders().size(), 4u);

    // A saved deck in another order stands anew, its last entry in the first slot; an unchanged one stays as it is.
    const auto nearest = [&] {
        const CharacterBase* found = nullptr;
        for (const CharacterBase* unit : defenders()) {
            // A tolerance of 2 picks out the front slot alone, as its neighbours stand 15 and 60
            // away.
            if (std::abs(unit->getPositionX() - front) < 2) found = unit;
        }
        return found;
    };
    DeckManager& decks = *DeckManager::sharedDeckManager();
    ASSERT_NE(nearest(), nullptr);
    EXPECT_EQ(nearest()->getID(), decks.GetDeckList(DeckType::DefenceArrowTower).back().templateId);
    const std::vector<CharacterBase*> before = defenders();
    towerWhere(&TowerKind::isMultiArrow)->refreshUnitDeckData();
    // Compares pointers, so it holds only if the very same units are still there in the same
    // order. Units rebuilt with equal values would fail.
    EXPECT_EQ(defenders(), before);
    // A copy and not a reference: the entry is removed from the deck on the next line and is still
    // needed to add it again.
    const UnitDeckData first = decks.GetDeckList(DeckType::DefenceArrowTower).front();
    decks.RemoveUnitToDeck(DeckType::DefenceArrowTower, first.uniqueId);
    // Adding appends, so a deck of A, B, C becomes B, C, A. A is now the last entry and must stand
    // in the front slot, which the last check on it confirms.
    ASSERT_TRUE(decks.AddUnitToDeck(DeckType::DefenceArrowTower, first));
    towerWhere(&TowerKind::isMultiArrow)->refreshUnitDeckData();
    player.wait(0.1f);
    ASSERT_EQ(defenders().size(), 4u);
    ASSERT_NE(nearest(), nullptr);
    EXPECT_EQ(nearest()->getID(), first.templateId);

    // Walking in happens once: coming back shows them standing at once.
    player.goTo(SceneType::WorldMap);
    player.goTo(SceneType::MultiCommandCenter);
    player.waitUntil([] { return base() && base()->isDataReady(); }, "the base");
    player.wait(0.1f);
    // No time for a walk is allowed after the return, so a unit in its moving animation here would
    // mean that the walk-in had started over.
    for (const CharacterBase* unit : defenders()) EXPECT_NE(unit->getNowAniType(), AniType::Move);
}

TEST_F(SiegeJourney, TheTowerPopupsOwnTowerBringsNoSecondGarrisonOntoTheBaseNorEndsTheWalkIn) {
    // Three defenders walk in to the arrow tower; the cannon tower's deck is empty.
    Player player = logIn({.level = 20,
                           .stage = kOpenStage,
                           .things = {110101011, 110102011, 110103011},
                           .more = [](server::World& world, server::Account& account) {
                               Json::Value& defence = server::baseOf(world, account);
                               // The three heroes given at login are the last things of the
                               // account, so counting back three finds the first of them.
                               const std::size_t first = account.things.size() - 3;
                               for (std::size_t i = 0; i < 3; ++i) {
                                   defence[0]["units"].append(account.things[first + i].uniqueId);
                               }
                           }});
    game().setFirstMultiCommandCenter(false);
    game().setGainWarfareDirect(true);
    player.goTo(SceneType::MultiCommandCenter);
    player.waitUntil([] { return base() && base()->isDataReady(); }, "the base");
    player.wait(0.3f);
    const auto defenders = [] {
        std::vector<const CharacterBase*> found;
        for (engine::Node* child : CharacterManager::sharedCharacterManager()->getCharacterLayer()->getChildren()) {
            if (const auto* unit = dynamic_cast<const CharacterBase*>(child)) found.push_back(unit);
        }
        return found;
    };
    ASSERT_EQ(defenders().size(), 3u);
    // Asserted and not merely expected: the test is about a popup opened during the walk, and it
    // proves nothing if the defenders have already arrived.
    for (const CharacterBase* unit : defenders()) ASSERT_EQ(unit->getNowAniType(), AniType::Move) << "still walking";

    // Opened while they walk, the popup shows its tower alone, and then the tower with the empty deck.
    const TowerBase* arrow = towerWhere(&TowerKind::isMultiArrow);
    ASSERT_NE(arrow, nullptr);
    player.tap(onScreen(*arrow));
    player.waitFor(PopupType::TowerInfo);
    EXPECT_EQ(defenders().size(), 3u) << "only the field's own defenders stand on the base";
    // Turns the popup on to its next tower, the one with the empty deck. A tower with nobody to
    // wait for must not report the base's walk-in as finished.
    player.tap(Picture{"spin_right_normal.png"});
    player.wait(0.2f);
    EXPECT_EQ(defenders().size(), 3u);
    EXPECT_TRUE(game().isGainWarfareDirect()) << "the walk-in waits for the arrow tower's defenders";

    // The walk-in has to finish by itself after the popup's interference, with the units at rest
    // in the same three slots as without a popup.
    player.waitUntil([] { return game().getGainWarfareSequence() == 5; }, "both towers' defenders");
    const float front = arrow->getPositionX() - arrow->getWidthHalfFront() - 45;
    std::vector<float> xs;
    for (const CharacterBase* unit : defenders()) {
        EXPECT_NE(unit->getNowAniType(), AniType::Move);
        xs.push_back(unit->getPositionX());
    }
    EXPECT_THAT(xs, testing::UnorderedElementsAre(testing::FloatNear(front, 2), testing::FloatNear(front + 15, 2),
                                                  testing::FloatNear(front - 60, 2)));
}

// A chieftain who mans a base is visited there: the reply brings the base, the points and the place, and no village.
TEST_F(SiegeJourney, AVisitShowsTheOtherBaseAndItsFriendlySiegeWaitsForTheSiegesToOpen) {
    // One stage short of the opening, so that the visit works while the friendly siege is still
    // locked.
    Player player = logIn({.level = 20, .stage = kOpenStage - 1});
    server().addAccount({.name = "Bjorn", .level = 5});
    std::string bjorn;
    server().service().edit([&](server::World& world) {
        server::Account& other = *world.findAccountByName("Bjorn");
        // Copied out of the edit, because the visit is asked for by this id after the edit has
        // ended.
        bjorn = other.uuid;
        server::siegeOf(other)["score"] = 40;
        server::Inventory inventory(world, other);
        // The granted hero becomes the last of Bjorn's things, which is why things.back() is the
        // one to put into the tower below. Granting anything else in between would man the tower
        // with the wrong thing.
        inventory.grant(server::heroOfClass(3, 1));
        for (Json::Value& tower : server::baseOf(world, other)) {
            // Raises one tower from 131202001 to 131202002. The later checks use the new id to
            // tell Bjorn's arrow tower from one that is still at the first level.
            if (tower["tower_id"].asInt() != 131202001) continue;
            tower["tower_id"] = 131202002;
            tower["level"] = 2;
            tower["units"].append(other.things.back().uniqueId);
        }
    });
    NetworkManager::sharedNetworkManager()->requestUserVisitInfo(bjorn);
    player.waitUntil([] { return base() && base()->isDataReady(); }, "the visited base");
    player.wait(4);
    saveScreenshot("siege-visit");
    // Bjorn alone has points: the plate beside his name tells them, with his place among one.
    EXPECT_EQ(siege().getEnemyInfo().m_name, "Bjorn");
    EXPECT_TRUE(player.reads("40" + formatText(kPointUnit))) << player.describeScreen();
    // The visited chieftain's name stands in the dark band along the foot of its plate, as on the lobby's header.
    const engine::Node* name = Target("Bjorn").findReachable();
    const engine::Sprite* plate = spriteOf(*base(), "header_userinfo_name_bg.png");
    ASSERT_NE(name, nullptr);
    ASSERT_NE(plate, nullptr);
    // Both boxes are taken in world coordinates, since the name and the plate may hang under
    // different parents.
    const engine::Rect nameBox = name->getWorldBoundingBox();
    const engine::Rect plateBox = plate->getWorldBoundingBox();
    EXPECT_GT(nameBox.x, plateBox.x);
    EXPECT_LT(nameBox.maxX(), plateBox.maxX());
    // The middle of the name belongs 7 above the plate's lower edge, give or take 1. On failure
    // the plate's box is printed to show where it really stood.
    EXPECT_NEAR(nameBox.y + nameBox.height / 2, plateBox.y + 7, 1)
        << plateBox.x << "," << plateBox.y << " " << plateBox.width << "x" << plateBox.height;
    EXPECT_FALSE(siege().isStandby());
    EXPECT_NE(towerWhere(&TowerKind::isMultiArrow), nullptr);
    EXPECT_EQ(towerWhere(&TowerKind::isMultiArrow)->getID(), 131202002);
    EXPECT_TRUE(player.sees(kFriendlySiege));
    EXPECT_FALSE(player.sees(kSiegeCaption));

    player.tap(kFriendlySiege);
    // The tap is answered with the reason, and the deck popup stays shut.
    EXPECT_TRUE(player.sees(kFriendlySiegeLocked));
    EXPECT_FALSE(player.sees(PopupType::SiegeDeck));

    // The player's own decks, asked for before the visit began, arrive late: the visited base stays.
    NetworkManager::sharedNetworkManager()->requestWarfareGetDecksInfo();
    // Waits until the server has seen the request; otherwise the checks below could run before the
    // late reply had any chance to replace the visited base.
    player.waitUntil([this] { return !server().requests(Command::WarfareGetDecksInfo).empty(); }, "the decks");
    player.waitUntil([] { return base() && base()->isDataReady(); }, "the visited base again");
    player.settle();
    EXPECT_TRUE(OtherUserCommunityManager::sharedOtherUserCommunityManager()->getGoVisitState());
    ASSERT_NE(towerWhere(&TowerKind::isMultiArrow), nullptr);
    // The visit flag alone could stay set while the towers changed, so the tower's id is checked
    // too: it must still be Bjorn's raised one.
    EXPECT_EQ(towerWhere(&TowerKind::isMultiArrow)->getID(), 131202002);
    EXPECT_EQ(siege().getEnemyInfo().m_name, "Bjorn");
}

/// Visits Bjorn's base and puts the warrior into the attack deck of a friendly siege, whose Start is then in sight.
void pickTheFriendlySiegeDeck(const Player& player) {
    // Sets the opponent directly from JSON in the form of the server's data, so no second account
    // is needed. This has to come before the visit, which shows the base described here.
    siege().setEnemyInfo(UtilJson::str2json(R"({"uuid": "bjorn", "name": "Bjorn", "level": 5, "warfare_id": 670805001,
        "defense_unit_data": [{"tower_id": 131202002, "level": 2}, {"tower_id": 131201001, "level": 1}]})"));
    OtherUserCommunityManager* community = OtherUserCommunityManager::sharedOtherUserCommunityManager();
    // The visit state is set before the scene is asked for, so that the base opens as a visited
    // one.
    community->setGoVisitState(true);
    community->goVisitCommandCenter();
    player.waitUntil([] { return base() && base()->isDataReady(); }, "the visited base");
    player.wait(4);
    EXPECT_FALSE(siege().isStandby());

    player.tap(kFriendlySiege);
    player.waitFor(PopupType::SiegeDeck);
    player.wait(1);
    // The spot is looked up once and tapped twice, so the second tap does not depend on the
    // picture still being found there.
    const engine::Vec2 hero = player.reach(Picture{"hero_warrior_1.png"});
    player.tap(hero);
    player.tap(hero);
    player.wait(0.5f);
}

TEST_F(SiegeJourney, AFriendlySiegeStartsFromTheAttackDeckWithoutAskingTheServer) {
    Player player = logIn({.level = 20, .stage = kOpenStage, .things = {110101011}});
    pickTheFriendlySiegeDeck(player);
    player.tap(Target("Start"));
    player.waitFor(SceneType::Game, 20);
    // Neither a match nor a start may reach the server, in contrast to a siege against a found
    // opponent, which sends one of each.
    EXPECT_TRUE(server().requests(Command::WarfareStart).empty());
    EXPECT_TRUE(server().requests(Command::WarfareMatch).empty());
    EXPECT_FALSE(siege().isStandby());
}

// The back key that comes while the visit fades into the friendly siege does nothing, as during any fade: it would
// otherwise take the player home from a battle already set up, and the next battle that sets up no mode of its own,
// such as a friendly arena match, would be fought as a siege.
TEST_F(SiegeJourney, TheBackKeyWhileAFriendlySiegeFadesInLeavesItGoingOn) {
    Player player = logIn({.level = 20, .stage = kOpenStage, .things = {110101011}});
    pickTheFriendlySiegeDeck(player);
    // The back key has to land during the fade, so the tap must return at once instead of waiting
    // for the scene to change.
    player.tapQuickly(player.reach(Target("Start")));
    player.waitUntil([] { return siege().isMultiMode(); }, "the friendly siege set up");
    // Together with the wait before it, this pins down the moment under test: the battle is
    // already set up while the visit is still the current scene.
    ASSERT_EQ(player.scene(), SceneType::Visit);

    player.pressBack();
    player.waitFor(SceneType::Game, 20);
    // Reaching the battle is not enough; it must also still be in siege mode, which going back
    // would have ended.
    EXPECT_TRUE(siege().isMultiMode());
}

TEST_F(SiegeJourney, BeforeSiegesOpenBuildersWalkToTheSitesThatTellWhy) {
    Player player = enterBase(kOpenStage - 1);
    EXPECT_EQ(base()->getMode(), SceneMultiCommandCenter::Mode::Construction);
    EXPECT_FALSE(player.sees(kSiegeCaption));
    TowerBase* site = nullptr;
    int builders = 0;
    for (const auto& tower : towers().getTowers()) {
        // The castle's site also counts as a construction building and has to be ruled out, so
        // that the tap below lands on the site of a tower.
        if (tower->row().isMultiConstructionBuilding() && !tower->row().isMultiConstructionCastle()) site = tower;
    }
    // The builders are looked for among the siblings of the first tower, which share its parent
    // node. A unit counts as a builder if it has a target tower.
    for (engine::Node* child : towers().getTowers().front()->getParent()->getChildren()) {
        auto* unit = dynamic_cast<CharacterBase*>(child);
        if (unit && unit->getTargetTower()) ++builders;
    }
    EXPECT_EQ(builders, 2);
    ASSERT_NE(site, nullptr);
    player.wait(2);
    saveScreenshot("siege-construction");
    player.tap(onScreen(*site));
    player.wait(0.5f);
    EXPECT_TRUE(base()->hasDialogue());
}

TEST_F(SiegeJourney, AMatchShowsTheOpponentInStandbyAfterASecondAndTheBackKeyAsksToGiveUp) {
    Player player = findOpponent();
    saveScreenshot("siege-standby");
    // Exactly one request: entering standby must not search a second time.
    EXPECT_EQ(server().requests(Command::WarfareMatch).size(), 1u);
    EXPECT_TRUE(siege().isStandby());
    EXPECT_EQ(base()->getMode(), SceneMultiCommandCenter::Mode::Standby);
    EXPECT_TRUE(player.reads(siege().getEnemyName()));
    EXPECT_NE(towerWhere(&TowerKind::isMultiArrow), nullptr);
    EXPECT_TRUE(player.sees(kAttackCaption));

    player.pressBack();
    player.waitFor(PopupType::AskSiegeGiveUp);
    EXPECT_TRUE(player.sees(kGiveUpQuestion));
    player.pressBack();  // Cancel
    player.wait(0.5f);
    // Closing the question with the back key counts as cancelling, so the opponent is still there
    // and the question can be asked again.
    EXPECT_TRUE(siege().isStandby());

    player.pressBack();
    player.waitFor(PopupType::AskSiegeGiveUp);
    player.tap(kOk);
    // Waits for the mode and not for the scene type: standby and the own base are the same type of
    // scene, so waiting for the type would be satisfied before anything changed.
    player.waitUntil([] { return base() && base()->getMode() == SceneMultiCommandCenter::Mode::OwnBase; }, "own base");
    EXPECT_FALSE(siege().isStandby());
}

TEST_F(SiegeJourney, InStandbyTheOpponentsDefencesOpenFromItsButtonAndFromItsTowers) {
    Player player = findOpponent();
    player.tap(Picture{"multi_b_multidefense_normal.png"});
    player.waitFor(PopupType::OpponentDeck);
    EXPECT_TRUE(player.reads(siege().getEnemyName()));
    player.tap(Picture{"b_menu_header_close_normal.png"});
    player.waitUntil([&] { return !player.sees(PopupType::OpponentDeck); }, "the opponent's defences to close");

    // Moves the field so that the arrow tower is within reach; its place on the screen is read
    // after the scroll has taken effect.
    scrollOf(*base()).setContentOffset({-350, 0});
    player.wait(0.2f);
    player.tap(onScreen(*towerWhere(&TowerKind::isMultiArrow)));
    // The same touch that opens the tower popup in the own base has to open the opponent's decks
    // in standby.
    player.waitFor(PopupType::OpponentDeck);
    EXPECT_FALSE(player.sees(PopupType::TowerInfo)) << "an opponent's tower is not upgraded from here";
}

TEST_F(SiegeJourney, TheAttackDeckStartsTheSiegeAndItsResultMovesThePoints) {
    Player player = findOpponent();
    starts::attackSiegeOpponent(player);
    EXPECT_EQ(DeckManager::sharedDeckManager()->GetDeckList(DeckType::SiegeAttack).size(), 1u);
    ASSERT_EQ(server().requests(Command::WarfareStart).size(), 1u);
    EXPECT_FALSE(siege().isStandby());

    // Ends the battle on the spot without playing it out. What matters here is what follows: the
    // one result sent and the points it brings.
    game().gameOver(true);
    player.wait(3);
    player.settle();
    ASSERT_EQ(server().requests(Command::WarfareResult).size(), 1u);
    // A copy of the account as it is now, taken after the result has arrived, so that the score
    // includes this siege.
    server::Account account = server().account();
    EXPECT_GT(server::siegeOf(account)["score"].asInt(), 0);

    // The battle's HUD has slid away from under the result.
    player.waitUntil(
        [] {
            const GameUIResultLayer* result = UtilGame::getGameUILayer()->getResultLayer();
            // The result layer may not exist yet, so the pointer is tested before the layer is
            // asked whether it takes taps.
            return result && result->acceptsTaps();
        },
        "the result's buttons");
    player.wait(0.2f);  // For the buttons to fade in, as the picture shows them.
    EXPECT_FALSE(player.sees(Picture{"ui_nonpack/common_header_bg.png"}));
    EXPECT_FALSE(player.sees(Picture{"b_pause_normal.png"}));
    saveScreenshot("siege-result");
}

TEST_F(SiegeJourney, AReplyWithinTheFirstSecondStillShowsTheSearchForASecond) {
    Player player = enterBase();
    player.tap(kSiegeCaption);
    player.waitFor(SceneType::MultiFindUser);
    // Half a second lies well inside the second for which the search has to stay visible, even
    // though the opponent is already known.
    player.wait(0.5f);
    EXPECT_TRUE(player.sees(kSearching));
    // Standby shows that the reply has been taken in. With the search still on the screen, it is
    // the minimum time and not the server that holds the scene.
    EXPECT_TRUE(siege().isStandby());
    EXPECT_EQ(player.scene(), SceneType::MultiFindUser);
    player.waitFor(SceneType::MultiCommandCenter);
}

TEST_F(SiegeJourney, AFailedSearchLeadsBackToTheOwnBaseEvenWhenItsBoxIsClosedByTheBackKey) {
    Player player = enterBase();
    // Arranged before the tap, so that the very first search meets the error.
    server().arrange(Command::WarfareMatch, {.error = server::Error::NotFound});
    player.tap(kSiegeCaption);
    player.waitFor(PopupType::SiegeMatchFailed);
    player.pressBack();
    player.waitFor(SceneType::MultiCommandCenter);
    player.waitUntil([] { return base() && base()->isDataReady(); }, "the base");
    EXPECT_EQ(base()->getMode(), SceneMultiCommandCenter::Mode::OwnBase);
}

TEST_F(SiegeJourney, ASearchAnsweredWithoutAnOpponentLeadsBackToTheOwnBase) {
    Player player = enterBase();
    // The request succeeds but its answer holds no opponent. This takes another path than the
    // error in the test before, and it must not leave the player stuck in the search.
    server().answerWith(Command::WarfareMatch, "null");
    player.tap(kSiegeCaption);
    player.waitUntil([&] { return !server().requests(Command::WarfareMatch).empty(); }, "the search");
    // The search screen has no way out of its own: the failure's box leads back.
    player.waitFor(TemplateManager::sharedTemplateManager()->getErrorCodeTextString(0));
    player.tap(kOk);
    player.waitFor(SceneType::MultiCommandCenter);
    player.waitUntil([] { return base() && base()->isDataReady(); }, "the base");
    EXPECT_EQ(base()->getMode(), SceneMultiCommandCenter::Mode::OwnBase);
    EXPECT_FALSE(siege().isStandby());
}

TEST_F(SiegeJourney, WhileTheSeasonIsTalliedTheStartButtonCountsDownAndExplains) {
    Player player = enterBase();
    // Puts the present inside the tally: it began one second ago and ends in 125 000 milliseconds,
    // which is 2 minutes and 5 seconds.
    MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager()->insertRewardResetTime(
        GameDataManager::sharedGameDataManager()->getServerTime() - 1000,
        GameDataManager::sharedGameDataManager()->getServerTime() + 125'000);
    player.wait(0.2f);
    // After the wait about 124.8 seconds are left. Whole seconds are shown, rounded down: 124 is 2
    // minutes and 4 seconds.
    EXPECT_TRUE(player.reads("2 : 4"));
    // Found by its picture, because during the tally the button shows the countdown.
    player.tap(Picture{"common_b_start_normal.png"});
    EXPECT_TRUE(player.sees(kSettlingNow));
    EXPECT_TRUE(server().requests(Command::WarfareMatch).empty());
}

TEST_F(SiegeJourney, WithAllPlaysUsedTheStartWarnsAndSendsNothing) {
    Player player = enterBase();
    // Sets the count of plays directly, so the limit is reached without fighting the sieges.
    ResourceManager::getInstance()->setMultiPlayCount(10);
    player.tap(kSiegeCaption);
    player.waitFor(PopupType::SiegeStartWarning);
    EXPECT_TRUE(server().requests(Command::WarfareMatch).empty());
    EXPECT_EQ(player.scene(), SceneType::MultiCommandCenter);
    // The log line proves that the tap reached the start handler. Without it, a tap that missed
    // the button would also explain why nothing was sent.
    EXPECT_THAT(logged(engine::LogLevel::Info), testing::Contains("[SceneMultiCommandCenter::onBattleStart]"));
}

}  // namespace
