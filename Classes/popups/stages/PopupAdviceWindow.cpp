/*
 * Draws a two-sided help book and keeps the menu and the page in step with one selection: topic,
 * subtopic and page number, where -1 means none. initWindow loads the stored selection before it
 * builds the two sides, since the drawing reads it. A menu tap changes the selection, redraws the
 * menu, rereads the page rows and redraws the page, in that order. Both redraws empty their scroll
 * container and build it anew, so pointers to nodes inside do not outlive a redraw.
 */
#include "popups/stages/PopupAdviceWindow.h"

#include <algorithm>

#include "battle/hud/GameUILayer.h"
#include "battle/session/GameManager.h"
#include "battle/session/SceneGame.h"
#include "engine/core/Director.h"
#include "engine/scene/NineSlice.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "templates/TemplateManager.h"
#include "templates/screens/AdviceGroupTemplate.h"
#include "templates/screens/AdviceTemplate.h"
#include "ui/PopupTable.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

const PopupRow<PopupAdviceWindow> kRow{PopupType::Advice};

constexpr TextId kCover{720000746};
constexpr TextId kPageCaption{720000722};
constexpr TextId kPageNumber{720000723};

constexpr float kMenuWidth = 140;
constexpr float kTopicStep = 50;
constexpr float kSubtopicStep = 36;
constexpr float kMenuX = 67;
constexpr float kPageWidth = 530;
constexpr float kParagraphWidth = 245;
constexpr float kParagraphGap = 7;
constexpr float kPictureGap = 5;
constexpr int kDisabledOpacity = 50;

enum PageTag : int { kTitleTag = 300, kLeftDecoTag = 301, kRightDecoTag = 302, kPageLabelTag = 303 };

TemplateManager& templates() {
    return *TemplateManager::sharedTemplateManager();
}

bool inPausedBattle() {
    return SceneManager::sharedSceneManager()->getCurrentSceneType() == SceneType::Game &&
           GameManager::sharedGameManager()->getGameState() == GameState::Pause;
}

/// A picture stretched to a size with corners of a fixed size.
NineSlice* stretched(Node* parent, std::string_view name, Size size, float corner, Vec2 at) {
    Sprite* picture = kit::sprite(name);
    const Size source = picture->getContentSize();
    // The stretchable middle is what the corners leave: a source 30 wide with corners of 11 keeps
    // 8. The floor of 1 stops a source smaller than its two corners from giving an empty or
    // negative middle.
    auto* slice = make<NineSlice>(picture, Rect{corner, corner, std::max(source.width - 2 * corner, 1.0f),
                                                std::max(source.height - 2 * corner, 1.0f)});
    slice->setContentSize(size);
    slice->setPosition(at);
    parent->addChild(slice);
    return slice;
}

/// Holds a scroll view's offset inside its range.
void holdInRange(ScrollView* view, float viewHeight) {
    if (!view) return;
    // Offsets run from the lowest value, which shows the content's top, up to 0, which shows its
    // bottom. Content 458 high in a view of 308 may sit between -150 and 0. Content shorter than
    // the view is pinned at 0.
    const float lowest = viewHeight - view->getContainerSize().height;
    const float y = std::clamp(view->getContentOffset().y, std::min(lowest, 0.0f), 0.0f);
    if (y != view->getContentOffset().y) view->setContentOffset({0, y});
}

}  // namespace

// At least the view's height, so a short list still fills it. Six topics with four open subtopics
// need 300 + 144 + 14 = 458; five closed topics need 264 and get 308.
float PopupAdviceWindow::menuHeight(int topics, int subtopics) {
    return std::max(kMenuHeight, kTopicStep * topics + kSubtopicStep * subtopics + 14);
}

PopupAdviceWindow::PopupAdviceWindow() {
    setActionType(OpenAction::Slide);
}

PopupAdviceWindow::~PopupAdviceWindow() = default;

// m_ready is raised first because the tap handlers do nothing without it. In a paused battle the
// window takes input at once; elsewhere it stays disabled until onEndAction.
void PopupAdviceWindow::initWindow() {
    PopupBaseWindow::initWindow();
    m_ready = true;
    m_winSize = Director::get().getWinSize();
    initData();
    initLayerMain();
    if (inPausedBattle()) {
        enableWindow();
    } else {
        disableWindow();
    }
}

// Groups of type 0 are the topics, and a topic's class_ is in turn the type of its subtopics. A
// stored topic of -1 leaves the selection at -1 and the pages empty, so the book opens on its
// cover.
void PopupAdviceWindow::initData() {
    m_topics = templates().getAdviceGroupTemplateByType(0);
    const C_AdviceInfo start = CookieManager::sharedCookieManager()->getAdviceInfo();
    if (start.topic == -1) return;
    m_topic = start.topic;
    m_subtopic = start.subtopic;
    m_page = start.page;
    m_pages = templates().getAdviceTemplate(m_topic, m_subtopic);
}

// The game scene and its HUD layer may both be absent, so each is checked before the pause is
// reserved, and a battle must be in Ready or Play for it. Input is enabled in either case.
void PopupAdviceWindow::onEndAction() {
    m_mainLayer->setPosition(-m_winSize.width / 2, -m_winSize.height / 2);
    const GameState state = GameManager::sharedGameManager()->getGameState();
    if (auto* game = SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneGame>();
        game && game->getGameUILayer() && (state == GameState::Ready || state == GameState::Play)) {
        game->getGameUILayer()->setReservedPause(true);
    }
    enableWindow();
}

void PopupAdviceWindow::disableWindow() {
    PopupBaseWindow::disableWindow();
}

void PopupAdviceWindow::enableWindow() {
    PopupBaseWindow::enableWindow();
}

void PopupAdviceWindow::onClose() {
    if (!m_ready) return;
    setDeleted(true);
}

void PopupAdviceWindow::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back || !acceptsTaps()) return;
    kit::playClick();
    onClose();
}

void PopupAdviceWindow::update(float dt) {
    PopupBaseWindow::update(dt);
    if (!inPausedBattle()) return;
    // The paused battle stops the views' own settling, so they are kept in range here.
    holdInRange(m_menuView, kMenuHeight);
    holdInRange(m_pageView, kPageHeight);
}

// The book

void PopupAdviceWindow::initLayerMain() {
    m_mainLayer = kit::screenGroup(this);
    m_book = kit::image(m_mainLayer, "ui_nonpack/help_book_bg.png",
                        {.at = {m_winSize.width, 160}, .anchor = anchor::kRight});
    kit::button(m_mainLayer, kit::kCloseButton, {m_winSize.width / 2 - 216, 300}, [this] { onClose(); })->setZOrder(1);
    initLayerAdviceMenu();
    initLayerAdvicePage();
}

void PopupAdviceWindow::initLayerAdviceMenu() {
    m_menuView = m_book->addChild(make<ScrollView>(Size{kMenuWidth, kMenuHeight}));
    m_menuView->setPosition({48, 0});
    m_menuView->setDirection(ScrollView::Direction::Vertical);
    m_menuReason = MenuReason::FirstDrawing;
    refreshAdviceMenu();
}

void PopupAdviceWindow::refreshAdviceMenu() {
    Node* container = m_menuView->getContainer();
    // Read before the resize below: the difference between the two heights keeps the list in place
    // when a topic closes.
    const float oldHeight = container->getContentHeight();
    container->removeAllChildren();
    m_menu = nullptr;
    m_subtopics =
        m_topic != -1 ? templates().getAdviceGroupTemplateByType(m_topic) : TemplateList<AdviceGroupTemplate>{};

    const int subtopics = static_cast<int>(m_subtopics.size());
    const float height = menuHeight(static_cast<int>(m_topics.size()), subtopics);
    m_menu = kit::group(container);
    float y = height - 32;
    for (const AdviceGroupTemplate* topic : m_topics) {
        kit::Button* item = nullptr;
        if (topic->class_ == m_topic) {
            // The backing reaches 21 beyond the centres of the topic row and the last subtopic
            // row. Four subtopics make it 4 * 36 + 42 = 186 high, from y + 21 down to y - 165,
            // with the last subtopic at y - 144.
            const float groupHeight = subtopics * kSubtopicStep + 42;
            stretched(m_menu, "ui_nonpack/help_list_grouping_bg.png", {126, groupHeight}, 11,
                      {kMenuX, y - groupHeight / 2 + 21})
                ->setZOrder(-1);
            item = kit::button(
                m_menu,
                {.image = "ui_nonpack/help_listb_bg_selected.png", .overlay = "ui_nonpack/help_listb_bg_tap.png"},
                {kMenuX, y}, {});
            float subY = y;
            for (const AdviceGroupTemplate* subtopic : m_subtopics) {
                subY -= kSubtopicStep;
                const int number = subtopic->class_;
                auto* line = kit::faceButton(m_menu, kit::sprite("ui_nonpack/help_lists_bg_normal.png"),
                                             kit::sprite("ui_nonpack/help_lists_bg_normal.png"), {kMenuX, subY},
                                             [this, number] { onSubMenu(number); });
                line->setTag(number);
                line->setSound(SoundId::None);
                // The mark is set when the line is built, which is why onSubMenu redraws the menu
                // after changing m_subtopic.
                kit::overlay(line, "ui_nonpack/help_lists_bg_tap.png")->setVisible(number == m_subtopic);
                kit::label(line, subtopic->text01_id,
                           {.at = {8, 18}, .size = 12, .color = palette::kBrown, .anchor = anchor::kLeft});
            }
            // Continues from the last subtopic, so the next topic lands one topic step below the
            // open group.
            y = subY;
        } else {
            item = kit::button(
                m_menu, {.image = "ui_nonpack/help_listb_bg_normal.png", .overlay = "ui_nonpack/help_listb_bg_tap.png"},
                {kMenuX, y}, {});
        }
        const int number = topic->class_;
        item->setTapHandler([this, number] { onMainMenu(number); });
        item->setTag(number);
        // onMainMenu plays the click itself, so the button's own sound is off.
        item->setSound(SoundId::None);
        kit::label(item, topic->text01_id,
                   {.at = {13, 25}, .size = 15, .color = palette::kGold, .anchor = anchor::kLeft});
        y -= kTopicStep;
    }

    m_menuView->setContainerSize({kMenuWidth, height});
    // Positive when the menu has shrunk. calculateOffset reads this and the new container size, so
    // both are set before it is called.
    m_menuHeightChange = oldHeight - height;
    m_menuView->setContentOffset({0, calculateOffset()});
}

// Works out the scroll position after a redraw from what caused it. Topic and subtopic numbers are
// used as positions counted from the top, so the formulas rely on class_ running from 1 in list
// order.
float PopupAdviceWindow::calculateOffset() const {
    const float topics = static_cast<float>(m_topics.size());
    const float subtopics = static_cast<float>(m_subtopics.size());
    const float height = m_menuView->getContainerSize().height;
    float offset = 0;
    switch (m_menuReason) {
        case MenuReason::TopicTapped:
            if (m_topic == -1) {
                // Closing a topic: adding the lost height keeps the list's top edge in place.
                // Going from 458 to 314 high at offset -150 gives -150 + 144 = -6, and the top
                // edge is at 308 before and after.
                offset = m_menuView->getContentOffset().y + m_menuHeightChange;
            } else {
                // Opening a topic: the fewer topics below it, the higher the offset. With six
                // topics and four subtopics, topic 2 gives 308 - (250 + 36 + 161) = -139, which is
                // kept, while topic 6 gives 61 and is cut to 0 below.
                offset = kMenuHeight - ((topics - m_topic + 1) * kTopicStep +
                                        (subtopics > 6 ? subtopics * kSubtopicStep : kSubtopicStep) + 154 + 7);
            }
            break;
        case MenuReason::SubtopicTapped: offset = m_menuView->getContentOffset().y; break;
        case MenuReason::FirstDrawing:
            if (m_topic != -1 && m_subtopic != -1) {
                // The stored subtopic counts here as well: topic 5 of 6 with subtopic 3 of 4 gives
                // 308 - (100 + 72 + 161) = -25.
                offset = kMenuHeight -
                         ((topics - m_topic + 1) * kTopicStep + (subtopics - m_subtopic + 1) * kSubtopicStep + 154 + 7);
            }
            break;
    }
    // The inner min keeps the lower bound from passing the upper one, which std::clamp does not
    // allow.
    return std::clamp(offset, std::min(kMenuHeight - height, 0.0f), 0.0f);
}

// Tapping the open topic closes it and brings back the cover; another topic opens on its subtopic
// 1. The selection and the reason must be set before the menu is redrawn, and the pages reread
// before the page is.
void PopupAdviceWindow::onMainMenu(int topic) {
    if (!m_ready) return;
    kit::playClick();
    if (topic == m_topic) {
        m_topic = m_subtopic = -1;
    } else {
        m_topic = topic;
        m_subtopic = 1;
    }
    m_menuReason = MenuReason::TopicTapped;
    refreshAdviceMenu();
    // The old number belongs to another set of pages; -1 makes refreshAdvicePage start at page 1.
    m_page = -1;
    readPages();
    refreshAdvicePage();
}

void PopupAdviceWindow::onSubMenu(int subtopic) {
    if (!m_ready) return;
    kit::playClick();
    // A tap on the line already chosen just clicks, and the page being read stays.
    if (subtopic == m_subtopic) return;
    m_subtopic = subtopic;
    m_menuReason = MenuReason::SubtopicTapped;
    refreshAdviceMenu();
    m_page = -1;
    readPages();
    refreshAdvicePage();
}

// To be called after either number changes, since the page count is the size of the list read
// here.
void PopupAdviceWindow::readPages() {
    m_pages = m_subtopic != -1 ? templates().getAdviceTemplate(m_topic, m_subtopic) : TemplateList<AdviceTemplate>{};
}

// The page

void PopupAdviceWindow::initLayerAdvicePage() {
    m_pageLayer = kit::group(m_book);

    m_emptyPage = kit::group(m_pageLayer);
    kit::image(m_emptyPage, "ui_nonpack/help_book_cover.png", {326, 154});
    kit::label(m_emptyPage, kCover, {.at = {326, 160}, .size = 19, .color = palette::kDarkBrown});
    m_emptyPage->setVisible(false);

    m_contents = kit::group(m_pageLayer);
    m_contents->setVisible(false);
    kit::label(m_contents, "", {.at = {326, 292}, .size = 19, .color = palette::kDarkBrown})->setTag(kTitleTag);
    kit::image(m_contents, "ui_nonpack/help_title_deco.png", {326, 292})->setTag(kLeftDecoTag);
    kit::image(m_contents, "ui_nonpack/help_title_deco.png", {.at = {326, 292}, .flipped = true})
        ->setTag(kRightDecoTag);
    kit::image(m_contents, "ui_nonpack/help_contents_linee_horizontal_520px.png", {326, 44});
    kit::label(m_contents, kPageCaption,
               {.at = {198, 30}, .size = 8, .color = palette::kBrown, .anchor = anchor::kLeft});
    kit::label(m_contents, "", {.at = {198, 18}, .size = 12, .color = palette::kBrown, .anchor = anchor::kLeft})
        ->setTag(kPageLabelTag);

    const kit::ButtonLook arrow{.image = "ui_nonpack/stageinfo_stagenavi_prev_normal.png",
                                .pressed = "ui_nonpack/stageinfo_stagenavi_prev_tap.png"};
    Node* prevMenu = kit::group(m_contents);
    prevMenu->setTag(305);
    m_prevButton = kit::button(prevMenu, arrow, {396, 22}, [this] { onPagePrev(); });
    m_prevButton->setTag(304);
    // Lets the dimming set in refreshAdvicePage reach the button's children too.
    m_prevButton->setCascadeOpacityEnabled(true);
    m_prevButton->setSound(SoundId::None);
    Node* nextMenu = kit::group(m_contents);
    nextMenu->setTag(306);
    Sprite* nextFace = kit::sprite(arrow.image);
    Sprite* nextPressed = kit::sprite(arrow.pressed);
    nextFace->setFlippedX(true);
    nextPressed->setFlippedX(true);
    m_nextButton = kit::faceButton(nextMenu, nextFace, nextPressed, {440, 22}, [this] { onPageNext(); });
    m_nextButton->setTag(304);
    m_nextButton->setCascadeOpacityEnabled(true);
    m_nextButton->setSound(SoundId::None);

    m_pageView = m_contents->addChild(make<ScrollView>(Size{kPageWidth, kPageHeight}));
    m_pageView->setPosition({194, 46});
    m_pageView->setDirection(ScrollView::Direction::Vertical);
    // Has to come last: it fills the labels, arrows and view made above, and shows either the
    // cover or the contents, which both start hidden.
    refreshAdvicePage();
}

void PopupAdviceWindow::refreshAdvicePage() {
    if (m_subtopic == -1) {
        m_contents->setVisible(false);
        m_emptyPage->setVisible(true);
        return;
    }
    Node* container = m_pageView->getContainer();
    container->removeAllChildren();
    if (m_page == -1) m_page = 1;

    const AdviceTemplate* page = nullptr;
    for (const AdviceTemplate* row : m_pages) {
        // Pages are matched by the number in kind, not by their place in the list.
        if (row->kind == m_page) page = row;
    }
    if (page) {
        auto* title = m_contents->getChildByTag<Label>(kTitleTag);
        title->setText(formatText(page->text_ids[0]));
        // The ornaments keep their distance from the title's ends: a title 100 wide puts them at
        // 256 and 396.
        const float halfTitle = title->getContentWidth() / 2;
        m_contents->getChildByTag(kLeftDecoTag)->setPosition({326 - halfTitle - 20, 292});
        m_contents->getChildByTag(kRightDecoTag)->setPosition({326 + halfTitle + 20, 292});
        const int pages = getPageCount();
        m_contents->getChildByTag<Label>(kPageLabelTag)->setText(formatText(kPageNumber, m_page, pages));

        m_prevButton->setEnabled(m_page > 1);
        m_prevButton->setOpacity(m_page > 1 ? 255 : kDisabledOpacity);
        m_nextButton->setEnabled(m_page < pages);
        m_nextButton->setOpacity(m_page < pages ? 255 : kDisabledOpacity);

        Sprite* picture = kit::image(container, kit::uiFile(page->advice_image), {.anchor = anchor::kTopLeft});
        Node* text = kit::group(container);
        float y = 0;
        float paragraphs = 0;
        // The first id is the title, so paragraphs start at 1, and an id of 0 is an empty slot. y
        // runs down from the group's origin while paragraphs adds up the same steps as a height.
        for (std::size_t n = 1; n < page->text_ids.size(); ++n) {
            if (static_cast<int>(page->text_ids[n]) == 0) continue;
            kit::image(text, "ui_nonpack/common_bullet_paper.png", {.at = {4, y - 2}, .anchor = anchor::kTop});
            Label* paragraph = kit::label(text, page->text_ids[n],
                                          {.at = {10, y},
                                           .size = 10,
                                           .color = palette::kBrown,
                                           .anchor = anchor::kTopLeft,
                                           .box = {kParagraphWidth, 0}});
            const float step = paragraph->getContentHeight() + kParagraphGap;
            y -= step;
            paragraphs += step;
        }
        const float pictureHeight = picture->getContentHeight();
        // Picture, gap and text are stacked, but fill at least one view. Text of 94 under a
        // picture of 150 needs 249: the picture hangs from 249, the text from 94, and the offset
        // 229 - 249 = -20 shows the top.
        const float height = std::max(kPageHeight, paragraphs + pictureHeight + kPictureGap);
        picture->setPosition({0, height});
        text->setPosition({4, height - pictureHeight - kPictureGap});
        m_pageView->setContainerSize({kPageWidth, height});
        m_pageView->setContentOffset({0, kPageHeight - height});
    }
    m_emptyPage->setVisible(false);
    m_contents->setVisible(true);
}

void PopupAdviceWindow::onPagePrev() {
    if (!m_ready) return;
    kit::playClick();
    m_page = std::max(1, m_page - 1);
    refreshAdvicePage();
}

void PopupAdviceWindow::onPageNext() {
    if (!m_ready) return;
    kit::playClick();
    m_page = std::min(getPageCount(), m_page + 1);
    refreshAdvicePage();
}
