/*
 * Reads the stored rank change when the window opens and plays one of four timed sequences for it.
 * The sequences run on the popup itself, while the pictures hang from m_layer, which buildDisplay
 * throws away and makes anew when a second display is due. Steps therefore look up m_layer and
 * m_marks when they fall due instead of holding pointers from the time they were queued. On update
 * the layer's opacity is copied to its children, so one fade on the layer carries the picture. The
 * last step marks the popup deleted, and the destructor resets the stored state.
 */
#include "popups/units/decks/PopupTierGradeEffectWindow.h"

#include "data/rewards/AdventureDataManager.h"
#include "data/siege/MultiBattleInfoDataManager.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "foundation/AnimationResourceManager.h"
#include "templates/TemplateManager.h"
#include "templates/modes/WarfareTemplate.h"
#include "ui/PopupTable.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"

using namespace engine;

namespace {

const PopupRow<PopupTierGradeEffectWindow> kRow{PopupType::TierGradeEffect};

constexpr std::string_view kSheet = "effect/effect_tier_grade.plist";
constexpr TextId kRankUp{63247};
constexpr TextId kRankDown{63248};
// Serves both as the length of a fade and as the wait after it: the step from fadeLayer starts the
// fade and ends at once, so the sequence has to sit the time out itself.
constexpr float kFade = 0.7f;
constexpr float kPause = 0.5f;
constexpr float kFlash = 5 * 0.05f;  // The light mask's five frames.
constexpr int kLayerZ = 20;
constexpr int kParticleZ = 21;

MultiBattleInfoDataManager& standings() {
    return *MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager();
}

}  // namespace

/// One rank shown on a fresh layer.
struct PopupTierGradeEffectWindow::Display {
    bool up;
    const WarfareTemplate* rank;
    float fromScale;
    float growTime;
    int firstLit;  // The marks of this grade and the worse ones are lit.
    // Off in the first half of a tier change; the second half brings the title and the rank's
    // name.
    bool texts;
};

PopupTierGradeEffectWindow::PopupTierGradeEffectWindow() {
    setActionType(OpenAction::None);
}

// Resetting the state here also covers a popup that is destroyed before its sequence ends, so the
// same change is not played again at the next opening.
PopupTierGradeEffectWindow::~PopupTierGradeEffectWindow() {
    SpriteFrameCache::get().removeSheet(kSheet);
    removeTierGradeEffect();
}

void PopupTierGradeEffectWindow::initWindow() {
    SpriteFrameCache::get().addSheet(kSheet);
    PopupBaseWindow::initWindow();
    m_state = standings().getTierGradeState();
    if (m_state == TierGradeState::None) return setDeleted(true);
    const TemplateManager& tables = *TemplateManager::sharedTemplateManager();
    m_previous = tables.findWarfareTemplate(standings().getWarfareTemplateId_Pre());
    m_current = tables.findWarfareTemplate(standings().getWarfareTemplateId_Cur());
    // The sequences dereference both ranks without a check of their own, so they rest on this
    // test.
    if (m_previous && m_current) playEffectTierGrade(*m_previous, *m_current);
}

void PopupTierGradeEffectWindow::update(float) {
    updateOpacity();
}

void PopupTierGradeEffectWindow::updateOpacity() {
    if (!m_layer) return;
    // Every part of the display fades with the layer.
    const int opacity = m_layer->getOpacity();
    // Doing nothing while the opacity stands still also protects the fade in dropMark: that one
    // runs on a single frame while the layer rests, and copying on every update would undo it.
    if (opacity == m_lastOpacity) return;
    m_lastOpacity = opacity;
    for (Node* child : m_layer->getChildren()) child->setOpacity(opacity);
}

void PopupTierGradeEffectWindow::buildDisplay(const Display& display) {
    removeAndClear(m_layer);
    m_marks = {};
    // No real opacity is -1, so the first update after a rebuild copies the layer's value to the
    // new children.
    m_lastOpacity = -1;
    m_layer = kit::group(this, {}, kLayerZ);
    m_layer->setOpacity(0);

    if (Sprite* light = Sprite::createWithFrameName(display.up ? "multi_tearicon_backlight_up.png"
                                                               : "multi_tearicon_backlight_down.png")) {
        m_layer->addChild(light);
        light->setPosition(0, 16);
        light->setOpacity(0);
        if (display.up) light->runAction(act::repeatForever(act::rotateBy(5, 360)));
    }
    auto* icon = kit::image(m_layer, fmt::format("ui_nonpack/multi_tiericon_{:02d}.png", display.rank->type), {0, 16});
    icon->setOpacity(0);
    icon->setScale(display.fromScale);
    icon->runAction(act::scaleTo(display.growTime, 1));

    // Measured for the spacing: the frames overlap by 5 and are centred on 0. At a width of 25
    // they would stand at -40, -20, 0, 20 and 40.
    const float b = kit::sprite("ui_nonpack/multi_tiericon_grade_bg.png")->getContentWidth();
    for (int k = 0; k < kMarks; ++k) {
        auto* frame = kit::image(m_layer, "ui_nonpack/multi_tiericon_grade_bg.png",
                                 {-2 * (b - 5) + static_cast<float>(k) * (b - 5), -38});
        frame->setOpacity(0);
        // The mark is a child of the frame, out of updateOpacity's reach, so the frame has to pass
        // its opacity down.
        frame->setCascadeOpacityEnabled(true);
        m_marks[k] = kit::image(frame, "ui_nonpack/multi_tiericon_grade_icon.png", frame->getContentCenter());
        // With firstLit 3, k = 0, 1 and 2 give 5, 4 and 3 and are lit, while k = 3 gives 2 and
        // stays dark.
        m_marks[k]->setVisible(kMarks - k >= display.firstLit);
    }
    if (!display.texts) return;
    const bool up = display.up;
    kit::label(m_layer, up ? kRankUp : kRankDown,
               {.at = {0, 88}, .size = 25, .color = up ? palette::kGold : palette::kRed, .z = 1})
        ->setOpacity(0);
    kit::label(m_layer, m_current->text_00, {.at = {0, -60}, .size = 13, .z = 1})->setOpacity(0);
}

// Grade g (1 best) lights the marks of grades g..5, so 6 - g of them.
void PopupTierGradeEffectWindow::playEffectTierUp() {
    buildDisplay({.up = true,
                  .rank = m_previous,
                  .fromScale = 0,
                  .growTime = 0.1f,
                  .firstLit = m_previous->class_,
                  .texts = false});
}
void PopupTierGradeEffectWindow::playEffectTierDown() {
    buildDisplay({.up = false,
                  .rank = m_previous,
                  .fromScale = 0,
                  .growTime = 0.1f,
                  .firstLit = m_previous->class_,
                  .texts = false});
}
// Starts one mark short of the new grade, since lightMark turns on the last one later. For class_
// 3, firstLit is 4, so marks 0 and 1 are lit and lightMark(3) then shows mark 2. For class_ 5 the
// row begins empty.
void PopupTierGradeEffectWindow::playEffectGradeUp() {
    buildDisplay({.up = true,
                  .rank = m_current,
                  .fromScale = 0.1f,
                  .growTime = 0.2f,
                  .firstLit = m_current->class_ + 1,
                  .texts = true});
}
void PopupTierGradeEffectWindow::updateEffectTierDown() {
    buildDisplay({.up = false,
                  .rank = m_current,
                  .fromScale = 0.5f,
                  .growTime = 0.2f,
                  .firstLit = m_current->class_,
                  .texts = true});
}
void PopupTierGradeEffectWindow::playEffectGradeDown() {
    buildDisplay({.up = false,
                  .rank = m_previous,
                  .fromScale = 0.5f,
                  .growTime = 0.2f,
                  .firstLit = m_previous->class_,
                  .texts = true});
}

// Gives a step that takes no time. It fades the layer that stands when the step runs, which after
// a rebuild is not the one that stood when the sequence was made.
Action PopupTierGradeEffectWindow::fadeLayer(bool in) {
    return act::call([this, in] {
        if (m_layer) m_layer->runAction(in ? act::fadeIn(kFade) : act::fadeOut(kFade));
    });
}

Action PopupTierGradeEffectWindow::tierFlash(const WarfareTemplate& rank) {
    const int type = rank.type;
    return act::call([this, type] {
        if (!m_layer) return;
        kit::image(m_layer, fmt::format("ui_nonpack/multi_tiericon_{:02d}.png", type), {.at = {0, 16}, .z = 2});
        auto* mask = kit::image(m_layer, "ui_nonpack/multi_mask_light_01.png", {.at = {0, 16}, .z = 3});
        mask->setFlippedY(true);
        mask->runAction(act::sequence(
            act::animate(AnimationResourceManager::sharedInstance()->getTierGradeChange(type)), act::removeSelf()));
    });
}

Action PopupTierGradeEffectWindow::lightMark(int grade) {
    return act::call([this, grade] {
        // Grade 5 maps to slot 0 and grade 1 to slot 4. A grade outside 1 to 5, or a mark already
        // dropped, makes the step do nothing.
        const int k = kMarks - grade;
        if (k < 0 || k >= kMarks || !m_marks[k]) return;
        Sprite* mark = m_marks[k];
        mark->setVisible(true);
        if (Sprite* light = Sprite::createWithFrameName("multi_tearicon_light_small.png")) {
            mark->addChild(light);
            light->setPosition(mark->getContentCenter());
            light->runAction(act::sequence(act::fadeOut(kFade), act::removeSelf()));
        }
        if (ParticleSystem* sparks = ParticleSystem::create("particle/click_particle_002.plist")) {
            sparks->setAutoRemoveOnFinish(true);
            // The sparks hang from the popup, not the layer, so the layer's fade leaves them alone
            // and the mark's position has to be converted through world space.
            addChild(sparks, kParticleZ);
            sparks->setPosition(convertToNodeSpace(mark->getParent()->convertToWorldSpace(mark->getPosition())));
        }
    });
}

Action PopupTierGradeEffectWindow::dropMark(int grade) {
    return act::call([this, grade] {
        const int k = kMarks - grade;
        if (k < 0 || k >= kMarks || !m_marks[k]) return;
        Node* frame = m_marks[k]->getParent();
        frame->runAction(act::moveBy(0.2f, {0, -15}));
        frame->runAction(act::sequence(act::fadeOut(kFade), act::removeSelf()));
        // The frame removes itself when its fade ends and takes the mark with it, so the pointer
        // is given up now.
        m_marks[k] = nullptr;
    });
}

// Starts the sequence for m_state. A tier change takes two displays, the old rank and then the new
// one; a grade change needs one. For a grade rise the fade-in begins at 0, the flash at 0.7, the
// mark lights at 1.45, the fade-out starts at 2.15 and the popup closes at 2.85 seconds.
void PopupTierGradeEffectWindow::playEffectTierGrade(const WarfareTemplate& previous, const WarfareTemplate& current) {
    const auto wait = [](float seconds) { return act::delay(seconds); };
    const auto end = act::call([this] { onFadeOut_Grade(); });
    // Built when it is due, from what the popup keeps: the steps run long after this call has returned.
    const auto gradeUpTail = [this] {
        return std::vector<Action>{act::call([this] { onFadeIn_Grade(); }),
                                   act::delay(kFlash + kPause),
                                   lightMark(m_current->class_),
                                   act::delay(kFade),
                                   fadeLayer(false),
                                   act::delay(kFade),
                                   act::call([this] { onFadeOut_Grade(); })};
    };
    switch (m_state) {
        case TierGradeState::TierUp:
            playEffectTierUp();
            runAction(act::sequence(
                {fadeLayer(true), wait(kFade + kPause), fadeLayer(false), wait(kFade), act::call([this, gradeUpTail] {
                     // Built inside a step because buildDisplay removes the old layer at once; by
                     // now, 1.9 seconds in, the old rank has faded out.
                     updateTierGrade(&PopupTierGradeEffectWindow::playEffectGradeUp, gradeUpTail());
                 })}));
            return;
        case TierGradeState::TierDown:
            playEffectTierDown();
            runAction(act::sequence({fadeLayer(true), wait(kFade + kPause), dropMark(previous.class_), wait(kFade),
                                     fadeLayer(false), wait(kFade), act::call([this] {
                                         updateTierGrade(&PopupTierGradeEffectWindow::updateEffectTierDown,
                                                         {act::delay(kPause), tierFlash(*m_current),
                                                          act::delay(kFlash + 0.3f), fadeLayer(false),
                                                          act::delay(kFade), act::call([this] { onFadeOut_Grade(); })});
                                     })}));
            return;
        case TierGradeState::GradeUp:
            playEffectGradeUp();
            runAction(act::sequence([&] {
                // This lambda runs on the spot, so it may take locals by reference; the steps it
                // returns hold nothing but this and plain values.
                std::vector<Action> steps{fadeLayer(true), wait(kFade)};
                for (Action& step : gradeUpTail()) steps.push_back(std::move(step));
                return steps;
            }()));
            return;
        case TierGradeState::GradeDown:
            playEffectGradeDown();
            runAction(act::sequence({fadeLayer(true), wait(kFade), tierFlash(current), wait(kFlash + kPause),
                                     dropMark(previous.class_), wait(kFade), fadeLayer(false), wait(kFade), end}));
            return;
        case TierGradeState::None: return;
    }
}

// Called from the last step of the first sequence: swaps in the new display and runs a second
// sequence on the popup, with the fade-in put before the given steps.
void PopupTierGradeEffectWindow::updateTierGrade(void (PopupTierGradeEffectWindow::*display)(),
                                                 std::vector<Action> then) {
    (this->*display)();
    std::vector<Action> steps{fadeLayer(true), act::delay(kFade)};
    for (Action& step : then) steps.push_back(std::move(step));
    runAction(act::sequence(std::move(steps)));
}

void PopupTierGradeEffectWindow::onFadeIn_Grade() {
    if (m_current) runAction(tierFlash(*m_current));
}

void PopupTierGradeEffectWindow::onFadeOut_Grade() {
    setDeleted(true);
    AdventureDataManager::sharedAdventureDataManager()->updateAdventureAlarm(1);
}

void PopupTierGradeEffectWindow::removeTierGradeEffect() {
    removeAndClear(m_layer);
    setDeleted(true);
    standings().setTierGradeState(TierGradeState::None);
}
