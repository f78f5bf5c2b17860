/*
 * Builds one dialogue line as a stretched background, a portrait and two texts, then slides the
 * whole box in unless it continues a dialogue. The layout is written for a speaker on the left,
 * and mirrored() turns it round for one on the right. After construction, step() drives both the
 * countdown and the portrait's animation.
 */
#include "ui/guidance/DialogueBox.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "foundation/SoundManager.h"
#include "foundation/Util.h"
#include "foundation/VHLoadingBar.h"
#include "templates/screens/DialogueTemplate.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Skeleton.h"

using namespace engine;

namespace {

constexpr int kQuestionType = 1;
/// The background is a strip of this width and one point high, stretched over the box.
constexpr float kStripWidth = 284;
constexpr float kBoxHeight = 90;
constexpr float kTextIndent = 162;
constexpr float kTextMargin = 8;
constexpr std::string_view kIdleAnimation = "loop";

}  // namespace

// Keeps a reference to the line, so the template must outlive the box.
DialogueBox::DialogueBox(const DialogueTemplate& line, bool continued, Vec2 origin)
    : m_line(line), m_dialogueTime(line.auto_skip_time) {
    // In a window 568 wide the strip is scaled by 2 across, and its single point of height by 90.
    kit::image(this, kit::uiFile(line.dialogue_box_img), {.anchor = anchor::kBottomLeft, .flipped = line.isFlip()})
        ->setScale(winSize().width / kStripWidth, kBoxHeight);
    addPortrait(continued);
    addTexts();
    if (!line.dialogue_sound.empty() && line.dialogue_sound != "empty") {
        SoundManager::getInstance()->playEffect(line.dialogue_sound);
    }

    setPosition(origin);
    if (continued) return;
    // Starts one window width away on the speaker's own side: left normally, right when flipped.
    setPositionX(origin.x + (line.isFlip() ? winSize().width : -winSize().width));
    runAction(act::easeOut(act::moveTo(0.25f, origin), 2));
}

void DialogueBox::addPortrait(bool continued) {
    if (!m_line.isSkel()) {
        kit::image(this, kit::uiFile(m_line.dialogue_cha_img),
                   {.at = mirrored({146, 106}), .flipped = m_line.isFlip()});
        return;
    }
    // A new speaker plays the appearance once, and step() then switches to the idle loop. A
    // continued line starts in that loop.
    m_dialogueRig = kit::skeleton(this, m_line.dialogue_cha_img,
                                  {.animation = continued ? kIdleAnimation : "appearance",
                                   .loop = continued,
                                   .at = mirrored({95, 20}),
                                   .flipped = m_line.isFlip(),
                                   .folder = "cha"});
    // Posed at once: a line that is not timed never moves it, and an unposed skeleton draws nothing.
    if (m_dialogueRig) m_dialogueRig->restart();
}

void DialogueBox::addTexts() {
    const float side = m_line.isFlip() ? 1 : 0;
    kit::label(
        this, m_line.dialogue_text1_id,
        {.at = mirrored({kTextIndent, 70}), .size = 18, .color = m_line.dialogue_text1_color, .anchor = {side, 0.5}});
    kit::label(
        this, m_line.dialogue_text2_id,
        {.at = mirrored({kTextIndent, 58}), .size = 12, .color = m_line.dialogue_text2_color, .anchor = {side, 1}})
        ->setMaxLineWidth(winSize().width - kTextIndent - kTextMargin);
}

bool DialogueBox::step(float dt) {
    // The portrait moves only while the line is timed.
    if (!Util::isOver(m_dialogueTime, 0.0f)) return false;
    m_dialogueTime -= dt;
    if (m_dialogueRig) {
        m_dialogueRig->update(dt);
        if (m_dialogueRig->isEndAni()) m_dialogueRig->playAni(kIdleAnimation, true);
    }
    // With a time of 1 and frames of 0.3, the fourth call brings it to -0.2 and answers true. The
    // check at the top then stops later calls, so the answer comes once.
    return Util::isBelow(m_dialogueTime, 0.0f);
}

bool DialogueBox::isQuestion() const {
    return m_line.type == kQuestionType;
}

void DialogueBox::blockOtherTaps() {
    // The cover is a child of the box, so the blocking ends when the box is removed.
    addChild(VHLoadingBar::getCoverLayer(false));
}

Vec2 DialogueBox::mirrored(Vec2 point) const {
    return {m_line.isFlip() ? winSize().width - point.x : point.x, point.y};
}
