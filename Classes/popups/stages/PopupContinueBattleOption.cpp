/*
 * Lets the player choose what ends a repeat run and then start it. initWindow builds the frame and
 * the toggles and, if there is a current stage, the price and the start button. Each toggle writes
 * its option to GameDataManager and saves at once, so the start request carries no options. canPay
 * is asked in two places: for the colour of the start labels, and again when the button is
 * pressed.
 */
#include "popups/stages/PopupContinueBattleOption.h"

#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/stage/StageManager.h"
#include "net/NetworkManager.h"
#include "net/commands/ReplyNotifications.h"
#include "popups/stages/StageEntry.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/kit/Image.h"
#include "ui/kit/PriceTag.h"
#include "ui/kit/Toggle.h"

using namespace engine;

namespace {

const PopupRow<PopupContinueBattleOption> kRow{PopupType::ContinueBattleOption};

constexpr TextId kOff{5006};
constexpr TextId kOn{5007};
constexpr TextId kExplanation{720000713};
constexpr TextId kPriceCaption{720000714};
constexpr TextId kTitle{720000716};
constexpr TextId kWarning{720000721};
/// By `ContinueBattleOption`.
constexpr std::array kOptionCaptions{TextId{720000717}, TextId{720000719}, TextId{720000718}, TextId{720000720}};

const StageTemplate* currentStage() {
    return StageManager::getInstance()->getStageTemplate();
}

// Both the stage's entry cost and its gold price must be covered. The entry cost is asked about
// first, and if it falls short the gold is not looked at.
bool canPay(const StageTemplate& stage, bool offerMore) {
    auto* resources = ResourceManager::getInstance();
    return resources->IsEnough(stage.use_type, stageEntry::cost(stage), offerMore) &&
           resources->IsEnough(ResourceType::Gold, stage.continue_gold, offerMore);
}

void addOption(Node* frame, int index) {
    // The index is both the option's value and its place in kOptionCaptions, so the captions must
    // keep the enum's order.
    const ContinueBattleOption option{index};
    // Two columns filled row by row: indices 0 to 3 land on (134, 105), (272, 105), (134, 73) and
    // (272, 73).
    const Vec2 at{134.0f + 138.0f * static_cast<float>(index % 2), 105.0f - 32.0f * static_cast<float>(index / 2)};
    kit::label(frame, kOptionCaptions[index],
               {.at = at - Vec2{29, 0}, .size = 9, .color = palette::kBrown, .anchor = anchor::kRight});

    Sprite* off = kit::sprite("ui_nonpack/toggle_small_100px_off.png");
    kit::label(off, kOff, {.at = {36, 11}, .size = 11, .color = palette::kTaupe})->setOpacity(178);
    Sprite* on = kit::sprite("ui_nonpack/toggle_small_100px_on.png");
    kit::label(on, kOn, {.at = {15, 11}, .size = 11});
    auto* toggle = frame->addChild(make<kit::Toggle>(
        off, on,
        [option](kit::Toggle* switched) {
            // This runs long after addOption has returned, so the option is captured by value.
            GameDataManager::sharedGameDataManager()->setContinueBattleOption(option, switched->isOn());
            GameDataManager::sharedGameDataManager()->saveClientData();
        },
        "ui_nonpack/toggle_small_100px_tap.png"));
    toggle->setOn(GameDataManager::sharedGameDataManager()->getContinueBattleOption(option));
    toggle->setPosition(at);
}

}  // namespace

void PopupContinueBattleOption::initWindow() {
    enableWindow();  // Without the base's guidance.
    auto* frame = kit::image(this, "ui_nonpack/common_systempopup_bg.png");
    const float middle = frame->getContentWidth() / 2;
    const float top = frame->getContentHeight();
    auto* paper = kit::image(frame, "ui_nonpack/common_systempopup_paper.png", {middle, 134});
    kit::image(frame, "ui_nonpack/generalpopup_title.png", {middle, top - 30});
    kit::label(frame, kTitle, {.at = {middle, top - 18}, .size = 22, .color = palette::kGold});
    kit::button(frame, kit::kCloseButton, {2 * middle - 16, top - 18}, [this] { setDeleted(true); });

    kit::label(frame, kExplanation, {.at = {middle, 194}, .size = 15, .color = palette::kDarkBrown});
    kit::label(frame, kPriceCaption,
               {.at = {middle - 6, 168}, .size = 9, .color = palette::kBrown, .anchor = anchor::kRight});
    auto* plate =
        kit::image(frame, "ui_nonpack/common_pricetext_bg.png", {.at = {middle, 168}, .anchor = anchor::kLeft});
    kit::label(frame, kWarning, {.at = paper->getPosition(), .size = 9, .color = palette::kRed});
    kit::image(frame, "ui_nonpack/common_line_horizontal_572px.png", {middle, 126});
    for (int index = 0; index < std::ssize(kOptionCaptions); ++index) addOption(frame, index);

    const StageTemplate* stage = currentStage();
    // Without a stage the toggles and the close button are still there, but no price and no start
    // button.
    if (!stage) return;
    kit::amountTag(plate, ResourceType::Gold, stage->continue_gold,
                   {.at = plate->getContentCenter(), .size = 15, .color = palette::kGold});
    initStartButton(frame, *stage);
}

void PopupContinueBattleOption::initStartButton(Node* frame, const StageTemplate& stage) {
    auto* button =
        kit::button(frame, kit::kWideConfirmButton, {frame->getContentWidth() / 2, 32}, [this] { onStart(); });
    const Vec2 centre = button->getContentCenter();
    auto* cost = kit::amountTag(button, stage.use_type, stageEntry::cost(stage),
                                {.at = centre - Vec2{6, 0}, .size = 14, .anchor = anchor::kRight});
    m_startLabels = {cost->getLabel(), kit::label(button, stageEntry::kStartCaption,
                                                  {.at = centre, .size = 14, .anchor = anchor::kLeft})};
    refreshResource();
}

// Turns the start button's two labels red if either cost is not covered. It passes false for
// offerMore, as it is just a check for display, while onStart passes true. Until the button is
// built the list is empty and the call changes nothing.
void PopupContinueBattleOption::refreshResource() {
    const bool payable = currentStage() && canPay(*currentStage(), false);
    for (Node* label : m_startLabels) label->setColor(payable ? palette::kDarkBrown : palette::kRed);
}

void PopupContinueBattleOption::onStart() {
    const StageTemplate* stage = currentStage();
    if (!stage || !canPay(*stage, true)) return;
    // Disabled before the request goes out, so that a second tap cannot send another start while
    // the first is pending.
    disableWindow();
    onRefusal(this, Command::SingleStart, [this] {
        // After a refusal the popup takes input again, unless another popup has been opened over
        // it.
        if (PopupManager::sharedPopupManager()->GetLastestPopup() == this) enableWindow();
    });
    NetworkManager::sharedNetworkManager()->requestSinglePlayStart(stage->kind, true);
}
