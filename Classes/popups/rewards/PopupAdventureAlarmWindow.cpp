/*
 * Opens as one of two windows, chosen by a flag in the CookieManager: an introduction board with a
 * begin button, or a guide who slides in from the left and then gets a speech balloon. The
 * constructor reads the flag to pick the opening action; initWindow reads it again, clears it and
 * builds the content. Both forms end in onGo, which opens the adventure board and closes this
 * popup.
 */
#include "popups/rewards/PopupAdventureAlarmWindow.h"

#include "data/rewards/AdventureDataManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "rig/RigAniNode.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/progress/AdventureTemplate.h"
#include "ui/PopupTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"
#include "ui/kit/Skeleton.h"

using namespace engine;

namespace {

const PopupRow<PopupAdventureAlarmWindow> kRow{PopupType::AdventureAlarm};

constexpr TextId kIntroduction{720000809};
constexpr TextId kLastRewardNote{720000811};
constexpr TextId kBegin{720000810};
constexpr TextId kSeeGoals{720000383};

constexpr float kSlideDistance = 45;
constexpr float kSlideSeconds = 0.1f;

AdventureDataManager& adventure() {
    return *AdventureDataManager::sharedAdventureDataManager();
}

}  // namespace

PopupAdventureAlarmWindow::PopupAdventureAlarmWindow() {
    // Only read here; initWindow clears the flag later, so both see the same value. The balloon
    // form takes no opening action, because its layer slides by itself.
    const bool introduction = CookieManager::sharedCookieManager()->getAdventureStart();
    setActionType(introduction ? OpenAction::Scale : OpenAction::None);
}

PopupAdventureAlarmWindow::~PopupAdventureAlarmWindow() = default;

void PopupAdventureAlarmWindow::initWindow() {
    PopupBaseWindow::initWindow();
    m_enable = true;
    CookieManager* cookies = CookieManager::sharedCookieManager();
    m_introduction = cookies->getAdventureStart();
    if (m_introduction) {
        // Cleared at once, so the next opening takes the balloon form.
        cookies->setAdventureStart(false);
        initIntroduction();
    } else {
        initBalloon();
    }
}

void PopupAdventureAlarmWindow::disableWindow() {
    PopupBaseWindow::disableWindow();
}

void PopupAdventureAlarmWindow::enableWindow() {
    PopupBaseWindow::enableWindow();
}

void PopupAdventureAlarmWindow::update(float dt) {
    PopupBaseWindow::update(dt);
    // Both rigs exist only in the balloon form and stay null in the introduction.
    if (m_guide) m_guide->update(dt);
    if (m_finger) m_finger->update(dt);
}

void PopupAdventureAlarmWindow::initIntroduction() {
    const Size window = Director::get().getWinSize();
    m_layer = kit::screenGroup(this);
    auto* board = kit::image(m_layer, "ui_nonpack/adventure_popup_bg.png", {window.width / 2, 185});
    const float w = board->getContentWidth();
    kit::label(board, kIntroduction, {.at = {w / 2, 179}, .size = 15});

    const AdventureData* last = adventure().getAdventureData(adventure().getCount() - 1);
    // A missing last step, template or item only leaves out the reward note; the button below is
    // still made.
    const ItemTemplate* item =
        last && last->m_template
            ? TemplateManager::sharedTemplateManager()->findItemTemplate(last->m_template->reward1_item)
            : nullptr;
    if (item) {
        kit::label(board, formatText(kLastRewardNote, formatText(item->text1_id)),
                   {.at = {w / 2, 83}, .size = 10, .color = palette::kGold});
    }
    kit::button(board, kit::kWideButton.captioned(15, palette::kGold), kBegin, {w / 2, -18}, [this] { onGo(); });
}

void PopupAdventureAlarmWindow::initBalloon() {
    m_layer = kit::screenGroup(this);
    // Starts 45 to the left, and the moveBy below brings it back by the same distance to its own
    // place.
    m_layer->setPositionX(m_layer->getPositionX() - kSlideDistance);
    m_guide = kit::skeleton(m_layer, "guide_happy", {.animation = "loop", .loop = true, .at = {85, 204}});
    kit::button(m_layer, kit::kSmallConfirmButton.captioned(10, palette::kDarkBrown), kSeeGoals, {85, 199},
                [this] { onGo(); });
    m_finger = kit::skeleton(m_layer, "sysguide", {.animation = "touch", .loop = true, .at = {85, 199}});
    if (AdventureData* current = adventure().getCurAdventureData()) current->m_alarmShown = true;

    // Lets the layer's opacity reach its children, so guide, button and finger fade in together.
    m_layer->setCascadeOpacityEnabled(true);
    m_layer->setOpacity(0);
    m_layer->runAction(
        act::sequence(act::spawn(act::fadeIn(kSlideSeconds), act::moveBy(kSlideSeconds, {kSlideDistance, 0})),
                      act::call([this] { onAdventureAlramMoveEnd(); })));
}

void PopupAdventureAlarmWindow::onAdventureAlramMoveEnd() {
    // Added only once the slide has ended, so the balloon grows beside a guide who already stands
    // still.
    auto* balloon =
        kit::image(m_layer, "ui_nonpack/common_notice_textbaloon.png", {.at = {119, 238}, .anchor = anchor::kLeft});
    const AdventureData* current = adventure().getCurAdventureData();
    if (current && current->m_template) {
        const Size size = balloon->getContentSize();
        // The fifth text of the step; without a current step the balloon stays empty.
        kit::label(balloon, current->m_template->text_ids[4],
                   {.at = {size.width / 2 + 5, size.height / 2 + 8},
                    .size = 9,
                    .color = palette::kDarkBrown,
                    .box = {90, 45},
                    .align = HAlign::Center});
    }
    balloon->setScale(0.1f);
    balloon->runAction(act::scaleTo(0.1f, 1));
}

void PopupAdventureAlarmWindow::onGo() {
    log("PopupAdventureAlarmWindow::onGo");
    kit::open(PopupType::Adventure);
    setDeleted(true);
}
