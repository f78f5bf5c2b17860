/*
 * Plays battles through the buttons of the battle screen and checks what they do to energy,
 * diamonds, settings, the replay's record and the requests that reach the test server. Most tests
 * begin with enter(), which logs in, lets the test change a copy of the stage and starts it; the
 * siege builds its own start, and the last test needs no battle. The game's state lives in
 * singletons behind the short helpers, and tank() works only while the game scene is running.
 * Buttons are tapped by picture, by caption or at a point reckoned from the window's width.
 */
#include <fmt/format.h>

#include "battle/hud/GameUILayer.h"
#include "battle/hud/WorldBossRewardGold.h"
#include "battle/machine/HumanTank.h"
#include "battle/results/GameUIResultLayer.h"
#include "battle/session/GameManager.h"
#include "battle/session/MultiGameManager.h"
#include "battle/session/ReplayManager.h"
#include "battle/session/SceneGame.h"
#include "battle/units/CharacterManager.h"
#include "data/decks/DeckManager.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/siege/MultiBattleInfoDataManager.h"
#include "data/stage/StageManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilJson.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "rig/RigAniNode.h"
#include "support/Journey.h"
#include "support/Tables.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/StageTemplate.h"

namespace {

constexpr int kRogue = 110102011;
constexpr int kArcher = 110103011;
constexpr int kArcherCost = 20;
constexpr int kFreyja = 110302101;
// A player seeded with the stage after this one has it cleared. A player seeded with this very
// stage has it as the newest, where auto and fast battle are locked.
constexpr int kClearedStage = 5;
constexpr int kSilverTier = 670302001;
constexpr TextId kMusic{5001};
constexpr TextId kVibration{720000009};
constexpr TextId kResume{1008};
constexpr TextId kGiveUp{1011};
constexpr TextId kHeartsReturned{720000363};
constexpr TextId kPreviousStage{570};

const Picture kPause{"b_pause_normal.png"};

GameManager& game() {
    return *GameManager::sharedGameManager();
}

GameDataManager& settings() {
    return *GameDataManager::sharedGameDataManager();
}

GameUILayer& hud() {
    return *UtilGame::getGameUILayer();
}

HumanTank& tank() {
    return *SceneGame::current()->getHumanTank();
}

bool hasArcher() {
    return CharacterManager::sharedCharacterManager()->findCharacterByID(kArcher) != nullptr;
}

/// The pictures that are not hidden themselves, from back to front.
std::vector<std::string> picturesInDrawingOrder() {
    std::vector<std::string> pictures;
    engine::Director::get().getRunningScene()->forEachInDrawingOrder([&](engine::Node& node) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
        if (sprite && sprite->isVisible()) pictures.push_back(sprite->getImageName());
    });
    return pictures;
}

// The archer is of class 3 and has the third button of the row: the first is 208 left of the
// centre and each next one 54 further right, so -208 + 2 * 54 = -100.
engine::Vec2 archerButton() {
    return {engine::winSize().width / 2 - 100, 37};
}

// Starts the battles and keeps the stage that they run on. A test shapes its battle through the
// seed and the change to the stage, not by altering the shared templates.
class HudJourney : public Journey {
protected:
    /// Starts stage 5 as the stage popup does, by asking the server.
    /// `chosenBefore` is what the player chose for auto and fast battle on the stages before.
    Player enter(Seed seed, const std::function<void(StageTemplate&)>& change = {}, bool chosenBefore = false) {
        // Tests that name no diamonds count on these 100: 90 are left after a charge, and still
        // 100 after a numen called with a horn.
        if (!seed.diamonds) seed.diamonds = 100;
        if (seed.things.empty()) seed.things = {kArcher};
        const Player player = logIn(seed);
        settings().setPrologue(false);
        m_stage = *templates().findStageTemplateByStage(kClearedStage);
        // Both switches are written in every battle started here, so a choice left by an earlier
        // test does not decide how this one begins.
        settings().setSaveAutoBattle(GameMode::Single, chosenBefore);
        settings().setSaveFastBattle(GameMode::Single, chosenBefore);
        // This runs after the login and before the stage is started, so a change may also touch
        // the player's own data, as the deck test does. It works on the copy, and the shared
        // template stays as it was.
        if (change) change(m_stage);
        StageManager::getInstance()->initStage(&m_stage);
        NetworkManager::sharedNetworkManager()->requestSinglePlayStart(kClearedStage, false);
        player.waitFor(SceneType::Game);
        player.waitUntil([] { return game().isPlaying(); }, "play");
        player.wait(1.5f);
        return player;
    }

    // It is passed on by address and so must outlive the method that starts the battle. The siege
    // test fills it without enter().
    StageTemplate m_stage;
};

TEST_F(HudJourney, SummoningCostsEnergyAndDiamondsBuyMore) {
    const Player player = enter({.stage = kClearedStage + 1});
    // With the energy standing still, the sums below are exact.
    tank().setUpdateEnergy(false);
    // One short of the price, 19 against 20, so the tap must summon nobody.
    tank().setEnergyCur(kArcherCost - 1);
    player.wait(0.1f);
    player.tap(archerButton());
    EXPECT_FALSE(hasArcher());

    // This is 45, enough for two archers. The second tap below can therefore fail only because the
    // button is cooling down, and the 25 left at the end show that one archer was paid for and not
    // two.
    tank().setEnergyCur(2 * kArcherCost + 5);
    player.wait(0.5f);
    player.tapQuickly(archerButton());
    player.wait(0.5f);
    // A button that cools down shows only the grey sweep of its picture, and nothing of it at first.
    const Picture archerIcon{
        UtilString::getUnitIconFilename(templates().findCharacterTemplate(kArcher)->resource_name)};
    EXPECT_FALSE(player.sees(archerIcon));
    // The energy it shows lies under its dial's frame.
    const std::vector<std::string> pictures = picturesInDrawingOrder();
    // Both searches start at the archer's face, so they find the energy and the dial drawn after
    // it and not those of a button drawn earlier.
    const auto face = std::ranges::find(pictures, archerIcon.name);
    ASSERT_NE(face, pictures.end());
    const auto energy = std::find_if(face, pictures.end(), [](const std::string& name) {
        // The picture's number is the cost in tens: 20 gives a name that starts with
        // "unit_energy2_".
        return name.starts_with(fmt::format("unit_energy{}_", kArcherCost / 10));
    });
    const auto dial = std::find(face, pictures.end(), "ui_nonpack/b_unit_empty.png");
    ASSERT_NE(dial, pictures.end());
    // The iterators compare by place in the drawing order. If no energy picture follows the face,
    // energy is end() and lies behind the dial, so the check fails then too.
    EXPECT_LT(energy, dial);
    player.tapQuickly(archerButton());  // Still cooling down.
    player.wait(0.2f);
    EXPECT_TRUE(hasArcher());
    EXPECT_EQ(tank().getEnergyCur(), kArcherCost + 5);
    saveScreenshot("hud-play");

    tank().setSuper(true);
    // The archer goes, so that the long wait starts from a field without the player's units.
    CharacterManager::sharedCharacterManager()->delAllHumanCharacters();
    player.wait(20);
    saveScreenshot("hud-ready");
    player.tap(Picture{"b_charge_mana_normal.png"});
    player.wait(1.2f);
    // The charge costs 10 of the 100 diamonds. The server's own amount is read, so this also shows
    // that the purchase reached it.
    EXPECT_EQ(server().amount(server::Resource::Diamond), 90);
    EXPECT_TRUE(tank().isFullEnergy());
    EXPECT_FALSE(player.sees(Picture{"b_charge_mana_normal.png"}));

    player.waitUntil([] { return !tank().isCooltimeSkill(TankSkill::kTop1); }, "the first top skill");
    player.wait(0.5f);
    int clicks = 0;
    // The observer holds clicks by reference, so it is taken off right after the tap, before the
    // counter goes out of scope.
    engine::audio::setPlayObserver(
        [&](std::string_view file) { clicks += file.ends_with("effect_ui_button_click.wav"); });
    player.tap(engine::Vec2{32, 156});
    engine::audio::setPlayObserver({});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(tank().isCooltimeSkill(TankSkill::kTop1));
    const auto& inputs = ReplayManager::sharedInstance()->getPlayData().m_replay.m_events;
    // back() on an empty list is undefined, so the test stops here if nothing was recorded.
    ASSERT_FALSE(inputs.empty());
    EXPECT_EQ(inputs.back().m_type, InputEventType::TopSkill1);
    EXPECT_GT(inputs.back().m_floatValue, 0);  // Somewhere on the field.
    EXPECT_LT(inputs.back().m_floatValue, StageManager::getInstance()->getScrollWidth());
}

TEST_F(HudJourney, ANumenPaidInDiamondsLeavesTooFewForTheCharge) {
    constexpr int kNumenPrice = 20;  // One summon horn, at the diamonds of one.
    // The 25 diamonds pay for the numen at 20 and leave 5, less than the 10 that a charge costs.
    const Player player = enter({.stage = kClearedStage + 1, .diamonds = kNumenPrice + 5, .things = {kArcher, kFreyja}},
                                [](StageTemplate& stage) { stage.usable_numen = true; });
    tank().setSuper(true);
    const engine::Vec2 numen{engine::winSize().width / 2 + 167, 37};
    const engine::Vec2 charge{engine::winSize().width / 2 + 212, 37};
    player.wait(61);
    saveScreenshot("hud-numen");

    player.tap(numen);
    EXPECT_TRUE(game().isPlaying());
    EXPECT_NE(CharacterManager::sharedCharacterManager()->getNumenCharacter(), nullptr);
    EXPECT_TRUE(hud().isUsedNumen());
    EXPECT_EQ(ResourceManager::getInstance()->GetResource(ResourceType::Diamond), 5);
    player.wait(1.2f);
    saveScreenshot("hud-numen-called");

    player.tap(charge);
    // A missing request proves something only after there was time for it to arrive, so the game
    // settles before the server is asked.
    player.settle();
    EXPECT_TRUE(server().requests(Command::ChargeMana).empty());
}

TEST_F(HudJourney, ANumenCalledWithAHornCostsNoDiamondsAndTheResultNamesIt) {
    constexpr int kHorn = 160801001;
    constexpr int kFreyjasNumen = 300000002;
    // The seed holds a horn as well as the 100 diamonds of enter(), so the call could be paid
    // either way. The unchanged 100 show that the horn was used.
    const Player player = enter({.stage = kClearedStage + 1, .things = {kArcher, kFreyja, kHorn}},
                                [](StageTemplate& stage) { stage.usable_numen = true; });
    tank().setSuper(true);
    player.wait(61);
    saveScreenshot("hud-numen-horn");
    player.tap(engine::Vec2{engine::winSize().width / 2 + 167, 37});
    EXPECT_NE(CharacterManager::sharedCharacterManager()->getNumenCharacter(), nullptr);
    EXPECT_EQ(ResourceManager::getInstance()->GetResource(ResourceType::Diamond), 100);

    // Giving up is the short way to a result request, which carries the numen that was called.
    player.tap(kPause);
    player.tapQuickly(player.reach(Picture{"pause_btn_quit_normal.png"}));
    player.waitUntil([this] { return !server().requests(Command::SingleResult).empty(); }, "the result request");
    // The request names the numen by an id of its own, 300000002, and not by the hero's template
    // id 110302101.
    EXPECT_EQ(server().requests(Command::SingleResult)[0]["data"]["call_numen_template_id"], kFreyjasNumen);
}

TEST_F(HudJourney, ACountedSkillShowsItsUsesLeftAndANumenBeyondPayStaysGrey) {
    // 5 diamonds are below the numen's price of 20 and the seed has no horn, so there is no way to
    // pay for the call.
    const Player player =
        enter({.stage = kClearedStage + 1, .diamonds = 5, .things = {kArcher, kFreyja}}, [](StageTemplate& stage) {
            stage.usable_numen = true;
            stage.tank_skill_type = StageTankSkillType::Count;
        });
    tank().setSuper(true);
    player.waitUntil([] { return !tank().isCooltimeSkill(TankSkill::kTop1); }, "the first top skill", 60);
    player.wait(0.5f);
    // The number of uses is read from the game and not fixed here. If it were 3, the caption would
    // go from "x3" to "x2" with one tap.
    const int uses = game().getCurTankSkillUseValue(0);
    ASSERT_GT(uses, 0);
    EXPECT_TRUE(player.sees(Target(fmt::format("x{}", uses))));
    player.tap(engine::Vec2{32, 156});
    EXPECT_EQ(game().getCurTankSkillUseValue(0), uses - 1);
    EXPECT_TRUE(player.sees(Target(fmt::format("x{}", uses - 1))));

    // The same point calls the numen in the tests above. Here the tap must leave both the button
    // and the field unchanged.
    player.tap(engine::Vec2{engine::winSize().width / 2 + 167, 37});
    EXPECT_FALSE(hud().isUsedNumen());
    EXPECT_EQ(CharacterManager::sharedCharacterManager()->getNumenCharacter(), nullptr);
    saveScreenshot("hud-counted");
}

TEST_F(HudJourney, AutoBattleSpendsFixedEnergyAndBothSwitchesAreSaved) {
    // The stage gives a fixed store of 300 energy, which is read through the game and not through
    // the tank as in the other tests.
    const Player player = enter({.stage = kClearedStage + 1}, [](StageTemplate& stage) {
        stage.energy_type = StageEnergyType::Fixed;
        stage.m_energyValue = 300;
        stage.tank_skill_type = StageTankSkillType::Energy;
    });
    player.tap(Picture{"ingame_b_auto_normal.png"});
    player.tap(Picture{"ingame_b_2x_normal.png"});
    player.waitUntil(hasArcher, "an archer");
    saveScreenshot("hud-auto");
    // The first archer has been paid for by now, so the store must be below the 300 it began with.
    EXPECT_LT(game().getCurEnergy(), 300);
    // The button's picture says 2x, but fast battle runs at 1.5 times the normal speed.
    EXPECT_EQ(engine::Director::get().getGameSpeed(), 1.5f);
    EXPECT_TRUE(settings().isSaveAutoBattle(GameMode::Single));
    EXPECT_TRUE(settings().isSaveFastBattle(GameMode::Single));
}

TEST_F(HudJourney, AutoBattleSummonsInTheOrderOfTheSingleStagesDeck) {
    const Player player = enter({.stage = kClearedStage + 1, .things = {kRogue, kArcher}}, [](StageTemplate& stage) {
        stage.energy_type = StageEnergyType::Fixed;
        stage.m_energyValue = 300;
        // The deck is set inside the change because the player must be logged in by then and the
        // stage not yet started. It is emptied first, so that only the two classes added here
        // decide the order.
        DeckManager& decks = *DeckManager::sharedDeckManager();
        decks.ResetDeck(DeckType::AutoSingle);
        // Class 3 is the archer and class 2 the rogue, the reverse of their places in the row of
        // buttons.
        for (const int heroClass : {3, 2}) decks.AddOrderDeck(DeckType::AutoSingle, {.unitClass = heroClass});
    });
    const auto has = [](int unit) {
        return CharacterManager::sharedCharacterManager()->findCharacterByID(unit) != nullptr;
    };
    player.tap(Picture{"ingame_b_auto_normal.png"});
    player.waitUntil(hasArcher, "an archer");
    EXPECT_FALSE(has(kRogue));  // The archer comes first, though the rogue's place in the row is before it.
    player.waitUntil([&has] { return has(kRogue); }, "then a rogue");
}

TEST_F(HudJourney, PauseFreezesTheStepsAndGivingUpLoses) {
    // The stage is the player's newest, and both switches were chosen before. The checks below
    // show that the lock wins over the saved choice.
    const Player player = enter({.stage = kClearedStage}, {}, true);
    // Chosen on the stages before, but locked on the newest one.
    EXPECT_FALSE(settings().isFastBattle());
    EXPECT_EQ(engine::Director::get().getGameSpeed(), 1);
    EXPECT_FALSE(settings().isAutoBattle());
    EXPECT_FALSE(player.sees(Picture{"common_battleorder_flag.png"}));
    player.tap(Picture{"ingame_b_2x_normal.png"});
    EXPECT_TRUE(player.sees(TextId{720000313}));
    saveScreenshot("hud-locked");

    player.tap(kPause);
    // The count is taken once the pause is on. It must be the same after all the taps in the
    // options, and higher after resuming.
    const int step = game().getUpdateCounts();
    saveScreenshot("hud-pause");
    // The panel's captions are written plainly, at their own size.
    for (const auto& [text, size] :
         std::vector<std::pair<TextId, float>>{{kResume, 14}, {kGiveUp, 9}, {TextId{316}, 9}}) {
        // The cast gives null if the last match is not a Label, and the assertion then stops the
        // test before the label is used.
        const auto* label = dynamic_cast<const engine::Label*>(Target(text).findAll().back());
        ASSERT_NE(label, nullptr) << static_cast<int>(text);
        EXPECT_FLOAT_EQ(label->getFontSize(), size) << static_cast<int>(text);
        EXPECT_EQ(label->getOutlineWidth(), 0) << static_cast<int>(text);
    }
    player.tap(Picture{"pause_btn_options_normal.png"});
    // The switch, not its caption, takes the tap, and it lies 28 away from the caption.
    player.tap(player.reach(kMusic) - engine::Vec2{0, 28});
    saveScreenshot("hud-options");
    EXPECT_FALSE(settings().isSoundBgm());
    // The vibration is compared with its earlier value, so the test does not depend on how the
    // setting starts out.
    const bool vibrated = settings().isVibration();
    // The callback takes its picture while the finger is still down, to show the switch as it
    // looks when held.
    player.hold(player.reach(kVibration) - engine::Vec2{0, 28}, 0.2f, [this] { saveScreenshot("hud-options-held"); });
    EXPECT_NE(settings().isVibration(), vibrated);
    // Back closes only the options. The pause panel stays, and its resume button is tapped next.
    player.pressBack();
    EXPECT_EQ(game().getUpdateCounts(), step);

    player.tap(Picture{"pause_btn_resume_normal.png"});
    EXPECT_GT(game().getUpdateCounts(), step);
    EXPECT_FALSE(player.sees(kResume));

    player.tap(kPause);
    player.tapQuickly(player.reach(Picture{"pause_btn_quit_normal.png"}));
    // The game's state is checked soon after the tap, without waiting for the server's answer:
    // giving up ends the game at once as a loss.
    player.wait(0.1f);
    EXPECT_TRUE(game().isGameOver());
    EXPECT_TRUE(game().IsGiveUp());
    EXPECT_EQ(ReplayManager::sharedInstance()->getPlayData().m_replay.m_events.back().m_type, InputEventType::GiveUp);
    EXPECT_FALSE(game().isWin());
    EXPECT_FALSE(player.sees(kGiveUp));

    player.waitUntil([this] { return !server().requests(Command::SingleResult).empty(); }, "the result request");
    const auto results = server().requests(Command::SingleResult);
    // Giving up must report the battle once. The size is also checked before the first request is
    // read.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]["data"]["is_win"], false);
    // There is no result layer at first, so the pointer is tested before the layer is asked
    // whether it takes taps.
    player.waitUntil([] { return hud().getResultLayer() && hud().getResultLayer()->acceptsTaps(); },
                     "the defeat's buttons");
    player.wait(1);
    saveScreenshot("hud-given-up");
    EXPECT_TRUE(player.sees(kHeartsReturned));
    EXPECT_TRUE(player.sees(kPreviousStage));
}

TEST_F(HudJourney, ASiegeCardIsRecordedAndTheOthersRestTogether) {
    const Player player = logIn({.level = 20, .things = {kRogue, kArcher}});
    settings().setPrologue(false);
    settings().setSaveAutoBattle(GameMode::Multi, false);
    settings().setSaveFastBattle(GameMode::Multi, false);
    // Class 1 is not among the things seeded here, so its hero comes with the account. With the
    // rogue and the archer, that makes the three cards that "0/3" counts.
    for (int heroClass : {1, 2, 3}) {
        const ItemDataUnitPtr hero = ItemDataManager::sharedItemDataManager()->getSelectedUnitItemData(heroClass);
        // A siege card stands for one hero that the player owns, so it takes that hero's unique id
        // along with the template.
        DeckManager::sharedDeckManager()->AddOrderDeck(
            DeckType::SiegeAttack,
            UnitDeckData::of(hero->m_uniqueId, *templates().findCharacterTemplate(hero->m_templateId)));
    }
    // Both sides' standing, as the siege lobby and the match reply give it.
    MultiBattleInfoDataManager& standing = *MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager();
    standing.setMyScore(120);
    standing.setMyRanking(33);
    standing.setMyWarfareTemplate(kSilverTier);
    MultiGameManager::sharedInstance()->setEnemyInfo(UtilJson::str2json(R"({"name": "Bjorn", "level": 5,
        "score": 95, "rank": 40, "total_user": 200, "warfare_id": 670302001,
        "defense_unit_data": [{"tower_id": 131202001, "level": 1}, {"tower_id": 131201001, "level": 1}]})"));
    // An ordinary stage is turned into a siege by changing the copy. Numens are switched off, so
    // the cards are what the player has to play.
    m_stage = *templates().findStageTemplateByStage(kClearedStage);
    m_stage.type = static_cast<int>(StageType::Multi);
    m_stage.usable_numen = false;
    game().startMultiGame(&m_stage);
    player.waitFor(SceneType::Game);
    player.waitFor(Target("0/3"));
    player.wait(1);
    saveScreenshot("hud-siege");
    EXPECT_TRUE(player.reads("120"));
    EXPECT_TRUE(player.reads("95"));

    const Picture resting{"b_unit_empty.png"};
    // This is the second place in the row, -208 + 54 = -154.
    player.tapQuickly({engine::winSize().width / 2 - 154, 38});
    player.wait(0.6f);
    const auto& inputs = ReplayManager::sharedInstance()->getPlayData().m_replay.m_events;
    // Auto battle was switched off above, so this single event can only be the tap.
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_EQ(inputs[0].m_type, InputEventType::UseDeckUnit);
    // One of the three cards was played and the other two rest. At 0.6 after the tap they still
    // do, and at 1.8 the rest is over.
    EXPECT_EQ(player.count(resting), 2);
    player.wait(1.2f);
    EXPECT_EQ(player.count(resting), 0);
}

TEST_F(HudJourney, TheEnergyCellsFillOneByOneUpToTheEnergy) {
    const Player player = enter({.stage = kClearedStage + 1});
    // With room for 70 or more, the 45 set below leave the right end of the bar empty.
    ASSERT_GE(tank().getEnergyMax(), 70);
    tank().setUpdateEnergy(false);
    tank().setEnergyCur(45);
    player.wait(0.1f);

    const auto widths = [&](std::string_view cell) {
        std::vector<float> shown;
        for (const engine::Node* node : Target(Picture{std::string(cell)}).findAll()) {
            // A cell is filled by showing a part of its picture, so the width of the texture's
            // rectangle tells how full it is.
            shown.push_back(static_cast<const engine::Sprite*>(node)->getTextureRect().size().width);
        }
        std::ranges::sort(shown);
        return shown;
    };
    EXPECT_THAT(widths("ui_nonpack/energy_bar_blue_left.png"), testing::ElementsAre(27));
    // A cell holds 10 energy, so 45 fill four and a half: the left end, three whole middle cells
    // of 28 and one half cell of 14. The widths are sorted, so the half one comes first.
    EXPECT_THAT(widths("ui_nonpack/energy_bar_blue_center.png"), testing::ElementsAre(14, 28, 28, 28));
    EXPECT_THAT(widths("ui_nonpack/energy_bar_blue_right.png"), testing::IsEmpty());

    tank().setEnergyCur(tank().getEnergyMax());
    player.wait(0.1f);
    EXPECT_THAT(widths("ui_nonpack/energy_bar_blue_right.png"), testing::ElementsAre(28));
}

TEST_F(HudJourney, FullEnergyLeftUnusedPointsAtTheButtonsOfThePartyUntilASummon) {
    const Player player = enter({.stage = kClearedStage + 1});
    const ItemDataManager& items = *ItemDataManager::sharedItemDataManager();
    // The test needs a gap in the party: slot 2 is empty and slot 3 is filled, so a finger placed
    // by counting heroes instead of slots would be on the wrong button.
    ASSERT_EQ(items.getSelectedUnitItemData(2), nullptr);
    ASSERT_NE(items.getSelectedUnitItemData(3), nullptr);
    std::vector<float> buttons;
    for (int slot = 1; slot <= 7; ++slot) {
        if (items.getSelectedUnitItemData(slot))
            buttons.push_back(engine::winSize().width / 2 - 208 + 54.0f * (slot - 1));
    }
    // A finger counts if it is a visible rig playing "touch". Only its x is kept, and the sorted
    // list matches buttons, which is built from left to right.
    const auto fingers = [] {
        std::vector<float> shown;
        hud().forEachInDrawingOrder([&](engine::Node& node) {
            const auto* rig = dynamic_cast<const RigAniNode*>(&node);
            if (rig && rig->isVisible() && rig->getAniName() == "touch")
                shown.push_back(rig->convertToWorldSpace({}).x);
        });
        std::ranges::sort(shown);
        return shown;
    };

    tank().setUpdateEnergy(false);
    tank().setEnergyCur(tank().getEnergyMax());
    // The two looks lie half a second before and half a second after the guide time, so both an
    // early and a late hint fail.
    player.wait(templates().globals().m_unitGuideTime - 0.5f);
    EXPECT_THAT(fingers(), testing::IsEmpty());
    player.wait(1);
    // Each finger stands on the button of its own hero, also past an empty slot.
    EXPECT_THAT(fingers(), testing::Pointwise(testing::FloatNear(0.5f), buttons));

    // The summon must clear the fingers from all the buttons, not only from the archer's.
    player.tap(archerButton());
    player.wait(0.1f);
    EXPECT_TRUE(hasArcher());
    EXPECT_THAT(fingers(), testing::IsEmpty());
}

TEST_F(HudJourney, DiamondsGainedInTheBattleJoinTheirCounter) {
    const Player player = enter({.stage = kClearedStage + 1, .diamonds = 1'200});
    EXPECT_TRUE(player.sees(Target("1,200")));
    // The 34 gained are shown on top of the 1,200 owned, yet the game keeps them as a sum of their
    // own.
    game().addGainDiamond(34);
    player.wait(0.1f);
    EXPECT_TRUE(player.sees(Target("1,234")));
    EXPECT_EQ(game().getGainDiamond(), 34);
}

TEST_F(HudJourney, WorldBossGoldGrowsWithTheLogarithmUpToItsCap) {
    // The gold is worked out by a static function, so a login is enough and no battle is started.
    logIn();
    // The three points are damage too small to earn anything, one value on the curve and one far
    // beyond the cap. 2'000'000'000 still fits a 32-bit int, which ends at 2,147,483,647.
    for (const auto& [damage, gold] : {std::pair{9, 0}, {10'000, 4'500}, {2'000'000'000, 12'000}}) {
        EXPECT_EQ(WorldBossRewardGold::worldBossGold(damage), gold) << damage;
    }
}

}  // namespace
