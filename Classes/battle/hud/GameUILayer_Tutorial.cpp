#include "battle/hud/GameUILayer.h"

#include "battle/hud/EnergyBar.h"
#include "battle/hud/GameUIUnitButton.h"
#include "battle/hud/HudPanel.h"
#include "battle/hud/HudParts.h"
#include "battle/hud/NumenButton.h"
#include "battle/hud/UnitRow.h"

using namespace engine;
using namespace hud;

namespace {

constexpr TextId kUnitLesson{1100};
constexpr TextId kActiveSkillLesson{1101};
constexpr std::array kTopSkillLessons{TextId{1102}, TextId{1103}};
constexpr TextId kNumenLesson{1104};

constexpr float kUnitLessonY = 76;
constexpr float kSkillLessonY = 182;

TextId orElse(TextId text, TextId fallback) {
    return text != TextId{} ? text : fallback;
}

}  // namespace

void GameUILayer::createTutorialMessage(TextId text, float y) {
    removeAndClear(m_tutorialMessage);
    m_tutorialMessage = kit::group(this, fromCenter(0, y), kPanelZ);
    const Node* band = kit::image(m_tutorialMessage, "ui_nonpack/sysmsg_text_bg.png");
    kit::label(m_tutorialMessage, text, {.size = 11, .fit = band->getContentWidth()});
}

void GameUILayer::teach(Node* control, TextId message) {
    endTeaching();
    createTutorialMessage(message, kSkillLessonY);
    if (control) m_tutorialHint = tapHint(control, {}, 1, 1.5f, 100);
}

void GameUILayer::endTeaching() {
    removeAndClear(m_tutorialMessage);
    removeAndClear(m_tutorialHint);
}

void GameUILayer::initTutorialUnitButton(TextId message) {
    initBottomUnitButtons();
    initBottomEnergy();
    if (m_unitRow) m_unitRow->setAutoMode(false);
    m_bottomLayer->slideIn();
    createTutorialMessage(orElse(message, kUnitLesson), kUnitLessonY);
}

void GameUILayer::hideTutorialUnitButton() {
    log("[GameUILayer::hideTutorialUnitButton]");
    m_bottomLayer->slideOut();
    endTeaching();
}

bool GameUILayer::isTutorialUseUnitButton() const {
    const GameUIUnitButton* asked = m_unitRow ? m_unitRow->button(m_tutorialUnitType) : nullptr;
    return asked && asked->isTutorialUse();
}

bool GameUILayer::isTutorialUseAllUnitButton() const {
    return !m_unitRow || std::ranges::all_of(m_unitRow->buttons(), [](const GameUIUnitButton* button) {
        return !button->face() || button->isTutorialUse();
    });
}

void GameUILayer::initTutorialTankSkill(TextId message) {
    initCannonFrame();
    refreshCannonNeedle();
    initTankTopSkill();
    for (int button : {1, 2}) disableTankTopSkillBtn(button);
    m_leftLayer->slideIn();
    teach(m_activeSkill, orElse(message, kActiveSkillLesson));
}

void GameUILayer::teachTopSkill(int button) {
    if (!player().isTutorial()) return;  // Skipped in the meantime.
    log("[GameUILayer::onTutorialSkill{}]", button);
    SkillButton* skill = topSkill(button);
    if (skill) skill->setReady(true);
    teach(skill, kTopSkillLessons[button - 1]);
}

void GameUILayer::hideTutorialTankSkill() {
    m_leftLayer->slideOut();
    endTeaching();
}

void GameUILayer::initTutorialNumenSkill(TextId message) {
    removeAndClear(m_energyBar);
    removeAndClear(m_unitRow);
    initNumenButton();
    m_bottomLayer->slideIn();
    teach(m_numen, orElse(message, kNumenLesson));
}

void GameUILayer::hideTutorialNumenSkill() {
    m_bottomLayer->slideOut();
    endTeaching();
}
