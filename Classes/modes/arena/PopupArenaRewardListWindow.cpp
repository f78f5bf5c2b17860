/*
 * Lays out the reward table in a single pass over the reward templates, sorting each arena record
 * into one of four groups: single ranks and rank ranges, rank percentages, matches played, and
 * best streak. A record holds only one bound of its range, so each builder also gets the record
 * before it to work out the other, which makes the order of the templates matter. Each group has
 * its own running index that sets where the next row or column stands. The builders compare the
 * player's current figures with the same bounds to decide what is lit.
 */
#include "modes/arena/PopupArenaRewardListWindow.h"

#include <fmt/format.h>

#include "data/modes/ArenaManager.h"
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

const PopupRow<PopupArenaRewardListWindow> kRow{PopupType::ArenaRewardList};

constexpr TextId kTitle{720000001};
constexpr TextId kRankingHeading{8818};
constexpr TextId kParticipationHeading{8819};
constexpr TextId kStreakHeading{8820};
constexpr TextId kPlaysCaption{8814};
constexpr TextId kBestStreakCaption{8813};
constexpr TextId kPlace{8803};
constexpr TextId kTimes{8805};
constexpr TextId kOrMore{720000000};

constexpr int kArenaRanking = 1;
// The first three rows of the ranking stand for one rank each and get a taller plate with a
// picture of the place.
constexpr int kTopRanks = 3;
// Ranks written as ordinals run wider than the room left of the reward.
constexpr float kRangeWidth = 62;

constexpr std::string_view kFocus = "ui_nonpack/arena_rewardinfo_tr_foucs.png";

const TemplateManager& templates() {
    return *TemplateManager::sharedTemplateManager();
}
ArenaManager& arena() {
    return *ArenaManager::sharedInstance();
}

/// The light behind a row's contents.
void highlight(Node* plate, std::string_view focus) {
    kit::image(plate, focus, {.anchor = anchor::kBottomLeft, .z = -1});
}

}  // namespace

void PopupArenaRewardListWindow::initWindow() {
    PopupBaseWindow::initWindow();
    auto* background = kit::image(this, "ui_nonpack/common_popupmenu_bg.png");
    kit::image(background, "ui_nonpack/common_rewardpopup_title_big.png", {237, 267});
    kit::label(background, kTitle, {.at = {237, 277}, .size = 19});
    kit::image(background, "ui_nonpack/common_rewardinfo_paper.png", {237, 129});
    kit::image(background, "ui_nonpack/arena_patternimg.png", {237, 129});

    // The caption starts where the measured title ends, so it follows a title of whatever length:
    // a title at 317 that is 80 wide puts it at 397.
    const auto heading = [background](TextId text, Vec2 at, std::optional<TextId> caption) {
        const Label* title =
            kit::label(background, text, {.at = at, .size = 14, .color = palette::kDarkBrown, .anchor = anchor::kLeft});
        if (!caption) return;
        kit::label(background, fmt::format("({})", formatText(*caption)),
                   {.at = {at.x + title->getContentWidth(), at.y},
                    .size = 9,
                    .color = palette::kDarkBrown,
                    .anchor = anchor::kLeft});
    };
    heading(kRankingHeading, {27, 224}, std::nullopt);
    heading(kParticipationHeading, {317, 224}, kPlaysCaption);
    heading(kStreakHeading, {317, 112}, kBestStreakCaption);

    createRewardInfo(background);
    kit::image(background, "ui_nonpack/common_line_horizontal_412px.png", {309, 129});
    kit::button(this, kit::kCloseButton, {215, 298 - winSize().height / 2}, [this] { onClose(); })->setZOrder(1);
}

void PopupArenaRewardListWindow::createRewardInfo(Node* background) {
    // Each index grows only when a row was really built, so a record that gives none leaves no gap
    // in its group.
    int ranking = 0;
    int percentage = 0;
    int participation = 0;
    int streak = 0;
    const RewardRankTemplate* previous = nullptr;
    for (const auto& [id, record] : templates().getRewardRankTemplates()) {
        // Skipped before previous is set, so records of other types never serve as a neighbour's
        // bound.
        if (record->type != kArenaRanking) continue;
        Node* row = nullptr;
        if (record->class_ == kRanking && record->kind == kRankRange) {
            if ((row = createRewardRanking(record, previous, ranking))) ++ranking;
        } else if (record->class_ == kRanking && record->kind == kRankPercentage) {
            if ((row = createRewardRatio(record, previous, percentage))) ++percentage;
        } else if (record->class_ == kParticipation) {
            if ((row = createRewardJoin(record, previous, participation))) ++participation;
        } else if (record->class_ == kStreak) {
            if ((row = createRewardVictories(record, previous, streak))) ++streak;
        }
        if (row) background->addChild(row);
        // Set for each arena record, whatever its group and even if it gave no row. The first
        // record of a group therefore sees the last one of the group before, which
        // createRewardRatio and createColumn have to allow for.
        previous = record;
    }
}

Node* PopupArenaRewardListWindow::createRewardRanking(const RewardRankTemplate* record,
                                                      const RewardRankTemplate* previous, int index) {
    if (!record) return nullptr;
    // A player without points counts as rank 0, which lies below the first rank of a row, so
    // nothing is lit.
    const int myRank = arena().getMyScore() < 1 ? 0 : arena().getMyRanking();
    Node* layer = make<Node>();
    // The range begins one after the previous record's end: after a record ending at 3, one ending
    // at 10 covers ranks 4 to 10, and rank 7 lights it.
    const int lower = previous ? previous->range + 1 : 0;
    const bool top = index < kTopRanks;

    Sprite* plate = nullptr;
    if (top) {
        plate = kit::image(layer, "ui_nonpack/arena_rewardinfo_trtop_bg.png",
                           {.at = {27, 184.0f - 30 * index}, .anchor = anchor::kBottomLeft});
        // The picture is picked by the record's rank and not by the row's index, so a top record
        // needs a rank for which such a picture exists.
        kit::image(plate, fmt::format("ui_nonpack/common_list_rank_{}.png", record->range), {52, 15});
        if (Node* line = getMultiTextLayer(record, 12)) plate->addChild(line)->setPosition(72, 15);
    } else {
        // The plain rows start below the three top ones and are 18 apart: index 3 stands at 106,
        // index 4 at 88.
        plate = kit::image(layer, "ui_nonpack/arena_rewardinfo_tr_bg.png",
                           {.at = {27, 106.0f - 18 * (index - kTopRanks)}, .anchor = anchor::kBottomLeft});
        kit::label(plate,
                   fmt::format("{} ~ {}{}", UtilString::getOrdinalString(lower),
                               UtilString::getOrdinalString(record->range), formatText(kPlace)),
                   {.at = {66, 9}, .size = 10, .color = palette::kBrown, .anchor = anchor::kRight, .fit = kRangeWidth});
        if (Node* line = getMultiTextLayer(record, 10)) plate->addChild(line)->setPosition(72, 9);
    }
    // A top row covers its one rank.
    const int from = top ? record->range : lower;
    if (myRank >= from && myRank <= record->range) {
        highlight(plate, myRank >= 1 && myRank <= kTopRanks ? "ui_nonpack/arena_rewardinfo_trtop_focus.png" : kFocus);
    }
    return layer;
}

Node* PopupArenaRewardListWindow::createRewardRatio(const RewardRankTemplate* record,
                                                    const RewardRankTemplate* previous, int index) {
    if (!record) return nullptr;
    Node* layer = make<Node>();
    // Only another percentage record gives a lower bound. The first percentage row follows a
    // record of another kind, whose range is a rank and not a share, so it starts at 0.
    const int lower = previous && previous->kind == kRankPercentage ? previous->range : 0;
    auto* plate = kit::image(layer, "ui_nonpack/arena_rewardinfo_tr_bg.png",
                             {.at = {169, 196.0f - 18 * index}, .anchor = anchor::kBottomLeft});
    kit::label(plate, fmt::format("{} ~ {}%", lower, record->range),
               {.at = {66, 9}, .size = 10, .color = palette::kBrown, .anchor = anchor::kRight});
    if (Node* line = getMultiTextLayer(record, 10)) plate->addChild(line)->setPosition(72, 9);

    // The very first arena record has nothing before it and is returned without being tested for
    // light.
    if (!previous) return layer;
    const float ratio = arena().getMyRankingRatio();
    // The lower bound is outside the range and the upper one inside: 10 lights the row 0 ~ 10 and
    // not 10 ~ 30. A ratio of 0 would then fall in no row, so the row starting at 0 takes it,
    // provided the player has points; without them a 0 only means unranked.
    const bool lit =
        Util::isEqual(ratio, 0.0f) && lower == 0
            ? arena().getMyScore() > 0
            : Util::isOver(ratio, static_cast<float>(lower)) && !Util::isOver(ratio, static_cast<float>(record->range));
    if (lit) highlight(plate, kFocus);
    return layer;
}

Node* PopupArenaRewardListWindow::createRewardJoin(const RewardRankTemplate* record, const RewardRankTemplate* previous,
                                                   int index) {
    // Matches and streaks share createColumn and differ only in the two heights and in the
    // player's figure.
    return createColumn(record, previous, index, 197, 168, arena().getMyPlayCount());
}

Node* PopupArenaRewardListWindow::createRewardVictories(const RewardRankTemplate* record,
                                                        const RewardRankTemplate* previous, int index) {
    return createColumn(record, previous, index, 85, 56, arena().getMyBestRelayWinCount());
}

// Expects the records from the highest bound down. With bounds of 50 and then 30, the first column
// means 50 or more and the second reads 30 ~ 49, so 49 lights the second and 50 the first. In the
// first column previous must be present but its range is not used, as it belongs to another group.
Node* PopupArenaRewardListWindow::createColumn(const RewardRankTemplate* record, const RewardRankTemplate* previous,
                                               int index, float labelY, float rewardY, int value) {
    if (!record || !previous) return nullptr;
    Node* layer = make<Node>();
    const float x = 338.0f + 46 * index;
    const std::string caption = index == 0
                                    ? formatText(kOrMore, record->range)
                                    : fmt::format("{} ~ {}{}", record->range, previous->range - 1, formatText(kTimes));
    kit::label(layer, caption, {.at = {x, labelY}, .size = 9, .color = palette::kBrown});

    if (const RewardMailTemplate* mail = templates().findRewardMailTemplate(record->reward_mail_id)) {
        // Only the first item of the mail is shown. If it is unknown, the column keeps its caption
        // and can still be lit.
        const RewardMailTemplate::Entry& first = mail->items[0];
        if (first.id > 0 && templates().findItemTemplate(first.id)) {
            Node* reward = TeamUIManager::getRewardItemSprite(first.id, first.count, EItemBackgroundType::Slot, false);
            if (reward) layer->addChild(reward)->setPosition(x, rewardY);
        }
    }
    const bool lit = index == 0 ? value >= record->range : value >= record->range && value <= previous->range - 1;
    // Added after the reward, so that it is drawn over the slot and not hidden by it.
    if (lit) kit::image(layer, "ui_nonpack/item_slot_tap.png", {x, rewardY});
    return layer;
}

Node* PopupArenaRewardListWindow::getMultiTextLayer(const RewardRankTemplate* record, float fontSize) {
    const RewardMailTemplate* mail = record ? templates().findRewardMailTemplate(record->reward_mail_id) : nullptr;
    if (!mail) return nullptr;
    const auto& entries = mail->items;
    // An entry counts only with both an id and an amount above 0. A mail made up of blank entries
    // gives null, and the callers then leave the row with its rank alone.
    if (std::ranges::none_of(entries, [](const auto& entry) { return entry.id > 0 && entry.count > 0; }))
        return nullptr;
    return kit::rewardMailLine(*mail, fontSize);
}

void PopupArenaRewardListWindow::onClose() {
    setDeleted(true);
}
