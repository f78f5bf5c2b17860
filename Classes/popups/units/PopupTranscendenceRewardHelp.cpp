/*
 * Shows what a hero earns at each of five transcendence steps, for the unit that `TeamUIManager`
 * names as its main one. The window is built once, in `initWindow`: the unit is looked up, then
 * the background is made, to which the title, the hero's icon and the row of rewards are attached.
 * The unit's transcendence level decides which rewards look received and which is next. Pressing a
 * reward shows its tooltip until the finger is lifted, and the close button and the Back key share
 * one way out.
 */
#include "popups/units/PopupTranscendenceRewardHelp.h"

#include <algorithm>

#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "engine/scene/Sprite.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilString.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/rewards/RewardMailTemplate.h"
#include "ui/PopupTable.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"

using namespace engine;

namespace {

const PopupRow<PopupTranscendenceRewardHelp> kRow{PopupType::TranscendenceRewardHelp};

constexpr TextId kTitle{720003017};
constexpr TextId kExplanation{720003018};
// The row's spacing fits five steps, and a character's `transcendence_reward_mails` is read at
// indices 0 to 4.
constexpr int kSteps = 5;
constexpr int kItemCategory = 16;
constexpr int kUnitCategory = 11;

TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

/// The first entry of the step's mail, if it names an item or a hero that exists.
const RewardMailTemplate::Entry* rewardOf(const CharacterTemplate& character, int step) {
    const RewardMailTemplate* mail = tables().findRewardMailTemplate(character.transcendence_reward_mails[step]);
    if (!mail) return nullptr;
    // Further entries of the mail are not shown.
    const RewardMailTemplate::Entry& reward = mail->items[0];
    if (reward.id < 1) return nullptr;
    const int category = TemplateManager::getCategoryByTemplateID(reward.id);
    // The id must also exist in the table of its category. Without a valid reward the step keeps
    // its star and arrow but gets no button.
    if (category == kItemCategory && tables().findItemTemplate(reward.id)) return &reward;
    if (category == kUnitCategory && tables().findCharacterTemplate(reward.id)) return &reward;
    return nullptr;
}

}  // namespace

void PopupTranscendenceRewardHelp::initWindow() {
    PopupBaseWindow::initWindow();
    m_enabled = true;
    // If no unit is found, `makeIcon` and `makeRewards` draw nothing, and the window still opens
    // with its title, explanation and close button.
    m_unit = ItemDataManager::sharedItemDataManager()->find<ItemDataUnit>(
        TeamUIManager::sharedTeamUIManager()->GetMainUniqueId());
    m_background = kit::image(this, "ui_nonpack/common_new_systempopup_bg.png", getContentSize().center());
    kit::image(m_background, "ui_nonpack/common_systempopup_paper_l.png", Vec2{170, 113});
    initTitle();
    initBg();
    initCloseBtn();
    makeIcon();
    makeRewards();
}

void PopupTranscendenceRewardHelp::initTitle() {
    kit::image(m_background, "ui_nonpack/common_rewardpopup_title_s.png", Vec2{170, 240});
    kit::label(m_background, kTitle, {.at = {170, 249}, .size = 22});
}

void PopupTranscendenceRewardHelp::initBg() {
    kit::image(m_background, "ui_nonpack/common_line_horizontal_572px.png", Vec2{170, 93});
    kit::label(m_background, kExplanation, {.at = {170, 105}, .size = 9, .color = palette::kBrown, .fit = 280});
}

void PopupTranscendenceRewardHelp::initCloseBtn() {
    kit::Button* close = kit::button(m_background, kit::kCloseButton, {320, 247}, [this] { onClose(); });
    close->setZOrder(1);
    // `onClose` plays the click, so that the Back key sounds the same as the button.
    close->setSound(SoundId::None);
}

void PopupTranscendenceRewardHelp::makeIcon() {
    const CharacterTemplate* character = m_unit ? tables().findCharacterTemplate(m_unit->m_templateId) : nullptr;
    if (!character) return;
    Sprite* frame = kit::image(m_background, UtilGame::getTierUnitBGSpriteName(character->tier),
                               {.at = {170, 169}, .scale = 1.12f});
    kit::image(frame, UtilString::getUnitIconFilename(character->resource_name),
               {.at = frame->getContentCenter(), .z = 2});
    // The star is that of the step being worked towards: at level 2 it is star 3, the same one
    // that stands over the highlighted reward.
    kit::image(frame, UtilGame::getTranscendenceStarIconSpriteName(m_unit->m_transcendenceLevel + 1),
               {.at = {frame->getContentSize().width / 2, 50}, .z = 2});
    kit::label(
        m_background, character->text1_id,
        {.at = {170, 127}, .size = 14, .color = TeamUIManager::getTierColor(character->tier), .outline = true, .z = 1});
}

// Lays the steps out from left to right, centred at x = 50, 110, 170, 230 and 290. At level 2,
// steps 0 and 1 are covered and ticked, step 2 is highlighted, and steps 3 and 4 are plain.
void PopupTranscendenceRewardHelp::makeRewards() {
    const CharacterTemplate* character = m_unit ? tables().findCharacterTemplate(m_unit->m_templateId) : nullptr;
    if (!character) return;
    const int earned = m_unit->m_transcendenceLevel;
    for (int step = 0; step < kSteps; ++step) {
        const float x = 50 + 60.0f * step;
        if (const RewardMailTemplate::Entry* reward = rewardOf(*character, step)) {
            const bool isUnit = TemplateManager::getCategoryByTemplateID(reward->id) == kUnitCategory;
            // Called twice below, because the button's normal and pressed faces each need a node
            // of their own.
            const auto makeIcon = [&] {
                Node* icon =
                    TeamUIManager::getRewardItemSprite(reward->id, reward->count, EItemBackgroundType::Slot, false);
                // An empty node stands in for a missing picture, so that the button still gets
                // both faces.
                if (!icon) return make<Node>();
                const Vec2 middle = icon->getContentSize().center();
                if (step < earned) {
                    // A hero's icon gets the cover and the tick at higher z than an item's, with
                    // the tick added last so that it lies over the cover.
                    kit::image(icon, "ui_nonpack/item_slot_disable.png", {.at = middle, .z = isUnit ? 4 : 0})
                        ->setOpacity(220);
                    kit::image(icon, "ui_nonpack/common_rewardcomplete_icon.png",
                               {.at = middle + Vec2{-8, 8}, .z = isUnit ? 5 : 0});
                } else if (step == earned) {
                    kit::image(icon, "ui_nonpack/item_slot_tap.png", middle);
                }
                return icon;
            };
            // The button has no action. It serves for its highlight, by which `onTouchesBegan`
            // recognises the pressed reward.
            kit::Button* item = kit::faceButton(m_background, makeIcon(), makeIcon(), {x, 51}, {});
            // The tag carries the reward's template id to the tooltip.
            item->setTag(reward->id);
            item->setSound(SoundId::None);
            item->setPassesTouchesOn(true);
            // Steps without a reward add nothing, so an index in this list is not a step number.
            m_rewards.push_back(item);
        }
        kit::image(m_background, UtilGame::getTranscendenceStarIconSpriteName(step + 1), Vec2{x, 80});
        // Arrows stand halfway between two steps, the first at 80 between 50 and 110. The last
        // step has none after it.
        if (step < kSteps - 1)
            kit::image(m_background, "ui_nonpack/transcendence_rewardpopup_arrow.png", Vec2{80 + 60.0f * step, 51});
    }
}

// Relies on the pressed button being highlighted by the time the search runs. The check for an
// empty list of touches protects the call of `front` below.
void PopupTranscendenceRewardHelp::onTouchesBegan(const Touches& touches) {
    PopupBaseWindow::onTouchesBegan(touches);
    if (!m_enabled || touches.empty()) return;
    const auto held = std::ranges::find_if(m_rewards, &kit::Button::isHighlighted);
    if (held != m_rewards.end())
        SceneManager::sharedSceneManager()->ShowToolTip((*held)->getTag(), touches.front().location);
}

// Hides the tooltip wherever the finger is lifted, even if it has left the reward.
void PopupTranscendenceRewardHelp::onTouchesEnded(const Touches& touches) {
    PopupBaseWindow::onTouchesEnded(touches);
    SceneManager::sharedSceneManager()->hideToolTip();
}

void PopupTranscendenceRewardHelp::onKeyReleased(KeyCode key) {
    if (key == KeyCode::Back) onClose();
}

// Clearing `m_enabled` makes a second call do nothing, as when Back follows the button before the
// popup is gone. It also keeps `onTouchesBegan` from opening a tooltip over a closing window.
void PopupTranscendenceRewardHelp::onClose() {
    if (!m_enabled || isDeleted()) return;
    kit::playClick();
    m_enabled = false;
    setDeleted(true);
}
