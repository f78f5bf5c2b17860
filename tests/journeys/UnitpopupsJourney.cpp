// The popups about one hero or item: information, selling, enchanting and the collection book.
#include "data/items/ItemDataItem.h"
#include "data/items/ItemDataManager.h"
#include "data/player/GameDataManager.h"
#include "engine/input/Input.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "foundation/CookieManager.h"
#include "foundation/UtilString.h"
#include "foundation/vocabulary/Palette.h"
#include "support/Collection.h"
#include "support/Journey.h"
#include "templates/CharacterTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupBaseWindow.h"
#include "ui/PopupManager.h"
#include "ui/SceneBase.h"
#include "ui/SceneTable.h"

namespace {

constexpr int kWarrior = 110101011;
constexpr int kTopWarrior = 110101016;
constexpr int kTopRogue = 110102016;
constexpr int kRunedSword = 160401131;
constexpr int kRunedRing = 160405131;
constexpr int kMythicRing = 160405161;
constexpr int kSoulStone = 161008003;

constexpr TextId kDetails{6850};
constexpr TextId kClaimMastery{56007};
constexpr TextId kSell{6803};
constexpr TextId kCancel{607};
constexpr TextId kRareHeroWarning{6992};
constexpr TextId kEnchantLimit{6973};
constexpr TextId kItemsTab{56003};
constexpr TextId kHeroesTab{56002};
constexpr TextId kClaim{56015};
constexpr int kRunedOutfit = 521801101;
constexpr int kFirstHeroSet = 521800001;
constexpr int kTopHeroSet = 521800016;
constexpr int kDefender = 110104011;

const Picture kThumb{"shop_item_number_scrollbar_btn_normal.png"};

constexpr TextId kSellOne{710000300};
constexpr TextId kSellSeveral{6928};
constexpr TextId kRareItemWarning{6993};
constexpr TextId kRareAmongThem{6994};
constexpr TextId kSelectedItems{6937};

// Filled by SceneListening and read by the sale test. It lives outside the scene because the test
// registers the scene by type and holds no pointer to it.
std::vector<RefreshCode> g_heard;

// A bare scene that notes which refresh codes reach it, so a test can tell what a popup reported
// without running the real inventory.
class SceneListening : public SceneBase {
public:
    // The scene hands the frame time to the popup manager itself, ahead of its own update.
    void update(float dt) override {
        PopupManager::sharedPopupManager()->update(dt);
        SceneBase::update(dt);
    }
    void refreshScene(RefreshCode code, RefreshData*) override { g_heard.push_back(code); }
};

constexpr int kSecondTierWarrior = 110101012;
constexpr int kRogue = 110102011;
constexpr int kSecondTierStone = 161008002;
constexpr int kDagger = 160401211;
constexpr int kArcherCard = 161008031;
constexpr TextId kRateFull{720000843};
constexpr TextId kNoMaterials{7965};
constexpr TextId kMaterialHelp{710000403};
constexpr TextId kArenaUnit{720000058};
constexpr TextId kOk{610};
constexpr TextId kCancelBox{607};
constexpr TextId kPartyQuestion{720000840};
constexpr TextId kTakeOffQuestion{6983};
constexpr TextId kEnchantButton{6904};
constexpr TextId kConfirmEnchant{6915};
constexpr TextId kHighestReached{710000318};
constexpr TextId kHeroesMenu{58017};
constexpr TextId kEnchantAction{6915};
const Picture kWarriorTab{"team_unitlist_tab_warrior.png"};
constexpr TextId kStatSheet{6850};
constexpr TextId kSellHero{6852};

// Shared ground for the popup tests. A test either parks a template id and opens an information
// popup directly, or walks through the inventory with openEnchanting, which also notes in m_target
// whom the checks on the client and server are about.
class UnitpopupsJourney : public Journey {
protected:
    /// The combat power that the hero information shows at a level.
    static std::string powerAt(int templateId, int level) {
        const CharacterTemplate* row = TemplateManager::sharedTemplateManager()->findCharacterTemplate(templateId);
        // Rounded to the nearest whole number, halves away from zero, and then formatted as text,
        // since the tests compare it with what is written on the screen. A plain cast would turn
        // 99.6 into 99 instead of 100.
        return UtilString::getNumberString(static_cast<int>(std::lround(row->getPow(level, 0))));
    }

    // Leaves the subject for the next information popup, so it has to run before that popup is
    // opened. The last argument is the enchant level, here 0.
    static void park(int templateId) { CookieManager::sharedCookieManager()->setItemInfo("", 0, 0, templateId, 0); }

    /// A second-tier warrior to enchant, a soul stone of its tier, and a rogue of the second party who wears a dagger.
    Player prepareEnchanting(int gold) {
        const Player player =
            logIn({.level = 20,
                   .gold = gold,
                   .things = {kSecondTierWarrior, kRogue, kRogue, kSecondTierStone, kDagger, kArcherCard},
                   .more = [](server::World&, server::Account& account) {
                       // The links between things are made by unique id, which the template list
                       // given to logIn does not contain. The pass over the account therefore
                       // finds both things first and joins them afterwards.
                       server::Thing* second = nullptr;
                       server::Thing* dagger = nullptr;
                       for (server::Thing& thing : account.things) {
                           // The rogue in slot 1 of the first party is passed over. If several
                           // others match, the last one found is used.
                           if (thing.templateId == kRogue && thing.uniqueId != account.parties[0][1]) second = &thing;
                           if (thing.templateId == kDagger) dagger = &thing;
                       }
                       // Party membership and the worn dagger are the two obstacles that later
                       // raise the party question and the question about taking equipment off.
                       account.parties[1][1] = second->uniqueId;
                       dagger->wornBy = second->uniqueId;
                   }});
        openEnchanting(player);
        return player;
    }

    /// From the inventory, for the second-tier warrior.
    void openEnchanting(const Player& player) {
        for (const ItemDataUnitPtr& unit : ItemDataManager::sharedItemDataManager()->getUnitItemDataList(1)) {
            // The unique id is kept because a template id could not tell two copies of the same
            // hero apart.
            if (unit->m_templateId == kSecondTierWarrior) m_target = unit->m_uniqueId;
        }
        player.goTo(SceneType::Inventory);
        player.skipDialogues();
        player.tap(kHeroesMenu);
        player.tap(kWarriorTab);
        player.tap(Picture{"hero_warrior_2.png"});
        player.tap(kEnchantAction);
        player.waitFor(PopupType::UnitEnchant);
        // Skipped a second time because the enchant popup can open with a dialogue of its own,
        // which would stand before the taps that follow.
        player.skipDialogues();
    }

    /// The enchant level written on the plate over the hero being enchanted.
    static std::string plateEnchant() {
        // Searches the popup's tree depth first and returns the first plate found. The type is
        // spelled out as std::function because the lambda calls itself, which a variable declared
        // with auto could not do inside its own initializer.
        const std::function<const engine::Node*(const engine::Node*)> plateIn = [&](const engine::Node* node) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
            // Compares the end of the name, so a folder in front of the picture's file name does
            // not matter.
            if (sprite && sprite->getImageName().ends_with("unit_lvl_l_bg.png")) return node;
            for (const engine::Node* child : node->getChildren()) {
                if (const engine::Node* plate = plateIn(child)) return plate;
            }
            // Without the cast this return would be deduced as nullptr_t and clash with the node
            // pointers returned above.
            return static_cast<const engine::Node*>(nullptr);
        };
        const engine::Node* popup = PopupManager::sharedPopupManager()->findPopup(PopupType::UnitEnchant);
        const engine::Node* plate = popup ? plateIn(popup) : nullptr;
        // The two failures come back as words, so a failed expectation shows which lookup missed.
        // An empty result keeps its own meaning: the label was found and has no text.
        if (!plate) return "no plate";
        for (const engine::Node* child : plate->getChildren()) {
            const auto* label = dynamic_cast<const engine::Label*>(child);
            // The right-anchored label carries the enchant level; other labels on the plate are
            // passed over.
            if (label && label->getAnchorPoint() == engine::anchor::kRight) return label->getText();
        }
        return "no label";
    }

    // Reads the server's record instead of the client's, so a test can check that both sides
    // agree. The result is a copy, and an unknown id yields a default-constructed thing.
    server::Thing thingOf(const std::string& uniqueId) {
        for (const server::Thing& thing : server().account().things) {
            if (thing.uniqueId == uniqueId) return thing;
        }
        return {};
    }

    // Unique id of the hero being enchanted. It is set by openEnchanting and empty until then.
    std::string m_target;
};

TEST_F(UnitpopupsJourney, TheHeroInformationFollowsItsSlidersAndStepsThroughTheClasses) {
    const Player player = logIn({.level = 20});
    park(kTopWarrior);
    player.open(PopupType::UnitInfo);
    EXPECT_TRUE(player.reads("/40"));
    EXPECT_TRUE(player.reads("+10"));
    EXPECT_TRUE(player.reads(powerAt(kTopWarrior, 1)));

    // The popup shows more than one thumb with this picture; the first belongs to the level. Its
    // place is taken before the drag, which then runs 110 units to the right and carries the level
    // from 1 to its end at 40.
    const engine::Vec2 level = player.reach(Target(kThumb).nth(0));
    player.drag(level, level + engine::Vec2{110, 0});
    EXPECT_TRUE(player.reads(powerAt(kTopWarrior, 40)));
    player.tap(kDetails);
    saveScreenshot("unit-info-details");
    player.pressBack();
    EXPECT_FALSE(player.sees(PopupType::UnitInfo));

    // Opened anew, so that stepping through the classes starts from the warrior again.
    park(kTopWarrior);
    player.open(PopupType::UnitInfo);
    player.tap(Picture{"spin_right_normal.png"});
    EXPECT_TRUE(player.reads("Rogue"));
    player.tap(Picture{"spin_left_normal.png"});
    // The first step left undoes the step right and returns to the warrior; the second goes past
    // the first class and has to wrap round.
    player.tap(Picture{"spin_left_normal.png"});
    EXPECT_TRUE(player.reads("Warlord"));  // From the first class to the last.
    EXPECT_FALSE(player.sees(kClaimMastery));
    saveScreenshot("unit-info");
}

// Takes one enchanting from choosing materials to the outcome. With 1000 gold the first choice is
// too dear and a smaller one costs 800, so both the refusal and the success are met in one visit.
TEST_F(UnitpopupsJourney, AHeroIsEnchantedWithTheMaterialsThatThePlayerChoosesAndCanPayFor) {
    const Player player = prepareEnchanting(1000);
    saveScreenshot("enchant");
    const Target rogue = Target(Picture{"hero_rogue_1.png"}).nth(0);
    // A long hold opens the information while a tap chooses the material, so holding must leave
    // the choice untouched.
    player.hold(rogue, 1.5f);
    player.waitFor(PopupType::UnitInfo);
    EXPECT_TRUE(player.reads(powerAt(kRogue, 1)));
    const engine::Vec2 level = player.reach(Target(kThumb).nth(0));
    player.drag(level, level + engine::Vec2{110, 0});
    // The first-tier rogue's slider ends at level 30, where the top-tier warrior's ended at 40.
    EXPECT_TRUE(player.reads(powerAt(kRogue, 30)));
    player.pressBack();
    EXPECT_EQ(player.popups(), std::vector{PopupType::UnitEnchant});
    player.hold(Picture{"hero_warrior_2.png"}, 1.5f);  // A soul stone tells of itself as an item.
    player.waitFor(PopupType::ItemInfo);
    EXPECT_TRUE(player.reads("Clouded Soul Stone"));
    player.pressBack();
    EXPECT_EQ(player.popups(), std::vector{PopupType::UnitEnchant});
    EXPECT_TRUE(player.reads("-(+0%)"));  // Held for its information, nothing was chosen.

    player.tap(rogue);
    EXPECT_TRUE(player.sees(kPartyQuestion));
    player.tap(kOk);
    EXPECT_TRUE(player.sees(kTakeOffQuestion));
    player.tap(kOk);
    // Agreeing to the second question sends a request. The test waits until the server has it and
    // then lets the reply arrive, because the rogue counts as chosen only after that.
    player.waitUntil([this] { return !server().requests(Command::Unequip).empty(); });
    player.settle();
    EXPECT_TRUE(player.reads("50%"));  // The rogue is chosen once its dagger is off.
    EXPECT_TRUE(player.popups() == std::vector{PopupType::UnitEnchant});

    player.tap(Picture{"hero_warrior_2.png"});  // The soul stone stands in for a hero of its tier.
    // The rogue gave 50%, and the stone adds another 50%.
    EXPECT_TRUE(player.reads("100%"));
    player.tap(Picture{"hero_archer_1.png"});  // A card of a hero; no more is needed.
    // At 100% a further material is turned away with a message, so the archer card must still be
    // owned at the end.
    EXPECT_TRUE(player.sees(kRateFull));
    player.tap(kOk);
    saveScreenshot("enchant-chosen");
    player.tap(kEnchantButton);
    player.waitFor(PopupType::NotEnoughGold);
    // The lack of gold is noticed before anything is sent, so no materials can be lost on the
    // server.
    EXPECT_TRUE(server().requests(Command::UnitEnchant).empty());
    player.tap(kCancelBox);

    // A tap on a chosen material takes it out again. The stone alone remains, for 800 of the 1000
    // gold.
    player.tap(Target(Picture{"hero_rogue_1.png"}).nth(0));  // Taken back out, the price falls within reach.
    player.tap(kEnchantButton);
    player.waitFor(PopupType::ConfirmUnitEnchant);
    // The spot is found first and the touch then goes straight to the engine's input, because the
    // moment between the reply and the end of the altar's work is what the next checks look at.
    const engine::Vec2 confirm = player.reach(kConfirmEnchant);
    engine::Input::get().touchBegan(confirm);
    engine::Input::get().touchEnded(confirm);
    // Looks the hero up afresh at each call, so it reads whatever the reply has put into the
    // client's data by then.
    const auto enchantLevel = [this] {
        return ItemDataManager::sharedItemDataManager()->find<ItemDataUnit>(m_target)->m_strengthenLevel;
    };
    // From here the client already knows the new level, although the popup must not show it yet.
    player.waitUntil([&] { return enchantLevel() == 1; }, "the enchant reply");
    // While the altar works, the hero's plate keeps its old level: the outcome is told at the end.
    EXPECT_EQ(plateEnchant(), "");
    // Nor can the player leave before it has told the outcome.
    engine::Input::get().keyPressed(engine::KeyCode::Back);
    engine::Input::get().keyReleased(engine::KeyCode::Back);
    // The close button is the second way out after the back key. If either worked, the enchant
    // popup would be gone when the result appears.
    player.tapQuickly(player.reach(Picture{"b_menu_header_close_normal.png"}));
    player.waitFor(PopupType::ResultUnitEnchant);
    EXPECT_TRUE(player.sees(PopupType::UnitEnchant));
    EXPECT_EQ(plateEnchant(), "+1");
    saveScreenshot("enchant-result");
    // One request in all, although the enchant button was pressed twice: the first press ended at
    // the gold check.
    EXPECT_EQ(server().requests(Command::UnitEnchant).size(), 1u);
    EXPECT_EQ(thingOf(m_target).enchantLevel, 1);
    EXPECT_EQ(ItemDataManager::sharedItemDataManager()->find<ItemDataUnit>(m_target)->m_strengthenLevel, 1);
    // The stone was used up, so the client must no longer hold it.
    EXPECT_FALSE(ItemDataManager::sharedItemDataManager()->getItemDataByTemplateID(kSecondTierStone));
    EXPECT_TRUE(ItemDataManager::sharedItemDataManager()->getItemDataByTemplateID(kArcherCard));  // Only what was used.
    EXPECT_EQ(server().amount(server::Resource::Gold), 1000 - 800);
    player.tap(kOk);
    EXPECT_TRUE(player.sees(PopupType::UnitEnchant));
    EXPECT_TRUE(player.reads("+2"));  // The next level is offered.
}

// The case with an empty material list: the popup has to say that nothing serves and explain what
// would.
TEST_F(UnitpopupsJourney, WithNothingToGiveUpTheEnchantingSaysWhatServes) {
    const Player player = logIn({.level = 20, .things = {kSecondTierWarrior}});
    openEnchanting(player);
    EXPECT_TRUE(player.sees(kNoMaterials));  // The first warrior leads its class in the party.
    EXPECT_TRUE(player.sees(kMaterialHelp));
    saveScreenshot("enchant-no-materials");
}

TEST_F(UnitpopupsJourney, AHeroOfTheArenaDeckIsShownGreyAndCannotBeGivenUp) {
    const Player player = logIn({.level = 20,
                                 .things = {kSecondTierWarrior, kRogue, kRogue},
                                 .more = [](server::World&, server::Account& account) {
                                     for (const server::Thing& thing : account.things) {
                                         // Leaves the rogue of the first party alone and enters
                                         // the other in the arena deck by unique id, so exactly
                                         // one reason stands against giving it up.
                                         if (thing.templateId == kRogue && thing.uniqueId != account.parties[0][1])
                                             account.sections["arena_deck"].append(thing.uniqueId);
                                     }
                                 }});
    openEnchanting(player);
    // A rogue that cannot be given up is still listed, so the text for an empty list must stay
    // away.
    EXPECT_FALSE(player.sees(kNoMaterials));
    const Target rogue = Target(Picture{"hero_rogue_1.png"}).nth(0);
    bool explained = false;
    // The explanation is looked for during the hold, inside the callback. The hold is short at 0.3
    // seconds; one of 1.5 seconds is what opens the hero information elsewhere.
    player.hold(rogue, 0.3f, [&] { explained = player.sees(kArenaUnit); });
    EXPECT_TRUE(explained);
    player.tap(rogue);
    EXPECT_TRUE(player.reads("-(+0%)"));  // Nothing was chosen.
    saveScreenshot("enchant-arena-unit");
}

// Starts at enchant level 4 with a single stone, so one success reaches level 5. There is then no
// next level to offer, and the popup must close with a message instead of staying open as it does
// after an ordinary success.
TEST_F(UnitpopupsJourney, EnchantingToTheHighestLevelClosesTheEnchanting) {
    const Player player = logIn({.level = 20,
                                 .gold = 100'000,
                                 .things = {kSecondTierWarrior, kSecondTierStone},
                                 .more = [](server::World&, server::Account& account) {
                                     for (server::Thing& thing : account.things) {
                                         // Set in the server's account as part of the login setup,
                                         // so the client receives level 4 like any stored value.
                                         if (thing.templateId == kSecondTierWarrior) thing.enchantLevel = 4;
                                     }
                                 }});
    openEnchanting(player);
    player.tap(Picture{"hero_warrior_2.png"});
    EXPECT_TRUE(player.reads("2,400"));  // The fifth level's gold for one material.
    player.tap(kEnchantButton);
    player.tap(kConfirmEnchant);
    player.waitFor(PopupType::ResultUnitEnchant);
    player.tap(kOk);
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::UnitEnchant));
    EXPECT_TRUE(player.sees(kHighestReached));
}

TEST_F(UnitpopupsJourney, AnEinherjarsSkillNamesItsBerserkersBesideItWhereTheyDiffer) {
    constexpr int kEinherjarWarrior = 110101125;
    const Player player = logIn({.level = 20});
    park(kEinherjarWarrior);
    player.open(PopupType::UnitInfo);
    bool both = false;
    // The description is read while the finger is down. The flag starts false, so a callback that
    // did not run would fail the test as well.
    player.hold(Picture{"skill_einherjar_entrance.png"}, 0.5f, [&] {
        both = player.reads("Valhalla's Call") && player.reads("Berserker's Leap");
        saveScreenshot("unit-info-einherjar");
    });
    EXPECT_TRUE(both);
    bool alone = false;
    player.hold(Picture{"skill_warrior_attack.png"}, 0.5f,
                [&] { alone = player.reads("Sword Stroke") && !player.reads("Berserker's Leap"); });
    EXPECT_TRUE(alone);  // The berserker's attack is the same one.
}

TEST_F(UnitpopupsJourney, TheItemInformationShowsTheOptionsAndTheEnchantLimit) {
    const Player player = logIn({.level = 20, .things = {kRunedSword}});
    // Names the sword by template id although one is owned, so this first look is at the kind and
    // not at the player's own piece.
    park(kRunedSword);
    player.open(PopupType::ItemInfo);
    EXPECT_TRUE(player.reads("Runed Sword"));
    EXPECT_TRUE(player.sees(kEnchantLimit));
    saveScreenshot("item-info");
    player.pressBack();

    // The highest tiers add the chance of what their slot calls up.
    park(kMythicRing);
    player.open(PopupType::ItemInfo);
    EXPECT_TRUE(player.reads("Mythic Ring"));
    EXPECT_TRUE(player.reads("Palisade chance"));
    EXPECT_TRUE(player.reads("+6%"));
    saveScreenshot("item-info-chance");
    player.pressBack();

    park(kSoulStone);
    player.open(PopupType::ItemInfo);
    EXPECT_TRUE(player.reads("Soul Stone"));
    saveScreenshot("item-info-material");
    player.pressBack();

    // An owned piece named by its unique id alone shows its own picture and enchant level.
    const ItemDataPtr sword = ItemDataManager::sharedItemDataManager()->getItemDataByTemplateID(kRunedSword);
    // The piece is dereferenced next, so the test has to stop here if the client does not own it.
    ASSERT_TRUE(sword);
    // Changes the client's copy alone, before the popup opens. No request is involved, since the
    // test is about what is displayed.
    std::dynamic_pointer_cast<ItemDataItem>(sword)->m_strengthenLevel = 2;
    CookieManager::sharedCookieManager()->setItemInfo(sword->m_uniqueId);
    player.open(PopupType::ItemInfo);
    EXPECT_TRUE(player.reads("+2 Runed Sword"));
    EXPECT_TRUE(player.sees(Picture{"item_sword_3.png"}));
    saveScreenshot("item-info-owned");
}

// Two pieces at enchant level 3 show the two ways of writing a bonus: a whole stat is rounded to a
// whole number, a percentage keeps its decimals.
TEST_F(UnitpopupsJourney, AnEnchantBonusOfAWholeStatIsRoundedAndARateKeepsItsDecimals) {
    const Player player = logIn({.level = 20});
    struct Case {
        int templateId;
        const char* name;
        const char* bonus;   // At enchant level 3 the option is worth 1.3 times its value.
        const char* second;  // A piece that is not owned shows its further options unscaled.
    };
    // The ring's bonus of 1.8% is 0.3 of a 6% option. Rounded like the sword's, it would read 2%.
    const std::array cases{
        Case{kRunedSword, "+3 Runed Sword", "(+5)", "+2%"},  // 15 x 1.3 = 19.5: a bonus of 4.5, shown whole.
        Case{kRunedRing, "+3 Runed Ring", "(+1.8%)", "+5%"},
    };
    for (const Case& piece : cases) {
        // The level is passed along with the template id, so no enchanted piece has to be owned.
        CookieManager::sharedCookieManager()->setItemInfo("", 0, 0, piece.templateId, 3);
        player.open(PopupType::ItemInfo);
        EXPECT_TRUE(player.reads(piece.name)) << piece.templateId;
        EXPECT_TRUE(player.reads(piece.bonus)) << piece.templateId;
        EXPECT_TRUE(player.reads(piece.second)) << piece.templateId;
        // Each piece needs a popup opened after its own information was set, so this one is closed
        // first.
        player.pressBack();
    }

    // Unenchanted, the bonus stays hidden and the name is bare.
    park(kRunedSword);
    player.open(PopupType::ItemInfo);
    EXPECT_TRUE(player.reads("Runed Sword"));
    // Level 0 is the edge case: a name or bonus written without regard to zero would show as +0.
    EXPECT_FALSE(player.reads("+0 Runed Sword"));
    EXPECT_FALSE(player.reads("(+0)"));
}

// Opens each selling popup twice for the same sale, once to cancel and once to confirm. This shows
// that the warning fits the tier and count, that cancelling reports nothing, and that confirming
// reports the code of that kind of sale.
TEST_F(UnitpopupsJourney, EachSaleWarnsOfWhatIsRareAndTellsTheInventoryOfItsKind) {
    // Given a name so that it lasts until the test ends, and declared before the player so that it
    // is destroyed after it.
    const SceneRow<SceneListening> listening{kBlankScene};
    // The list outlives a single test, and a leftover code would break the first check for
    // silence.
    g_heard.clear();
    const Player player = logIn({.level = 20});
    struct Case {
        PopupType popup;
        SellItemInfo sale;
        TextId message;
        RefreshCode code;
    };
    // Tiers 4 and 5 stand for what is rare and tiers 1 and 2 for what is not. A sale of several
    // pieces has its own pair of messages.
    const std::vector<Case> cases{
        {PopupType::SellUnit,
         {.name = "Hero", .price = 800, .tier = 4},
         kRareHeroWarning,
         RefreshCode::SellUnitConfirmed},
        {PopupType::SellUnit, {.name = "Hero", .price = 100, .tier = 1}, kSellOne, RefreshCode::SellUnitConfirmed},
        {PopupType::SellItem,
         {.name = "Sword", .price = 50, .tier = 5},
         kRareItemWarning,
         RefreshCode::SellItemConfirmed},
        {PopupType::SellEquippedItem,
         {.name = "Helm", .price = 50, .tier = 2},
         kSellOne,
         RefreshCode::SellEquippedItemConfirmed},
        {PopupType::SellSelectedItems,
         {.price = 1250, .tier = 4, .count = 3},
         kRareAmongThem,
         RefreshCode::SellSelectedItemsConfirmed},
        {PopupType::SellSelectedItems,
         {.price = 90, .count = 2},
         kSellSeveral,
         RefreshCode::SellSelectedItemsConfirmed},
    };
    for (const Case& sale : cases) {
        // Set before opening, because the popup takes its texts from here. The second opening
        // below relies on the same information still being in place after the cancel.
        PopupManager::sharedPopupManager()->setSellItemInfo(sale.sale);
        player.open(sale.popup);
        EXPECT_TRUE(player.sees(sale.message)) << static_cast<int>(sale.popup);
        EXPECT_TRUE(player.reads(UtilString::getNumberString(sale.sale.price)));
        if (sale.sale.count > 1) {
            EXPECT_TRUE(player.sees(kSelectedItems));
        }
        if (sale.message == kRareHeroWarning) saveScreenshot("sell-unit");
        if (sale.popup == PopupType::SellSelectedItems) saveScreenshot("sell-several");
        player.tap(kCancel);
        EXPECT_TRUE(g_heard.empty());
        player.open(sale.popup);
        player.tap(kSell);
        // Takes the codes out and leaves the list empty for the next case. Comparing with a vector
        // of one element also demands that the code came exactly once.
        EXPECT_EQ(std::exchange(g_heard, {}), std::vector{sale.code});
        EXPECT_TRUE(player.popups().empty());
    }
}

// Walks the same warning through the real inventory and server. The common rogue is there beside
// the rare one, so the right card has to be picked by its picture.
TEST_F(UnitpopupsJourney, ARareHeroIsSoldFromTheInventoryAfterItsWarning) {
    constexpr int kFourthTierRogue = 110102014;
    const Player player = logIn({.level = 20, .gold = 100, .things = {kRogue, kFourthTierRogue}});
    player.goTo(SceneType::Inventory);
    player.skipDialogues();
    player.tap(kHeroesMenu);
    player.tap(Picture{"team_unitlist_tab_rogue.png"});
    player.tap(Picture{"hero_rogue_4.png"});
    player.tap(kStatSheet);
    player.tap(kSellHero);
    player.waitFor(PopupType::SellUnit);
    EXPECT_TRUE(player.sees(kRareHeroWarning));
    saveScreenshot("sell-from-inventory");
    player.tap(kSell);
    // Waits for the request to reach the server, then settles so that the reply has been worked in
    // before the gold and the popup are checked.
    player.waitUntil([this] { return !server().requests(Command::ShopSell).empty(); });
    player.settle();
    // Asks for more than the starting 100 and not for an exact sum, so the test does not depend on
    // the hero's price.
    EXPECT_GT(server().amount(server::Resource::Gold), 100);
    EXPECT_FALSE(player.sees(PopupType::SellUnit));
}

TEST_F(UnitpopupsJourney, ACompleteOutfitIsClaimedOnceAndStampedInTheCollection) {
    const Player player = logIn(collection::runedWarrior());
    collection::openOnTheWarrior(player);
    saveScreenshot("collection-heroes");

    player.tap(kItemsTab);
    // A column shorter than its view shows its first group at the top.
    EXPECT_GT(sight::middleOf(*Target(TextId{511800101}).findAll().at(0)).y, 200);
    // Held, a group's tab shows the greyed pressed picture in its own place.
    bool pressedLook = false;
    // The pressed picture is up only during the hold, so it is examined in the callback. Picture
    // and tint must both be right, and a picture that is absent leaves the flag false.
    player.hold(Target(TextId{511800101}), 0.3f, [&] {
        const engine::Node* pressed = Target(Picture{"collection_tab_set_tap.png"}).findReachable();
        pressedLook = pressed && pressed->getDisplayedColor() == palette::kPressed;
    });
    EXPECT_TRUE(pressedLook);
    player.tap(Target(TextId{511800102}));
    saveScreenshot("collection-items");
    // The claim is made in the second group, which the tap above brought up.
    player.tap(kClaim);
    player.waitFor(PopupType::Acquire);
    player.pressBack();
    // In these tests a collection state of 3 goes with a set or hero that can be claimed and 4
    // with one already paid. Waiting for 4 means the client has taken in the reply.
    player.waitUntil([] { return GameDataManager::sharedGameDataManager()->getCollectionState(kRunedOutfit) == 4; });
    player.settle();
    EXPECT_FALSE(player.sees(kClaim));
    EXPECT_TRUE(player.sees(Picture{"common_rewardcomplete_icon.png"}));
    saveScreenshot("collection-claimed");
    EXPECT_EQ(server().requests(Command::CollectionRewardItemSet).size(), 1);

    // The pieces in the book remain usable after the claim: a tap still opens their information.
    player.tap(Target(Picture{"item_sword_3.png"}).nth(0));
    player.waitFor(PopupType::ItemInfo);
    EXPECT_TRUE(player.reads("Runed Sword"));
}

TEST_F(UnitpopupsJourney, ATapOnTheBooksOpeningDialogueOpensNoCardBeneathIt) {
    const Player player = logIn({.level = 20});
    player.open(PopupType::Collection);
    const auto dialogueShows = [] {
        // No popup at all, or another one on top, counts as no dialogue, so the lambda can be
        // called at any time.
        const PopupBaseWindow* book = PopupManager::sharedPopupManager()->GetLastestPopup();
        return book && book->getType() == PopupType::Collection && book->hasDialogue();
    };
    // Waits until the collection states have come, so that the warrior's card has its state before
    // it is tapped.
    player.waitUntil([] { return GameDataManager::sharedGameDataManager()->getCollectionState(kWarrior) > 0; });
    // If the dialogue were already gone, the tap below would rightly open the card and the test
    // would prove nothing.
    ASSERT_TRUE(dialogueShows());
    // The recruit's card lies under the dialogue's text.
    player.tap(Target(Picture{"hero_warrior_1.png"}).nth(0));
    EXPECT_FALSE(player.sees(PopupType::UnitInfo));
    player.skipDialogues();
    // Checked again after the dialogue has ended, in case the earlier tap was kept and delivered
    // late.
    EXPECT_FALSE(player.sees(PopupType::UnitInfo));
    // The same tap opens the card now, which shows that the earlier ones aimed at the right place
    // and were stopped by the dialogue.
    player.tap(Target(Picture{"hero_warrior_1.png"}).nth(0));
    EXPECT_TRUE(player.sees(PopupType::UnitInfo));
}

TEST_F(UnitpopupsJourney, ACompleteSetOfHeroesIsClaimedOnceAndStamped) {
    const Player player = logIn({.level = 20, .things = {kDefender}});  // With the first warrior, the first set.
    player.open(PopupType::Collection);
    player.skipDialogues();
    // The set can be claimed only after its state has arrived from the server, so the test waits
    // for 3 before touching anything.
    player.waitUntil([] { return GameDataManager::sharedGameDataManager()->getCollectionState(kFirstHeroSet) == 3; });
    player.settle();
    player.tap(kHeroesTab);  // Already chosen: no second request.
    player.settle();
    EXPECT_EQ(server().requests(Command::CollectionUnitInfo).size(), 1);
    // Read before the claim, since the check below is about the gain of 1000 and not about the
    // total.
    const int gold = server().amount(server::Resource::Gold);
    // An incomplete set's reward explains itself and claims nothing; a complete one's only claims.
    bool explained = false;
    // Finds the incomplete set by the amount written on its reward.
    player.hold(Target("3,000"), 0.3f, [&] { explained = player.reads("Gold"); });
    EXPECT_TRUE(explained);
    EXPECT_TRUE(server().requests(Command::CollectionRewardUnitSet).empty());
    // Starts true, because here the explanation must stay away; the callback turns it false if the
    // text shows during the hold.
    bool quiet = true;
    player.hold(Target(kClaim), 0.3f, [&] { quiet = !player.reads("Gold"); });
    EXPECT_TRUE(quiet);
    // Letting go after the hold counted as pressing the claim, so no separate tap is needed.
    player.waitFor(PopupType::Acquire);
    player.pressBack();
    EXPECT_EQ(server().requests(Command::CollectionRewardUnitSet).size(), 1);
    player.waitUntil([] { return GameDataManager::sharedGameDataManager()->getCollectionState(kFirstHeroSet) == 4; });
    player.settle();
    EXPECT_FALSE(player.sees(kClaim));
    EXPECT_TRUE(player.sees(Picture{"common_rewardcomplete_icon.png"}));
    EXPECT_EQ(server().amount(server::Resource::Gold), gold + 1000);

    player.tap(Picture{"common_rewardcomplete_icon.png"});  // A set already paid claims nothing.
    player.settle();
    // Still the one request from the first claim.
    EXPECT_EQ(server().requests(Command::CollectionRewardUnitSet).size(), 1);
}

// Covers the moment in which the tab has already changed but the list still shows the heroes'
// sets. The claim must follow the set that was tapped and not the tab that is chosen.
TEST_F(UnitpopupsJourney, ASetStillInSightAfterTheTabChangedIsClaimedAsWhatItIs) {
    const Player player = logIn({.level = 20, .things = {kDefender}});
    player.open(PopupType::Collection);
    player.skipDialogues();
    player.waitUntil([] { return GameDataManager::sharedGameDataManager()->getCollectionState(kFirstHeroSet) == 3; });
    player.settle();
    // The items' states are slow to come: the heroes' sets stay in sight meanwhile, and one of them is claimed.
    const engine::Vec2 claim = player.reach(kClaim);
    const engine::Vec2 itemsTab = player.reach(kItemsTab);
    // Has to come before the tab is tapped, or the reply could replace the list before the claim
    // is made.
    server().holdReplies(Command::CollectionItemInfo);
    player.whileNetworkHangs([&] {
        player.tapQuickly(itemsTab);
        // Once the request has arrived, the change of tab has taken effect, so the next tap really
        // falls in the gap.
        server().awaitRequest(Command::CollectionItemInfo);
        player.tapQuickly(claim);
    });
    server().releaseReplies();
    player.settle();
    // A claim judged by the chosen tab would have shown up as a request for an item set instead.
    EXPECT_EQ(server().countRequests(Command::CollectionRewardUnitSet), 1u);
    EXPECT_EQ(server().countRequests(Command::CollectionRewardItemSet), 0u);
}

TEST_F(UnitpopupsJourney, ACompleteSetFarDownTheListIsBroughtIntoView) {
    std::vector<int> topHeroes;
    // Builds the top-tier hero of each of seven classes: class 1 gives 110101016, which is
    // kTopWarrior, and class 7 gives 110107016.
    for (int unitClass = 1; unitClass <= 7; ++unitClass) topHeroes.push_back(110100016 + 1000 * unitClass);
    const Player player = logIn({.level = 20, .things = topHeroes});
    player.open(PopupType::Collection);
    player.skipDialogues();
    player.waitUntil([] { return GameDataManager::sharedGameDataManager()->getCollectionState(kTopHeroSet) == 3; });
    player.settle();
    EXPECT_TRUE(player.sees(kClaim));     // The last of the group's seven sets, below the first four.
    // The first reward being out of sight proves that the list has scrolled, and not merely that a
    // claim button exists.
    EXPECT_FALSE(player.reads("1,000"));  // The first set's reward has gone out of view.
}

TEST_F(UnitpopupsJourney, AMasteredHeroPaysItsMasteryFromItsInformation) {
    const Player player = logIn({.level = 20, .more = [](server::World&, server::Account& account) {
                                     for (server::Thing& thing : account.things) {
                                         // Level 5 is the highest enchant level, and it is what
                                         // makes the hero mastered. It is set in the server's
                                         // account, so the collection state comes from there.
                                         if (thing.templateId == kWarrior) thing.enchantLevel = 5;
                                     }
                                 }});
    player.open(PopupType::Collection);
    player.skipDialogues();
    // A single hero passes through the same states as a set: 3 while its mastery can be claimed, 4
    // once it is paid.
    player.waitUntil([] { return GameDataManager::sharedGameDataManager()->getCollectionState(kWarrior) == 3; });
    player.settle();
    saveScreenshot("collection-mastered");
    player.tap(Target(Picture{"hero_warrior_1.png"}).nth(0));
    player.waitFor(PopupType::UnitInfo);
    // Taken just before the claim, so the difference of 30 comes from the mastery alone.
    const int diamonds = server().amount(server::Resource::Diamond);
    player.tap(kClaimMastery);
    player.waitUntil([] { return GameDataManager::sharedGameDataManager()->getCollectionState(kWarrior) == 4; });
    player.settle();
    EXPECT_FALSE(player.sees(kClaimMastery));
    EXPECT_TRUE(player.sees(Picture{"infopopup_unit_master.png"}));
    EXPECT_EQ(server().amount(server::Resource::Diamond), diamonds + 30);
}

}  // namespace
