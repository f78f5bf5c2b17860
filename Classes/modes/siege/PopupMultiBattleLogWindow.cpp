/*
 * Builds a popup with one row for each logged attack whose attacker's tier is found in the
 * templates, and empties the log when the popup closes. initWindow lays the frame, then the scroll
 * view, then calls makeContainerInfo, which reads the shared MultiBattleInfoDataManager and has
 * addRow draw the entries. The OK button and the Back key both end in onClose, so either one
 * clears that shared log.
 */
#include "modes/siege/PopupMultiBattleLogWindow.h"

#include <fmt/format.h>

#include "data/player/GameDataManager.h"
#include "data/siege/MultiBattleInfoDataManager.h"
#include "engine/core/Director.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/Text.h"
#include "foundation/Util.h"
#include "foundation/UtilString.h"
#include "modes/siege/TierMarks.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/TemplateManager.h"
#include "templates/modes/WarfareTemplate.h"
#include "ui/PopupTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Marks.h"

using namespace engine;

namespace {

const PopupRow<PopupMultiBattleLogWindow> kRow{PopupType::SiegeDefenceLog};

constexpr TextId kTitle{720000059};
constexpr TextId kOk{610};
constexpr TextId kWon{8103};
constexpr TextId kLost{8104};
constexpr TextId kPoints{8804};

constexpr Color3 kRowTint{255, 108, 79};

MultiBattleInfoDataManager& standings() {
    return *MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager();
}

// Draws one row whose bottom edge lies at y in the container. Nodes put straight into the
// container need y added to their own height, as place and the portrait do; children of the groups
// do not, since each group already stands at {0, y}.
void addRow(Node* container, float y, const MultiBattleLogData& attack, const WarfareTemplate& tier) {
    auto* row = kit::image(container, "ui_nonpack/multi_minibattlelog_list_bg.png",
                           {.at = {0, y}, .anchor = anchor::kBottomLeft});
    row->setColor(kRowTint);
    const auto place = [&](Node* node, Vec2 at) {
        node->setPosition(at + Vec2{0, y});
        container->addChild(node, 1);
    };

    auto* tierGroup = kit::group(container, {0, y}, 1);
    kit::image(tierGroup, "ui_nonpack/multi_battleinfo_list_tiericon_bg.png", {27, 16});
    auto* icon = kit::image(tierGroup, TierMarks::iconFile(tier), {.at = {27, 18}, .scale = 0.4f});
    TierMarks::addMarks(icon, tier, icon->getContentHeight() / 2 - 35, 1.2f);

    // An entry counts as new while its attack time is later than its read time; equal times count
    // as read. When MakeNewBadge gives null, the row simply has no badge.
    if (attack.m_time > attack.m_readTime) {
        if (NineSlice* badge = TeamUIManager::MakeNewBadge()) place(badge, {12, 29});
    }
    kit::playerPortrait(container, attack.m_attackerLevel, {68, 18 + y});
    auto* texts = kit::group(container, {0, y}, 1);
    kit::label(texts, attack.m_attackerName,
               {.at = {86, 24}, .size = 12, .color = palette::kDarkBrown, .anchor = anchor::kLeft, .fit = 120});
    kit::label(texts,
               Util::getLastPlayTimeString(GameDataManager::sharedGameDataManager()->getServerTime(), attack.m_time),
               {.at = {86, 10}, .size = 8, .color = palette::kBrown, .anchor = anchor::kLeft});

    kit::image(texts, "ui_nonpack/multi_minibattlelog_score.png", {260, 18});
    // The attacker's points are the player's loss, so a defence is won when the attacker lost points.
    const bool won = attack.m_pointChange < 0;
    // The rows show attacks on the player, so the icon is asked for with attack as false and comes
    // from the defence pair.
    kit::image(texts, PopupMultiBattleLogWindow::getResultIconFileName(false, won), {.at = {236, 22}, .z = 1});
    kit::label(texts, won ? kWon : kLost,
               {.at = {236, 9}, .size = 8, .color = won ? palette::kGold : palette::kRed, .z = 1});
    // The sign is turned to the player's side: an m_pointChange of -12 gives 12 and a plus in
    // front, in white, while 15 gives -15 in red. Only the plus has to be added by hand.
    const std::string points = UtilString::getNumberString(-attack.m_pointChange);
    kit::label(texts, (won ? "+" : "") + points + formatText(kPoints),
               {.at = {295, 18},
                .size = 13,
                .color = won ? palette::kWhite : palette::kRed,
                .anchor = anchor::kRight,
                .z = 1});
}

}  // namespace

std::string PopupMultiBattleLogWindow::getResultIconFileName(bool attack, bool win) {
    if (attack) {
        return win ? "ui_nonpack/multi_battleinfo_battlelog_icon_attackwin.png"
                   : "ui_nonpack/multi_battleinfo_battlelog_icon_attackdefeat.png";
    }
    return win ? "ui_nonpack/multi_battleinfo_battlelog_icon_defensewin.png"
               : "ui_nonpack/multi_battleinfo_battlelog_icon_defensedefeat.png";
}

void PopupMultiBattleLogWindow::initWindow() {
    PopupBaseWindow::initWindow();
    m_windowSize = Director::get().getWinSize();
    auto* background = kit::image(this, "ui_nonpack/common_new_systempopup_bg.png");
    kit::image(background, "ui_nonpack/common_systempopup_paper.png", {170, 132});
    kit::image(background, "ui_nonpack/generalpopup_title.png", {170, 237});
    kit::label(background, kTitle, {.at = {170, 246}, .size = 22, .color = palette::kGold});
    kit::button(background, kit::kPlainButton.captioned(14), kOk, {170, 28}, [this] { onClose(); });

    m_scrollView = background->addChild(make<ScrollView>(kListSize));
    m_scrollView->setDirection(ScrollView::Direction::Vertical);
    m_scrollView->setPosition(18, 58);
    // The container belongs to the scroll view, so it can be fetched only now, and
    // makeContainerInfo, which fills it, has to come last.
    m_container = m_scrollView->getContainer();
    makeContainerInfo();
}

// Places the rows from the top down, with y growing upwards. For three entries the container is
// 108 high and the rows stand at 72, 36 and 0.
void PopupMultiBattleLogWindow::makeContainerInfo() {
    const int count = standings().getMultiBattleLogDataCount();
    m_container->removeAllChildren();
    m_scrollView->setContainerSize({kListSize.width, kRowHeight * static_cast<float>(count)});
    // An attack by a tier that the tables lack takes no place: the rows below move up.
    float y = kRowHeight * static_cast<float>(count - 1);
    for (int index = 0; index < count; ++index) {
        const MultiBattleLogData* attack = standings().getMultiBattleLogData(index);
        // A null entry ends up with a null tier as well, so the one test below covers both cases
        // before either pointer is followed.
        const WarfareTemplate* tier =
            attack ? TemplateManager::sharedTemplateManager()->findWarfareTemplate(attack->m_attackerWarfareId)
                   : nullptr;
        if (!tier) continue;
        addRow(m_container, y, *attack, *tier);
        y -= kRowHeight;
    }
    // Brings the first row to the top edge of the view. Ten entries are 360 high, so the offset is
    // 153 - 360 = -207; two entries give 81, which lifts the short list up instead of leaving it
    // at the bottom.
    m_scrollView->setContentOffset({0, kListSize.height - kRowHeight * static_cast<float>(count)});
}

void PopupMultiBattleLogWindow::onClose() {
    standings().resetMultiBattleLogData();
    setDeleted(true);
}

void PopupMultiBattleLogWindow::onKeyReleased(KeyCode key) {
    if (key == KeyCode::Back) onClose();
}
