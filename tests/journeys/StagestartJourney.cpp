/*
 * Plays through the party editor, the stage popup, battles and their repeats, and the level-up
 * popup, and compares what the screen shows with what the client's managers hold and what the
 * server has stored. A test starts from a seeded account; some go on through a fixture method that
 * leads to the stage popup or to the editor's second party. Popups and scenes read shared
 * singletons for decks, the stage, the reserved stage and the running repeat, so a test that sets
 * these by hand does it before opening what reads them. Requests counted on the server tell a
 * choice that was saved from one the client refused.
 */
#include "battle/machine/HumanTank.h"
#include "battle/missiles/MissileBase.h"
#include "battle/missiles/MissileManager.h"
#include "battle/session/GameManager.h"
#include "battle/session/SceneGame.h"
#include "battle/units/CharacterBase.h"
#include "data/decks/DeckManager.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/player/GameDataManager.h"
#include "data/stage/ContinueBattleManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Director.h"
#include "engine/input/Input.h"
#include "engine/text/Label.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/vocabulary/Palette.h"
#include "scenes/units/TeamUIManager.h"
#include "server/core/Clock.h"
#include "server/model/Events.h"
#include "support/Journey.h"
#include "templates/CharacterTemplate.h"
#include "templates/SkillTemplate.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/TowerTemplate.h"
#include "ui/PopupBaseWindow.h"
#include "ui/PopupManager.h"
#include "ui/dialogs/UnitFigure.h"
#include "ui/kit/ScrollList.h"

namespace {

constexpr TextId kOk{913};
constexpr TextId kStart{8904};
constexpr TextId kAutoSetting{720000057};
constexpr TextId kAllClasses{6901};
constexpr TextId kRepeatNeedsStars{720000702};
constexpr TextId kRepeatOutOfGold{720000707};
constexpr TextId kArenaTab{720000849};
constexpr TextId kFirstParty{720000834};
constexpr TextId kSecondParty{720000835};
constexpr TextId kThirdParty{720000836};
constexpr TextId kNeedsEveryClass{720000837};

const Picture kRepeatToggle{"stageinfo_toggle_continuous_off.png"};
const Picture kRogue{"hero_rogue_1.png"};
// A unit dropped at this point joins the party.
constexpr engine::Vec2 kOnTheField{350, 230};
// A unit dropped here joins nothing, and the party keeps its size.
constexpr engine::Vec2 kOffTheField{60, 20};
constexpr int kCastle = 10;         // Midgard's last stage.
constexpr float kBattleSpeed = 12;  // The most that the frame clock allows.
// Seconds waited between two looks at a running battle. At twelvefold speed that is about six
// seconds of play.
constexpr float kTurn = 0.5f;
constexpr float kBattlePatience = 700;  // Seconds: the realm ends a stage soon after its star time.

/// With the warrior that every player starts with, one of each class.
const std::vector kOtherClasses{110102011, 110103012, 110104011, 110105013, 110106011, 110107011};

// The fixture counts parties from 1, as the client does, while the server's account keeps them
// from 0: party 2 here is parties[1] there.
class StagestartJourney : public Journey {
protected:
    static size_t sizeOfParty(int party) {
        return DeckManager::sharedDeckManager()->GetDeckList(DeckManager::partyDeck(party)).size();
    }

    // The seed is taken by value because its scene is overwritten: whatever scene the caller set
    // has no effect. The popup opens at the stage the account has reached, so a test that wants an
    // earlier one seeds a later stage and steps back with the arrow.
    Player openStage(Seed seed) {
        seed.scene = SceneType::WorldMap;
        const Player player = logIn(seed);
        player.passAnnouncements();
        player.tap(Picture{"challenge_worldmap_marker_02.png"});
        player.waitFor(PopupType::StageInfo);
        return player;
    }

    /// The figures of that template that stand in the stage popup.
    static int figuresOf(int templateId) {
        // Walks the whole tree below a node and adds up the matches. It is a std::function because
        // it calls itself by name. A figure without a unit, or a unit without a template, counts
        // as none.
        const std::function<int(const engine::Node*)> count = [&](const engine::Node* node) {
            const auto* figure = dynamic_cast<const UnitFigure*>(node);
            int found = figure && figure->getUnit() && figure->getUnit()->getCharacterTemplate() &&
                                figure->getUnit()->getCharacterTemplate()->id == templateId
                            ? 1
                            : 0;
            for (const engine::Node* child : node->getChildren()) found += count(child);
            return found;
        };
        // With the popup closed the answer is 0 as well, so a check for 0 means something only
        // beside a check that finds another figure.
        const engine::Node* popup = PopupManager::sharedPopupManager()->findPopup(PopupType::StageInfo);
        return popup ? count(popup) : 0;
    }

    // At level 40 the second party is open. The units are added to the warrior of the start, and
    // leaving one class out gives a player who cannot fill a party.
    Player editSecondParty(std::vector<int> units) {
        const Player player = logIn({.level = 40, .things = std::move(units)});
        player.open(PopupType::PartyEdit);
        player.skipDialogues();
        player.tap(kSecondParty);
        return player;
    }
};

// Tries to leave with the party empty, fills it by dragging, by tapping and by the automatic
// choice, and then leaves with it selected.
TEST_F(StagestartJourney, APartyMustBeFilledBeforeItBecomesTheSelectedOne) {
    const Player player = editSecondParty(kOtherClasses);
    player.pressBack();
    EXPECT_TRUE(player.sees(kNeedsEveryClass));
    // This closes only the message. The editor stays open on the second party, as the drags that
    // follow need.
    player.pressBack();

    player.drag(player.reach(kRogue), kOffTheField, 1);
    EXPECT_EQ(sizeOfParty(2), 0);
    player.drag(player.reach(kRogue), kOnTheField, 1);
    EXPECT_EQ(sizeOfParty(2), 1);
    const engine::Vec2 golem = player.reach(Picture{"hero_golem_1.png"});
    // The first tap picks the golem and the second, at the same point, puts it into the party. The
    // point is taken once beforehand, so both taps are sure to go to the same place.
    player.tap(golem);
    saveScreenshot("party-editor-picked");
    player.tap(golem);
    EXPECT_EQ(sizeOfParty(2), 2);

    player.tap(kAutoSetting);
    saveScreenshot("party-editor");
    // The party is full now, so the same key that was refused above closes the editor and saves.
    player.pressBack();
    EXPECT_FALSE(player.sees(PopupType::PartyEdit));
    const Json::Value saved = server().requests(Command::SaveDeck).back()["data"];
    EXPECT_EQ(saved["main_deck_no"], 2);
    // All three parties are sent together with the number of the selected one, not just the party
    // that was edited.
    EXPECT_EQ(saved["decks"].size(), 3u);
    server::Account account = server().account();
    EXPECT_EQ(account.selectedParty, 2);
    // The account owns one unit of each class, so the automatic choice can only arrive at the same
    // units as the first party.
    EXPECT_EQ(account.parties[1], account.parties[0]);
}

// Changing between parties is more lenient than leaving the editor: an incomplete party is stored
// without a message, but it does not become the selected one.
TEST_F(StagestartJourney, SwitchingPartiesSavesAnIncompleteOneAndKeepsTheSelection) {
    const Player player = editSecondParty(kOtherClasses);
    player.drag(player.reach(kRogue), kOnTheField, 1);
    ASSERT_EQ(sizeOfParty(2), 1);
    player.tap(kThirdParty);
    EXPECT_FALSE(player.sees(kNeedsEveryClass));
    ASSERT_EQ(server().requests(Command::SaveDeck).size(), 1u);
    const server::Account account = server().account();
    EXPECT_EQ(account.selectedParty, 1);
    // A stored party keeps a place for every class, with an empty string where no unit stands. So
    // the filled places are counted and not the size.
    EXPECT_EQ(std::ranges::count_if(account.parties[1], [](const std::string& unit) { return !unit.empty(); }), 1);

    player.tap(kSecondParty);  // Nothing changed on the third.
    EXPECT_EQ(server().requests(Command::SaveDeck).size(), 1u);
    EXPECT_EQ(sizeOfParty(2), 1);
}

// At level 3 the later parties have buttons without their names. The arena's tab is not there at
// all.
TEST_F(StagestartJourney, ANewPlayersLaterPartiesAreLockedAndTheArenaTabHidden) {
    const Player player = logIn({.level = 3, .things = kOtherClasses});
    player.open(PopupType::PartyEdit);
    player.skipDialogues();
    EXPECT_TRUE(player.sees(kFirstParty));
    EXPECT_FALSE(player.sees(kSecondParty));
    EXPECT_FALSE(player.sees(kThirdParty));
    EXPECT_FALSE(player.sees(kArenaTab));

    // The first locked button belongs to the second party. Its message names the level from the
    // same manager that decides when the party opens, so the test holds if that level changes.
    player.tap(Target(Picture{"partyedit_partybtn_normal.png"}).nth(0));
    EXPECT_TRUE(
        player.reads(formatText(TextId{720000833}, GameDataManager::sharedGameDataManager()->getPartyOpenLevel(2))));
    player.pressBack();
    // Tapping a locked party must not select it.
    EXPECT_EQ(GameDataManager::sharedGameDataManager()->getSelectedPartyIndex(), 1);
    EXPECT_TRUE(player.sees(kFirstParty));
}

// Going from an unfinished party to the arena is refused, unlike going to another party.
TEST_F(StagestartJourney, AnUnfinishedPartyKeepsTheEditorOnItsTab) {
    const Player player = logIn({.level = 40, .stage = 30, .things = kOtherClasses});
    player.open(PopupType::PartyEdit);
    player.skipDialogues();
    player.tap(kSecondParty);
    player.drag(player.reach(kRogue), kOnTheField, 1);
    player.tap(kArenaTab);
    EXPECT_TRUE(player.sees(kNeedsEveryClass));
    player.pressBack();
    EXPECT_TRUE(player.sees(TextId{583}));  // Still choosing among the parties
    // The unit placed is still there to go on with, yet neither the parties nor the arena's deck
    // were sent.
    EXPECT_EQ(sizeOfParty(2), 1);
    EXPECT_TRUE(server().requests(Command::SaveDeck).empty());
    EXPECT_TRUE(server().requests(Command::ArenaSetDeck).empty());
}

// With a warrior and a rogue alone the party cannot be completed, so insisting on every class
// would shut the player in.
TEST_F(StagestartJourney, APlayerWhoLacksAClassCanLeaveTheEditor) {
    const Player player = editSecondParty({110102011});
    player.tap(kAutoSetting);
    // The automatic choice places both units the player owns, one for each of their classes, and
    // leaves the other places empty.
    ASSERT_EQ(sizeOfParty(2), 2);
    player.pressBack();
    EXPECT_FALSE(player.sees(PopupType::PartyEdit));
    // The attempt is dropped on leaving: the party is empty again and nothing was sent.
    EXPECT_EQ(sizeOfParty(2), 0);
    EXPECT_TRUE(server().requests(Command::SaveDeck).empty());
}

TEST_F(StagestartJourney, ThePartyListEndsTenPointsAfterItsLastUnitAndStopsSevenUnitsBeforeIt) {
    std::vector things = kOtherClasses;
    // Six other classes, the warrior of the start and these three make the ten units counted
    // below. Three of the ten are rogues.
    things.insert(things.end(), {110102011, 110102011, 110103012});
    const Player player = logIn({.level = 40, .things = things});
    player.open(PopupType::PartyEdit);
    player.skipDialogues();
    // Searches depth first and returns the first list it meets. The return type is written out
    // because the branches return a pointer and nullptr, from which it could not be deduced.
    const std::function<kit::ScrollList*(engine::Node*)> find = [&](engine::Node* node) -> kit::ScrollList* {
        if (auto* list = dynamic_cast<kit::ScrollList*>(node)) return list;
        for (engine::Node* child : node->getChildren()) {
            if (kit::ScrollList* list = find(child)) return list;
        }
        return nullptr;
    };
    kit::ScrollList* list = find(PopupManager::sharedPopupManager()->findPopup(PopupType::PartyEdit));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getCellCount(), 10);
    // Ten units of 60 points each and ten points behind the last one.
    EXPECT_FLOAT_EQ(list->getContainerSize().width, 610);

    // Far beyond the end on purpose. Rebuilding the list has to bring the offset back to its
    // limit.
    list->setContentOffset({-1000, 0});
    player.tap(kAutoSetting);
    // The view shows seven units, 420 points, of the 600 that ten units take, so the list stops at
    // -180.
    EXPECT_FLOAT_EQ(list->getContentOffset().x, 420 - 600);
    // A valid place in the list of ten, but not in the list that the class tab leaves: three
    // rogues take 180 points and fit into the view.
    list->setContentOffset({-100, 0});
    player.tap(Picture{fmt::format("team_unitlist_tab_{}.png", TeamUIManager::getStrFileNameUnit(2))});
    ASSERT_EQ(list->getCellCount(), 3);
    EXPECT_FLOAT_EQ(list->getContentOffset().x, 0) << "a short list stands at its start";
}

// A press turns into a drag when it is held. Each interruption comes before that point, and the
// waiting press has to be forgotten.
TEST_F(StagestartJourney, APressThatIsCancelledOrSentToTheBackgroundStartsNoDrag) {
    const std::vector<std::pair<const char*, std::function<void()>>> interruptions{
        {"cancelled", [] { engine::Input::get().cancelTouches(); }},
        {"background", [] { PopupManager::sharedPopupManager()->refreshPopup(RefreshCode::EnteredBackground); }},
    };
    const Player player = editSecondParty(kOtherClasses);
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        engine::Input::get().touchBegan(player.reach(kRogue));
        interrupt();
        // Twice as long as the press in the next test needs to become a drag, so a press still
        // pending would show itself here.
        player.wait(2);
        EXPECT_FALSE(DeckManager::sharedDeckManager()->IsDrag());
        // In the background case the finger was never lifted. This ends its touch before the tap
        // below begins a new one.
        engine::Input::get().cancelTouches();
        // A unit still held would be dropped into the party by this tap.
        player.tap(kOnTheField);
        EXPECT_EQ(sizeOfParty(2), 0);
        // The next round needs the rogue in the list again, so the choice of class is undone.
        player.tap(kAllClasses);  // The field's tap chose the class of its place.
    }
}

// The opposite of the test before: this refresh reaches the popup in the middle of a press as
// well, but it must not end it.
TEST_F(StagestartJourney, CollectionMarksArrivingDuringAPressLetItsDragGoOn) {
    const Player player = editSecondParty(kOtherClasses);
    const engine::Vec2 rogue = player.reach(kRogue);
    engine::Input::get().touchBegan(rogue);
    PopupManager::sharedPopupManager()->refreshPopup(RefreshCode::CollectionInfo);
    player.wait(1);
    EXPECT_TRUE(DeckManager::sharedDeckManager()->IsDrag());
    engine::Input::get().touchMoved(kOnTheField);
    // The move and the release each get a moment of their own, so that the drag is seen on the
    // field before it ends there.
    player.wait(0.1f);
    engine::Input::get().touchEnded(kOnTheField);
    player.wait(0.1f);
    EXPECT_EQ(sizeOfParty(2), 1);
}

// Leaving by the back key is enough to store the deck, with no separate button to save it.
TEST_F(StagestartJourney, TheArenaDeckIsSavedOnLeavingItsTab) {
    const Player player = logIn({.level = 40, .stage = 30, .things = kOtherClasses});
    player.open(PopupType::PartyEdit);
    player.skipDialogues();
    player.tap(kArenaTab);
    player.tap(kAutoSetting);
    saveScreenshot("arena-deck");
    player.pressBack();
    EXPECT_TRUE(player.popups().empty());
    // One unit for each of the seven classes, and the client agrees that the deck is full.
    EXPECT_EQ(server().account().sections["arena_deck"].size(), 7);
    EXPECT_TRUE(DeckManager::sharedDeckManager()->isFullDeck(DeckType::Arena));
}

// The account owns two numina. Tapping one it lacks shows what that one is, and tapping the second
// of its own changes the choice.
TEST_F(StagestartJourney, OnlyAnOwnedNumenCanBeChosen) {
    constexpr int kFreyja = 110302101;
    constexpr int kFreyr = 110320101;
    std::vector things = kOtherClasses;
    things.insert(things.end(), {kFreyja, kFreyr});
    const Player player = openStage({.level = 3, .stage = 2, .things = things});
    player.tap(Target(Picture{"b_skill_disabled.png"}).nth(0));
    EXPECT_TRUE(player.reads("Elune"));  // The row begins at the selected Freyja.
    player.pressBack();

    // Counted before the choice changes, so that the 0 found afterwards is known to come from the
    // redrawing.
    EXPECT_EQ(figuresOf(kFreyja), 1);
    player.tap(Picture{"b_skill_god_07.png"});
    player.settle();
    saveScreenshot("stage-numen");
    const ItemDataUnitPtr chosen = ItemDataManager::sharedItemDataManager()->getSelectedNumenItemData();
    // The client is asked for the template, the server for the unique id: the choice is stored as
    // the very thing owned and not as its kind.
    EXPECT_EQ(chosen->m_templateId, kFreyr);
    EXPECT_EQ(server().account().numen, chosen->m_uniqueId);
    // Redrawn once the server has stored the choice.
    EXPECT_EQ(figuresOf(kFreyja), 0);
    // Exactly one, so the new figure has replaced the old one and was not drawn twice.
    EXPECT_EQ(figuresOf(kFreyr), 1);
}

// The second party differs from the first in its rogue alone, whose transcendence mark on the
// screen tells which party is shown.
TEST_F(StagestartJourney, TheStagePopupSwitchesToAFullPartyOnly) {
    constexpr int kRogueTemplate = 110102011;
    const Picture kTranscended{"common_icon_tier06_transcendence01.png"};
    std::vector things = kOtherClasses;
    things.push_back(kRogueTemplate);
    std::string secondRogue;
    const Player player =
        openStage({.level = 40, .stage = 2, .things = things, .more = [&](server::World&, server::Account& account) {
                       for (server::Thing& thing : account.things) {
                           if (thing.templateId != kRogueTemplate) continue;
                           // Place 1 of the first party holds its rogue, and that one stays as it
                           // is. Only the other rogue is raised and remembered.
                           if (thing.uniqueId == account.parties[0][1]) continue;
                           thing.transcendenceLevel = 1;
                           secondRogue = thing.uniqueId;
                       }
                       // A copy of the full first party with one unit exchanged is full too, which
                       // the switch requires. The third party is emptied for the refusal.
                       account.parties[1] = account.parties[0];
                       account.parties[1][1] = secondRogue;
                       account.parties[2] = {};
                   }});
    // The seeding has to have found a second rogue. With an empty id the second party would lack a
    // class and the switch would fail for another reason.
    ASSERT_FALSE(secondRogue.empty());
    // The first party shows no mark, so the mark's appearance later can only come from the switch.
    EXPECT_FALSE(player.sees(kTranscended));

    // The buttons with this picture belong to the parties not selected: with the first one chosen,
    // index 0 is the second party and index 1 the third.
    const Target partyButton = Picture{"gameready_partybtn_normal.png"};
    player.tap(partyButton.nth(1));  // The third party is empty.
    EXPECT_TRUE(player.sees(kNeedsEveryClass));
    player.pressBack();
    EXPECT_TRUE(server().requests(Command::SaveDeck).empty());

    player.tap(partyButton.nth(0));
    player.waitUntil([&] { return player.sees(kTranscended); }, "the second party's transcended rogue");
    saveScreenshot("stage-second-party");
    // The one request belongs to this switch. The refused one before it sent nothing.
    EXPECT_EQ(server().requests(Command::SaveDeck).size(), 1u);
    EXPECT_EQ(server().account().selectedParty, 2);
    EXPECT_EQ(ItemDataManager::sharedItemDataManager()->getSelectedUnitItemData(2)->m_uniqueId, secondRogue);

    player.tap(Picture{"b_menu_header_close_normal.png"});
    player.open(PopupType::PartyEdit);
    player.skipDialogues();
    EXPECT_GE(player.count(kTranscended), 2);  // On the field and in the list.
    saveScreenshot("party-editor-transcended");
}

// Hurries through the battle until shortly before the warning, then goes on at normal speed to see
// the warning and, at the end of the star time, the event that follows it.
TEST_F(StagestartJourney, TheClockWarnsHalfAMinuteBeforeTheStarTime) {
    const Player player =
        openStage({.level = 40, .stage = kCastle + 1, .more = [](server::World&, server::Account& account) {
                       account.stars[kCastle] = 3;
                   }});
    player.tap(Target(Picture{"stageinfo_stagenavi_prev_normal.png"}).nth(0));
    player.tap(kStart);
    player.waitFor(SceneType::Game, 60);
    const GameManager& game = *GameManager::sharedGameManager();
    SceneGame::current()->getHumanTank()->setSuper(true);  // The battle lasts to the star time, whatever its draws.
    const double countdown = StageManager::getInstance()->getStageTimeCountdown();
    const double caution = StageManager::getInstance()->getCautionTime();
    // The moment of the warning is the countdown less the caution time, which has to lie after the
    // start of the battle.
    ASSERT_GT(countdown, caution);
    // Stops eight seconds before the warning. One turn covers about six seconds of play, so the
    // last one cannot run past the warning.
    for (float waited = 0; !game.isEnded() && game.getPlayTime() < countdown - caution - 8; waited += kTurn) {
        ASSERT_LT(waited, kBattlePatience) << "after " << game.getPlayTime() << " s of play";
        player.skipDialogues();
        // Set again in each turn, so that the battle keeps this speed even if the game has changed
        // it in between.
        engine::Director::get().setGameSpeed(kBattleSpeed);
        player.wait(kTurn);
    }
    // At twelvefold speed the eight seconds left would pass in less than one, too quickly to check
    // that the warning is not there yet and then see it come.
    engine::Director::get().setGameSpeed(1);
    ASSERT_FALSE(game.isEnded()) << "after " << game.getPlayTime() << " s of play";
    EXPECT_FALSE(player.reads("Hurry!"));
    player.waitUntil([&] { return player.reads("Hurry!"); }, "the warning", 20);
    EXPECT_GT(game.getPlayTime(), countdown - caution);
    saveScreenshot("battle-hurry");

    // Then the realm's wrath falls on the field, once, when the star time is over.
    const StageTemplate& stage = *StageManager::getInstance()->getStageTemplate();
    // The event is chosen by the stars won. There is no entry used past index 2, so a count of 3,
    // as seeded for this stage, is held at 2.
    const StageTemplate::Countdown& event = stage.countdowns[std::min(StageManager::getInstance()->getStarCount(), 2)];
    const SkillTemplate* wrath = TemplateManager::sharedTemplateManager()->findSkillTemplate(event.skill_id);
    ASSERT_NE(wrath, nullptr);
    // The log tells how often the event was started, which the missiles on the field cannot, since
    // one event may bring several.
    const auto timesFallen = [this] {
        return std::ranges::count_if(logged(engine::LogLevel::Info), [](const std::string& line) {
            return line.starts_with("[GameManager::updatePlayTime] time event");
        });
    };
    // Looks for a missile that belongs to the event and has the skill's own missile template, so
    // the shots of the units in the battle do not count.
    const auto falling = [wrath] {
        return std::ranges::any_of(MissileManager::sharedMissileManager()->getMissiles(), [wrath](const auto* missile) {
            return missile->getOwnerType() == MissileOwnerType::Event &&
                   missile->getMissileTemplate()->id == wrath->missile_id;
        });
    };
    EXPECT_EQ(timesFallen(), 0);
    player.waitUntil([&] { return timesFallen() > 0; }, "the realm's wrath", 60);
    EXPECT_GE(game.getPlayTime(), countdown);
    player.waitUntil(falling, "its missiles", 5);
    player.wait(5);
    // Five more seconds of play after the first missiles bring no second event.
    EXPECT_EQ(timesFallen(), 1);
    saveScreenshot("battle-wrath");
}

// Both arrows share one picture, index 0 leading back and index 1 forward.
TEST_F(StagestartJourney, TheArrowsStayWithinTheStagesReachedAndStartNeedsHearts) {
    const Player player = openStage(
        {.level = 3, .stage = 2, .things = kOtherClasses, .more = [](server::World&, server::Account& account) {
             account.resources[server::Resource::Heart] = 0;
         }});
    saveScreenshot("stage-info");
    const Target arrow = Picture{"stageinfo_stagenavi_prev_normal.png"};
    // Two stages are open and the popup starts on the second. Forward stays at 2, back goes to 1,
    // back again stays at 1, and forward returns to 2.
    for (const auto& [side, stage] : {std::pair{1, 2}, {0, 1}, {0, 1}, {1, 2}}) {
        player.tap(arrow.nth(side));
        EXPECT_EQ(StageManager::getInstance()->getStage(), stage);
    }

    const std::vector<engine::Node*> caption = Target(kStart).findAll();
    ASSERT_EQ(caption.size(), 1u);
    // Without hearts the caption of the start button is red and slightly smaller, but the button
    // still answers.
    EXPECT_EQ(caption[0]->getColor(), palette::kRed);
    EXPECT_FLOAT_EQ(caption[0]->getScale(), 0.9f);
    player.tap(kStart);
    // The tap leads to the offer of hearts, and no battle is asked of the server.
    EXPECT_TRUE(player.sees(PopupType::BuyHearts));
    EXPECT_TRUE(server().requests(Command::SingleStart).empty());
}

TEST_F(StagestartJourney, OnlyTheNextStarsRewardAnswersAHoldWithItsTooltip) {
    constexpr TextId kGold{160601001};
    constexpr TextId kDiamonds{160602001};
    const Player player = openStage({.level = 3, .stage = 2});
    player.tap(Target(Picture{"stageinfo_stagenavi_prev_normal.png"}).nth(0));  // The first stage, one star won.
    // The checks run while the finger is down, since the tooltip lasts only as long as the hold.
    player.hold(Picture{"stageinfo_starreward_selected.png"}, 0.3f, [&] {
        saveScreenshot("stage-star-tooltip");
        EXPECT_TRUE(player.sees(kGold));
    });
    EXPECT_FALSE(player.sees(kGold));
    // The star still locked stands for a later reward and stays silent when held.
    player.hold(Picture{"stageinfo_star_locked.png"}, 0.3f, [&] { EXPECT_FALSE(player.sees(kDiamonds)); });
}

TEST_F(StagestartJourney, AShortcutKeepsTheStageForTheWayBack) {
    // On a stage that opened nothing new, which would have the map lead to the new contents instead.
    const Player player = openStage({.level = 5, .stage = 5, .things = kOtherClasses});
    // From the fifth stage back to the fourth, so that the stage kept differs from the one the map
    // would open by itself.
    player.tap(Target(Picture{"stageinfo_stagenavi_prev_normal.png"}).nth(0));
    player.tap(TextId{4});  // The heroes
    player.waitFor(SceneType::Inventory);
    EXPECT_EQ(CookieManager::sharedCookieManager()->getReservedStage(), 4);

    player.goTo(SceneType::WorldMap);
    // The popup opens again on the way back without a tap on the map, at the stage that was
    // reserved.
    player.waitFor(PopupType::StageInfo);
    EXPECT_EQ(StageManager::getInstance()->getStage(), 4);
}

TEST_F(StagestartJourney, DuringTheFreeEntryEventAStageCostsNoHearts) {
    const Player player = openStage(
        {.level = 3, .stage = 2, .things = kOtherClasses, .more = [](server::World& world, server::Account& account) {
             account.resources[server::Resource::Heart] = 0;
             // The event began a millisecond ago and lasts for another hour, so it is running from
             // the login to the end of the test.
             server::scheduleEvent(world, server::EventType::FreeEnergy, world.now() - 1, world.now() + server::kHour,
                                   {});
         }});
    EXPECT_TRUE(player.sees(TextId{720000735}));
    const std::vector<engine::Node*> caption = Target(kStart).findAll();
    ASSERT_EQ(caption.size(), 1u);
    EXPECT_EQ(caption[0]->getColor(), palette::kWhite);
    // The cost is a label beside the caption on the same button, so it is looked for among the
    // children of the caption's parent.
    const std::vector<engine::Node*> onTheButton = caption[0]->getParent()->getChildren();
    const auto cost = std::ranges::find_if(onTheButton, [](const engine::Node* child) {
        const auto* label = dynamic_cast<const engine::Label*>(child);
        return label && label->getText() == "0";
    });
    // The end of the list must be ruled out before the iterator is used.
    ASSERT_NE(cost, onTheButton.end());
    EXPECT_EQ((*cost)->getColor(), palette::kGold);
    saveScreenshot("stage-free-entry");

    player.tap(kStart);
    player.waitFor(SceneType::Game, 60);
    EXPECT_EQ(server().requests(Command::SingleStart).size(), 1u);
    // The battle has started with no hearts, and none were taken.
    EXPECT_EQ(server().amount(server::Resource::Heart), 0);
}

TEST_F(StagestartJourney, RepeatBattleNeedsThreeStarsAndGoesOnUntilTheGoldIsShort) {
    // A won stage pays more gold than a repeat costs, so the gold runs short only in a chain of defeats: a lone warrior
    // of level 1 loses Midgard's castle on auto, and the player lets the chain go on after a defeat.
    const Player player = openStage(
        {.level = 40, .stage = kCastle + 1, .gold = 150, .more = [](server::World&, server::Account& account) {
             account.stars[kCastle] = 3;
         }});
    // The stage just reached has no stars yet, so the toggle answers with a message and stays off.
    player.tap(kRepeatToggle);
    EXPECT_TRUE(player.sees(kRepeatNeedsStars));
    player.pressBack();

    player.tap(Target(Picture{"stageinfo_stagenavi_prev_normal.png"}).nth(0));
    player.tap(kRepeatToggle);
    player.tap(kStart);
    // With the toggle on, the start button leads to the options of the repeat first. The battle
    // begins from there.
    player.waitFor(PopupType::ContinueBattleOption);
    player.tap(Target(Picture{"toggle_small_100px_on.png"}).nth(1));  // Stop after a defeat
    saveScreenshot("repeat-options");
    player.tap(kStart);

    const GameManager& game = *GameManager::sharedGameManager();
    size_t battles = 0;
    // Each round is one battle, from its scene back to the map. The limit of ten ends the test if
    // the gold never runs short.
    while (!player.sees(kRepeatOutOfGold)) {
        ASSERT_LT(battles, 10u) << "the chain should have run out of gold";
        player.waitFor(SceneType::Game, 60);
        ++battles;
        // Every battle of the chain asks the server exactly once, so the requests keep pace with
        // the battles counted.
        ASSERT_EQ(server().requests(Command::SingleStart).size(), battles);
        EXPECT_EQ(server().requests(Command::SingleStart).back()["data"]["isAutoPlay"], true);
        EXPECT_TRUE(GameDataManager::sharedGameDataManager()->isAutoBattle());
        for (float waited = 0; !game.isEnded() && waited < kBattlePatience; waited += kTurn) {
            player.skipDialogues();
            // Set in every turn, as each new battle of the chain would otherwise go on at normal
            // speed.
            engine::Director::get().setGameSpeed(kBattleSpeed);
            player.wait(kTurn);
        }
        ASSERT_TRUE(game.isEnded()) << "after " << game.getPlayTime() << " s of play";
        EXPECT_FALSE(game.isWin());
        engine::Director::get().setGameSpeed(1);
        player.waitFor(SceneType::WorldMap, 120);
        // The map is only a stop on the way. The loop may look at its condition again only when
        // the popup has decided, or it would wait for a battle that never comes.
        player.waitUntil([&] { return player.scene() == SceneType::Game || player.sees(kRepeatOutOfGold); },
                         "the next battle or the end of the chain", 120);
    }
    saveScreenshot("repeat-out-of-gold");
    EXPECT_GE(battles, 2u);  // The stage popup started at least one battle by itself.
    EXPECT_LT(server().amount(server::Resource::Gold), 100);
    EXPECT_FALSE(ContinueBattleManager::sharedContinueBattleManager()->isPlayContinueBattle());
}

// Puts the game into the state after a battle of a running repeat instead of playing one, then
// enters the map with too little gold for the next.
TEST_F(StagestartJourney, ARunningRepeatEndsAtTheStagePopupWhenTheGoldIsShort) {
    const Player player =
        openStage({.level = 40, .stage = 4, .gold = 10, .more = [](server::World&, server::Account& account) {
                       account.stars[3] = 3;
                   }});
    // The map is left first, so that entering it again makes it read the state set here.
    player.goTo(kBlankScene);
    auto* repeat = ContinueBattleManager::sharedContinueBattleManager();
    repeat->setPlayContinueBattle(true);
    repeat->setSingleResult(true);
    // The reserved stage makes the map open its popup by itself, which is where the repeat would
    // go on.
    CookieManager::sharedCookieManager()->setReservedStage(3);
    player.goTo(SceneType::WorldMap);
    player.waitFor(kRepeatOutOfGold);
    EXPECT_FALSE(repeat->isPlayContinueBattle());

    player.pressBack();
    player.tap(Picture{"b_menu_header_close_normal.png"});
    // The ended repeat leaves nothing open behind the message and the stage popup.
    EXPECT_TRUE(player.popups().empty());
}

TEST_F(StagestartJourney, ALevelGainedInARepeatRunStopsItWithTheLevelUp) {
    const Player player = openStage(
        {.level = 40, .stage = 4, .more = [](server::World&, server::Account& account) { account.stars[3] = 3; }});
    player.goTo(kBlankScene);
    // With this option off the popup stays until the tap on OK at the end of the test.
    GameDataManager::sharedGameDataManager()->setContinueBattleOption(ContinueBattleOption::AutoPopupClose, false);
    auto* repeat = ContinueBattleManager::sharedContinueBattleManager();
    repeat->setPlayContinueBattle(true);
    repeat->setSingleResult(true);
    // The level gained and the running repeat meet when the map is entered. The level-up has to
    // win.
    CookieManager::sharedCookieManager()->setLevelUp(true);
    CookieManager::sharedCookieManager()->setReservedStage(3);
    player.goTo(SceneType::WorldMap);
    player.waitFor(PopupType::LevelUp);
    EXPECT_FALSE(repeat->isPlayContinueBattle());
    // The next battle was not started behind the level-up popup.
    EXPECT_TRUE(server().requests(Command::SingleStart).empty());
    player.tap(kOk);
    EXPECT_FALSE(player.sees(PopupType::LevelUp));
}

TEST_F(StagestartJourney, TheLevelUpShowsWhatTheLevelUnlocks) {
    const Player player = logIn({.level = 3});
    CookieManager::sharedCookieManager()->setLevelUp(true);
    player.open(PopupType::LevelUp);
    saveScreenshot("level-up");
    EXPECT_TRUE(player.sees(TextId{918}));
    // The item's name is shown only while its slot is held.
    player.hold(Target(Picture{"item_slot_bg.png"}).nth(0), 0.5f, [&] { EXPECT_TRUE(player.sees(TextId{160603001})); });
    player.tap(kOk);
    // Closing the popup takes the mark back, so the same level is not announced again.
    EXPECT_FALSE(CookieManager::sharedCookieManager()->isLevelUp());
}

// Level 10 has a reward to collect, so OK does not simply close the popup but opens the rewards on
// tab 2, the one for levels.
TEST_F(StagestartJourney, ALevelWithARewardHandsOverToTheRewardsOnTheirLevelUpTab) {
    const Player player = logIn({.level = 10, .stage = 30});
    CookieManager::sharedCookieManager()->setLevelUp(true);
    player.open(PopupType::LevelUp);
    player.tap(kOk);
    player.waitFor(PopupType::IntegratedReward);
    EXPECT_FALSE(player.sees(PopupType::LevelUp));
    EXPECT_EQ(PopupManager::sharedPopupManager()->getIntegratedRewardWindowTap(), 2);
    saveScreenshot("level-up-rewards");
}

TEST_F(StagestartJourney, TheLevelUpListsTheTowerThatTheNewLevelLetsUpgradeInTheSiegeBase) {
    constexpr TextId kArcherTower{920};
    constexpr TextId kCannonTower{921};
    const Player player = logIn({.level = 10, .stage = 26});  // Towers are listed once sieges are open.
    // The news reads the shooting towers' rows; they must open their levels where the siege base's towers do.
    const TemplateManager& tables = *TemplateManager::sharedTemplateManager();
    // The rows lie at the base number plus the level: 130301001 to 130301005 are compared with
    // 131202001 to 131202005, and the second pair likewise.
    for (const auto& [news, siege] : {std::pair{130301000, 131202000}, std::pair{130302000, 131201000}}) {
        for (int level = 1; level <= 5; ++level) {
            const TowerTemplate* told = tables.findTowerTemplate(news + level);
            const TowerTemplate* real = tables.findTowerTemplate(siege + level);
            ASSERT_NE(told, nullptr);
            ASSERT_NE(real, nullptr);
            EXPECT_EQ(told->upgrade_enable, real->upgrade_enable) << real->id;
            // The player's level matters only for a row that can be upgraded, so it is not
            // compared for the others.
            if (real->upgrade_enable) {
                EXPECT_EQ(told->upgrade_player_lv, real->upgrade_player_lv) << real->id;
            }
        }
    }
    // The premise of the checks below: this row asks for level 10, the level of the player seeded
    // above.
    ASSERT_EQ(tables.findTowerTemplate(131202002)->upgrade_player_lv, 10);
    CookieManager::sharedCookieManager()->setLevelUp(true);
    player.open(PopupType::LevelUp);
    saveScreenshot("level-up-tower");
    EXPECT_TRUE(player.sees(kArcherTower));  // Its second level opens at 10, with the guilds; the cannon's at 11.
    EXPECT_FALSE(player.sees(kCannonTower));
    EXPECT_TRUE(player.reads("2"));
    EXPECT_TRUE(player.reads("3"));
}

// At level 26 no row of either tower opens an upgrade, so neither tower's name may appear,
// although sieges are open at this stage too.
TEST_F(StagestartJourney, TheLevelUpListsNoTowerUpgradePastTheSiegeTowersLastLevel) {
    const Player player = logIn({.level = 26, .stage = 26});
    CookieManager::sharedCookieManager()->setLevelUp(true);
    player.open(PopupType::LevelUp);
    EXPECT_FALSE(player.sees(TextId{920}));
    EXPECT_FALSE(player.sees(TextId{921}));
}

}  // namespace
