/*
 * Raises an owned hero by one transcendence step, using up a twin of the same template where the
 * promotion row asks for one. Taps on the twin list go through a chain of checks and questions,
 * whose answers come back through refreshScene as codes; the hero in question waits meanwhile in a
 * pending record. A confirmed cost sends the request, and the reply replaces the owned records
 * before the show starts. The end of the show opens the result popup, and closing that leads back
 * to the inventory. List positions last until the next reload, so a choice is carried over by
 * unique id.
 */
#include "scenes/units/growth/SceneTranscendence.h"

#include <algorithm>
#include <cmath>

#include "battle/units/CharacterBase.h"
#include "data/decks/DeckManager.h"
#include "data/items/ItemDataItem.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/social/ChatManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Notifications.h"
#include "engine/core/Scheduler.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/Text.h"
#include "foundation/UtilJson.h"
#include "foundation/UtilString.h"
#include "foundation/vocabulary/Command.h"
#include "foundation/vocabulary/SoundId.h"
#include "net/NetworkManager.h"
#include "net/commands/ReplyNotifications.h"
#include "scenes/units/TeamUIManager.h"
#include "scenes/units/growth/GrowthLooks.h"
#include "scenes/units/growth/TakeOffAll.h"
#include "templates/CharacterTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/growth/PromotionTemplate.h"
#include "templates/rewards/RewardMailTemplate.h"
#include "ui/PopupManager.h"
#include "ui/RefreshData.h"
#include "ui/SceneManager.h"
#include "ui/SceneTable.h"
#include "ui/dialogs/UnitFigure.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/InventoryRoom.h"
#include "ui/kit/Label.h"
#include "ui/kit/Marks.h"
#include "ui/kit/Prompts.h"
#include "ui/kit/Toggle.h"

using namespace engine;
using growth::characterOf;

namespace {

const SceneRow<SceneTranscendence> kRow{SceneType::Transcendence};

constexpr std::string_view kSheet = "ui/ui_team.plist";

constexpr TextId kTranscend{720003000};
constexpr TextId kMaxLevel{720003005};
constexpr TextId kMaterialTitle{720003008};
constexpr TextId kTitle{720003010};
constexpr TextId kRule{720003011};
constexpr TextId kTwinIsUsedUp{720003012};
constexpr TextId kHighestLevelRises{720003013};
constexpr TextId kStep{720003014};
constexpr TextId kReward{720003015};
constexpr TextId kRewardHelp{720003016};
constexpr TextId kLockedTooltip{720003067};
constexpr TextId kFillEverySlot{6949};
constexpr TextId kAskUnequip{6983};
constexpr TextId kAskParty{720000840};
constexpr TextId kAskTranscended{720000868};

// Shared by the reward plates, the reward icon and the help button, so that they stay on one line.
constexpr float kRewardRowY = 56;
// Over the whole screen, the flash over the show too, and all of it under the popups.
constexpr UnitUpgradeEffect::Layers kShowLayers{.upgrade = 96, .figure = 98, .circle = 99, .white = 103, .light = 95};
constexpr int kLevelsPerStepShown = 2;  // As the global table has it; the preview shows it as it stands.
constexpr Size kCell{54, 64};
constexpr int kColumns = 3;
constexpr Size kGridView{160, 110};
constexpr Color3 kNameTagColor{229, 207, 159};

constexpr kit::ButtonLook kTranscendButton{.image = "ui_nonpack/b_big_256px_positive_normal.png",
                                           .overlay = "ui_nonpack/b_big_256px_tap.png"};

TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}
ItemDataManager& owned() {
    return *ItemDataManager::sharedItemDataManager();
}
TeamUIManager& team() {
    return *TeamUIManager::sharedTeamUIManager();
}
DeckManager& decks() {
    return *DeckManager::sharedDeckManager();
}

// Follows the party index held at the moment of the call. The list filter and the lock test both
// use it and so agree on which party counts.
DeckType selectedPartyDeck() {
    return DeckManager::partyDeck(GameDataManager::sharedGameDataManager()->getSelectedPartyIndex());
}

}  // namespace

SceneTranscendence::SceneTranscendence() = default;

SceneTranscendence::~SceneTranscendence() = default;

// The hero and its promotion row are looked up first, because the builders below read them. The
// need for a twin is settled before the list and the button are built.
void SceneTranscendence::initScene() {
    SceneBase::initScene();
    // Paired with removeSheet in releaseScene.
    SpriteFrameCache::get().addSheet(kSheet);
    m_savedScrollOffset = {-100, -100};

    m_strMainUnitId = team().GetMainUniqueId();
    m_pMainUnit = owned().find<ItemDataUnit>(m_strMainUnitId);
    setTranscendenceTemplate();

    createChatButton();
    initBg();
    initTitle();
    initBackButton();
    initResourceUI();

    initNextTranscendenceInfoLabel();
    initMainUnitAnimation();
    initSelectedMaterialData();
    initMaterialDataList();
    initScrollViewMenu();
    initTranscendenceButton();
    initRewardHelpButton();

    // sendTranscendence pauses the lobby life before it asks the server. A refused request starts
    // no show and so never reaches leave, which makes this the place where the pause ends.
    onRefusal(this, Command::UnitTranscendence, [this] { m_lobbyLife.resume(); });
    // onTouchesBegan ignores touches on the list and the reward until this is set.
    m_initDone = true;
}

void SceneTranscendence::releaseScene() {
    // This scheduler is reached through the scene manager, not owned by the screen, so its timers
    // have to be stopped by hand.
    Scheduler::get().unscheduleAll(SceneManager::sharedSceneManager()->GetInventoryScheduler());
    notifications::removeAll(this);
    SpriteFrameCache::get().removeSheet(kSheet);
    // Left while the music, the chat and the banners waited for an answer: they come back with the next screen.
    m_lobbyLife.resume();
    // The common release closes the popups, which must not outlive the screen that opened them.
    SceneBase::releaseScene();
}

void SceneTranscendence::enableScene() {
    // Closing popups and the loading bar enable the screen again; through the show it stays disabled.
    if (m_effect.isPlaying()) return;
    SceneBase::enableScene();
    // Gold may have changed while a popup was open; the button is built anew so that its price
    // tint matches the new amount.
    refreshResource();
    initTranscendenceButton();
}

// The note about a locked twin is shown while a finger is held down; it must not stay on a
// disabled screen.
void SceneTranscendence::disableScene() {
    SceneBase::disableScene();
    hideTooltip();
}

// Makes no test for an enabled screen: the show runs while the screen is disabled and would stand
// still if its update were skipped.
void SceneTranscendence::update(float dt) {
    SceneBase::update(dt);
    PopupManager::sharedPopupManager()->update(dt);
    refreshResourceTime();
    updateResourceTooltip(dt);
    if (m_pUnitNode) m_pUnitNode->update(dt);
    updateEffect(dt);
}

void SceneTranscendence::updateEffect(float dt) {
    m_effect.update(dt);
}

// Building

void SceneTranscendence::setTranscendenceTemplate() {
    // The row is looked up one tier below the hero's own: a tier 5 hero uses the row of tier 4.
    // Without a character there is no row, and the code that reads it must cope with null.
    const CharacterTemplate* character = characterOf(m_pMainUnit.get());
    m_pPromotionTemplate = character ? tables().findPromotionTemplateByTier(character->tier - 1) : nullptr;
}

void SceneTranscendence::initBg() {
    kit::image(this, "team_menu_unitevovle_bg.png", m_winSize.center());
}

void SceneTranscendence::initTitle() {
    growth::title(this, m_winSize, kTitle);
}

void SceneTranscendence::initBackButton() {
    kit::button(this, kit::kBackButton, {24, m_winSize.height - 22}, [this] { onBack(); });
}

void SceneTranscendence::initResourceUI() {
    // Left of the chat button, which keeps the top right corner.
    initTopMenu(TopSlot::Gold, m_winSize.width / 2 + 52);
    initTopMenu(TopSlot::Diamond, m_winSize.width / 2 + 129);
    refreshResource();
}

// Shows what the next step brings: the step itself, the new level limit and the reward. The layer
// is rebuilt whole, and the reward part is left out as soon as one of its lookups fails, while the
// two change lines stay.
void SceneTranscendence::initNextTranscendenceInfoLabel() {
    removeAndClear(m_infoLayer);
    // The icon is a child of the layer just removed. A pointer left behind would be read by
    // onTouchesBegan, and the early returns below may leave without setting a new one.
    m_rewardIcon = nullptr;
    if (!m_pMainUnit) return;
    const int level = m_pMainUnit->m_transcendenceLevel;
    m_infoLayer = kit::group(this, {m_winSize.width / 2 - 100, 0}, 3);

    const auto changeLine = [&](TextId caption, int before, int after, float y) {
        Node* words = kit::label(m_infoLayer, caption, {.size = 11, .color = palette::kTaupe});
        Node* from = kit::label(m_infoLayer, fmt::format("{}", before), {.size = 14});
        Sprite* arrow = kit::image(m_infoLayer, "ui_nonpack/common_upgrade_arrow.png", Vec2{});
        Node* to = kit::label(m_infoLayer, fmt::format("{}", after), {.size = 14, .color = palette::kGold});
        kit::lineUp({words, from, arrow, to}, {0, y}, anchor::kCenter, 5);
        // Turned about its own middle, so that it points along the line and stays on it.
        arrow->setAnchorPoint(anchor::kCenter);
        arrow->setPosition(arrow->getPosition() + Vec2{arrow->getContentWidth() / 2, 0});
        arrow->setRotation(90);
    };
    // A hero at step 3 reads 3, arrow, 4. A limit of 40 on the next line reads 40, arrow, 42.
    changeLine(kStep, level, level + 1, 102);
    const int maxLevel = m_pMainUnit->getMaxUnitLevelInTranscendenceLevel();
    changeLine(kMaxLevel, maxLevel, maxLevel + kLevelsPerStepShown, 84);

    kit::image(m_infoLayer, "ui_nonpack/transcendence_reward_bg.png", Vec2{-72, kRewardRowY});
    kit::label(m_infoLayer, kReward, {.at = {-38, kRewardRowY}, .size = 10, .color = palette::kGold, .fit = 40});
    kit::image(m_infoLayer, "ui_nonpack/transcendence_reward_bg.png", {.at = {-4, kRewardRowY}, .flipped = true});

    const CharacterTemplate* character = characterOf(m_pMainUnit.get());
    // The list counts from 0, so the entry at the current level is the reward for the next step: a
    // hero at level 0 is shown entry 0. A level at or past the end of the list has no reward to
    // show.
    if (!character || level >= static_cast<int>(character->transcendence_reward_mails.size())) return;
    const RewardMailTemplate* mail = tables().findRewardMailTemplate(character->transcendence_reward_mails[level]);
    if (!mail) return;
    const RewardMailTemplate::Entry& reward = mail->items[0];
    const int category = TemplateManager::getCategoryByTemplateID(reward.id);
    // An icon is made only for an id that has a row in the table of its category: 16 is looked up
    // among the items, 11 among the characters. Any other category shows none.
    const bool known = (category == 16 && tables().findItemTemplate(reward.id)) ||
                       (category == 11 && tables().findCharacterTemplate(reward.id));
    if (reward.id <= 0 || !known) return;
    Node* normal = TeamUIManager::getRewardItemSprite(reward.id, reward.count, EItemBackgroundType::Slot, false);
    Node* pressed = TeamUIManager::getRewardItemSprite(reward.id, reward.count, EItemBackgroundType::Slot, false);
    if (!normal || !pressed) return;
    m_rewardIcon = kit::faceButton(m_infoLayer, normal, pressed, {30, kRewardRowY}, {});
    m_rewardIcon->setScale(0.7f);
    // The tag carries the template id to onTouchesBegan, which opens the tooltip with it. The
    // button itself has no action.
    m_rewardIcon->setTag(reward.id);
    m_rewardIcon->setPassesTouchesOn(true);
    m_rewardIcon->setSound(SoundId::None);
}

// Runs again after each reload. The old panel goes first, and m_pUnitNode is then set to the new
// figure, which update and the touches use.
void SceneTranscendence::initMainUnitAnimation() {
    removeAndClear(m_unitLayer);
    const growth::HeroPanel hero =
        growth::heroPanel(this, {m_winSize.width / 2 - 90, 122}, m_pMainUnit, /*showsTranscendence=*/true);
    m_unitLayer = hero.panel;
    m_pUnitNode = hero.figure;
}

void SceneTranscendence::initSelectedMaterialData() {
    clearChoice();
    // The required count takes in the hero itself, so a count of 1 needs no twin and a count of 2
    // or more does.
    m_bNeedMaterial = m_pPromotionTemplate && m_pPromotionTemplate->promotion_require_chr_count > 1;
}

// Collects the twins: units with the hero's own template, other than the hero, that are not in the
// selected party. Without a hero or a promotion row the list stays empty, and initScrollViewMenu
// shows the rule in its place.
void SceneTranscendence::initMaterialDataList() {
    m_materialList.clear();
    if (!m_pMainUnit || !m_pPromotionTemplate) return;
    // A twin shares the hero's template and with it the tier, so the test below lets units through
    // only when this sum equals the hero's tier, for example a required tier of 4 for a tier 5
    // hero.
    const int tier = m_pPromotionTemplate->promotion_require_chr_tier + 1;
    const DeckType party = selectedPartyDeck();
    for (int unitClass = 1; unitClass <= 7; ++unitClass) {
        // Classes that the player has not unlocked add nothing to the list.
        if (!owned().isUnitUnlock(unitClass)) continue;
        for (const ItemDataUnitPtr& unit : owned().getUnitItemDataList(unitClass)) {
            const CharacterTemplate* character = characterOf(unit.get());
            if (!character || character->tier != tier) continue;
            if (unit->m_templateId != m_pMainUnit->m_templateId || unit->m_uniqueId == m_strMainUnitId) continue;
            if (decks().IsUseUnit(party, unit->m_uniqueId)) continue;
            m_materialList.push_back(unit);
        }
    }
}

// Rebuilds the list panel from m_materialList, so initMaterialDataList has to run before it. The
// toggles are created in list order, which lets one position serve for both m_materialList and
// m_materialButtons.
void SceneTranscendence::initScrollViewMenu() {
    // Read before the panel is removed, so that the new list opens where the old one stood. With
    // no scroll view, the last saved offset is kept.
    if (m_scrollView) m_savedScrollOffset = m_scrollView->getContentOffset();
    removeAndClear(m_materialPanel);
    m_scrollView = nullptr;
    // The toggles went with the panel; their pointers must not be reached by a touch.
    m_materialButtons.clear();

    m_materialPanel = kit::group(this, {m_winSize.width / 2 + 136, 140}, 2);
    kit::image(m_materialPanel, "team_unit_evolve_material_list_bg.png");
    kit::label(m_materialPanel, kMaterialTitle, {.at = {0, 116}, .size = 11});
    InitInformationContainerLayer(m_materialPanel);

    // With no twin to offer, the panel shows the hero's own icon and the rule. m_scrollView stays
    // null, which onTouchesBegan tests for.
    if (m_materialList.empty()) {
        const CharacterTemplate* character = characterOf(m_pMainUnit.get());
        if (!character) return;
        Sprite* card = TeamUIManager::getUnitIconSprite(m_pMainUnit->m_templateId);
        if (card) {
            m_materialPanel->addChild(card);
            card->setPosition(0, -46);
            card->setScale(0.6f);
        }
        const int tier = m_pPromotionTemplate ? m_pPromotionTemplate->promotion_require_chr_tier : 0;
        const int count = m_pPromotionTemplate ? m_pPromotionTemplate->promotion_require_chr_count : 0;
        Label* rule = kit::label(m_materialPanel, formatText(kRule, tier, count),
                                 {.at = {0, -82}, .size = 10, .color = palette::kBrown, .box = {150, 0}});
        rule->setOpacity(70);
        return;
    }

    Node* grid = getScrollViewContainerLayer();
    m_scrollView = m_materialPanel->addChild(make<ScrollView>(kGridView, grid));
    m_scrollView->setDirection(ScrollView::Direction::Vertical);
    m_scrollView->setPosition(-kGridView.width / 2, -108);
    growth::scrollBack(*m_scrollView, m_savedScrollOffset);
}

Node* SceneTranscendence::getScrollViewContainerLayer() {
    // Rounds up to whole rows: 7 twins give (7 + 2) / 3 = 3 rows and a grid height of 64 * 3 + 2 =
    // 194.
    const int rows = (static_cast<int>(m_materialList.size()) + kColumns - 1) / kColumns;
    Node* grid = make<Node>();
    grid->setContentSize({162, kCell.height * rows + 2});
    const float height = grid->getContentSize().height;
    for (int position = 0; position < static_cast<int>(m_materialList.size()); ++position) {
        const ItemDataUnit& unit = *m_materialList[position];
        // Rows are filled from the top, while y grows upwards. Position 4 of 7 lies in column 1
        // and row 1, at x = 54 * 1.5 = 81 and y = 194 - 64 * 1.5 = 98. The row must stay an
        // integer division, with the half added after it.
        const Vec2 at{kCell.width * (position % kColumns + 0.5f), height - kCell.height * (position / kColumns + 0.5f)};
        m_materialButtons.push_back(
            growth::materialToggle(grid, position, at, unit, isLockedMaterial(unit),
                                   [this](kit::Toggle* sender) { onSelectedMaterialToggle(sender); }));
    }
    return grid;
}

void SceneTranscendence::InitInformationContainerLayer(Node* panel) {
    const int tier = m_pPromotionTemplate ? m_pPromotionTemplate->promotion_require_chr_tier : 0;
    const int count = m_pPromotionTemplate ? m_pPromotionTemplate->promotion_require_chr_count : 0;
    Sprite* tag = kit::image(panel, "ui_nonpack/unit_nametag_paper.png", Vec2{0, 88});
    kit::label(tag, kTitle, {.at = tag->getContentCenter(), .size = 11, .color = kNameTagColor});
    const std::array<std::string, 3> lines{formatText(kRule, tier, count), formatText(kTwinIsUsedUp),
                                           formatText(kHighestLevelRises)};
    for (int n = 0; n < 3; ++n) {
        // The three lines stand at 64, 44 and 24.
        const float y = 64 - 20 * n;
        kit::image(panel, "ui_nonpack/common_bullet_paper.png", Vec2{-74, y});
        kit::label(panel, lines[n],
                   {.at = {-68, y}, .size = 9, .color = palette::kBrown, .anchor = anchor::kLeft, .fit = 150});
    }
}

// Price of the step from the hero's current level, rounded to whole gold. The button's label and
// the check on a tap both use it, so the price shown is the price tested. Without a hero it is 0.
int SceneTranscendence::transcendenceCost() const {
    const CharacterTemplate* character = characterOf(m_pMainUnit.get());
    if (!character || !m_pMainUnit) return 0;
    return static_cast<int>(std::lround(character->getTranscendenceGold(m_pMainUnit->m_transcendenceLevel)));
}

// Built anew whenever the choice or the gold may have changed, since the price tint and the grey
// are set only here.
void SceneTranscendence::initTranscendenceButton() {
    removeAndClear(m_transcendenceButton);
    m_transcendenceButton =
        kit::button(this, kTranscendButton, {m_winSize.width / 2 - 100, 22}, [this] { onTranscendenceButton(); });
    m_transcendenceButton->setZOrder(3);
    const int cost = transcendenceCost();
    const bool affordable = ResourceManager::getInstance()->IsEnough(ResourceType::Gold, cost, false);
    const Color3 color = affordable ? palette::kBrown : palette::kRed;
    // On the button itself, so that the price stays while the button is held, and the whole of it takes the tint.
    kit::Button* button = m_transcendenceButton;
    Sprite* gold = kit::image(button, ResourceManager::getSmallResourceIconName(ResourceType::Gold), {.scale = 0.8f});
    // From 1,000,000 on the price is set one size smaller, to make room for the extra digits.
    Label* price = kit::label(button, UtilString::getNumberString(cost),
                              {.size = cost >= 1000000 ? 13.0f : 14.0f, .color = color});
    Label* caption = kit::label(button, kTranscend, {.size = 12, .color = color, .fit = 50});
    kit::lineUp({gold, price, caption}, button->getContentCenter(), anchor::kCenter, 3);
    // This changes the colour and nothing else: a tap still reaches onTranscendenceButton, which
    // tells the player when a twin is needed.
    if (!isMaterialChosen()) button->setColor(palette::kGreyedOut);
}

void SceneTranscendence::initRewardHelpButton() {
    removeAndClear(m_rewardHelpButton);
    m_rewardHelpButton = kit::button(this, kit::kSmallButton, kRewardHelp, {m_winSize.width / 2 + 6, kRewardRowY},
                                     [this] { onRewardHelp(); });
    m_rewardHelpButton->setZOrder(3);
}

// Choosing

void SceneTranscendence::onBack() {
    growth::backToInventory(m_pMainUnit.get(), m_strMainUnitId);
}

void SceneTranscendence::onRewardHelp() {
    if (characterOf(m_pMainUnit.get())) kit::open(PopupType::TranscendenceRewardHelp);
}

// Checks the twin first, then the gold, and then opens the confirmation. Nothing is sent from
// here; the request waits for CostConfirmed in refreshScene.
void SceneTranscendence::onTranscendenceButton() {
    if (m_bNeedMaterial && !isMaterialChosen()) {
        kit::showMessage(kFillEverySlot);
        return;
    }
    if (!ResourceManager::getInstance()->IsEnough(ResourceType::Gold, transcendenceCost(), true)) return;
    if (characterOf(m_pMainUnit.get())) kit::open(PopupType::ConfirmTranscendence);
}

// Heroes in the arena deck or the selected party cannot be used up. The toggle's look, the tap and
// the note on touch all ask here, so they agree.
bool SceneTranscendence::isLockedMaterial(const ItemDataUnit& unit) const {
    return decks().IsUseUnit(DeckType::Arena, unit.m_uniqueId) ||
           decks().IsUseUnit(selectedPartyDeck(), unit.m_uniqueId);
}

// Keeps the position for the toggle and the unique id for everything that outlasts a reload. The
// position must come from the present m_materialList.
void SceneTranscendence::choose(int position, const ItemDataUnit& unit) {
    const CharacterTemplate* character = characterOf(&unit);
    m_nSelectedMaterial = position;
    m_nSelectedMaterialClass = character ? character->class_ : unit.m_class;
    m_strSelectedMaterialId = unit.m_uniqueId;
}

void SceneTranscendence::clearChoice() {
    m_nSelectedMaterial = -1;
    m_nSelectedMaterialClass = 0;
    m_strSelectedMaterialId.clear();
}

// Returns -1 for an id that is not in the list, for instance when the unit has gone since the
// question was asked.
int SceneTranscendence::findPosition(const std::string& uniqueId) const {
    const auto found =
        std::ranges::find(m_materialList, uniqueId, [](const ItemDataUnitPtr& unit) { return unit->m_uniqueId; });
    return found == m_materialList.end() ? -1 : static_cast<int>(found - m_materialList.begin());
}

// The hero is noted before the popup opens, because the answer comes later as a refresh code and
// refreshScene takes the hero from here.
void SceneTranscendence::askUnequip(const ItemDataUnitPtr& unit, int position) {
    m_pendingUnequip = {position, unit->m_uniqueId, unit->m_class};
    kit::ask(PopupType::AskUnequipMaterial, kAskUnequip);
}

void SceneTranscendence::askTranscended(const ItemDataUnitPtr& unit, int position) {
    m_pendingTranscended = {position, unit->m_uniqueId, unit->m_class};
    kit::ask(PopupType::AskTranscendedMaterial, kAskTranscended);
}

// Sorts a tap by what stands in its way, in the order lock, party, transcendence, equipment. A
// unit that needs a question has its toggle put back at once and is chosen only after the answer;
// one with nothing in its way is chosen or let go at the end.
void SceneTranscendence::onSelectedMaterialToggle(kit::Toggle* toggle) {
    const int position = toggle->getTag();
    if (position < 0 || position >= static_cast<int>(m_materialList.size())) return;
    const ItemDataUnitPtr unit = m_materialList[position];
    const bool on = toggle->isOn();
    // A question is worth asking only while a twin is needed and none is chosen; otherwise the tap
    // is put back without a word.
    const bool mayAsk = m_bNeedMaterial && !isMaterialChosen();

    // Comes before the questions, because no answer can free a hero that is locked.
    if (isLockedMaterial(*unit)) {
        toggle->setOn(false);
        return;
    }
    bool decided = true;
    if (growth::isInParty(*unit)) {
        if (on) {
            toggle->setOn(false);
            if (mayAsk) {
                m_pendingParty = {position, unit->m_uniqueId, unit->m_class};
                kit::ask(PopupType::AskPartyMaterial, kAskParty);
            }
        } else {
            // Turning a toggle off needs no question, so the tap goes on to the part that gives up
            // the choice.
            decided = false;
        }
    } else if (unit->m_transcendenceLevel > 0) {
        // Asked before the equipment is looked at; TranscendedMaterialConfirmed goes on with that
        // question if the twin wears any.
        if (on) {
            toggle->setOn(false);
            if (mayAsk) askTranscended(unit, position);
        } else {
            decided = false;
        }
    } else if (unit->isEquip()) {
        toggle->setOn(false);
        if (mayAsk) askUnequip(unit, position);
    } else {
        decided = false;
    }
    if (decided) return;

    if (on) {
        // One twin is the most that can be chosen: a second toggle goes back off until the first
        // choice is given up.
        if (!m_bNeedMaterial || isMaterialChosen()) {
            toggle->setOn(false);
            return;
        }
        choose(position, *unit);
        initTranscendenceButton();
    } else if (m_strSelectedMaterialId == unit->m_uniqueId) {
        clearChoice();
        initTranscendenceButton();
    } else {
        toggle->setOn(true);
    }
}

// Last step of the question chain: takes the twin if the place is still free and then rebuilds the
// screen from the owned data. The hero is found again first, as the template, the figure, the list
// and the price are all read from it.
void SceneTranscendence::selectAndReload(const std::string& uniqueId) {
    // A choice that already stands is kept, and the unit passed in is then not taken.
    if (m_bNeedMaterial && !isMaterialChosen()) {
        if (const int position = findPosition(uniqueId); position >= 0) choose(position, *m_materialList[position]);
    }
    m_pMainUnit = owned().find<ItemDataUnit>(m_strMainUnitId);
    enableScene();
    setTranscendenceTemplate();
    initMainUnitAnimation();
    initMaterialDataList();
    initScrollViewMenu();
    initTranscendenceButton();
    // The list is new, so the chosen twin is found again by its unique id.
    if (!isMaterialChosen()) return;
    m_nSelectedMaterial = findPosition(m_strSelectedMaterialId);
    // The chosen unit may have dropped out of the new list. The choice is then given up, and the
    // button, built above with the choice still standing, is built once more.
    if (m_nSelectedMaterial < 0) {
        clearChoice();
        initTranscendenceButton();
    } else if (kit::Toggle* toggle = m_materialButtons[m_nSelectedMaterial]) {
        toggle->setOn(true);
    }
}

void SceneTranscendence::requestUnequip() {
    if (m_pendingUnequip.uniqueId.empty()) return;
    // With no request under way no reply will come, so the waiting record is dropped at once.
    // Otherwise it stays for takeUnequippedMaterial.
    if (!growth::requestTakeOffAll(m_pendingUnequip.uniqueId)) m_pendingUnequip = {};
}

void SceneTranscendence::takeUnequippedMaterial() {
    // Taking the record out also empties it, so a later EquipmentChanged that belongs to no
    // question finds nothing and is ignored.
    const std::string uniqueId = std::exchange(m_pendingUnequip, {}).uniqueId;
    if (uniqueId.empty()) return;
    // The reply also follows a refusal: a twin that still wears its equipment is not chosen.
    const ItemDataUnitPtr unit = owned().find<ItemDataUnit>(uniqueId);
    if (unit && !unit->isEquip()) selectAndReload(uniqueId);
}

// Pauses the lobby life and hides the chat before the request goes out. A refusal resumes it
// through the handler set in initScene, leaving the screen through releaseScene; after the show,
// leave settles it.
void SceneTranscendence::sendTranscendence() {
    m_lobbyLife.pause();
    hideChat();
    // A twin's id goes along only when the promotion row asks for one. The set kept in
    // TeamUIManager and the request carry the same pair of ids.
    const std::string material = m_bNeedMaterial ? m_strSelectedMaterialId : std::string{};
    team().SetUnitTranscendenceSet(
        std::make_unique<UnitTranscendenceSet>(UnitTranscendenceSet{m_strMainUnitId, material}));
    NetworkManager::sharedNetworkManager()->requestUnitTranscendence(m_strMainUnitId, material);
}

void SceneTranscendence::refreshScene(RefreshCode code, RefreshData* data) {
    switch (code) {
        // Each answer leads to the next hurdle that is left. A party hero of transcendence level 2
        // that wears equipment is asked about three times, party, transcendence, equipment, and is
        // chosen once the equipment is off.
        case RefreshCode::PartyMaterialConfirmed: {
            const std::string uniqueId = std::exchange(m_pendingParty, {}).uniqueId;
            const int position = findPosition(uniqueId);
            if (position < 0) break;
            const ItemDataUnitPtr unit = m_materialList[position];
            if (unit->m_transcendenceLevel > 0) {
                askTranscended(unit, position);
            } else if (unit->isEquip()) {
                askUnequip(unit, position);
            } else {
                selectAndReload(uniqueId);
            }
            break;
        }
        case RefreshCode::TranscendedMaterialConfirmed: {
            const std::string uniqueId = std::exchange(m_pendingTranscended, {}).uniqueId;
            const int position = findPosition(uniqueId);
            if (position < 0) break;
            if (m_materialList[position]->isEquip()) {
                askUnequip(m_materialList[position], position);
            } else {
                selectAndReload(uniqueId);
            }
            break;
        }
        case RefreshCode::UnequipConfirmed: requestUnequip(); break;
        case RefreshCode::EquipmentChanged: takeUnequippedMaterial(); break;
        // All three records are emptied, so that no later answer can pick up a hero from a
        // question that was called off.
        case RefreshCode::QuestionCancelled:
            m_pendingUnequip = {};
            m_pendingParty = {};
            m_pendingTranscended = {};
            break;
        case RefreshCode::CostConfirmed: sendTranscendence(); break;
        // The records are replaced first, because the show takes the hero's template from
        // m_pMainUnit.
        case RefreshCode::UnitPromoted:
            OnResponseTranscendence(data);
            playUnitEnchantEffect();
            break;
        case RefreshCode::EnchantResultClosed: leave(); break;
        default: break;
    }
}

// The show

void SceneTranscendence::OnResponseTranscendence(RefreshData* data) {
    // A missing or unreadable reply becomes a null value, and the owned records are then left as
    // they were.
    const Json::Value reply = data ? UtilJson::parse(data->m_stringValue).value_or(Json::Value{}) : Json::Value{};
    if (reply.isNull()) return;
    // The old records go before the reply's item is taken in. The hero keeps its unique id, as the
    // lookup below shows, so removing afterwards would take away the new record.
    owned().remove(m_strMainUnitId);
    if (!m_strSelectedMaterialId.empty()) owned().remove(m_strSelectedMaterialId);
    const Json::Value& item = UtilJson::member(reply, "item");
    if (!item.isNull()) GameDataManager::sharedGameDataManager()->ProcessAcquire(item, true, false);
    m_pMainUnit = owned().find<ItemDataUnit>(m_strMainUnitId);
    // The figure on the panel was built from the record just removed; it gets the new one with its
    // level and strengthening.
    if (m_pUnitNode && m_pMainUnit) {
        m_pUnitNode->setItemDataUnit(UnitRecord(m_pMainUnit));
        m_pUnitNode->setLevel(m_pMainUnit->m_level);
        m_pUnitNode->setStrengthenLevel(m_pMainUnit->m_strengthenLevel);
    }
}

// Hides the choosing parts but leaves the hero's panel until the effect's figure has joined, so
// that the hero does not vanish in between. The screen stays disabled, and the callbacks carry the
// show on to the result popup.
void SceneTranscendence::playUnitEnchantEffect() {
    hideBtnAdviceAlways();
    hideBtnAdviceOnce(false);
    disableScene();
    for (Node* part :
         std::initializer_list<Node*>{m_infoLayer, m_materialPanel, m_transcendenceButton, m_rewardHelpButton}) {
        if (part) part->setVisible(false);
    }
    const int characterId = m_pMainUnit ? m_pMainUnit->m_templateId : 0;
    m_effect.start(this, m_winSize.center(), characterId, kShowLayers,
                   {.onFigureJoined =
                        [this] {
                            if (m_unitLayer) m_unitLayer->setVisible(false);
                        },
                    .onFlashEnded = [this] { onFlashEnded(); },
                    .onLightEnded = [this] { onLightEnded(); }});
}

void SceneTranscendence::createUnitBase_Enchant(bool newForm) {
    if (newForm && m_pMainUnit) m_effect.showNewForm(m_pMainUnit->m_templateId);
}

void SceneTranscendence::onFlashEnded() {
    createUnitBase_Enchant(true);
    removeAndClear(m_glow);
    // One below the figure: the rays lie at 97, over the upgrade layer at 96 and behind the figure
    // at 98.
    m_glow = kit::group(this, {}, kShowLayers.figure - 1);
    Sprite* rays = kit::image(m_glow, "ui_nonpack/unit_summon_unitfx.png", m_effect.figureCentre());
    rays->runAction(act::repeatForever(act::rotateBy(5, 360)));
}

void SceneTranscendence::onLightEnded() {
    if (!m_bResultPending || PopupManager::sharedPopupManager()->isOpenPopup(PopupType::ResultTranscendence)) return;
    // Cleared before the popup opens, so that a further call finds nothing pending and opens no
    // second one.
    m_bResultPending = false;
    kit::open(PopupType::ResultTranscendence);
}

void SceneTranscendence::leave() {
    // The result popup gives the music back; the chat and the banners come back here.
    m_lobbyLife.forget();
    ChatManager::sharedChatManager()->ResumeChat();
    SceneManager::sharedSceneManager()->ResumeEvent();
    // As from the back button: the inventory opens on the hero's class, where it selects the hero again.
    if (m_pMainUnit) team().setSelectedTeamSettingUnitCategory(m_pMainUnit->m_class);
    SceneManager::sharedSceneManager()->changePreScene();
}

// Touches

void SceneTranscendence::createTooltip(Vec2 position) {
    // The earlier note is passed in and the returned one kept, so that hideTooltip has one note to
    // deal with.
    m_tooltip = growth::showMaterialNote(this, m_tooltip, kLockedTooltip, 150, position);
}

void SceneTranscendence::hideTooltip() {
    if (m_tooltip) m_tooltip->setVisible(false);
}

void SceneTranscendence::onTouchesBegan(const Touches& touches) {
    SceneBase::onTouchesBegan(touches);
    if (!m_initDone || !isEnable()) return;
    const Vec2 point = touches.front().location;
    growth::showOffAt(m_pUnitNode, point);

    // The view's frame is tested first: toggles scrolled out of it keep their boxes and would
    // otherwise answer to touches beside the list.
    if (m_scrollView && m_scrollView->getBoundingBox().contains(m_materialPanel->convertToNodeSpace(point))) {
        for (kit::Toggle* toggle : m_materialButtons) {
            if (!toggle || !toggle->getBoundingBox().contains(toggle->getParent()->convertToNodeSpace(point))) continue;
            Scheduler::get().unscheduleAll(SceneManager::sharedSceneManager()->GetInventoryScheduler());
            // The tag is the unit's position in m_materialList, the same one that
            // onSelectedMaterialToggle reads.
            if (isLockedMaterial(*m_materialList[toggle->getTag()]))
                createTooltip({m_winSize.width / 2 - 100, point.y});
            break;
        }
    }
    // The icon's box is measured in m_infoLayer, its parent, so the point is converted into that
    // space. The pointer is null when the next step has no reward to show.
    if (m_rewardIcon && m_rewardIcon->getBoundingBox().contains(m_infoLayer->convertToNodeSpace(point)))
        SceneManager::sharedSceneManager()->ShowToolTip(m_rewardIcon->getTag(), point);
}

// Both notes last as long as the touch. They are hidden without asking which was shown, and on a
// disabled screen too.
void SceneTranscendence::onTouchesEnded(const Touches& touches) {
    SceneBase::onTouchesEnded(touches);
    hideTooltip();
    SceneManager::sharedSceneManager()->hideToolTip();
}
