/*
 * Presents the player's result of the last siege season and then clears the stored record.
 * initWindow takes a copy of the record, builds the frame, fills it from the copy and only then
 * resets the shared data. The frame has to come first, since __initResultLayer hangs its nodes on
 * the m_background made there. The OK button and the Back key both leave through _onOk, which
 * refreshes the other popups' siege information before this one is deleted.
 */
#include "modes/siege/PopupWarfareRewardWindow.h"

#include <fmt/format.h>

#include "data/modes/Ranking.h"
#include "data/player/ResourceManager.h"
#include "data/siege/MultiBattleInfoDataManager.h"
#include "foundation/Text.h"
#include "foundation/UtilString.h"
#include "templates/TemplateManager.h"
#include "templates/modes/WarfareTemplate.h"
#include "templates/rewards/RewardMailTemplate.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

const PopupRow<PopupWarfareRewardWindow> kRow{PopupType::WarfareReward};

constexpr TextId kTitle{63114};
constexpr TextId kOk{610};
constexpr TextId kPointsCaption{63214};
constexpr TextId kRankCaption{63215};
constexpr TextId kPoints{63300};
constexpr TextId kRank{63301};
constexpr TextId kTopShare{63302};
constexpr TextId kRewardCaption{63303};
constexpr TextId kMailed{63227};
// Base of the tier names: the tier's type is added to it, so type 3 is named by text 63253.
constexpr int kFirstTierName = 63250;

constexpr float kCaptionX = 190;
constexpr float kValueX = 201;
// Centres of the five grade marks on the tier plate, 16 apart. The size of this array also sets
// how many marks are drawn.
constexpr std::array kMarkXs{20.f, 36.f, 52.f, 68.f, 84.f};

MultiBattleInfoDataManager& standings() {
    return *MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager();
}

void caption(Node* background, TextId text, float y) {
    kit::label(background, text,
               {.at = {kCaptionX, y}, .size = 14, .color = palette::kBrown, .anchor = anchor::kRight});
}

kit::LabelStyle valueStyle(float y, float size) {
    return {.at = {kValueX, y}, .size = size, .color = palette::kDarkBrown, .anchor = anchor::kLeft};
}

}  // namespace

void PopupWarfareRewardWindow::initWindow() {
    PopupBaseWindow::initWindow();
    // Held by value, so the figures stay intact when the record is reset at the end of this
    // method.
    const MyMultiBattleInfoData season = standings().getMyLastSeasonInfo();
    __initMainWIndow();
    __initResultLayer(season);
    // Shown once: no lobby queues it again.
    standings().resetMyLastSeasonInfo();
}

void PopupWarfareRewardWindow::__initMainWIndow() {
    m_background = kit::image(this, "ui_nonpack/common_new_systempopup_bg.png");
    // The title at z 3 and the button's group at z 1 stay above the paper, which __initResultLayer
    // adds afterwards without a z of its own.
    kit::image(m_background, "ui_nonpack/common_rewardpopup_title.png", {.at = {170, 240}, .z = 3});
    kit::label(m_background, kTitle, {.at = {170, 249}, .size = 19, .color = palette::kGold, .z = 3});
    auto* menu = kit::group(m_background, {}, 1);
    kit::button(menu, kit::kPlainButton.captioned(18), kOk, {170, 28}, [this] { _onOk(); });
}

void PopupWarfareRewardWindow::__initResultLayer(const MyMultiBattleInfoData& season) {
    kit::image(m_background, "ui_nonpack/common_systempopup_paper.png", {170, 132});
    const WarfareTemplate* tier = season.m_tier;
    // A record without a tier has nothing to show: the popup is left with its title, paper and OK
    // button, and can still be closed.
    if (!tier) return;

    auto* plate = kit::image(m_background, "ui_nonpack/multi_tiericon_bg.png", {79, 138});
    kit::label(plate, TextId{kFirstTierName + tier->type}, {.at = {51, 7}, .size = 13, .outline = true});
    kit::image(plate, fmt::format("ui_nonpack/multi_tiericon_{:02d}.png", tier->type), {52, 99});
    for (int mark = 0; mark < static_cast<int>(kMarkXs.size()); ++mark) {
        kit::image(plate, "ui_nonpack/multi_tiericon_grade_bg.png", {kMarkXs[mark], 45});
        // Grade 1 is the best and lights all five marks, grade 5 lights one. For grade 2 the limit
        // is 6 - 2 = 4, so marks 0 to 3 are lit and the last shows only its empty base.
        if (mark < 6 - tier->class_)
            kit::image(plate, "ui_nonpack/multi_tiericon_grade_icon.png", {.at = {kMarkXs[mark], 45}, .z = 1});
    }

    caption(m_background, kPointsCaption, 184);
    kit::label(m_background, formatText(kPoints, UtilString::getNumberString(season.m_warfarePoint)),
               valueStyle(184, 14));
    caption(m_background, kRankCaption, 157);
    kit::label(m_background, formatText(kRank, UtilString::getNumberString(season.m_rank)), valueStyle(157, 14));
    kit::label(m_background, formatText(kTopShare, static_cast<double>(rankingRatio(season.m_rank, season.m_total))),
               valueStyle(144, 10));
    caption(m_background, kRewardCaption, 110);

    auto* slot = kit::image(m_background, "ui_nonpack/item_slot_bg.png", {223, 110});
    kit::image(slot, ResourceManager::getResourceIconName(ResourceType::HonorPoint), slot->getContentCenter());
    // The amount is read from the first entry of the tier's season mail. If the mail is not found
    // or that entry is not set, the honour icon stands without a number.
    const RewardMailTemplate* mail =
        TemplateManager::sharedTemplateManager()->findRewardMailTemplate(tier->reward_season_mail_id);
    if (mail && mail->items[0].isSet()) {
        kit::label(slot, fmt::format("+{}", UtilString::getNumberString(mail->items[0].count)),
                   {.at = {22, 8}, .size = 11, .z = 1});
    }
    kit::label(m_background, kMailed, {.at = {144, 73}, .size = 9, .color = palette::kRed, .anchor = anchor::kLeft});
}

void PopupWarfareRewardWindow::_onOk() {
    PopupManager::sharedPopupManager()->refreshPopup(RefreshCode::SiegeInfo, nullptr);
    setDeleted(true);
}

// The key goes the same way as the OK button. The click is played here because no button is
// pressed.
void PopupWarfareRewardWindow::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back) return;
    kit::playClick();
    _onOk();
}
