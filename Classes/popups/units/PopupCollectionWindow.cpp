/*
 * Shows the collection book: two tabs for heroes and items, a column of groups, and for the chosen
 * group its sets with member cards and a reward. Choosing a tab builds the groups at once and asks
 * the server for the states; when these have come, refreshPopup() updates the badges and either
 * opens a group or repaints the one in view. Cards and rewards take their look from the state that
 * stateOf() reads. Claiming a reward sends a request, and its answer makes the window ask for the
 * states again. A selected group of -1 means that none is open yet, though rows of the former tab
 * may still be in sight.
 */
#include "popups/units/PopupCollectionWindow.h"

#include <algorithm>

#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Log.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "net/commands/ReplyNotifications.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/TemplateType.h"
#include "templates/progress/CollectionGroupTemplate.h"
#include "templates/progress/CollectionTemplate.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/InventoryRoom.h"
#include "ui/kit/Label.h"
#include "ui/kit/Marks.h"
#include "ui/kit/Prompts.h"
#include "ui/kit/TabRow.h"

using namespace engine;

namespace {

const PopupRow<PopupCollectionWindow> kRow{PopupType::Collection};

/// No code of its own, and so the box of a refusal that the game has no words for.
constexpr int kUnknownFailure = 0;
constexpr TextId kHeroesTab{56002};
constexpr TextId kItemsTab{56003};
constexpr TextId kRewardCaption{56006};
constexpr TextId kClaim{56015};

constexpr float kGroupStep = 35;
// Seven whole tabs of 35 fit into this height, which is the 245 that __SelectGroup() compares
// with.
constexpr float kGroupViewHeight = 259;
constexpr float kSetStep = 56;
// Four whole rows of 56 fit into the height of 242, so up to four sets need no scrolling.
constexpr Size kSetViewSize{404, 242};

// The children of a card that its state shows or hides.
constexpr int kIconTag = 2;
constexpr int kNewBadgeTag = 3;
// The glow and the mastery mark exist on hero cards only, the cover on item cards only.
// __SetCollectionState() passes over a tag that a card lacks.
constexpr int kGlowTag = 5;
constexpr int kMasteryTag = 6;
constexpr int kCoverTag = 9;

constexpr float kHeroCardScale = 0.9f;
// A hero's icon starts in this tint and turns white once its state is anything but Missing.
constexpr Color3 kDarkIcon{75, 75, 75};
constexpr int kReceivedOpacity = 76;

constexpr kit::TabLook kKindTab{.image = kit::kWindowTab.image,
                                .overlay = kit::kWindowTab.overlay,
                                .selected = kit::kWindowTab.selected,
                                .captionSize = 14,
                                .captionColor = palette::kGold,
                                .selectedColor = palette::kDarkBrown};

const TemplateManager& templates() {
    return *TemplateManager::sharedTemplateManager();
}

// Members and sets are looked up alike by template id. The state is a plain int, hence the casts
// wherever it is compared with ECOLLECTION_STATE.
int stateOf(int templateId) {
    return GameDataManager::sharedGameDataManager()->getCollectionState(templateId);
}

BadgeSlot badgeOf(int tab) {
    return tab == 0 ? BadgeSlot::UnitCollection : BadgeSlot::EquipmentCollection;
}

// The group is its index in the tab's list, not its groupClass.
int newInGroup(ECollectionTabType tab, int group) {
    return NewObjectManager::sharedInstance()->getCollectionGroupInfo(static_cast<int>(tab), group);
}

/// The pressed look of a card or reward: its picture greyed, with a frame on it.
void pressLook(Node* face, std::string_view frame) {
    kit::overlay(face, frame, 6);
    // Without the cascade the grey would colour the face alone and leave the icon and marks on it
    // bright.
    face->setCascadeColorEnabled(true);
    face->setColor(palette::kPressed);
}

}  // namespace

// The group counts that newInGroup() reads are released together with the window.
PopupCollectionWindow::~PopupCollectionWindow() {
    NewObjectManager::sharedInstance()->ReleaseCollectionGroupInfo();
}

// The order matters: the contents are hung on the frame that __InitMainWindow() makes, and
// disableWindow() can pause the frame's listeners only once it exists.
void PopupCollectionWindow::initWindow() {
    PopupBaseWindow::initWindow();
    m_enable = true;
    __InitMainWindow();
    __InitContentsWindow();
    onRefusal(this, {Command::CollectionUnitInfo, Command::CollectionItemInfo}, [this] { onStatesRefused(); });
    // The opening dialogue has the taps until it ends, and then enables the book.
    if (hasDialogue()) disableWindow();
}

void PopupCollectionWindow::disableWindow() {
    PopupBaseWindow::disableWindow();
    // The frame's, so that a dialogue shown over the popup still takes its touches.
    if (m_frame) m_frame->pauseListeners();
}

void PopupCollectionWindow::enableWindow() {
    PopupBaseWindow::enableWindow();
    if (m_frame) m_frame->resumeListeners();
}

void PopupCollectionWindow::__InitMainWindow() {
    m_frame = kit::image(this, "ui_nonpack/common_popupmenu_bg.png", Vec2{});
    kit::image(m_frame, "ui_nonpack/collection_title_icon.png", Vec2{29, 298});
    m_tabs = kit::tabRow(m_frame, kKindTab, {kHeroesTab, kItemsTab}, {197, 290}, {80, 0},
                         [this](int tab) { tab == 0 ? _onHero() : _onItem(); });
    // No tab is chosen yet; the first PopupOpened refresh chooses the heroes.
    m_tabs->select(-1);
    for (int tab = 0; tab < 2; ++tab) {
        NineSlice* badge = TeamUIManager::makeBadgeSprite(
            BadgeKind::Receivable, NewObjectManager::sharedInstance()->GetBadgeInfo(badgeOf(tab)));
        if (badge) m_tabs->getTab(tab)->addChild(badge, 3)->setPosition(70, 36);
        // A tab without a badge is stored as null, and __refreshWindow() hands the pointer on for
        // updating either way.
        m_tabBadges[tab] = badge;
    }

    m_groupView = m_frame->addChild(make<ScrollView>(Size{77, kGroupViewHeight}), 1);
    m_groupView->setPosition(-19, 13);
    m_groupView->setDirection(ScrollView::Direction::Vertical);
    kit::button(m_frame, kit::kCloseButton, {452, 298}, [this] { _onClose(); })->setZOrder(5);
}

void PopupCollectionWindow::__InitContentsWindow() {
    m_paper = kit::image(m_frame, "ui_nonpack/collection_paper_bg.png", {.at = {258, 142}, .z = 2});
    Sprite* bar = kit::image(m_paper, "ui_nonpack/collection_set_title_bg.png", Vec2{212, 249});
    bar->setTextureRect({0, 0, 404, bar->getContentHeight()});
    m_setTitle =
        kit::label(bar, "", {.at = {6, 9}, .size = 10, .color = palette::kBrown, .anchor = anchor::kLeft, .z = 3});
    m_setTitle->setTag(1);
    kit::label(bar, kRewardCaption, {.at = {375, 9}, .size = 10, .color = palette::kBrown, .z = 3});
    m_setView = m_paper->addChild(make<ScrollView>(kSetViewSize), 1);
    m_setView->setPosition(10, 0);
    m_setView->setDirection(ScrollView::Direction::Vertical);
}

// Only the first PopupOpened chooses a tab, so a later one keeps the tab and group the player was
// in. CollectionInfo means that the states have come. CollectionReward changes nothing on screen
// by itself; it asks for the states anew, and their arrival repaints the window.
void PopupCollectionWindow::refreshPopup(RefreshCode code, RefreshData*) {
    switch (code) {
        case RefreshCode::PopupOpened:
            if (m_firstRefresh) return;
            __SelectCategory(ECollectionTabType::Heroes);
            m_firstRefresh = true;
            return;
        case RefreshCode::CollectionInfo: m_statesCame = true; return __refreshWindow();
        case RefreshCode::CollectionReward:
            if (m_tab != ECollectionTabType::None) {
                NetworkManager::sharedNetworkManager()->requestCollectionInfo(CollectionKind{static_cast<int>(m_tab)});
            }
            return;
        case RefreshCode::ConfirmRefused:
        case RefreshCode::QuestionCancelled: return TeamUIManager::sharedTeamUIManager()->setNetworkUse(false);
        default: return;
    }
}

// Choosing the tab already chosen does nothing, so it sends no second request. Otherwise the
// groups are replaced at once, while the rows of the former tab remain until a group is opened.
// Setting the group to -1 makes onTouchesBegan() ignore these rows and makes the answer open a
// group instead of repainting.
void PopupCollectionWindow::__SelectCategory(ECollectionTabType tab) {
    if (tab == m_tab) return;
    m_tab = tab;
    // Must be cleared before the request, so that a refusal can tell a tab that never got its
    // states from one that only failed to renew them.
    m_statesCame = false;
    m_selectedGroup = -1;
    m_tabs->select(static_cast<int>(tab));
    __refreshGroupList();
    NetworkManager::sharedNetworkManager()->requestCollectionInfo(CollectionKind{static_cast<int>(tab)});
}

// The states are asked for in the background, so that nothing else tells the player that they did not come. A tab
// whose states never came would show every set as unfinished, and, being chosen, could not be asked again: the book
// goes back to no tab chosen, as it opened, and either tab asks anew. States already shown stay.
void PopupCollectionWindow::onStatesRefused() {
    // Another message may already be open, and a second box is not put over it.
    if (!PopupManager::sharedPopupManager()->isOpenPopup(PopupType::Message)) {
        kit::showError(kUnknownFailure);
    }
    if (m_statesCame || m_tab == ECollectionTabType::None) return;
    m_tab = ECollectionTabType::None;
    m_tabs->select(-1);
    if (m_groupTabs) m_groupTabs->removeFromParent();
    m_groupTabs = nullptr;
    m_groups.clear();
    m_groupBadges.clear();
    m_selectedGroup = -1;
    // The rows hold bare pointers to the cards and rewards removed here, so both are emptied
    // together.
    m_setView->getContainer()->removeAllChildren();
    m_rows.clear();
    m_setTitle->setText("");
}

// Rebuilds the column for the current tab. Groups, badges and tabs are filled in the same order,
// so one index serves all three. No group is selected at the end; that is left to __SelectGroup().
void PopupCollectionWindow::__refreshGroupList() {
    if (m_groupTabs) m_groupTabs->removeFromParent();
    m_groups.clear();
    m_groupBadges.clear();
    const TemplateList<CollectionGroupTemplate> groups = templates().getCollectionGroups(static_cast<int>(m_tab));
    const auto count = static_cast<float>(groups.size());
    m_groupView->setContainerSize({77, count * kGroupStep});
    m_groupTabs = m_groupView->addChild(make<kit::TabRow>([this](int group) { _onSelectGroup(group); }));

    for (std::size_t n = 0; n < groups.size(); ++n) {
        const CollectionGroupTemplate& group = *groups[n];
        m_groups.push_back({group.class_, group.text2_id});
        // Heights grow upwards, so the first group gets the highest place. With 10 groups the
        // column is 350 high: the first tab lies at 350 - 3 - 35 = 312, the last at -3.
        const float y = count * kGroupStep - 3 - kGroupStep * static_cast<float>(n + 1);
        // Tiers 5 and 6 have pictures of their own. The other tiers share one neutral picture,
        // which is tinted with the tier's colour below.
        const bool ownPictures = group.tier >= 5 && group.tier <= 6;
        const std::string normal = ownPictures
                                       ? formatPattern("ui_nonpack/collection_tab_set%02d_normal.png", group.tier)
                                       : std::string("ui_nonpack/collection_tab_set_normal.png");
        const std::string selected = ownPictures
                                         ? formatPattern("ui_nonpack/collection_tab_set%02d_selected.png", group.tier)
                                         : std::string("ui_nonpack/collection_tab_set_selected.png");
        const kit::TabLook look{.image = normal,
                                .pressed = "ui_nonpack/collection_tab_set_tap.png",
                                .selected = selected,
                                .captionSize = 10,
                                .captionColor = palette::kWhite,
                                .selectedColor = palette::kWhite};
        kit::Button* tab = m_groupTabs->addTab(look, group.text1_id, {});
        // A button is placed by its centre, so half its size is added to the lower left corner.
        tab->setPosition(Vec2{18, y} + tab->getContentCenter());
        tab->setTag(static_cast<int>(n));
        tab->getPressedImage()->setColor(palette::kPressed);
        // The badge stands on the tab's left; the caption keeps to the rest of it.
        if (Label* caption = tab->getCaption()) {
            caption->setPosition(tab->getContentWidth() / 2 + 4, tab->getContentHeight() / 2);
            kit::setFittedText(*caption, group.text1_id, 10, tab->getContentWidth() - 12);
        }
        if (!ownPictures) {
            for (Node* face : {tab->getNormalImage(), tab->getDisabledImage()}) {
                // The disabled face may be absent, hence the check.
                if (face) face->setColor(TeamUIManager::getTierColor(group.tier));
            }
        }
        NineSlice* badge =
            TeamUIManager::makeBadgeSprite(BadgeKind::Receivable, newInGroup(m_tab, static_cast<int>(n)));
        if (badge) {
            tab->addChild(badge, 3)->setPosition(6, 21);
            badge->setName("badgesprite");
        }
        // Null is pushed as well; leaving it out would shift the badges of all later groups.
        m_groupBadges.push_back(badge);
    }
    m_groupTabs->select(-1);
    // Puts the top of the column at the top of the view. Ten groups give 259 - 350 = -91; five
    // give 259 - 175 = 84, which lifts the short column to the top.
    m_groupView->setContentOffset({0, kGroupViewHeight - count * kGroupStep});
}

// Runs when states have come. The badges are brought up to date first, then the group to show is
// chosen.
void PopupCollectionWindow::__refreshWindow() {
    TeamUIManager::updateBadgeSpritebyType(m_tabBadges[0], BadgeSlot::UnitCollection);
    TeamUIManager::updateBadgeSpritebyType(m_tabBadges[1], BadgeSlot::EquipmentCollection);
    for (std::size_t n = 0; n < m_groupBadges.size(); ++n) {
        TeamUIManager::updateBadgeSpritebyCount(m_groupBadges[n], newInGroup(m_tab, static_cast<int>(n)));
    }
    // The first group with something new is shown, even if the player is looking at another. If
    // that group is already open, or nothing is new and some group is open, the rows are only
    // repainted and the list keeps its scroll position. If nothing is new and no group is open,
    // the first one is opened.
    const int next = __GetNextGroup();
    if (next < 0) {
        m_selectedGroup < 0 ? __SelectGroup(0) : __refreshMembers();
    } else {
        next == m_selectedGroup ? __refreshMembers() : __SelectGroup(next);
    }
}

// The marks of new content are kept by the group's place in the list, which is its class.
int PopupCollectionWindow::__GetNextGroup() const {
    for (int n = 0; n < static_cast<int>(m_groups.size()); ++n) {
        if (newInGroup(m_tab, n) > 0) return n;
    }
    return -1;
}

void PopupCollectionWindow::_onSelectGroup(int group) {
    __SelectGroup(group);
}

// Ignores an index outside the list, which includes 0 when the tab has no groups. The index must
// be stored before __refreshContents(), which reads the group from it.
void PopupCollectionWindow::__SelectGroup(int group) {
    if (group < 0 || group >= static_cast<int>(m_groups.size())) return;
    m_selectedGroup = group;
    m_groupTabs->select(group);
    m_setTitle->setText(formatText(m_groups[group].title));
    __refreshContents();

    // Bring the chosen tab into view when it lies outside it or at its very edge. A column shorter than its view
    // already shows every tab, and stays at its top.
    if (static_cast<float>(m_groups.size()) * kGroupStep <= kGroupViewHeight) return;
    // The offset is how much of the column lies below the view, and the distance is how far the
    // tab's top is from the column's foot. The tab is in view if its distance lies between 35 and
    // 245 above the offset.
    const float offset = std::abs(m_groupView->getContentOffset().y);
    const float distance = static_cast<float>(static_cast<int>(m_groups.size()) - group) * kGroupStep;
    if (distance < offset || distance > offset + 245 || distance - offset < kGroupStep) {
        // Puts the tab's top at the view's top, but never scrolls past the column's foot. With 12
        // groups at offset 0, group 2 has distance 350 and gets 259 - 350 = -91; group 7 has
        // distance 175, and 84 is cut to 0.
        m_groupView->setContentOffset({0, std::min(0.0f, kGroupViewHeight - distance)});
    }
}

// Builds the rows of the selected group from nothing, so m_selectedGroup must be a valid index.
// The pointers in m_rows die with the removed children and are cleared along with them.
void PopupCollectionWindow::__refreshContents() {
    m_setView->getContainer()->removeAllChildren();
    m_rows.clear();
    const bool heroes = m_tab == ECollectionTabType::Heroes;
    const TemplateList<CollectionTemplate> sets =
        templates().getCollectionList(static_cast<int>(m_tab), m_groups[m_selectedGroup].groupClass);
    const float height = static_cast<float>(sets.size()) * kSetStep;
    m_setView->setContainerSize({kSetViewSize.width, height});

    int firstComplete = -1;
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const CollectionTemplate& set = *sets[i];
        // Rows run from the top down. With 6 sets the height is 336, the first row lies at 280 and
        // the last at 0.
        const float y = height - kSetStep * static_cast<float>(i + 1);
        kit::image(m_setView, "ui_nonpack/collection_set_bg.png", {.at = {0, y + 25}, .anchor = anchor::kLeft, .z = 1});
        Node* menu = kit::group(m_setView, {26, y}, 2);
        menu->setName(formatPattern("Menu%02d", static_cast<int>(i)));
        SetRow row{set.id, menu, nullptr, {}};
        for (std::size_t j = 0; j < set.template_ids.size(); ++j) {
            const int member = set.template_ids[j];
            // The place follows from the member's position in the set, so a member without a
            // template leaves a gap and the others do not move up.
            const float x = (heroes ? 50.0f : 56.0f) * static_cast<float>(j);
            kit::Button* card =
                heroes ? __MakeHeroSprite(menu, member, {x, 0}) : __MakeItemSprite(menu, member, {x, 0});
            if (!card) continue;
            // A card stands on the row's foot, half its own height up.
            card->setPositionY(card->getContentHeight() / 2);
            row.cards.push_back({member, card});
        }
        // May be null; the code that uses a row's reward checks for it.
        row.reward = __MakeRewardSprite(menu, set.id, {350, 25});
        m_rows.push_back(row);
        // Remembers the first set whose reward can be claimed, so that the list can open there.
        if (firstComplete < 0 && stateOf(set.id) == static_cast<int>(ECOLLECTION_STATE::MasteryWaiting)) {
            firstComplete = static_cast<int>(i);
        }
    }

    const auto count = static_cast<float>(sets.size());
    if (firstComplete < 0 || sets.size() <= 4) {
        // The list starts at its top if nothing can be claimed or if all rows fit anyway.
        m_setView->setContentOffset({0, kSetViewSize.height - height});
    } else {
        // Puts the claimable row at the top of the view, without scrolling past the last row. With
        // 6 sets, row 1 gives (1 - 6) * 56 + 242 = -38; row 5 gives 186, which is cut to 0.
        m_setView->setContentOffset(
            {0, std::min(0.0f, (static_cast<float>(firstComplete) - count) * kSetStep + kSetViewSize.height)});
    }
}

// Returns null for an unknown unit. The face is built twice, since the normal and the pressed
// picture are separate nodes and each carries its own tagged icon, badge, glow and mark.
kit::Button* PopupCollectionWindow::__MakeHeroSprite(Node* menu, int unitId, Vec2 at) {
    const CharacterTemplate* unit = templates().findCharacterTemplate(unitId);
    if (!unit) return nullptr;
    const auto makeFace = [&] {
        Sprite* frame = kit::sprite(UtilGame::getTierUnitBGSpriteName(unit->tier));
        const Vec2 middle = frame->getContentCenter();
        Sprite* icon = kit::image(frame, UtilString::getUnitIconFilename(unit->resource_name), middle);
        icon->setTag(kIconTag);
        icon->setColor(kDarkIcon);
        kit::tierStars(frame, unit->tier, {.at = {middle.x, 50}, .z = 2});
        NineSlice* badge = TeamUIManager::MakeNewBadge();
        frame->addChild(badge, 5)->setPosition(middle);
        badge->setTag(kNewBadgeTag);
        kit::rewardGlow(frame, {.at = middle, .scale = 0.85f})->setTag(kGlowTag);
        kit::image(frame, "ui_nonpack/collection_unit_master.png", {.at = {27, 13}, .z = 5})->setTag(kMasteryTag);
        // Comes last, because it finds the children by their tags and those must already be in
        // place.
        __SetCollectionState(frame, stateOf(unitId));
        return frame;
    };
    Sprite* normal = makeFace();
    Sprite* pressed = makeFace();
    pressLook(pressed, "ui_nonpack/b_unit_tap.png");
    kit::Button* card = kit::faceButton(menu, normal, pressed, at, [this, unitId] { _onDetailUnitInfo(unitId); });
    card->setScale(kHeroCardScale);
    card->setTag(unitId);
    return card;
}

kit::Button* PopupCollectionWindow::__MakeItemSprite(Node* menu, int itemId, Vec2 at) {
    if (!templates().findItemTemplate(itemId)) return nullptr;
    const auto makeFace = [&] {
        Sprite* slot = TeamUIManager::getEquipItemSpriteInven(itemId);
        // The slot's icon arrives under TeamUIManager's tag and is given this window's own.
        // Without it __SetCollectionState() would find no icon and return at once, leaving the
        // badge and the cover as they were made.
        if (Node* icon = slot->getChildByTag(TeamUIManager::kItemIconTag)) icon->setTag(kIconTag);
        const Vec2 middle = slot->getContentCenter();
        NineSlice* badge = TeamUIManager::MakeNewBadge();
        slot->addChild(badge, 5)->setPosition(22, 22);
        badge->setTag(kNewBadgeTag);
        kit::image(slot, "ui_nonpack/item_slot_disable.png", {.at = middle, .z = 5})->setTag(kCoverTag);
        __SetCollectionState(slot, stateOf(itemId));
        return slot;
    };
    Sprite* normal = makeFace();
    Sprite* pressed = makeFace();
    pressLook(pressed, "ui_nonpack/item_slot_tap.png");
    kit::Button* card = kit::faceButton(menu, normal, pressed, at, [this, itemId] { _onDetailItemInfo(itemId); });
    card->setTag(itemId);
    return card;
}

// Brings one face of a card in line with a state, both when the face is made and when new states
// come. A card has two faces, so the caller has to do this for each of them.
void PopupCollectionWindow::__SetCollectionState(Node* card, int state) {
    Node* icon = card->getChildByTag(kIconTag);
    if (!icon) return;
    const auto show = [card](int tag, bool shown) {
        if (Node* child = card->getChildByTag(tag)) child->setVisible(shown);
    };
    using enum ECOLLECTION_STATE;
    const auto is = [state](ECOLLECTION_STATE value) { return state == static_cast<int>(value); };
    show(kNewBadgeTag, is(New));
    show(kGlowTag, is(MasteryWaiting));
    // The mark stays after the reward is paid, while the glow ends with the claim.
    show(kMasteryTag, is(MasteryWaiting) || is(MasteryPaid));
    show(kCoverTag, is(Missing));
    // The tint is only ever lifted here. The dark one is given once, when a hero's face is made.
    if (!is(Missing)) icon->setColor(palette::kWhite);
}

// Draws the reward for the set's present state. That state is fixed into both faces, so a change
// needs a new button, as __refreshMembers() makes. Returns null if the set is unknown or a face
// cannot be made.
kit::Button* PopupCollectionWindow::__MakeRewardSprite(Node* menu, int setId, Vec2 at) {
    const CollectionTemplate* set = templates().findCollectionTemplate(setId);
    if (!set) return nullptr;
    const int state = stateOf(setId);
    Node* normal = __getRewardSprite(set->reward_item, set->reward_item_count, state);
    Node* pressed = __getRewardSprite(set->reward_item, set->reward_item_count, state);
    if (!normal || !pressed) return nullptr;
    pressLook(pressed, "ui_nonpack/item_slot_tap.png");
    kit::Button* reward = kit::faceButton(menu, normal, pressed, at, [this, setId] { _onReward(setId); });
    reward->setTag(setId);
    reward->setName("reward");
    return reward;
}

// Three looks come out of the state: a glowing background with a claim tag while the reward waits,
// a plain slot before that, and a dimmed picture with a completion icon once it is paid. States
// beyond MasteryPaid have no picture and give null.
Node* PopupCollectionWindow::__getRewardSprite(int item, int count, int state) const {
    using enum ECOLLECTION_STATE;
    if (state > static_cast<int>(MasteryPaid)) return nullptr;
    const bool claimable = state == static_cast<int>(MasteryWaiting);
    Node* reward = TeamUIManager::getRewardItemSprite(
        item, count, claimable ? EItemBackgroundType::GlowingButton : EItemBackgroundType::Slot, false);
    if (!reward) return nullptr;
    const Size size = reward->getContentSize();
    if (claimable) {
        Sprite* tag = kit::image(reward, "ui_nonpack/common_texttag_bg.png", {.at = {size.width / 2, 45}, .z = 6});
        tag->setOpacity(220);
        kit::label(tag, kClaim, {.at = tag->getContentCenter(), .size = 8, .fit = tag->getContentWidth() - 2})
            ->setTag(8);
    }
    if (state == static_cast<int>(MasteryPaid)) {
        // The dimming runs before the completion icon is added, so the icon itself stays at full
        // strength. The background is left out by its name.
        for (Node* child : reward->getChildren()) {
            if (child->getName() != "bg") child->setOpacity(kReceivedOpacity);
        }
        kit::image(reward, "ui_nonpack/common_rewardcomplete_icon.png",
                   {.at = {size.width / 2 - 8, size.height / 2 + 8}, .z = 7});
    }
    return reward;
}

// Repaints the rows in place. The cards keep their buttons and only change state, whereas each
// reward is replaced by a new one at the same spot.
void PopupCollectionWindow::__refreshMembers() {
    for (SetRow& row : m_rows) {
        for (const Card& card : row.cards) {
            const int state = stateOf(card.memberId);
            __SetCollectionState(card.button->getNormalImage(), state);
            __SetCollectionState(card.button->getPressedImage(), state);
        }
        if (!row.reward) continue;
        // Read before the removal, after which the button may no longer exist.
        const Vec2 at = row.reward->getPosition();
        row.reward->removeFromParent();
        // May come back null, and the row then has no reward until __refreshContents() builds it
        // again.
        row.reward = __MakeRewardSprite(row.menu, row.setId, at);
    }
}

// A reward that waits to be claimed does not count as touched, because a tap on it claims it and
// should not raise a tooltip. The box is in the row menu's space, so the touch is converted to
// that.
bool PopupCollectionWindow::__GetTouchedItem(const SetRow& row, Vec2 touch) const {
    if (!row.reward || stateOf(row.setId) == static_cast<int>(ECOLLECTION_STATE::MasteryWaiting)) return false;
    return row.reward->getBoundingBox().contains(row.menu->convertToNodeSpace(touch));
}

void PopupCollectionWindow::onTouchesBegan(const Touches& touches) {
    PopupBaseWindow::onTouchesBegan(touches);
    // Without an open group the rows may still be those of the former tab.
    if (!acceptsTaps() || m_selectedGroup < 0) return;
    const Vec2 touch = touches.front().location;
    const Vec2 inList = m_setView->convertToNodeSpace(touch);
    engine::log("[PopupCollectionWindow] touch at ({}, {}) in the list", inList.x, inList.y);
    // Rows scrolled out of the view keep their positions above or below it, so a touch outside the
    // view's height could otherwise hit a reward that cannot be seen.
    if (inList.y > kSetViewSize.height || inList.y < 0) return;
    for (const SetRow& row : m_rows) {
        if (!__GetTouchedItem(row, touch)) continue;
        if (const CollectionTemplate* set = templates().findCollectionTemplate(row.setId)) {
            SceneManager::sharedSceneManager()->ShowToolTip(set->reward_item, touch);
        }
        return;
    }
}

void PopupCollectionWindow::onTouchesEnded(const Touches& touches) {
    PopupBaseWindow::onTouchesEnded(touches);
    // Done at the end of every touch, whether or not it had raised a tooltip.
    SceneManager::sharedSceneManager()->hideToolTip();
}

void PopupCollectionWindow::_onDetailUnitInfo(int unitId) {
    // showPopup() is told only the type, so the unit to show is stored first; the item popup below
    // is opened in the same way.
    CookieManager::sharedCookieManager()->setItemInfo("", 0, 0, unitId, 0);
    PopupManager::sharedPopupManager()->showPopup(PopupType::UnitInfo);
}

void PopupCollectionWindow::_onDetailItemInfo(int itemId) {
    CookieManager::sharedCookieManager()->setItemInfo("", 0, 0, itemId, 0);
    PopupManager::sharedPopupManager()->showPopup(PopupType::ItemInfo);
}

void PopupCollectionWindow::_onReward(int setId) {
    // The state is checked at the time of the tap, so a set that is not waiting sends nothing. The
    // room is checked only after that. Past this line the set is known to exist, since
    // __IsEnoughSlot() answers false for an unknown one.
    if (stateOf(setId) != static_cast<int>(ECOLLECTION_STATE::MasteryWaiting) || !__IsEnoughSlot(setId)) return;
    // Claimed by its own kind: the other tab's sets stay in sight until that tab's states have come.
    const CollectionTemplate* set = templates().findCollectionTemplate(setId);
    if (set && ECollectionTabType{set->type} == ECollectionTabType::Items) {
        NetworkManager::sharedNetworkManager()->requestCollectionRewardItemSet(setId);
    } else {
        NetworkManager::sharedNetworkManager()->requestCollectionRewardUnitSet(setId);
    }
}

// Only items and characters need room, so a reward of another category passes at once. An unknown
// set, or an item reward missing from the item table, answers false, and then nothing is claimed.
bool PopupCollectionWindow::__IsEnoughSlot(int setId) const {
    const CollectionTemplate* set = templates().findCollectionTemplate(setId);
    if (!set) return false;
    // The category is worked out from the reward's id, as the set has no separate field read for
    // it here.
    const auto category = TemplateType{TemplateManager::getCategoryByTemplateID(set->reward_item)};
    if (category == TemplateType::Item && !templates().findItemTemplate(set->reward_item)) return false;
    if (category != TemplateType::Item && category != TemplateType::Character) return true;
    return kit::checkRoomFor(set->reward_item, set->reward_item_count);
}

void PopupCollectionWindow::_onClose() {
    setDeleted(true);
}
