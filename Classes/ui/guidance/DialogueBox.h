// One line of a dialogue across the bottom of the window: the speaker's portrait and two texts. Its coordinates are
// the window's. Whoever shows it steps it, and adds the answer buttons of a question.
#pragma once

#include "engine/scene/Node.h"

class RigAniNode;
struct DialogueTemplate;

class DialogueBox : public engine::Node {
public:
    /// `origin` is where the window's lower-left corner lies in the parent. A line that is not `continued` slides in.
    DialogueBox(const DialogueTemplate& line, bool continued, engine::Vec2 origin = {});

    /// Answers true in the frame in which the line's time runs out; never for a line without one.
    bool step(float dt);

    bool isQuestion() const;
    /// Makes the whole window swallow taps, except on what is added to the box afterwards.
    void blockOtherTaps();
    /// A point given for a speaker on the left, mirrored when the speaker stands on the right.
    engine::Vec2 mirrored(engine::Vec2 point) const;

private:
    void addPortrait(bool continued);
    void addTexts();

    const DialogueTemplate& m_line;
    RigAniNode* m_dialogueRig = nullptr;
    float m_dialogueTime;
};
