// The war machine, the selected party and the numen in formation, as they will go into battle.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

class UnitFigure;

class PartyPreview : public engine::Node {
public:
    PartyPreview();

    void refreshUnits();
    void refreshNumen();
    /// Has whoever stands at that point of the window answer the touch.
    bool greetAt(engine::Vec2 point);

private:
    void addTank();

    std::vector<UnitFigure*> m_units;
    std::vector<engine::Node*> m_plates;
    std::vector<UnitFigure*> m_numen;  // With the companion, if there is one.
};
