// The picture of a campaign stage: its number and name, its key art, and what its stars and its repetition bring.
#pragma once

#include "engine/scene/Node.h"

class UnitFigure;
struct StageTemplate;

class StagePanel : public engine::Node {
public:
    /// The bare board, anchored at its centre.
    StagePanel();

    void show(const StageTemplate& stage);

    /// Has the stage's monster show off, if it stands at that point of the window.
    bool previewAt(engine::Vec2 point);
    /// The template of the next star's reward if that lies at the point, else 0.
    int getRewardAt(engine::Vec2 point) const;

private:
    void addHeading(const StageTemplate& stage);
    void addKeyArt(const StageTemplate& stage);
    void addMaterialButton();
    void addRepeatReward(int itemId);
    void addStars(const StageTemplate& stage);

    UnitFigure* m_monster = nullptr;
    engine::Node* m_nextReward = nullptr;
    int m_nextRewardId = 0;
};
