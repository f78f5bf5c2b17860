/*
 * Shows the skills of the war machine at index 0 of TeamUIManager, one panel for each slot, and
 * raises them for gold. The panels are built once, hidden and with tagged parts, and __Refresh
 * fills them by tag at the start and after each upgrade. A tap sends the request directly for a
 * learnt skill; for an unlearnt one it opens a question, whose answer returns through
 * refreshPopup. A network flag in TeamUIManager keeps a second request from starting while one is
 * under way.
 */
#include "popups/units/machines/PopupTeamTankSkillUpgradeWindow.h"

#include "data/items/ItemDataTank.h"
#include "data/player/ResourceManager.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "foundation/SoundManager.h"
#include "foundation/Text.h"
#include "foundation/UtilString.h"
#include "foundation/vocabulary/Palette.h"
#include "net/NetworkManager.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/SkillTemplate.h"
#include "templates/TankTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/SceneManager.h"
#include "ui/frame/ResourceCounter.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

const PopupRow<PopupTeamTankSkillUpgradeWindow> kRow{PopupType::TankSkillUpgrade};

constexpr TextId kTitle{11523};
constexpr TextId kLevelCaption{8632};
constexpr TextId kNow{8706};
constexpr TextId kNext{8707};
constexpr TextId kNeedsTankLevel{8710};
constexpr TextId kMastered{626};
constexpr TextId kLearn{6904};
constexpr TextId kSkillRaised{8725};

// Tags by which __Refresh finds the parts again. Those from 100 are children of a panel, those
// from 200 children of its button. The button itself is tagged with its slot number inside the
// same panel, so these values have to stay clear of the slot numbers.
enum PanelPart {
    kIcon = 100,
    kName = 101,
    kLevel = 102,
    kNowLine = 103,
    kNowText = 104,
    kArrow = 105,
    kNextLine = 106,
    kNextText = 107,
    kRequirement = 108,
    kMasteredMark = 109,
    kCost = 200,
    kLearnCaption = 201,
};

constexpr Color3 kInk{61, 43, 43};

TeamUIManager& team() {
    return *TeamUIManager::sharedTeamUIManager();
}

// Fetched anew for every use and never stored in the popup, so each step sees the current levels.
// Null when the unit at index 0 is missing or is not a war machine.
std::shared_ptr<ItemDataTank> handedTank() {
    return std::dynamic_pointer_cast<ItemDataTank>(team().getUnitDataWithIndex(0));
}

const TankTemplate* templateOf(const ItemDataTank& tank) {
    return TemplateManager::sharedTemplateManager()->findTankTemplate(tank.m_templateId);
}

// Null when there is no child with this tag or when that child is not a label. The panel itself
// must not be null.
Label* labelOf(Node* panel, int tag) {
    return dynamic_cast<Label*>(panel->getChildByTag(tag));
}

}  // namespace

// Sets up the shared network flag before any tap can ask for it.
PopupTeamTankSkillUpgradeWindow::PopupTeamTankSkillUpgradeWindow() {
    team().initNetworkUse();
}

// The order matters: the main layer creates m_background, to which the next two steps attach their
// nodes, and __Refresh writes into the panels that __InitSkillLayer has made.
void PopupTeamTankSkillUpgradeWindow::initWindow() {
    PopupBaseWindow::initWindow();
    __InitMainLayer();
    __InitResourceUI();
    __InitSkillLayer();
    __Refresh();
}

void PopupTeamTankSkillUpgradeWindow::__InitMainLayer() {
    m_background = kit::image(this, "ui_nonpack/common_popupmenu_bg.png");
    kit::label(m_background, kTitle, {.at = {7, 297}, .size = 24, .color = palette::kGold, .anchor = anchor::kLeft});
    kit::button(m_background, kit::kCloseButton, {452, 298}, [this] { onClose(); });
}

void PopupTeamTankSkillUpgradeWindow::__InitResourceUI() {
    // Builds one counter of the top bar and ties it to its shop. The store is captured by value,
    // because the handler runs long after this call has returned.
    const auto counter = [this](TopSlot slot, Vec2 at, float plusX, PopupType store) {
        ResourceCounter* box = ResourceCounter::create(slot, false);
        m_background->addChild(box);
        box->setPosition(at);
        box->centreAmount(plusX);
        box->setGuarded(false);
        // The counter's own sound is off because the handler plays the click itself, and only
        // after the test of m_enabled. A tap on a disabled popup therefore stays silent.
        box->setSound(SoundId::None);
        box->setTapHandler([this, store] {
            if (!m_enabled) return;
            kit::playClick();
            kit::open(store);
        });
        return box;
    };
    m_gold = counter(TopSlot::Gold, {293, 293}, 74, PopupType::StoreGold);
    m_diamonds = counter(TopSlot::Diamond, {372, 293}, 60, PopupType::StoreDiamonds);
    // No prices have been noted at this point of the set-up, so this call only fills in the two
    // amounts.
    refreshResource();
}

void PopupTeamTankSkillUpgradeWindow::__InitSkillLayer() {
    // Slots count from 1 but the arrays from 0: slot 2 is m_panels[1] and stands at x 89 + 148 =
    // 237.
    for (int slot = 1; slot <= kSlots; ++slot) {
        Sprite* panel = kit::image(m_background, "ui_nonpack/tank_tankskill_bg.png",
                                   {89 + 148 * static_cast<float>(slot - 1), 160});
        m_panels[static_cast<std::size_t>(slot - 1)] = panel;
        kit::image(panel, "ui_nonpack/b_skill_null.png", {.at = {28, 193}, .scale = 0.6f})->setTag(kIcon);
        kit::label(panel, "", {.at = {48, 200}, .size = 12, .color = kInk, .anchor = anchor::kLeft, .fit = 90})
            ->setTag(kName);
        kit::label(panel, "", {.at = {48, 184}, .size = 10, .color = palette::kBrown, .anchor = anchor::kLeft})
            ->setTag(kLevel);
        kit::label(panel, "", {.at = {10, 156}, .size = 11, .color = palette::kBrown, .anchor = anchor::kLeft})
            ->setTag(kNowLine);
        kit::label(panel, "",
                   {.at = {10, 146}, .size = 9, .color = palette::kBrown, .anchor = anchor::kTopLeft, .box = {124, 0}})
            ->setTag(kNowText);
        kit::image(panel, "ui_nonpack/tank_tankskill_arrow.png", {72, 89})->setTag(kArrow);
        kit::label(panel, "", {.at = {10, 68}, .size = 11, .color = kInk, .anchor = anchor::kLeft})->setTag(kNextLine);
        kit::label(panel, "", {.at = {10, 58}, .size = 9, .color = kInk, .anchor = anchor::kTopLeft, .box = {124, 0}})
            ->setTag(kNextText);

        // The slot is captured by value, so each button keeps its own number after the loop has
        // moved on.
        kit::Button* button =
            kit::button(panel, kit::kWideConfirmButton, {72, -17}, [this, slot] { onSkillLevelUp(slot); });
        button->setTag(slot);
        button->setGuarded(false);
        // onSkillLevelUp plays the click itself once it has accepted the tap, so the button must
        // not add a second sound.
        button->setSound(SoundId::None);
        kit::image(button, ResourceManager::getSmallResourceIconName(ResourceType::Gold), {20, 20});
        kit::label(button, "", {.at = {30, 20}, .size = 13, .color = kInk, .anchor = anchor::kLeft})->setTag(kCost);
        kit::label(button, kLearn, {.at = {120, 20}, .size = 13, .color = kInk, .anchor = anchor::kRight})
            ->setTag(kLearnCaption);
        m_levelUpButtons[static_cast<std::size_t>(slot - 1)] = button;

        // The requirement, the mastered mark and the button share the same spot. __RefreshBottomUI
        // shows exactly one of them for each state.
        kit::label(panel, "", {.at = {72, -17}, .size = 11, .color = palette::kRed})->setTag(kRequirement);
        kit::label(panel, kMastered, {.at = {72, -17}, .size = 15, .color = palette::kGold})->setTag(kMasteredMark);
        // Hidden until __Refresh finds a skill for the slot, so the empty labels never show.
        panel->setVisible(false);
    }
}

// Brings all panels up to date with the machine's current levels. Without a machine or its
// template it changes nothing, and the panels stay as they were.
void PopupTeamTankSkillUpgradeWindow::__Refresh() {
    const auto tank = handedTank();
    const TankTemplate* row = tank ? templateOf(*tank) : nullptr;
    if (!tank || !row) return;
    const TemplateManager& tables = *TemplateManager::sharedTemplateManager();
    // __RefreshBottomUI adds the price labels again below; without this line each refresh would
    // leave the old entries in the list beside the new ones.
    m_costs.clear();

    for (int slot = 1; slot <= kSlots; ++slot) {
        Sprite* panel = m_panels[static_cast<std::size_t>(slot - 1)];
        // Hiding comes first, so that both continue statements below leave the slot hidden. Only a
        // slot that is filled to the end is shown again.
        panel->setVisible(false);
        // The template's lists are indexed by the slot itself, whereas m_panels above needs the
        // slot less one.
        const int skillId = row->skills[static_cast<std::size_t>(slot)];
        if (skillId == 0) continue;
        const int level = tank->m_skillLevels[static_cast<std::size_t>(slot)];
        const int highest = row->skill_max_lvs[static_cast<std::size_t>(slot)];
        // Each skill level has its own row, with consecutive ids. If the slot holds id 500, level
        // 3 is row 502, and the next level, looked up further down as skillId + level, is row 503.
        const SkillTemplate* skill = tables.findSkillTemplate(skillId + level - 1);
        if (!skill) continue;

        // The icon is replaced and not altered. The new one has to get the same tag, or the next
        // refresh could not remove it and the pictures would pile up.
        panel->removeChildByTag(kIcon);
        kit::image(panel, kit::uiFile(skill->icon), {.at = {28, 193}, .scale = 0.6f})->setTag(kIcon);
        labelOf(panel, kName)->setText(formatText(skill->text1_id));
        labelOf(panel, kLevel)->setText(fmt::format("{}. {}/{}", formatText(kLevelCaption), level, highest));
        labelOf(panel, kNowLine)->setText(formatText(kNow, level));
        labelOf(panel, kNowText)->setText(formatText(skill->text2_id));
        panel->getChildByTag(kArrow)->setVisible(level != highest);

        // This state remains when the level equals the highest one; the branch below replaces it
        // in every other case.
        Bottom state = Bottom::Mastered;
        int value = 0;
        Label* nextLine = labelOf(panel, kNextLine);
        Label* nextText = labelOf(panel, kNextText);
        nextLine->setVisible(level != highest);
        nextText->setVisible(level != highest);
        if (level != highest) {
            nextLine->setText(formatText(kNext, level + 1));
            const SkillTemplate* next = tables.findSkillTemplate(skillId + level);
            // If the next level has no row, its text is emptied, so that nothing remains from an
            // earlier refresh.
            nextText->setText(next ? formatText(next->text2_id) : "");
            const int needed = row->getSkillUpgradeLevel(slot, level + 1);
            // The machine's level decides before gold does. If level 3 of the skill needs a
            // machine of level 15, one of level 14 shows the requirement 15, and one of level 15
            // shows the price of skill level 3.
            if (tank->m_level >= needed) {
                state = Bottom::Cost;
                value = row->getSkillUpgradeGold(level + 1);
            } else {
                state = Bottom::Requirement;
                value = needed;
            }
        }
        __RefreshBottomUI(slot, state, value);
        panel->setVisible(true);
    }
}

// The meaning of value depends on the state: an amount of gold for Cost, a level of the war
// machine for Requirement, and nothing for Mastered, where it is not read.
void PopupTeamTankSkillUpgradeWindow::__RefreshBottomUI(int slot, Bottom state, int value) {
    Sprite* panel = m_panels[static_cast<std::size_t>(slot - 1)];
    kit::Button* button = m_levelUpButtons[static_cast<std::size_t>(slot - 1)];
    Label* requirement = labelOf(panel, kRequirement);
    Node* mastered = panel->getChildByTag(kMasteredMark);
    if (!requirement || !mastered || !button) return;

    button->setVisible(state == Bottom::Cost);
    requirement->setVisible(state == Bottom::Requirement);
    mastered->setVisible(state == Bottom::Mastered);
    if (state == Bottom::Cost) {
        Label* cost = labelOf(button, kCost);
        Label* caption = labelOf(button, kLearnCaption);
        // Too little gold turns the price and the caption red but leaves the button active; the
        // gold is checked again after the tap.
        cost->setText(UtilString::getNumberString(value));
        const bool enough = ResourceManager::getInstance()->IsEnough(ResourceType::Gold, value, false);
        for (Label* label : {cost, caption}) {
            label->setColor(enough ? kInk : palette::kRed);
            // Both labels are noted with the amount, so that refreshResource can recolour them
            // when the gold changes without building the panels anew.
            m_costs.push_back({.type = ResourceType::Gold, .amount = value, .label = label, .color = kInk});
        }
    } else if (state == Bottom::Requirement) {
        requirement->setText(formatText(kNeedsTankLevel, value));
    }
}

// Neither the highest level nor the machine's level is tested here, because __RefreshBottomUI
// shows the button only in the Cost state, where both conditions are met.
void PopupTeamTankSkillUpgradeWindow::onSkillLevelUp(int slot) {
    if (!m_enabled || team().isNetworkUse()) return;
    kit::playClick();
    // Stored before any of the returns below. The question popup reads this slot to know which
    // skill to show, and requestSkillLevelUp uses it once the player has agreed.
    m_selectedSlot = slot;
    const auto tank = handedTank();
    const TankTemplate* row = tank ? templateOf(*tank) : nullptr;
    if (!tank || !row) return;
    const int level = tank->m_skillLevels[static_cast<std::size_t>(slot)];
    // Level 0 means that the skill is not learnt yet. The question comes first and gold is checked
    // only after the answer, in requestSkillLevelUp.
    if (level == 0) return kit::open(PopupType::TankSkill);
    if (!ResourceManager::getInstance()->IsEnough(ResourceType::Gold, row->getSkillUpgradeGold(level + 1), true))
        return;
    // The flag goes up before the request leaves, so a second tap in the meantime ends at the
    // first line of this method.
    team().setNetworkUse(true);
    NetworkManager::sharedNetworkManager()->requestTankSkillLevelUp(tank->m_uniqueId, slot);
}

// Runs when the question popup reports a yes. It does not test m_enabled, since this popup may
// still be disabled by the question at that moment. Machine, level and price are read again,
// because they may have changed while the question was open.
void PopupTeamTankSkillUpgradeWindow::requestSkillLevelUp() {
    if (team().isNetworkUse()) return;
    const auto tank = handedTank();
    const TankTemplate* row = tank ? templateOf(*tank) : nullptr;
    if (!tank || !row) return;
    const int level = tank->m_skillLevels[static_cast<std::size_t>(m_selectedSlot)];
    if (!ResourceManager::getInstance()->IsEnough(ResourceType::Gold, row->getSkillUpgradeGold(level + 1), true))
        return;
    team().setNetworkUse(true);
    NetworkManager::sharedNetworkManager()->requestTankSkillLevelUp(tank->m_uniqueId, m_selectedSlot);
}

// Handles two codes and ignores all others: the yes from the question popup, and the news that a
// level has been gained.
void PopupTeamTankSkillUpgradeWindow::refreshPopup(RefreshCode code, RefreshData*) {
    if (code == RefreshCode::TankSkillUpgradeConfirmed) return requestSkillLevelUp();
    if (code != RefreshCode::TankSkillLevelledUp) return;
    // The upgrade has come through, so the next request may start. __Refresh comes at the end and
    // shows the new level and the price of the one after it.
    team().setNetworkUse(false);
    SoundManager::getInstance()->playEffect(SoundId::LevelUp);
    SceneManager::sharedSceneManager()->showSystemMessage(formatText(kSkillRaised), 0);
    __Refresh();
}

// Can run before the counters exist, hence the null tests. It applies the same rule for the
// colours as __RefreshBottomUI, and the two have to stay alike.
void PopupTeamTankSkillUpgradeWindow::refreshResource() {
    if (m_gold) m_gold->refreshAmount();
    if (m_diamonds) m_diamonds->refreshAmount();
    for (const RefreshLabelSet& cost : m_costs) {
        // A noted label may no longer exist, in which case its entry is passed over.
        if (Node* label = cost.label.get()) {
            const bool enough = ResourceManager::getInstance()->IsEnough(ResourceType::Gold, cost.amount, false);
            label->setColor(enough ? kInk : palette::kRed);
        }
    }
}

void PopupTeamTankSkillUpgradeWindow::disableWindow() {
    PopupBaseWindow::disableWindow();
    // Stops the taps on the counters and on the upgrade buttons, whose handlers test this flag
    // themselves.
    m_enabled = false;
}

void PopupTeamTankSkillUpgradeWindow::enableWindow() {
    PopupBaseWindow::enableWindow();
    m_enabled = true;
}

// Refreshes the scene behind on every close, whether or not a skill was raised, so the scene has
// to cope with this code when nothing has changed.
void PopupTeamTankSkillUpgradeWindow::onClose() {
    setDeleted(true);
    SceneManager::sharedSceneManager()->RefreshScene(RefreshCode::TankSkillLevelledUp);
}
