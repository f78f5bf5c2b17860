// The party editor's field: seven places, one for each class, and the units that stand in them.
#pragma once

#include <array>

#include "engine/scene/Node.h"
#include "templates/UnitKinds.h"

class UnitFigure;
struct UnitDeckData;

class PartyField : public engine::Node {
public:
    /// Empty, and anchored at its centre.
    PartyField();

    /// Stands the unit in its class's place, in place of whoever stood there.
    void createDeckUnit(const UnitDeckData& entry);
    void clear();
    void cheer(int unitClass);
    void setUnitChangeEffect(int unitClass);
    /// Outlines that class's place alone; 0 outlines none.
    void showLine(int unitClass);

    bool holds(engine::Vec2 point) const;
    /// The class whose unit, or whose empty place, is at that point of the window; 0 for none.
    int classAt(engine::Vec2 point) const;

private:
    struct Place {
        engine::Node* touchArea = nullptr;
        engine::Node* line = nullptr;
        engine::Node* light = nullptr;
        UnitFigure* figure = nullptr;
        engine::Node* tier = nullptr;
        engine::Node* level = nullptr;
        engine::Node* enchant = nullptr;
    };

    static void deleteDeckUnit(Place& place);

    std::array<Place, kHeroClassCount> m_places;
};
