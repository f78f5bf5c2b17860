/*
 * Shows the battle lessons for units, tank skills and the numen button. The init methods prepare a
 * panel, slide it in and put up a message; the skill and numen lessons add a tap hint through
 * teach. The hide methods slide the panel out and clear both. There is one message and one hint at
 * a time, since creating either first releases its predecessor.
 */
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

// The kinds of tap hint, as the lessons count them
constexpr int kActiveSkillPoint = 2;
constexpr int kNumenPoint = 5;

constexpr float kUnitLessonY = 76;
constexpr float kSkillLessonY = 182;

// A default TextId counts as "no text given", which lets callers of the init methods leave the
// message to the lesson.
TextId orElse(TextId text, TextId fallback) {
    return text != TextId{} ? text : fallback;
}

}  // namespace

void GameUILayer::createTutorialMessage(TextId text, float y) {
    releaseTutorialMessage();
    m_tutorialMessage = kit::group(this, fromCenter(0, y));
    kit::image(m_tutorialMessage, "ui_nonpack/sysmsg_text_bg.png");
    kit::label(m_tutorialMessage, text, {.size = 11});
}

void GameUILayer::releaseTutorialMessage() {
    removeAndClear(m_tutorialMessage);
}

void GameUILayer::createTutorialPoint(int kind) {
    releaseTutorialPoint();
    struct Point {
        HudPanel* layer;
        Vec2 at;
    };
    const std::array points{
        Point{m_leftLayer, {33, 215}},
        Point{m_leftLayer, {32, 156}},
        Point{m_leftLayer, {32, 108}},
        Point{m_bottomLayer, fromCenter(167, 37)},
    };
    // Kinds 2 to 5 map to entries 0 to 3; kind 5, the numen point, takes the last one on the
    // bottom panel. Anything else has already lost the old hint and gets no new one.
    if (kind < kActiveSkillPoint || kind >= kActiveSkillPoint + std::ssize(points)) return;
    const Point& point = points[kind - kActiveSkillPoint];
    m_tutorialHint = tapHint(point.layer, point.at, 1, 1.5f, 100);
}

void GameUILayer::releaseTutorialPoint() {
    removeAndClear(m_tutorialHint);
}

void GameUILayer::teach(int pointKind, TextId message) {
    endTeaching();
    createTutorialMessage(message, kSkillLessonY);
    createTutorialPoint(pointKind);
}

void GameUILayer::endTeaching() {
    releaseTutorialMessage();
    releaseTutorialPoint();
}

void GameUILayer::initTutorialUnitButton(TextId message) {
    initBottomUnitButtons();
    initBottomEnergy();
    // The row can be missing here, because initBottomUnitButtons builds none on stages that don't
    // use energy.
    if (m_unitRow) m_unitRow->setAutoMode(false);
    m_bottomLayer->slideIn();
    createTutorialMessage(orElse(message, kUnitLesson), kUnitLessonY);
}

void GameUILayer::hideTutorialUnitButton() {
    log("[GameUILayer::hideTutorialUnitButton]");
    m_bottomLayer->slideOut();
    endTeaching();
}

// Without a row, or without a button of the asked type, the answer is no, so a wait on this does
// not end by itself.
bool GameUILayer::isTutorialUseUnitButton() const {
    const GameUIUnitButton* asked = m_unitRow ? m_unitRow->button(m_tutorialUnitType) : nullptr;
    return asked && asked->isTutorialUse();
}

// Slots without a face can't be used and count as done. A missing row also counts as done, unlike
// in isTutorialUseUnitButton.
bool GameUILayer::isTutorialUseAllUnitButton() const {
    return !m_unitRow || std::ranges::all_of(m_unitRow->buttons(), [](const GameUIUnitButton* button) {
        return !button->face() || button->isTutorialUse();
    });
}

void GameUILayer::initTutorialTankSkill(TextId message) {
    initCannonFrame();
    refreshCannonNeedle();
    initTankTopSkill();
    enableTankActiveSkillBtn();
    // The top skills stay disabled until teachTopSkill enables them one at a time.
    for (int button : {1, 2}) disableTankTopSkillBtn(button);
    m_leftLayer->slideIn();
    teach(kActiveSkillPoint, orElse(message, kActiveSkillLesson));
}

void GameUILayer::onTutorialSkill1() {
    log("[GameUILayer::onTutorialSkill1]");
    teachTopSkill(1);
}

void GameUILayer::onTutorialSkill2() {
    log("[GameUILayer::onTutorialSkill2]");
    teachTopSkill(2);
}

void GameUILayer::teachTopSkill(int button) {
    if (!player().isTutorial()) return;  // Skipped in the meantime.
    enableTankTopSkillBtn(button);
    // Buttons count from 1. Button 1 gives hint kind 3 and lesson entry 0, button 2 gives kind 4
    // and entry 1.
    teach(kActiveSkillPoint + button, kTopSkillLessons[button - 1]);
}

void GameUILayer::hideTutorialTankSkill() {
    m_leftLayer->slideOut();
    endTeaching();
}

void GameUILayer::initTutorialNumenSkill(TextId message) {
    // The numen button takes over the bottom panel, so both kinds of energy bar and the unit row
    // leave it first.
    releaseBottomEnergy();
    reelaseBottomEnergyFix();
    releaseBottomUnitButtons();
    initNumenButton();
    m_bottomLayer->slideIn();
    teach(kNumenPoint, orElse(message, kNumenLesson));
}

void GameUILayer::hideTutorialNumenSkill() {
    m_bottomLayer->slideOut();
    endTeaching();
}
