/*
 * Lists the world boss rewards from the rank reward table and lights the rows the player currently
 * falls into. createRewardInfo walks the table once and sends each fitting row to one of three
 * builders, for single ranks and rank ranges, for percentages, and for fight counts. The builders
 * take the lower or upper bound of a row from the row before it, so the table's order matters.
 * Lights are found again by node name, which is how isLit can tell a lit row.
 */
#include "modes/bosses/PopupWorldBossRewardListWindow.h"

#include <fmt/format.h>

#include "data/modes/WorldBossManager.h"
#include "engine/core/Director.h"
#include "foundation/Text.h"
#include "foundation/Util.h"
#include "foundation/UtilString.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/rewards/RewardMailTemplate.h"
#include "templates/rewards/RewardRankTemplate.h"
#include "ui/PopupTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/RewardLine.h"

using namespace engine;

namespace {

const PopupRow<PopupWorldBossRewardListWindow> kRow{PopupType::WorldBossRewardList};

constexpr TextId kTitle{720000002};
constexpr TextId kRankingHeading{8818};
constexpr TextId kParticipationHeading{8819};
constexpr TextId kFightsCaption{8814};
constexpr TextId kPlace{8803};
constexpr TextId kTimes{8805};
constexpr TextId kOrMore{720000000};

// The value of a reward row's type that marks it as belonging to the world boss; rows of other
// types are skipped.
constexpr int kWorldBossRanking = 2;
// The first three ranking rows get a larger plate with a rank picture; later ones are smaller and
// show a range.
constexpr int kTopRanks = 3;
constexpr float kRangeWidth = 62;  // Left of the reward, within the plate.

constexpr std::string_view kFocus = "ui_nonpack/arena_rewardinfo_tr_foucs.png";
constexpr std::string_view kTopFocus = "ui_nonpack/arena_rewardinfo_trtop_focus.png";
// Shared by highlight, the participation light and isLit; a light under another name would not be
// found.
constexpr std::string_view kLightName = "light";

const TemplateManager& templates() {
    return *TemplateManager::sharedTemplateManager();
}
WorldBossManager& worldBoss() {
    return *WorldBossManager::getInstance();
}

/// The light behind a row's plate.
void highlight(Node* plate, std::string_view focus) {
    kit::image(plate, focus, {.anchor = anchor::kBottomLeft, .z = -1})->setName(kLightName);
}

}  // namespace

void PopupWorldBossRewardListWindow::initWindow() {
    PopupBaseWindow::initWindow();
    auto* background = kit::image(this, "ui_nonpack/common_popupmenu_bg.png");
    kit::image(background, "ui_nonpack/common_rewardpopup_title_big.png", {237, 267});
    kit::label(background, kTitle, {.at = {237, 277}, .size = 19});
    kit::image(background, "ui_nonpack/common_rewardinfo_paper.png", {237, 129});
    kit::image(background, "ui_nonpack/worldboss_patternimg.png", {237, 129});

    kit::label(background, kRankingHeading,
               {.at = {27, 224}, .size = 14, .color = palette::kDarkBrown, .anchor = anchor::kLeft});
    const Label* joined =
        kit::label(background, kParticipationHeading,
                   {.at = {317, 224}, .size = 14, .color = palette::kDarkBrown, .anchor = anchor::kLeft});
    // Placed right behind the heading by its measured width, so it follows headings of different
    // length: a heading 80 units wide puts it at x 397.
    kit::label(background, fmt::format("({})", formatText(kFightsCaption)),
               {.at = {317 + joined->getContentWidth(), 224},
                .size = 9,
                .color = palette::kDarkBrown,
                .anchor = anchor::kLeft});

    createRewardInfo(background);
    kit::image(background, "ui_nonpack/common_line_horizontal_412px.png", {309, 129});

    // The close button sits in a group of its own, so that its listeners can be paused and resumed
    // with the window.
    m_closeMenu = kit::group(this, {}, 1);
    kit::button(m_closeMenu, kit::kCloseButton, {215, 298 - winSize().height / 2}, [this] { onClose(); });
}

void PopupWorldBossRewardListWindow::enableWindow() {
    PopupBaseWindow::enableWindow();
    // The group exists only after initWindow, hence the test here and in disableWindow.
    if (m_closeMenu) m_closeMenu->resumeListeners();
}

void PopupWorldBossRewardListWindow::disableWindow() {
    PopupBaseWindow::disableWindow();
    if (m_closeMenu) m_closeMenu->pauseListeners();
}

// Keeps a separate counter for each of the three blocks, as the counter sets a row's place in its
// block. A counter moves on only when a node was made, so a skipped row leaves no gap.
void PopupWorldBossRewardListWindow::createRewardInfo(Sprite* background) {
    int ranking = 0;
    int percentage = 0;
    int participation = 0;
    const RewardRankTemplate* previous = nullptr;
    for (const auto& [id, row] : templates().getRewardRankTemplates()) {
        if (row->type != kWorldBossRanking) continue;
        Node* made = nullptr;
        if (row->class_ == kRanking && row->kind == kRankRange) {
            if ((made = createRewardRanking(row, previous, ranking))) ++ranking;
        } else if (row->class_ == kRanking && row->kind == kRankPercentage) {
            if ((made = createRewardRatio(row, previous, percentage))) ++percentage;
        } else if (row->class_ == kParticipation) {
            if ((made = createRewardJoin(row, previous, participation))) ++participation;
        }
        if (made) background->addChild(made);
        // Set for world boss rows even when nothing was drawn for them, and across the blocks: the
        // first percentage row sees the last ranking row here. Rows of other types do not touch
        // it, so they cannot break a range.
        previous = row;
    }
}

Node* PopupWorldBossRewardListWindow::createRewardRanking(const RewardRankTemplate* row,
                                                          const RewardRankTemplate* previous, int index) {
    if (!row) return nullptr;
    Node* layer = make<Node>();
    const bool top = index < kTopRanks;
    Sprite* plate = nullptr;
    // For a top row both bounds are the same, so it stands for exactly one rank.
    int lower = row->range;
    if (top) {
        plate = kit::image(layer, "ui_nonpack/arena_rewardinfo_trtop_bg.png",
                           {.at = {27, 184.0f - 30 * static_cast<float>(index)}, .anchor = anchor::kBottomLeft});
        kit::image(plate, fmt::format("ui_nonpack/common_list_rank_{}.png", row->range), {52, 15});
        if (Node* line = getMultiTextLayer(row, 12)) plate->addChild(line)->setPosition(72, 15);
    } else {
        // Continues where the row before ended: after a row ending at 3, a row with range 10 reads
        // 4 to 10. Such rows start at y 106 and go down by 18, the top ones from 184 by 30.
        lower = previous ? previous->range + 1 : 0;
        plate = kit::image(
            layer, "ui_nonpack/arena_rewardinfo_tr_bg.png",
            {.at = {27, 106.0f - 18 * static_cast<float>(index - kTopRanks)}, .anchor = anchor::kBottomLeft});
        kit::label(plate,
                   fmt::format("{} ~ {}{}", UtilString::getOrdinalString(lower),
                               UtilString::getOrdinalString(row->range), formatText(kPlace)),
                   {.at = {66, 9}, .size = 10, .color = palette::kBrown, .anchor = anchor::kRight, .fit = kRangeWidth});
        if (Node* line = getMultiTextLayer(row, 10)) plate->addChild(line)->setPosition(72, 9);
    }

    // Without a score the rank counts as 0, which lies below a range starting at 1 or higher, so a
    // player who has not scored lights no such row.
    const int rank = worldBoss().getTotalScore() > 0 ? worldBoss().getMyRanking() : 0;
    if (rank >= lower && rank <= row->range) highlight(plate, rank >= 1 && rank <= kTopRanks ? kTopFocus : kFocus);
    return layer;
}

Node* PopupWorldBossRewardListWindow::createRewardRatio(const RewardRankTemplate* row,
                                                        const RewardRankTemplate* previous, int index) {
    if (!row) return nullptr;
    Node* layer = make<Node>();
    // Only a percentage row gives a lower bound. The first one follows a ranking row, whose range
    // is a rank and not a share, and so starts at 0: ranges of 10 and 30 read 0 to 10 and 10 to
    // 30.
    const int lower = previous && previous->kind == kRankPercentage ? previous->range : 0;
    auto* plate = kit::image(layer, "ui_nonpack/arena_rewardinfo_tr_bg.png",
                             {.at = {169, 196.0f - 18 * static_cast<float>(index)}, .anchor = anchor::kBottomLeft});
    kit::label(plate, fmt::format("{} ~ {}%", lower, row->range),
               {.at = {66, 9}, .size = 10, .color = palette::kBrown, .anchor = anchor::kRight});
    if (Node* line = getMultiTextLayer(row, 10)) plate->addChild(line)->setPosition(72, 9);
    // The very first world boss row is drawn but not considered for a light.
    if (!previous) return layer;

    const std::int64_t score = worldBoss().getTotalScore();
    const std::optional<float> share =
        WorldBossManager::percentileOf(worldBoss().getMyRanking(), worldBoss().getTotalPlayerCount(), score);
    const auto from = static_cast<float>(lower);
    bool lit = false;
    // No share could be worked out; a player with a score then gets the first share row.
    if (!share) {
        lit = lower == 0 && score > 0;
    } else if (Util::isEqual(*share, 0.0f)) {
        // The first player: only the first share row, whose lower bound is 0, can hold a share of 0.
        lit = lower == 0;
    } else {
        // The lower bound is excluded and the upper one included, so neighbouring rows that share
        // a bound do not both light. With bounds 10 and 30 a share of 20 lights this row.
        lit = Util::isOver(*share, from) && !Util::isOver(*share, static_cast<float>(row->range));
    }
    if (lit) highlight(plate, kFocus);
    return layer;
}

Node* PopupWorldBossRewardListWindow::createRewardJoin(const RewardRankTemplate* row,
                                                       const RewardRankTemplate* previous, int index) {
    // The row before is needed for the upper bound, so without one nothing is built.
    if (!row || !previous) return nullptr;
    Node* layer = make<Node>();
    const float x = 338.0f + 46 * static_cast<float>(index);
    // Participation rows run from the highest count down. The first reads as its count or more; a
    // later one ends just below the row before it, so range 5 after range 10 reads 5 to 9.
    const std::string caption = index == 0
                                    ? formatText(kOrMore, row->range)
                                    : fmt::format("{} ~ {}{}", row->range, previous->range - 1, formatText(kTimes));
    kit::label(layer, caption, {.at = {x, 197}, .size = 9, .color = palette::kBrown});

    if (const RewardMailTemplate* mail = templates().findRewardMailTemplate(row->reward_mail_id)) {
        const RewardMailTemplate::Entry& first = mail->items[0];
        // The column keeps its caption even if the mail has no usable first item.
        if (first.id > 0 && templates().findItemTemplate(first.id)) {
            if (Node* reward =
                    TeamUIManager::getRewardItemSprite(first.id, first.count, EItemBackgroundType::Slot, false))
                layer->addChild(reward)->setPosition(x, 168);
        }
    }
    const int fights = worldBoss().getMyRankingData().m_weeklyCount;
    if (fights >= row->range && fights <= previous->range - 1) {
        // Hangs directly on the layer, as this kind of row has no plate, but bears the same name
        // as the other lights.
        kit::image(layer, "ui_nonpack/item_slot_tap.png", {x, 168})->setName(kLightName);
    }
    return layer;
}

// Null when the mail is missing or has no items; callers then leave the plate without a reward
// line.
Node* PopupWorldBossRewardListWindow::getMultiTextLayer(const RewardRankTemplate* row, int fontSize) {
    const RewardMailTemplate* mail = row ? templates().findRewardMailTemplate(row->reward_mail_id) : nullptr;
    if (!mail || mail->getItemCount() == 0) return nullptr;
    return kit::rewardMailLine(*mail, static_cast<float>(fontSize));
}

// Searches two levels, because the light's depth differs: ranking and percentage rows hold it
// under their plate, participation rows directly under the layer.
bool PopupWorldBossRewardListWindow::isLit(const Node* row) {
    if (!row) return false;
    if (row->getChildByName(kLightName)) return true;
    for (const Node* child : row->getChildren()) {
        if (child->getChildByName(kLightName)) return true;
    }
    return false;
}

void PopupWorldBossRewardListWindow::onClose() {
    setDeleted(true);
}
