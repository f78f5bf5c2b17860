/*
 * Shows a fixed message with the time left until the siege plays are renewed, and closes on its
 * only button. The scene's onBottomMultiStart opens it when canBattleStart refuses a new siege.
 */
#include "modes/siege/PopupMultiBattleStartWarning.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "foundation/Text.h"
#include "foundation/UtilString.h"
#include "ui/PopupTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

const PopupRow<PopupMultiBattleStartWarning> kRow{PopupType::SiegeStartWarning};

constexpr TextId kNoPlaysLeft{63241};
constexpr TextId kRenewed{63222};
constexpr TextId kTimeLeft{8902};
constexpr TextId kOk{610};

constexpr float kCentreX = 143;

}  // namespace

void PopupMultiBattleStartWarning::initWindow() {
    PopupBaseWindow::initWindow();
    m_background = kit::image(this, "ui_nonpack/common_systempopups_bg.png");
    kit::label(m_background, kNoPlaysLeft,
               {.at = {kCentreX, 145}, .size = 12, .color = palette::kBrown, .box = {190, 120}});
    kit::label(m_background, kRenewed, {.at = {kCentreX, 116}, .size = 12, .color = palette::kBrown});

    // Worked out once: the box says how long it was when it opened.
    const double reset = ResourceManager::getInstance()->getMultiPlayCountResetTime();
    // A reset time that has already passed would give a negative rest, so it is held at zero: a
    // reset at 10000 with the clock at 9400 leaves 600, and with the clock at 10050 leaves 0.
    const double left = std::max(0.0, reset - GameDataManager::sharedGameDataManager()->getServerCurTime());
    auto* caption = kit::label(m_background, fmt::format("{} : ", formatText(kTimeLeft)),
                               {.size = 12, .color = palette::kBrown, .anchor = anchor::kLeft});
    m_restTime = kit::label(m_background, UtilString::getRestTime(left, true),
                            {.size = 12, .color = palette::kDarkBrown, .anchor = anchor::kLeft});
    // Neither label was given a position, because the width of the time text varies; lineUp sets
    // the two side by side and centres the pair on kCentreX.
    kit::lineUp({caption, m_restTime}, {kCentreX, 103}, anchor::kCenter);

    m_okButton = kit::button(m_background, kit::kPlainButton.captioned(18), kOk,
                             {m_background->getContentWidth() / 2, 52}, [this] { onClose(); });
}

void PopupMultiBattleStartWarning::onClose() {
    setDeleted(true);
}
