/*
 * Shows a skill with its icon, text, required level and price in gold, and asks for a
 * confirmation. It keeps no choice of its own: the war machine is the unit at index 0 of
 * TeamUIManager, and the slot is read from the open PopupTeamTankSkillUpgradeWindow. It sends no
 * request either. onLearn closes the popup and sends a refresh code, which the upgrade popup
 * answers by checking the gold and asking the server.
 */
#include "popups/units/machines/PopupTeamSkillWindow.h"

#include "data/items/ItemDataTank.h"
#include "data/player/ResourceManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/text/CharMapLabel.h"
#include "foundation/Text.h"
#include "foundation/UtilString.h"
#include "foundation/vocabulary/Palette.h"
#include "popups/units/machines/PopupTeamTankSkillUpgradeWindow.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/SkillTemplate.h"
#include "templates/TankTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"

using namespace engine;

namespace {

const PopupRow<PopupTeamSkillWindow> kRow{PopupType::TankSkill};

constexpr TextId kTitle{8658};
constexpr TextId kNeedsTankLevel{8655};
constexpr TextId kLearn{8703};

constexpr Color3 kTitleColor{251, 192, 25};
constexpr Color3 kRequirementColor{255, 108, 79};

}  // namespace

void PopupTeamSkillWindow::initWindow() {
    PopupBaseWindow::initWindow();
    m_background = kit::image(this, "ui_nonpack/common_systempopup_bg.png");
    kit::label(m_background, kTitle, {.at = {162, 214}, .size = 24, .color = kTitleColor, .box = {220, 40}});

    // Stays 0 when no war machine or template is found, because the button below is built in any
    // case and needs a number.
    int cost = 0;
    SceneManager* scenes = SceneManager::sharedSceneManager();
    // The cast gives null when the unit at index 0 is not a war machine, and the condition below
    // then skips the whole description.
    const auto tank =
        std::dynamic_pointer_cast<ItemDataTank>(TeamUIManager::sharedTeamUIManager()->getUnitDataWithIndex(0));
    if (scenes->getCurrentSceneType() == SceneType::TeamSettingTank && getType() == PopupType::TankSkill && tank) {
        const auto* skills = PopupManager::sharedPopupManager()->findPopupAs<PopupTeamTankSkillUpgradeWindow>(
            PopupType::TankSkillUpgrade);
        // Falls back to slot 0 when the upgrade popup is not open. The slot indexes the skills and
        // the skill levels directly, without the shift by one that the upgrade popup uses for its
        // panels.
        const int slot = skills ? skills->getSeletectSkillIndex() : 0;
        const TemplateManager& tables = *TemplateManager::sharedTemplateManager();
        const TankTemplate* row = tables.findTankTemplate(tank->m_templateId);
        const SkillTemplate* skill =
            row ? tables.findSkillTemplate(row->skills[static_cast<std::size_t>(slot)]) : nullptr;
        // The price is that of the level to be reached: a skill at level 0 asks for the price of
        // level 1. It depends only on the template row, so it is set even if the skill itself is
        // not found.
        if (row) cost = row->getSkillUpgradeGold(tank->m_skillLevels[static_cast<std::size_t>(slot)] + 1);
        // A missing skill leaves out the icon and the texts, but the popup can still be closed.
        if (check(skill != nullptr, "PopupTeamSkillWindow: no skill for the slot")) {
            kit::image(m_background, kit::uiFile(skill->icon), {84, 146});
            kit::label(m_background, skill->text1_id,
                       {.at = {113, 250}, .size = 18, .color = palette::kBrown, .anchor = {0, 5}});
            kit::label(m_background, skill->text2_id,
                       {.at = {113, 127},
                        .size = 11,
                        .color = palette::kBrown,
                        .anchor = {0, 0.5f},
                        .box = {150, 70},
                        .align = HAlign::Left});
            kit::label(m_background, formatText(kNeedsTankLevel, skill->require_lv),
                       {.at = {113, 160}, .size = 12, .color = kRequirementColor, .anchor = {0, 5}});
        }
    }

    kit::Button* learn =
        kit::button(m_background,
                    {.image = "ui_nonpack/common_b_label_normal.png", .pressed = "ui_nonpack/common_b_label_over.png"},
                    Vec2{162, 54}, [this] { onLearn(); });
    kit::image(learn, ResourceManager::getSmallResourceIconName(ResourceType::Gold),
               {.at = {18, 17}, .anchor = {0, 0}});
    // If the digits cannot be created, the button goes without its price and still works.
    if (auto* digits = CharMapLabel::create(UtilString::getNumberString(cost, true),
                                            "ui_nonpack/common_number_32pt.png", {10, 16}, '.')) {
        learn->addChild(digits);
        digits->setAnchorPoint({0, 0});
        digits->setPosition(40, 19);
        digits->setColor(palette::kGold);
    }
    kit::label(learn, kLearn,
               {.at = {90, 12},
                .size = 16,
                .color = palette::kGold,
                .anchor = {0, 0},
                .box = {80, 25},
                .align = HAlign::Center});
    kit::button(m_background, kit::kCloseButton, {302, 229}, [this] { setDeleted(true); });
}

// Carries neither slot nor price: the upgrade popup still holds the selected slot and works out
// the price again. The popup is marked as deleted before the message goes out, so it already
// counts as closed while the answer is handled.
void PopupTeamSkillWindow::onLearn() {
    setDeleted(true);
    PopupManager::sharedPopupManager()->refreshPopup(RefreshCode::TankSkillUpgradeConfirmed);
}
