// Promoting a hero with heroes of its tier, and transcending a hero of the highest tier with its twin.
#include <algorithm>

#include "battle/units/CharacterBase.h"
#include "data/decks/DeckManager.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/social/ChatManager.h"
#include "engine/widgets/ScrollView.h"
#include "scenes/units/TeamUIManager.h"
#include "scenes/units/growth/ScenePromotion.h"
#include "scenes/units/growth/SceneTranscendence.h"
#include "support/GrowthJourney.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"
#include "ui/kit/Toggle.h"

using namespace engine;

namespace {

constexpr TextId kOk{610};
constexpr TextId kPromote{6967};
constexpr TextId kFillEverySlot{6949};
constexpr TextId kAskParty{720000840};
constexpr TextId kAskUnequip{6983};
constexpr TextId kArenaTooltip{720000058};

constexpr int kWarrior3 = 110101013;
constexpr int kWarrior4 = 110101014;
constexpr int kRogue3 = 110102013;
constexpr int kArcher3 = 110103013;
constexpr int kRunedSword = 160401131;
constexpr int kWarriorCard3 = 161008013;

constexpr int kWarrior6 = 110101016;
constexpr TextId kTranscend{720003000};
constexpr TextId kRewardHelp{720003016};
constexpr TextId kArenaTwinTooltip{720003067};
constexpr int kFirstStepGold = 24000;
const Picture kChampionIcon{"hero_warrior_6.png"};

const Picture kWarriorIcon{"hero_warrior_3.png"};
const Picture kRogueIcon{"hero_rogue_3.png"};
const Picture kArcherIcon{"hero_archer_3.png"};
const Picture kGoldCounter{"common_icon_rsc_gold.png"};

TeamUIManager& team() {
    return *TeamUIManager::sharedTeamUIManager();
}

/// Answers the unique id of what was granted.
std::string grant(server::World& world, server::Account& account, int templateId) {
    // The granted thing is taken from the end of the account's list, so this relies on a grant
    // appending there.
    server::Inventory(world, account).grant(templateId);
    return account.things.back().uniqueId;
}

// The id has to belong to the account, because the search result is dereferenced as it is. Callers
// look a thing up again for each write and do not keep the reference across a grant, which may
// move the list's contents.
server::Thing& thing(server::Account& account, const std::string& uniqueId) {
    return *std::ranges::find(account.things, uniqueId, &server::Thing::uniqueId);
}

/// A fully grown warrior of tier 3, and beside the first hero of each class a spare one: a warrior, an archer, and a
/// rogue that belongs to the second party and wears a sword.
Seed promotionSeed(int gold) {
    return {.gold = gold, .more = [](server::World& world, server::Account& account) {
                const std::string main = grant(world, account, kWarrior3);
                // Level 30 is more than growth here: it is the mark by which mainWarrior() later
                // tells this hero from the spare of the same template.
                thing(account, main).level = 30;
                thing(account, main).enchantLevel = 5;
                // The order of the grants matters. The first archer and the first rogue go to the
                // party and are not offered as material, so the list holds the spare warrior, the
                // second archer and the second rogue, just enough for the three slots.
                grant(world, account, kWarrior3);
                grant(world, account, kArcher3);
                grant(world, account, kArcher3);
                grant(world, account, kRogue3);
                const std::string rogue = grant(world, account, kRogue3);
                // The index counts from zero, so this is the second party. Membership and the
                // sword each cause a question of their own when the rogue is chosen.
                account.parties[1][1] = rogue;
                const std::string sword = grant(world, account, kRunedSword);
                thing(account, sword).wornBy = rogue;
            }};
}

std::string mainWarrior(server::Account account) {
    for (const server::Thing& owned : account.things) {
        // The template alone would match the spare warrior too. If no warrior of level 30 is
        // found, the id is empty.
        if (owned.templateId == kWarrior3 && owned.level == 30) return owned.uniqueId;
    }
    return {};
}

ScenePromotion& promotionScreen() {
    // Valid only while the promotion scene is the current one, since the cast scene is
    // dereferenced without a check.
    return *SceneManager::sharedSceneManager()->getCurrentSceneAs<ScenePromotion>();
}

int filledSlots() {
    return static_cast<int>(
        std::ranges::count_if(promotionScreen().getSlots(), &ScenePromotion::MaterialSlot::isFilled));
}

TEST_F(GrowthJourney, AHeroIsPromotedWithThreeOfItsTierAndComesBackAsTheNextTier) {
    const Player player = logIn(promotionSeed(25000));
    // The inventory on the tab of every hero, where the player chose the hero to promote.
    team().setSelectedTeamSettingUnitCategory(SceneInventory::kAllUnitsTab);
    player.goTo(SceneType::Inventory);
    // The scene takes the hero to promote from the team manager, so the id is set before going
    // there.
    team().SetMainUniqueId(mainWarrior(server().account()));
    player.goTo(SceneType::Promotion);
    saveScreenshot("promotion-empty");

    // With empty slots the button explains itself in a message instead of asking for confirmation.
    // The message has to be closed before the list can be tapped.
    player.tap(kPromote);
    EXPECT_TRUE(player.sees(kFillEverySlot));
    player.tap(kOk);

    player.tap(kWarriorIcon);
    player.tap(kArcherIcon);
    EXPECT_EQ(filledSlots(), 2);

    player.tap(kRogueIcon);  // In the second party, and wearing a sword.
    player.waitFor(PopupType::AskPartyMaterial);
    EXPECT_TRUE(player.sees(kAskParty));
    player.tap(kOk);
    player.waitFor(PopupType::AskUnequipMaterial);
    EXPECT_TRUE(player.sees(kAskUnequip));
    player.tap(kOk);
    player.settle();
    // One sword was worn, so one unequip request is sent, and the rogue fills the third slot after
    // the reply.
    EXPECT_EQ(server().requests(Command::Unequip).size(), 1u);
    EXPECT_EQ(filledSlots(), 3);
    saveScreenshot("promotion-filled");

    // The same text stands on the scene's button and on the confirmation's, so the first tap opens
    // the question and the second answers it.
    player.tap(kPromote);
    player.waitFor(PopupType::ConfirmPromotion);
    player.tap(kPromote);
    player.waitUntil([&] { return !server().requests(Command::UnitUpgrade).empty(); }, "the promotion");
    // The waits follow the animation from the moment the request is seen: one picture after 3
    // seconds, the next after 3 + 2.9 = 5.9, and then up to 10 more for the card's button.
    player.wait(3);
    saveScreenshot("promotion-whirl");
    player.wait(2.9f);
    saveScreenshot("promotion-flash");
    player.waitFor(kOk, 10);
    saveScreenshot("promotion-card");
    // A hero of tier 4 has the plate of tier 4 in its tier's colour.
    const std::vector<Node*> plates = Target(Picture{"unit_summon_titlebg_04.png"}).findAll();
    ASSERT_EQ(plates.size(), 1u);
    EXPECT_EQ(plates[0]->getColor(), TeamUIManager::getTierColor(4));

    const server::Account account = server().account();
    // The promoted hero is searched for by its new template. The team manager has to point to its
    // id, or the inventory would show another hero on the way back.
    const auto promoted = std::ranges::find(account.things, kWarrior4, &server::Thing::templateId);
    ASSERT_NE(promoted, account.things.end());
    EXPECT_EQ(team().GetMainUniqueId(), promoted->uniqueId);
    // Of the two rogues and the two archers one each was spent, so the party's own are left. The
    // gold falls from 25000 to 5000.
    EXPECT_EQ(std::ranges::count(account.things, kRogue3, &server::Thing::templateId), 1);
    EXPECT_EQ(std::ranges::count(account.things, kArcher3, &server::Thing::templateId), 1);
    EXPECT_EQ(server().amount(server::Resource::Gold), 25000 - 20000);

    // A second tap while the screen fades out leads no further back than the first.
    const Vec2 ok = player.reach(kOk);
    player.tapQuickly(ok);
    player.tapQuickly(ok);
    player.waitFor(SceneType::Inventory);
    player.settle();
    ASSERT_EQ(player.scene(), SceneType::Inventory);
    EXPECT_EQ(shownInInventory(), promoted->uniqueId);
    EXPECT_EQ(SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneInventory>()->getSelectedClass(),
              SceneInventory::kAllUnitsTab);
}

TEST_F(GrowthJourney, ThePromoteButtonKeepsItsPriceWhileHeldAndIsDimmedUntilEverySlotIsFilled) {
    const Player player = logIn(promotionSeed(25000));
    team().SetMainUniqueId(mainWarrior(server().account()));
    player.goTo(SceneType::Promotion);
    // The displayed colour includes what the label takes over from its parents, so a dimmed button
    // shows in it. Brown is the full shade, and without a label the answer is a default colour.
    const auto priceShade = [] {
        const std::vector<Node*> prices = Target("20,000").findAll();
        return prices.empty() ? Color3{} : prices.front()->getDisplayedColor();
    };
    EXPECT_NE(priceShade(), palette::kBrown);
    bool shown = false;
    // The callback runs while the finger is still down, so what it sees is kept in a variable and
    // judged after the release. Letting go then counts as a tap and opens the message closed
    // below.
    player.hold(kPromote, 0.3f, [&] { shown = player.sees("20,000") && player.sees(kPromote); });
    EXPECT_TRUE(shown) << "the price stays while the button is held";
    player.tap(kOk);  // The reason: empty slots.

    player.tap(kWarriorIcon);
    player.tap(kArcherIcon);
    EXPECT_NE(priceShade(), palette::kBrown) << "one slot is still empty";
    // The third slot needs both questions answered before the rogue is in it, so the shade is read
    // only after the screen has settled.
    player.tap(kRogueIcon);
    player.waitFor(PopupType::AskPartyMaterial);
    player.tap(kOk);
    player.waitFor(PopupType::AskUnequipMaterial);
    player.tap(kOk);
    player.settle();
    ASSERT_EQ(filledSlots(), 3);
    EXPECT_EQ(priceShade(), palette::kBrown);
}

class GrowthJourneyOnScreen : public GrowthJourney, public testing::WithParamInterface<Size> {
protected:
    // The constructor runs before SetUp(), so the frame size is known before the game is set up on
    // it.
    GrowthJourneyOnScreen() { useScreen({.frame = GetParam()}); }
};

// The first screen has a ratio of 1136 / 640 = 1.775. The other two share a ratio of 1.5 at
// different resolutions.
INSTANTIATE_TEST_SUITE_P(Screens, GrowthJourneyOnScreen,
                         testing::Values(Size{1136, 640}, Size{960, 640}, Size{480, 320}));

// The hero's dark well holds the whole row of slots and the next tier's panel at any width: beside either end of them
// lies the well's own colour, and its left edge is in sight.
TEST_P(GrowthJourneyOnScreen, ThePromotionWellHoldsTheSlotsAndTheNextTier) {
    constexpr float kBeside = 4;
    const Player player = logIn(promotionSeed(25000));
    player.goTo(SceneType::Inventory);
    team().SetMainUniqueId(mainWarrior(server().account()));
    player.goTo(SceneType::Promotion);

    std::vector<Rect> slots;
    // Open and locked slots use different pictures, so both are collected, five in all. They are
    // found picture by picture and have to be sorted by their left edge before the first and the
    // last can stand for the row's ends.
    for (const char* picture : {"team_unit_evolve_material_bg_normal.png", "team_unit_evolve_material_bg_locked.png"}) {
        for (const Node* slot : Target(Picture{picture}).findAll()) slots.push_back(slot->getWorldBoundingBox());
    }
    ASSERT_EQ(slots.size(), 5u);
    std::ranges::sort(slots, {}, &Rect::minX);
    const std::vector<Node*> panels = Target(Picture{"team_unit_evolve_desc_bg.png"}).findAll();
    ASSERT_EQ(panels.size(), 1u);
    const Rect nextTier = panels.front()->getWorldBoundingBox();

    // The colour just left of the first slot serves as the well's own. The other points are
    // compared with it, so the test needs no fixed colour value. At x = 2 the colour must differ,
    // which shows that the well ends inside the screen.
    const Color3 well = pixelAt({slots.front().minX() - kBeside, slots.front().midY()});
    EXPECT_EQ(pixelAt({slots.back().maxX() + kBeside, slots.back().midY()}), well) << "beside the last slot";
    EXPECT_EQ(pixelAt({nextTier.maxX() + kBeside, nextTier.midY()}), well) << "beside the next tier";
    EXPECT_NE(pixelAt({2, slots.front().midY()}), well) << "the well's left edge is out of sight";
}

TEST_F(GrowthJourney, AHeroCardOfTheTierComesFirstAndIsUsedUpInAHerosPlace) {
    const Player player = logIn({.gold = 20000, .more = [](server::World& world, server::Account& account) {
                                     const std::string main = grant(world, account, kWarrior3);
                                     thing(account, main).level = 30;
                                     thing(account, main).enchantLevel = 5;
                                     // One of the three archers goes to the party, so two remain.
                                     // Together with the card they make the three materials
                                     // expected below.
                                     for (int archer = 0; archer < 3; ++archer) grant(world, account, kArcher3);
                                     grant(world, account, kWarriorCard3);
                                 }});
    team().SetMainUniqueId(mainWarrior(server().account()));
    player.goTo(SceneType::Promotion);
    const auto& materials = promotionScreen().getMaterialList();
    ASSERT_EQ(materials.size(), 3u);
    EXPECT_EQ(materials[0]->m_templateId, kWarrior3);  // The card, as the hero that it stands for.
    // The id is found among the other items and not just among the heroes, which proves that the
    // entry is the card although it carries the warrior's template.
    EXPECT_NE(ItemDataManager::sharedItemDataManager()->getItemDataEtcItem(materials[0]->m_uniqueId), nullptr);

    player.tap(Picture{"b_samll_close_normal.png"});  // The first visit's hint lies over the list's corner.
    // The warrior's picture means the card here, as no spare warrior was granted. Both archers
    // share one picture and stay in the list when chosen, so they are told apart by their place.
    player.tap(kWarriorIcon);
    player.tap(Target(kArcherIcon).nth(0));
    player.tap(Target(kArcherIcon).nth(1));
    ASSERT_EQ(filledSlots(), 3);
    player.tap(kPromote);
    player.waitFor(PopupType::ConfirmPromotion);
    player.tap(kPromote);
    player.waitUntil([&] { return !server().requests(Command::UnitUpgrade).empty(); }, "the promotion");
    player.settle();
    const server::Account account = server().account();
    // The card is gone from the server's account and one warrior of the next tier is there, so the
    // server took the card as a full material.
    EXPECT_EQ(std::ranges::count(account.things, kWarriorCard3, &server::Thing::templateId), 0);
    EXPECT_EQ(std::ranges::count(account.things, kWarrior4, &server::Thing::templateId), 1);
}

TEST_F(GrowthJourney, AnArenaHeroIsListedButRefusedAndAHeldMaterialShowsWhatItIs) {
    const Player player = logIn({.gold = 20000, .more = [](server::World& world, server::Account& account) {
                                     const std::string main = grant(world, account, kWarrior3);
                                     thing(account, main).level = 30;
                                     thing(account, main).enchantLevel = 5;
                                     // The first hero of each class is the party's, which the list leaves out.
                                     grant(world, account, kArcher3);
                                     // The second archer is the one that the list can show, so it
                                     // is the one put into the arena deck.
                                     account.sections["arena_deck"].append(grant(world, account, kArcher3));
                                     grant(world, account, kRogue3);
                                     grant(world, account, kRogue3);
                                     grant(world, account, kWarriorCard3);
                                 }});
    team().SetMainUniqueId(mainWarrior(server().account()));
    player.goTo(SceneType::Promotion);
    // One archer, one rogue and the card: the party's archer and rogue and the warrior to be
    // promoted are left out.
    ASSERT_EQ(promotionScreen().getMaterialList().size(), 3u);
    if (player.sees(Picture{"b_samll_close_normal.png"})) player.tap(Picture{"b_samll_close_normal.png"});

    // The arena keeps its hero: it is listed greyed, says why it cannot be used, and stays out of the slots.
    EXPECT_EQ(Target(kArcherIcon).findAll().at(0)->getColor(), palette::kDimmed);
    player.tap(kArcherIcon);
    EXPECT_EQ(filledSlots(), 0);
    // A touch of 0.3 seconds stays under the half second that opens the information popup. The
    // reason is therefore looked for while the finger is down, and must be gone once it lifts.
    player.hold(kArcherIcon, 0.3f, [&] {
        EXPECT_TRUE(player.sees(kArenaTooltip));
        saveScreenshot("promotion-arena");
    });
    EXPECT_FALSE(player.sees(kArenaTooltip));
    EXPECT_TRUE(player.popups().empty()) << "a short touch opens nothing";

    // Held for half a second, a hero opens its information, and a hero card that of the card.
    player.hold(kRogueIcon, 0.6f);
    EXPECT_TRUE(player.sees(PopupType::UnitInfo));
    player.pressBack();
    // The popup needs a moment to close, and while it is up it would take the next touch in place
    // of the list.
    player.waitUntil([&] { return player.popups().empty(); }, "the hero's information to close");
    player.hold(kWarriorIcon, 0.6f);
    EXPECT_TRUE(player.sees(PopupType::ItemInfo));
}

TEST_F(GrowthJourney, ARefusedUnequipStillFillsTheSlotAndARefusedPromotionHoldsTheChatUntilTheScreenIsLeft) {
    const Player player = logIn(promotionSeed(25000));
    player.goTo(SceneType::Inventory);
    team().SetMainUniqueId(mainWarrior(server().account()));
    player.goTo(SceneType::Promotion);

    // The sword stays on when the server refuses, and the rogue goes into its slot all the same: the server gives
    // back what a spent material wears.
    server().arrange(Command::Unequip, {.error = server::Error::NotAllowed});
    player.tap(kRogueIcon);
    // This answers the party question. The unequip question follows, and its OK sends the request
    // that is set up to fail.
    player.tap(kOk);
    player.waitFor(PopupType::AskUnequipMaterial);
    player.tap(kOk);
    player.settle();
    player.tap(kOk);  // The refusal's message.
    ASSERT_EQ(filledSlots(), 1);

    player.tap(kWarriorIcon);
    player.tap(kArcherIcon);
    ASSERT_EQ(filledSlots(), 3);

    // The refusal is arranged after the slots are filled, so that it meets the promotion itself.
    server().arrange(Command::UnitUpgrade, {.error = server::Error::NotAllowed});
    player.tap(kPromote);
    player.waitFor(PopupType::ConfirmPromotion);
    player.tap(kPromote);
    player.settle();
    player.tap(kOk);  // The refusal's message.
    EXPECT_TRUE(ChatManager::sharedChatManager()->IsChatPaused()) << "while the screen stays";
    // The warrior to be promoted and the spare one are both still there, so the refused promotion
    // used up nothing. The slots stay filled as well, and the player could try again.
    EXPECT_EQ(std::ranges::count(server().account().things, kWarrior3, &server::Thing::templateId), 2);
    EXPECT_EQ(filledSlots(), 3);

    player.tap(Picture{"b_header_back_normal.png"});
    player.waitFor(SceneType::Inventory);
    // The promotion scene gives the chat back when it is left and not when the refusal arrives.
    EXPECT_FALSE(ChatManager::sharedChatManager()->IsChatPaused());
}

/// The unique ids of the materials whose toggles are on in the list.
std::vector<std::string> chosenInTheList() {
    std::vector<std::string> chosen;
    const auto& materials = promotionScreen().getMaterialList();
    // An explicit stack walks the whole scene, so the search does not depend on how deep the list
    // is nested.
    std::vector<Node*> nodes{&promotionScreen()};
    while (!nodes.empty()) {
        Node* node = nodes.back();
        nodes.pop_back();
        const auto* toggle = dynamic_cast<kit::Toggle*>(node);
        // A material's toggle carries its list index as its tag. The range check skips toggles
        // whose tag is no index into the list and keeps the lookup within bounds.
        if (toggle && toggle->isOn() && toggle->getTag() >= 0 && toggle->getTag() < static_cast<int>(materials.size()))
            chosen.push_back(materials[toggle->getTag()]->m_uniqueId);
        for (Node* child : node->getChildren()) nodes.push_back(child);
        // The rows hang on the scroll view's container, so it is added to the walk besides the
        // view's own children.
        if (auto* view = dynamic_cast<ScrollView*>(node)) nodes.push_back(view->getContainer());
    }
    // The walk meets the rows in no useful order, so the ids are sorted to be compared with a
    // sorted expectation.
    std::ranges::sort(chosen);
    return chosen;
}

TEST_F(GrowthJourney, AHeroChosenBeforeTheListChangesStaysChosenAndInOneSlotOnly) {
    const Player player = logIn(promotionSeed(25000));
    team().SetMainUniqueId(mainWarrior(server().account()));
    player.goTo(SceneType::Promotion);
    player.tap(kArcherIcon);
    ASSERT_EQ(filledSlots(), 1);
    // The id is kept and not the index, because the index is what the rebuilt list will change.
    const std::string archer = promotionScreen().getSlots()[0].uniqueId;

    // A card of the tier arrives meanwhile: the list rebuilt after the unequip starts with it, and every hero moves on.
    server().edit([](server::World& world, server::Account& account) { grant(world, account, kWarriorCard3); });
    player.tap(kRogueIcon);
    player.waitFor(PopupType::AskPartyMaterial);
    player.tap(kOk);
    player.waitFor(PopupType::AskUnequipMaterial);
    player.tap(kOk);
    player.settle();
    ASSERT_EQ(filledSlots(), 2);
    const std::string rogue = promotionScreen().getSlots()[1].uniqueId;
    // This confirms that the card really came first. Without it the indices would not have moved,
    // and the checks below would prove nothing.
    ASSERT_TRUE(ItemDataManager::sharedItemDataManager()->getItemDataEtcItem(
        promotionScreen().getMaterialList()[0]->m_uniqueId));

    std::vector<std::string> expected{archer, rogue};
    std::ranges::sort(expected);
    // The toggles and the slots are separate records of the choice. The lists must match exactly,
    // so a toggle left on at an old place would show up as a wrong hero.
    EXPECT_EQ(chosenInTheList(), expected);
    for (const ScenePromotion::MaterialSlot& slot : promotionScreen().getSlots()) {
        // A filled slot keeps both an id and a list index. With the card in front, a hero at index
        // 1 moves to index 2, and a slot still holding 1 would point to its neighbour.
        if (slot.isFilled()) {
            EXPECT_EQ(promotionScreen().getMaterialList().at(slot.listIndex)->m_uniqueId, slot.uniqueId);
        }
    }
}

TEST_F(GrowthJourney, AnArmedMaterialWithoutRoomForItsEquipmentStaysOutAndNothingIsSent) {
    constexpr int kWornBoots = 160404111;
    constexpr TextId kNoRoomForItems{6876};
    Seed seed = promotionSeed(25000);
    // Sixty pairs of boots take up the places that the rogue's sword would need after being taken
    // off.
    seed.things = std::vector<int>(60, kWornBoots);  // The storehouse is full, and may still grow.
    const Player player = logIn(seed);
    team().SetMainUniqueId(mainWarrior(server().account()));
    player.goTo(SceneType::Promotion);

    player.tap(kRogueIcon);
    player.waitFor(PopupType::AskPartyMaterial);
    player.tap(kOk);
    player.waitFor(PopupType::AskUnequipMaterial);
    player.tap(kOk);
    player.settle();
    // Both questions were answered yes, yet the lack of room is noticed before anything is sent.
    // This differs from a refusal by the server, after which the rogue still goes into its slot.
    EXPECT_TRUE(player.sees(kNoRoomForItems));
    player.pressBack();
    player.settle();
    EXPECT_TRUE(server().requests(Command::Unequip).empty());
    EXPECT_EQ(filledSlots(), 0);
}

const ScrollView* materialList() {
    std::vector<Node*> nodes{&promotionScreen()};
    while (!nodes.empty()) {
        Node* node = nodes.back();
        nodes.pop_back();
        // The first scroll view met is taken for the list, and the walk ends there. The answer is
        // null when the scene has none.
        if (const auto* view = dynamic_cast<const ScrollView*>(node)) return view;
        for (Node* child : node->getChildren()) nodes.push_back(child);
    }
    return nullptr;
}

/// The toggle of the material at that place in the list.
const Node* listToggle(const ScrollView& list, int listIndex) {
    for (const Node* child : list.getContainer()->getChildren()) {
        // Other children of the container may carry the same tag, so the type is checked as well
        // as the number. Null means that no toggle stands for that place.
        if (dynamic_cast<const kit::Toggle*>(child) && child->getTag() == listIndex) return child;
    }
    return nullptr;
}

TEST_F(GrowthJourney, AHeroScrolledOutOfTheListCannotBeChosenBelowIt) {
    const Player player = logIn({.gold = 20000, .more = [](server::World& world, server::Account& account) {
                                     const std::string main = grant(world, account, kWarrior3);
                                     thing(account, main).level = 30;
                                     thing(account, main).enchantLevel = 5;
                                     // One of the twelve archers belongs to the party, which
                                     // leaves eleven in the list, enough for an index of 9 to
                                     // exist.
                                     for (int archer = 0; archer < 12; ++archer) grant(world, account, kArcher3);
                                 }});
    team().SetMainUniqueId(mainWarrior(server().account()));
    player.goTo(SceneType::Promotion);
    ASSERT_GE(promotionScreen().getMaterialList().size(), 10u);

    // The fourth row hangs below the list's bottom edge, clipped away; under it lies the bare screen.
    const ScrollView* list = materialList();
    ASSERT_NE(list, nullptr);
    const Rect shown = list->getWorldBoundingBox();
    // Indices start at zero with three heroes to a row, so index 9 is the first of the fourth row.
    const Node* fourthRow = listToggle(*list, 9);
    ASSERT_NE(fourthRow, nullptr);
    const Rect hanging = fourthRow->getWorldBoundingBox();
    ASSERT_LT(hanging.y, shown.y - 4) << "the fourth row is not cut by the list's bottom edge";
    // With y growing upwards, the point lies halfway between the toggle's bottom and the list's
    // bottom. For a toggle ending at 60 and a list ending at 100 it would be 80: inside the
    // toggle, but outside the visible list.
    const Vec2 belowTheList{hanging.midX(), (hanging.y + shown.y) / 2};
    ASSERT_TRUE(hanging.contains(belowTheList));
    player.tap(belowTheList);
    player.settle();
    EXPECT_EQ(filledSlots(), 0);
    // A tap on a visible archer fills a slot, so the miss before was due to the place tapped and
    // not to a list that ignores touches.
    player.tap(Target(kArcherIcon).nth(0));
    EXPECT_EQ(filledSlots(), 1);

    // Above the list, the gold counter still answers.
    player.tap(kGoldCounter);
    player.waitFor(PopupType::StoreGold);
}

/// A fully grown warrior of the highest tier and its twin, which may wear a sword.
Seed transcendenceSeed(int gold, bool twinArmed = false) {
    // The flag is captured by value because the seed keeps the function and runs it during the
    // login, after this call has returned.
    return {.gold = gold, .more = [twinArmed](server::World& world, server::Account& account) {
                const std::string main = grant(world, account, kWarrior6);
                thing(account, main).level = 30;
                thing(account, main).enchantLevel = 5;
                const std::string twin = grant(world, account, kWarrior6);
                // The inner grant runs before the lookup, so the sword is already in the account
                // when its wearer is written.
                if (twinArmed) thing(account, grant(world, account, kRunedSword)).wornBy = twin;
            }};
}

std::string chosenTwin() {
    // The answer is an empty string while no twin is chosen. The transcendence scene has to be the
    // current one.
    return SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneTranscendence>()->getSelectedMaterialId();
}

TEST_F(GrowthJourney, AHeroOfTheHighestTierTranscendsWithItsTwinAndItsRewardComesByMail) {
    const Player player = logIn(transcendenceSeed(kFirstStepGold + 1000));
    const server::Account before = server().account();
    // The two warriors share a template, and level 30 belongs to the main one alone, so the level
    // identifies it.
    const std::string main = std::ranges::find(before.things, 30, &server::Thing::level)->uniqueId;
    player.goTo(SceneType::Inventory);
    team().SetMainUniqueId(main);
    player.goTo(SceneType::Transcendence);

    player.tap(kRewardHelp);
    player.waitFor(PopupType::TranscendenceRewardHelp);
    saveScreenshot("transcendence-rewards");
    bool explained = false;
    // The explanation exists only during the touch, so it is read in the callback and must be gone
    // after it.
    player.hold(Target("10,000"), 0.3f, [&] { explained = player.reads("Gold"); });
    EXPECT_TRUE(explained) << "a reward held shows what it is";
    EXPECT_FALSE(player.reads("Gold")) << "until the finger lifts";
    player.pressBack();

    // Without a twin the button gives its reason in a message, as the promotion button does.
    player.tap(kTranscend);
    EXPECT_TRUE(player.sees(kFillEverySlot));
    player.tap(kOk);
    player.tap(kChampionIcon);
    auto* screen = SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneTranscendence>();
    // One entry means that the hero itself is not offered as its own material.
    ASSERT_EQ(screen->getMaterialList().size(), 1u);
    EXPECT_EQ(screen->getSelectedMaterialId(), screen->getMaterialList()[0]->m_uniqueId);
    saveScreenshot("transcendence-chosen");

    player.tap(kTranscend);
    player.waitFor(PopupType::ConfirmTranscendence);
    player.tap(kTranscend);
    player.waitFor(PopupType::ResultTranscendence, 15);
    saveScreenshot("transcendence-result");

    const server::Account after = server().account();
    // The twin is spent and the hero keeps its id with its level raised to 1, unlike a promotion,
    // where the hero has to be found by a new template.
    EXPECT_EQ(std::ranges::count(after.things, kWarrior6, &server::Thing::templateId), 1);
    EXPECT_EQ(std::ranges::find(after.things, main, &server::Thing::uniqueId)->transcendenceLevel, 1);
    EXPECT_EQ(after.sections["mail"].size(), 1u);
    // The first step costs 24000 of the 25000 gold.
    EXPECT_EQ(server().amount(server::Resource::Gold), 1000);
    // The server's account, the client's item data and the hero on the panel are checked one after
    // another, since the panel could go on showing a record from before the reply.
    EXPECT_EQ(ItemDataManager::sharedItemDataManager()->find<ItemDataUnit>(main)->m_transcendenceLevel, 1);
    ASSERT_TRUE(screen->getUnitNode() && screen->getUnitNode()->getItemDataUnit());
    EXPECT_EQ(screen->getUnitNode()->getItemDataUnit()->m_transcendenceLevel, 1)
        << "the panel's hero has its new record";

    player.tap(kOk);
    player.waitFor(SceneType::Inventory);
    EXPECT_FALSE(ChatManager::sharedChatManager()->IsChatPaused());
    EXPECT_EQ(shownInInventory(), main);
}

TEST_F(GrowthJourney, TheTranscendButtonKeepsItsPriceWhileHeldAndIsDimmedUntilATwinIsChosen) {
    const Player player = logIn(transcendenceSeed(kFirstStepGold + 1000));
    const server::Account before = server().account();
    team().SetMainUniqueId(std::ranges::find(before.things, 30, &server::Thing::level)->uniqueId);
    player.goTo(SceneType::Transcendence);
    // Reads the price's shade as the promotion test does, for a price of 24,000.
    const auto priceShade = [] {
        const std::vector<Node*> prices = Target("24,000").findAll();
        return prices.empty() ? Color3{} : prices.front()->getDisplayedColor();
    };
    EXPECT_NE(priceShade(), palette::kBrown);
    bool shown = false;
    // The price and the caption must both be in sight during the touch. The release then opens the
    // message that is closed next.
    player.hold(kTranscend, 0.3f, [&] { shown = player.sees("24,000") && player.sees(kTranscend); });
    EXPECT_TRUE(shown) << "the price stays while the button is held";
    player.tap(kOk);  // The reason: no twin yet.

    player.tap(kChampionIcon);
    ASSERT_NE(chosenTwin(), "");
    EXPECT_EQ(priceShade(), palette::kBrown);
}

TEST_F(GrowthJourney, AnArenaTwinIsRefusedWithItsReasonAndATwinOfThePartyIsNotListed) {
    // Declared before the login, because the seed's function fills it through a reference while
    // the login runs.
    std::string arenaTwin;
    const Player player = logIn({.gold = kFirstStepGold, .more = [&](server::World& world, server::Account& account) {
                                     const std::string main = grant(world, account, kWarrior6);
                                     thing(account, main).level = 30;
                                     thing(account, main).enchantLevel = 5;
                                     arenaTwin = grant(world, account, kWarrior6);
                                     account.sections["arena_deck"].append(arenaTwin);
                                     // A third warrior is put into the party's first place. It
                                     // would be a fit twin otherwise, so its absence from the list
                                     // comes from the party.
                                     account.party()[0] = grant(world, account, kWarrior6);
                                 }});
    const server::Account before = server().account();
    team().SetMainUniqueId(std::ranges::find(before.things, 30, &server::Thing::level)->uniqueId);
    player.goTo(SceneType::Transcendence);

    const auto& candidates =
        SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneTranscendence>()->getMaterialList();
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates[0]->m_uniqueId, arenaTwin);
    const std::vector<Node*> portraits = Target(kChampionIcon).findAll();
    ASSERT_EQ(portraits.size(), 1u);
    EXPECT_EQ(portraits[0]->getColor(), palette::kDimmed) << "an arena twin is listed greyed";
    player.tap(kChampionIcon);
    // The greyed twin takes the tap without being chosen. A touch of 0.3 seconds shows the reason
    // for as long as it lasts.
    EXPECT_EQ(chosenTwin(), "");
    player.hold(kChampionIcon, 0.3f, [&] {
        EXPECT_TRUE(player.sees(kArenaTwinTooltip));
        saveScreenshot("transcendence-arena");
    });
    EXPECT_FALSE(player.sees(kArenaTwinTooltip));
}

TEST_F(GrowthJourney, ATranscendenceThatIsRefusedChoosesNoArmedTwinAndGivesBackTheChat) {
    const Player player = logIn(transcendenceSeed(kFirstStepGold, true));
    const server::Account before = server().account();
    team().SetMainUniqueId(std::ranges::find(before.things, 30, &server::Thing::level)->uniqueId);
    player.goTo(SceneType::Transcendence);

    // The refusal covers one request, so the first attempt fails and the second goes through.
    server().arrange(Command::Unequip, {.error = server::Error::NotAllowed});
    player.tap(kChampionIcon);
    player.waitFor(PopupType::AskUnequipMaterial);
    player.tap(kOk);
    player.settle();
    player.tap(kOk);  // The refusal's message.
    // Here a refused unequip leaves the twin unchosen, whereas in the promotion scene the material
    // goes into its slot all the same.
    EXPECT_EQ(chosenTwin(), "");

    player.tap(kChampionIcon);
    player.waitFor(PopupType::AskUnequipMaterial);
    player.tap(kOk);
    player.settle();
    EXPECT_NE(chosenTwin(), "");

    server().arrange(Command::UnitTranscendence, {.error = server::Error::NotAllowed});
    player.tap(kTranscend);
    player.waitFor(PopupType::ConfirmTranscendence);
    player.tap(kTranscend);
    player.settle();
    player.tap(kOk);
    // The chat comes back while the scene is still up. The promotion scene keeps it paused until
    // it is left.
    EXPECT_FALSE(ChatManager::sharedChatManager()->IsChatPaused());

    // Leaving with a popup open takes the popup along.
    player.tap(kRewardHelp);
    player.waitFor(PopupType::TranscendenceRewardHelp);
    // The scene is changed directly, without closing the help popup first, and the popup count
    // must still fall to zero.
    SceneManager::sharedSceneManager()->changeScene(kBlankScene);
    player.waitFor(kBlankScene);
    EXPECT_EQ(PopupManager::sharedPopupManager()->getPopupCount(), 0);
}

// A twin of another party that has transcended and wears a sword is asked about three times, in that order.
TEST_F(GrowthJourney, ATwinOfAnotherPartyIsAskedAboutItsPartyItsStepsAndItsSwordInTurn) {
    Seed seed = transcendenceSeed(kFirstStepGold, true);
    // The old function is copied into the capture before the new one replaces it, so the new one
    // can call it first and then add to what it set up.
    seed.more = [arm = seed.more](server::World& world, server::Account& account) {
        arm(world, account);
        // The twin is the warrior without level 30. The reference is taken after all grants are
        // done, so nothing moves the list while it is in use.
        server::Thing& twin = *std::ranges::find_if(account.things, [](const server::Thing& thing) {
            return thing.templateId == kWarrior6 && thing.level != 30;
        });
        twin.transcendenceLevel = 1;
        account.parties[1][0] = twin.uniqueId;
    };
    const Player player = logIn(seed);
    const server::Account before = server().account();
    team().SetMainUniqueId(std::ranges::find(before.things, 30, &server::Thing::level)->uniqueId);
    player.goTo(SceneType::Transcendence);

    player.tap(kChampionIcon);
    player.waitFor(TextId{720000840});
    player.tap(kOk);
    player.waitFor(TextId{720000868});
    // A yes to the first question chooses nothing yet. The twin counts as chosen only after the
    // last answer, when the sword has been taken off.
    EXPECT_EQ(chosenTwin(), "");
    player.tap(kOk);
    player.waitFor(TextId{6983});
    player.tap(kOk);
    player.settle();
    EXPECT_NE(chosenTwin(), "");
}

}  // namespace
