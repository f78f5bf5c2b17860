/*
 * Builds the window's fixed parts once, then redraws the list and the story from the quest records
 * whenever a list arrives. The story panel's labels, buttons and pictures are created hidden and
 * found again by tag, while list rows and reward icons are made anew. refreshPopup drives the
 * cycle: the first opening requests the records, and the QuestList code leads to the list and then
 * to the story of the row chosen there. m_selectedQuest and m_selectedItem tie the two halves
 * together. Starting, giving up and receiving raise TeamUIManager's shared network flag before
 * they send, and refreshPopup lowers it.
 */
#include "popups/stages/PopupQuestWindow.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Log.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "net/NetworkManager.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/GlobalData.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/progress/QuestTemplate.h"
#include "templates/rewards/RewardItemTemplate.h"
#include "ui/PopupTable.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/InventoryRoom.h"

using namespace engine;

namespace {

const PopupRow<PopupQuestWindow> kRow{PopupType::Quest};

constexpr TextId kTitle{300};
constexpr TextId kGoalCaption{302};
constexpr TextId kRewardCaption{303};
constexpr TextId kStart{304};
constexpr TextId kGiveUp{305};
constexpr TextId kReceive{313};
constexpr TextId kQuestCount{317};
constexpr TextId kNextQuestStage{720000061};
constexpr TextId kNoQuests{720000062};
constexpr TextId kHowQuestsCome{720000308};
constexpr TextId kTokensBringQuests{720000309};

// Added to a chapter number this gives the id of a global row: chapter 2 reads row 990006302. Its
// value is subtracted from a stage's running number to get the number within the chapter.
constexpr int kFirstChapterStart = 990006300;  // Plus the chapter: the stages before it.
constexpr int kQuestSideGroup = 1;
constexpr int kQuestSideButton = 2;

// The story panel's children
constexpr int kTitleTag = 0;
constexpr int kStoryTag = 3;
constexpr int kNameTag = 4;
constexpr int kGoalCaptionTag = 5;
constexpr int kGoalTag = 6;
constexpr int kRewardCaptionTag = 7;
constexpr int kGiveUpTag = 9;
constexpr int kStartTag = 10;
constexpr int kReceiveTag = 11;
constexpr int kCompleteTag = 12;
constexpr int kIllustrationTag = 13;
// What __RefreshStory hides before it shows the parts that suit the chosen quest. A tagged child
// missing from here would stay on screen from the quest shown before.
constexpr std::array kStoryTags{kTitleTag,  kStoryTag, kNameTag,    kGoalCaptionTag, kGoalTag,        kRewardCaptionTag,
                                kGiveUpTag, kStartTag, kReceiveTag, kCompleteTag,    kIllustrationTag};
constexpr int kCountTag = 1;
// Goes on the group around a row, so row 3 has the group tag 1003, while the button inside carries
// the bare index 3 that _onSelectQuest reads back.
constexpr int kFirstItemTag = 1000;

constexpr float kListWidth = 226;
constexpr float kListHeight = 260;
constexpr float kItemHeight = 44;
// Five rows take 5 * 44 = 220 of the 260 units of height; a sixth makes 264 and has to scroll.
constexpr int kQuestsInView = 5;
constexpr int kMostRewards = 3;
constexpr int kEmptyOpacity = 75;
constexpr Color3 kTitleYellow{250, 195, 47};
constexpr Color3 kHintColor{178, 157, 144};

// The reward entries that need room
constexpr int kUnitCategory = 11;
constexpr int kItemCategory = 16;

TeamUIManager& team() {
    return *TeamUIManager::sharedTeamUIManager();
}

GameDataManager& player() {
    return *GameDataManager::sharedGameDataManager();
}

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

// The index starts at 1, one more than the place in the rewards array. The name is how the icons
// are found for removal and for the tooltip, since their tag is taken by the item id.
std::string rewardName(int index) {
    return fmt::format("QuestReward{}", index);
}

}  // namespace

PopupQuestWindow::PopupQuestWindow() {
    setType(PopupType::Quest);
    m_enable = true;
}

// The views go first and the records last. m_selectedQuest points into those records, so nothing
// may read it once they are released.
PopupQuestWindow::~PopupQuestWindow() {
    if (m_storyLayer) m_storyLayer->removeFromParent();
    if (m_scrollView) m_scrollView->removeFromParent();
    player().ReleaseQuestData();
}

// __InitMainWindow has to come first, because it creates m_frame, the parent of the story, the
// list and the empty notice. No quest is shown yet: rows and texts wait for the QuestList refresh.
void PopupQuestWindow::initWindow() {
    PopupBaseWindow::initWindow();
    m_enable = true;
    __InitMainWindow();
    __InitStoryLayer();
    __InitListLayer();
    __InitEmptyLayer();
    NewObjectManager::sharedInstance()->SetContentsButtonStatus(kQuestSideGroup, kQuestSideButton,
                                                                ContentsButtonState::Open);
    SceneManager::sharedSceneManager()->UpdateSideButtonState(kQuestSideGroup, kQuestSideButton);
}

void PopupQuestWindow::disableWindow() {
    PopupBaseWindow::disableWindow();
}

void PopupQuestWindow::enableWindow() {
    PopupBaseWindow::enableWindow();
}

void PopupQuestWindow::__InitMainWindow() {
    m_frame = kit::image(this, "ui_nonpack/common_popupmenu_bg.png", Vec2{});
    kit::image(m_frame, "ui_nonpack/quest_title_icon.png", Vec2{29, 298});
    // Shrunk where it would run into the count beside it.
    kit::label(m_frame, kTitle,
               {.at = {53, 298}, .size = 24, .color = palette::kGold, .anchor = anchor::kLeft, .fit = 66});
    kit::label(m_frame, "", {.at = {123, 298}, .size = 12, .anchor = anchor::kLeft})->setTag(kCountTag);
    kit::Button* close = kit::button(m_frame, kit::kCloseButton, {452, 298}, [this](kit::Button*) { _onClose(); });
    close->setSound(SoundId::None);  // Played only when it closes.
}

// m_container holds the rows and is what scrolls. It starts at the size of the view and is resized
// to the number of rows in __RefreshScrollView.
void PopupQuestWindow::__InitListLayer() {
    m_container = make<Node>();
    m_container->setContentSize({kListWidth, kListHeight});
    m_scrollView = m_frame->addChild(make<ScrollView>(Size{kListWidth, kListHeight}, m_container), 1);
    m_scrollView->setDirection(ScrollView::Direction::Vertical);
    m_scrollView->setPosition(15, 12);
}

// Creates the story's lasting children without quest data. Whatever is added here needs a tag of
// its own that is also listed in kStoryTags, as __RefreshStory reaches these children by tag
// alone.
void PopupQuestWindow::__InitStoryLayer() {
    m_storyLayer = kit::image(m_frame, "ui_nonpack/quest_desc_bg.png", {.at = {350, 140}, .z = 1});
    Node* panel = m_storyLayer;
    const auto tagged = [](Node* node, int tag) {
        node->setTag(tag);
        node->setVisible(false);
        return node;
    };
    tagged(
        kit::label(panel, "", {.at = {18, 246}, .size = 14, .color = palette::kDarkBrown, .anchor = anchor::kTopLeft}),
        kTitleTag);
    tagged(kit::label(
               panel, "",
               {.at = {18, 206}, .size = 9, .color = palette::kBrown, .anchor = anchor::kTopLeft, .box = {112, 63}}),
           kStoryTag);
    tagged(kit::label(panel, "", {.at = {18, 143}, .size = 9, .color = palette::kBrown, .anchor = anchor::kLeft}),
           kNameTag);
    Sprite* illustration = panel->addChild(make<Sprite>());
    illustration->setPosition(165, 173);
    tagged(illustration, kIllustrationTag);
    Label* goalCaption = kit::label(panel, kGoalCaption,
                                    {.at = {18, 112}, .size = 8, .color = palette::kBrown, .anchor = anchor::kLeft});
    tagged(goalCaption, kGoalCaptionTag);
    // Placed by the measured width of the caption, which depends on the text. The caption starts
    // at 18, so a width of 30 ends it at 48 and puts the goal at 55, which keeps a gap of 7.
    tagged(kit::label(panel, "",
                      {.at = {goalCaption->getContentWidth() + 25, 112},
                       .size = 10,
                       .color = palette::kDarkBrown,
                       .anchor = anchor::kLeft,
                       .box = {138, 24},
                       .align = HAlign::Left}),
           kGoalTag);
    tagged(kit::label(panel, kRewardCaption,
                      {.at = {18, 78}, .size = 8, .color = palette::kBrown, .anchor = anchor::kLeft}),
           kRewardCaptionTag);

    kit::Button* giveUp = kit::button(panel,
                                      kit::plainLook("ui_nonpack/b_small_negative_normal.png", kit::kSmallButtonTap, 11)
                                          .captioned(11, palette::kWhite),
                                      kGiveUp, {175, 234}, [this](kit::Button*) { _onGiveup(); });
    kit::Button* start = kit::button(panel, kit::kWideButton.captioned(14, kTitleYellow), kStart, {108, 33},
                                     [this](kit::Button*) { _onStart(); });
    kit::Button* receive = kit::button(panel, kit::kWideConfirmButton.captioned(14, palette::kBrown), kReceive,
                                       {108, 33}, [this](kit::Button*) { _onReceive(); });
    // Silent by themselves: the handlers play the click after their guards, so a tap that is
    // refused makes no sound.
    for (kit::Button* button : {giveUp, start, receive}) button->setSound(SoundId::None);
    tagged(giveUp, kGiveUpTag);
    tagged(start, kStartTag);
    tagged(receive, kReceiveTag);
    tagged(kit::image(panel, "ui_nonpack/common_rewardcomplete_icon_b.png", Vec2{182, 234}), kCompleteTag);
}

// Stays hidden until a list arrives with no quests in it. The hint about the next quest stage is
// worked out once, here, and isn't renewed by later refreshes.
void PopupQuestWindow::__InitEmptyLayer() {
    m_emptyLayer = kit::group(m_frame, {}, 1);
    m_emptyLayer->setVisible(false);
    const auto faint = [](Label* label) {
        label->setOpacity(kEmptyOpacity);
        return label;
    };
    faint(kit::label(m_emptyLayer, kNoQuests, {.at = {128, 189}, .size = 15, .color = kHintColor}));

    const StageTemplate* next = tables().getNextAcquireQuestStage(player().getMaxStage() - 1);
    // With a next stage of chapter 2 numbered 27 and a chapter value of 20, the hint names chapter
    // 2 and stage 7. The lookup is skipped when no next stage is found.
    const GlobalData* chapterStart = next ? tables().findGlobalData(kFirstChapterStart + next->class_) : nullptr;
    // Without the chapter's first stage the number within it cannot be told, so the hint is left out.
    if (chapterStart) {
        faint(kit::label(m_emptyLayer, formatText(kNextQuestStage, next->class_, next->kind - chapterStart->m_value),
                         {.at = {128, 173}, .size = 9, .color = kHintColor}));
    }
    Sprite* nameTag = kit::image(m_emptyLayer, "ui_nonpack/unit_nametag.png", Vec2{128, 92});
    kit::label(nameTag, kTitle, {.at = nameTag->getContentCenter(), .size = 13, .color = palette::kDarkBrown});
    kit::image(m_emptyLayer, "ui_nonpack/common_bullet.png", Vec2{38, 61});
    kit::image(m_emptyLayer, "ui_nonpack/common_bullet.png", Vec2{38, 44});
    kit::label(m_emptyLayer, kHowQuestsCome,
               {.at = {44, 65}, .size = 9, .color = kHintColor, .anchor = anchor::kTopLeft});
    kit::label(m_emptyLayer, kTokensBringQuests,
               {.at = {44, 48}, .size = 9, .color = kHintColor, .anchor = anchor::kTopLeft});
}

// The one place where the network flag is lowered again. A list does so by way of __RefreshWindow;
// a refused confirmation or a cancelled question does so directly and leaves the list as it is.
void PopupQuestWindow::refreshPopup(RefreshCode code, RefreshData*) {
    switch (code) {
        case RefreshCode::QuestList: __RefreshWindow(); break;
        case RefreshCode::PopupOpened:
            // The code can come more than once, and just the first one asks for the list.
            // AcquireClosed asks each time, which is why it sits below the fallthrough, past this
            // test.
            if (m_listedOnce) break;
            m_listedOnce = true;
            [[fallthrough]];
        case RefreshCode::AcquireClosed: NetworkManager::sharedNetworkManager()->requestQuestInfo(); break;
        case RefreshCode::ConfirmRefused:
        case RefreshCode::QuestionCancelled: team().setNetworkUse(false); break;
        default: break;
    }
}

// Drops the old selection before the redraw, so that an empty list leaves no quest behind and
// __RefreshStory then shows a blank panel. The list must come before the story, as it picks the
// quest the story tells.
void PopupQuestWindow::__RefreshWindow() {
    team().setNetworkUse(false);
    m_selectedQuest = nullptr;
    __RefreshScrollView();
    __RefreshStory();
}

// Rebuilds the rows, chooses one and scrolls to it. The buttons are gone with the container's
// children, so m_selectedItem is cleared at once and set again from the new rows.
void PopupQuestWindow::__RefreshScrollView() {
    m_container->removeAllChildren();
    m_selectedItem = nullptr;
    const int n = player().getQuestCount();
    if (Label* count = m_frame->getChildByTag<Label>(kCountTag)) count->setText(formatText(kQuestCount, n));

    if (n == 0) {
        m_emptyLayer->setVisible(true);
    } else {
        m_emptyLayer->setVisible(false);
        // The quest last played is chosen again when it is still listed. Otherwise the first row
        // stays chosen.
        const int played = CookieManager::sharedCookieManager()->GetPlayedQuestId();
        int selected = 0;
        for (int i = 0; i < n; ++i) {
            const QuestData* quest = player().getQuestItemByIndex(i);
            // A missing record leaves a gap in the list: places and tags come from the index, so
            // the other rows don't move up.
            if (!quest) continue;
            kit::Button* item = __CreateItem(*quest, i);
            // Heights count from the bottom, so the first row gets the greatest one. With three
            // quests the rows lie at 109, 65 and 21 in a container 132 high.
            item->getParent()->setPosition(113, static_cast<float>(n - i) * kItemHeight - 23);
            // Row 0 is taken first as the fallback, and a later match replaces it.
            if (i == 0 || quest->id == played) {
                m_selectedItem = item;
                selected = i;
            }
        }
        m_selectedQuest = player().getQuestItemByIndex(selected);
        if (m_selectedItem) m_selectedItem->setHighlighted(true);

        const float height = static_cast<float>(n) * kItemHeight;
        m_scrollView->setContainerSize({kListWidth, height});
        // A long list is scrolled until the chosen row is at the top, unless that would pass the
        // list's end. With 8 quests, row 0 gives -352 + 260 = -92, row 2 gives -4, and row 4 would
        // give 84 and is held at 0. A short list is pushed up against the top instead: 3 rows are
        // 132 high and get the offset 128.
        if (n > kQuestsInView) {
            m_scrollView->setContentOffset(
                {0, std::min(0.f, static_cast<float>(selected - n) * kItemHeight + kListHeight)});
        } else {
            m_scrollView->setContentOffset({0, kListHeight - height});
        }
    }
    // Used up by this refresh, so the next one begins at the first row again and not at a quest
    // played long before. It must stay after the read above.
    CookieManager::sharedCookieManager()->resetPlayedQuestId();
}

// Returns the button, not the group around it. The caller positions the group through getParent
// and keeps the button for highlighting.
kit::Button* PopupQuestWindow::__CreateItem(const QuestData& quest, int index) {
    Node* menu = kit::group(m_container);
    menu->setTag(kFirstItemTag + index);
    kit::Button* item = kit::button(
        menu, {.image = "ui_nonpack/quest_list_bg_normal.png", .overlay = "ui_nonpack/quest_list_bg_tap.png"}, {},
        [this](kit::Button* tapped) { _onSelectQuest(tapped); });
    item->setSound(SoundId::None);
    item->setTag(index);
    kit::label(item, quest.titleText, {.at = {42, 30}, .size = 12, .color = kTitleYellow, .anchor = anchor::kLeft});
    kit::label(item, quest.objectiveText, {.at = {42, 14}, .size = 9, .anchor = anchor::kLeft});
    kit::image(item, kit::uiFile(quest.iconImage), Vec2{23, 23});
    if (quest.status == QUEST_STATUS::Completed) {
        kit::image(item, "ui_nonpack/common_rewardcomplete_icon_b.png", Vec2{195, 24});
    } else if (quest.status == QUEST_STATUS::New) {
        if (NineSlice* badge = TeamUIManager::MakeNewBadge()) item->addChild(badge, 2)->setPosition(11, 40);
    }
    return item;
}

// Starts from a blank panel and shows what the chosen quest needs, so nothing has to be undone
// case by case. Without a chosen quest the panel stays blank.
void PopupQuestWindow::__RefreshStory() {
    for (const int tag : kStoryTags) {
        if (Node* child = m_storyLayer->getChildByTag(tag)) child->setVisible(false);
    }
    // Icons are removed rather than hidden, as they differ from quest to quest. Counting to
    // kMostRewards covers whatever an earlier call added, since the loop below has the same limit.
    for (int j = 1; j <= kMostRewards; ++j) m_storyLayer->removeChildByName(rewardName(j));
    const QuestData* quest = m_selectedQuest;
    if (!quest) return;

    const bool won = quest->status == QUEST_STATUS::Completed;
    const auto show = [this](int tag, TextId text) {
        auto* label = m_storyLayer->getChildByTag<Label>(tag);
        label->setText(formatText(text));
        label->setVisible(true);
    };
    show(kTitleTag, quest->titleText);
    show(kStoryTag, won ? quest->explanationAfter : quest->explanationBefore);
    show(kNameTag, quest->nameText);
    show(kGoalTag, quest->objectiveText);
    m_storyLayer->getChildByTag(kGoalCaptionTag)->setVisible(true);
    m_storyLayer->getChildByTag(kRewardCaptionTag)->setVisible(true);

    auto* illustration = m_storyLayer->getChildByTag<Sprite>(kIllustrationTag);
    // A picture that can't be set stays hidden, so the one from the previous quest doesn't show
    // through.
    if (illustration->setImage(kit::uiFile(quest->explanationImage))) illustration->setVisible(true);

    // Capped by the room in the panel: the icons stand at 65, 108 and 151. One that can't be made
    // leaves its place empty, and the others keep theirs.
    for (int j = 1; j <= std::min(quest->rewardCount, kMostRewards); ++j) {
        const QuestData::Reward& reward = quest->rewards[j - 1];
        Node* icon = TeamUIManager::getRewardItemSprite(reward.itemId, reward.count, EItemBackgroundType::Slot, false);
        if (!icon) continue;
        icon->setAnchorPoint(anchor::kCenter);
        icon->setPosition(65 + static_cast<float>(j - 1) * 43, 78);
        icon->setName(rewardName(j));
        // Read back in onTouchesBegan as the item the tooltip describes.
        icon->setTag(reward.itemId);
        m_storyLayer->addChild(icon, 2);
    }

    // Receive and start share one place on the panel, and the complete mark lies over the give-up
    // button, so the two branches must never both show theirs.
    if (won) {
        m_storyLayer->getChildByTag(kCompleteTag)->setVisible(true);
        m_storyLayer->getChildByTag(kReceiveTag)->setVisible(true);
    } else {
        m_storyLayer->getChildByTag(kStartTag)->setVisible(true);
        if (quest->discardable) m_storyLayer->getChildByTag(kGiveUpTag)->setVisible(true);
    }
}

// Tapping the chosen row again does nothing, not even a click. The old row loses its highlight
// before m_selectedItem is overwritten, as no other pointer to it is kept.
void PopupQuestWindow::_onSelectQuest(kit::Button* item) {
    if (!isEnable() || item == m_selectedItem) return;
    kit::playClick();
    if (m_selectedItem) m_selectedItem->setHighlighted(false);
    m_selectedItem = item;
    m_selectedQuest = player().getQuestItemByIndex(item->getTag());
    item->setHighlighted(true);
    __RefreshStory();
}

// Starts the chosen quest's stage. The guards turn away a tap while the window is disabled, a
// request is under way or nothing is chosen; _onGiveup and _onReceive open with the same ones.
void PopupQuestWindow::_onStart() {
    if (!isEnable() || team().isNetworkUse() || !m_selectedQuest) return;
    const StageTemplate* stage = tables().findStageTemplate(m_selectedQuest->stageId);
    // Checked before the flag is raised. Returning after that would leave the network marked as
    // busy with no request out to free it.
    if (!stage) {
        log("No Stage Template");
        return;
    }
    team().setNetworkUse(true);
    kit::playClick();
    // The stage and the quest id are stored before the request goes out, so both are in place by
    // the time a reply is handled.
    StageManager::getInstance()->initStage(stage);
    CookieManager::sharedCookieManager()->SetQuestId(m_selectedQuest->id);
    NetworkManager::sharedNetworkManager()->requestQuestPlay(
        m_selectedQuest->id, ResourceManager::getInstance()->GetResource(ResourceType::Heart), "");
}

void PopupQuestWindow::_onGiveup() {
    if (!isEnable() || team().isNetworkUse() || !m_selectedQuest) return;
    kit::playClick();
    team().setNetworkUse(true);
    NetworkManager::sharedNetworkManager()->requestQuestGiveUp(m_selectedQuest->id);
}

void PopupQuestWindow::_onReceive() {
    if (!isEnable() || team().isNetworkUse() || !m_selectedQuest) return;
    kit::playClick();
    // Asked before the flag is raised, so a full inventory leaves the window free to be used or
    // closed.
    if (!__IsEnoughSlot(m_selectedQuest->id)) return;
    team().setNetworkUse(true);
    NetworkManager::sharedNetworkManager()->requestQuestReceiveReward(m_selectedQuest->id);
}

// Adds up the units and the slot-taking items of the reward and asks for room for each sum. The
// reward comes from the templates, not from the quest record. If either template is missing the
// answer is no, and the reward isn't requested.
bool PopupQuestWindow::__IsEnoughSlot(int questId) const {
    const QuestTemplate* quest = tables().findQuestTemplate(questId);
    const RewardItemTemplate* reward = quest ? tables().findRewardItemTemplate(quest->reward_ID) : nullptr;
    if (!reward) return false;
    int units = 0;
    int items = 0;
    for (const RewardItemTemplate::Entry& entry : reward->items) {
        // Category 0 marks the end of the filled entries. Two units, three items that take a slot
        // and then a 0 give units = 2 and items = 3; whatever follows isn't counted.
        if (entry.category == 0) break;
        if (entry.category == kUnitCategory) units += entry.count;
        if (entry.category == kItemCategory && kit::takesItemSlot(entry.id)) items += entry.count;
    }
    // Units come first, and a failure there ends the test, so the item check isn't run as well. A
    // sum of 0 needs no room and skips its check.
    if (units > 0 && !kit::checkRoomForUnits(units)) return false;
    return items <= 0 || kit::checkRoomForItems(items);
}

void PopupQuestWindow::onTouchesBegan(const Touches& touches) {
    PopupBaseWindow::onTouchesBegan(touches);
    if (!isEnable() || hasDialogue() || touches.empty()) return;
    const Vec2 location = touches.front().location;
    const Node* first = m_storyLayer->getChildByName(rewardName(1));
    // The icon's box is in the coordinates of its parent, the story panel, so the touch is
    // converted to those first. The tooltip itself gets the unconverted location.
    if (first && first->getBoundingBox().contains(m_storyLayer->convertToNodeSpace(location))) {
        SceneManager::sharedSceneManager()->ShowToolTip(first->getTag(), location);
    }
}

void PopupQuestWindow::onTouchesEnded(const Touches& touches) {
    PopupBaseWindow::onTouchesEnded(touches);
    // Marks the chosen row again after the base class has handled the touch, so that the list
    // still shows which quest the story belongs to.
    if (m_selectedItem) m_selectedItem->setHighlighted(true);
    SceneManager::sharedSceneManager()->hideToolTip();
}

void PopupQuestWindow::onKeyReleased(KeyCode key) {
    if (key == KeyCode::Back) _onClose();
}

// Serves the close button and the back key alike. While the network flag is up it does nothing and
// stays silent.
void PopupQuestWindow::_onClose() {
    if (!isEnable() || team().isNetworkUse()) return;
    kit::playClick();
    setDeleted(true);
}
