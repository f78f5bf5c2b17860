/*
 * Shows the discussion board of one hero: a scrolling list of comments with likes, a field for
 * posting, class buttons that switch to a sibling hero and two sort orders. Opening it reads a
 * unit id from the cookies, finds the hero and logs in; each later change goes out through a
 * request call. Rows sit in m_rows from top to bottom as a window of at most 20 over the board,
 * moved a page at a time by pulling past either end. The position lives partly in the cookies,
 * partly in m_endOffset and m_pagingDown, which have to change together.
 */
#include "social/debate/PopupDebateWindow.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/player/GameDataManager.h"
#include "data/social/ServerGroupDataInfo.h"
#include "data/social/ServerInfoDataManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/NineSlice.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilString.h"
#include "foundation/widgets/VHEditBox.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/CharacterKind.h"
#include "templates/CharacterTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Toggle.h"

using namespace engine;

namespace {

const PopupRow<PopupDebateWindow> kRow{PopupType::Debate};

constexpr TextId kTitle{720000743};
constexpr TextId kPlaceholder{720005200};
// Caption of sort 0; sort 1 takes the text id that follows it, so the two texts must stay
// adjacent.
constexpr TextId kFirstSortCaption{720000857};

constexpr int kClasses = 7;
// Boards are kept per hero at this tier, so units of lower tiers are mapped to the tier 6 row
// before any request and share one board.
constexpr int kTopTier = 6;
constexpr Size kListSize{438, 162};
constexpr float kRowWidth = 438;
constexpr float kRowHeight = 28;
constexpr float kLineHeight = 12;
// Two pages. The paging arithmetic in scrollViewDidScroll relies on the held rows being the last
// 20 before the stored comment offset.
constexpr int kMostRows = 20;
constexpr int kPage = 10;
// How far past the top or bottom edge the list has to be pulled before another page is asked for.
constexpr float kPullToPage = 54;
// Degrees, so the loading symbol makes a full turn in two seconds.
constexpr float kTurnPerSecond = 180;
// What the box takes is cut to a display width of 600 when the typing ends; a post may be half as wide.
constexpr int kLongestComment = 2048;
constexpr int kWidestTyped = 600;
constexpr int kWidestComment = 300;
// Tags are looked up among direct children only, so one value serves both the selected look of a
// choice button and the background of a comment row. The next value, 2, marks the star group on
// the portrait frame.
constexpr int kSelectedTag = 1;

constexpr kit::ButtonLook kCloseLook = kit::kCloseButton;
constexpr kit::ButtonLook kRemoveLook{.image = "ui_nonpack/b_samll_close_normal.png",
                                      .pressed = "ui_nonpack/b_samll_close_tap.png"};

CookieManager& cookies() {
    return *CookieManager::sharedCookieManager();
}

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

/// A button whose selected look lies over its picture while it is the chosen one of its group.
kit::Button* choiceButton(Node* parent, const std::string& normal, const std::string& selected, Vec2 at, int tag,
                          kit::Button::TapHandler onTap) {
    auto* button = kit::faceButton(parent, kit::sprite(normal), kit::sprite(normal), at, std::move(onTap));
    button->setTag(tag);
    auto* chosen = kit::overlay(button, selected, 1);
    chosen->setTag(kSelectedTag);
    chosen->setVisible(false);
    return button;
}

}  // namespace

PopupDebateWindow::PopupDebateWindow() = default;

// The board's cookies end with the window, so the next opening starts without an old position or
// sort. The unit info popup, if it is still open, gets its input back here.
PopupDebateWindow::~PopupDebateWindow() {
    cookies().resetDebateCookie();
    cookies().resetDebateCommentOffset();
    cookies().resetDebateScrollOffset();
    cookies().resetDebateSortBy();
    if (PopupBaseWindow* unitInfo = PopupManager::sharedPopupManager()->findPopup(PopupType::UnitInfo)) {
        unitInfo->enableWindow();
    }
}

void PopupDebateWindow::initWindow() {
    PopupBaseWindow::initWindow();
    // The id is a one-time handover from whoever opened the board: it is read and cleared at once,
    // so a later opening can't pick up a stale unit.
    const int parked = cookies().getDebateUnitId();
    cookies().resetDebateUnitId();
    if (const CharacterTemplate* unit = tables().findCharacterTemplate(parked)) {
        // Relies on the tiers of a hero having consecutive ids: a unit with id 1003 and tier 3
        // gives 1003 - 3 + 6 = 1006. If no such row exists, m_hero stays null and the window
        // closes below.
        m_hero = tables().findCharacterTemplate(parked - unit->tier + kTopTier);
    }
    // Built before the hero is checked, so the widgets exist even when the window is about to
    // close; setHero ignores a null hero.
    initUI();
    if (const ServerGroupDataInfo* group =
            ServerInfoDataManager::sharedServerInfoDataManager()->getCurGroupInfoData()) {
        m_host = group->m_forumHost;
        m_port = group->m_forumPort;
    }
    if (!m_hero) {
        // Nothing to talk about: a board needs its hero for every request.
        log("[PopupDebateWindow::initWindow] no hero for unit {}", parked);
        setDeleted(true);
        return;
    }
    const GameDataManager* player = GameDataManager::sharedGameDataManager();
    requestLogin(m_hero->id, ServerInfoDataManager::sharedServerInfoDataManager()->getSelectedServerName(),
                 player->getName(), player->getLevel());
}

void PopupDebateWindow::update(float dt) {
    PopupBaseWindow::update(dt);
    // Without a loading symbol there is nothing to turn, and the retry clock stands still too: it
    // measures only time spent waiting.
    if (!m_loadingCircle) return;
    float angle = m_loadingCircle->getRotation() + kTurnPerSecond * dt;
    while (angle >= 360) angle -= 360;
    m_loadingCircle->setRotation(angle);
    m_retryClock += dt;
}

void PopupDebateWindow::onTouchesBegan(const Touches& touches) {
    PopupBaseWindow::onTouchesBegan(touches);
    if (!touches.empty()) m_touch = touches.front().location;
}

// The window

void PopupDebateWindow::initUI() {
    initBackground();
    initClose();
    initInput();
    initHeroMenu();
    initSortMenu();
    initList();
}

void PopupDebateWindow::initBackground() {
    m_window = kit::image(this, "ui_nonpack/common_popupmenu_bg.png");
    kit::nineSlice(m_window, "ui_nonpack/common_area_bg_sp9_bg.png", {446, 222}, {.at = {237, 124}});
    kit::image(m_window, "ui_nonpack/unitdiscussion_title_icon.png", {29, 298});
    kit::label(m_window, kTitle, {.at = {53, 298}, .size = 24, .color = palette::kGold, .anchor = anchor::kLeft});
}

void PopupDebateWindow::initClose() {
    kit::button(m_window, kCloseLook, {452, 298}, [this] { onClose(); });
}

void PopupDebateWindow::initInput() {
    m_editBox = m_window->addChild(VHEditBox::create(), 2);
    m_editBox->initEditBox("ui_nonpack/unitdiscussion_textfield_bg.png", {.cutsToWidth = true,
                                                                          .size = {434, 24},
                                                                          .fontSize = 11,
                                                                          .textColor = palette::kDarkBrown,
                                                                          .placeholder = formatText(kPlaceholder),
                                                                          .placeholderColor = palette::kBrown,
                                                                          .maxWidth = kWidestTyped,
                                                                          .maxLength = kLongestComment,
                                                                          .position = {237, 31}});
    m_editBox->setReturnType(EditBox::ReturnType::Send);
    m_editBox->setReturnCallback([this](VHEditBox*) { onReturn(); });
}

void PopupDebateWindow::initHeroMenu() {
    m_heroName = kit::label(m_window, std::string{},
                            {.at = {67, 253}, .size = 14, .color = palette::kGold, .anchor = anchor::kLeft});
    m_portraitFrame = kit::image(m_window, UtilGame::getTierUnitBGSpriteName(6), {.at = {43, 253}, .scale = 0.75f});
    m_portrait = kit::image(m_portraitFrame, UtilGame::getTierUnitBGSpriteName(6), m_portraitFrame->getContentCenter());
    m_portrait->setVisible(false);

    // Seven buttons, 36 apart, each tagged with its class number from 1 to 7. setSelectedItem and
    // loadNewCommentPage find them by that tag, not by their place in the vector.
    auto* menu = kit::group(m_window, {226, 253}, 12);
    for (int heroClass = 1; heroClass <= kClasses; ++heroClass) {
        const std::string art = TeamUIManager::getStrFileNameUnit(heroClass);
        m_classButtons.push_back(choiceButton(menu,
                                              fmt::format("ui_nonpack/unitdiscussion_setclass_normal_{}.png", art),
                                              fmt::format("ui_nonpack/unitdiscussion_setclass_selected_{}.png", art),
                                              {36.f * static_cast<float>(heroClass - 1), 0}, heroClass,
                                              [this, heroClass] { onSelectedClass(heroClass); }));
    }
    // Comes last because it writes to the name label, the frame and the portrait created above.
    setHero(m_hero);
}

void PopupDebateWindow::initSortMenu() {
    auto* menu = kit::group(m_window);
    for (const int sort : {0, 1}) {
        auto* button = choiceButton(menu, "ui_nonpack/unitdiscussion_radiobutton_inactive.png",
                                    "ui_nonpack/unitdiscussion_radiobutton_active.png", {sort == 0 ? 36.f : 96.f, 221},
                                    sort, [this, sort] { onSelectedSort(sort); });
        kit::label(button, TextId{static_cast<int>(kFirstSortCaption) + sort},
                   {.at = {24, 12}, .size = 9, .color = palette::kTaupe, .anchor = anchor::kLeft, .z = 2});
        m_sortButtons.push_back(button);
    }
}

void PopupDebateWindow::initList() {
    m_container = make<LayerColor>(Color4{0, 0, 0, 0}, kListSize);
    m_scrollView = m_window->addChild(make<ScrollView>(kListSize, m_container));
    m_scrollView->setDirection(ScrollView::Direction::Vertical);
    m_scrollView->setPosition(18, 45);
    // Each scroll reported by the view goes through this handler, including those caused by code
    // that moves the list, which is why refreshComments raises m_adjustingScroll.
    m_scrollView->scrollViewDidScroll = [this] { scrollViewDidScroll(); };
    m_scrollView->setContainerSize(kListSize);
    m_scrollView->setContentOffset({0, 0});
}

void PopupDebateWindow::setHero(const CharacterTemplate* hero) {
    // A null hero leaves the one shown, and m_hero, as they were.
    if (!hero) return;
    m_hero = hero;
    m_heroName->setText(formatText(hero->text1_id));
    m_portrait->removeFromParent();
    m_portrait = kit::image(m_portraitFrame, fmt::format("ui_nonpack/{}.png", hero->resource_name),
                            m_portraitFrame->getContentCenter());
    // The stars of the former hero go first, or a change of class would stack a second set on the
    // frame.
    m_portraitFrame->removeChildByTag(kSelectedTag + 1);
    auto* stars = kit::group(m_portraitFrame, {}, 2);
    stars->setTag(kSelectedTag + 1);
    for (int k = 1; k <= kTopTier; ++k) {
        // The division is between integers: at tier 6 the shift is 27 / 5 = 5, which puts the six
        // stars at 11, 17, 23, 29, 35 and 41.
        const int x = 6 * k + 27 / std::max(hero->tier - 1, 1);
        kit::image(stars, UtilGame::getTierStarSpriteName(6), {static_cast<float>(x), 50});
    }
}

// Clears the whole group first, so at most one button is left chosen. That one is also disabled,
// so tapping it can't load the same board again. An index that matches no tag leaves the group
// without a choice.
void PopupDebateWindow::setSelectedItem(std::vector<kit::Button*>& group, int index) {
    resetToggleList(group);
    for (kit::Button* button : group) {
        if (button->getTag() != index) continue;
        button->setEnabled(false);
        button->getChildByTag(kSelectedTag)->setVisible(true);
    }
}

void PopupDebateWindow::resetToggleList(std::vector<kit::Button*>& group) {
    for (kit::Button* button : group) {
        button->setEnabled(true);
        button->getChildByTag(kSelectedTag)->setVisible(false);
    }
}

void PopupDebateWindow::showLoadingCircle() {
    m_loading = true;
    // The flag is set even when the symbol is already there, so repeated calls are harmless and
    // never add a second symbol.
    if (m_loadingCircle) return;
    m_loadingCircle = kit::image(m_window, "title/common_loading_symbol.png",
                                 {.at = m_window->getContentCenter(), .scale = 0.8f, .z = 20});
}

void PopupDebateWindow::hideLoadingCircle() {
    m_loading = false;
    // The board's patience is for one request: a like that got through after a busy spell leaves the next its five
    // seconds, or a single refusal after it would close the board.
    m_retryClock = 0;
    if (!m_loadingCircle) return;
    m_loadingCircle->removeFromParent();
    m_loadingCircle = nullptr;
}

// The comments

void PopupDebateWindow::loadNewCommentPage(int heroId, int sort) {
    // Starts the board over from comment 0. The layouts must leave the container before m_rows is
    // cleared, since the vector holds the pointers by which they are found.
    m_endOffset = 0;
    m_pagingDown = true;
    for (Row& row : m_rows) row.layout->removeFromParent();
    m_rows.clear();
    cookies().setDebateCommentOffset(0);
    cookies().setDebateScrollOffset(CookieManager::kNoDebateScrollOffset);
    for (kit::Button* button : m_classButtons) {
        // The chosen class is read from m_hero, not from heroId, so setHero has to run before this
        // when the hero changes. Without a hero the value 0 matches no button.
        if (button->getTag() == (m_hero ? m_hero->class_ : 0)) setSelectedItem(m_classButtons, button->getTag());
    }
    setSelectedItem(m_sortButtons, sort);
    requestLoadComments(heroId, sort, 0, kPage);
}

void PopupDebateWindow::addNewComment(int level, const std::string& name, const std::string& serverName,
                                      const std::string& content, int likes, bool isOwn, bool liked, int commentId) {
    // Builds the row but gives it no position; refreshCommentPosition places it once the whole
    // page is in.
    auto* layout = make<Node>();
    layout->setAnchorPoint(anchor::kTopLeft);
    auto* text = kit::label(layout, tables().ExchangeFilterChat(content),
                            {.size = 9, .color = palette::kWhite, .anchor = anchor::kTopLeft, .box = {218, 0}, .z = 1});
    const int lines = text->getLineCount();
    // Up to two lines fit the standard 28; from three on the row grows with the text, so 3 lines
    // give 3 * 12 + 4 = 40. The text hangs 4 below the row's top in both cases.
    const float height = lines >= 3 ? static_cast<float>(lines) * kLineHeight + 4 : kRowHeight;
    layout->setContentSize({kRowWidth, height});
    text->setPosition(134, lines >= 3 ? static_cast<float>(lines) * kLineHeight : height - 4);

    auto* background = kit::nineSlice(layout, "ui_nonpack/unitdiscussion_textitem_bg_odd.png", {kRowWidth, height},
                                      {.at = {kRowWidth / 2, height / 2}});
    // refreshCommentPosition finds the background by this tag to stripe the list.
    background->setTag(kSelectedTag);

    auto* badge = kit::image(layout, "ui_nonpack/common_pc_lvl_bg.png", {.at = {46, height - 9}, .z = 1});
    kit::label(badge, fmt::format("{}", level), {.at = badge->getContentCenter(), .size = 7, .color = palette::kGold});
    kit::label(layout, name,
               {.at = {56, height - 4}, .size = 9, .color = palette::kTaupe, .anchor = anchor::kTopLeft, .z = 1});
    kit::label(layout, serverName,
               {.at = {56, height - 16}, .size = 7, .color = palette::kTaupe, .anchor = anchor::kTopLeft, .z = 1});

    // The handler keeps the comment id and not the Row, because rows move inside m_rows as pages
    // are added and trimmed.
    auto* like = make<kit::Toggle>(kit::sprite("ui_nonpack/unitdiscussion_textitem_btn_likeit_normal.png"),
                                   kit::sprite("ui_nonpack/unitdiscussion_textitem_btn_likeit_active.png"),
                                   [this, commentId](kit::Toggle* toggle) { onVoted(toggle, commentId); });
    layout->addChild(like, 1);
    like->setPosition(386, height - 14);
    like->setOn(liked);
    auto* count =
        kit::label(like, UtilString::getNumberString(likes),
                   {.at = {37, 12}, .size = 9, .color = liked ? palette::kDarkBrown : palette::kWhite, .z = 2});
    // Players can't like their own comment; they get a button to remove it instead.
    if (isOwn) {
        like->setEnabled(false);
        auto* remove = kit::button(layout, kRemoveLook, {425, height - 14}, [this, commentId] { onRemove(commentId); });
        remove->setZOrder(1);
    }
    layout->setTag(commentId);

    Row row{.layout = layout, .commentId = commentId, .height = height, .like = like, .likes = count};
    m_container->addChild(layout);
    // When paging up each row goes in at the very top, so a page has to be added last comment
    // first to end up in reading order.
    if (m_pagingDown) {
        m_rows.push_back(row);
    } else {
        m_rows.insert(m_rows.begin(), row);
    }
}

float PopupDebateWindow::totalHeight() const {
    float total = 0;
    for (const Row& row : m_rows) total += row.height;
    return total;
}

// Trims the end away from the paging direction after a page is added, and moves the stored offset,
// which is the first comment below the window. Going down from 20 rows with 10 added, the top 10
// go and the offset rises from 20 to 30; going up, it falls by the number of rows trimmed below.
void PopupDebateWindow::cleanupOverSizeComment(int added) {
    int removedBelow = 0;
    while (static_cast<int>(m_rows.size()) > kMostRows) {
        auto far = m_pagingDown ? m_rows.begin() : m_rows.begin() + kMostRows;
        far->layout->removeFromParent();
        // The container shrinks with each trimmed row because refreshComments takes its height as
        // the old one. Trimming therefore has to come before the refresh, or the list would jump.
        m_container->setContentSize({kRowWidth, std::max(m_container->getContentHeight() - far->height, 0.f)});
        m_rows.erase(far);
        if (!m_pagingDown) ++removedBelow;
    }
    // Rows trimmed below the window are the next ones to fetch when paging down again.
    const int moved = m_pagingDown ? added : -removedBelow;
    if (!m_pagingDown) m_endOffset -= removedBelow;
    cookies().setDebateCommentOffset(cookies().getDebateCommentOffset() + moved);
}

void PopupDebateWindow::refreshComments() {
    const float oldHeight = m_container->getContentHeight();
    // Resizing and moving the list can report scrolls of their own. Unguarded, those would erase
    // the kept scroll offset or ask for another page in the middle of the layout.
    m_adjustingScroll = true;
    if (cookies().getDebateScrollOffset() == CookieManager::kNoDebateScrollOffset) {
        refreshCommentScroll(oldHeight);
    } else {
        refreshStaticPage(oldHeight);
    }
    m_adjustingScroll = false;
    // Runs after the container has its new height, since rows are laid out downward from its top.
    refreshCommentPosition();
}

void PopupDebateWindow::refreshCommentScroll(float oldHeight) {
    const float total = totalHeight();
    // A list shorter than the view is stretched to the view's size, so its rows start at the top
    // edge and not at the bottom.
    if (total <= kListSize.height) {
        m_scrollView->setContainerSize(kListSize);
        m_scrollView->setContentOffset({0, 0});
        return;
    }
    m_scrollView->setContainerSize({kRowWidth, total});
    const float current = m_scrollView->getContentOffset().y;
    const float change = oldHeight - total;
    // Offsets count from the container's bottom, so new height has to be made up for to keep the
    // visible rows still. Going down with 280 left after trimming and 560 in total, the change is
    // -280 and an offset of 54 becomes -226. Going up, the sign turns, because there the bottom
    // was cut away. On a first page, 162 growing to 280 gives -118, which shows the top.
    m_scrollView->setContentOffset({0, m_pagingDown ? current + change : current - change});
}

void PopupDebateWindow::refreshStaticPage(float oldHeight) {
    const float total = std::max(totalHeight(), kListSize.height);
    m_scrollView->setContainerSize({kRowWidth, total});
    const float kept = static_cast<float>(cookies().getDebateScrollOffset());
    // Keeps the distance from the top: if a row of 28 is gone and the height falls from 560 to
    // 532, a kept offset of -100 becomes -72.
    m_scrollView->setContentOffset({0, kept + (oldHeight - total)});
}

void PopupDebateWindow::refreshCommentPosition() {
    float top = m_container->getContentHeight();
    for (std::size_t place = 0; place < m_rows.size(); ++place) {
        Row& row = m_rows[place];
        row.layout->setPosition(0, top);
        top -= row.height;
        if (Node* background = row.layout->getChildByTag(kSelectedTag)) {
            // Only even places show their background. It is set again on each layout because
            // adding or trimming rows shifts the places.
            background->setOpacity(place % 2 == 0 ? kOpaque : 0);
        }
    }
}

void PopupDebateWindow::setCommentGoldLike() {
    for (Row& row : m_rows) row.layout->removeChildByName("best");
    if (cookies().getDebateSortBy() != static_cast<int>(Sort::Liked)) return;
    const int held = static_cast<int>(m_rows.size());
    // m_endOffset - held is the rank of the first held row, so the marks stay with the board's top
    // three. With 20 rows ending at 20 three are marked, ending at 22 only one; ending at 30 the
    // result is negative and the loop marks none.
    const int marked = held < 3 ? held : 3 - (m_endOffset - held);
    for (int place = 0; place < std::min(marked, held); ++place) {
        Row& row = m_rows[place];
        auto* mark = kit::image(row.layout, "ui_nonpack/unitdiscussion_icon_bestmark.png",
                                {.at = {21, row.height - 14}, .z = 2});
        mark->setName("best");
    }
}

void PopupDebateWindow::scrollViewDidScroll() {
    if (m_listLoading || m_adjustingScroll || !m_hero) return;
    // Under the box of a refused page the list still bounces back; only the player's next pull asks again.
    if (!isEnable()) return;
    // Once the player scrolls, the kept place no longer applies and the next refresh follows the
    // live offset.
    cookies().setDebateScrollOffset(CookieManager::kNoDebateScrollOffset);
    const float y = m_scrollView->getContentOffset().y;
    const int held = static_cast<int>(m_rows.size());
    const int sort = cookies().getDebateSortBy();
    // A positive offset means the bottom edge was pulled up into the view. Fewer than 10 rows
    // means that not even the first page was full, so there is nothing further to ask for.
    if (y > kPullToPage && held >= kPage) {
        m_pagingDown = true;
        requestLoadComments(m_hero->id, sort, cookies().getDebateCommentOffset(), kPage);
    } else if (y < kListSize.height - kPullToPage - m_container->getContentHeight() && held < m_endOffset) {
        m_pagingDown = false;
        const int offset = cookies().getDebateCommentOffset();
        // With an offset of 20 or less the window already begins at the first comment, so the list
        // is only laid out again. At 30 it holds comments 10 to 29, and the page before starts at
        // 30 - 20 - 10 = 0.
        if (offset < kMostRows + 1) {
            refreshComments();
        } else {
            requestLoadComments(m_hero->id, sort, offset - kMostRows - kPage, kPage);
        }
    }
}

// Tells whether the last touch began inside the visible list. Rows scrolled out of view still have
// their buttons, and a tap meant for something else must not vote or remove through them.
bool PopupDebateWindow::checkTouchScroll() const {
    const Vec2 corner = m_scrollView->convertToWorldSpace({0, 0});
    return m_touch.x >= corner.x && m_touch.x <= corner.x + kListSize.width && m_touch.y >= corner.y &&
           m_touch.y <= corner.y + kListSize.height;
}

PopupDebateWindow::Row* PopupDebateWindow::findRow(int commentId) {
    // The pointer leads into m_rows and is valid only until rows are next added or erased. Null
    // means the comment is not held, for example because it was trimmed.
    const auto found = std::ranges::find(m_rows, commentId, &Row::commentId);
    return found == m_rows.end() ? nullptr : &*found;
}

// Actions

void PopupDebateWindow::onClose() {
    // The window can't be closed by its button while a request is under way.
    if (m_loading) return;
    setDeleted(true);
}

void PopupDebateWindow::onSelectedClass(int heroClass) {
    if (m_loading || heroClass > kClasses || !m_hero) return;
    // Looks for the hero of the same book type in the other class, at the top tier. If there is
    // none, the present board stays as it is.
    const CharacterTemplate* other = tables().findCharacterTemplatebyinfo(m_hero->hero_book_type, heroClass, kTopTier);
    if (!other) return;
    setHero(other);
    loadNewCommentPage(other->id, cookies().getDebateSortBy());
}

void PopupDebateWindow::onSelectedSort(int sort) {
    if (m_loading || !m_hero) return;
    loadNewCommentPage(m_hero->id, sort);
}

void PopupDebateWindow::onReturn() {
    if (m_loading || !m_hero) return;
    std::string text = m_editBox->getText();
    // A text that is too wide stays in the field, so the player can shorten it; the field is
    // emptied only once the post has been handed over.
    if (text.empty() || !UtilString::checkStringLenth(text, 0, kWidestComment)) return;
    requestPostComment(m_hero->id, text);
    m_editBox->setText("");
}

void PopupDebateWindow::onVoted(kit::Toggle* toggle, int commentId) {
    // The reply decides what the button shows.
    const bool asked = toggle->isOn();
    // The tap has already flipped the toggle, so it is turned back before the checks; a tap that
    // they refuse then leaves the button as it was.
    toggle->setOn(!asked);
    if (m_loading || !checkTouchScroll()) return;
    if (asked) {
        requestVote(commentId);
    } else {
        requestUnVote(commentId);
    }
}

void PopupDebateWindow::onRemove(int commentId) {
    if (m_loading || !checkTouchScroll()) return;
    // Rows added from here on go to the bottom of the list, even if the last paging went up.
    m_pagingDown = true;
    requestRemove(commentId);
}
