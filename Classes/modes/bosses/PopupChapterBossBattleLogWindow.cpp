/*
 * Shows the log of the selected chapter boss, built once in initWindow from the entry that
 * BigBossManager returns: a ranking list on the left, the boss with its HP bar on the right and
 * its rewards below. The entry pointer is kept, since later row clicks and touches read it again.
 * A touch first records its point, which a click on another player's row then passes to the shared
 * community popup. The boss figure is stepped from this window's update. When the entry is null
 * nothing is built, and the later handlers rely on the boss pointer staying null.
 */
#include "modes/bosses/PopupChapterBossBattleLogWindow.h"

#include <fmt/format.h>

#include "battle/units/CharacterBase.h"
#include "data/modes/BigBossManager.h"
#include "data/modes/Ranking.h"
#include "data/player/GameDataManager.h"
#include "data/social/ProfileImageDataManager.h"
#include "engine/core/Director.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/UtilString.h"
#include "modes/bosses/ChapterBossRewards.h"
#include "net/NetworkManager.h"
#include "social/OtherUserCommunityManager.h"
#include "templates/CharacterAniTemplate.h"
#include "templates/CharacterTemplate.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/modes/BossStageTemplate.h"
#include "templates/rewards/RewardMailTemplate.h"
#include "ui/PopupTable.h"
#include "ui/dialogs/UnitFigure.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Marks.h"
#include "ui/kit/Prompts.h"
#include "ui/kit/ScrollList.h"

using namespace engine;

namespace {

// Pairs this window class with its popup type; nothing below uses the name, the object matters by
// existing.
const PopupRow<PopupChapterBossBattleLogWindow> kRow{PopupType::ChapterBossBattleLog};

constexpr TextId kNobodyFought{8936};
constexpr TextId kRewardNote{8935};
// One title per reward column, in the same order as the reward mails and the earned flags, which
// are read by the same column number.
constexpr std::array kColumnTitles{TextId{8931}, TextId{8932}, TextId{8933}};
constexpr TextId kDamage{52641};
constexpr TextId kPlays{52642};
// Serves both as the list's cell height and as the top edge against which a row is aligned, so the
// two stay in step.
constexpr float kEntryHeight = 42;

OtherUserCommunityManager& community() {
    return *OtherUserCommunityManager::sharedOtherUserCommunityManager();
}

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

std::string myUuid() {
    return NetworkManager::sharedNetworkManager()->getUUID();
}

}  // namespace

// The entry has to be set before the four init steps, as three of them read it unchecked, and
// initFrame has to come first because the others hang their nodes on the background it makes.
void PopupChapterBossBattleLogWindow::initWindow() {
    PopupBaseWindow::initWindow();
    m_enable = true;
    BigBossManager& bosses = *BigBossManager::getInstance();
    m_entry = bosses.getBossLogData(bosses.getSelectedBigbossIndex());
    // Leaves both m_background and m_boss null; update and onTouchesBegan test m_boss before they
    // go further.
    if (!m_entry) return;
    initFrame();
    initRanking();
    __InitBossLayer();
    __InitRewardLayer();
}

// Points the shared community popup at this window whenever the window becomes active;
// disableWindow closes it again, so it does not stay open over another window.
void PopupChapterBossBattleLogWindow::enableWindow() {
    PopupBaseWindow::enableWindow();
    community().initCommunityPopupByPopup(PopupType::ChapterBossBattleLog, 0);
}

void PopupChapterBossBattleLogWindow::disableWindow() {
    PopupBaseWindow::disableWindow();
    community().disablePopup();
}

void PopupChapterBossBattleLogWindow::initFrame() {
    m_background = kit::image(this, "ui_nonpack/common_popupmenu_bg.png");
    kit::button(m_background, kit::kCloseButton, {452, 298}, [this] { setDeleted(true); })->setZOrder(1);
}

// Either a single red note, when nobody has fought, or a scrolling list whose cells are filled on
// request through __CreateBattleLogItem. The cell index is the index into the entry's joined
// users, so the order shown is the entry's own.
void PopupChapterBossBattleLogWindow::initRanking() {
    kit::image(m_background, "ui_nonpack/chapterboss_ranking_bg.png", {129, 140});
    const int count = m_entry->getJoinUserCount();
    if (count == 0) {
        kit::label(m_background, kNobodyFought, {.at = {134, 145}, .size = 13, .color = palette::kRed});
        return;
    }
    auto* list = kit::list(m_background, {23, 22, 212, 240}, {.cell = {212, kEntryHeight}});
    list->fill(count, [this](Node* cell, int index) { __CreateBattleLogItem(cell, index); });
    list->scrollToCell(0);
}

// Builds one row: rank mark, portrait, name, damage and play count. The player's own row takes its
// portrait type and the level given to the portrait from local data, and it lacks the menu mark
// because _onPopup ignores a click on it.
void PopupChapterBossBattleLogWindow::__CreateBattleLogItem(Node* cell, int index) {
    const JoinUserData& user = *m_entry->getJoinUserData(index);
    const bool mine = user.m_uuid == myUuid();
    // The same plate is used for both states, so a press does not change the look. The index is
    // captured by value, since the callback runs long after this call has returned.
    auto* item = kit::faceButton(cell, kit::sprite("ui_nonpack/guildraid_list_ranking_bg.png"),
                                 kit::sprite("ui_nonpack/guildraid_list_ranking_bg.png"), {},
                                 [this, index] { _onPopup(index); });
    // Its top-left corner at the cell's.
    item->setPosition(item->getContentWidth() / 2, kEntryHeight - item->getContentHeight() / 2);
    item->setTag(index);
    if (user.m_rank != kUnranked) kit::rankMark(item, user.m_rank, {.at = {22, 21}, .size = 10});
    ProfileImageDataManager& profiles = *ProfileImageDataManager::sharedProfileImageDataManager();
    const int level = mine ? GameDataManager::sharedGameDataManager()->getLevel() : user.m_level;
    // The portrait may be null, and so may its background; the level plate is placed from the
    // background's size, so it is left out with either.
    if (Node* profile = profiles.getMaskedProfileSprite(mine ? EProfileType::SmallOwn : EProfileType::Small, level)) {
        item->addChild(profile);
        profile->setPosition(55, 22);
        if (Sprite* back = ProfileImageDataManager::getProfileBackground(profile)) {
            const Size size = back->getContentSize();
            // The plate sits 7 units in from the background's upper left corner, measured from the
            // centre: for a background of 30 by 30 that gives (-8, 8).
            auto* plate = kit::image(profile, "ui_nonpack/common_pc_lvl_bg.png",
                                     {.at = {7 - size.width / 2, size.height / 2 - 7}, .z = 1});
            kit::label(plate, std::to_string(user.m_level),
                       {.at = plate->getContentCenter(), .size = 7, .color = palette::kGold});
        }
    }
    // A long name is shrunk before it runs into the mark and the play count on its line.
    kit::label(item, user.m_name,
               {.at = {74, 27}, .size = 10, .color = palette::kGold, .anchor = anchor::kLeft, .fit = 80});
    kit::label(item, formatText(kDamage, UtilString::getNumberString(user.m_accrueDamage)),
               {.at = {74, 13}, .size = 8, .anchor = anchor::kLeft});
    if (!mine) kit::image(item, "ui_nonpack/common_pc_moremenu.png", {.at = {161, 27}, .z = 1});
    kit::label(item, formatText(kPlays, user.m_playCount),
               {.at = {202, 27}, .size = 8, .color = palette::kGrey, .anchor = anchor::kRight});
}

// Opens the community popup for the clicked player, but not for the player himself or for an index
// without data. The user and the position are set before enablePopup, so that the popup is opened
// with this row's values and not those of an earlier click.
void PopupChapterBossBattleLogWindow::_onPopup(int index) {
    if (!isEnable()) return;
    const JoinUserData* user = m_entry->getJoinUserData(index);
    if (!user || user->m_uuid == myUuid()) return;
    community().setTouchUserInfo(user->m_uuid, user->m_name, user->m_stage);
    community().setPopupTouchPos(m_touchPoint, m_type);
    community().enablePopup(false);
}

// Follows the boss stage to its stage and from there to the character. If one link is missing the
// whole boss part is left out and m_boss stays null.
void PopupChapterBossBattleLogWindow::__InitBossLayer() {
    const BossStageTemplate* bossStage = tables().findBossStageTemplate(m_entry->m_bossStageId);
    const StageTemplate* stage = bossStage ? tables().findStageTemplate(bossStage->stage_id) : nullptr;
    const CharacterTemplate* boss = stage ? tables().findCharacterTemplate(stage->boss_id) : nullptr;
    if (!boss) return;

    auto* plate = kit::image(m_background, "ui_nonpack/guildraid_boss_state_bg.png", {353, 250});
    kit::label(plate, boss->text1_id, {.at = plate->getContentCenter(), .size = 19, .color = palette::kGold});
    auto* bar = kit::image(m_background, "ui_nonpack/ingame_bar_hp_enemy_bg.png", {.at = {353, 233}, .z = 1});
    // Anchored at its right end, so when the width is cut below, the right edge stays in place and
    // the bar empties from the left.
    auto* fill = kit::image(bar, "ui_nonpack/ingame_bar_hp_enemy.png",
                            {.at = {bar->getContentSize().width - 2, bar->getContentSize().height / 2},
                             .anchor = anchor::kRight,
                             .flipped = true});
    // Scales HP to a bar 142 units wide: 500 of 2000 gives 0.25 * 142 = 35.5. The cast comes
    // before the division, which would otherwise drop the fraction. HP below zero counts as zero,
    // and a maximum of zero gives an empty bar instead of a division by zero.
    const float width =
        m_entry->m_maxHp > 0 ? static_cast<float>(std::max(m_entry->m_curHp, 0)) / m_entry->m_maxHp * 142 : 0;
    fill->setTextureRect({0, 0, width, 10});
    kit::label(m_background,
               formatPattern("%s/%s", UtilString::getNumberString(std::max(m_entry->m_curHp, 0)),
                             UtilString::getNumberString(m_entry->m_maxHp)),
               {.at = {353, 220}, .size = 8, .z = 1});

    m_boss = m_background->addChild(make<UnitFigure>(boss->id, false));
    m_boss->unscheduleUpdate();  // Stepped by this popup's own update, once a frame.
    m_boss->setPosition({353, 63});
    m_boss->setScale(0.9f);
    // A beaten boss lies in its looping death animation; in the other states it stands. The figure
    // may have no unit, in which case there is nothing to play.
    if (CharacterBase* unit = m_boss->getUnit()) {
        if (m_entry->getBigBossState() == BigBossState::Defeated) {
            unit->playAni(AniType::DieLoop, 0, true, false);
        } else {
            unit->playAction(ActionType::Stand);
        }
    }
}

// Draws titles and rewards in three columns 51 units apart, at x 300, 351 and 402. It looks the
// boss stage up by itself, so the rewards can appear even where the boss part was left out.
void PopupChapterBossBattleLogWindow::__InitRewardLayer() {
    const BossStageTemplate* bossStage = tables().findBossStageTemplate(m_entry->m_bossStageId);
    if (!bossStage) return;
    kit::label(m_background, kRewardNote,
               {.at = {274, 41},
                .size = 7,
                .color = palette::kTaupe,
                .anchor = anchor::kRight,
                .box = {120, 60},
                .align = HAlign::Right,
                .z = 2});
    for (std::size_t column = 0; column < kColumnTitles.size(); ++column) {
        kit::label(m_background, kColumnTitles[column],
                   {.at = {300 + 51.0f * static_cast<float>(column), 65},
                    .size = 8,
                    .color = palette::kGold,
                    .outline = true,
                    .z = 2});
    }
    const std::array<bool, 3> earned = m_entry->getEarnedRewards();
    for (int column = 0; column < 3; ++column) {
        const RewardMailTemplate* mail = tables().findRewardMailTemplate(bossStage->reward_mail_ids[column]);
        Node* face = mail ? chapterBoss::rewardFace(*mail, earned[column]) : nullptr;
        // A column without a mail or a face stays blank and the others keep their places. This
        // test also comes before the mail's first item is read.
        if (!face) continue;
        const int itemId = mail->items[0].id;
        // The pressed state needs a face node of its own, because one node cannot hang in the tree
        // twice.
        Node* pressed = chapterBoss::rewardFace(*mail, earned[column]);
        auto* reward = kit::faceButton(m_background, face, pressed, {300 + 51.0f * static_cast<float>(column), 41},
                                       [this, itemId] { _onRewardInfo(itemId); });
        reward->setTag(itemId);
    }
}

// The item id travels through CookieManager, so it has to be stored before the item window is
// opened.
void PopupChapterBossBattleLogWindow::_onRewardInfo(int itemId) {
    CookieManager::sharedCookieManager()->setItemInfo("", 0, 0, itemId, 0);
    kit::open(PopupType::ItemInfo);
}

void PopupChapterBossBattleLogWindow::onTouchesBegan(const Touches& touches) {
    PopupBaseWindow::onTouchesBegan(touches);
    if (!isEnable() || touches.empty()) return;
    // Stored in this window's own coordinates, and before the boss is tested, so that _onPopup has
    // a fresh point even in a window without a boss.
    m_touchPoint = convertToNodeSpace(touches.front().location);
    // The null test has to come first: without an entry m_boss is null too, and the entry is then
    // not read. A defeated boss does not react, which keeps its death loop running.
    if (!m_boss || m_entry->getBigBossState() == BigBossState::Defeated) return;
    if (m_boss->standsAt(touches.front().location) && m_boss->getUnit())
        m_boss->getUnit()->playAction(ActionType::Preview, 0, false);
}

// Lifting the finger closes the community popup, wherever on the screen the touch ends.
void PopupChapterBossBattleLogWindow::onTouchesEnded(const Touches& touches) {
    PopupBaseWindow::onTouchesEnded(touches);
    community().disablePopup();
}

// The only place that steps the figure, as its own scheduled update was switched off when it was
// made.
void PopupChapterBossBattleLogWindow::update(float dt) {
    PopupBaseWindow::update(dt);
    if (m_boss) m_boss->update(dt);
}
