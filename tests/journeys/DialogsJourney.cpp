/*
 * Drives the game's popups through the journey harness and checks what they show, what they ask of
 * the server and which refresh codes they send to the screen beneath. A popup takes its subject
 * from shared managers, so a test first puts units, tickets, levels or item info there and only
 * then opens it. The fixture logs in, gives the player a main unit and enchant materials, and
 * swaps in a scene that records refresh codes. Reading the record also empties it, so each check
 * covers what happened since the one before. Screenshots are saved along the way.
 */
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Director.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Widget.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/UtilGame.h"
#include "scenes/units/TeamUIManager.h"
#include "support/Journey.h"
#include "support/Tables.h"
#include "templates/CharacterTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/TowerTemplate.h"
#include "ui/PopupBaseWindow.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/SceneBase.h"
#include "ui/SceneTable.h"
#include "ui/kit/Toggle.h"

using namespace engine;
using enum RefreshCode;

namespace {

constexpr TextId kOk{610};
constexpr TextId kEnlarge{6870};
constexpr TextId kEnchant{6915};
constexpr TextId kChoose{720000366};
const Picture kClose{"b_menu_header_close_normal.png"};

constexpr int kHero = 110101013;
constexpr int kArcher = 110103013;
constexpr int kMachine = 120102001;
constexpr int kOrbTower = 130303001;
constexpr int kGreatHall = 130401001;
constexpr int kSword = 160401131;
constexpr int kGold = 160601001;
constexpr int kGearTicket = 161006013;
constexpr int kOutfitTicket = 161006023;
constexpr int kHeroTicket = 161006033;

// Kept outside the scene so that the tests can read it without holding the scene. It outlives a
// single test, which is why start() has to empty it.
std::vector<RefreshCode> g_heard;

// Stands in for the blank screen: it ticks the popup manager ahead of its own update and turns
// refresh codes into a list that the tests can compare.
class SceneListening : public SceneBase {
public:
    void update(float dt) override {
        PopupManager::sharedPopupManager()->update(dt);
        SceneBase::update(dt);
    }
    // Codes are kept in order of arrival, repeats included, so a popup that reports twice fails a
    // comparison with a one-element list. The base handler is not called and the data is ignored.
    void refreshScene(RefreshCode code, RefreshData*) override { g_heard.push_back(code); }
};

class DialogsJourney : public Journey {
protected:
    /// With a warrior of tier 3 and level 11 as the main unit.
    Player start(const Seed& seed = {}) {
        standIns().screens<SceneListening>({kBlankScene});
        const Player player = logIn(seed);
        // Four units of one template, told apart by their unique ids alone: "hero" becomes the
        // main unit, and the other three are its enchant materials.
        for (const char* id : {"hero", "a", "b", "c"}) {
            owned().createItemDataUnit(ItemCategory::Unit, 1, id, kHero, 11, 0, 1, 0, 0, {});
        }
        team().SetMainUniqueId("hero");
        // The rate has two decimals on purpose of rounding: 12.54 must read as "+12.5%" in the
        // window for a failed enchant.
        team().SetUnitEnchantSet(std::make_unique<UnitEnchantSet>(UnitEnchantSet{"hero", {"a", "b", "c"}, 12.54}));
        // Whatever the login and the setup reported is dropped here, so a test may compare the
        // whole list with what its own steps should cause.
        g_heard.clear();
        return player;
    }

    /// The codes that the screen has heard since the last time of asking.
    static std::vector<RefreshCode> heard() { return std::exchange(g_heard, {}); }
    // Takes the whole record, not just the code asked for. Two calls in a row for different codes
    // would leave the second with an empty list, so call it once per step.
    static bool hears(RefreshCode code) { return std::ranges::count(heard(), code) > 0; }

    static ItemDataManager& owned() { return *ItemDataManager::sharedItemDataManager(); }
    static TeamUIManager& team() { return *TeamUIManager::sharedTeamUIManager(); }
    static CookieManager& cookies() { return *CookieManager::sharedCookieManager(); }

    // The selection popup learns which ticket is used from the same main unique id that start()
    // sets to "hero", so the hero is no longer the main unit afterwards. The player must own the
    // ticket, as the lookup result is dereferenced at once.
    static void useTicket(const Player& player, int templateId) {
        team().SetMainUniqueId(owned().getItemDataByTemplateID(templateId)->m_uniqueId);
        player.open(PopupType::Selection);
    }
};

TEST_F(DialogsJourney, AcquisitionsFollowOneAnotherAndOnlyTheLastReportsBack) {
    const Player player = start();
    // The results are queued before the popup opens. One opening then walks through all four, and
    // each closing brings up the next.
    cookies().setGachaResultType(GachaResultType::InOrder);
    cookies().addGachaResultInfo(1, 1, kHero, 1, 30);
    cookies().addGachaResultInfo(2, 2, kMachine, 1);
    cookies().addGachaResultInfo(4, 1, kSword, 1);
    cookies().addGachaResultInfo(6, 0, kGold, 2500);

    player.open(PopupType::Acquire);
    EXPECT_TRUE(player.sees("588"));  // The health of level 1.
    saveScreenshot("dialogs-acquire-unit");
    player.tap(kOk);
    EXPECT_TRUE(player.sees(TextId{kMachine}));
    saveScreenshot("dialogs-acquire-machine");
    player.tap(kOk);
    EXPECT_TRUE(player.sees("Runed Sword"));
    saveScreenshot("dialogs-acquire-item");
    // The back key has to move the queue on just as the OK button does, so the gold follows the
    // sword.
    player.pressBack();
    EXPECT_TRUE(player.sees("2,500"));
    // Three of the four results are closed by now and the last is on show, so the closing code
    // must not have been sent yet.
    EXPECT_FALSE(hears(AcquireClosed));

    player.tap(kOk);
    EXPECT_TRUE(hears(AcquireClosed));
    EXPECT_TRUE(player.popups().empty());
}

TEST_F(DialogsJourney, MoreRoomIsSoldOnlyToThoseWhoCanPay) {
    const Player player = start({.diamonds = 25});
    // Takes the first node with that text. A price that is not on the screen makes at(0) throw, so
    // the test fails rather than compare a colour of nothing.
    const auto colorOf = [](const char* price) { return Target(price).findAll().at(0)->getColor(); };
    player.open(PopupType::ConfirmExtendItemInventory);
    // With 25 diamonds the price of 20 can be paid and is brown, while 900 cannot and is red.
    EXPECT_EQ(colorOf("20"), palette::kDarkBrown);
    EXPECT_EQ(colorOf("900"), palette::kRed);
    saveScreenshot("dialogs-extend");
    player.tap(kEnlarge);
    EXPECT_EQ(server().requests(Command::ShopInvenUnlock).size(), 1u);
    EXPECT_EQ(GameDataManager::sharedGameDataManager()->getInvenSize(), 80);
    player.tap(kOk);

    player.open(PopupType::ConfirmExtendItemInventory);
    // The next enlargement costs 30, more than the 25 diamonds the player began with, so even this
    // price is red now.
    EXPECT_EQ(colorOf("30"), palette::kRed);
    player.tap(kEnlarge);
    EXPECT_TRUE(player.sees(TextId{332}));
    // The server's count covers the whole test, so it stays at the one request of the first
    // purchase: the refused one ended in a message and sent nothing.
    EXPECT_EQ(server().requests(Command::ShopInvenUnlock).size(), 1u);
}

TEST_F(DialogsJourney, AGrowthStepIsConfirmedOrRefused) {
    // 15,000 gold covers the enchant at 5,400 and the transcendence at 12,000 but not the
    // promotion at 20,000. The last step relies on that gap.
    const Player player = start({.gold = 15'000});
    struct Case {
        PopupType popup;
        const char* price;
    };
    // Closing the window is a refusal whatever the price, so the promotion that the player can't
    // afford reports the same single code as the other two.
    for (const auto& [popup, price] :
         {Case{PopupType::ConfirmUnitEnchant, "5,400"}, Case{PopupType::ConfirmPromotion, "20,000"},
          Case{PopupType::ConfirmTranscendence, "12,000"}}) {
        player.open(popup);
        EXPECT_TRUE(player.sees(price)) << price;
        saveScreenshot(fmt::format("dialogs-confirm-{}", static_cast<int>(popup)));
        player.tap(kClose);
        EXPECT_EQ(heard(), std::vector{ConfirmRefused});
    }

    player.open(PopupType::ConfirmUnitEnchant);
    player.tap(kEnchant);
    EXPECT_EQ(heard(), std::vector{CostConfirmed});

    player.open(PopupType::ConfirmPromotion);
    player.tap(TextId{6903});
    // Confirming without enough gold brings up a message, and the screen must not hear that the
    // cost was confirmed, or it would go on with the promotion.
    EXPECT_TRUE(player.sees(TextId{331}));
    EXPECT_FALSE(hears(CostConfirmed));
}

TEST_F(DialogsJourney, EachResultShowsWhatChangedAndClosesWithItsCode) {
    const Player player = start({.things = {kSword}});
    const auto sword = std::dynamic_pointer_cast<ItemDataItem>(owned().getItemDataByTemplateID(kSword));
    // The popups show this very unit, so the levels set on it below change what the next window
    // reads and which code it closes with. The order of the steps matters for that reason.
    const ItemDataUnitPtr hero = team().getMainUnit();
    // Opens a result, looks for one telling text, closes it with OK and demands exactly one code.
    // Comparing the whole list also catches a code left over from the step before.
    const auto expect = [&](PopupType popup, std::string_view words, RefreshCode code) {
        player.open(popup);
        EXPECT_TRUE(player.reads(words)) << words;
        saveScreenshot(fmt::format("dialogs-result-{}", static_cast<int>(popup)));
        player.tap(kOk);
        EXPECT_EQ(heard(), std::vector{code}) << words;
    };

    // The level-up window needs the level the unit came from. The unit itself is at 11, so the
    // window covers the climb from 6 to 11.
    cookies().setFromLevel(6);
    expect(PopupType::ResultLevelUp, "935", EnchantResultClosed);
    expect(PopupType::ResultUnitEnchant, "1,247", EnchantResultClosed);
    expect(PopupType::ResultUnitEnchantFailed, "+12.5%", EnchantResultClosed);
    // At enchant level 5 the same window closes with UnitEnchantMaxed instead of
    // EnchantResultClosed. The text looked for, "+4", is one level below the new one.
    hero->m_strengthenLevel = 5;
    expect(PopupType::ResultUnitEnchant, "+4", UnitEnchantMaxed);
    team().setUnitData(1, hero.get());
    expect(PopupType::ResultUnitStats, "1,529", EnchantResultClosed);
    hero->m_transcendenceLevel = 5;
    expect(PopupType::ResultTranscendence, "Max enchant", EnchantResultClosed);
    EXPECT_EQ(team().getPromotionUnitUniqueID(), "hero");
    EXPECT_FALSE(team().isPromotionUnitUniqueID());

    team().setItemDataItem(sword);
    // Level 10 plays the same part for an item as 5 does for the unit: the closing code becomes
    // ItemEnchantMaxed.
    sword->m_strengthenLevel = 10;
    expect(PopupType::ResultItemEnchant, "+30", ItemEnchantMaxed);
    expect(PopupType::ResultRescue, "Rescued!", RescueFinished);

    StageTemplate stage;
    // The window for a new unit finds the hero through the stage's cage. The name expected below
    // has the text id 110103011, which is not the template id 110103013.
    stage.cage_cha = kArcher;
    StageManager::getInstance()->initStage(&stage);
    expect(PopupType::ResultNewUnit, formatText(TextId{110103011}), RescueFinished);
    // The stage is a local object and the manager is shared, so it is reset before the test ends
    // and the stage goes out of scope.
    StageManager::getInstance()->resetStage();
}

TEST_F(DialogsJourney, EnchantMaterialsStandWhereTheirNumberPutsThem) {
    const Player player = start();
    // start() provides only "a", "b" and "c"; the case with six materials needs three more owned
    // units.
    for (const char* id : {"d", "e", "f"}) {
        owned().createItemDataUnit(ItemCategory::Unit, 1, id, kHero, 11, 0, 1, 0, 0, {});
    }
    // Hero and materials share a template and so a tier, which means that one background picture
    // finds the icons of them all.
    const Picture frame{UtilGame::getTierUnitBGSpriteName(templates().findCharacterTemplate(kHero)->tier)};
    struct Case {
        std::vector<std::string> materials;
        std::vector<Vec2> places;
        float scale;
    };
    // Three materials stand 40 points apart at scale 0.8. Six stand at full scale, each at a
    // default Vec2, so their icons have no offset of their own.
    for (const auto& [materials, places, scale] : {Case{{"a", "b", "c"}, {{209, 151}, {249, 151}, {289, 151}}, 0.8f},
                                                   Case{{"a", "b", "c", "d", "e", "f"}, std::vector<Vec2>(6), 1}}) {
        team().SetUnitEnchantSet(std::make_unique<UnitEnchantSet>(UnitEnchantSet{"hero", materials, 0}));
        player.open(PopupType::ConfirmUnitEnchant);
        std::vector<Vec2> seen;
        for (const Node* icon : Target(frame).findAll()) {
            // Scale is what tells the hero's icon from the materials' here. If its scale changed,
            // it would be counted as a material and upset the comparison below.
            if (icon->getScale() == 1.12f) continue;  // The hero to enchant.
            seen.push_back(icon->getPosition());
            EXPECT_FLOAT_EQ(icon->getScale(), scale);
        }
        // The order in which icons are found does not matter, but their number does: a missing or
        // surplus icon fails as well as a misplaced one.
        EXPECT_THAT(seen, testing::UnorderedElementsAreArray(places)) << materials.size();
        player.tap(kClose);
    }
}

TEST_F(DialogsJourney, TheHeaderSetsPlateEnchantAndNameApartAndCentresThem) {
    const Player player = start();
    // The header needs an enchant level above zero for this test, since the "+3" is one of the
    // three parts to be measured.
    team().getMainUnit()->m_strengthenLevel = 3;
    cookies().setFromLevel(6);
    player.open(PopupType::ResultLevelUp);
    const Rect plate = Target(Picture{"b_unit_lvl_bg.png"}).findAll().at(0)->getWorldBoundingBox();
    const Rect enchant = Target("+3").findAll().at(0)->getWorldBoundingBox();
    const TextId heroName = templates().findCharacterTemplate(kHero)->text1_id;
    const Rect name = Target(heroName).findAll().at(0)->getWorldBoundingBox();
    // World boxes are compared because the parts may have different parents. The gap runs from the
    // right edge of one part to the left edge of the next: 6 points after the plate, 5 after the
    // enchant level.
    EXPECT_NEAR(enchant.minX() - plate.maxX(), 6, 0.01);
    EXPECT_NEAR(name.minX() - enchant.maxX(), 5, 0.01);
    // The middle of the whole group, from the plate's left edge to the name's right edge, must
    // fall on the middle of the window, however long the name is.
    EXPECT_NEAR((plate.minX() + name.maxX()) / 2, winSize().width / 2, 0.01);
}

// The new values of a transcendence are all written big, and stand apart from one another.
TEST_F(DialogsJourney, ATranscendenceToTheTopShowsItsThreeChangesWrittenBig) {
    const Player player = start();
    team().getMainUnit()->m_transcendenceLevel = 5;
    player.open(PopupType::ResultTranscendence);
    int big = 0;
    for (const std::string value : {"5", "40", "10"}) {
        for (const engine::Node* node : Target(value).findAll()) {
            // The same digits may also occur in small print or on other nodes, so only labels with
            // a font larger than 12 are counted, over all three values together.
            const auto* label = dynamic_cast<const engine::Label*>(node);
            if (label && label->getFontSize() > 12) ++big;
        }
    }
    EXPECT_EQ(big, 3);
    saveScreenshot("dialogs-result-transcended");
}

TEST_F(DialogsJourney, BothPromotionPreviewsShowTheSameHero) {
    // Logged in for the template tables and for the main unit that the last check draws; the
    // player itself is not needed.
    start();
    for (const int id : {kHero, 110107015, 110101016, 110101085}) {
        const CharacterTemplate* hero = TemplateManager::sharedTemplateManager()->findCharacterTemplate(id);
        // The tables name the promoted hero in two fields. If they differed for one of these
        // heroes, a preview built from one would not match a preview built from the other.
        EXPECT_EQ(hero->promotion_chr_id, hero->next_id) << id;
    }
    EXPECT_TRUE(TeamUIManager::getUnitButtonEx({}, team().getMainUnit().get(), false, false, false, true));
}

TEST_F(DialogsJourney, AHeroTicketBringsThePickedHero) {
    const Player player = start({.things = {kHeroTicket}});
    useTicket(player, kHeroTicket);
    player.tap(Picture{"hero_archer_3.png"});
    EXPECT_TRUE(player.sees(TextId{720000374}));
    saveScreenshot("dialogs-selection-hero");
    player.tap(kChoose);
    // The choice opens a second popup for confirmation, which must be up before its button can be
    // tapped.
    player.waitFor(PopupType::UseSelectionSingle);
    player.tap(TextId{51036});
    EXPECT_FALSE(player.sees(PopupType::Selection));
    EXPECT_TRUE(owned().getItemDataByTemplateID(kArcher));
    // The ticket has to be gone as well as the hero gained; either one alone would mean a
    // half-finished exchange.
    EXPECT_FALSE(owned().getItemDataByTemplateID(kHeroTicket));
}

TEST_F(DialogsJourney, ATicketIsSpentOnThePickedMember) {
    const Player player = start({.things = {kGearTicket, kSword}});
    useTicket(player, kGearTicket);
    EXPECT_EQ(player.count(TextId{720000396}), 1);
    // Nothing is picked yet, so choosing must end in a message and leave the ticket unspent for
    // the real choice below.
    player.tap(kChoose);
    EXPECT_TRUE(player.sees(TextId{720000346}));
    player.tap(kOk);

    // The member's stars stand 7 points apart, as the heroes' do.
    std::vector<float> stars;
    // Climbs from the item's picture to the parent that holds the whole member, then walks
    // everything under it and keeps the horizontal place of each tier icon.
    Target{Picture{"item_dagger_3.png"}}.findAll().at(0)->getParent()->forEachInDrawingOrder([&stars](Node& node) {
        const auto* sprite = dynamic_cast<Sprite*>(&node);
        if (sprite && sprite->getImageName().find("common_icon_tier") != std::string::npos)
            stars.push_back(sprite->getPositionX());
    });
    // With fewer than two stars the loop below would compare nothing and pass, so the test stops
    // here instead.
    ASSERT_GE(stars.size(), 2u);
    for (std::size_t star = 1; star < stars.size(); ++star) EXPECT_FLOAT_EQ(stars[star] - stars[star - 1], 7);

    player.tap(Picture{"item_dagger_3.png"});
    saveScreenshot("dialogs-selection");
    player.tap(kChoose);
    player.waitFor(PopupType::UseSelectionSingle);
    player.tap(TextId{51036});
    EXPECT_EQ(server().requests(Command::UseSingleSelectionItem).size(), 1u);
    EXPECT_FALSE(player.sees(PopupType::Selection));
    EXPECT_EQ(owned().getSameItemCount(160401231), 1);
    EXPECT_FALSE(owned().getItemDataByTemplateID(kGearTicket));
}

TEST_F(DialogsJourney, AnOutfitTicketNeedsATickedSeries) {
    const Player player = start({.things = {kOutfitTicket}});
    useTicket(player, kOutfitTicket);
    player.tap(Picture{"item_sword_3.png"});
    player.tap(kChoose);
    // Picking a single picture is not enough for this ticket: until a series is ticked, choosing
    // only brings up a message.
    EXPECT_TRUE(player.sees(TextId{720000347}));
    player.tap(kOk);

    player.tap(Target(Picture{"common_checkbox_unchecked.png"}).nth(1));
    saveScreenshot("dialogs-selection-set");
    player.tap(kChoose);
    player.tap(TextId{51036});
    // One ticket yields a whole set: six items, where the gear ticket above yields one.
    EXPECT_EQ(owned().getClassOptionItemDataList(2).size(), 6u);
}

/// The texts of the row that a name heads in the attribute table, name first.
std::vector<std::string> rowReading(TextId name) {
    std::vector<std::string> texts;
    // Goes from the first label with that name to its parent and collects the sibling labels in
    // child order. An absent name gives an empty list, so the caller's comparison fails with a
    // readable difference.
    const std::vector<Node*> found = Target{name}.findAll();
    if (found.empty()) return texts;
    for (Node* child : found.front()->getParent()->getChildren()) {
        if (const auto* label = dynamic_cast<const Label*>(child)) texts.push_back(label->getText());
    }
    return texts;
}

TEST_F(DialogsJourney, ATowerShowsItsAttributesAndItsNextLevel) {
    const Player player = start();
    const TemplateManager& templates = *TemplateManager::sharedTemplateManager();
    const auto open = [&](PopupType popup, int templateId, int level) {
        // The info popups take the tower from this shared slot. It is emptied once they have read
        // it, so it must be filled before every opening.
        cookies().setItemInfo("tower", 3, 0, templateId, level);
        player.open(popup);
    };
    // Cuts the fraction off instead of rounding, so 12.9 becomes "12", and sets no thousands
    // separators.
    const auto number = [](double value) { return std::to_string(static_cast<int>(value)); };

    // An orb tower of the third level, as its row in the tables has it.
    constexpr int kLevel = 3;
    const TowerTemplate& orb = *templates.findTowerTemplate(kOrbTower);
    open(PopupType::Info, kOrbTower, kLevel);
    EXPECT_TRUE(player.sees(Picture{"ui_nonpack/" + orb.icon_name1}));
    EXPECT_FALSE(player.sees(Picture{"ui_nonpack/popup_audhumla.png"})) << "the war machine's picture";
    EXPECT_TRUE(player.sees(formatText(orb.text1_id)));
    EXPECT_TRUE(player.sees(formatText(orb.text2_id)));
    const std::vector<std::pair<TextId, std::string>> rows{
        {TextId{7808}, number(orb.getAttackRangeMax(kLevel))},
        {TextId{7807}, number(orb.getAttackRangeMin(kLevel))},
        {TextId{8624}, number(orb.getAttackMax(kLevel))},
        {TextId{8625}, number(orb.getAttackMin(kLevel))},
        {TextId{7941}, number(orb.getHP(kLevel))},
        {TextId{10}, number(kLevel)},
    };
    for (const auto& [name, value] : rows) {
        EXPECT_EQ(rowReading(name), (std::vector{formatText(name), value})) << static_cast<int>(name);
        // The minimum range may truly be zero. For the other rows a "0" would mean that the table
        // lookup had found nothing, and the comparison above could still pass.
        if (name != TextId{7807}) {
            EXPECT_NE(value, "0") << static_cast<int>(name) << " reads as if the row were empty";
        }
    }
    EXPECT_EQ(player.count(Picture{"b_toggle_sort_icon_tier.png"}), orb.getTier());
    EXPECT_EQ(cookies().getItemInfo().templateId, 0);
    saveScreenshot("dialogs-info");
    player.tap(kOk);

    // The great hall, the building that keeps the base's gold and keys, offers its next level for gold.
    const TowerTemplate& hall = *templates.findTowerTemplate(kGreatHall);
    open(PopupType::InfoLevelUp, kGreatHall, 20);
    // Taps the place where the label stands rather than the label, so the disabled button gets a
    // touch that must have no effect.
    player.tap(sight::middleOf(*Target(TextId{8609}).findAll().at(0)));
    EXPECT_TRUE(server().requests(Command::LevelUp).empty()) << "the highest level has no next one";
    // The button is the parent of its caption. The assertion guards the two checks that
    // dereference it.
    const auto* levelUp = dynamic_cast<const engine::Widget*>(Target(TextId{8609}).findAll().at(0)->getParent());
    ASSERT_NE(levelUp, nullptr);
    EXPECT_FALSE(levelUp->isEnabled());
    EXPECT_EQ(levelUp->getColor(), palette::kWhite) << "a disabled button keeps its face";
    player.tap(kClose);

    open(PopupType::InfoLevelUp, kGreatHall, 1);
    EXPECT_TRUE(player.sees(Picture{"ui_nonpack/" + hall.icon_name1}));
    // Here a row has three texts: the name, the value at level 1 and the value at level 2.
    EXPECT_EQ(rowReading(TextId{8518}),
              (std::vector{formatText(TextId{8518}), number(hall.getmanufactureGoldCapacity(1)),
                           number(hall.getmanufactureGoldCapacity(2))}));
    EXPECT_EQ(rowReading(TextId{8519}),
              (std::vector{formatText(TextId{8519}), number(hall.getmanufactureKeyCapacity(1)),
                           number(hall.getmanufactureKeyCapacity(2))}));
    EXPECT_EQ(rowReading(TextId{7941}),
              (std::vector{formatText(TextId{7941}), number(hall.getHP(1)), number(hall.getHP(2))}));
    // Makes sure the tables give different values for the two levels; if they were equal, the row
    // check could not tell the columns apart.
    EXPECT_NE(hall.getmanufactureGoldCapacity(2), hall.getmanufactureGoldCapacity(1));
    EXPECT_TRUE(player.sees(Picture{ResourceManager::getSmallResourceIconName(hall.upgrade_type)}));
    EXPECT_EQ(hall.upgrade_type, ResourceType::Gold);
    saveScreenshot("dialogs-info-level-up");
    player.tap(TextId{8609});
    // Exactly one request in the whole test, because the tap at level 20 sent none.
    EXPECT_EQ(server().requests(Command::LevelUp).size(), 1u);
}

TEST_F(DialogsJourney, HeroesAndWarMachinesHaveAnInformationViewToo) {
    const Player player = start();
    struct Case {
        int kind;
        int templateId;
        int rows;  // A hero has none, yet keeps the table's frame.
    };
    for (const auto& [kind, templateId, rows] : {Case{1, kHero, 0}, Case{2, kMachine, 3}}) {
        cookies().setItemInfo("thing", kind, 0, templateId, 1);
        player.open(PopupType::Info);
        // Opening the popup has used up the item info, which is why the loop sets it anew for each
        // kind.
        EXPECT_EQ(cookies().getItemInfo().templateId, 0);
        EXPECT_TRUE(player.sees(Picture{"cc_info_status_bg.png"}));
        EXPECT_EQ(player.count(Picture{"cc_info_status_line.png"}), rows);
        saveScreenshot(fmt::format("dialogs-info-{}", kind));
        player.tap(kOk);
    }
}

TEST_F(DialogsJourney, AUnitCardShowsWhatEquipmentAddsAndTellsWhichSlotWasTapped) {
    const Player player = start();
    const ItemDataUnitPtr hero = team().getMainUnit();
    // Index 2 is the third slot, and the card reports it as tag 3 when its picture is tapped: the
    // tag is the index plus one.
    hero->m_items[2].m_templateId = 160403111;
    hero->m_items[2].m_strengthenLevel = 5;
    // The stats are worked out again after the item is put in, or its share would be missing from
    // the card. The unit's own enchant level is set afterwards and so does not enter these
    // figures.
    hero->InitUnitStat();
    hero->InitFullStat();
    hero->m_strengthenLevel = 3;

    int tappedSlot = 0;
    // Replaces the Debate popup by a bare window for as long as this object lives. It must exist
    // before the popup is opened, and it gives the card an empty board to stand on.
    const PopupRow<PopupBaseWindow> blank{PopupType::Debate};
    player.open(PopupType::Debate);
    Node* board = PopupManager::sharedPopupManager()->GetLastestPopup();
    Node* card = board->addChild(
        TeamUIManager::makeUnitInfoTooltipBig("hero", [&](Node* item) { tappedSlot = item->getTag(); }));
    card->setPosition(0, 110);
    player.tap(Picture{"item_mail_1.png"});
    EXPECT_EQ(tappedSlot, 3);
    EXPECT_TRUE(player.sees("(+60)"));
    // The enchant level is outlined, the name after it is not.
    const CharacterTemplate* row = TemplateManager::sharedTemplateManager()->findCharacterTemplate(hero->m_templateId);
    ASSERT_NE(row, nullptr);
    const std::string name = formatText(row->text1_id);
    bool nameSeen = false;
    bool enchantSeen = false;
    for (Node* child : card->getChildren()) {
        const auto* label = dynamic_cast<const Label*>(child);
        if (!label || label->getText().empty()) continue;
        // Only the enchant level begins with a plus sign, as in "+3". An equipment bonus such as
        // "(+60)" begins with a bracket, so it is neither enchant nor name and is skipped.
        const bool enchant = label->getText().starts_with('+');
        if (!enchant && label->getText() != name) continue;
        nameSeen |= !enchant;
        enchantSeen |= enchant;
        EXPECT_EQ(label->getOutlineWidth() > 0, enchant) << label->getText();
    }
    // Without this, a card lacking either label would pass, since the loop checks just the labels
    // it meets.
    EXPECT_TRUE(nameSeen && enchantSeen);

    board->addChild(TeamUIManager::makeUnitInfoTooltipSmall(hero.get(), {}));
    Vec2 at{-180, -100};
    // These widgets are built for the screenshot and not checked one by one. Six of them stand 72
    // points apart, from -180 to 180.
    for (Node* widget : std::initializer_list<Node*>{
             TeamUIManager::getUnitButtonEx({}, hero.get(), true, false, false, false),
             TeamUIManager::getRewardItemSprite(kSword, 2, EItemBackgroundType::GlowingButton, false),
             TeamUIManager::getRewardItemSprite(kHero, 1, EItemBackgroundType::Slot, false),
             TeamUIManager::getRewardItemSprite(kGold, 1500, EItemBackgroundType::None, false),
             TeamUIManager::getEquipItemSpriteInven(kGearTicket), TeamUIManager::getLevelUpEffectSprite(7)}) {
        board->addChild(widget)->setPosition(at);
        at.x += 72;
    }
    player.wait(0.5f);
    saveScreenshot("dialogs-widgets");
}

}  // namespace
