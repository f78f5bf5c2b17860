/*
 * Shows the adventure's steps as a winding board of cells beside a panel about the selected step,
 * from which the player goes to the goal or takes the reward. Taking it sends a request and
 * disables the window; the reply, or the closing of the acquired-goods popup, starts the marker's
 * walk to the next cell. The end of the walk starts the unlocking effect, whose end redraws board
 * and panel. update drives that chain frame by frame, and m_locked keeps taps out until
 * refreshInfoLayer ends it. The steps themselves live in AdventureDataManager, so each redraw
 * reads them anew.
 */
#include "popups/rewards/PopupAdventureWindow.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "data/marks/NewObjectManager.h"
#include "data/modes/TempleManager.h"
#include "data/player/GameDataManager.h"
#include "data/rewards/AdventureDataManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/Util.h"
#include "foundation/vocabulary/Command.h"
#include "net/NetworkManager.h"
#include "net/commands/ReplyNotifications.h"
#include "rig/RigAniNode.h"
#include "scenes/lobby/worldmap/SceneWorldMap.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/ItemTemplate.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/progress/AdventureTemplate.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/InventoryRoom.h"
#include "ui/kit/Prompts.h"
#include "ui/kit/Skeleton.h"
#include "ui/kit/Window.h"

using namespace engine;

namespace {

const PopupRow<PopupAdventureWindow> kRow{PopupType::Adventure};

constexpr std::string_view kSheet = "ui/ui_adventure.plist";

constexpr TextId kTitle{720000600};
constexpr TextId kGoalCaption{302};
constexpr TextId kRewardCaption{303};
constexpr TextId kReceive{313};
constexpr TextId kGo{720000317};
constexpr TextId kUnderWay{720000369};
constexpr TextId kLastRewardCaption{720000724};
constexpr TextId kLevelTooLow{720000604};
constexpr TextId kStageNotCleared{720000605};

constexpr int kAdventureButtonGroup = 1;
constexpr int kAdventureButton = 5;

// Draw order within the board's container: illustrations at -1, then the cells, the focus frame,
// the unlocking effect and the marker on top.
constexpr int kFocusZ = 1;
constexpr int kBreakEffectZ = 2;
constexpr int kMarkerZ = 3;
constexpr int kIllustrations = 8;

// The information panel's children.
enum Tag : int {
    // initInfoLayer gives these tags to the panel's children and refreshInfoLayer finds them again
    // by tag, so the values must stay distinct.
    kTitleTag = 0,
    kStoryTag = 3,
    kUnderWayTag = 4,
    kGoalCaptionTag = 5,
    kGoalTag = 6,
    kRewardCaptionTag = 7,
    kGoTag = 9,
    kReceiveTag = 10,
    kDoneTag = 11,
    kFigureTag = 12,
    kRewardFigureTag = 13,
};
constexpr std::string_view kRewardIconName = "AdventureReward";

constexpr int kUnitReward = 11;
constexpr int kItemReward = 16;

AdventureDataManager& adventure() {
    return *AdventureDataManager::sharedAdventureDataManager();
}

SceneManager& scenes() {
    return *SceneManager::sharedSceneManager();
}

// Passes a null step on as a null row, so callers need one check for both a missing step and a
// missing template.
const AdventureTemplate* rowOf(const AdventureData* step) {
    return step ? step->m_template : nullptr;
}

const AdventureTemplate* lastRow() {
    return rowOf(adventure().getAdventureData(adventure().getCount() - 1));
}

// Numbers count from 1: textOf(row, 2) reads text_ids[1].
std::string textOf(const AdventureTemplate& row, int number) {
    return formatText(row.text_ids.at(number - 1));
}

/// Two pictures of a reward: the icon alone, and the icon with its name and description in a bubble above it.
Node* rewardTooltipFace(const ItemTemplate& item, int count) {
    Node* face = TeamUIManager::getRewardItemSprite(item.id, count, EItemBackgroundType::None, false);
    // An empty node stands in when there is no picture, so the caller still gets a face for its
    // button.
    if (!face) return make<Node>();
    auto* bubble = kit::nineSlice(face, "ui_nonpack/tooltip_bg.png", {210, 70}, {.at = {-55, 113}});
    if (Node* icon = TeamUIManager::getRewardItemSprite(item.id, 0, EItemBackgroundType::Slot, false)) {
        icon->setPosition({30, 38});
        bubble->addChild(icon);
    }
    kit::label(bubble, item.text1_id, {.at = {60, 55}, .size = 11, .color = palette::kGold, .anchor = anchor::kLeft});
    kit::label(bubble, item.text3_id, {.at = {60, 45}, .size = 9, .anchor = anchor::kTopLeft, .box = {130, 60}});
    return face;
}

/// How far the marker walks in each direction: one cell across a row, or one row down at its end.
Vec2 stepOf(PopupAdventureWindow::Direction direction) {
    using enum PopupAdventureWindow::Direction;
    // These distances match cellCorner, where neighbouring columns are 61 apart and rows 57. Both
    // downward directions move straight down; they differ only in name.
    switch (direction) {
        case Right: return {61, 0};
        case Left: return {-61, 0};
        case DownRight:
        case DownLeft: return {0, -57};
        case None: break;
    }
    return {};
}

}  // namespace

// The path winds in groups of four cells over two rows, 114 high together: three cells across,
// then one below the third. Odd groups run from right to left. Thus cells 0 to 3 stand at x 0, 61,
// 122, 122, and cells 4 to 7 at 122, 61, 0, 0. With k = 1 and r = 3, cell 7 lies 114 + 57 = 171
// below the board's top.
Vec2 PopupAdventureWindow::cellCorner(int index, int count) {
    const int k = index / 4;
    const int r = index % 4;
    const bool even = k % 2 == 0;
    const float top = boardHeight(count) - 114.0f * k;
    switch (r) {
        case 0: return {even ? 0.0f : 122.0f, top};
        case 1: return {61, top};
        case 2: return {even ? 122.0f : 0.0f, top};
        default: return {even ? 122.0f : 0.0f, top - 57};
    }
}

// The direction of the step that ends at this cell, so it has to follow the layout in cellCorner.
// Cell 2 is entered to the right, cell 3 downward, cell 4 downward again and cell 5 to the left.
// The first cell has no step into it.
PopupAdventureWindow::Direction PopupAdventureWindow::directionInto(int index) {
    if (index <= 0) return Direction::None;
    const bool even = (index / 4) % 2 == 0;
    switch (index % 4) {
        case 0: return even ? Direction::DownLeft : Direction::DownRight;
        case 1:
        case 2: return even ? Direction::Right : Direction::Left;
        default: return even ? Direction::DownRight : Direction::DownLeft;
    }
}

// Two cells make up two rows on average, and an odd count rounds up: 4 cells take 2 rows, 5 cells
// take 3.
float PopupAdventureWindow::boardHeight(int count) {
    return kRowHeight * static_cast<float>((count + 1) / 2);
}

std::string PopupAdventureWindow::stageToReach(int requiredStage) {
    const GameDataManager* player = GameDataManager::sharedGameDataManager();
    const TemplateManager* tables = TemplateManager::sharedTemplateManager();
    // The stage that winning the required one opens, which after a chapter's last stage is the next chapter's first.
    if (const StageTemplate* next = tables->findStageTemplateByStage(requiredStage + 1)) {
        return fmt::format("{}-{}", next->class_, player->getCurStageInChapter(requiredStage + 1));
    }
    // With no following stage in the tables, its number is counted on within the same chapter:
    // class 3 and ninth in its chapter gives "3-10". If the required stage is unknown too, the
    // text is empty.
    const StageTemplate* required = tables->findStageTemplateByStage(requiredStage);
    return required ? fmt::format("{}-{}", required->class_, player->getCurStageInChapter(requiredStage) + 1) : "";
}

// The scroll offset that puts a cell's top 148 above the bottom of the view, held between the two
// ends of the board. A top at 300 gives 148 - 300 = -152, unless the lowest offset is higher; a
// top at 100 would give 48 and is held at 0.
float PopupAdventureWindow::offsetFor(float cellTop, float containerHeight) {
    const float lowest = std::trunc(kViewHeight - containerHeight);
    return std::max(lowest, std::trunc(std::min(0.0f, 148 - cellTop)));
}

PopupAdventureWindow::~PopupAdventureWindow() {
    // The observer added in initWindow captures this, so it must not outlive the popup.
    notifications::removeAll(this);
    // The frame's nodes leave the tree before the sheet that was loaded for them is removed.
    if (m_frame) m_frame->removeFromParent();
    SpriteFrameCache::get().removeSheet(std::string(kSheet));
}

void PopupAdventureWindow::initWindow() {
    PopupBaseWindow::initWindow();
    m_enable = true;
    // Loaded before anything is built, because the board's pictures are asked for by frame name.
    SpriteFrameCache::get().addSheet(std::string(kSheet));
    NewObjectManager::sharedInstance()->SetContentsButtonStatus(kAdventureButtonGroup, kAdventureButton,
                                                                ContentsButtonState::Open);
    scenes().UpdateSideButtonState(kAdventureButtonGroup, kAdventureButton);

    m_frame = kit::window(this, kTitle, "ui_nonpack/beginnerquest_title_icon.png", [this] { onClose(); });
    initMainWindow();
    initInfoLayer();
    // The same mark that the alarm popup's balloon sets, but here only for a step that is already
    // complete.
    if (AdventureData* current = adventure().getCurAdventureData(); current && current->m_complete) {
        current->m_alarmShown = true;
    }
    refreshInfoLayer(adventure().getCurAdventureIndex());

    // A reward that opens no acquired-goods popup sends no code 85, so the marker walks on at once.
    notifications::observe(this, kAdventureRewarded, [this](const std::any& shown) {
        // The pointer form of any_cast gives null for a value of another type instead of throwing,
        // and such a notification is then ignored.
        const auto* acquireShown = std::any_cast<bool>(&shown);
        if (!m_rewardAsked || !acquireShown) return;
        // With true the flag stays set and refreshPopup waits for AcquireClosed; with false there
        // is nothing to wait for and the walk starts here.
        m_rewardAsked = *acquireShown;
        if (!*acquireShown) updateMarkerAni_moveState();
    });
    // The board waits disabled for its reward; refused, it takes taps again.
    onRefusal(this, Command::AdventureReward, [this] {
        m_rewardAsked = false;
        enableWindow();
    });
}

void PopupAdventureWindow::disableWindow() {
    PopupBaseWindow::disableWindow();
}

void PopupAdventureWindow::enableWindow() {
    // The step-advance animation keeps the board still, whatever closes above it.
    if (m_locked) return;
    PopupBaseWindow::enableWindow();
}

void PopupAdventureWindow::onClose() {
    // The tooltip is shown through the SceneManager, so closing the popup has to hide it as well.
    scenes().hideToolTip();
    setDeleted(true);
    scenes().RefreshScene(RefreshCode::AdventureInfo);
}

void PopupAdventureWindow::onKeyReleased(KeyCode key) {
    // The Back key works like the close button, and only while the popup takes taps, so it cannot
    // cut off a pending reward or the marker's walk.
    if (key != KeyCode::Back || !acceptsTaps()) return;
    kit::playClick();
    onClose();
}

void PopupAdventureWindow::refreshPopup(RefreshCode code, RefreshData*) {
    switch (code) {
        case RefreshCode::AdventureInfo:
            refreshMainWindow();
            refreshInfoLayer(adventure().getCurAdventureIndex());
            break;
        case RefreshCode::AcquireClosed:
            // Acquired-goods popups that do not follow this board's own reward request are
            // ignored. The flag is cleared below, so one reward starts one walk.
            if (!m_rewardAsked) break;
            m_rewardAsked = false;
            // After the last reward there is no further step to unlock, and the board closes
            // instead.
            if (adventure().isFinishComplete() && adventure().isFinishReward()) {
                onClose();
            } else {
                updateMarkerAni_moveState();
            }
            break;
        default: break;
    }
}

void PopupAdventureWindow::update(float dt) {
    PopupBaseWindow::update(dt);
    // Remembered on each frame, so that a rebuilt view can start from where the old one stood.
    if (m_boardView) m_boardOffset = m_boardView->getContentOffset().y;
    if (m_marker) {
        m_marker->update(dt);
        // This can end in a rebuild of the board that replaces m_marker, so nothing after it in
        // this block may use the marker.
        updateMarker();
    }
    updateBreakEffect(dt);
}

// The board

void PopupAdventureWindow::initMainWindow() {
    m_boardLayer = kit::group(m_frame);
    auto* board = kit::image(m_boardLayer, "adventure_bg.png", {128, 141});
    m_boardView = board->addChild(make<ScrollView>(Size{kViewWidth, kViewHeight}));
    m_boardView->setPosition({18, 22});
    m_boardView->setDirection(ScrollView::Direction::Vertical);
    m_container = m_boardView->getContainer();
    // The rebuilt view takes the old offset first; makeContainer then scrolls from there to the
    // current step.
    m_boardView->setContentOffset({0, m_boardOffset});

    // Made before makeContainer, which places the marker at the current cell.
    m_marker = kit::skeleton(m_container, "beginner_marker", {.animation = "stand", .z = kMarkerZ});
    makeContainer();
    // Added after the board's picture, so the panel lies over the lower part of the board.
    createSpriteLastReward();
}

// Throws the whole board away and builds it again. The pointers cleared here lead to nodes under
// m_boardLayer, and update tests several of them on each frame, so a pointer added for a new child
// of the board must be cleared here too.
void PopupAdventureWindow::refreshMainWindow() {
    if (m_boardLayer) m_boardLayer->removeFromParent();
    m_boardLayer = nullptr;
    m_boardView = nullptr;
    m_container = nullptr;
    m_marker = nullptr;
    m_breakEffect = nullptr;
    m_focus = nullptr;
    // The pending idle timer belongs to the old marker; makeContainer schedules a new one.
    unschedule("idle");
    initMainWindow();
}

void PopupAdventureWindow::makeContainer() {
    const int count = adventure().getCount();
    const int current = adventure().getCurAdventureIndex();
    const float height = boardHeight(count);
    // The footer is extra room below the last row, so the lowest cells can be scrolled clear of
    // the last reward's panel. Cells and illustrations are raised by the same amount.
    m_boardView->setContainerSize({kViewWidth, height + kFooter});
    m_boardMenu = kit::group(m_container);

    Node* currentCell = nullptr;
    m_nextCellCentre = {};
    for (int index = 0; index < count; ++index) {
        Node* cell = getMenuItemSprite(index);
        cell->setAnchorPoint(anchor::kTopLeft);
        cell->setPosition(cellCorner(index, count) + Vec2{0, kFooter});
        if (index == current) {
            currentCell = cell;
            m_currentCellTop = cell->getPositionY();
            if (m_marker) {
                m_marker->setPosition({cell->getPositionX() + cell->getContentWidth() / 2 + 27, m_currentCellTop - 22});
            }
            scheduleIdle();
        } else if (index == current + 1) {
            // Direction, top and centre of the next cell are kept for the walk, which later uses
            // them without looking at the cells again.
            m_nextDirection = directionInto(index);
            m_nextCellTop = cell->getPositionY();
            // Cells hang from their top left corner, so the centre is half a width to the right
            // and half a height down.
            m_nextCellCentre = cell->getPosition() + Vec2{cell->getContentWidth() / 2, -cell->getContentHeight() / 2};
        }
    }

    // Offsets within the scroll range are zero or less, so a rebuild normally turns to the current
    // step rather than keeping the player's own scroll position.
    if (m_boardOffset <= 0) m_boardOffset = offsetFor(m_currentCellTop, height + kFooter);
    // The first layout jumps straight to its place; later ones scroll there.
    m_boardView->setContentOffset({0, m_boardOffset}, !m_firstLayout);
    m_firstLayout = false;

    if (currentCell) {
        m_focus = kit::image(m_container, "adventure_list_bg_focusing.png",
                             {.at = currentCell->getPosition(), .anchor = anchor::kTopLeft, .z = kFocusZ});
        // Starts invisible and pulses once a second. It marks the current cell until onSelected
        // moves it to another.
        m_focus->setOpacity(0);
        m_focus->runAction(act::repeatForever(act::sequence(act::fadeIn(0.5f), act::fadeOut(0.5f))));
    }

    const int rows = (count + 1) / 2;
    // One illustration for each full group of two rows, placed in the second row's gap beside its
    // single cell; hence x changes sides with each group, as the cells do. Nine cells make 5 rows
    // and so 2 pictures. The file numbers run from 1 to 8 and then start again: picture 8 uses
    // number 1.
    for (int picture = 0; picture < rows / 2; ++picture) {
        kit::image(m_container, fmt::format("adventure_illustration_0{}.png", picture % kIllustrations + 1),
                   {.at = {picture % 2 == 0 ? 70.0f : 131.0f, kFooter + height - 96.5f - 114.0f * picture}, .z = -1});
    }
}

Node* PopupAdventureWindow::getMenuItemSprite(int index) {
    const int current = adventure().getCurAdventureIndex();
    const bool last = index + 1 == adventure().getCount();
    const AdventureData* step = adventure().getAdventureData(index);
    const AdventureTemplate* row = rowOf(step);

    // The starting values fit a current cell that is not the last. The branches below change the
    // frame for passed, locked and last cells, and only cells beyond the current one become
    // unreachable.
    std::string_view frame = "adventure_list_bg_normal_now.png";
    bool reachable = true;
    if (last && index == current) {
        frame = "adventure_list_bg_normal_lastreward.png";
    } else if (last && index > current) {
        frame = "adventure_locked_lastreward.png";
        reachable = false;
    } else if (index > current) {
        frame = "adventure_locked.png";
        reachable = false;
    } else if (index < current) {
        frame = "adventure_list_bg_normal.png";
    }

    auto* cell = kit::faceButton(m_boardMenu, kit::sprite(frame), kit::sprite(frame), {},
                                 [this, index](kit::Button*) { onSelected(index); });
    // onSelected plays the click itself, so the button's own sound would double it.
    cell->setSound(SoundId::None);
    // onSelected finds the cell again by this tag.
    cell->setTag(index);
    const Size size = cell->getContentSize();
    if (index < current && !last) kit::overlay(cell, "adventure_list_bg_finish.png");
    // Without a template the cell stays bare. Past this line step is not null either, since rowOf
    // gives a row only for an existing step.
    if (!row) return cell;

    const Vec2 captionAt{size.width / 2, size.height / 2 - 15};
    if (reachable) {
        if (Node* icon = TeamUIManager::getRewardItemSprite(row->reward1_item, row->reward1_item_count,
                                                            EItemBackgroundType::None, false)) {
            icon->setPosition({size.width / 2, size.height / 2 + 10});
            icon->setScale(0.7f);
            cell->addChild(icon);
        }
        if (step->m_complete && step->m_rewarded) {
            kit::image(cell, "ui_nonpack/common_rewardcomplete_icon_b.png", {.at = {20, 55}, .scale = 0.7f});
        }
    }
    // A locked cell keeps its reward and caption hidden, except that the last one shows its
    // caption from the start.
    if (reachable || last) {
        kit::label(cell, row->text_ids[3], {.at = captionAt, .size = 8});
    }
    return cell;
}

void PopupAdventureWindow::createSpriteLastReward() {
    auto* panel = kit::image(m_boardLayer, "adventure_bg_lastreward.png", {185, 52});
    const AdventureTemplate* row = lastRow();
    const ItemTemplate* item =
        row ? TemplateManager::sharedTemplateManager()->findItemTemplate(row->reward1_item) : nullptr;
    // Leaves the panel empty when the last step, its template or its item is missing. Past this
    // line row is not null either, because the item was looked up through it.
    if (!item) return;
    const float w = panel->getContentWidth();
    const float h = panel->getContentHeight();
    kit::label(panel, kLastRewardCaption, {.at = {w / 2 + 20, h / 2 + 23}, .size = 8});
    Node* normal =
        TeamUIManager::getRewardItemSprite(item->id, row->reward1_item_count, EItemBackgroundType::None, false);
    if (normal) {
        // There is nothing to do on a tap: the button is there for its second face, which carries
        // the bubble with the item's description.
        auto* holder = kit::faceButton(panel, normal, rewardTooltipFace(*item, row->reward1_item_count),
                                       {w / 2 + 20, h / 2 - 3}, {});
        holder->setSound(SoundId::None);
    }
    kit::label(panel, item->text1_id, {.at = {w / 2 + 20, h / 2 - 28}, .size = 8});
}

// The information panel

void PopupAdventureWindow::initInfoLayer() {
    m_infoPanel = kit::image(m_frame, "ui_nonpack/quest_desc_bg.png", {350, 140});
    Node* panel = m_infoPanel;
    const auto hidden = [](Node* node, int tag) {
        node->setTag(tag);
        node->setVisible(false);
        return node;
    };
    hidden(
        kit::label(panel, "", {.at = {18, 246}, .size = 14, .color = palette::kDarkBrown, .anchor = anchor::kTopLeft}),
        kTitleTag);
    hidden(kit::label(
               panel, "",
               {.at = {18, 206}, .size = 9, .color = palette::kBrown, .anchor = anchor::kTopLeft, .box = {112, 56}}),
           kStoryTag);
    hidden(
        kit::label(panel, kUnderWay, {.at = {18, 143}, .size = 9, .color = palette::kBrown, .anchor = anchor::kLeft}),
        kUnderWayTag);
    hidden(kit::image(panel, "ui_nonpack/adventure_tina.png", {.at = {165, 173}, .z = 1}), kFigureTag);
    hidden(kit::image(panel, "ui_nonpack/adventure_tina_reward.png", {.at = {165, 173}, .z = 1}), kRewardFigureTag);
    Node* goalCaption =
        hidden(kit::label(panel, kGoalCaption,
                          {.at = {18, 112}, .size = 8, .color = palette::kBrown, .anchor = anchor::kLeft}),
               kGoalCaptionTag);
    // Placed after the caption's measured width, so a longer translation pushes the goal to the
    // right: a caption 30 wide puts it at 55.
    hidden(kit::label(panel, "",
                      {.at = {goalCaption->getContentWidth() + 25, 112},
                       .size = 11,
                       .color = palette::kDarkBrown,
                       .anchor = anchor::kLeft}),
           kGoalTag);
    hidden(kit::label(panel, kRewardCaption,
                      {.at = {18, 78}, .size = 8, .color = palette::kBrown, .anchor = anchor::kLeft}),
           kRewardCaptionTag);

    m_goButton = kit::button(panel, kit::kWideButton.captioned(14, {250, 195, 47}), kGo, {108, 33},
                             [this](kit::Button*) { onGo(); });
    if (m_goButton->getCaption()) m_goButton->getCaption()->setName("go");
    hidden(m_goButton, kGoTag);
    // Stands on the same spot as the go button, so at most one of the two may be visible.
    m_receiveButton = kit::button(panel, kit::kWideConfirmButton.captioned(14, palette::kBrown), kReceive, {108, 33},
                                  [this](kit::Button*) { onReceive(); });
    hidden(m_receiveButton, kReceiveTag);
    kit::image(panel, "ui_nonpack/common_rewardcomplete_icon_b.png", {.at = {175, 234}, .z = 1})->setTag(kDoneTag);
}

void PopupAdventureWindow::refreshInfoLayer(int index) {
    // Cleared before the call, because enableWindow does nothing while m_locked is set. Showing a
    // step in the panel is thus what ends the walk's lock.
    m_locked = false;
    enableWindow();
    if (!m_infoPanel) return;
    Node* panel = m_infoPanel;
    // Everything is hidden first, so each branch below needs to name only what it shows, and
    // nothing is left over from the step shown before.
    for (const int tag : {kTitleTag, kStoryTag, kUnderWayTag, kGoalCaptionTag, kGoalTag, kRewardCaptionTag, kGoTag,
                          kReceiveTag, kDoneTag, kFigureTag, kRewardFigureTag}) {
        if (Node* child = panel->getChildByTag(tag)) child->setVisible(false);
    }
    panel->removeChildByName(kRewardIconName);

    const AdventureData* step = adventure().getAdventureData(index);
    const AdventureTemplate* row = rowOf(step);
    // Without a template the panel stays blank, but the window has already been enabled.
    if (!row) return;
    m_shownStep = index;
    const auto show = [panel](int tag) {
        Node* child = panel->getChildByTag(tag);
        if (child) child->setVisible(true);
        return child;
    };
    const auto setText = [&show](int tag, const std::string& text) {
        if (auto* label = dynamic_cast<Label*>(show(tag))) label->setText(text);
    };
    setText(kTitleTag, textOf(*row, 2));
    show(kUnderWayTag);
    show(kGoalCaptionTag);
    show(kRewardCaptionTag);
    // Progress follows the goal's text: a count of 3 out of 5 ends in "(3/5)".
    setText(kGoalTag, formatPattern("%s (%d/%d)", textOf(*row, 1), step->m_count, row->count));

    if (Node* icon = TeamUIManager::getRewardItemSprite(row->reward1_item, row->reward1_item_count,
                                                        EItemBackgroundType::Slot, false)) {
        icon->setPosition({65, 78});
        // The tag carries the item's id for the tooltip in onTouchesBegan. It could equal one of
        // the panel's own tags, so the icon is looked up and removed by name.
        icon->setTag(row->reward1_item);
        panel->addChild(icon, 0, kRewardIconName);
    }

    const int current = adventure().getCurAdventureIndex();
    if (index == current) {
        // Only the current step can offer its reward. It gets the receive button, the other
        // figure, the sixth text and the pointing finger, and skips the common ending below.
        if (step->isRewardWaiting()) {
            show(kReceiveTag);
            show(kRewardFigureTag);
            setText(kStoryTag, textOf(*row, 6));
            // The panel may be refreshed several times while the reward waits, and one finger is
            // enough.
            if (!hasFingerRig()) createFingerRig(panel, {108, 33});
            return;
        }
        // A current step that is complete but has no reward waiting shows neither button.
        if (!step->m_complete) show(kGoTag);
    } else if (step->m_grade < current) {
        show(kDoneTag);
    }
    show(kFigureTag);
    setText(kStoryTag, textOf(*row, 3));
    // Reached whenever no reward is on offer in the panel, so looking at an earlier step also
    // takes the finger away.
    removeFingerRig();
}

void PopupAdventureWindow::onSelected(int index) {
    kit::playClick();
    // Locked cells click but do not open, so their contents stay unknown to the player.
    if (index > adventure().getCurAdventureIndex()) return;
    if (Node* cell = m_boardMenu ? m_boardMenu->getChildByTag(index) : nullptr; cell && m_focus) {
        m_focus->setPosition(cell->getPosition());
        m_focus->setVisible(true);
    }
    refreshInfoLayer(index);
}

void PopupAdventureWindow::onTouchesBegan(const Touches& touches) {
    PopupBaseWindow::onTouchesBegan(touches);
    if (!acceptsTaps() || touches.empty() || !m_infoPanel) return;
    const Vec2 at = touches.front().location;
    const Node* icon = m_infoPanel->getChildByName(kRewardIconName);
    // The icon's bounding box is in the panel's coordinates, so the touch is converted into them
    // first; the tooltip itself gets the unconverted position.
    if (icon && icon->getBoundingBox().contains(m_infoPanel->convertToNodeSpace(at))) {
        scenes().ShowToolTip(icon->getTag(), at);
    }
}

void PopupAdventureWindow::onTouchesEnded(const Touches& touches) {
    PopupBaseWindow::onTouchesEnded(touches);
    // Hidden at the end of a touch wherever it ends, so the tooltip lasts only as long as the
    // finger is down.
    scenes().hideToolTip();
}

// Going and receiving

void PopupAdventureWindow::onGo() {
    // Works on the current step rather than the selected one; the go button is shown for the
    // current step alone.
    const AdventureTemplate* row = rowOf(adventure().getCurAdventureData());
    if (!row) return;
    GameDataManager* player = GameDataManager::sharedGameDataManager();
    // The level is tested before the stage, so a player who lacks both is told about the level
    // first.
    if (player->getLevel() < row->require_user_level) {
        kit::showMessage(formatText(kLevelTooLow, row->require_user_level));
        return;
    }
    // The player's highest stage must lie beyond the required one: with 12 required, a highest
    // stage of 12 is refused and 13 passes.
    if (row->require_user_stage >= player->getMaxStage()) {
        const StageTemplate* stage =
            TemplateManager::sharedTemplateManager()->findStageTemplateByStage(row->require_user_stage);
        if (!stage) return;
        const int inChapter = player->getCurStageInChapter(row->require_user_stage);
        kit::showMessage(formatText(kStageNotCleared, stage->class_, inChapter, stageToReach(row->require_user_stage)));
        return;
    }
    // Stored before goByShortcut, which may already change the scene.
    CookieManager::sharedCookieManager()->setAdventurePoint(row->points[0], 0);
    goByShortcut(*row);
    onClose();
}

void PopupAdventureWindow::goByShortcut(const AdventureTemplate& row) {
    CookieManager* cookies = CookieManager::sharedCookieManager();
    switch (row.shortcut) {
        case 0: kit::goTo(SceneType::MainLobbyVillage); break;
        case 1:
            // Set before the map is refreshed or entered. A step without a stage leaves the stored
            // value as it is.
            if (row.stage_id > 0) cookies->setAdventureStage(row.stage_id);
            // On the world map already, refreshing it in place is enough, and the scene is not
            // entered a second time.
            if (auto* map = scenes().getCurrentSceneAs<SceneWorldMap>()) {
                map->refreshMain();
            } else {
                kit::goTo(SceneType::WorldMap);
            }
            break;
        case 2:
            // The menu is chosen before the scene is entered; shortcuts 2 and 3 differ only in
            // this choice.
            TeamUIManager::sharedTeamUIManager()->setinventorySelectedMenu(1);
            kit::goTo(SceneType::Inventory);
            break;
        case 3:
            TeamUIManager::sharedTeamUIManager()->setinventorySelectedMenu(0);
            kit::goTo(SceneType::Inventory);
            break;
        case 4: kit::goTo(SceneType::TeamSettingTank); break;
        case 5: kit::goTo(SceneType::Shop); break;
        case 6: kit::goTo(SceneType::AltarOfHeros); break;
        case 7:
            // Only a stored stage of -1 is replaced, so one chosen earlier is kept.
            if (TempleManager::sharedInstance()->getCurrentStageID() == -1) {
                TempleManager::sharedInstance()->setCurrentStageIDByClass(0);
            }
            kit::goTo(SceneType::TempleLobbyNew);
            break;
        case 8: kit::goTo(SceneType::ArenaLobby); break;
        case 9: kit::goTo(SceneType::MultiCommandCenter); break;
        case 10:
            // The list is requested before the scene change, so the request is already under way
            // when the scene opens.
            NetworkManager::sharedNetworkManager()->requestDayBossList();
            kit::goTo(SceneType::Dayboss);
            break;
        case 11: kit::goTo(SceneType::WorldBossLobby); break;
        case 12: kit::goTo(SceneType::Forge); break;
        case 13:
            // The popup is reserved rather than opened here, because a scene change follows.
            cookies->setReservePopup(PopupType::Friend);
            kit::goTo(SceneType::MainLobbyVillage);
            break;
        case 14:
            NetworkManager::sharedNetworkManager()->requestGuildMyInfo();
            kit::open(PopupType::Guild);
            break;
        case 15: kit::open(PopupType::Achievement); break;
        case 16: kit::open(PopupType::MagicShop); break;
        case 17: kit::open(PopupType::IntegratedReward); break;
        case 18: kit::goTo(SceneType::ChapterBoss); break;
        case 19:
            cookies->setReservePopup(PopupType::BossModeLink);
            kit::goTo(SceneType::WorldMap);
            break;
        // An unknown shortcut leads nowhere, but onGo still closes the board.
        default: break;
    }
}

void PopupAdventureWindow::onReceive() {
    const AdventureTemplate* row = rowOf(adventure().getCurAdventureData());
    // Room is checked before anything is sent, so a full inventory leaves the reward waiting and
    // the button usable.
    if (!row || !__IsEnoughSlot(*row)) return;
    NetworkManager::sharedNetworkManager()->requestAdventureReward(adventure().getCurAdventureIndex());
    // Marks the coming reward as this board's own; the observer in initWindow and refreshPopup act
    // only while it is set.
    m_rewardAsked = true;
    removeFingerRig();
    // Keeps a second tap from asking again until the walk has ended or the request is refused.
    disableWindow();
}

bool PopupAdventureWindow::__IsEnoughSlot(const AdventureTemplate& row) const {
    const int count = row.reward1_item_count;
    // Units need room for the full count: a reward of 3 asks for 3 places. A count below 1 needs
    // none and passes.
    if (row.reward1_type == kUnitReward) return count < 1 || kit::checkRoomForUnits(count);
    if (row.reward1_type == kItemReward && count > 0 && kit::takesItemSlot(row.reward1_item)) {
        return kit::checkRoomForItems(count);
    }
    // Other reward types, and items that take no slot, need no room.
    return true;
}

// The marker and the unlock

void PopupAdventureWindow::scheduleIdle() {
    // At least two seconds plus a random part, so the marker does not move to a regular beat. The
    // timer fires once, and updateMarker sets the next one after each finished animation.
    const float seconds = 2.0f + static_cast<float>(Util::getRandom(3));
    scheduleOnce("idle", seconds, [this] { updateMarkerAni_idle(); });
}

void PopupAdventureWindow::updateMarkerAni_idle() {
    // Plays only from "stand", so a timer that runs out during the walk does not interrupt it; the
    // end of the walk schedules the next one.
    if (m_marker && m_marker->getAniName() == "stand") m_marker->playAni("idle", false);
}

void PopupAdventureWindow::updateMarkerAni_moveState() {
    if (m_marker) {
        // The animation shows the walk while the node itself stays put; updateMarker moves it when
        // the animation ends.
        switch (m_nextDirection) {
            case Direction::Right: m_marker->playAni("move_right", false); break;
            case Direction::Left: m_marker->playAni("move_left", false); break;
            case Direction::DownRight:
            case Direction::DownLeft: m_marker->playAni("move_down", false); break;
            case Direction::None: break;
        }
    }
    if (m_goButton) m_goButton->setVisible(false);
    if (m_receiveButton) m_receiveButton->setVisible(false);
    if (Node* done = m_infoPanel ? m_infoPanel->getChildByTag(kDoneTag) : nullptr) done->setVisible(true);
    // Locked as well as disabled, because a popup closing above would otherwise enable the board
    // in the middle of the walk.
    m_locked = true;
    disableWindow();
    // The board scrolls on as the marker walks, so that the step breaking open is not hidden under the last reward.
    if (m_boardView && m_nextDirection != Direction::None && m_boardOffset <= 0) {
        m_boardView->setContentOffset({0, offsetFor(m_nextCellTop, m_boardView->getContainerSize().height)}, true);
    }
    // Without a next cell there is nothing to walk to; the board is drawn around the new step at once.
    if (m_nextDirection == Direction::None || !m_marker) {
        // The board first and the panel second, since refreshInfoLayer also lifts the lock set
        // just above.
        refreshMainWindow();
        refreshInfoLayer(adventure().getCurAdventureIndex());
    }
}

void PopupAdventureWindow::updateMarker() {
    if (!m_marker->isEndAni()) return;
    // Read before playAni, which changes the name that the tests below depend on.
    const std::string ended = m_marker->getAniName();
    const bool moved = ended == "move_right" || ended == "move_left" || ended == "move_up" || ended == "move_down";
    // Only idling and walking lead back to "stand"; the end of another animation is left alone.
    if (ended != "idle" && !moved) return;
    m_marker->playAni("stand", true);
    scheduleIdle();
    if (!moved) return;
    // The walk ends where the next step's marker stands, and the skeleton starts again from its own origin.
    m_marker->setPosition(m_marker->getPosition() + stepOf(m_nextDirection));
    // Last, because it may rebuild the board and with it the marker.
    createBreakEffect();
}

void PopupAdventureWindow::createBreakEffect() {
    // One effect at a time; updateBreakEffect clears the pointer when it has ended.
    if (m_breakEffect || !m_container) return;
    // The last step breaks open with its own skeleton and skin, to match its different locked
    // cell.
    const bool last = adventure().getCurAdventureIndex() + 1 == adventure().getCount();
    const std::string_view name = last ? "beginner_brake_001_02" : "beginner_brake_001_01";
    m_breakEffect = kit::skeleton(
        m_container, name,
        {.animation = "unlock", .at = m_nextCellCentre, .z = kBreakEffectZ, .skin = last ? "001_02" : "001_01"});
    if (m_breakEffect) {
        m_breakEffect->setAnchorPoint(anchor::kTopLeft);
        m_breakEffect->setName(name);
        return;
    }
    // Nothing to watch: go straight on.
    refreshMainWindow();
    // Lifts the lock here too, since without an effect updateBreakEffect never gets to do it.
    refreshInfoLayer(adventure().getCurAdventureIndex());
}

void PopupAdventureWindow::updateBreakEffect(float dt) {
    if (!m_breakEffect) return;
    m_breakEffect->update(dt);
    if (!m_breakEffect->isEndAni()) return;
    // Taken out and cleared before the redraw, so the finished effect is not updated or tested
    // again.
    m_breakEffect->removeFromParent();
    m_breakEffect = nullptr;
    refreshMainWindow();
    // The end of the chain: the panel shows the new current step and the window takes taps again.
    refreshInfoLayer(adventure().getCurAdventureIndex());
}
